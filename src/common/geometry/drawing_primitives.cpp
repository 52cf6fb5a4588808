#include "common/geometry/drawing_primitives.h"

#include "common/core/number_format.h"
#include "common/geometry/cad_data.h"
#include "common/geometry/report_text.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace {

QPoint RoundedPoint(TPointF p)
{
    return {static_cast<int>(RoundHalfEven(p.X)), static_cast<int>(RoundHalfEven(p.Y))};
}

// The pixels a platform rectangle covers run from its left and top up to, not including, its right and
// bottom; the outline is drawn on its outermost pixels.
void OutlineRect(QPainter& canvas, const QRect& rect, const QColor& color)
{
    canvas.save();
    canvas.setPen(QPen(color, 0));
    canvas.setBrush(Qt::NoBrush);
    canvas.drawRect(rect.adjusted(0, 0, -1, -1));
    canvas.restore();
}

QRect& LastHighlighted()
{
    static QRect last;
    return last;
}

} // namespace

void DrawCanvasLine(QPainter* canvas, TPointF p1, TPointF p2, DorvCADDataClass* cadData)
{
    if (canvas == nullptr)
        return;
    if (cadData != nullptr) {
        cadData->AddLine(*canvas, p1, p2);
        return;
    }
    canvas->drawLine(RoundedPoint(p1), RoundedPoint(p2));
}

void DrawCanvasRectangle(QPainter* canvas, TPointF p1, TPointF p2, DorvCADDataClass* cadData)
{
    if (canvas == nullptr)
        return;
    if (cadData != nullptr) {
        cadData->AddRectangle(*canvas, p1, p2);
        return;
    }
    const QBrush saved = canvas->brush();
    canvas->setBrush(Qt::NoBrush);
    canvas->drawRect(QRectF(QPointF(p1.X, p1.Y), QPointF(p2.X, p2.Y)));
    canvas->setBrush(saved);
}

void DrawCanvasEllipse(QPainter* canvas, TPointF p1, TPointF p2, DorvCADDataClass* /*cadData*/)
{
    if (canvas == nullptr)
        return;
    canvas->drawEllipse(QRectF(QPointF(p1.X, p1.Y), QPointF(p2.X, p2.Y)));
}

int32_t ScaleToDevicePixels(int32_t pixelsPerInch, int32_t sizeAt300Dpi)
{
    const auto scaled = static_cast<int32_t>(static_cast<int64_t>(pixelsPerInch) * sizeAt300Dpi / 300);
    return std::max<int32_t>(1, scaled);
}

void SetCanvasPenWidth(QPainter* canvas, int32_t width, bool scale)
{
    if (canvas == nullptr)
        return;
    QPen pen = canvas->pen();
    pen.setWidth(scale ? ScaleToDevicePixels(CanvasPixelsPerInch(*canvas), width) : width);
    canvas->setPen(pen);
}

void SetGeometricPen(QPainter* canvas, const QColor& color, int32_t width, int32_t style)
{
    if (canvas == nullptr)
        return;
    static constexpr std::array<Qt::PenStyle, 5> styles = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                                           Qt::DashDotLine, Qt::DashDotDotLine};
    const Qt::PenStyle penStyle = style >= 0 && style < static_cast<int32_t>(styles.size())
                                      ? styles[static_cast<size_t>(style)]
                                      : Qt::SolidLine;
    QPen pen(QBrush(color, Qt::SolidPattern), width, penStyle);
    pen.setCosmetic(false);
    canvas->setPen(pen);
}

void AddSelectRect(const QRect& rect, int32_t value, const QString& text, TSelectRectList& list)
{
    list.push_back({rect, value, text});
}

void FreeSelectRects(TSelectRectList& list)
{
    list.clear();
}

int32_t HighlightSelectRectAt(QPainter* canvas, int32_t x, int32_t y, const TSelectRectList& list,
                              QRect& found, bool draw, const QColor& highlightColor, const QColor& eraseColor)
{
    const auto hit = std::find_if(list.begin(), list.end(),
                                  [x, y](const TSelectRect& item) { return item.Rect.contains(x, y); });
    found = hit != list.end() ? hit->Rect : QRect();
    if (hit == list.end())
        return 0;
    QRect& last = LastHighlighted();
    if (draw && canvas != nullptr && hit->Rect != last) {
        if (!last.isNull())
            OutlineRect(*canvas, last, eraseColor);
        OutlineRect(*canvas, hit->Rect, highlightColor);
        last = hit->Rect;
    }
    return hit->Value;
}

void EraseHighlight(QPainter* canvas, const QColor& color)
{
    QRect& last = LastHighlighted();
    if (canvas != nullptr && !last.isNull())
        OutlineRect(*canvas, last, color);
    last = QRect();
}

QRect LastHighlightedRect()
{
    return LastHighlighted();
}
