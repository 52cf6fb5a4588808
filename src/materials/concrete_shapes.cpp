#include "materials/concrete_shapes.h"

#include "common/geometry/face_pen.h"
#include "common/geometry/world_primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace {

using S = ConcreteMaterialSizeClass;

constexpr double pi = std::numbers::pi;
// A tube wall thinner than this leaves no bore to draw.
constexpr double noBore = 1e-6;

using OutlineWriter = DorvFacePen;

// The dimensions the closed forms read (mm, kg/m3).
struct SectionDimensions
{
    double D;
    double b;
    double tf;
    double tw;
    double density;
};

SectionDimensions DimensionsOf(const S& size)
{
    return {size.Getdepth(), size.Getwidth(), size.Getflange_thk(), size.Getweb_thk(), size.Getdensity()};
}

// What an outline is drawn from: the dimensions and the class's fillet radii (mm).
struct OutlineDimensions
{
    double D;
    double b;
    double tf;
    double tw;
    double r;
    double T;
};

OutlineDimensions OutlineDimensionsOf(const S& size)
{
    return {size.Getdepth(),   size.Getwidth(),      size.Getflange_thk(),
            size.Getweb_thk(), size.GetrootRadius(), size.GettoeRadius()};
}

// A stiffener beside a web at x = webX, reaching `side` (+1 or -1) across by `width`: up the web from
// webA to webB, across along the flange line flangeB, back along flangeA. The chamfer points round the
// root fillet only when the stiffener is wider than it.
void AddStiffenerFace(DorvFaceListClass& faceList, double webX, double side, double webA, double webB,
                      double flangeA, double flangeB, double rootRadius, double width, const TPoint3D& move)
{
    auto face = DorvCreate<DorvFaceClass>(nullptr);
    face->SetfaceType(fct_For3D);
    const bool chamfer = width > rootRadius;
    OutlineWriter(*face)
        .Point(webX, webA)
        .Point(webX, webB)
        .PointIf(chamfer, webX + side * rootRadius, flangeB)
        .Point(webX + side * width, flangeB)
        .Point(webX + side * width, flangeA)
        .PointIf(chamfer, webX + side * rootRadius, flangeA)
        .Point(webX, webA);
    face->Translate(move);
    faceList.Add(std::move(face));
}

// Stiffeners each side of the web of an I section, centred on its mid-depth.
void AddIStiffeners(const S& size, DorvFaceListClass& faceList, double width)
{
    const auto [D, b, tf, tw, r, T] = OutlineDimensionsOf(size);
    const double halfWeb = tw / 2;
    const TPoint3D move{0, static_cast<float>(-D / 2), 0};
    AddStiffenerFace(faceList, halfWeb, 1, tf + r, D - tf - r, tf, D - tf, r, width, move);
    AddStiffenerFace(faceList, -halfWeb, -1, D - tf - r, tf + r, D - tf, tf, r, width, move);
}

// -------------------- Closed forms --------------------

using Setter = void (S::*)(double);

// One property and its new value, written through the size's setter.
struct Assignment
{
    Setter set;
    double value;
};
using Assignments = std::vector<Assignment>;

// Universal beam: plastic moduli of two flanges and the web between them.
std::optional<Assignments> UniversalBeamProperties(const SectionDimensions& s)
{
    if (!(s.D > 0 && s.b > 0 && s.tf > 0 && s.tw > 0 && 2 * s.tf < s.D && s.tw < s.b)) {
        return std::nullopt;
    }
    const double dw = s.D - 2 * s.tf;
    return Assignments{
        {&S::SetSxx, (s.b * s.tf * (s.tf + dw) + dw * dw * s.tw / 4) / 1000},
        {&S::SetSyy, (s.b * s.b * s.tf / 2 + s.tw * s.tw * dw / 4) / 1000},
    };
}

// Channel: the plastic neutral axis about y lies in the web when the web holds half the area, else in
// the flanges; the two cases have their own closed forms.
std::optional<Assignments> ChannelProperties(const SectionDimensions& s)
{
    if (!(s.D > 0 && s.b > 0 && s.tf > 0 && s.tw > 0 && 2 * s.tf < s.D && s.tw < s.b)) {
        return std::nullopt;
    }
    const double bo = s.b - s.tw;
    const double sxx = bo * s.tf * (s.D - s.tf) + s.D * s.D * s.tw / 4;
    const bool axisInWeb = s.D * s.tw >= 2 * s.tf * bo;
    const double syy = axisInWeb
                           ? s.D * s.tw * s.tw / 4 + s.tf * bo * (s.tw + bo - s.tf * bo / s.D)
                           : s.b * s.D * s.tw / 2 + bo * bo * s.tf / 2 - s.D * s.D * s.tw * s.tw / (8 * s.tf);
    return Assignments{{&S::SetSxx, sxx / 1000}, {&S::SetSyy, syy / 1000}};
}

// Rectangular and square hollow sections: outer box less the bore, one wall thickness all round.
std::optional<Assignments> HollowRectangleProperties(const SectionDimensions& s)
{
    const double t = s.tf;
    if (!(s.D > 0 && s.b > 0 && t > 0 && 2 * t < s.D && 2 * t < s.b)) {
        return std::nullopt;
    }
    const double bi = s.b - 2 * t;
    const double di = s.D - 2 * t;
    return Assignments{
        {&S::SetSxx, (s.b * s.D * s.D - bi * di * di) / 4 / 1000},
        {&S::SetSyy, (s.b * s.b * s.D - bi * bi * di) / 4 / 1000},
    };
}

// Circular hollow section. The second moment keeps the catalogue's 22/7 for pi and the plastic modulus
// its 1.333 for 4/3, so that recalculated sizes match the sizes already in catalogues.
std::optional<Assignments> CircularHollowProperties(const SectionDimensions& s)
{
    const double t = s.tw;
    if (!(s.D > 0 && t > 0 && 2 * t <= s.D)) {
        return std::nullopt;
    }
    const double Di = s.D - 2 * t;
    const double R = s.D / 2;
    const double csa = (s.D * s.D - Di * Di) * pi / 4;
    const double fourth = std::pow(s.D, 4) - std::pow(Di, 4);
    const double I = fourth * 11 / 224;
    const double Z = fourth * pi / (64 * s.D / 2) / 1000;
    const double rx = std::sqrt(I / csa);
    const double plastic = (std::pow(R, 3) - std::pow(R - t, 3)) * 1.333 / 1000;
    return Assignments{
        {&S::Setcsa, csa},     {&S::Setmass, csa * s.density / 1e6},
        {&S::SetIxx, I / 1e6}, {&S::SetZxx, Z},
        {&S::SetIyy, I / 1e6}, {&S::SetZyy, Z},
        {&S::SetRxx, rx},      {&S::SetRyy, rx},
        {&S::SetCx, 0},        {&S::SetCy, 0},
        {&S::SetSxx, plastic}, {&S::SetSyy, plastic},
    };
}

// Inverted T: a flange B x tf with a stem of depth D (below the flange) and thickness tw centred on it;
// Cx is measured from the outer face of the flange. Every value takes the full stem.
std::optional<Assignments> InvertedTeeProperties(const SectionDimensions& s)
{
    const double B = s.b;
    if (!(s.D > 0 && B > 0 && s.tf > 0 && s.tw > 0 && s.tw <= B)) {
        return std::nullopt;
    }
    const double D = s.D;
    const double tf = s.tf;
    const double tw = s.tw;
    const double stemArea = D * tw;
    const double flangeArea = B * tf;
    const double csa = stemArea + flangeArea;
    const double cx = (tf * flangeArea / 2 + (D / 2 + tf) * stemArea) / csa;
    const double Ix = std::pow(tf, 3) * B / 12 + std::pow(cx - tf / 2, 2) * flangeArea +
                      std::pow(D, 3) * tw / 12 + std::pow(D / 2 + tf - cx, 2) * stemArea;
    const double Iy = (std::pow(tw, 3) * D + std::pow(B, 3) * tf) / 12;
    // The elastic modulus to the farther face.
    const double farFibre = std::max(cx, D + tf - cx);
    // Plastic modulus: first moment of each half of the area about the axis that halves it.
    double sxx = 0;
    if (csa / 2 < stemArea) {
        const double above = csa / (2 * tw); // stem length beyond the axis
        const double stemBelow = D - above;
        sxx = above * above * tw / 2 + stemBelow * stemBelow * tw / 2 + flangeArea * (stemBelow + tf / 2);
    } else {
        const double y = csa / (2 * B); // axis depth into the flange
        sxx = stemArea * (D / 2 + tf - y) + B * y * y / 2 + B * (tf - y) * (tf - y) / 2;
    }
    return Assignments{
        {&S::Setcsa, csa},
        {&S::Setmass, csa * s.density / 1e6},
        {&S::SetCx, cx},
        {&S::SetIxx, Ix / 1e6},
        {&S::SetRxx, std::sqrt(Ix / csa)},
        {&S::SetZxx, Ix / farFibre / 1000},
        {&S::SetIyy, Iy / 1e6},
        {&S::SetRyy, std::sqrt(Iy / csa)},
        {&S::SetCy, B / 2},
        {&S::SetZyy, Iy / (B / 2) / 1000},
        {&S::Setwidth, B},
        {&S::SetSxx, sxx / 1000},
        {&S::SetSyy, (B * B * tf + tw * tw * D) / 4 / 1000},
    };
}

// Flat plate b x D. The plastic moduli are stored as the elastic ones and Iw as Jxy / 10^5, as the
// catalogue's plates hold them.
std::optional<Assignments> FlatPlateProperties(const SectionDimensions& s)
{
    const double b = s.b;
    const double D = s.D;
    if (!(D > 0 && b > 0)) {
        return std::nullopt;
    }
    const double A = b * D;
    const double thin = std::min(b, D);
    const double wide = std::max(b, D);
    const double jxy = std::pow(thin, 3) * wide / 3000;
    return Assignments{
        {&S::Setflange_thk, D},
        {&S::Setweb_thk, b},
        {&S::Setcsa, A},
        {&S::Setmass, A * s.density / 1e6},
        {&S::SetIxx, b * std::pow(D, 3) / 12 / 1e6},
        {&S::SetZxx, b * D * D / 6 / 1000},
        {&S::SetIyy, D * std::pow(b, 3) / 12 / 1e6},
        {&S::SetZyy, D * b * b / 6 / 1000},
        {&S::SetRxx, std::sqrt(b * std::pow(D, 3) / 12 / A)},
        {&S::SetRyy, std::sqrt(D * std::pow(b, 3) / 12 / A)},
        {&S::SetJxy, jxy},
        {&S::SetIw, jxy / 1e5},
        {&S::SetCx, b / 2},
        {&S::SetCy, D / 2},
        {&S::SetSxx, b * D * D / 6 / 1000},
        {&S::SetSyy, D * b * b / 6 / 1000},
    };
}

std::optional<Assignments> ClosedFormProperties(ConcreteType type, const SectionDimensions& s)
{
    switch (type) {
    case ct_UB:
        return UniversalBeamProperties(s);
    case ct_CH:
        return ChannelProperties(s);
    case ct_RHS:
    case ct_SHS:
        return HollowRectangleProperties(s);
    case ct_CHS:
        return CircularHollowProperties(s);
    case ct_IT:
        return InvertedTeeProperties(s);
    case ct_MSF:
        return FlatPlateProperties(s);
    default:
        // Angles, tapered flange beams, special and undefined sections have no closed forms here.
        return Assignments{};
    }
}

} // namespace

// -------------------- Closed forms of the size --------------------

bool ConcreteMaterialSizeClass::RecalculateProperties()
{
    const std::optional<Assignments> assignments =
        ClosedFormProperties(GettypeOfConcrete(), DimensionsOf(*this));
    if (!assignments) {
        return false;
    }
    const bool finite =
        std::ranges::all_of(*assignments, [](const Assignment& item) { return std::isfinite(item.value); });
    if (!finite) {
        return false;
    }
    for (const Assignment& item : *assignments) {
        (this->*item.set)(item.value);
    }
    return true;
}

double ConcreteMaterialSizeClass::GetSectionArea() const
{
    const SectionDimensions s = DimensionsOf(*this);
    switch (GettypeOfConcrete()) {
    case ct_EA:
        return s.D * s.tf + (s.D - s.tf) * s.tf;
    case ct_UA:
        return s.D * s.tf + (s.b - s.tf) * s.tf;
    case ct_UB:
    case ct_TFB:
        return 2 * s.b * s.tf + (s.D - 2 * s.tf) * s.tw;
    case ct_CH:
        return 2 * (s.b - s.tw) * s.tf + s.D * s.tw;
    case ct_CHS:
        return pi * s.D * s.D / 4 - pi * std::pow(s.D - 2 * s.tw, 2) / 4;
    case ct_RHS:
    case ct_SHS:
        return 2 * (s.b - 2 * s.tf) * s.tf + 2 * s.D * s.tf;
    case ct_IT:
        return s.b * s.tf + s.D * s.tw;
    case ct_MSF:
        return s.b * s.D;
    default:
        return 0;
    }
}

double ConcreteMaterialSizeClass::GetoutsidePerimeter() const
{
    const SectionDimensions s = DimensionsOf(*this);
    switch (GettypeOfConcrete()) {
    case ct_EA:
        return 4 * s.D;
    case ct_UA:
    case ct_MSF:
        return 2 * (s.b + s.D);
    case ct_UB:
    case ct_TFB:
        return 2 * (2 * s.b + s.D - s.tw);
    case ct_CH:
        return 2 * (s.b + s.D) + 2 * (s.b - s.tw);
    case ct_CHS:
        return pi * s.D;
    case ct_RHS:
    case ct_SHS:
        // Outside and inside faces.
        return 4 * (s.b + s.D - 2 * s.tf);
    case ct_IT:
        return 2 * (s.b + s.D + s.tf);
    default:
        return 0;
    }
}

// -------------------- Angles --------------------

ConcreteMaterialUnEqualAnglesSizeClass::ConcreteMaterialUnEqualAnglesSizeClass(DorvCreateKey key,
                                                                               DorvObjectClass* parent)
    : ConcreteMaterialSizeClass(key, parent)
{
    SetdoFlip(true);
}

double ConcreteMaterialUnEqualAnglesSizeClass::GetrootRadius() const
{
    return std::min(GetsaveRootRadius(), Getdepth() - Getflange_thk());
}

double ConcreteMaterialUnEqualAnglesSizeClass::GettoeRadius() const
{
    return std::min(GetsaveToeRadius(), Getflange_thk());
}

void ConcreteMaterialUnEqualAnglesSizeClass::AddOutlineFaces()
{
    const auto [D, b, tf, tw, r, T] = OutlineDimensionsOf(*this);
    OutlineWriter(CreateOutlineFace())
        .Point(0, 0)
        .PointIf(T < tf, 0, D)
        .Arc(tf - T, D - T, 90, 0, T)
        .Arc(tf + r, tf + r, 180, 270, r)
        .Arc(b - T, tf - T, 90, 0, T)
        .PointIf(T < tf, b, 0)
        .Point(0, 0);
}

// -------------------- Universal beam --------------------

double ConcreteMaterialUniversalBeamSizeClass::GetrootRadius() const
{
    return std::min({(Getwidth() - Getweb_thk()) / 2, Getdepth() / 2 - Getflange_thk(), GetsaveRootRadius()});
}

void ConcreteMaterialUniversalBeamSizeClass::AddOutlineFaces()
{
    const auto [D, b, tf, tw, r, T] = OutlineDimensionsOf(*this);
    const double left = (b - tw) / 2 - r;
    const double right = (b + tw) / 2 + r;
    OutlineWriter(CreateOutlineFace())
        .Point(0, 0)
        .Point(0, tf)
        .Arc(left, tf + r, 270, 360, r)
        .Arc(left, D - tf - r, 0, 90, r)
        .Point(0, D - tf)
        .Point(0, D)
        .Point(b, D)
        .Point(b, D - tf)
        .Arc(right, D - tf - r, 90, 180, r)
        .Arc(right, tf + r, 180, 270, r)
        .Point(b, tf)
        .Point(b, 0)
        .Point(0, 0);
}

void ConcreteMaterialUniversalBeamSizeClass::UpdateWebStiffnerFacePoints(DorvFaceListClass& faceList,
                                                                         double stiffenerWidth) const
{
    AddIStiffeners(*this, faceList, stiffenerWidth);
}

void ConcreteMaterialUniversalBeamSizeClass::UpdateFaceListForHaunch(DorvFaceListClass& faceList)
{
    ConcreteMaterialSizeClass::UpdateFaceListForHaunch(faceList);
    const auto [D, b, tf, tw, r, T] = OutlineDimensionsOf(*this);
    auto face = DorvCreate<DorvFaceClass>(this);
    face->SetfaceMaterialType(fmt_CUB);
    OutlineWriter(*face)
        .Point(0, 0)
        .Point(0, tf)
        .Arc((b - tw) / 2 - r, tf + r, 270, 360, r)
        .Arc((b + tw) / 2 + r, tf + r, 180, 270, r)
        .Point(b, tf)
        .Point(b, 0)
        .Point(0, 0);
    faceList.Add(std::move(face));
}

void ConcreteMaterialUniversalBeamSizeClass::UpdateFaceListForJoint(DorvFaceListClass& faceList)
{
    ConcreteMaterialSizeClass::UpdateFaceListForJoint(faceList);
    const auto [D, b, tf, tw, r, T] = OutlineDimensionsOf(*this);
    const double left = (b - tw) / 2 - r;
    const double right = (b + tw) / 2 + r;
    auto face = DorvCreate<DorvFaceClass>(this);
    face->SetfaceMaterialType(fmt_CUB);
    OutlineWriter(*face)
        .Point(0, 0)
        .Point(0, tf)
        .Arc(left, tf + r, 270, 360, r)
        .Arc(left, D - tf - r, 0, 90, r)
        .Arc(right, D - tf - r, 90, 180, r)
        .Arc(right, tf + r, 180, 270, r)
        .Point(b, tf)
        .Point(b, 0)
        .Point(0, 0);
    faceList.Add(std::move(face));
}

// -------------------- Tapered flange beam --------------------

double ConcreteMaterialTaperedFlangeBeamSizeClass::GetrootRadius() const
{
    const double tf = Getflange_thk();
    const double tw = Getweb_thk();
    return std::min({1.5 * tw, 1.5 * tf, (Getwidth() - tw) / 2, Getdepth() / 2 - tf});
}

double ConcreteMaterialTaperedFlangeBeamSizeClass::GettoeRadius() const
{
    return 0.8 * Getflange_thk();
}

void ConcreteMaterialTaperedFlangeBeamSizeClass::AddOutlineFaces()
{
    const auto [D, b, tf, tw, r, T] = OutlineDimensionsOf(*this);
    const double left = (b - tw) / 2 - r;
    const double right = (b + tw) / 2 + r;
    OutlineWriter(CreateOutlineFace())
        .Point(0, 0)
        .Arc(T, tf - T, 180, 90, T)
        .Arc(left, tf + r, 270, 360, r)
        .Arc(left, D - tf - r, 0, 90, r)
        .Arc(T, D - tf + T, 270, 180, T)
        .Point(0, D)
        .Point(b, D)
        .Arc(b - T, D - tf + T, 360, 270, T)
        .Arc(right, D - tf - r, 90, 180, r)
        .Arc(right, tf + r, 180, 270, r)
        .Arc(b - T, tf - T, 90, 0, T)
        .Point(b, 0)
        .Point(0, 0);
}

void ConcreteMaterialTaperedFlangeBeamSizeClass::UpdateWebStiffnerFacePoints(DorvFaceListClass& faceList,
                                                                             double stiffenerWidth) const
{
    AddIStiffeners(*this, faceList, stiffenerWidth);
}

// -------------------- Channel --------------------

ConcreteMaterialChannelsSizeClass::ConcreteMaterialChannelsSizeClass(DorvCreateKey key,
                                                                     DorvObjectClass* parent)
    : ConcreteMaterialSizeClass(key, parent)
{
    SetdoFlip(true);
}

double ConcreteMaterialChannelsSizeClass::GetrootRadius() const
{
    return std::min(1.5 * Getflange_thk(), 1.5 * Getweb_thk());
}

void ConcreteMaterialChannelsSizeClass::AddOutlineFaces()
{
    const auto [D, b, tf, tw, r, T] = OutlineDimensionsOf(*this);
    OutlineWriter(CreateOutlineFace())
        .Point(0, 0)
        .Point(0, D)
        .Point(b, D)
        .Point(b, D - tf)
        .Arc(tw + r, D - tf - r, 90, 180, r)
        .Arc(tw + r, tf + r, 180, 270, r)
        .Point(b, tf)
        .Point(b, 0)
        .Point(0, 0);
}

void ConcreteMaterialChannelsSizeClass::UpdateWebStiffnerFacePoints(DorvFaceListClass& faceList,
                                                                    double stiffenerWidth) const
{
    const auto [D, b, tf, tw, r, T] = OutlineDimensionsOf(*this);
    const TPoint3D move{static_cast<float>(-stiffenerWidth / 2), static_cast<float>(-D / 2), 0};
    AddStiffenerFace(faceList, tw, 1, tf + r, D - tf - r, tf, D - tf, r, stiffenerWidth, move);
}

// -------------------- Circular hollow section --------------------

TPoint3D ConcreteMaterialCirculiarHollowSectionSizeClass::GetoffsetPoint() const
{
    const auto D = static_cast<float>(Getdepth());
    return {D, D, 0};
}

void ConcreteMaterialCirculiarHollowSectionSizeClass::AddOutlineFaces()
{
    const auto [D, b, tf, tw, r, T] = OutlineDimensionsOf(*this);
    const double R = D / 2;
    const bool bored = R - tw > noBore;
    // The solid: outside clockwise, a bridge, the bore anticlockwise, back across the bridge.
    OutlineWriter solid(CreateOutlineFace(fct_For3D));
    solid.Arc(R, R, 360, 0, R).Point(D - tw, R, false, true);
    if (bored) {
        solid.Arc(R, R, 0, 360, R - tw).Point(D, R, false, true);
    }
    OutlineWriter(CreateOutlineFace(fct_For2D)).Arc(R, R, 360, 0, R);
    if (bored) {
        OutlineWriter(CreateOutlineFace(fct_For2DHole)).Arc(R, R, 0, 360, R - tw);
    }
}

// -------------------- Rectangular and square hollow sections --------------------

double ConcreteMaterialRectangularHollowSectionSizeClass::GetrootRadius() const
{
    return std::min({Getdepth() / 2, Getwidth() / 2, 2.5 * Getflange_thk()});
}

double ConcreteMaterialRectangularHollowSectionSizeClass::GettoeRadius() const
{
    const double tf = Getflange_thk();
    return std::min({(Getdepth() - 2 * tf) / 2, (Getwidth() - 2 * tf) / 2, 1.5 * tf});
}

namespace {

void AddOuterCorners(OutlineWriter& writer, double b, double D, double r)
{
    writer.Point(0, r)
        .Arc(r, D - r, 180, 90, r)
        .Arc(b - r, D - r, 90, 0, r)
        .Arc(b - r, r, 360, 270, r)
        .Arc(r, r, 270, 180, r)
        .Point(0, r);
}

void AddInnerCorners(OutlineWriter& writer, double b, double D, double t, double T, bool locked)
{
    writer.Arc(T + t, T + t, 180, 270, T, locked)
        .Arc(b - t - T, T + t, 270, 360, T, locked)
        .Arc(b - t - T, D - t - T, 0, 90, T, locked)
        .Arc(T + t, D - t - T, 90, 180, T, locked)
        .Point(t, T + t, locked);
}

} // namespace

void ConcreteMaterialRectangularHollowSectionSizeClass::AddOutlineFaces()
{
    const auto [D, b, tf, tw, r, T] = OutlineDimensionsOf(*this);
    OutlineWriter solid(CreateOutlineFace(fct_For3D));
    AddOuterCorners(solid, b, D, r);
    solid.Point(tf, T + tf, true, true);
    AddInnerCorners(solid, b, D, tf, T, true);
    OutlineWriter outside(CreateOutlineFace(fct_For2D));
    AddOuterCorners(outside, b, D, r);
    OutlineWriter bore(CreateOutlineFace(fct_For2DHole));
    AddInnerCorners(bore, b, D, tf, T, false);
}

// -------------------- Inverted T --------------------

double ConcreteMaterialInvertTSizeClass::GetrootRadius() const
{
    const double tf = Getflange_thk();
    const double tw = Getweb_thk();
    return std::min({1.5 * tw, 1.5 * tf, (Getwidth() - tw) / 2, Getdepth() - tf});
}

void ConcreteMaterialInvertTSizeClass::AddOutlineFaces()
{
    const auto [D, b, tf, tw, r, T] = OutlineDimensionsOf(*this);
    OutlineWriter(CreateOutlineFace())
        .Point(0, 0)
        .Point(0, tf)
        .Arc((b - tw) / 2 - r, tf + r, 270, 360, r)
        .Point((b - tw) / 2, tf + D)
        .Point((b + tw) / 2, tf + D)
        .Arc((b + tw) / 2 + r, tf + r, 180, 270, r)
        .Point(b, tf)
        .Point(b, 0)
        .Point(0, 0);
}

// -------------------- Flat plate --------------------

void ConcreteMaterialMildFlatPlateSizeClass::AddOutlineFaces()
{
    const auto [D, b, tf, tw, r, T] = OutlineDimensionsOf(*this);
    OutlineWriter(CreateOutlineFace()).Point(0, 0).Point(0, D).Point(b, D).Point(b, 0).Point(0, 0);
}
