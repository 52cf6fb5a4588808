#include "common/geometry/paint_surface.h"

#include "common/core/number_format.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygon>
#include <QScreen>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Fixed scales for a world extent too small to divide by.
constexpr double TinyExtent = 1e-30;
constexpr double HugeScale = 1e30;
constexpr double MillimetresPerInch = 25.4;
constexpr double PointsPerInch = 72.0;
constexpr double ScreenDpi = 96.0;

int32_t ClampedPixel(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    const double limit = DorvPaintSurface::MaxPixel;
    return static_cast<int32_t>(std::clamp(RoundHalfEven(value), -limit, limit));
}

// A rectangle given by its sides the way a window canvas takes it: the outline runs on the pixels from the
// smaller side up to one before the larger. As a QRect for drawRect, whose outline covers x .. x + width.
QRect OutlineRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    const int left = std::min(x1, x2);
    const int top = std::min(y1, y2);
    const int right = std::max(x1, x2);
    const int bottom = std::max(y1, y2);
    return {left, top, std::max(0, right - left - 1), std::max(0, bottom - top - 1)};
}

// How many device pixels one logical unit of the painter covers: 1 on screen, the page scale in Print.
double DeviceScale(const QPainter& painter)
{
    const QTransform t = painter.combinedTransform();
    const double scale = std::sqrt(std::fabs(t.m11() * t.m22() - t.m12() * t.m21()));
    return scale > 0 ? scale : 1.0;
}

bool IsZero(const TDorvRectF& r)
{
    return r.Left == 0 && r.Top == 0 && r.Right == 0 && r.Bottom == 0;
}

bool SameMargineSize(const TDorvRect& a, const TDorvRect& b)
{
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

// Text can only be measured where a GUI application provides the font database.
bool CanMeasureText()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

double ScreenDotsPerInch()
{
    const QScreen* screen = CanMeasureText() ? QGuiApplication::primaryScreen() : nullptr;
    return screen != nullptr ? screen->logicalDotsPerInchY() : ScreenDpi;
}

} // namespace

DorvPaintSurface::DorvPaintSurface()
{
    CalculateScale();
}

DorvPaintSurface::~DorvPaintSurface() = default;

// --- Size

void DorvPaintSurface::SetInitialSize(int32_t width, int32_t height)
{
    width_ = width;
    height_ = height;
    oldWidth_ = width;
    oldHeight_ = height;
    CalculateScale();
}

void DorvPaintSurface::Resize(int32_t width, int32_t height)
{
    width_ = width;
    height_ = height;
    const TDorvRectF& world = actualWorld_;
    const double cx = (double{world.Left} + world.Right) / 2;
    const double cy = (double{world.Top} + world.Bottom) / 2;
    const double halfWidth =
        oldWidth_ == 0 ? 0.0 : width * (double{world.Right} - world.Left) / (2.0 * oldWidth_);
    const double halfHeight =
        oldHeight_ == 0 ? 0.0 : height * (double{world.Top} - world.Bottom) / (2.0 * oldHeight_);
    // actualWorld includes the margins that the worldRect setter adds again: take them off, so that the
    // picture keeps its scale instead of shrinking by the margins at every resize. An axis too small for
    // its margins collapses to its centre rather than turning over.
    const TDorvRectF& margine = MargineInUse();
    const double marginedHalfWidth = halfWidth - (double{margine.Left} + margine.Right) / 2;
    const double marginedHalfHeight = halfHeight - (double{margine.Top} + margine.Bottom) / 2;
    const double shiftX = (double{margine.Left} - margine.Right) / 2;
    const double shiftY = (double{margine.Bottom} - margine.Top) / 2;
    const double hw = std::max(0.0, marginedHalfWidth);
    const double hh = std::max(0.0, marginedHalfHeight);
    const TDorvRectF rect =
        TDorvRectF::Create(static_cast<float>(cx + shiftX - hw), static_cast<float>(cy + shiftY + hh),
                           static_cast<float>(cx + shiftX + hw), static_cast<float>(cy + shiftY - hh));
    oldWidth_ = width;
    oldHeight_ = height;
    if (!SetworldRect(rect)) {
        CalculateScale();
    }
}

int32_t DorvPaintSurface::AreaWidth() const
{
    return borderStyle_ == bsSingle ? width_ - 2 : width_;
}

int32_t DorvPaintSurface::AreaHeight() const
{
    return borderStyle_ == bsSingle ? height_ - 2 : height_;
}

// --- Mapping

bool DorvPaintSurface::IsValidWorldRect(const TDorvRectF& rect)
{
    const double width = std::fabs(double{rect.Right} - rect.Left);
    const double height = std::fabs(double{rect.Top} - rect.Bottom);
    return (width >= TinyExtent || height >= TinyExtent) && width <= HugeScale && height <= HugeScale;
}

const TDorvRectF& DorvPaintSurface::MargineInUse() const
{
    return applyMargine ? userMargine_ : p_margineRect;
}

void DorvPaintSurface::CalculateScale()
{
    if (!IsValidWorldRect(worldRect_)) {
        return;
    }
    const double w = AreaWidth();
    const double h = AreaHeight();
    if (w <= 0 || h <= 0) {
        return;
    }
    const TDorvRectF& m = MargineInUse();
    const double J = (double{worldRect_.Right} + m.Right) - (double{worldRect_.Left} - m.Left);
    const double K = (double{worldRect_.Top} + m.Top) - (double{worldRect_.Bottom} - m.Bottom);
    const double sx = std::fabs(J) <= TinyExtent ? HugeScale : w / J;
    const double sy = std::fabs(K) <= TinyExtent ? -HugeScale : -h / K;
    // The smaller scale decides, so that the whole rectangle with its margins fits.
    if (std::fabs(sy) > std::fabs(sx)) {
        xscale_ = sx;
        yscale_ = std::copysign(std::fabs(sx), sy);
    } else {
        yscale_ = sy;
        xscale_ = std::copysign(std::fabs(sy), sx);
    }
    FitActualWorld(w, h, std::fabs(sy) > std::fabs(sx));
    hShift_ = -RoundHalfEven(double{actualWorld_.Left} * xscale_);
    vShift_ = h - RoundHalfEven(yscale_ * actualWorld_.Bottom);

    const double zs = zoom_.scale;
    xscale_ *= zs;
    yscale_ *= zs;
    hShift_ = RoundHalfEven(hShift_ * zs - w * zs / 2 + zoom_.shiftX + w / 2);
    vShift_ = RoundHalfEven(vShift_ * zs - h * zs / 2 + zoom_.shiftY + h / 2);
    if (borderStyle_ == bsSingle) {
        hShift_ += 1;
        vShift_ += 1;
    }
}

// The world rectangle the drawing area shows (before the zoom): the deciding axis spans the world rectangle
// with its margins, the other axis is placed by its alignment.
void DorvPaintSurface::FitActualWorld(double w, double h, bool widthDecides)
{
    const TDorvRectF& m = MargineInUse();
    const double left = double{worldRect_.Left} - m.Left;
    const double right = double{worldRect_.Right} + m.Right;
    const double top = double{worldRect_.Top} + m.Top;
    const double bottom = double{worldRect_.Bottom} - m.Bottom;
    double aLeft = left;
    double aRight = right;
    double aTop = top;
    double aBottom = bottom;
    if (!widthDecides) {
        const double span = w / xscale_;
        const double centre = (left + right) / 2;
        static constexpr double startOf[] = {0.0, 0.5, 1.0}; // ha_Left, ha_Center, ha_Right
        const double anchor = hAlignement_ == ha_Left ? left : (hAlignement_ == ha_Right ? right : centre);
        aLeft = anchor - startOf[hAlignement_] * span;
        aRight = aLeft + span;
    }
    if (widthDecides) {
        const double span = h / -yscale_;
        const double centre = (top + bottom) / 2;
        static constexpr double startOf[] = {1.0, 0.5, 0.0}; // va_Top, va_Center, va_Bottom
        const double anchor = vAlignement_ == va_Top ? top : (vAlignement_ == va_Bottom ? bottom : centre);
        aBottom = anchor - startOf[vAlignement_] * span;
        aTop = aBottom + span;
    }
    actualWorld_ = TDorvRectF::Create(static_cast<float>(aLeft), static_cast<float>(aTop),
                                      static_cast<float>(aRight), static_cast<float>(aBottom));
}

bool DorvPaintSurface::SetworldRect(const TDorvRectF& rect)
{
    if (rect == worldRect_ || !IsValidWorldRect(rect)) {
        return false;
    }
    worldRect_ = rect;
    if (IsZero(MargineInUse())) {
        CalculateScale();
    }
    CalculateMargines();
    CalculateScale();
    return true;
}

void DorvPaintSurface::SetMargineRect(const TDorvRectF& margine)
{
    const bool changed = !(margine == p_margineRect);
    p_margineRect = margine;
    if (changed) {
        CalculateScale();
    }
}

// The world height of one text line (1.25 times the height of "H", which is the font's cell height) at the
// present mapping.
double DorvPaintSurface::TextLineWorldHeight() const
{
    const QPainter* painter = canvas();
    if (painter == nullptr && !CanMeasureText()) {
        return 0;
    }
    const QFontMetrics metrics =
        painter != nullptr ? QFontMetrics(painter->font(), painter->device()) : QFontMetrics(font_);
    const double linePixels = RoundHalfEven(1.25 * metrics.height());
    double distance = 0;
    CanvasToWorldDistanceY(linePixels, distance);
    return -distance;
}

void DorvPaintSurface::CalculateMargines()
{
    if (applyMargine) {
        return;
    }
    SetMargineRect({});
    constexpr int maxRounds = 10;
    constexpr double settled = 0.01;
    double previous = 0;
    double line = TextLineWorldHeight();
    for (int round = 0; std::fabs(line - previous) > settled && round < maxRounds; ++round) {
        const TDorvRect& size = margineSize_;
        SetMargineRect(TDorvRectF::Create(
            static_cast<float>(size.Left * line), static_cast<float>(size.Top * line),
            static_cast<float>(size.Right * line), static_cast<float>(size.Bottom * line)));
        previous = line;
        line = TextLineWorldHeight();
    }
}

void DorvPaintSurface::Setzoom(const TZoomInfo& zoom)
{
    zoom_ = zoom;
    CalculateScale();
}

void DorvPaintSurface::SetuserMargine(const TDorvRectF& margine)
{
    if (margine == userMargine_) {
        return;
    }
    userMargine_ = margine;
    CalculateScale();
}

void DorvPaintSurface::SetmargineSize(const TDorvRect& size)
{
    if (SameMargineSize(size, margineSize_)) {
        return;
    }
    margineSize_ = size;
    CalculateMargines();
    CalculateScale();
}

void DorvPaintSurface::SetVAlignement(VAlignementTypeSet alignement)
{
    if (alignement == vAlignement_) {
        return;
    }
    vAlignement_ = alignement;
    CalculateScale();
}

void DorvPaintSurface::SetHAlignement(HAlignementTypeSet alignement)
{
    if (alignement == hAlignement_) {
        return;
    }
    hAlignement_ = alignement;
    CalculateScale();
}

void DorvPaintSurface::SetborderStyle(TBorderStyle style)
{
    borderStyle_ = style;
    CalculateScale();
}

// --- Conversions

void DorvPaintSurface::WorldToCanvas(double x, double y, int32_t& px, int32_t& py) const
{
    px = MapX(x);
    py = MapY(y);
}

void DorvPaintSurface::WorldToCanvasX(double x, int32_t& px) const
{
    px = MapX(x);
}

QPoint DorvPaintSurface::WorldToCanvas(double x, double y) const
{
    return {MapX(x), MapY(y)};
}

TPointF DorvPaintSurface::WorldToCanvasF(double x, double y) const
{
    return {static_cast<float>(x * xscale_ + hShift_), static_cast<float>(y * yscale_ + vShift_)};
}

int32_t DorvPaintSurface::MapX(double x) const
{
    return ClampedPixel(x * xscale_ + hShift_);
}

int32_t DorvPaintSurface::MapY(double y) const
{
    return ClampedPixel(y * yscale_ + vShift_);
}

void DorvPaintSurface::CanvasToWorld(int32_t px, int32_t py, double& x, double& y) const
{
    x = (px - hShift_) / xscale_;
    y = (py - vShift_) / yscale_;
}

void DorvPaintSurface::CanvasToWorldDistanceX(double d, double& x) const
{
    x = d / xscale_;
}

void DorvPaintSurface::CanvasToWorldDistanceY(double d, double& y) const
{
    y = d / yscale_;
}

double DorvPaintSurface::DTextWidth(const QString& text) const
{
    const QPainter* painter = canvas();
    if (painter == nullptr && !CanMeasureText()) {
        return 0;
    }
    const QFontMetrics metrics =
        painter != nullptr ? QFontMetrics(painter->font(), painter->device()) : QFontMetrics(font_);
    double width = 0;
    CanvasToWorldDistanceX(metrics.horizontalAdvance(text), width);
    return width;
}

// --- Culling

bool DorvPaintSurface::PixelBoxOffImage(double x1, double y1, double x2, double y2) const
{
    if (width_ <= 0 || height_ <= 0) {
        return false;
    }
    const QPainter* painter = canvas();
    const double margin = CullMargin + (painter != nullptr ? painter->pen().widthF() : 0.0);
    // Written so that a box with a coordinate that is not a number is never off the image.
    return std::max(x1, x2) < -margin || std::min(x1, x2) > width_ + margin || std::max(y1, y2) < -margin ||
           std::min(y1, y2) > height_ + margin;
}

bool DorvPaintSurface::WorldBoxOffImage(double x1, double y1, double x2, double y2) const
{
    return PixelBoxOffImage(x1 * xscale_ + hShift_, y1 * yscale_ + vShift_, x2 * xscale_ + hShift_,
                            y2 * yscale_ + vShift_);
}

bool DorvPaintSurface::WorldPointsOffImage(std::span<const TPointF> points) const
{
    if (points.empty()) {
        return false;
    }
    const TDorvRectF box = TDorvRectF::Union(points);
    return WorldBoxOffImage(box.Left, box.Top, box.Right, box.Bottom);
}

// --- Canvas

void DorvPaintSurface::SetFont(const QFont& font)
{
    font_ = font;
    if (QPainter* painter = canvas()) {
        painter->setFont(font);
    }
}

// --- Primitives

void DorvPaintSurface::DMoveTo(double x, double y)
{
    penPos_ = WorldToCanvas(x, y);
}

void DorvPaintSurface::DLineTo(double x, double y)
{
    DrawMappedLine(penPos_, WorldToCanvas(x, y));
}

void DorvPaintSurface::DrawMappedLine(QPoint from, QPoint to)
{
    if (QPainter* painter = canvas();
        painter != nullptr && !PixelBoxOffImage(from.x(), from.y(), to.x(), to.y())) {
        painter->drawLine(from, to);
    }
    penPos_ = to;
}

void DorvPaintSurface::DDrawLine(double x1, double y1, double x2, double y2)
{
    DMoveTo(x1, y1);
    DLineTo(x2, y2);
}

QRect DorvPaintSurface::MappedOutlineRect(double x1, double y1, double x2, double y2) const
{
    const QPoint p1 = WorldToCanvas(x1, y1);
    const QPoint p2 = WorldToCanvas(x2, y2);
    return OutlineRect(p1.x(), p1.y(), p2.x(), p2.y());
}

void DorvPaintSurface::DRectangle(double x1, double y1, double x2, double y2)
{
    if (QPainter* painter = canvas(); painter != nullptr && !WorldBoxOffImage(x1, y1, x2, y2)) {
        painter->drawRect(MappedOutlineRect(x1, y1, x2, y2));
    }
}

void DorvPaintSurface::DRectangleS(double x1, double y1, double x2, double y2)
{
    DMoveTo(x1, y1);
    DLineTo(x2, y1);
    DLineTo(x2, y2);
    DLineTo(x1, y2);
    DLineTo(x1, y1);
}

void DorvPaintSurface::DEllipse(double x1, double y1, double x2, double y2)
{
    if (QPainter* painter = canvas(); painter != nullptr && !WorldBoxOffImage(x1, y1, x2, y2)) {
        painter->drawEllipse(MappedOutlineRect(x1, y1, x2, y2));
    }
}

void DorvPaintSurface::DCircle(double x, double y, double radius)
{
    DEllipse(x - radius, y + radius, x + radius, y - radius);
}

namespace {

QPolygon MappedPolygon(const DorvPaintSurface& surface, std::span<const TPointF> points)
{
    QPolygon polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const TPointF& point : points) {
        polygon.append(surface.WorldToCanvas(point.X, point.Y));
    }
    return polygon;
}

} // namespace

void DorvPaintSurface::DPolygon(std::span<const TPointF> points)
{
    if (QPainter* painter = canvas(); painter != nullptr && !points.empty() && !WorldPointsOffImage(points)) {
        painter->drawPolygon(MappedPolygon(*this, points));
    }
}

void DorvPaintSurface::DPolyline(std::span<const TPointF> points)
{
    if (QPainter* painter = canvas(); painter != nullptr && !points.empty() && !WorldPointsOffImage(points)) {
        painter->drawPolyline(MappedPolygon(*this, points));
    }
}

void DorvPaintSurface::DTextOut(double x, double y, const QString& text)
{
    QPainter* painter = canvas();
    if (painter == nullptr) {
        return;
    }
    const QPoint corner = WorldToCanvas(x, y);
    // The text runs right and down from its corner: one right of or below the control is off it before it
    // is measured.
    if (PixelBoxOffImage(corner.x(), corner.y(), MaxPixel, MaxPixel)) {
        return;
    }
    const QFontMetrics metrics = painter->fontMetrics();
    if ((corner.x() < 0 || corner.y() < 0) &&
        PixelBoxOffImage(corner.x(), corner.y(), corner.x() + metrics.horizontalAdvance(text),
                         corner.y() + metrics.height())) {
        return;
    }
    // A solid brush paints the text cell first, as an opaque text background does on a window canvas.
    if (painter->brush().style() == Qt::SolidPattern) {
        painter->fillRect(QRect(corner, QSize(metrics.horizontalAdvance(text), metrics.height())),
                          painter->brush());
    }
    painter->drawText(QPoint(corner.x(), corner.y() + metrics.ascent()), text);
}

void DorvPaintSurface::SetDPenWidth(double millimetres)
{
    dPenWidth_ = millimetres;
    QPainter* painter = canvas();
    if (painter == nullptr) {
        return;
    }
    const double dpi = painter->device()->logicalDpiY();
    const double devicePixels = std::max(1.0, RoundHalfEven(millimetres * dpi / MillimetresPerInch));
    QPen pen = painter->pen();
    // In device pixels whatever the page scale, so that a printed line has its physical width.
    pen.setWidthF(devicePixels / DeviceScale(*painter));
    painter->setPen(pen);
}

Qt::PenStyle DorvPaintSurface::DPenStyle() const
{
    const QPainter* painter = canvas();
    return painter != nullptr ? painter->pen().style() : Qt::SolidLine;
}

void DorvPaintSurface::SetDPenStyle(Qt::PenStyle style)
{
    QPainter* painter = canvas();
    if (painter == nullptr) {
        return;
    }
    QPen pen = painter->pen();
    pen.setStyle(style);
    // Square ends would close the gaps of a wide dashed pen.
    if (style != Qt::SolidLine && pen.widthF() > 1) {
        pen.setCapStyle(Qt::FlatCap);
    }
    painter->setPen(pen);
}

void DorvPaintSurface::Clear(bool all)
{
    if (QPainter* painter = canvas()) {
        const QPen savedPen = painter->pen();
        if (all) {
            painter->fillRect(QRect(0, 0, width_, height_), Color);
            if (borderStyle_ == bsSingle) {
                painter->setPen(QPen(Qt::black, 1, Qt::SolidLine));
                painter->setBrush(Qt::NoBrush);
                painter->drawRect(OutlineRect(0, 0, width_, height_));
            }
        } else {
            QPen frame = savedPen;
            frame.setColor(Qt::black);
            frame.setStyle(Qt::SolidLine);
            painter->setPen(frame);
            painter->drawRect(OutlineRect(0, 0, width_, height_));
        }
        painter->setPen(savedPen);
    }
    ClickListClear();
}

void DorvPaintSurface::DrawBorder()
{
    QPainter* painter = canvas();
    if (painter == nullptr) {
        return;
    }
    const QPen savedPen = painter->pen();
    const QBrush savedBrush = painter->brush();
    painter->setPen(QPen(Qt::black, borderWidth, Qt::SolidLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(OutlineRect(0, 0, width_, height_));
    painter->setPen(savedPen);
    painter->setBrush(savedBrush);
}

// --- Print

namespace {

// The font of the picture in pixels of the control, so that the text scales with the picture on the page.
QFont PictureFont(const QFont& font, double sourceDpi)
{
    QFont result = font;
    if (font.pixelSize() <= 0 && font.pointSizeF() > 0) {
        result.setPixelSize(
            std::max(1, static_cast<int>(RoundHalfEven(font.pointSizeF() * sourceDpi / PointsPerInch))));
    }
    return result;
}

} // namespace

void DorvPaintSurface::Print(QPainter& printer, const QRect& rect)
{
    if (width_ <= 0 || height_ <= 0) {
        return;
    }
    const QPainter* screen = canvas();
    const QFont font = PictureFont(screen != nullptr ? screen->font() : font_,
                                   screen != nullptr ? screen->device()->logicalDpiY() : ScreenDotsPerInch());

    // Puts the painter and the surface back however the paint handler ends.
    struct Restore
    {
        DorvPaintSurface& surface;
        QPainter& painter;
        ~Restore()
        {
            painter.restore();
            surface.p_printing = false;
            surface.p_printerCanvas = nullptr;
        }
    };
    printer.save();
    const Restore restore{*this, printer};
    p_printing = true;
    p_printerCanvas = &printer;

    const QTransform page = printer.combinedTransform();
    const QRectF deviceRect = page.mapRect(QRectF(rect)).adjusted(-1, -1, 1, 1);
    // From here logical coordinates are device coordinates until the control's pixels are mapped.
    printer.setViewTransformEnabled(false);
    printer.setWorldTransform(QTransform());
    printer.setClipRect(deviceRect, Qt::ReplaceClip);
    const QTransform controlToRect(double(rect.width()) / width_, 0, 0, double(rect.height()) / height_,
                                   rect.x(), rect.y());
    printer.setWorldTransform(controlToRect * page);
    printer.setFont(font);
    if (OnPaint) {
        OnPaint(*this);
    }
}

// --- Click lists

void DorvPaintSurface::ClickListAdd(int32_t listIndex, std::unique_ptr<ClickClass> click)
{
    p_ClickLists.ClickListAdd(listIndex, std::move(click));
}

int32_t DorvPaintSurface::ClickedID(int32_t listIndex, int32_t clickThing) const
{
    return p_ClickLists.ClickedID(listIndex, clickThing);
}

// --- View control

void DorvPaintSurface::Invalidate()
{
    if (InvalidateControl) {
        InvalidateControl();
    }
}

void DorvPaintSurface::Refresh()
{
    if (RefreshControl) {
        RefreshControl();
    }
}

void DorvPaintSurface::ZoomByFactor(double factor)
{
    const float level = static_cast<float>(zoomScale + 1.0 - factor);
    constexpr double lowestLevel = 0.3;
    constexpr double highestLevel = 3.0;
    if (lowestLevel < level && level < highestLevel) {
        zoomScale = level;
        const double cx = (double{worldRect_.Left} + worldRect_.Right) / 2;
        const double cy = (double{worldRect_.Top} + worldRect_.Bottom) / 2;
        const double halfWidth = (double{worldRect_.Right} - worldRect_.Left) * factor / 2;
        const double halfHeight = (double{worldRect_.Top} - worldRect_.Bottom) * factor / 2;
        SetworldRect(
            TDorvRectF::Create(static_cast<float>(cx - halfWidth), static_cast<float>(cy + halfHeight),
                               static_cast<float>(cx + halfWidth), static_cast<float>(cy - halfHeight)));
    }
    Invalidate();
}

void DorvPaintSurface::ZoomInByFactor()
{
    ZoomByFactor(1 / (1 + zoomFactor / 100));
}

void DorvPaintSurface::ZoomOutByFactor()
{
    ZoomByFactor(1 + zoomFactor / 100);
}

void DorvPaintSurface::MoveByFactor(double dx, double dy)
{
    const double stepX = dx * 0.01 * (double{worldRect_.Right} - worldRect_.Left);
    const double stepY = dy * 0.01 * (double{worldRect_.Top} - worldRect_.Bottom);
    SetworldRect(TDorvRectF::Create(
        static_cast<float>(worldRect_.Left - stepX), static_cast<float>(worldRect_.Top - stepY),
        static_cast<float>(worldRect_.Right - stepX), static_cast<float>(worldRect_.Bottom - stepY)));
    Invalidate();
}

void DorvPaintSurface::StartTimed(TimedStep step)
{
    calledOnTimer = step;
    ZoomTimerEnabled(true);
}

void DorvPaintSurface::StopTimed()
{
    ZoomTimerEnabled(false);
    calledOnTimer = nullptr;
}

void DorvPaintSurface::OnTimedZoom()
{
    if (calledOnTimer == nullptr) {
        return;
    }
    (this->*calledOnTimer)();
    if (OnDynamicZoom) {
        OnDynamicZoom(*this);
    }
}

// --- Input modes and the rubber band

void DorvPaintSurface::Setstate(InputStateType state)
{
    const bool changed = state != state_;
    state_ = state;
    if (state == _searchMode && p_dragging != _NotDragging) {
        const bool bandShown = p_dragging == _Dragging;
        p_dragging = _NotDragging;
        if (bandShown) {
            RubberBandEnded();
            Refresh();
        }
    }
    InputStateEntered(state);
    if (changed && OnStateChanged) {
        OnStateChanged(*this);
    }
}

TPointF DorvPaintSurface::startDragPoint() const
{
    double x = 0;
    double y = 0;
    CanvasToWorld(p_dragP1.x(), p_dragP1.y(), x, y);
    return {static_cast<float>(x), static_cast<float>(y)};
}

bool DorvPaintSurface::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, bool doubleClick,
                                 int32_t x, int32_t y)
{
    if (p_ignoreMouse) {
        p_ignoreMouse = false;
        return false;
    }
    if (state_ == _searchMode) {
        p_ClickLists.CheckClicked(EventSender(), button, shift, doubleClick, x, y);
        return true;
    }
    if (button == Qt::RightButton) {
        Setstate(_searchMode);
        return false;
    }
    p_dragging = _StartDragging;
    p_dragP1 = QPoint(x, y);
    p_dragP2 = p_dragP1;
    return false;
}

bool DorvPaintSurface::MouseMove(int32_t x, int32_t y)
{
    if (p_ignoreMouse) {
        return false;
    }
    if (!zoomingWindow()) {
        return true;
    }
    if (p_dragging == _NotDragging) {
        return false;
    }
    if (p_dragging == _StartDragging) {
        const bool nearStart =
            std::abs(x - p_dragP1.x()) <= DragThreshold && std::abs(y - p_dragP1.y()) <= DragThreshold;
        if (nearStart) {
            return false;
        }
        RubberBandStarted();
        p_dragging = _Dragging;
    }
    p_dragP2 = QPoint(x, y);
    RubberBandChanged();
    return false;
}

bool DorvPaintSurface::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int32_t x, int32_t y)
{
    if (p_ignoreMouse) {
        p_ignoreMouse = false;
        return false;
    }
    if (!zoomingWindow()) {
        return true;
    }
    if (p_dragging == _Dragging) {
        EndRubberBand(button, shift, x, y);
    }
    p_dragging = _NotDragging;
    return false;
}

void DorvPaintSurface::EndRubberBand(Qt::MouseButton button, Qt::KeyboardModifiers shift, int32_t x,
                                     int32_t y)
{
    p_dragging = _NotDragging;
    RubberBandEnded();
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    CanvasToWorld(std::min(p_dragP1.x(), p_dragP2.x()), std::min(p_dragP1.y(), p_dragP2.y()), left, top);
    CanvasToWorld(std::max(p_dragP1.x(), p_dragP2.x()), std::max(p_dragP1.y(), p_dragP2.y()), right, bottom);
    const TDorvRectF rect = TDorvRectF::Create(static_cast<float>(left), static_cast<float>(top),
                                               static_cast<float>(right), static_cast<float>(bottom));
    if (state_ == _zoomWindowMode) {
        SetworldRect(rect);
        Setstate(_searchMode);
    } else {
        selectedRect = rect;
    }
    if (OnWindowZoomed) {
        OnWindowZoomed(*this, button, shift, x, y);
    }
    Invalidate();
}
