#include "common/geometry/gl_view_base.h"

#include "common/geometry/gl_draw.h"

#include <QOpenGLContext>
#include <QScopeGuard>

#include <GL/gl.h>
#include <GL/glu.h>

#include <array>
#include <cfenv>
#include <cmath>

namespace {

// Floating-point faults inside the owners' display lists are discarded: the flags and the mode that were
// set before are back afterwards, so a paint never leaves a fault behind for a calculation to find.
class FloatingPointFaultsHeld
{
public:
    FloatingPointFaultsHeld() { feholdexcept(&saved_); }
    ~FloatingPointFaultsHeld() { fesetenv(&saved_); }
    FloatingPointFaultsHeld(const FloatingPointFaultsHeld&) = delete;
    FloatingPointFaultsHeld& operator=(const FloatingPointFaultsHeld&) = delete;

private:
    std::fenv_t saved_{};
};

// Selection mode for one pick: the select buffer, the name stack holding the view's name 0, and the
// projection saved and current. Leaving the scope, by return or by an exception from the owner's lists,
// puts the context back into render mode with the projection it had, so no later paint draws into a
// select buffer.
class SelectionPass
{
public:
    explicit SelectionPass(std::span<GLuint> buffer)
    {
        glSelectBuffer(static_cast<GLsizei>(buffer.size()), buffer.data());
        glRenderMode(GL_SELECT);
        glInitNames();
        glPushName(0);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
    }
    ~SelectionPass()
    {
        if (active_) {
            Finish();
        }
    }
    SelectionPass(const SelectionPass&) = delete;
    SelectionPass& operator=(const SelectionPass&) = delete;

    // Ends the pass: the number of hit records (negative when the buffer overflowed).
    GLint Finish()
    {
        active_ = false;
        const GLint hits = glRenderMode(GL_RENDER);
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        return hits;
    }

private:
    bool active_ = true;
};

// The part of the window the scene is drawn into: one pixel inside every edge.
std::array<GLint, 4> SceneViewport(int32_t width, int32_t height)
{
    return {1, 1, width - 2, height - 2};
}

bool HasViewport(int32_t width, int32_t height)
{
    return width > 2 && height > 2;
}

void ApplyPolygonMode(bool solid)
{
    if (solid) {
        glEnable(GL_CULL_FACE);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        return;
    }
    glDisable(GL_CULL_FACE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
}

} // namespace

int32_t GLNearestHit(std::span<const uint32_t> buffer, int32_t hits)
{
    if (hits <= 0) {
        return -1;
    }
    uint32_t bestDepth = 0xFFFFFFFFu;
    int32_t result = -1;
    size_t at = 0;
    for (int32_t hit = 0; hit < hits; ++hit) {
        if (at + 3 > buffer.size() || at + 3 + buffer[at] > buffer.size()) {
            return -1;
        }
        const uint32_t names = buffer[at];
        const uint32_t minDepth = buffer[at + 1];
        if (names > 0 && minDepth <= bestDepth) {
            bestDepth = minDepth;
            result = static_cast<int32_t>(buffer[at + 3]);
        }
        at += 3 + names;
    }
    return result;
}

TDorvOpenGLBase::TDorvOpenGLBase() : camera_(std::make_unique<GLCameraClass>())
{
    camera_->OnChange = [this] { CameraChanged(); };
    camera_->OnMoveModeChange = [this](MoveModeType mode) { MoveModeChanged(mode); };
    lights_ = std::make_unique<GLLightsClass>(camera_->Eye.AsPoint());
}

TDorvOpenGLBase::~TDorvOpenGLBase() = default;

void TDorvOpenGLBase::SetdrawSolid(bool value)
{
    drawSolid_ = value;
    if (QOpenGLContext::currentContext()) {
        ApplyPolygonMode(value);
    }
}

void TDorvOpenGLBase::Reset()
{
    dX = 0;
    dY = 0;
    camera_->Reset();
    Initialize = true;
}

void TDorvOpenGLBase::SetViewingPositionForVolume(const TDorvVolumeF& volume)
{
    dX = 0;
    dY = 0;
    camera_->FitToVolume(volume);
    Initialize = false;
}

void TDorvOpenGLBase::UpdateViewingPositionForVolume(const TDorvVolumeF& volume, double distance)
{
    if (Initialize) {
        SetViewingPositionForVolume(volume);
        return;
    }
    camera_->MoveToVolume(volume, distance);
}

void TDorvOpenGLBase::UpdateViewingPositionToIdentical(const TDorvOpenGLBase& other,
                                                       const TDorvVolumeF& volume)
{
    SetViewingPositionForVolume(volume);
    camera_->FollowCamera(other.Camera(), volume);
}

double TDorvOpenGLBase::GetDistanceFromEyePoint(const TPoint3D& point) const
{
    const TPoint3Dd eye = camera_->Eye.AsPoint();
    return std::sqrt(std::pow(eye.X - point.X, 2) + std::pow(eye.Y - point.Y, 2) +
                     std::pow(eye.Z - point.Z, 2));
}

double TDorvOpenGLBase::GetDotSize() const
{
    return GLDotSize(camera_->ViewAngle(), camera_->Distance(), ViewHeight(), VerticalDpi());
}

double TDorvOpenGLBase::GetRealSizeByPoint(double points) const
{
    return GLRealSizeByPoint(camera_->ViewAngle(), camera_->Distance(), points, ViewHeight(), VerticalDpi());
}

void TDorvOpenGLBase::Lighting() const
{
    lights_->Lighting({!HiddenSurfaceRemoval || FlatLighting, camera_->Eye.AsPoint()});
}

void TDorvOpenGLBase::DrawString(const QString& text, const QFont* font, double size)
{
    font_.DrawString(text, font, size, *camera_);
}

void TDorvOpenGLBase::SetupProjection(int32_t width, int32_t height) const
{
    if (!HasViewport(width, height)) {
        return;
    }
    const std::array<GLint, 4> viewport = SceneViewport(width, height);
    const GLMatrix projection = camera_->ProjectionMatrix(double(viewport[2]) / viewport[3]);
    glMultMatrixd(projection.data());
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

void TDorvOpenGLBase::SetupViewing(int32_t width, int32_t height) const
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    SetupProjection(width, height);
    LoadModelView();
}

void TDorvOpenGLBase::LoadModelView() const
{
    glMatrixMode(GL_MODELVIEW);
    ApplyPolygonMode(drawSolid_);
    glLoadMatrixd(camera_->ModelViewMatrix(dX, dY).data());
}

void TDorvOpenGLBase::ClearBuffers() const
{
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    const QColor colour = ColorToQColor(backgroundColour_);
    glClearColor(colour.redF(), colour.greenF(), colour.blueF(), 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void TDorvOpenGLBase::CallOwnerLists(int32_t mode)
{
    if (OnMakeModel) {
        OnMakeModel(mode, PictureStart, numberOfLists);
    }
    const FloatingPointFaultsHeld held;
    for (int32_t i = 0; i < numberOfLists; ++i) {
        glPushMatrix();
        glCallList(static_cast<GLuint>(PictureStart + i));
        glPopMatrix();
    }
}

void TDorvOpenGLBase::RenderScene(int32_t width, int32_t height)
{
    ClearBuffers();
    SetupViewing(width, height);
    Lighting();
    CallOwnerLists(GL_RENDER);
    glFlush();
}

int32_t TDorvOpenGLBase::PickScene(int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (!HasViewport(width, height)) {
        return -1;
    }
    ClearBuffers();
    std::array<GLuint, SelectBufferSize> buffer{};
    SelectionPass pass(buffer);

    // The pick region is centred on the pixel's centre, measured in the viewport the scene is drawn into.
    std::array<GLint, 4> viewport = SceneViewport(width, height);
    glLoadIdentity();
    gluPickMatrix(x + 0.5, height - y - 0.5, PickSizePixels, PickSizePixels, viewport.data());
    SetupProjection(width, height);
    LoadModelView();

    {
        const FloatingPointFaultsHeld held;
        const auto restore =
            qScopeGuard([this, kept = HiddenSurfaceRemoval] { HiddenSurfaceRemoval = kept; });
        HiddenSurfaceRemoval = true;
        CallOwnerLists(GL_SELECT);
        glFlush();
    }
    return GLNearestHit(buffer, pass.Finish());
}
