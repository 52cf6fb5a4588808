#pragma once

// The paint box: the 2D drawing control of the editors, viewers and previews. It is a paint surface on a
// widget: it gives the surface its size and a painter for each paint, turns the mouse and keys into the
// surface's zoom, pan, rubber-band and click operations, and runs the zoom timer of the continuous zoom
// and pan buttons.
//
// The rubber band is drawn over a kept copy of the picture (the back buffer, or an image of the control
// taken when the drag begins) with an inverting pen, so that the owner's picture is not painted again for
// every move of the mouse.

#include "common/forms/fault_report.h"
#include "common/geometry/paint_surface.h"

#include <QCursor>
#include <QImage>
#include <QWidget>

#include <functional>

class QTimer;
class TDorvPaintBox;

// Sender, Button, Shift and the pixel point.
using TPaintBoxMouseEvent = std::function<void(TDorvPaintBox& Sender, Qt::MouseButton Button,
                                               Qt::KeyboardModifiers Shift, int32_t X, int32_t Y)>;

class TDorvPaintBox : public QWidget, public DorvPaintSurface
{
    Q_OBJECT
public:
    // Interval of the zoom timer in milliseconds.
    static constexpr int ZoomTimerInterval = 1;

    explicit TDorvPaintBox(QWidget* parent = nullptr);
    ~TDorvPaintBox() override;

    bool doubleBuffer() const { return doubleBuffer_; }
    void SetdoubleBuffer(bool on);
    // Copies the back buffer to the control while double buffering.
    void UpdateScreen() override;
    void SetBoundsRect(const QRect& rect) { setGeometry(rect); }
    // The cursor of the two rubber-band modes: a magnifier over a dashed window.
    const QCursor& ZoomWindowCursor() const { return zoomWindowCursor_; }

    // Raised for the mouse in search mode (press, release) and outside the rubber-band modes (move).
    TPaintBoxMouseEvent OnMouseDown;
    TPaintBoxMouseEvent OnMouseMove;
    TPaintBoxMouseEvent OnMouseUp;
    std::function<void(TDorvPaintBox& Sender)> OnDblClick;

public slots:
    // For the pressed and released signals of the toolbar's zoom and pan buttons.
    void StartDynamicZoomIn() { DorvPaintSurface::StartDynamicZoomIn(); }
    void StartDynamicZoomOut() { DorvPaintSurface::StartDynamicZoomOut(); }
    void StartDynamicMoveLeft() { DorvPaintSurface::StartDynamicMoveLeft(); }
    void StartDynamicMoveRight() { DorvPaintSurface::StartDynamicMoveRight(); }
    void StartDynamicMoveTop() { DorvPaintSurface::StartDynamicMoveTop(); }
    void StartDynamicMoveBottom() { DorvPaintSurface::StartDynamicMoveBottom(); }
    void StopDynamicZoom() { DorvPaintSurface::StopDynamicZoom(); }
    void StopDynamicMove() { DorvPaintSurface::StopDynamicMove(); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

    QObject* EventSender() override { return this; }
    void ZoomTimerEnabled(bool enabled) override;
    void InputStateEntered(InputStateType state) override;
    void RubberBandStarted() override;
    void RubberBandChanged() override { update(); }
    void RubberBandEnded() override;

private:
    void Paint(QPainter& painter);
    void DrawRubberBand(QPainter& painter) const;

    bool doubleBuffer_ = false;
    QImage bmp_;
    // The picture under the rubber band while a drag runs.
    QImage bandPicture_;
    QTimer* p_zoomTimer = nullptr;
    QCursor zoomWindowCursor_;
    // The control's own painter while a paint into the back buffer runs, for UpdateScreen.
    QPainter* screenPainter_ = nullptr;
    bool screenUpdated_ = false;
    DorvPaintGuard paintGuard_;
};
