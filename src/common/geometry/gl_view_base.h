#pragma once

// The model side of a 3D view: camera, lights, the flags of the picture, the glyphs of its text, and
// the rendering and picking passes in fixed-function OpenGL. The view widget of the forms layer derives
// from it and supplies the context, the size and the resolution; owners that build display lists reach
// the view through this class, so model code never sees a widget.
//
// The view holds no model of its own: on every paint and pick it asks its owner (OnMakeModel) to build
// or call the display lists of what it shows, then calls the owner's lists PictureStart ..
// PictureStart + numberOfLists - 1. The view works in metres.

#include "common/core/dorv_color.h"
#include "common/geometry/gl_camera.h"
#include "common/geometry/gl_lights.h"
#include "common/geometry/gl_text.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

class QFont;

// The owner builds the scene: `mode` is GL_RENDER or GL_SELECT; the owner may change the range of its
// lists that the view calls next.
using TMakeModelEvent = std::function<void(int32_t mode, int32_t& listStart, int32_t& numberOfLists)>;

// The name of the nearest hit in a selection buffer holding `hits` records (name count, minimum depth,
// maximum depth, names): the record of smallest minimum depth, the later one among equals; -1 for no hit,
// a buffer overflow (negative count) or records that run past the buffer. A record without names is
// passed over.
int32_t GLNearestHit(std::span<const uint32_t> buffer, int32_t hits);

class TDorvOpenGLBase
{
public:
    static constexpr int SelectBufferSize = 512;
    static constexpr int PickSizePixels = 5;

    TDorvOpenGLBase();
    virtual ~TDorvOpenGLBase();
    TDorvOpenGLBase(const TDorvOpenGLBase&) = delete;
    TDorvOpenGLBase& operator=(const TDorvOpenGLBase&) = delete;

    GLCameraClass& Camera() { return *camera_; }
    const GLCameraClass& Camera() const { return *camera_; }
    GLLightsClass& Lights() { return *lights_; }
    GLOutlineFontClass& Font() { return font_; }

    // Pan offset before the camera transform, in eye-space units.
    double dX = 0;
    double dY = 0;
    int32_t numberOfLists = 1;
    int32_t PictureStart = 1;
    bool HiddenSurfaceRemoval = true;
    bool FlatLighting = false;
    bool SelectObjects = true;
    // True after creation and Reset: the next fit to a volume is a full fit.
    bool Initialize = true;
    TMakeModelEvent OnMakeModel;

    TColor BackgroundColour() const { return backgroundColour_; }
    void SetBackgroundColour(TColor colour) { backgroundColour_ = colour; }
    bool drawSolid() const { return drawSolid_; }
    // Filled polygons with back faces culled, or outlines with nothing culled; applied to the current
    // context when there is one.
    void SetdrawSolid(bool value);

    // Pan offsets 0, camera reset, Initialize raised.
    void Reset();

    void SetViewingPositionForVolume(const TDorvVolumeF& volume);
    void UpdateViewingPositionForVolume(const TDorvVolumeF& volume, double distance);
    void UpdateViewingPositionToIdentical(const TDorvOpenGLBase& other, const TDorvVolumeF& volume);

    double GetDistanceFromEyePoint(const TPoint3D& point) const;
    double GetDotSize() const;
    double GetRealSizeByPoint(double points) const;

    // Lighting of the eight lights (after the camera, so positions are in model coordinates), or the
    // flat light of the orientation cube.
    void Lighting() const;
    void FlatLight() const { GLFlatLight(); }

    void MakePartialFont(int first, int count, const QFont* font)
    {
        font_.MakePartialFont(first, count, font);
    }
    void ClearFontLists() { font_.ClearFontLists(); }
    double StringWidth(const QString& text) const { return font_.StringWidth(text); }
    double StringHeight(const QString& text) const { return font_.StringHeight(text); }
    void DrawString(const QString& text, const QFont* font, double size);

    // The projection for a viewport of width x height device pixels (no change for a height <= 0).
    void SetupProjection(int32_t width, int32_t height) const;
    // Viewport (1, 1, width - 2, height - 2), polygon mode, pan and look-at.
    void SetupViewing(int32_t width, int32_t height) const;

    // One paint of the scene into the current context, `width` x `height` device pixels.
    void RenderScene(int32_t width, int32_t height);
    // The name of the nearest object at device pixel (x, y) (y down from the top), 0 for an object drawn
    // without a name of its own, -1 for none; the context must be current. The buffers are cleared.
    int32_t PickScene(int32_t x, int32_t y, int32_t width, int32_t height);

protected:
    // The view's height in pixels and its vertical resolution, for the sizes of screen millimetres.
    virtual int32_t ViewHeight() const = 0;
    virtual double VerticalDpi() const = 0;
    // The camera changed: the widget repaints.
    virtual void CameraChanged() {}
    // The move mode changed: the widget stops its fly timer and shows the mode's cursor.
    virtual void MoveModeChanged(MoveModeType) {}

private:
    void ClearBuffers() const;
    // Polygon mode as drawSolid says, then the pan and the camera's look-at.
    void LoadModelView() const;
    void CallOwnerLists(int32_t mode);

    std::unique_ptr<GLCameraClass> camera_;
    std::unique_ptr<GLLightsClass> lights_;
    GLOutlineFontClass font_;
    TColor backgroundColour_ = 0xFFFFFF;
    bool drawSolid_ = true;
};
