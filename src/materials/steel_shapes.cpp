#include "materials/steel_shapes.h"

#include "common/core/class_registry.h"
#include "common/core/degree_trig.h"
#include "common/geometry/cad_data.h"
#include "common/geometry/face.h"
#include "common/geometry/face_pen.h"
#include "common/geometry/world_primitives.h"
#include "materials/built_up_section.h"
#include "materials/steel_section_formulas.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <vector>

namespace {

// A cut shallower than this leaves the section whole.
constexpr double NoCut = 1e-6;
// A tube's inner radius below this leaves no inner circle.
constexpr double NoInnerRadius = 1e-6;

bool AllPositive(std::initializer_list<double> values)
{
    // NaN fails the comparison too.
    return std::all_of(values.begin(), values.end(),
                       [](double value) { return value > 0 && std::isfinite(value); });
}

// A radius that a bad catalogue value cannot make negative or not a number.
double NonNegative(double value)
{
    return value > 0 ? value : 0;
}

using FacePen = DorvFacePen;

FacePen Prepared(DorvFaceClass& face, FaceTypeSet type, FaceMaterialTypeSet kind)
{
    face.SetfaceType(type);
    face.SetfaceMaterialType(kind);
    return FacePen(face);
}

// A drawing face of the size.
FacePen NewFace(SteelMaterialSizeClass& size, FaceTypeSet type, FaceMaterialTypeSet kind)
{
    return Prepared(*size.CreateAndAddFace(), type, kind);
}

// A face appended to a list a member detail asks to be filled.
FacePen NewFace(DorvFaceListClass& list, FaceTypeSet type, FaceMaterialTypeSet kind)
{
    auto face = DorvCreate<DorvFaceClass>(list.owner());
    DorvFaceClass& added = *face;
    list.Add(std::move(face));
    return Prepared(added, type, kind);
}

// Replaces the nodes when the section shows them.
bool WithNodes(SteelMaterialSizeClass& size, bool drawn, std::initializer_list<TPointF> nodes)
{
    if (size.GetdrawNodes()) {
        size.ClearNodeList();
        for (const TPointF& node : nodes) {
            size.CreateAndAddNode(TPoint3D(node.X, node.Y, 0));
        }
    }
    return drawn;
}

TPointF P(double x, double y)
{
    return {static_cast<float>(x), static_cast<float>(y)};
}

// A size that cannot make its shape: no faces, no nodes, and the drawing stays due.
bool NothingDrawn(SteelMaterialSizeClass& size)
{
    if (size.GetdrawNodes()) {
        size.ClearNodeList();
    }
    return false;
}

// --- Built-up plates ---

struct Plate
{
    double x;
    double y;
    double width;
    double depth;
};

// Adds the plates clipped to the band a cut leaves: 0 to D - cut when cut from the top, cut to D when from
// below; plates outside the band are left out.
void AddPlates(SteelMaterialSizeClass& size, const TPointF& offset, bool fromTop,
               DorvBuilUpSectionClass& section, double cutDepth, std::initializer_list<Plate> plates)
{
    const double D = size.Getdepth();
    double low = 0;
    double high = D;
    if (cutDepth >= NoCut) {
        const double remaining = D - cutDepth;
        if (fromTop) {
            high = remaining;
        } else {
            low = D - remaining;
        }
    }
    for (const Plate& plate : plates) {
        const double bottom = std::max(plate.y, low);
        const double top = std::min(plate.y + plate.depth, high);
        if (top - bottom > 0 && plate.width > 0) {
            size.CreateAndAddBuilUpRectangle(section, offset, plate.x, bottom, top - bottom, plate.width);
        }
    }
}

// One round element of diameter D: a tube of the given wall, or solid when the wall is D / 2.
void AddRoundElement(SteelMaterialSizeClass& size, const TPointF& offset, DorvBuilUpSectionClass& section,
                     double wall)
{
    const double D = size.Getdepth();
    DorvBuilUpElementClass* element = size.CreateAndAddBuilUpRectangle(section, offset, 0, 0, D, D);
    element->SetshapeType(est_Circle);
    const SteelMaterialGradeClass* grade = size.GetFirstSetGrade();
    element->SetgradeValues(grade ? grade->GetgradeValues() : 0);
    element->SetwebThick(wall);
}

// --- Web stiffeners ---

// The plate beside a web face at x = webFace between the flanges (bottom, top), reaching `width` to the
// right, its corners at the roots cut by `cut` when it reaches past them; open, first point not repeated.
std::vector<TPointF> StiffenerRing(double webFace, double bottom, double top, double cut, double width)
{
    std::vector<TPointF> ring{P(webFace, bottom + cut), P(webFace, top - cut)};
    if (width > cut) {
        ring.push_back(P(webFace + cut, top));
    }
    ring.push_back(P(webFace + width, top));
    ring.push_back(P(webFace + width, bottom));
    if (width > cut) {
        ring.push_back(P(webFace + cut, bottom));
    }
    return ring;
}

void AddRing(FacePen pen, const std::vector<TPointF>& ring, double dx, double dy)
{
    for (const TPointF& point : ring) {
        pen.Point(point.X, point.Y);
    }
    pen.Point(ring.front().X, ring.front().Y).Move(dx, dy);
}

// One plate on the right of a web at x = webFace.
void AddStiffener(DorvFaceListClass& list, double webFace, double bottom, double top, double cut,
                  double width, double dx, double dy)
{
    AddRing(NewFace(list, fct_For3D, fmt_NotDef), StiffenerRing(webFace, bottom, top, cut, width), dx, dy);
}

// A plate each side of a web centred on x = 0; the left one is the mirror image, started at its top web
// point so that both run the same way round.
void AddStiffenerPair(DorvFaceListClass& list, double halfWeb, double bottom, double top, double cut,
                      double width, double dy)
{
    const std::vector<TPointF> right = StiffenerRing(halfWeb, bottom, top, cut, width);
    AddRing(NewFace(list, fct_For3D, fmt_NotDef), right, 0, dy);
    std::vector<TPointF> left;
    const size_t n = right.size();
    for (size_t i = 0; i < n; ++i) {
        const TPointF& point = right[(1 + n - i) % n];
        left.push_back(P(-point.X, point.Y));
    }
    AddRing(NewFace(list, fct_For3D, fmt_NotDef), left, 0, dy);
}

TColor FamilyColour(const SteelMaterialSizeClass& size, const DorvSystemDataClass& settings,
                    FaceMaterialTypeSet kind)
{
    return MaterialKindColour(settings, kind, size.SteelMaterialSizeClass::Get3DColor(settings));
}

} // namespace

// ==================== Family classes ====================

namespace {

struct FamilyClass
{
    SteelType type;
    const DorvClassType& (*classOf)();
};

constexpr FamilyClass familyClasses[] = {
    {EA, &DorvClassOf<SteelMaterialEqualAnglesSizeClass>},
    {UA, &DorvClassOf<SteelMaterialUnEqualAnglesSizeClass>},
    {UB, &DorvClassOf<SteelMaterialUniversalBeamSizeClass>},
    {UC, &DorvClassOf<SteelMaterialUniversalColumnSizeClass>},
    {TFB, &DorvClassOf<SteelMaterialTaperedFlangeBeamSizeClass>},
    {CH, &DorvClassOf<SteelMaterialChannelsSizeClass>},
    {CHS, &DorvClassOf<SteelMaterialCirculiarHollowSectionSizeClass>},
    {RHS, &DorvClassOf<SteelMaterialRectangularHollowSectionSizeClass>},
    {SHS, &DorvClassOf<SteelMaterialSquareHollowSectionSizeClass>},
    {IT, &DorvClassOf<SteelMaterialInvertTSizeClass>},
    {MSF, &DorvClassOf<SteelMaterialMildSteelFlatPlateSizeClass>},
    {LSB, &DorvClassOf<SteelMaterialLSBSectionSizeClass>},
    {TH, &DorvClassOf<SteelMaterialTHSectionSizeClass>},
    {ZPR, &DorvClassOf<SteelMaterialColdFormedZSectionSizeClass>},
    {CPR, &DorvClassOf<SteelMaterialColdFormedCSectionSizeClass>},
    {RB, &DorvClassOf<SteelMaterialReinforcementBarSizeClass>},
};

} // namespace

const DorvClassType& SteelSizeClassOf(SteelType type)
{
    for (const FamilyClass& family : familyClasses) {
        if (family.type == type) {
            return family.classOf();
        }
    }
    return DorvClassOf<SteelMaterialSizeClass>();
}

// ==================== Angles ====================

namespace {

struct AngleGeometry
{
    double D, B, t, r, rt;
};

std::optional<AngleGeometry> AngleOf(const SteelMaterialSizeClass& size)
{
    const AngleGeometry g{size.Getdepth(), size.Getwidth(), size.Getflange_thk(), size.GetrootRadius(),
                          size.GettoeRadius()};
    if (!AllPositive({g.D, g.B, g.t, g.D - g.t, g.B - g.t})) {
        return std::nullopt;
    }
    return g;
}

} // namespace

void SteelMaterialCommonAnglesSizeClass::UpdateBuilUpSection(const TPointF& offset, bool fromTop,
                                                             DorvBuilUpSectionClass& section, double cutDepth)
{
    const auto g = AngleOf(*this);
    if (!g) {
        return;
    }
    AddPlates(*this, offset, fromTop, section, cutDepth, {{0, 0, g->B, g->t}, {0, g->t, g->t, g->D - g->t}});
}

SteelMaterialUnEqualAnglesSizeClass::SteelMaterialUnEqualAnglesSizeClass(DorvCreateKey key,
                                                                         DorvObjectClass* parent)
    : SteelMaterialCommonAnglesSizeClass(key, parent)
{
    SetdoFlip(true);
}

TColor SteelMaterialUnEqualAnglesSizeClass::Get3DColor(const DorvSystemDataClass& settings) const
{
    return FamilyColour(*this, settings, ShapeKind());
}

double SteelMaterialUnEqualAnglesSizeClass::GetrootRadius() const
{
    const double t = Getflange_thk();
    return NonNegative(2.0 / 3.0 * std::min(t, Getdepth() - t));
}

double SteelMaterialUnEqualAnglesSizeClass::GettoeRadius() const
{
    return NonNegative(2.0 / 3.0 * Getflange_thk());
}

bool SteelMaterialUnEqualAnglesSizeClass::CalculateDrawingFaces()
{
    const bool drawn = SteelMaterialSizeClass::CalculateDrawingFaces();
    const auto g = AngleOf(*this);
    if (!g) {
        return NothingDrawn(*this);
    }
    const auto [D, B, t, r, rt] = *g;
    FacePen pen = NewFace(*this, fct_For23D, ShapeKind());
    pen.Point(0, 0);
    if (rt < t) {
        pen.Point(0, D);
    }
    pen.Arc(t - rt, D - rt, 90, 0, rt).Arc(t + r, t + r, 180, 270, r).Arc(B - rt, t - rt, 90, 0, rt);
    if (rt < t) {
        pen.Point(B, 0);
    }
    pen.Point(0, 0);
    return WithNodes(*this, drawn, {P(0, 0), P(0, D / 2), P(0, D), P(B / 2, 0), P(B, 0)});
}

void SteelMaterialUnEqualAnglesSizeClass::UpdateFaceListForRoots(DorvFaceListClass& faceList)
{
    SteelMaterialCommonAnglesSizeClass::UpdateFaceListForRoots(faceList);
    if (!AngleOf(*this)) {
        return;
    }
    const double r = GetrootRadius();
    NewFace(faceList, fct_For23D, ShapeKind()).Arc(r, r, 180, 270, r).Point(0, 0).Point(0, r);
}

// ==================== I sections ====================

namespace {

// Depth, width, flange and web thickness and root radius: what the rolled shapes draw from.
struct RolledDimensions
{
    double D, B, tf, tw, r;
};

RolledDimensions RolledDimensionsOf(const SteelMaterialSizeClass& size)
{
    return {size.Getdepth(), size.Getwidth(), size.Getflange_thk(), size.Getweb_thk(), size.GetrootRadius()};
}

struct IGeometry : RolledDimensions
{
    double left() const { return (B - tw) / 2; }
    double right() const { return (B + tw) / 2; }

    // The root fillets, each as the outline runs through it.
    void BottomLeft(FacePen& pen) const { pen.Arc(left() - r, tf + r, 270, 360, r); }
    void TopLeft(FacePen& pen) const { pen.Arc(left() - r, D - tf - r, 0, 90, r); }
    void TopRight(FacePen& pen) const { pen.Arc(right() + r, D - tf - r, 90, 180, r); }
    void BottomRight(FacePen& pen) const { pen.Arc(right() + r, tf + r, 180, 270, r); }

    void BottomFlange(FacePen pen) const
    {
        pen.Point(0, 0).Point(0, tf);
        BottomLeft(pen);
        BottomRight(pen);
        pen.Point(B, tf).Point(B, 0).Point(0, 0);
    }
};

std::optional<IGeometry> IBeamOf(const SteelMaterialSizeClass& size)
{
    const IGeometry g{RolledDimensionsOf(size)};
    if (!AllPositive({g.B, g.tf, g.tw, g.D - 2 * g.tf, g.B - g.tw})) {
        return std::nullopt;
    }
    return g;
}

} // namespace

void SteelMaterialCommonBeamSizeClass::UpdateBuilUpSection(const TPointF& offset, bool fromTop,
                                                           DorvBuilUpSectionClass& section, double cutDepth)
{
    const auto g = IBeamOf(*this);
    if (!g) {
        return;
    }
    const auto [D, B, tf, tw, r] = *g;
    AddPlates(*this, offset, fromTop, section, cutDepth,
              {{0, 0, B, tf}, {(B - tw) / 2, tf, tw, D - 2 * tf}, {0, D - tf, B, tf}});
}

TColor SteelMaterialUniversalBeamSizeClass::Get3DColor(const DorvSystemDataClass& settings) const
{
    return FamilyColour(*this, settings, FlangeKind());
}

double SteelMaterialUniversalBeamSizeClass::GetrootRadius() const
{
    const double B = Getwidth();
    const double tw = Getweb_thk();
    return NonNegative(std::min({GetsaveData().RootRadius, (B - tw) / 2, Getdepth() / 2 - Getflange_thk()}));
}

bool SteelMaterialUniversalBeamSizeClass::CalculateDrawingFaces()
{
    const bool drawn = SteelMaterialCommonBeamSizeClass::CalculateDrawingFaces();
    const auto g = IBeamOf(*this);
    if (!g) {
        return NothingDrawn(*this);
    }
    const auto [D, B, tf, tw, r] = *g;
    FacePen outline = NewFace(*this, fct_For2D, FlangeKind());
    outline.Point(0, 0).Point(0, tf);
    g->BottomLeft(outline);
    g->TopLeft(outline);
    outline.Point(0, D - tf).Point(0, D).Point(B, D).Point(B, D - tf);
    g->TopRight(outline);
    g->BottomRight(outline);
    outline.Point(B, tf).Point(B, 0).Point(0, 0);

    g->BottomFlange(NewFace(*this, fct_For3D, FlangeKind()));

    FacePen top = NewFace(*this, fct_For3D, FlangeKind());
    top.Point(0, D).Point(B, D).Point(B, D - tf);
    g->TopRight(top);
    g->TopLeft(top);
    top.Point(0, D - tf).Point(0, D);

    const double left = g->left();
    const double right = g->right();
    NewFace(*this, fct_For3D, WebKind())
        .Point(left, tf + r)
        .Point(left, D - tf - r)
        .Point(right, D - tf - r)
        .Point(right, tf + r)
        .Point(left, tf + r);

    return WithNodes(*this, drawn,
                     {P(0, 0), P(0, tf / 2), P(0, tf), P(left, D / 2), P(0, D - tf), P(0, D - tf / 2),
                      P(0, D), P(B / 2, D), P(B, D), P(B, D - tf / 2), P(B, D - tf), P(right, D / 2),
                      P(B, tf), P(B, tf / 2), P(B, 0), P(B / 2, 0)});
}

void SteelMaterialUniversalBeamSizeClass::UpdateFaceListForRoots(DorvFaceListClass& faceList)
{
    SteelMaterialCommonBeamSizeClass::UpdateFaceListForRoots(faceList);
    const auto g = IBeamOf(*this);
    if (!g) {
        return;
    }
    const auto [D, B, tf, tw, r] = *g;
    const double left = g->left();
    const double right = g->right();
    struct Root
    {
        void (IGeometry::*arc)(FacePen&) const;
        TPointF corner;
        TPointF arcStart;
    };
    const Root roots[] = {
        {&IGeometry::BottomLeft, P(left, tf), P(left - r, tf)},
        {&IGeometry::TopLeft, P(left, D - tf), P(left, D - tf - r)},
        {&IGeometry::TopRight, P(right, D - tf), P(right + r, D - tf)},
        {&IGeometry::BottomRight, P(right, tf), P(right, tf + r)},
    };
    for (const Root& root : roots) {
        FacePen pen = NewFace(faceList, fct_For23D, FlangeKind());
        ((*g).*root.arc)(pen);
        pen.Point(root.corner.X, root.corner.Y).Point(root.arcStart.X, root.arcStart.Y).Move(r - left, 0);
    }
}

void SteelMaterialUniversalBeamSizeClass::UpdateFaceListForJoint(DorvFaceListClass& faceList)
{
    SteelMaterialCommonBeamSizeClass::UpdateFaceListForJoint(faceList);
    const auto g = IBeamOf(*this);
    if (!g) {
        return;
    }
    FacePen pen = NewFace(faceList, fct_For23D, FlangeKind());
    pen.Point(0, 0).Point(0, g->tf);
    g->BottomLeft(pen);
    g->TopLeft(pen);
    g->TopRight(pen);
    g->BottomRight(pen);
    pen.Point(g->B, g->tf).Point(g->B, 0).Point(0, 0);
}

void SteelMaterialUniversalBeamSizeClass::UpdateFaceListForHaunch(DorvFaceListClass& faceList)
{
    SteelMaterialCommonBeamSizeClass::UpdateFaceListForHaunch(faceList);
    if (const auto g = IBeamOf(*this)) {
        g->BottomFlange(NewFace(faceList, fct_For23D, FlangeKind()));
    }
}

void SteelMaterialUniversalBeamSizeClass::UpdateWebStiffnerFacePoints(DorvFaceListClass& faceList,
                                                                      double stiffenerWidth)
{
    if (const auto g = IBeamOf(*this); g && AllPositive({stiffenerWidth})) {
        AddStiffenerPair(faceList, g->tw / 2, g->tf, g->D - g->tf, g->r, stiffenerWidth, -g->D / 2);
    }
}

TColor SteelMaterialTaperedFlangeBeamSizeClass::Get3DColor(const DorvSystemDataClass& settings) const
{
    return FamilyColour(*this, settings, fmt_TFB);
}

double SteelMaterialTaperedFlangeBeamSizeClass::GetrootRadius() const
{
    const double B = Getwidth();
    const double tw = Getweb_thk();
    const double tf = Getflange_thk();
    return NonNegative(std::min({1.5 * tw, 1.5 * tf, (B - tw) / 2, Getdepth() / 2 - tf}));
}

double SteelMaterialTaperedFlangeBeamSizeClass::GettoeRadius() const
{
    return NonNegative(0.8 * Getflange_thk());
}

bool SteelMaterialTaperedFlangeBeamSizeClass::CalculateDrawingFaces()
{
    const bool drawn = SteelMaterialCommonBeamSizeClass::CalculateDrawingFaces();
    const auto g = IBeamOf(*this);
    if (!g) {
        return NothingDrawn(*this);
    }
    const auto [D, B, tf, tw, r] = *g;
    const double rt = GettoeRadius();
    FacePen pen = NewFace(*this, fct_For23D, fmt_TFB);
    pen.Point(0, 0).Arc(rt, tf - rt, 180, 90, rt);
    g->BottomLeft(pen);
    g->TopLeft(pen);
    pen.Arc(rt, D - tf + rt, 270, 180, rt).Point(0, D).Point(B, D).Arc(B - rt, D - tf + rt, 360, 270, rt);
    g->TopRight(pen);
    g->BottomRight(pen);
    pen.Arc(B - rt, tf - rt, 90, 0, rt).Point(B, 0).Point(0, 0);
    return WithNodes(*this, drawn,
                     {P(0, 0), P(g->left(), D / 2), P(0, D), P(B / 2, D), P(B, D), P(g->right(), D / 2),
                      P(B, 0), P(B / 2, 0)});
}

void SteelMaterialTaperedFlangeBeamSizeClass::UpdateWebStiffnerFacePoints(DorvFaceListClass& faceList,
                                                                          double stiffenerWidth)
{
    if (const auto g = IBeamOf(*this); g && AllPositive({stiffenerWidth})) {
        AddStiffenerPair(faceList, g->tw / 2, g->tf, g->D - g->tf, g->r, stiffenerWidth, -g->D / 2);
    }
}

// ==================== Channels ====================

namespace {

struct ChannelGeometry : RolledDimensions
{

    void UpperRoot(FacePen& pen) const { pen.Arc(tw + r, D - tf - r, 90, 180, r); }
    void LowerRoot(FacePen& pen) const { pen.Arc(tw + r, tf + r, 180, 270, r); }
};

std::optional<ChannelGeometry> ChannelOf(const SteelMaterialSizeClass& size)
{
    const ChannelGeometry g{RolledDimensionsOf(size)};
    if (!AllPositive({g.B, g.tf, g.tw, g.D - 2 * g.tf, g.B - g.tw})) {
        return std::nullopt;
    }
    return g;
}

} // namespace

SteelMaterialChannelsSizeClass::SteelMaterialChannelsSizeClass(DorvCreateKey key, DorvObjectClass* parent)
    : SteelMaterialSizeClass(key, parent)
{
    SetdoFlip(true);
}

TColor SteelMaterialChannelsSizeClass::Get3DColor(const DorvSystemDataClass& settings) const
{
    return FamilyColour(*this, settings, fmt_CH);
}

double SteelMaterialChannelsSizeClass::GetrootRadius() const
{
    const double r = std::min(1.5 * Getflange_thk(), 1.5 * Getweb_thk());
    // Kept inside the space between the flanges and beyond the web, so that the roots never cross.
    return NonNegative(std::min({r, Getwidth() - Getweb_thk(), Getdepth() / 2 - Getflange_thk()}));
}

bool SteelMaterialChannelsSizeClass::CalculateDrawingFaces()
{
    const bool drawn = SteelMaterialSizeClass::CalculateDrawingFaces();
    const auto g = ChannelOf(*this);
    if (!g) {
        return NothingDrawn(*this);
    }
    const auto [D, B, tf, tw, r] = *g;
    FacePen outline = NewFace(*this, fct_For2D, fmt_CH);
    outline.Point(0, 0).Point(0, D).Point(B, D).Point(B, D - tf);
    g->UpperRoot(outline);
    g->LowerRoot(outline);
    outline.Point(B, tf).Point(B, 0).Point(0, 0);

    FacePen bottom = NewFace(*this, fct_For3D, fmt_CH);
    bottom.Point(0, 0).Point(0, tf + r);
    g->LowerRoot(bottom);
    bottom.Point(B, tf).Point(B, 0).Point(0, 0);

    FacePen top = NewFace(*this, fct_For3D, fmt_CH);
    top.Point(0, D).Point(B, D).Point(B, D - tf);
    g->UpperRoot(top);
    top.Point(0, D - tf - r).Point(0, D);

    NewFace(*this, fct_For3D, fmt_CHWeb)
        .Point(0, tf + r)
        .Point(0, D - tf - r)
        .Point(tw, D - tf - r)
        .Point(tw, tf + r)
        .Point(0, tf + r);

    return WithNodes(*this, drawn,
                     {P(0, 0), P(0, D / 2), P(0, D), P(B / 2, D), P(B, D), P(B, D - tf / 2), P(B, D - tf),
                      P(tw, D / 2), P(B, tf), P(B, tf / 2), P(B, 0)});
}

void SteelMaterialChannelsSizeClass::UpdateFaceListForRoots(DorvFaceListClass& faceList)
{
    SteelMaterialSizeClass::UpdateFaceListForRoots(faceList);
    const auto g = ChannelOf(*this);
    if (!g) {
        return;
    }
    const auto [D, B, tf, tw, r] = *g;
    FacePen upper = NewFace(faceList, fct_For23D, fmt_CH);
    g->UpperRoot(upper);
    upper.Point(tw, D - tf).Point(tw + r, D - tf).Move(r / 2 - B / 2, 0);
    FacePen lower = NewFace(faceList, fct_For23D, fmt_CH);
    g->LowerRoot(lower);
    lower.Point(tw, tf).Point(tw, tf + r).Move(r / 2 - B / 2, 0);
}

void SteelMaterialChannelsSizeClass::UpdateWebStiffnerFacePoints(DorvFaceListClass& faceList,
                                                                 double stiffenerWidth)
{
    if (const auto g = ChannelOf(*this); g && AllPositive({stiffenerWidth})) {
        AddStiffener(faceList, g->tw, g->tf, g->D - g->tf, g->r, stiffenerWidth, -stiffenerWidth / 2,
                     -g->D / 2);
    }
}

void SteelMaterialChannelsSizeClass::UpdateBuilUpSection(const TPointF& offset, bool fromTop,
                                                         DorvBuilUpSectionClass& section, double cutDepth)
{
    const auto g = ChannelOf(*this);
    if (!g) {
        return;
    }
    const auto [D, B, tf, tw, r] = *g;
    AddPlates(*this, offset, fromTop, section, cutDepth,
              {{0, 0, B, tf}, {0, tf, tw, D - 2 * tf}, {0, D - tf, B, tf}});
}

// ==================== Round sections ====================

namespace {

void AddCircleFace(SteelMaterialSizeClass& size, FaceTypeSet type, FaceMaterialTypeSet kind, double radius,
                   bool outer)
{
    const double D = size.Getdepth();
    NewFace(size, type, kind).Arc(D / 2, D / 2, outer ? 360 : 0, outer ? 0 : 360, radius);
}

bool WithRoundNodes(SteelMaterialSizeClass& size, bool drawn)
{
    const double D = size.Getdepth();
    return WithNodes(size, drawn, {P(D / 2, 0), P(0, D / 2), P(D / 2, D), P(D, D / 2)});
}

TPoint3D SquareOffset(const SteelMaterialSizeClass& size)
{
    const auto D = static_cast<float>(size.Getdepth());
    return TPoint3D(D, D, 0);
}

} // namespace

TColor SteelMaterialCirculiarHollowSectionSizeClass::Get3DColor(const DorvSystemDataClass& settings) const
{
    return FamilyColour(*this, settings, fmt_CHS);
}

TPoint3D SteelMaterialCirculiarHollowSectionSizeClass::GetoffsetPoint() const
{
    return SquareOffset(*this);
}

bool SteelMaterialCirculiarHollowSectionSizeClass::CalculateDrawingFaces()
{
    const bool drawn = SteelMaterialSizeClass::CalculateDrawingFaces();
    const double D = Getdepth();
    const double tw = Getweb_thk();
    if (!AllPositive({D, tw})) {
        return NothingDrawn(*this);
    }
    // A wall of half the diameter or more leaves a solid bar.
    const double inner = D / 2 - tw;
    const bool hollow = inner > NoInnerRadius;
    FacePen ring = NewFace(*this, fct_For3D, fmt_CHS);
    ring.Arc(D / 2, D / 2, 360, 0, D / 2).Holes(true).Hidden(D - tw, D / 2);
    if (hollow) {
        ring.Arc(D / 2, D / 2, 0, 360, inner).Hidden(D, D / 2);
    }
    AddCircleFace(*this, fct_For2D, fmt_CHS, D / 2, true);
    if (hollow) {
        AddCircleFace(*this, fct_For2D, fmt_CHS, inner, false);
    }
    return WithRoundNodes(*this, drawn);
}

void SteelMaterialCirculiarHollowSectionSizeClass::UpdateBuilUpSection(const TPointF& offset,
                                                                       bool /*fromTop*/,
                                                                       DorvBuilUpSectionClass& section,
                                                                       double /*cutDepth*/)
{
    if (AllPositive({Getdepth(), Getweb_thk()})) {
        // A wall past the centre is a solid bar.
        AddRoundElement(*this, offset, section, std::min(Getweb_thk(), Getdepth() / 2));
    }
}

TColor SteelMaterialReinforcementBarSizeClass::Get3DColor(const DorvSystemDataClass& settings) const
{
    return FamilyColour(*this, settings, fmt_RB);
}

TPoint3D SteelMaterialReinforcementBarSizeClass::GetoffsetPoint() const
{
    return SquareOffset(*this);
}

bool SteelMaterialReinforcementBarSizeClass::CalculateDrawingFaces()
{
    const bool drawn = SteelMaterialSizeClass::CalculateDrawingFaces();
    const double D = Getdepth();
    if (!AllPositive({D})) {
        return NothingDrawn(*this);
    }
    AddCircleFace(*this, fct_For3D, fmt_RB, D / 2, true);
    AddCircleFace(*this, fct_For2D, fmt_RB, D / 2, true);
    return WithRoundNodes(*this, drawn);
}

void SteelMaterialReinforcementBarSizeClass::DrawCrossSectionToCAD(QPainter* canvas,
                                                                   DorvCADDataClass* cadData)
{
    SteelMaterialSizeClass::DrawCrossSectionToCAD(canvas, cadData);
    const double D = Getdepth();
    if (canvas && cadData && AllPositive({D})) {
        cadData->AddCircle(*canvas, P(D / 2, D / 2), static_cast<float>(D / 2));
    }
}

void SteelMaterialReinforcementBarSizeClass::UpdateBuilUpSection(const TPointF& offset, bool /*fromTop*/,
                                                                 DorvBuilUpSectionClass& section,
                                                                 double /*cutDepth*/)
{
    if (AllPositive({Getdepth()})) {
        AddRoundElement(*this, offset, section, Getdepth() / 2);
    }
}

// ==================== Rectangular and square tubes ====================

namespace {

struct TubeGeometry
{
    double D, B, t, ro, ri;

    void Outer(FacePen& pen) const
    {
        pen.Arc(ro, D - ro, 180, 90, ro)
            .Arc(B - ro, D - ro, 90, 0, ro)
            .Arc(B - ro, ro, 360, 270, ro)
            .Arc(ro, ro, 270, 180, ro);
    }
    void Inner(FacePen& pen) const
    {
        const double c = t + ri;
        pen.Arc(c, c, 180, 270, ri)
            .Arc(B - c, c, 270, 360, ri)
            .Arc(B - c, D - c, 0, 90, ri)
            .Arc(c, D - c, 90, 180, ri);
    }
};

std::optional<TubeGeometry> TubeOf(const SteelMaterialSizeClass& size)
{
    const TubeGeometry g{size.Getdepth(), size.Getwidth(), size.Getflange_thk(), size.GetrootRadius(),
                         size.GettoeRadius()};
    if (!AllPositive({g.t, g.D - 2 * g.t, g.B - 2 * g.t})) {
        return std::nullopt;
    }
    return g;
}

} // namespace

TColor SteelMaterialRectangularHollowSectionSizeClass::Get3DColor(const DorvSystemDataClass& settings) const
{
    return FamilyColour(*this, settings, ShapeKind());
}

double SteelMaterialRectangularHollowSectionSizeClass::GetrootRadius() const
{
    const double t = Getflange_thk();
    if (!AllPositive({t})) {
        return 0;
    }
    return NonNegative(std::min({Getwidth() / 2, Getdepth() / 2, HollowSectionOuterRadius(t)}));
}

double SteelMaterialRectangularHollowSectionSizeClass::GettoeRadius() const
{
    const double t = Getflange_thk();
    return NonNegative(std::min({(Getdepth() - 2 * t) / 2, (Getwidth() - 2 * t) / 2, GetrootRadius() - t}));
}

bool SteelMaterialRectangularHollowSectionSizeClass::CalculateDrawingFaces()
{
    const bool drawn = SteelMaterialSizeClass::CalculateDrawingFaces();
    const auto g = TubeOf(*this);
    if (!g) {
        return NothingDrawn(*this);
    }
    const auto [D, B, t, ro, ri] = *g;
    FacePen ring = NewFace(*this, fct_For3D, ShapeKind());
    ring.Point(0, ro);
    g->Outer(ring);
    ring.Point(0, ro).Locked(true).Hidden(t, t + ri);
    g->Inner(ring);
    ring.Point(t, t + ri);

    FacePen outer = NewFace(*this, fct_For2D, ShapeKind());
    outer.Point(0, ro);
    g->Outer(outer);
    outer.Point(0, ro);
    FacePen inner = NewFace(*this, fct_For2D, ShapeKind());
    g->Inner(inner);
    inner.Point(t, t + ri);
    return WithNodes(*this, drawn, {P(0, D / 2), P(B / 2, D), P(B, D / 2), P(B / 2, 0)});
}

void SteelMaterialRectangularHollowSectionSizeClass::UpdateBuilUpSection(const TPointF& offset, bool fromTop,
                                                                         DorvBuilUpSectionClass& section,
                                                                         double cutDepth)
{
    const auto g = TubeOf(*this);
    if (!g) {
        return;
    }
    const auto [D, B, t, ro, ri] = *g;
    AddPlates(*this, offset, fromTop, section, cutDepth,
              {{0, 0, B, t}, {0, t, t, D - 2 * t}, {0, D - t, B, t}, {B - t, t, t, D - 2 * t}});
}

// ==================== Inverted tees ====================

namespace {

std::optional<IGeometry> TeeOf(const SteelMaterialSizeClass& size)
{
    const IGeometry g{RolledDimensionsOf(size)};
    if (!AllPositive({g.tf, g.tw, g.D - g.tf, g.B - g.tw})) {
        return std::nullopt;
    }
    return g;
}

} // namespace

TColor SteelMaterialInvertTSizeClass::Get3DColor(const DorvSystemDataClass& settings) const
{
    return FamilyColour(*this, settings, fmt_IT);
}

double SteelMaterialInvertTSizeClass::GetrootRadius() const
{
    const double B = Getwidth();
    const double tw = Getweb_thk();
    const double tf = Getflange_thk();
    return NonNegative(std::min({1.5 * tw, 1.5 * tf, (B - tw) / 2, Getdepth() - tf}));
}

bool SteelMaterialInvertTSizeClass::CalculateDrawingFaces()
{
    const bool drawn = SteelMaterialSizeClass::CalculateDrawingFaces();
    const auto g = TeeOf(*this);
    if (!g) {
        return NothingDrawn(*this);
    }
    const auto [D, B, tf, tw, r] = *g;
    const double left = g->left();
    const double right = g->right();
    FacePen pen = NewFace(*this, fct_For23D, fmt_IT);
    pen.Point(0, 0).Point(0, tf);
    g->BottomLeft(pen);
    pen.Point(left, D).Point(right, D);
    g->BottomRight(pen);
    pen.Point(B, tf).Point(B, 0).Point(0, 0);
    return WithNodes(*this, drawn,
                     {P(0, 0), P(0, tf / 2), P(0, tf), P(left, D / 2), P(left, D), P(right, D),
                      P(right, D / 2), P(B, tf), P(B, tf / 2), P(B, 0), P(B / 2, 0)});
}

void SteelMaterialInvertTSizeClass::UpdateBuilUpSection(const TPointF& offset, bool fromTop,
                                                        DorvBuilUpSectionClass& section, double cutDepth)
{
    const auto g = TeeOf(*this);
    if (!g) {
        return;
    }
    const auto [D, B, tf, tw, r] = *g;
    AddPlates(*this, offset, fromTop, section, cutDepth, {{0, 0, B, tf}, {(B - tw) / 2, tf, tw, D - tf}});
}

// ==================== Flat bars ====================

TColor SteelMaterialMildSteelFlatPlateSizeClass::Get3DColor(const DorvSystemDataClass& settings) const
{
    return FamilyColour(*this, settings, fmt_MSF);
}

bool SteelMaterialMildSteelFlatPlateSizeClass::CalculateDrawingFaces()
{
    const bool drawn = SteelMaterialSizeClass::CalculateDrawingFaces();
    const double D = Getdepth();
    const double B = Getwidth();
    if (!AllPositive({D, B})) {
        return NothingDrawn(*this);
    }
    for (const auto& [type, kind] : {std::pair{fct_For2D, fmt_MSF}, std::pair{fct_For23D, fmt_MSFWeb}}) {
        NewFace(*this, type, kind).Point(0, 0).Point(0, D).Point(B, D).Point(B, 0).Point(0, 0);
    }
    return WithNodes(
        *this, drawn,
        {P(0, 0), P(0, D / 2), P(0, D), P(B / 2, D), P(B, D), P(B, D / 2), P(B, 0), P(B / 2, 0)});
}

void SteelMaterialMildSteelFlatPlateSizeClass::UpdateBuilUpSection(const TPointF& offset, bool fromTop,
                                                                   DorvBuilUpSectionClass& section,
                                                                   double cutDepth)
{
    if (AllPositive({Getdepth(), Getwidth()})) {
        AddPlates(*this, offset, fromTop, section, cutDepth, {{0, 0, Getwidth(), Getdepth()}});
    }
}

// ==================== Top hats ====================

TColor SteelMaterialTHSectionSizeClass::Get3DColor(const DorvSystemDataClass& settings) const
{
    return FamilyColour(*this, settings, fmt_TH);
}

bool SteelMaterialTHSectionSizeClass::CalculateDrawingFaces()
{
    const bool drawn = SteelMaterialSizeClass::CalculateDrawingFaces();
    const double D = Getdepth();
    const double B = Getwidth();
    const double t = Getweb_thk();
    const double d = Getd();
    const double s = Getsp1();
    // The two bottom flanges and the top must fit side by side, or the webs would cross.
    if (!AllPositive({D, t, d, s}) || !(B >= 2 * s + d)) {
        return NothingDrawn(*this);
    }
    const double lip = 0.05 * D;
    const double topLeft = B / 2 - d / 2;
    const double topRight = B / 2 + d / 2;
    NewFace(*this, fct_For23D, fmt_TH)
        .Point(0, 0)
        .Point(0, t + lip)
        .Point(t, t + lip)
        .Point(t, t)
        .Point(s, t)
        .Point(topLeft, t + D)
        .Point(topRight, t + D)
        .Point(B - s, t)
        .Point(B - t, t)
        .Point(B - t, t + lip)
        .Point(B, t + lip)
        .Point(B, t)
        .Point(B, 0)
        .Point(B - s - t, 0)
        .Point(topRight - t, D)
        .Point(topLeft + t, D)
        .Point(s + t, 0)
        .Point(0, 0);
    return WithNodes(*this, drawn,
                     {P(0, 0), P(topLeft, t + D), P(B / 2, t + D), P(topRight, t + D), P(B, 0)});
}

// ==================== Hollow-flange beams ====================

namespace {

struct HollowFlangeGeometry
{
    double D, B, tf, tw, r, Ro, Rw;
    double hole() const { return Ro - tw; }

    void TopHole(FacePen& pen) const
    {
        pen.Point(tw, D - tf + tw)
            .Arc(B - Ro, D - tf + Ro, 270, 360, hole())
            .Arc(B - Ro, D - Ro, 0, 90, hole())
            .Arc(Ro, D - Ro, 90, 180, hole())
            .Point(tw, D - tf + tw);
    }
    void BottomHole(FacePen& pen) const
    {
        pen.Point(tw, tf - tw)
            .Arc(Ro, Ro, 180, 270, hole())
            .Arc(B - Ro, Ro, 270, 360, hole())
            .Arc(B - Ro, tf - Ro, 0, 90, hole())
            .Point(tw, tf - tw);
    }
    void OuterToTopFlange(FacePen& pen) const
    {
        pen.Arc(Ro, Ro, 270, 180, Ro)
            .Arc(Ro, D - Ro, 180, 90, Ro)
            .Arc(B - Ro, D - Ro, 90, 0, Ro)
            .Arc(B - Ro, D - tf + Ro, 360, 270, Ro);
    }
    void Roots(FacePen& pen) const
    {
        pen.Arc(tw + Rw, D - tf - Rw, 90, 180, Rw).Arc(tw + Rw, tf + Rw, 180, 270, Rw);
    }
    void OuterBottomFlange(FacePen& pen) const
    {
        pen.Arc(B - Ro, tf - Ro, 90, 0, Ro).Arc(B - Ro, Ro, 360, 270, Ro);
    }
};

std::optional<HollowFlangeGeometry> HollowFlangeOf(const SteelMaterialSizeClass& size)
{
    HollowFlangeGeometry g{size.Getdepth(),      size.Getwidth(), size.Getflange_thk(), size.Getweb_thk(),
                           size.GetrootRadius(), size.GetRo(),    size.GetRw()};
    if (!AllPositive({g.tw, g.tf - 2 * g.tw, g.D - 2 * g.tf, g.B - 2 * g.tw})) {
        return std::nullopt;
    }
    // Catalogue radii outside what the sheet can bend are drawn at the nearest that fits: a flange
    // corner no tighter than the sheet (the hole's corner would turn inside out) nor wider than the flange.
    g.Ro = std::clamp(std::isfinite(g.Ro) ? g.Ro : 0.0, g.tw, size.GetmaxRo());
    g.Rw = std::clamp(std::isfinite(g.Rw) ? g.Rw : 0.0, 0.0, size.GetmaxRw());
    return g;
}

} // namespace

SteelMaterialLSBSectionSizeClass::SteelMaterialLSBSectionSizeClass(DorvCreateKey key, DorvObjectClass* parent)
    : SteelMaterialSizeClass(key, parent)
{
    SetdoFlip(true);
}

TColor SteelMaterialLSBSectionSizeClass::Get3DColor(const DorvSystemDataClass& settings) const
{
    return FamilyColour(*this, settings, fmt_LSB);
}

double SteelMaterialLSBSectionSizeClass::GetrootRadius() const
{
    return NonNegative(std::min(2 * Getweb_thk(), Getflange_thk() / 2));
}

double SteelMaterialLSBSectionSizeClass::GettoeRadius() const
{
    const double tw = Getweb_thk();
    return NonNegative(std::min(GetrootRadius() - tw, tw));
}

double SteelMaterialLSBSectionSizeClass::GetmaxRo() const
{
    return NonNegative(std::min(Getflange_thk() / 2, Getwidth() / 2));
}

double SteelMaterialLSBSectionSizeClass::GetmaxRw() const
{
    return NonNegative(std::min((Getdepth() - 2 * Getflange_thk()) / 2, (Getwidth() - 2 * Getweb_thk()) / 2));
}

bool SteelMaterialLSBSectionSizeClass::CalculateDrawingFaces()
{
    const bool drawn = SteelMaterialSizeClass::CalculateDrawingFaces();
    const auto g = HollowFlangeOf(*this);
    if (!g) {
        return NothingDrawn(*this);
    }
    const auto [D, B, tf, tw, r, Ro, Rw] = *g;
    FacePen whole = NewFace(*this, fct_For3D, fmt_LSB);
    whole.Point(r, 0);
    g->OuterToTopFlange(whole);
    whole.Point(tw + Rw, D - tf).Hidden(tw, D - tf + tw);
    g->TopHole(whole);
    whole.Hidden(tw + Rw, D - tf);
    g->Roots(whole);
    whole.Hidden(tw, tf - tw);
    g->BottomHole(whole);
    whole.Hidden(tw + Rw, tf).Point(tw + Rw, tf);
    g->OuterBottomFlange(whole);
    whole.Point(r, 0);

    FacePen outer = NewFace(*this, fct_For2D, fmt_LSB);
    outer.Point(r, 0);
    g->OuterToTopFlange(outer);
    g->Roots(outer);
    g->OuterBottomFlange(outer);
    outer.Point(r, 0);
    FacePen top = NewFace(*this, fct_For2D, fmt_LSB);
    g->TopHole(top);
    FacePen bottom = NewFace(*this, fct_For2D, fmt_LSB);
    g->BottomHole(bottom);

    return WithNodes(*this, drawn,
                     {P(0, D / 2), P(B / 2, D), P(B, D - tf / 2), P(B / 2, D - tf), P(tw, D / 2),
                      P(B / 2, tf), P(B, tf / 2), P(B / 2, 0)});
}

void SteelMaterialLSBSectionSizeClass::UpdateWebStiffnerFacePoints(DorvFaceListClass& faceList,
                                                                   double stiffenerWidth)
{
    if (const auto g = HollowFlangeOf(*this); g && AllPositive({stiffenerWidth})) {
        AddStiffener(faceList, g->tw, g->tf, g->D - g->tf, StiffenerCornerCut, stiffenerWidth,
                     -stiffenerWidth / 2, -g->D / 2);
    }
}

void SteelMaterialLSBSectionSizeClass::UpdateBuilUpSection(const TPointF& offset, bool fromTop,
                                                           DorvBuilUpSectionClass& section, double cutDepth)
{
    const auto g = HollowFlangeOf(*this);
    if (!g) {
        return;
    }
    const auto [D, B, tf, tw, r, Ro, Rw] = *g;
    AddPlates(*this, offset, fromTop, section, cutDepth,
              {{0, 0, B, tw},
               {tw, tf - tw, B - tw, tw},
               {B - tw, tw, tw, tf - 2 * tw},
               {0, tw, tw, D - 2 * tw},
               {0, D - tw, B, tw},
               {tw, D - tf, B - tw, tw},
               {B - tw, D - tf + tw, tw, tf - 2 * tw}});
}

// ==================== Cold-formed sections ====================

namespace {

struct ColdFormedGeometry
{
    double D, B, t, d, Rw;
    double outer() const { return t + Rw; }
    bool lipped() const { return t < d; }
    // Lips that reach past their bends end in a straight piece; shorter ones end inside the bend, at the
    // angle where the bend meets the lip's end.
    bool straightLips() const { return d >= t + Rw; }
    double phi() const { return straightLips() ? 0 : ArcTanDeg(Rw, t + Rw - d); }
};

std::optional<ColdFormedGeometry> ColdFormedOf(const SteelMaterialSizeClass& size)
{
    const double t = size.Getflange_thk();
    const double D = size.Getdepth();
    const ColdFormedGeometry g{D, size.Getwidth(), t, size.Getd(),
                               // Bends of a shallow section meet at mid-depth at most.
                               std::min(size.GettoeRadius(), NonNegative((D - 2 * t) / 2))};
    if (!AllPositive({t, D - 2 * t, g.B - 2 * t}) || !std::isfinite(g.d)) {
        return std::nullopt;
    }
    return g;
}

} // namespace

double SteelMaterialColdFormedSizeClass::GetrootRadius() const
{
    return NonNegative(std::min(Getwidth() / 2, 2.5 * Getflange_thk()));
}

double SteelMaterialColdFormedSizeClass::GettoeRadius() const
{
    const double t = Getflange_thk();
    return NonNegative(std::min((Getwidth() - 2 * t) / 2, 1.5 * t));
}

TColor SteelMaterialColdFormedCSectionSizeClass::Get3DColor(const DorvSystemDataClass& settings) const
{
    return FamilyColour(*this, settings, fmt_CFCS);
}

double SteelMaterialColdFormedCSectionSizeClass::GetactualWidth() const
{
    return Getwidth();
}

bool SteelMaterialColdFormedCSectionSizeClass::CalculateDrawingFaces()
{
    const bool drawn = SteelMaterialSizeClass::CalculateDrawingFaces();
    const auto g = ColdFormedOf(*this);
    if (!g) {
        return NothingDrawn(*this);
    }
    const auto [D, B, t, d, Rw] = *g;
    const double Ro = g->outer();
    const double bend = t + Rw;
    FacePen pen = NewFace(*this, fct_For23D, fmt_CFCS);
    if (!g->lipped()) {
        pen.Point(B, t).Point(B, 0).Arc(bend, bend, 270, 180, Ro).Arc(bend, D - bend, 180, 90, Ro);
        pen.Point(B, D).Point(B, D - t).Arc(bend, D - bend, 90, 180, Rw).Arc(bend, bend, 180, 270, Rw);
        pen.Point(B, t);
        return WithNodes(*this, drawn, {});
    }
    const double phi = g->phi();
    const double lipX = B - bend;
    if (g->straightLips()) {
        pen.Point(B, d);
    }
    pen.Arc(lipX, bend, 360 - phi, 270, Ro).Arc(bend, bend, 270, 180, Ro).Arc(bend, D - bend, 180, 90, Ro);
    pen.Arc(lipX, D - bend, 90, phi, Ro);
    if (g->straightLips()) {
        pen.Point(B, D - d).Point(B - t, D - d);
    }
    pen.Arc(lipX, D - bend, phi, 90, Rw).Arc(bend, D - bend, 90, 180, Rw).Arc(bend, bend, 180, 270, Rw);
    pen.Arc(lipX, bend, 270, 360 - phi, Rw);
    if (g->straightLips()) {
        pen.Point(B - t, d).Point(B, d);
    } else {
        pen.CloseOnFirst();
    }
    return WithNodes(*this, drawn, {});
}

void SteelMaterialColdFormedCSectionSizeClass::UpdateBuilUpSection(const TPointF& offset, bool fromTop,
                                                                   DorvBuilUpSectionClass& section,
                                                                   double cutDepth)
{
    const auto g = ColdFormedOf(*this);
    if (!g) {
        return;
    }
    const auto [D, B, t, d, Rw] = *g;
    if (!g->lipped()) {
        AddPlates(*this, offset, fromTop, section, cutDepth,
                  {{0, 0, B, t}, {0, t, t, D - 2 * t}, {0, D - t, B, t}});
        return;
    }
    AddPlates(*this, offset, fromTop, section, cutDepth,
              {{0, 0, B, t},
               {0, t, t, D - 2 * t},
               {0, D - t, B, t},
               {B - t, t, t, d - t},
               {B - t, D - d, t, d - t}});
}

TColor SteelMaterialColdFormedZSectionSizeClass::Get3DColor(const DorvSystemDataClass& settings) const
{
    return FamilyColour(*this, settings, fmt_CFZS);
}

double SteelMaterialColdFormedZSectionSizeClass::GetactualWidth() const
{
    return 2 * Getwidth() + Getflange_thk();
}

bool SteelMaterialColdFormedZSectionSizeClass::CalculateDrawingFaces()
{
    const bool drawn = SteelMaterialSizeClass::CalculateDrawingFaces();
    const auto g = ColdFormedOf(*this);
    if (!g) {
        return NothingDrawn(*this);
    }
    const auto [D, B, t, d, Rw] = *g;
    const double Ro = g->outer();
    const double bend = t + Rw;
    FacePen pen = NewFace(*this, fct_For23D, fmt_CFZS);
    if (!g->lipped()) {
        pen.Point(0, D - t).Point(0, D).Arc(B - bend, D - bend, 90, 0, Ro).Arc(B + Rw, bend, 180, 270, Rw);
        pen.Point(2 * B + t, t).Point(2 * B + t, 0).Arc(B + Rw, bend, 270, 180, Ro);
        pen.Arc(B - bend, D - bend, 0, 90, Rw).Point(0, D - t);
        return WithNodes(*this, drawn, {});
    }
    const double phi = g->phi();
    if (g->straightLips()) {
        pen.Point(0, D - d);
    }
    pen.Arc(bend, D - bend, 180 - phi, 90, Ro)
        .Arc(B - bend, D - bend, 90, 0, Ro)
        .Arc(B + Rw, bend, 180, 270, Rw);
    pen.Arc(2 * B - Rw, bend, 270, 360 - phi, Rw);
    if (g->straightLips()) {
        pen.Point(2 * B, d).Point(2 * B + t, d);
    }
    pen.Arc(2 * B - Rw, bend, 360 - phi, 270, Ro).Arc(B + Rw, bend, 270, 180, Ro);
    pen.Arc(B - bend, D - bend, 0, 90, Rw).Arc(bend, D - bend, 90, 180 - phi, Rw);
    if (g->straightLips()) {
        pen.Point(t, D - d).Point(0, D - d);
    } else {
        pen.CloseOnFirst();
    }
    return WithNodes(*this, drawn, {});
}

void SteelMaterialColdFormedZSectionSizeClass::UpdateBuilUpSection(const TPointF& offset, bool fromTop,
                                                                   DorvBuilUpSectionClass& section,
                                                                   double cutDepth)
{
    const auto g = ColdFormedOf(*this);
    if (!g) {
        return;
    }
    const auto [D, B, t, d, Rw] = *g;
    if (!g->lipped()) {
        AddPlates(*this, offset, fromTop, section, cutDepth,
                  {{B - t, 0, B + 2 * t, t}, {B - t, t, t, D - 2 * t}, {0, D - t, B, t}});
        return;
    }
    AddPlates(*this, offset, fromTop, section, cutDepth,
              {{B - t, 0, B + 2 * t, t},
               {B - t, t, t, D - 2 * t},
               {0, D - t, B, t},
               {2 * B, t, t, d - t},
               {0, D - d, t, d - t}});
}
