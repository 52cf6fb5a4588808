#pragma once

// The 3D view widget: an OpenGL widget on a compatibility context, drawn with the fixed-function calls of
// its model side (TDorvOpenGLBase), with mouse gestures that turn, pan, fly and zoom the camera and a
// click that picks the nearest object under the mouse. Every module's 3D view, the viewer's plan view,
// the orientation cube and the small previews are instances of it.

#include "common/forms/fault_report.h"
#include "common/geometry/gl_view_base.h"

#include <QBasicTimer>
#include <QOpenGLWidget>
#include <QPointer>

#include <cstdint>
#include <functional>

class QImage;

// A pick: the keyboard modifiers of the click and the picked name, or -1 for none.
using TSelectEvent = std::function<void(Qt::KeyboardModifiers Shift, int32_t selectedObject)>;
using TGLMouseEvent = std::function<void(const QMouseEvent& event)>;

class TDorvOpenGL : public QOpenGLWidget, public TDorvOpenGLBase
{
    Q_OBJECT

public:
    // Cursor ids of the gestures.
    enum : int32_t
    {
        crHandMove = 15,
        crRotate3D = 16,
        crMove = 17,
        crInOut = 18,
        crFly = 19,
        crZoomInOut = 20
    };

    explicit TDorvOpenGL(QWidget* parent = nullptr);
    ~TDorvOpenGL() override;

    TSelectEvent OnSelect;
    // Passed each mouse event before the view handles it.
    std::function<void()> OnDblClick;
    TGLMouseEvent OnMouseDown;
    TGLMouseEvent OnMouseMove;
    TGLMouseEvent OnMouseUp;
    // Called after a new rendering context was made (the first, or after the widget moved to another
    // window): every display list of the old context is gone, so owners flag theirs for rebuilding.
    std::function<void()> OnContextCreated;

    // Another view repainted right after this one (the orientation cube); not owned.
    TDorvOpenGL* Buddy = nullptr;
    // When set, DumpToBitmap copies only the part of the view under this rectangle; not owned.
    QPointer<QWidget> SelectionBevel;

    using TDorvOpenGLBase::SetBackgroundColour;
    void SetBackgroundColour(const QColor& colour);
    void Reset();

    // The name of the nearest object at a widget pixel, or -1 (also when there is no context yet).
    int32_t GetObjectAt(int32_t x, int32_t y);
    // Copies the view, or the part under SelectionBevel clipped to the view, into `bitmap`.
    void DumpToBitmap(QImage* bitmap);
    // Makes a picture file the image of a new texture; the context must be current (inside OnMakeModel).
    bool LoadTexture(const QString& fileName, uint32_t& texture, bool fromResource);

    bool GestureRunning() const { return mouseButtonDown_; }
    // The cursor shape standing for a cursor id (the arrow for an unknown id).
    static Qt::CursorShape CursorShape(int32_t cursorId);
    static Qt::CursorShape ModeCursorShape(MoveModeType mode);

protected:
    bool event(QEvent* event) override;
    void initializeGL() override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

    int32_t ViewHeight() const override { return height(); }
    double VerticalDpi() const override { return logicalDpiY(); }
    void CameraChanged() override { update(); }
    void MoveModeChanged(MoveModeType mode) override;

private:
    void Pan(const QPoint& position);
    void Turn(const QPoint& position);
    void Record(const QPoint& position);
    void ShowScreenCursor(Qt::CursorShape shape);
    void EndGesture();
    int32_t DevicePixels(int32_t logical) const;

    QBasicTimer timer_;
    bool mouseButtonDown_ = false;
    bool doubleClick_ = false;
    bool panCursorShowing_ = false;
    bool screenCursorShown_ = false;
    int32_t startX_ = 0;
    int32_t startY_ = 0;
    int32_t lastX_ = 0;
    int32_t lastY_ = 0;
    DorvPaintGuard paintGuard_;
};
