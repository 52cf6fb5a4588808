#include "common/geometry/rotated_text.h"

#include "common/core/geometry_math.h"
#include "common/core/number_format.h"
#include "common/geometry/cad_data.h"
#include "common/geometry/click_lists.h"
#include "common/geometry/face.h"
#include "common/geometry/paint_surface.h"
#include "common/geometry/report_text.h"

#include <QBrush>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPen>

#include <array>
#include <cmath>

namespace {

// Room between a label and its point, along the text; half of it pads each end of the label's box.
constexpr double LabelMarginPixels = 5;
// Room of the label's box above and below the text.
constexpr double LabelBackgroundPixels = 2;
// With CAD data the room along the text is half a millimetre at the font's resolution, an inch taken as
// 25 millimetres as everywhere in the drawings' CAD spacing.
constexpr double CADMarginMm = 0.5;
constexpr double CADMmPerInch = 25;
// Lines of a note in CAD output lie this share of the text height apart.
constexpr double CADLineSpacing = 1.05;

// Where the text starts along its angle: a share of its width and a share of the margin from the point.
struct PlacementRule
{
    double WidthShare;
    double MarginShare;
};
constexpr std::array<PlacementRule, 3> PlacementRules{{
    {-1, -1},  // lp_BeforePoint
    {0, 1},    // lp_AfterPoint
    {-0.5, 0}, // lp_CentredOnPoint
}};

double AlongOffset(int32_t placement, double width, double margin)
{
    if (placement < 0 || placement >= static_cast<int32_t>(PlacementRules.size()))
        return 0;
    const PlacementRule& rule = PlacementRules.at(static_cast<size_t>(placement));
    return rule.WidthShare * width + rule.MarginShare * margin;
}

// The point (x, y) of a frame whose origin is `origin` and whose x axis has the direction `angle`.
TPointF InFrame(TPointF origin, double x, double y, double angle)
{
    const TPoint3D turned = RotatePointXY(Point3D(0, 0, 0), Point3D(x, y, 0), angle);
    return {origin.X + turned.X, origin.Y + turned.Y};
}

TPointF Along(TPointF origin, double distance, double angle)
{
    return InFrame(origin, distance, 0, angle);
}

// On a canvas (y down) a text turned counter-clockwise on the screen by `angle` runs in the direction
// -angle of the plain formulas, and the lines below it follow in the direction 90 - angle.
double PixelAlongAngle(double angle)
{
    return -angle;
}

double PixelBelowAngle(double angle)
{
    return 90 - angle;
}

TPointI Rounded(double x, double y)
{
    return {static_cast<int32_t>(RoundHalfEven(x)), static_cast<int32_t>(RoundHalfEven(y))};
}

bool CanDrawGlyphs()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

// The text with its top-left corner at the pixel, turned about it by `angle` degrees.
void DrawTurnedText(QPainter& canvas, const QString& text, double angle, QPointF topLeft)
{
    if (text.isEmpty() || !CanDrawGlyphs())
        return; // without a GUI application there is no font engine to rasterise glyphs
    canvas.save();
    canvas.setBackgroundMode(Qt::TransparentMode);
    canvas.translate(topLeft);
    canvas.rotate(-angle); // Qt turns clockwise on the y-down canvas
    const QFontMetricsF metrics(canvas.font(), canvas.device());
    canvas.drawText(QPointF(0, metrics.ascent()), text);
    canvas.restore();
}

// The report text measures CAD texts by the CAD data's share of the font height; it only needs to know
// that CAD output is meant.
class CADDataTextTarget final : public DorvCADTextTarget
{
public:
    explicit CADDataTextTarget(DorvCADDataClass& cadData) : cadData_(cadData) {}
    void AddTargetText(QPainter& canvas, const QString& text, float x, float y, float angle) override
    {
        cadData_.AddText(canvas, text, x, y, angle);
    }
    void AddTargetLine(QPainter& canvas, TPointF p1, TPointF p2) override
    {
        cadData_.AddLine(canvas, p1, p2);
    }

private:
    DorvCADDataClass& cadData_;
};

int32_t CADTextHeight(QPainter& canvas, const QString& text, DorvCADDataClass& cadData)
{
    const CADDataTextTarget target(cadData);
    return CanvasTextHeight(canvas, text, &target);
}

// A CAD text whose top-left corner lies at `topLeft` (CAD data coordinates, y down) when turned by `angle`.
// Its insertion point is the corner moved down the text's own perpendicular by the height of "H". A
// reversed CAD drawing drops every text by that height itself, straight down; that drop is taken back so
// that a turned text is not moved twice.
void AddTurnedCADText(QPainter& canvas, DorvCADDataClass& cadData, const QString& text, TPointF topLeft,
                      double angle)
{
    if (text.isEmpty())
        return;
    const double heightOfH = CADTextHeight(canvas, QStringLiteral("H"), cadData);
    TPointF insertion = Along(topLeft, heightOfH, PixelBelowAngle(angle));
    if (cadData.reverseY)
        insertion.Y -= static_cast<float>(heightOfH);
    cadData.AddText(canvas, text, insertion.X, insertion.Y, static_cast<float>(angle));
}

// --- Labels ---

struct LabelLayout
{
    TPointF Start;                  // top-left corner of the text
    std::array<TPointF, 4> Corners; // of the box, world coordinates
};

// The label's box in world coordinates: the text's rectangle padded by half the margin at each end and
// `acrossPixels` above and below, turned by the angle about the text's start.
LabelLayout LayOutLabel(const DorvPaintSurface& box, QPainter& canvas, TPointF point, const QString& text,
                        double angle, int32_t placement, double acrossPixels)
{
    double width = 0;
    double margin = 0;
    double height = 0;
    double across = 0;
    box.CanvasToWorldDistanceX(CanvasTextWidth(canvas, text), width);
    box.CanvasToWorldDistanceX(LabelMarginPixels, margin);
    box.CanvasToWorldDistanceY(CanvasTextHeight(canvas, text), height);
    box.CanvasToWorldDistanceY(acrossPixels, across);
    height = std::fabs(height); // the world's y points up: the text lies below its start
    across = std::fabs(across);

    LabelLayout layout;
    layout.Start = Along(point, AlongOffset(placement, width, margin), angle);
    const double front = -margin / 2;
    const double back = width + margin / 2;
    const double bottom = -(height + across);
    layout.Corners = {InFrame(layout.Start, front, across, angle), InFrame(layout.Start, back, across, angle),
                      InFrame(layout.Start, back, bottom, angle),
                      InFrame(layout.Start, front, bottom, angle)};
    return layout;
}

void AddLabelClickPolygon(DorvPaintSurface& box, const LabelLayout& layout, int32_t id, int32_t listIndex)
{
    std::array<TPointI, 4> pixels;
    for (size_t i = 0; i < pixels.size(); ++i) {
        const QPoint pixel = box.WorldToCanvas(layout.Corners.at(i).X, layout.Corners.at(i).Y);
        pixels.at(i) = {pixel.x(), pixel.y()};
    }
    box.ClickListAdd(listIndex, ClickPolyClass::CreateID(pixels, id));
}

void DrawCADLabel(QPainter& canvas, DorvCADDataClass& cadData, TPointF point, const QString& text,
                  double angle, int32_t placement)
{
    const double width = CanvasTextWidth(canvas, text);
    const double margin = CanvasPixelsPerInch(canvas) * CADMarginMm / CADMmPerInch;
    const TPointF start = Along(point, AlongOffset(placement, width, margin), PixelAlongAngle(angle));
    AddTurnedCADText(canvas, cadData, text, start, angle);
}

// --- Notes ---

// The distance along the line from TextOrigin to where the text starts.
int32_t AlignedOffset(TDrawTextAlign align, int32_t maxLength, int32_t width)
{
    switch (align) {
    case dta_Right:
        return maxLength - width;
    case dta_Center:
        return maxLength / 2 - width / 2;
    case dta_Left:
        break;
    }
    return 0;
}

} // namespace

void DrawRotatedLabel(DorvPaintSurface& box, TPointF point, const QString& text, double angle,
                      int32_t placement, int32_t id, int32_t listIndex, DorvCADDataClass* cadData)
{
    QPainter* canvas = box.canvas();
    if (canvas == nullptr)
        return;
    if (cadData != nullptr) {
        DrawCADLabel(*canvas, *cadData, box.WorldToCanvasF(point.X, point.Y), text, angle, placement);
        return;
    }
    const LabelLayout layout =
        LayOutLabel(box, *canvas, point, text, angle, placement, LabelBackgroundPixels);
    const QPen savedPen = canvas->pen();
    const QBrush savedBrush = canvas->brush();
    QPen boxPen = savedPen;
    boxPen.setColor(box.Color);
    canvas->setPen(boxPen);
    canvas->setBrush(QBrush(box.Color, Qt::SolidPattern));
    box.DPolygon(layout.Corners);
    canvas->setBrush(savedBrush);
    canvas->setPen(savedPen);
    DrawRotatedPaintBoxText(box, layout.Start, text, angle);
    if (listIndex > 0)
        AddLabelClickPolygon(box, layout, id, listIndex);
}

void BuildLabelClickFace(DorvPaintSurface& box, TPointF point, const QString& text, double angle,
                         int32_t placement, DorvFaceClass& face)
{
    face.ClearPoints();
    QPainter* canvas = box.canvas();
    if (canvas == nullptr)
        return;
    const LabelLayout layout = LayOutLabel(box, *canvas, point, text, angle, placement, 0);
    for (const TPointF& corner : layout.Corners)
        face.CreateAndAddFacePoint(Point3D(corner.X, corner.Y, 0));
    face.CreateAndAddFacePoint(Point3D(layout.Corners.front().X, layout.Corners.front().Y, 0));
}

void DrawRotatedPaintBoxText(DorvPaintSurface& box, TPointF point, const QString& text, double angle)
{
    QPainter* canvas = box.canvas();
    if (canvas == nullptr)
        return;
    const double tenths = RoundHalfEven(angle * 10) / 10; // a turned font takes tenths of a degree
    DrawTurnedText(*canvas, text, tenths, box.WorldToCanvas(point.X, point.Y));
}

void DrawRotatedCanvasText(QPainter& canvas, const QString& text, int32_t angle, int32_t x, int32_t y)
{
    DrawTurnedText(canvas, text, angle, QPointF(x, y));
}

void DrawRotatedTextLine(DorvPaintSurface& box, DorvDrawTextClass& text, DorvCADDataClass* cadData)
{
    QPainter* canvas = box.canvas();
    if (canvas == nullptr)
        return;
    const DorvDrawTextSaveDataType& data = text.Getdata();
    const QString line = data.Text;
    const double angle = data.TextAngle;
    const double offset = AlignedOffset(data.TextAlign, data.MaxLength, CanvasTextWidth(*canvas, line));

    // Widths and heights are pixels, and CAD data takes pixels too: the line is laid out on the canvas, and
    // only the move to the next line goes back into world units.
    double lineStep = 0;
    if (cadData != nullptr) {
        const TPointF originPixel = box.WorldToCanvasF(data.TextOrigin.X, data.TextOrigin.Y);
        AddTurnedCADText(*canvas, *cadData, line, Along(originPixel, offset, PixelAlongAngle(angle)), angle);
        lineStep = RoundHalfEven(CADLineSpacing * CADTextHeight(*canvas, line, *cadData));
    } else {
        const QPoint originPixel = box.WorldToCanvas(data.TextOrigin.X, data.TextOrigin.Y);
        const TPointF start =
            Along({static_cast<float>(originPixel.x()), static_cast<float>(originPixel.y())}, offset,
                  PixelAlongAngle(angle));
        const TPointI startPixel = Rounded(start.X, start.Y);
        DrawRotatedCanvasText(*canvas, line, data.TextAngle, startPixel.X, startPixel.Y);
        lineStep = CanvasTextHeight(*canvas, line);
    }
    const TPointF below = Along({0, 0}, lineStep, PixelBelowAngle(angle));
    double dx = 0;
    double dy = 0;
    box.CanvasToWorldDistanceX(below.X, dx);
    box.CanvasToWorldDistanceY(below.Y, dy);
    text.SettextOrigin(Rounded(data.TextOrigin.X + dx, data.TextOrigin.Y + dy));
}

void DrawRotatedNoteText(DorvPaintSurface& box, DorvDrawTextClass& text, DorvCADDataClass* cadData)
{
    QPainter* canvas = box.canvas();
    if (canvas == nullptr)
        return;
    const QString note = text.Gettext();
    text.WrapMarkedUpParagraph(
        *canvas, note,
        [&](const QString& line) {
            text.Settext(line);
            DrawRotatedTextLine(box, text, cadData);
        },
        [] {}); // a turned note keeps its lines flush with its origin
    text.Settext(note);
}
