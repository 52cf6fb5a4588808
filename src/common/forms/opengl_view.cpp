#include "common/forms/opengl_view.h"

#include "common/geometry/gl_draw.h"

#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QScopeGuard>
#include <QSurfaceFormat>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

struct ViewCursor
{
    int32_t Id;
    Qt::CursorShape Shape;
};

constexpr std::array<ViewCursor, 6> ViewCursors{{
    {TDorvOpenGL::crHandMove, Qt::ClosedHandCursor},
    {TDorvOpenGL::crRotate3D, Qt::CrossCursor},
    {TDorvOpenGL::crMove, Qt::SizeAllCursor},
    {TDorvOpenGL::crInOut, Qt::SizeVerCursor},
    {TDorvOpenGL::crFly, Qt::UpArrowCursor},
    {TDorvOpenGL::crZoomInOut, Qt::SplitVCursor},
}};

struct ModeCursor
{
    MoveModeType Mode;
    int32_t Id;
};

constexpr std::array<ModeCursor, 3> ModeCursors{{
    {mSpin, TDorvOpenGL::crRotate3D},
    {mInOut, TDorvOpenGL::crInOut},
    {mZoomInOut, TDorvOpenGL::crZoomInOut},
}};

// A pan shows its cursor only after the mouse left this many pixels around the last position.
constexpr int32_t PanDeadBand = 4;
// A release closer than this to the press, in both directions, is a click.
constexpr int32_t ClickDistance = 5;

bool IsTimedMode(MoveModeType mode)
{
    return mode == mInOut || mode == mZoomInOut;
}

} // namespace

TDorvOpenGL::TDorvOpenGL(QWidget* parent) : QOpenGLWidget(parent)
{
    QSurfaceFormat surface = format();
    surface.setRenderableType(QSurfaceFormat::OpenGL);
    surface.setProfile(QSurfaceFormat::CompatibilityProfile);
    surface.setDepthBufferSize(24);
    setFormat(surface);
    Camera().TimerInterval = 10;
    setCursor(ModeCursorShape(mNone));
}

TDorvOpenGL::~TDorvOpenGL()
{
    if (screenCursorShown_) {
        QGuiApplication::restoreOverrideCursor();
    }
}

Qt::CursorShape TDorvOpenGL::CursorShape(int32_t cursorId)
{
    const auto found = std::ranges::find(ViewCursors, cursorId, &ViewCursor::Id);
    return found == ViewCursors.end() ? Qt::ArrowCursor : found->Shape;
}

Qt::CursorShape TDorvOpenGL::ModeCursorShape(MoveModeType mode)
{
    const auto found = std::ranges::find(ModeCursors, mode, &ModeCursor::Mode);
    return found == ModeCursors.end() ? Qt::ArrowCursor : CursorShape(found->Id);
}

void TDorvOpenGL::SetBackgroundColour(const QColor& colour)
{
    SetBackgroundColour(QColorToColor(colour.toRgb()));
    update();
}

void TDorvOpenGL::Reset()
{
    TDorvOpenGLBase::Reset();
    update();
}

void TDorvOpenGL::MoveModeChanged(MoveModeType mode)
{
    timer_.stop();
    setCursor(ModeCursorShape(mode));
}

int32_t TDorvOpenGL::DevicePixels(int32_t logical) const
{
    return static_cast<int32_t>(std::lround(logical * devicePixelRatioF()));
}

bool TDorvOpenGL::event(QEvent* event)
{
    return DorvDeliverGuarded(this, *event, [&] { return QOpenGLWidget::event(event); });
}

void TDorvOpenGL::initializeGL()
{
    ClearFontLists();
    if (OnContextCreated) {
        OnContextCreated();
    }
}

void TDorvOpenGL::paintGL()
{
    if (!isEnabled()) {
        return;
    }
    // Qt's OpenGL widget paints without exception support: a fault of the owner's scene ends the paint
    // here.
    paintGuard_.Run(metaObject()->className(),
                    [this] { RenderScene(DevicePixels(width()), DevicePixels(height())); });
    if (Buddy) {
        Buddy->update();
    }
}

int32_t TDorvOpenGL::GetObjectAt(int32_t x, int32_t y)
{
    // The pick clears the buffers, so the view paints again afterwards.
    update();
    if (!context()) {
        return -1;
    }
    makeCurrent();
    const auto release = qScopeGuard([this] { doneCurrent(); });
    if (QOpenGLContext::currentContext() != context()) {
        return -1;
    }
    return PickScene(DevicePixels(x), DevicePixels(y), DevicePixels(width()), DevicePixels(height()));
}

void TDorvOpenGL::DumpToBitmap(QImage* bitmap)
{
    if (!bitmap) {
        return;
    }
    QRect area = rect();
    if (SelectionBevel) {
        const QPoint topLeft = mapFromGlobal(SelectionBevel->mapToGlobal(QPoint(0, 0)));
        area = QRect(topLeft, SelectionBevel->size()).intersected(rect());
    }
    const QImage frame = grabFramebuffer();
    const double ratio = frame.devicePixelRatio();
    const QRect device(std::lround(area.x() * ratio), std::lround(area.y() * ratio),
                       std::lround(area.width() * ratio), std::lround(area.height() * ratio));
    *bitmap = frame.copy(device);
}

bool TDorvOpenGL::LoadTexture(const QString& fileName, uint32_t& texture, bool /*fromResource*/)
{
    return GLLoadTexture(fileName, texture);
}

void TDorvOpenGL::ShowScreenCursor(Qt::CursorShape shape)
{
    if (screenCursorShown_) {
        QGuiApplication::changeOverrideCursor(shape);
        return;
    }
    QGuiApplication::setOverrideCursor(shape);
    screenCursorShown_ = true;
}

void TDorvOpenGL::Record(const QPoint& position)
{
    lastX_ = position.x();
    lastY_ = position.y();
}

void TDorvOpenGL::mousePressEvent(QMouseEvent* event)
{
    if (OnMouseDown) {
        OnMouseDown(*event);
    }
    if (event->button() == Qt::RightButton) {
        return;
    }
    if (doubleClick_) {
        doubleClick_ = false;
        return;
    }
    const QPoint position = event->position().toPoint();
    startX_ = position.x();
    startY_ = position.y();
    Record(position);
    mouseButtonDown_ = true;
    if (IsTimedMode(Camera().MoveMode())) {
        timer_.start(std::max(Camera().TimerInterval, 1), this);
    }
}

void TDorvOpenGL::Pan(const QPoint& position)
{
    if (!panCursorShowing_) {
        if (std::abs(position.x() - lastX_) <= PanDeadBand &&
            std::abs(position.y() - lastY_) <= PanDeadBand) {
            return;
        }
        ShowScreenCursor(CursorShape(crHandMove));
        setCursor(CursorShape(crHandMove));
        panCursorShowing_ = true;
        Record(position);
        return;
    }
    if (position == QPoint(lastX_, lastY_) || width() <= 0 || height() <= 0) {
        return;
    }
    // A drag across the whole view pans by 4 units.
    dX += (position.x() - lastX_) / (width() / 4.0);
    dY += (lastY_ - position.y()) / (height() / 4.0);
    update();
    Record(position);
}

void TDorvOpenGL::Turn(const QPoint& position)
{
    setCursor(CursorShape(crRotate3D));
    if (position == QPoint(lastX_, lastY_) || width() <= 0 || height() <= 0) {
        return;
    }
    // A drag across the whole view turns by 180 degrees.
    Camera().Rotate(0, double(position.x() - lastX_) / width() * 180);
    Camera().Rotate(1, double(position.y() - lastY_) / height() * 180);
    update();
    Record(position);
}

void TDorvOpenGL::mouseMoveEvent(QMouseEvent* event)
{
    if (OnMouseMove) {
        OnMouseMove(*event);
    }
    if (!mouseButtonDown_) {
        return;
    }
    const QPoint position = event->position().toPoint();
    switch (Camera().MoveMode()) {
    case mSpin:
        if ((event->modifiers() & Qt::ShiftModifier) && (event->buttons() & Qt::LeftButton)) {
            Pan(position);
        } else {
            Turn(position);
        }
        return;
    case mInOut:
    case mZoomInOut:
        Record(position);
        return;
    case mNone:
        return;
    }
}

void TDorvOpenGL::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != timer_.timerId()) {
        QOpenGLWidget::timerEvent(event);
        return;
    }
    if (height() <= 0) {
        return;
    }
    // Half a view height above the press flies one unit (or zooms one degree) per tick.
    const double amount = double(startY_ - lastY_) / height() * 2;
    Camera().Move(Camera().MoveMode(), amount);
}

void TDorvOpenGL::EndGesture()
{
    mouseButtonDown_ = false;
    panCursorShowing_ = false;
    setCursor(ModeCursorShape(Camera().MoveMode()));
    if (screenCursorShown_) {
        QGuiApplication::restoreOverrideCursor();
        screenCursorShown_ = false;
    }
}

void TDorvOpenGL::mouseReleaseEvent(QMouseEvent* event)
{
    if (OnMouseUp) {
        OnMouseUp(*event);
    }
    timer_.stop();
    if (!mouseButtonDown_) {
        return;
    }
    EndGesture();
    const bool click =
        std::abs(lastX_ - startX_) < ClickDistance && std::abs(lastY_ - startY_) < ClickDistance;
    if (click && SelectObjects && OnSelect) {
        OnSelect(event->modifiers(), GetObjectAt(lastX_, lastY_));
    }
}

void TDorvOpenGL::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (OnDblClick) {
        OnDblClick();
    }
    doubleClick_ = true;
    // The press that belongs to the double click starts nothing.
    mousePressEvent(event);
}
