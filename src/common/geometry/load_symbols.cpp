#include "common/geometry/load_symbols.h"

#include "common/core/degree_trig.h"
#include "common/core/number_format.h"
#include "common/geometry/cad_data.h"
#include "common/geometry/face.h"
#include "common/geometry/paint_surface.h"
#include "common/geometry/world_primitives.h"

#include <QPainter>

#include <memory>
#include <span>

namespace {

// A point of a shape as multiples of the head size and of the length: x = xSize a + xLength b, and so y.
struct TShapePoint
{
    double xSize;
    double xLength;
    double ySize;
    double yLength;
};

// The general arrow, size a and length b.
constexpr TShapePoint LineArrowShape[] = {
    {-0.25, 0, -0.5, 0}, {0, 0, 0, 0}, {0, 0, 0, -1},       {0, 0, 0, 0},
    {0.25, 0, -0.5, 0},  {0, 0, 0, 0}, {-0.25, 0, -0.5, 0},
};
constexpr TShapePoint BlockArrowShape[] = {
    {-0.25, 0, 0, -1}, {-0.25, 0, -0.5, 0}, {-0.5, 0, -0.5, 0}, {0, 0, 0, 0},
    {0.5, 0, -0.5, 0}, {0.25, 0, -0.5, 0},  {0.25, 0, 0, -1},   {-0.25, 0, 0, -1},
};

// The load arrow, size s and length L. The ring forms add their circles (see BuildLoadArrowFace).
constexpr TShapePoint SimpleLoadShape[] = {
    {-0.5, 0, -1, 0}, {0, 0, 0, 0}, {0, 0, 0, -1}, {0, 0, 0, 0}, {0.5, 0, -1, 0},
};
constexpr TShapePoint SimpleRingLoadShape[] = {
    {-0.5, 0, -2, 0}, {0, 0, -1, 0}, {0, 0, 0, -1}, {0, 0, -1, 0}, {0.5, 0, -2, 0}, {0, 0, -1, 0},
};
constexpr TShapePoint SolidLoadShape[] = {
    {0, 0, 0, 0},      {0.5, 0, -0.5, 0},   {0.25, 0, -0.5, 0}, {0.25, 0, 0, -1},
    {-0.25, 0, 0, -1}, {-0.25, 0, -0.5, 0}, {-0.5, 0, -0.5, 0}, {0, 0, 0, 0},
};
constexpr TShapePoint SolidRingLoadShape[] = {
    {0, 0, -1, 0},     {0.5, 0, -1.5, 0},   {0.25, 0, -1.5, 0}, {0.25, 0, 0, -1},
    {-0.25, 0, 0, -1}, {-0.25, 0, -1.5, 0}, {-0.5, 0, -1.5, 0}, {0, 0, -1, 0},
};

// Ring circles are drawn with a point every 10 degrees.
constexpr int32_t RingStep = 10;
// The arcs of the moment symbol have a point every 5 degrees.
constexpr int32_t MomentArcStep = 5;

void AddPoint(DorvFaceClass& face, double x, double y)
{
    face.CreateAndAddFacePoint({static_cast<float>(x), static_cast<float>(y), 0.0f});
}

void AddShape(DorvFaceClass& face, std::span<const TShapePoint> shape, double size, double length)
{
    for (const TShapePoint& p : shape) {
        AddPoint(face, p.xSize * size + p.xLength * length, p.ySize * size + p.yLength * length);
    }
}

// A full circle from `startAngle` round to startAngle + 360, its first point repeated at the end.
void AddRing(DorvFaceClass& face, double centreX, double centreY, double radius, double startAngle)
{
    AddArcPointsToFace(face, false, false, centreX, centreY, startAngle, startAngle + 360, radius, false,
                       RingStep);
}

// Points of the arc of `radius` about the origin at from, from + step, ... to (both included).
void AddArc(DorvFaceClass& face, double radius, int32_t fromAngle, int32_t toAngle, int32_t step)
{
    const int32_t count = (toAngle - fromAngle) / step;
    for (int32_t i = 0; i <= count; ++i) {
        const double angle = fromAngle + i * step;
        AddPoint(face, radius * CosDeg(angle), radius * SinDeg(angle));
    }
}

std::unique_ptr<DorvFaceClass> NewFace()
{
    return DorvCreate<DorvFaceClass>(nullptr);
}

// How a built and placed symbol is painted.
struct TSymbolPaint
{
    bool outline = false;
    bool fill = false;
    bool keepPenColor = false; // the general arrow draws in the canvas pen's colour
    QColor color;              // pen colour unless kept, and the fill colour
    Qt::PenStyle penStyle = Qt::SolidLine;
    DorvCADDataClass* cadData = nullptr; // CAD lines at whole pixels
};

void AddCadLines(DorvPaintSurface& box, QPainter& canvas, const DorvFaceClass& face,
                 DorvCADDataClass& cadData)
{
    TPointF previous;
    for (int i = 1; i <= face.GetnumberOfFacePoints(); ++i) {
        const DorvFacePointClass& point = *face.GetFacePoint(i);
        const QPoint pixel = box.WorldToCanvas(point.GetX(), point.GetY());
        const TPointF current{static_cast<float>(pixel.x()), static_cast<float>(pixel.y())};
        if (i > 1) {
            cadData.AddLine(canvas, previous, current);
        }
        previous = current;
    }
}

void PaintSymbol(DorvPaintSurface& box, const DorvFaceClass& face, const TSymbolPaint& paint)
{
    QPainter* canvas = box.canvas();
    if (canvas == nullptr) {
        return;
    }
    const QPen savedPen = canvas->pen();
    const QBrush savedBrush = canvas->brush();
    QPen pen = savedPen;
    pen.setStyle(paint.penStyle);
    if (!paint.keepPenColor) {
        pen.setColor(paint.color);
    }
    canvas->setPen(pen);
    if (paint.outline) {
        DrawFaceOutlineWithClick(box, face, 0, 0);
    }
    if (paint.fill) {
        canvas->setBrush(QBrush(paint.color, Qt::SolidPattern));
        DrawFilledFaceWithClick(box, false, face, 0, 0, nullptr);
    }
    if (paint.cadData != nullptr) {
        AddCadLines(box, *canvas, face, *paint.cadData);
    }
    canvas->setPen(savedPen);
    canvas->setBrush(savedBrush);
}

std::unique_ptr<DorvFaceClass> PlacedLoadArrow(const LoadSymbolRecord& symbol)
{
    auto face = NewFace();
    BuildLoadArrowFace(*face, symbol);
    PlaceArrowFace(*face, symbol.length, symbol.angle, {symbol.x, symbol.y}, symbol.tipAtPoint);
    return face;
}

std::unique_ptr<DorvFaceClass> PlacedMoment(const LoadSymbolRecord& symbol)
{
    auto face = NewFace();
    BuildMomentFace(*face, symbol);
    PlaceMomentFace(*face, symbol.angle, {symbol.x, symbol.y}, symbol.tipAtPoint);
    return face;
}

LoadSymbolRecord SolidForm(LoadSymbolRecord symbol)
{
    symbol.simple = false;
    return symbol;
}

TSymbolPaint RecordPaint(const LoadSymbolRecord& symbol)
{
    TSymbolPaint paint;
    paint.outline = !symbol.filled || symbol.simple;
    paint.fill = symbol.filled && !symbol.simple;
    paint.color = ColorToQColor(symbol.color);
    paint.penStyle = symbol.penStyle;
    return paint;
}

} // namespace

TMomentSymbolSizes MomentSymbolSizes(double radius, double size)
{
    const double s = radius <= 2 * size ? radius / 2 - radius / 20 : size;
    const double q = radius - s;
    return {s, q, q - s / 2};
}

void BuildLineArrowFace(DorvFaceClass& face, double length, double size)
{
    AddShape(face, LineArrowShape, size, length);
}

void BuildBlockArrowFace(DorvFaceClass& face, double length, double size)
{
    AddShape(face, BlockArrowShape, size, length);
}

void BuildLoadArrowFace(DorvFaceClass& face, const LoadSymbolRecord& symbol)
{
    const double s = symbol.size;
    const double length = symbol.length;
    if (symbol.simple && symbol.ring) {
        AddShape(face, SimpleRingLoadShape, s, length);
        AddRing(face, 0, -s / 2, s / 2, -90);
    } else if (symbol.simple) {
        AddShape(face, SimpleLoadShape, s, length);
    } else if (symbol.ring) {
        AddRing(face, 0, -s / 2, s / 3, -90);
        AddRing(face, 0, -s / 2, s / 2, -90);
        AddShape(face, SolidRingLoadShape, s, length);
    } else {
        AddShape(face, SolidLoadShape, s, length);
    }
}

void BuildMomentFace(DorvFaceClass& face, const LoadSymbolRecord& symbol)
{
    const TMomentSymbolSizes sizes = MomentSymbolSizes(symbol.length, symbol.size);
    const double s = sizes.size;
    const double q = sizes.outerRadius;
    const double r = sizes.innerRadius;
    AddPoint(face, -q, 0);
    if (symbol.simple) {
        AddArc(face, q, 180, 5, -MomentArcStep);
        AddPoint(face, q, -s / 2);
        AddPoint(face, q + s / 2, s / 2);
        AddPoint(face, q, -s / 2);
        AddPoint(face, q - s / 2, s / 2);
        return;
    }
    AddPoint(face, -r, 0);
    AddArc(face, r, 175, 0, -MomentArcStep);
    AddPoint(face, r - s / 4, 0);
    AddPoint(face, r + s / 4, -s / 2);
    if (symbol.ring) {
        AddRing(face, r + s / 4, -s, s / 3, -270);
        AddRing(face, r + s / 4, -s, s / 2, -270);
    }
    AddPoint(face, q + s / 4, 0);
    AddPoint(face, q, 0);
    AddArc(face, q, 5, 180, MomentArcStep);
}

void PlaceArrowFace(DorvFaceClass& face, double length, double angle, TPointF position, bool tipAtPoint)
{
    if (!tipAtPoint) {
        face.Rotate2D({0, 0}, 180);
        face.Translate(TPointF{0, static_cast<float>(-length)});
    }
    face.Rotate2D({0, 0}, angle);
    face.Translate(position);
}

void PlaceMomentFace(DorvFaceClass& face, double angle, TPointF position, bool tipAtPoint)
{
    if (!tipAtPoint) {
        for (int i = 1; i <= face.GetnumberOfFacePoints(); ++i) {
            DorvFacePointClass& point = *face.GetFacePoint(i);
            point.SetX(-point.GetX());
        }
    }
    face.Rotate2D({0, 0}, angle);
    face.Translate(position);
}

void DrawArrow(DorvPaintSurface& box, TPointF position, int32_t id, double length, double size, double angle,
               TColor fillColor, bool filled, bool tipAtPoint, bool lineArrow, Qt::PenStyle penStyle,
               DorvCADDataClass* cadData)
{
    // The block arrow is the shape of a filled arrow, and the picking outline of a line arrow.
    auto block = NewFace();
    BuildBlockArrowFace(*block, length, size);
    PlaceArrowFace(*block, length, angle, position, tipAtPoint);
    std::unique_ptr<DorvFaceClass> line;
    if (lineArrow) {
        line = NewFace();
        BuildLineArrowFace(*line, length, size);
        PlaceArrowFace(*line, length, angle, position, tipAtPoint);
    }
    TSymbolPaint paint;
    paint.outline = !filled;
    paint.fill = filled;
    paint.keepPenColor = true;
    paint.color = ColorToQColor(fillColor);
    paint.penStyle = penStyle;
    paint.cadData = cadData;
    PaintSymbol(box, lineArrow ? *line : *block, paint);
    AddFaceClickPolygon(box, *block, id, LoadSymbolClickList);
}

void DrawLoadArrow(DorvPaintSurface& box, const LoadSymbolRecord& symbol)
{
    const auto face = PlacedLoadArrow(symbol);
    PaintSymbol(box, *face, RecordPaint(symbol));
    AddFaceClickPolygon(box, symbol.simple ? *PlacedLoadArrow(SolidForm(symbol)) : *face, symbol.ID,
                        LoadSymbolClickList);
}

void DrawMomentSymbol(DorvPaintSurface& box, const LoadSymbolRecord& symbol)
{
    const auto face = PlacedMoment(symbol);
    PaintSymbol(box, *face, RecordPaint(symbol));
    AddFaceClickPolygon(box, symbol.simple ? *PlacedMoment(SolidForm(symbol)) : *face, symbol.ID,
                        LoadSymbolClickList);
}
