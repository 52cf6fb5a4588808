#include "materials/built_up_section.h"

#include "common/core/field_table.h"
#include "common/geometry/paint_surface.h"
#include "common/geometry/world_primitives.h"
#include "common/settings/settings_record.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

namespace {

using ER = DorvBuilUpElementSaveDataType;
using SR = DorvBuilUpSectionSaveDataType;
using FR = DorvSectionFaceSaveDataType;

template <class Record, auto Member>
constexpr DorvFieldRow<Record> RunTimeField(const char* name)
{
    return {name, nullptr, dfr_RunTime, dcr_Copy, DorvField<Member>()};
}

// clang-format off
const DorvFieldRow<ER> elementFields[] = {
    RunTimeField<ER, &ER::X>("X"),
    RunTimeField<ER, &ER::Y>("Y"),
    RunTimeField<ER, &ER::Depth>("Depth"),
    RunTimeField<ER, &ER::Width>("Width"),
    RunTimeField<ER, &ER::ymod>("ymod"),
    RunTimeField<ER, &ER::ShapeType>("ShapeType"),
    RunTimeField<ER, &ER::GradeValues>("GradeValues"),
    RunTimeField<ER, &ER::WebThick>("WebThick"),
    RunTimeField<ER, &ER::EffWebThick>("EffWebThick"),
};

const DorvFieldRow<FR> faceFields[] = {
    RunTimeField<FR, &FR::CSA>("CSA"),
    RunTimeField<FR, &FR::Cax>("Cax"),
    RunTimeField<FR, &FR::Cay>("Cay"),
    RunTimeField<FR, &FR::Ix>("Ix"),
    RunTimeField<FR, &FR::Iy>("Iy"),
    RunTimeField<FR, &FR::Ixy>("Ixy"),
};
using FER = DorvBuilUpFaceElementSaveDataType;

const DorvFieldRow<FER> faceElementFields[] = {
    RunTimeField<FER, &FER::ymod>("ymod"),
    RunTimeField<FER, &FER::CSA>("CSA"),
    RunTimeField<FER, &FER::Cax>("Cax"),
    RunTimeField<FER, &FER::Cay>("Cay"),
    RunTimeField<FER, &FER::Ix>("Ix"),
    RunTimeField<FER, &FER::Iy>("Iy"),
    RunTimeField<FER, &FER::Ixy>("Ixy"),
};

template <class R>
std::span<const DorvFieldRow<R>> SectionResultFields()
{
    static const DorvFieldRow<R> fields[] = {
        RunTimeField<R, &R::ymod>("ymod"),
        RunTimeField<R, &R::Ixx>("Ixx"),
        RunTimeField<R, &R::Zxx>("Zxx"),
        RunTimeField<R, &R::Sxx>("Sxx"),
        RunTimeField<R, &R::Rxx>("Rxx"),
        RunTimeField<R, &R::Cx>("Cx"),
        RunTimeField<R, &R::Iyy>("Iyy"),
        RunTimeField<R, &R::Zyy>("Zyy"),
        RunTimeField<R, &R::Syy>("Syy"),
        RunTimeField<R, &R::Ryy>("Ryy"),
        RunTimeField<R, &R::Cy>("Cy"),
        RunTimeField<R, &R::CSA>("CSA"),
        RunTimeField<R, &R::Jxy>("Jxy"),
    };
    return fields;
}
// clang-format on

constexpr double Pi = std::numbers::pi;

// The part of a disc of radius r above the line at height a from its centre, and the integral of
// |y - a| over the whole disc (y from the centre). Above the line the disc is a circular segment of area
// r2 acos(a/r) - a sqrt(r2 - a2) whose first moment about the centre is 2/3 (r2 - a2)^1.5; the part
// below has the rest of the area and the opposite first moment. Beyond the disc both clamp.
double DiscAreaAbove(double r, double a)
{
    if (a >= r) {
        return 0;
    }
    if (a <= -r) {
        return Pi * r * r;
    }
    return r * r * std::acos(a / r) - a * std::sqrt(r * r - a * a);
}

double DiscDistanceMoment(double r, double a)
{
    const double halfChordSquared = std::max(0.0, r * r - a * a);
    const double segmentMoment = 2.0 / 3.0 * halfChordSquared * std::sqrt(halfChordSquared);
    return 2 * segmentMoment + a * (Pi * r * r - 2 * DiscAreaAbove(r, a));
}

// One element as one pass sees it: along the pass's axis it starts at `start` and spans `extent`; a plate
// is `breadth` wide across it, a tube is a ring of outside radius `outer` and inside radius `inner`
// centred in the extent.
struct Strip
{
    bool tube = false;
    double start = 0;
    double extent = 0;
    double breadth = 0;
    double outer = 0;
    double inner = 0;
    // Modular ratio against the section's modulus.
    double ratio = 1;

    double End() const { return start + extent; }
    double Centre() const { return start + extent / 2; }
    double Area() const { return tube ? Pi * (outer * outer - inner * inner) : breadth * extent; }
    double OwnSecondMoment() const
    {
        if (tube) {
            return Pi / 4 * (std::pow(outer, 4) - std::pow(inner, 4));
        }
        return breadth * extent * extent * extent / 12;
    }
    double AreaAbove(double p) const
    {
        if (tube) {
            return DiscAreaAbove(outer, p - Centre()) - DiscAreaAbove(inner, p - Centre());
        }
        return breadth * std::clamp(End() - p, 0.0, extent);
    }
    // The integral of |y - p| over the element: its plastic modulus about the axis p.
    double DistanceMoment(double p) const
    {
        if (tube) {
            return DiscDistanceMoment(outer, p - Centre()) - DiscDistanceMoment(inner, p - Centre());
        }
        if (p <= start) {
            return breadth * extent * (Centre() - p);
        }
        if (p >= End()) {
            return breadth * extent * (p - Centre());
        }
        const double above = End() - p;
        const double below = p - start;
        return breadth * (above * above + below * below) / 2;
    }
};

// The torsion constant of the element. A plate as a solid rectangle, J = tmax tmin^3 (1/3 - 0.21
// (tmin/tmax)(1 - (tmin/tmax)^4 / 12)) (Roark, Formulas for Stress and Strain, torsion of a solid
// rectangular section), with 1/3 taken as 0.333 as the catalogue values are; a tube as a closed ring,
// J = 2 I = pi/2 (ro^4 - ri^4).
double TorsionConstant(const DorvBuilUpElementClass& element, const Strip& strip)
{
    if (strip.tube) {
        return 2 * strip.OwnSecondMoment();
    }
    const double tMin = std::min(element.Getdepth(), element.Getwidth());
    const double tMax = std::max(element.Getdepth(), element.Getwidth());
    const double ratio = tMin / tMax;
    return tMin * tMin * tMin * tMax * (0.333 - 0.21 * ratio * (1 - std::pow(ratio, 4) / 12));
}

enum PassAxis
{
    pa_Horizontal, // positions along y
    pa_Vertical    // positions along x
};

// The element as the pass sees it; false for an element without area, which takes no part.
bool MakeStrip(const DorvBuilUpElementClass& element, PassAxis axis, double sectionModulus, Strip& strip)
{
    const bool horizontal = axis == pa_Horizontal;
    strip.tube = element.IsTube();
    strip.start = horizontal ? element.GetY() : element.GetX();
    strip.extent = horizontal ? element.Getdepth() : element.Getwidth();
    strip.breadth = horizontal ? element.Getwidth() : element.Getdepth();
    // A modulus that is not given counts as the section's own material.
    strip.ratio = element.Getymod() > 0 && sectionModulus > 0 ? element.Getymod() / sectionModulus : 1;
    if (!(element.Getdepth() > 0 && element.Getwidth() > 0)) {
        return false;
    }
    if (strip.tube) {
        strip.outer = element.Getdepth() / 2;
        // A wall as thick as the radius makes a solid bar, never a ring turned inside out.
        strip.inner = std::max(0.0, strip.outer - element.GeteffWebThick());
    }
    return strip.Area() > 0;
}

// The plastic neutral axis: the position with equal areas on both sides. The area above falls steadily
// from the whole to none across the extent, so halving the interval that holds the axis finds it
// wherever the section lies; the first try is the elastic centroid, where symmetric sections stop.
double PlasticNeutralAxis(const std::vector<Strip>& strips, double low, double high, double centroid,
                          double totalArea)
{
    constexpr int MaxIterations = 51;
    const double tolerance = 1e-12 * totalArea;
    double p = std::clamp(centroid, low, high);
    for (int i = 0; i < MaxIterations; ++i) {
        double above = 0;
        for (const Strip& strip : strips) {
            above += strip.AreaAbove(p);
        }
        const double excess = 2 * above - totalArea;
        if (std::fabs(excess) <= tolerance) {
            break;
        }
        (excess > 0 ? low : high) = p;
        p = (low + high) / 2;
    }
    return p;
}

// The results of one pass, in the elements' coordinates.
struct PassResult
{
    double centroid = 0;
    double low = 0;  // the smallest position of an element
    double high = 0; // the largest
    double secondMoment = 0;
    double plasticModulus = 0;
    double area = 0;
    double torsion = 0;
};

// False when no element has area.
bool CalculatePass(const DorvOwnedList<DorvBuilUpElementClass>& elements, PassAxis axis,
                   double sectionModulus, PassResult& result)
{
    std::vector<Strip> strips;
    strips.reserve(static_cast<size_t>(elements.count()));
    result = {};
    double weightedArea = 0;
    double weightedFirstMoment = 0;
    for (const DorvBuilUpElementClass* element : elements) {
        Strip strip;
        if (!MakeStrip(*element, axis, sectionModulus, strip)) {
            continue;
        }
        const double area = strip.Area();
        result.low = strips.empty() ? strip.start : std::min(result.low, strip.start);
        result.high = strips.empty() ? strip.End() : std::max(result.high, strip.End());
        result.area += area;
        result.torsion += TorsionConstant(*element, strip);
        weightedArea += strip.ratio * area;
        weightedFirstMoment += strip.ratio * area * strip.Centre();
        strips.push_back(strip);
    }
    if (strips.empty()) {
        return false;
    }
    result.centroid = weightedFirstMoment / weightedArea;
    for (const Strip& strip : strips) {
        const double offset = strip.Centre() - result.centroid;
        result.secondMoment += strip.ratio * (strip.Area() * offset * offset + strip.OwnSecondMoment());
    }
    const double axisPosition =
        PlasticNeutralAxis(strips, result.low, result.high, result.centroid, result.area);
    for (const Strip& strip : strips) {
        result.plasticModulus += strip.DistanceMoment(axisPosition);
    }
    return true;
}

// The elastic modulus at the extreme fibre, Z = I / y_max (AS 4100 Cl. 5.2): the fibre farther from the
// centroid yields first, so the smaller of the two moduli governs.
double ExtremeFibreModulus(double secondMoment, double centroid, double depth)
{
    const double extremeFibre = std::max(depth - centroid, centroid);
    return extremeFibre > 0 ? secondMoment / extremeFibre : 0;
}

double RadiusOfGyration(double secondMoment, double area)
{
    return area > 0 ? std::sqrt(secondMoment / area) : 0;
}

// The faces of a 2D picture; 3D faces and the holes of 3D faces are left out.
bool DrawnIn2D(FaceTypeSet type)
{
    return type == fct_For2D || type == fct_For23D || type == fct_LineStrip || type == fct_For2DHole;
}

} // namespace

const DorvFieldTable<ER>& ER::Fields()
{
    static const DorvFieldTable<ER> table("DorvBuilUpElementClass", elementFields);
    return table;
}

template <>
const DorvFieldTable<SR>& SR::Fields()
{
    static const DorvFieldTable<SR> table("DorvBuilUpSectionClass", SectionResultFields<SR>());
    return table;
}

template <>
const DorvFieldTable<DorvBuilUpFaceSectionSaveDataType>& DorvBuilUpFaceSectionSaveDataType::Fields()
{
    using R = DorvBuilUpFaceSectionSaveDataType;
    static const DorvFieldTable<R> table("DorvBuilUpFaceSectionClass", SectionResultFields<R>());
    return table;
}

const DorvFieldTable<FER>& FER::Fields()
{
    static const DorvFieldTable<FER> table("DorvBuilUpFaceElementClass", faceElementFields);
    return table;
}

const DorvFieldTable<FR>& FR::Fields()
{
    static const DorvFieldTable<FR> table("DorvSectionFaceClass", faceFields);
    return table;
}

// -------------------- Element --------------------

double DorvBuilUpElementClass::GeteffWebThick() const
{
    const double wall = std::max(0.0, data_.WebThick);
    if (wall <= 0 || data_.GradeValues <= 0 || data_.Depth <= 0) {
        return wall;
    }
    const double slenderness = data_.GradeValues * data_.Depth / wall;
    return std::min(wall, wall * TubeSlendernessLimit / slenderness);
}

TDorvRectF DorvBuilUpElementClass::GetboundingRect() const
{
    TDorvRectF rect = Declared::GetboundingRect();
    rect.Union(TDorvRectF::Create(static_cast<float>(data_.X), static_cast<float>(data_.Y + data_.Depth),
                                  static_cast<float>(data_.X + data_.Width), static_cast<float>(data_.Y)));
    return rect;
}

void DorvBuilUpElementClass::DrawTo(DorvPaintSurface& box, const DorvSystemDataClass& systemData,
                                    DorvObjectClass* selectedObject, DorvCADDataClass* cadData)
{
    Declared::DrawTo(box, systemData, selectedObject, cadData);
    const auto left = static_cast<float>(data_.X);
    const auto bottom = static_cast<float>(data_.Y);
    const auto right = static_cast<float>(data_.X + data_.Width);
    const auto top = static_cast<float>(data_.Y + data_.Depth);
    const std::array<TPointF, 5> outline{
        {{left, bottom}, {left, top}, {right, top}, {right, bottom}, {left, bottom}}};
    box.DPolyline(outline);
}

// -------------------- Section --------------------

void DorvBuilUpSectionClass::RecalculateProperties()
{
    PassResult about;  // positions along y: the horizontal axis
    PassResult across; // positions along x: the vertical axis
    const double sectionModulus = data_.ymod;
    if (!CalculatePass(items(), pa_Horizontal, sectionModulus, about) ||
        !CalculatePass(items(), pa_Vertical, sectionModulus, across)) {
        // Results of elements that are gone would describe another section.
        data_ = SR{};
        data_.ymod = sectionModulus;
        return;
    }
    data_.Cx = across.centroid - across.low;
    data_.Cy = about.centroid - about.low;
    data_.CSA = about.area;
    data_.Ixx = about.secondMoment / 1e6;
    data_.Iyy = across.secondMoment / 1e6;
    data_.Zxx = ExtremeFibreModulus(data_.Ixx, data_.Cy, about.high - about.low) * 1000;
    data_.Zyy = ExtremeFibreModulus(data_.Iyy, data_.Cx, across.high - across.low) * 1000;
    data_.Sxx = about.plasticModulus / 1000;
    data_.Syy = across.plasticModulus / 1000;
    data_.Rxx = RadiusOfGyration(data_.Ixx, data_.CSA) * 1000;
    data_.Ryy = RadiusOfGyration(data_.Iyy, data_.CSA) * 1000;
    data_.Jxy = about.torsion / 1000;
}

void DorvBuilUpSectionClass::DrawTo(DorvPaintSurface& box, const DorvSystemDataClass& systemData,
                                    DorvObjectClass* selectedObject, DorvCADDataClass* cadData)
{
    Declared::DrawTo(box, systemData, selectedObject, cadData);
    for (DorvBuilUpElementClass* element : items()) {
        element->DrawTo(box, systemData, selectedObject, cadData);
    }
}

// -------------------- Section face --------------------

// Green's theorem over the straight edges from each point to the next, the last joined to the first.
// The sums are taken about the first point, so that a face far from the origin loses no precision to
// the parallel-axis shift; the centroid is moved back afterwards.
void DorvSectionFaceClass::RecalculateProperties()
{
    std::vector<TPoint3D> points;
    for (const DorvFacePointClass* point : GetfacePoints()) {
        points.push_back(point->Getpoint());
    }
    double s0 = 0, sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    const double originX = points.empty() ? 0 : points.front().X;
    const double originY = points.empty() ? 0 : points.front().Y;
    for (size_t i = 0; i < points.size(); ++i) {
        const TPoint3D& from = points[i];
        const TPoint3D& to = points[(i + 1) % points.size()];
        const double x = from.X - originX;
        const double y = from.Y - originY;
        const double dx = static_cast<double>(to.X) - from.X;
        const double dy = static_cast<double>(to.Y) - from.Y;
        s0 += x * dy - y * dx;
        sx -= dx * (x * y + (x * dy + y * dx) / 2 + dx * dy / 3);
        sy -= dx * (y * y + y * dy + dy * dy / 3) / 2;
        sxx -= dx * (y * y * y + 1.5 * y * y * dy + y * dy * dy + dy * dy * dy / 4) / 3;
        syy += dy * (x * x * x + 1.5 * x * x * dx + x * dx * dx + dx * dx * dx / 4) / 3;
        sxy -= dx * (x * y * y / 2 + (dx * y + 2 * x * dy) * y / 4 + (2 * dx * y + x * dy) * dy / 6 +
                     dx * dy * dy / 8);
    }
    const double area = -s0 / 2;
    double centroidX = 0;
    double centroidY = 0;
    if (std::fabs(area) >= NoAreaLimit) {
        centroidX = -sx / area;
        centroidY = -sy / area;
        data_.CSA = area;
        data_.Cax = centroidX + originX;
        data_.Cay = centroidY + originY;
    } else {
        data_.CSA = 0;
        data_.Cax = 0;
        data_.Cay = 0;
    }
    data_.Ix = -(data_.CSA * centroidY * centroidY + sxx) * 1e-6;
    data_.Iy = -(data_.CSA * centroidX * centroidX + syy) * 1e-6;
    data_.Ixy = -(data_.CSA * centroidX * centroidY + sxy) * 1e-6;
}

// -------------------- Face-based variant --------------------

void DorvBuilUpFaceElementClass::DrawTo(DorvPaintSurface& box, const DorvSystemDataClass& systemData,
                                        DorvObjectClass* selectedObject, DorvCADDataClass* cadData)
{
    Declared::DrawTo(box, systemData, selectedObject, cadData);
    QPainter* canvas = box.canvas();
    if (!canvas) {
        return;
    }
    TColor color = GetDrawColor(systemData);
    if (box.printing()) {
        color = systemData.GetprintingInColor() ? color : 0;
    } else if (systemData.GetdrawSelected() && selectedObject == this) {
        color = systemData.GetselectedColor();
    }
    // A page printed with no printer behind it is a PDF page.
    const bool toPdf = box.printing() && !systemData.GetprintToPrinter();
    const QPen savedPen = canvas->pen();
    QPen pen = savedPen;
    pen.setColor(ColorToQColor(color));
    canvas->setPen(pen);
    for (const DorvSectionFaceClass* face : items()) {
        if (!DrawnIn2D(face->GetfaceType())) {
            continue;
        }
        std::vector<TPointF> points;
        for (const DorvFacePointClass* point : face->GetfacePoints()) {
            points.push_back({point->GetX(), point->GetY()});
        }
        if (toPdf && face->GetfaceType() != fct_LineStrip) {
            box.DPolygon(points);
        } else {
            box.DPolyline(points);
        }
        AddFaceClickPolygon(box, *face, Getnumber(), GetClickListIndex());
    }
    canvas->setPen(savedPen);
}

void DorvBuilUpFaceSectionClass::DrawTo(DorvPaintSurface& box, const DorvSystemDataClass& systemData,
                                        DorvObjectClass* selectedObject, DorvCADDataClass* cadData)
{
    Declared::DrawTo(box, systemData, selectedObject, cadData);
    for (DorvBuilUpFaceElementClass* element : items()) {
        element->DrawTo(box, systemData, selectedObject, cadData);
    }
}
