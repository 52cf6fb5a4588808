#include "common/geometry/world_primitives.h"

#include "common/core/degree_trig.h"
#include "common/core/number_format.h"
#include "common/geometry/cad_data.h"
#include "common/geometry/click_lists.h"
#include "common/geometry/face.h"
#include "common/geometry/paint_surface.h"
#include "common/geometry/report_text.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

TPointI Rounded(double x, double y)
{
    return {static_cast<int32_t>(RoundHalfEven(x)), static_cast<int32_t>(RoundHalfEven(y))};
}

const DorvFacePointClass& PointOf(const DorvObjectClass* item)
{
    return *static_cast<const DorvFacePointClass*>(item);
}

// A face mapped to pixels. Drawing routines map thousands of faces per paint, on the interface thread
// only, so the buffers are kept from call to call instead of being allocated for every face.
struct MappedFace
{
    std::vector<TPointI> pixels;
    QPolygon polygon;
    std::vector<TPointF> exact; // only filled for CAD output
};

MappedFace& Scratch()
{
    static MappedFace scratch;
    return scratch;
}

// Whether a face lies wholly off the image, tested on the box of its points before any point is mapped.
// A face drawn into CAD data is never off: the export takes the whole drawing.
bool FaceOffImage(const DorvPaintSurface& box, const DorvFaceClass& face, const DorvCADDataClass* cadData)
{
    if (cadData != nullptr || face.GetfacePoints().count() == 0) {
        return false;
    }
    float left = std::numeric_limits<float>::infinity();
    float right = -left;
    float bottom = left;
    float top = -left;
    for (const DorvObjectClass* item : face.GetfacePoints()) {
        const DorvFacePointClass& point = PointOf(item);
        left = std::min(left, point.GetX());
        right = std::max(right, point.GetX());
        bottom = std::min(bottom, point.GetY());
        top = std::max(top, point.GetY());
    }
    return box.WorldBoxOffImage(left, top, right, bottom);
}

MappedFace& MapFace(const DorvPaintSurface& box, const DorvFaceClass& face, bool withExact)
{
    MappedFace& mapped = Scratch();
    mapped.pixels.clear();
    mapped.polygon.clear();
    mapped.exact.clear();
    for (const DorvObjectClass* item : face.GetfacePoints()) {
        const DorvFacePointClass& point = PointOf(item);
        const QPoint pixel = box.WorldToCanvas(point.GetX(), point.GetY());
        mapped.pixels.push_back({pixel.x(), pixel.y()});
        mapped.polygon.append(pixel);
        if (withExact) {
            mapped.exact.push_back(box.WorldToCanvasF(point.GetX(), point.GetY()));
        }
    }
    return mapped;
}

void AddClickPolygon(DorvPaintSurface& box, std::span<const TPointI> pixels, int32_t id, int32_t listIndex)
{
    if (listIndex <= 0 || pixels.empty()) {
        return;
    }
    box.ClickListAdd(listIndex, ClickPolyClass::CreateID(pixels, id));
}

// The band around the pixel line q1-q2: LineClickHalfWidth either side, turned to the line's direction.
std::array<TPointI, 4> LineBand(QPoint q1, QPoint q2)
{
    const double dx = q2.x() - q1.x();
    const double dy = q2.y() - q1.y();
    const double length = std::sqrt(dx * dx + dy * dy); // pixel distances cannot overflow
    const double ux = length > 0 ? dx / length : 1;
    const double uy = length > 0 ? dy / length : 0;
    const auto at = [&](double along, double across) {
        return Rounded(q1.x() + along * ux - across * uy, q1.y() + along * uy + across * ux);
    };
    const double half = LineClickHalfWidth;
    return {at(0, -half), at(0, half), at(length, half), at(length, -half)};
}

// The CAD line of a world line, when the drawing is exported.
void AddCadLine(const DorvPaintSurface& box, DorvCADDataClass* cadData, double x1, double y1, double x2,
                double y2)
{
    QPainter* canvas = box.canvas();
    if (cadData != nullptr && canvas != nullptr) {
        cadData->AddLine(*canvas, box.WorldToCanvasF(x1, y1), box.WorldToCanvasF(x2, y2));
    }
}

double TextPixelHeight(const DorvPaintSurface& box)
{
    QPainter* canvas = box.canvas();
    return canvas != nullptr ? CanvasTextHeight(*canvas, QStringLiteral("H")) : 0;
}

void AddFlaggedPoint(DorvFaceClass& face, double x, double y, bool locked, bool dummy, bool hole)
{
    DorvFacePointClass* point =
        face.CreateAndAddFacePoint({static_cast<float>(x), static_cast<float>(y), 0.0f});
    point->Setlocked(locked);
    point->Setdummy(dummy);
    point->SetisHole(hole);
}

// The angles start, start +- step, ... not past end, then end itself; `add` receives each. A comparison
// written as "not within" also stops at once for angles that are not numbers.
template <typename Add>
void StepAngles(double startAngle, double endAngle, int32_t step, const Add& add)
{
    const double stepDegrees = std::max<int32_t>(1, step);
    const double signedStep = startAngle > endAngle ? -stepDegrees : stepDegrees;
    for (int64_t k = 0;; ++k) {
        const double angle = startAngle + static_cast<double>(k) * signedStep;
        const bool within = signedStep > 0 ? angle <= endAngle : angle >= endAngle;
        if (!within) {
            break;
        }
        add(angle);
    }
    add(endAngle);
}

} // namespace

// --- Plain shapes

void DrawWorldLine(DorvPaintSurface& box, DorvCADDataClass* cadData, double x1, double y1, double x2,
                   double y2)
{
    box.DDrawLine(x1, y1, x2, y2);
    AddCadLine(box, cadData, x1, y1, x2, y2);
}

void DrawWorldRectangle(DorvPaintSurface& box, DorvCADDataClass* cadData, double x1, double y1, double x2,
                        double y2)
{
    QPainter* canvas = box.canvas();
    if (cadData == nullptr) {
        box.DRectangleS(x1, y1, x2, y2);
    } else if (canvas != nullptr) {
        cadData->AddRectangle(*canvas, box.WorldToCanvasF(x1, y1), box.WorldToCanvasF(x2, y2));
    }
}

void DrawWorldFilledRectangle(DorvPaintSurface& box, DorvCADDataClass* cadData, double x1, double y1,
                              double x2, double y2)
{
    QPainter* canvas = box.canvas();
    if (cadData == nullptr) {
        box.DRectangle(x1, y1, x2, y2);
    } else if (canvas != nullptr) {
        cadData->AddFilledRectangle(*canvas, box.WorldToCanvasF(x1, y1), box.WorldToCanvasF(x2, y2));
    }
}

void DrawWorldCircle(DorvPaintSurface& box, DorvCADDataClass* cadData, double centreX, double centreY,
                     double radius)
{
    QPainter* canvas = box.canvas();
    if (cadData == nullptr) {
        box.DCircle(centreX, centreY, radius);
    } else if (canvas != nullptr) {
        cadData->AddCircle(*canvas, box.WorldToCanvasF(centreX, centreY),
                           static_cast<float>(std::fabs(radius * box.xscale())));
    }
}

void DrawWorldEllipse(DorvPaintSurface& box, double x1, double y1, double x2, double y2)
{
    box.DEllipse(x1, y1, x2, y2);
}

void DrawWorldText(DorvPaintSurface& box, double x, double y, const QString& text)
{
    box.DTextOut(x, y, text);
}

// --- Clickable shapes

void DrawLineWithClick(DorvPaintSurface& box, TPointF p1, TPointF p2, int32_t id, int32_t listIndex,
                       DorvCADDataClass* cadData)
{
    const QPoint q1 = box.WorldToCanvas(p1.X, p1.Y);
    const QPoint q2 = box.WorldToCanvas(p2.X, p2.Y);
    if (cadData == nullptr && box.PixelBoxOffImage(q1.x(), q1.y(), q2.x(), q2.y())) {
        return;
    }
    box.DrawMappedLine(q1, q2);
    AddCadLine(box, cadData, p1.X, p1.Y, p2.X, p2.Y);
    if (listIndex > 0) {
        AddClickPolygon(box, LineBand(q1, q2), id, listIndex);
    }
}

void DrawCrossMarker(DorvPaintSurface& box, TPointF point, int32_t size, double angle, const QColor& penColor,
                     int32_t penWidth, Qt::PenStyle penStyle, DorvCADDataClass* cadData)
{
    QPainter* canvas = box.canvas();
    if (canvas == nullptr) {
        return;
    }
    const QPen saved = canvas->pen();
    canvas->setPen(QPen(penColor, penWidth, penStyle));
    const double half = size / 2.0;
    const double c = CosDeg(angle) * half;
    const double s = SinDeg(angle) * half;
    const auto at = [&](double dx, double dy) {
        return TPointF{static_cast<float>(point.X + dx), static_cast<float>(point.Y + dy)};
    };
    DrawLineWithClick(box, at(-c, -s), at(c, s), 0, 0, cadData);
    DrawLineWithClick(box, at(-s, c), at(s, -c), 0, 0, cadData);
    canvas->setPen(saved);
}

void AddFaceClickPolygon(DorvPaintSurface& box, const DorvFaceClass& face, int32_t id, int32_t listIndex)
{
    if (listIndex <= 0 || FaceOffImage(box, face, nullptr)) {
        return;
    }
    AddClickPolygon(box, MapFace(box, face, false).pixels, id, listIndex);
}

void DrawFaceOutlineWithClick(DorvPaintSurface& box, const DorvFaceClass& face, int32_t id, int32_t listIndex)
{
    if (FaceOffImage(box, face, nullptr)) {
        return;
    }
    const MappedFace& mapped = MapFace(box, face, false);
    if (QPainter* canvas = box.canvas(); canvas != nullptr && !mapped.polygon.isEmpty()) {
        canvas->drawPolyline(mapped.polygon);
    }
    AddClickPolygon(box, mapped.pixels, id, listIndex);
}

void DrawFaceWithClick(DorvPaintSurface& box, bool noDraw, const DorvFaceClass& face, int32_t id,
                       int32_t listIndex, DorvCADDataClass* cadData)
{
    if (FaceOffImage(box, face, cadData)) {
        return;
    }
    QPainter* canvas = box.canvas();
    const bool toCad = cadData != nullptr && canvas != nullptr;
    const MappedFace& mapped = MapFace(box, face, toCad);
    if (!noDraw && canvas != nullptr && !mapped.polygon.isEmpty()) {
        canvas->drawPolyline(mapped.polygon);
    }
    if (toCad) {
        for (size_t i = 1; i < mapped.exact.size(); ++i) {
            cadData->AddLine(*canvas, mapped.exact[i - 1], mapped.exact[i]);
        }
    }
    AddClickPolygon(box, mapped.pixels, id, listIndex);
}

void DrawFilledFaceWithClick(DorvPaintSurface& box, bool noDraw, const DorvFaceClass& face, int32_t id,
                             int32_t listIndex, DorvCADDataClass* cadData)
{
    if (FaceOffImage(box, face, noDraw ? nullptr : cadData)) {
        return;
    }
    QPainter* canvas = box.canvas();
    const bool toCad = !noDraw && cadData != nullptr && canvas != nullptr;
    const MappedFace& mapped = MapFace(box, face, toCad);
    if (!noDraw && canvas != nullptr && !mapped.polygon.isEmpty()) {
        canvas->drawPolygon(mapped.polygon);
    }
    if (toCad && !mapped.exact.empty()) {
        cadData->AddFilledPolygon(*canvas, mapped.exact, static_cast<int>(mapped.exact.size()) - 1);
    }
    AddClickPolygon(box, mapped.pixels, id, listIndex);
}

// --- Text heights

double GetWorldTextHeight(const DorvPaintSurface& box, double factor)
{
    double distance = 0;
    box.CanvasToWorldDistanceY(RoundHalfEven(TextPixelHeight(box) * factor), distance);
    return std::fabs(distance);
}

double GetWorldLineHeight(const DorvPaintSurface& box)
{
    return GetWorldTextHeight(box, 1.25);
}

double GetZoomedTextHeight(const DorvPaintSurface& box, double factor)
{
    return GetWorldTextHeight(box, factor) * box.zoomScale;
}

double GetZoomedTextHeight2(const DorvPaintSurface& box, double factor)
{
    return GetZoomedTextHeight(box, 2 * factor);
}

// --- Points added to faces

void AddArcPointsToFace(DorvFaceClass& face, bool locked, bool dummy, double centreX, double centreY,
                        double startAngle, double endAngle, double radius, bool hole, int32_t step)
{
    AddEllipseArcPointsToFace(face, locked, dummy, centreX, centreY, startAngle, endAngle, radius, radius,
                              hole, step);
}

void AddEllipseArcPointsToFace(DorvFaceClass& face, bool locked, bool dummy, double centreX, double centreY,
                               double startAngle, double endAngle, double halfWidth, double halfHeight,
                               bool hole, int32_t step)
{
    StepAngles(startAngle, endAngle, step, [&](double angle) {
        AddFlaggedPoint(face, centreX + halfWidth * CosDeg(angle), centreY + halfHeight * SinDeg(angle),
                        locked, dummy, hole);
    });
}

void AddHelixPointsToFace(DorvFaceClass& face, double length, double diameter)
{
    if (!(diameter > 0) || !std::isfinite(length)) {
        return;
    }
    constexpr int PointsPerTurn = 12;
    constexpr double DegreesApart = 30;
    const double radius = diameter / 2;
    const double rise = diameter / 24;
    const double lastPoint = PointsPerTurn * (RoundHalfEven(2 * length / diameter) + 1);
    for (int64_t i = 1; static_cast<double>(i) <= lastPoint; ++i) {
        const double y = static_cast<double>(i) * rise;
        if (y > length) {
            break;
        }
        const double t = DegreesApart * static_cast<double>(i % PointsPerTurn);
        face.CreateAndAddFacePoint({static_cast<float>(radius * CosDeg(t)), static_cast<float>(y),
                                    static_cast<float>(radius * SinDeg(t))});
    }
}

// --- Volumes

void TranslateVolume(const TDorvVolumeF& volume, const TPoint3D& vector, TDorvVolumeF& result)
{
    result = TDorvVolumeF::Create(volume.Left + vector.X, volume.Top + vector.Y, volume.Front + vector.Z,
                                  volume.Right + vector.X, volume.Bottom + vector.Y, volume.Back + vector.Z);
}

void RotatedVolume(const TDorvVolumeF& volume, AxisTypeSet axis, double angle, TDorvVolumeF& result)
{
    const auto face = DorvCreate<DorvFaceClass>(nullptr);
    for (const float x : {volume.Left, volume.Right}) {
        for (const float y : {volume.Top, volume.Bottom}) {
            for (const float z : {volume.Front, volume.Back}) {
                face->CreateAndAddFacePoint({x, y, z});
            }
        }
    }
    // The face's own Rotate leaves the x axis out; a volume turns about any of the three.
    using Rotation = void (DorvFaceClass::*)(double);
    static constexpr std::array<Rotation, 3> rotations = {&DorvFaceClass::RotateX, &DorvFaceClass::RotateY,
                                                          &DorvFaceClass::RotateZ};
    (face.get()->*rotations[static_cast<size_t>(axis)])(angle);
    result = face->GetboundingVolume();
}
