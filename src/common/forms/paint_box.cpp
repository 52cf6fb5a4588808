#include "common/forms/paint_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <algorithm>

namespace {

// The keys an engineer expects on a drawing; holding one repeats the step through the key's autorepeat.
struct KeyStep
{
    int key;
    DorvPaintSurface::TimedStep step;
};

constexpr KeyStep keySteps[] = {
    {Qt::Key_Plus, &DorvPaintSurface::ZoomInByFactor},
    {Qt::Key_Equal, &DorvPaintSurface::ZoomInByFactor},
    {Qt::Key_Minus, &DorvPaintSurface::ZoomOutByFactor},
    {Qt::Key_Left, &DorvPaintSurface::MoveLeftByFactor},
    {Qt::Key_Right, &DorvPaintSurface::MoveRightByFactor},
    {Qt::Key_Up, &DorvPaintSurface::MoveTopByFactor},
    {Qt::Key_Down, &DorvPaintSurface::MoveBottomByFactor},
};

// A magnifier over a dashed window, the hot spot in the middle of the lens.
QCursor MakeZoomWindowCursor()
{
    constexpr int size = 32;
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawRect(QRectF(14.5, 16.5, 16, 14));
    painter.setPen(QPen(Qt::white, 4));
    painter.drawLine(QPointF(15, 15), QPointF(22, 22));
    painter.setPen(QPen(Qt::black, 2.5));
    painter.drawLine(QPointF(15, 15), QPointF(22, 22));
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(QColor(255, 255, 255, 160));
    painter.drawEllipse(QPointF(9, 9), 7, 7);
    painter.end();
    return QCursor(pixmap, 9, 9);
}

QPoint EventPoint(const QMouseEvent& event)
{
    return event.position().toPoint();
}

} // namespace

TDorvPaintBox::TDorvPaintBox(QWidget* parent)
    : QWidget(parent), p_zoomTimer(new QTimer(this)), zoomWindowCursor_(MakeZoomWindowCursor())
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    Color = palette().color(QPalette::Window);
    DorvPaintSurface::SetFont(font());
    p_zoomTimer->setInterval(ZoomTimerInterval);
    connect(p_zoomTimer, &QTimer::timeout, this, [this] { OnTimedZoom(); });
    InvalidateControl = [this] { update(); };
    RefreshControl = [this] { repaint(); };
    SetInitialSize(width(), height());
}

TDorvPaintBox::~TDorvPaintBox() = default;

void TDorvPaintBox::SetdoubleBuffer(bool on)
{
    doubleBuffer_ = on;
    if (!on) {
        bmp_ = QImage();
    }
}

void TDorvPaintBox::UpdateScreen()
{
    if (!doubleBuffer_ || printing() || bmp_.isNull()) {
        return;
    }
    if (screenPainter_ == nullptr) {
        // Outside a paint the control can only be asked to show the buffer.
        update();
        return;
    }
    screenPainter_->drawImage(0, 0, bmp_);
    screenUpdated_ = true;
}

// --- Events

bool TDorvPaintBox::event(QEvent* event)
{
    return DorvDeliverGuarded(this, *event, [&] { return QWidget::event(event); });
}

// --- Painting

void TDorvPaintBox::paintEvent(QPaintEvent* /*event*/)
{
    if (p_dragging == _Dragging && !bandPicture_.isNull()) {
        QPainter screen(this);
        screen.drawImage(0, 0, bandPicture_);
        DrawRubberBand(screen);
        return;
    }
    if (width() != Width() || height() != Height()) {
        Resize(width(), height());
    }
    QPainter screen(this);
    if (!doubleBuffer_) {
        Paint(screen);
        return;
    }
    if (bmp_.size() != size()) {
        bmp_ = QImage(size(), QImage::Format_RGB32);
        bmp_.fill(Color);
    }
    screenPainter_ = &screen;
    screenUpdated_ = false;
    {
        QPainter buffer(&bmp_);
        Paint(buffer);
    }
    // A handler that did not show its buffer would leave the control unpainted.
    if (!screenUpdated_) {
        screen.drawImage(0, 0, bmp_);
    }
    screenPainter_ = nullptr;
}

void TDorvPaintBox::Paint(QPainter& painter)
{
    painter.setFont(Font());
    painter.setBrush(Color);
    if (borderStyle() == bsSingle) {
        painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
        painter.drawRect(QRect(0, 0, std::max(0, Width() - 1), std::max(0, Height() - 1)));
        painter.setClipRect(QRect(1, 1, Width() - 2, Height() - 2));
    }
    SetCanvas(&painter);
    // A failed paint ends here with the canvas given back; the next paint tries again.
    paintGuard_.Run(metaObject()->className(), [this] {
        if (OnPaint) {
            OnPaint(*this);
        }
    });
    SetCanvas(nullptr);
    painter.setClipping(false);
}

void TDorvPaintBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Resize(width(), height());
}

void TDorvPaintBox::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        DorvPaintSurface::SetFont(font());
    }
}

// --- Rubber band

void TDorvPaintBox::RubberBandStarted()
{
    bandPicture_ = doubleBuffer_ && bmp_.size() == size() ? bmp_ : grab().toImage();
}

void TDorvPaintBox::RubberBandEnded()
{
    bandPicture_ = QImage();
    update();
}

void TDorvPaintBox::DrawRubberBand(QPainter& painter) const
{
    const int left = std::min(p_dragP1.x(), p_dragP2.x());
    const int top = std::min(p_dragP1.y(), p_dragP2.y());
    const int right = std::max(p_dragP1.x(), p_dragP2.x());
    const int bottom = std::max(p_dragP1.y(), p_dragP2.y());
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(left, top, right - left, bottom - top));
}

// --- Input

void TDorvPaintBox::InputStateEntered(InputStateType state)
{
    if (state == _searchMode) {
        unsetCursor();
        return;
    }
    setCursor(zoomWindowCursor_);
}

void TDorvPaintBox::ZoomTimerEnabled(bool enabled)
{
    if (enabled) {
        p_zoomTimer->start();
        return;
    }
    p_zoomTimer->stop();
}

void TDorvPaintBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = EventPoint(*event);
    if (MouseDown(event->button(), event->modifiers(), false, point.x(), point.y()) && OnMouseDown) {
        OnMouseDown(*this, event->button(), event->modifiers(), point.x(), point.y());
    }
}

void TDorvPaintBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = EventPoint(*event);
    if (MouseMove(point.x(), point.y()) && OnMouseMove) {
        OnMouseMove(*this, Qt::NoButton, event->modifiers(), point.x(), point.y());
    }
}

void TDorvPaintBox::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = EventPoint(*event);
    if (MouseUp(event->button(), event->modifiers(), point.x(), point.y()) && OnMouseUp) {
        OnMouseUp(*this, event->button(), event->modifiers(), point.x(), point.y());
    }
}

void TDorvPaintBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (OnDblClick) {
        OnDblClick(*this);
    }
    DoubleClicked();
    // The press that comes with the double click: the flag makes the surface pass it over.
    const QPoint point = EventPoint(*event);
    MouseDown(event->button(), event->modifiers(), true, point.x(), point.y());
}

void TDorvPaintBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        Setstate(_searchMode);
        event->accept();
        return;
    }
    const auto found = std::find_if(std::begin(keySteps), std::end(keySteps),
                                    [event](const KeyStep& entry) { return entry.key == event->key(); });
    if (found == std::end(keySteps)) {
        QWidget::keyPressEvent(event);
        return;
    }
    (this->*(found->step))();
    event->accept();
}
