#include "materials/steel_section_formulas.h"

#include "materials/built_up_section.h"
#include "materials/steel_size.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;

double TopHatSlope(const SteelSectionDimensions& size)
{
    return std::hypot((size.B - size.d) / 2 - size.s, size.D);
}

} // namespace

double SteelSectionArea(SteelType type, const SteelSectionDimensions& size)
{
    const auto& [D, B, tf, tw, d, s] = size;
    switch (type) {
    case EA:
        return D * tf + tf * (D - tf);
    case UB:
    case UC:
    case TFB:
        return 2 * B * tf + tw * (D - 2 * tf);
    case CH:
        return 2 * (B - tw) * tf + tw * D;
    case CHS:
        return Pi * D * D / 4 - Pi * (D - 2 * tw) * (D - 2 * tw) / 4;
    case RB:
        return Pi * D * D / 4;
    case ZPR:
    case CPR:
        return 2 * (B - tf) * tf + tf * D + (d > tf ? 2 * (d - tf) * tf : 0);
    case RHS:
    case SHS:
        return 2 * (B - 2 * tf) * tf + 2 * D * tf;
    case IT:
        return B * tf + tw * (D - tf);
    case UA:
        return tf * (B - tf) + tf * D;
    case MSF:
        return B * D;
    case LSB:
        return 4 * (B - tw) * tw + tw * D + 2 * (tf - 2 * tw) * tw;
    case TH:
        return (2 * s + 2 * TopHatSlope(size) + d) * tw;
    case SP:
    case NotDef:
        break;
    }
    return 0;
}

double SteelOutsidePerimeter(SteelType type, const SteelSectionDimensions& size)
{
    const auto& [D, B, tf, tw, d, s] = size;
    switch (type) {
    case EA:
        return 4 * D;
    case UB:
    case UC:
    case TFB:
        return 2 * (2 * B + D - tw);
    case CH:
        return 2 * (B + D) + 2 * (B - tw);
    case CHS:
    case RB:
        return Pi * D;
    case ZPR:
    case CPR:
        if (tf >= d) {
            return 2 * B + 2 * D + 2 * (B - tf);
        }
        return 2 * B + 2 * d + 2 * (d - tf) + 2 * (D - tf) + 2 * (B - tf);
    case RHS:
    case SHS:
        // Outer and inner faces together.
        return 4 * (B + D - 2 * tf);
    case IT:
        // Flange underside B, its edges 2 tf, its top B - tw, the stem's sides 2 (D - tf) and top tw.
        return 2 * (B + D);
    case UA:
    case MSF:
        return 2 * (B + D);
    case LSB:
        return 2 * B + 2 * D + 2 * (B - tw);
    case TH:
        return 2 * (2 * s + 2 * TopHatSlope(size) + d);
    case SP:
    case NotDef:
        break;
    }
    return 0;
}

double HollowSectionOuterRadius(double wall)
{
    return wall <= 3 ? 2.0 * wall : 2.5 * wall;
}

namespace {

// A solid rectangle b wide and h deep whose four corners are rounded to radius r, about its centre.
struct RoundedRectangle
{
    double b;
    double h;
    double r;

    double Area() const { return b * h - (4 - Pi) * r * r; }
    // Second moment about the axis parallel to b: the full rectangle less four corner spandrels (the
    // r x r square less its quarter disc), each moved to its place by the parallel-axis rule.
    double I() const { return b * h * h * h / 12 - 4 * SpandrelSecondMoment(h); }
    double Iy() const { return RoundedRectangle{h, b, r}.I(); }
    // Plastic modulus about the same axis: twice the first moment of each half.
    double S() const { return b * h * h / 4 - 4 * SpandrelFirstMoment(h); }
    double Sy() const { return RoundedRectangle{h, b, r}.S(); }

private:
    double SquareCentre(double depth) const { return depth / 2 - r / 2; }
    double DiscCentroid(double depth) const { return depth / 2 - r + 4 * r / (3 * Pi); }
    double SpandrelSecondMoment(double depth) const
    {
        const double square = r * r * r * r / 12 + r * r * SquareCentre(depth) * SquareCentre(depth);
        const double discArea = Pi * r * r / 4;
        const double discOwn = (Pi / 16 - 4 / (9 * Pi)) * r * r * r * r;
        return square - (discOwn + discArea * DiscCentroid(depth) * DiscCentroid(depth));
    }
    double SpandrelFirstMoment(double depth) const
    {
        return r * r * SquareCentre(depth) - Pi * r * r / 4 * DiscCentroid(depth);
    }
};

} // namespace

HollowSectionProperties RectangularHollowSection(double B, double D, double t)
{
    const double outerRadius = HollowSectionOuterRadius(t);
    const RoundedRectangle outer{B, D, outerRadius};
    const RoundedRectangle inner{B - 2 * t, D - 2 * t, outerRadius - t};
    HollowSectionProperties section;
    section.area = outer.Area() - inner.Area();
    section.Ix = outer.I() - inner.I();
    section.Iy = outer.Iy() - inner.Iy();
    section.Sx = outer.S() - inner.S();
    section.Sy = outer.Sy() - inner.Sy();
    // Thin-walled closed section (Bredt) on the wall's mid-line, corners of the mid-line radius, with the
    // open-section part t^3 p / 3 added.
    const double midRadius = outerRadius - t / 2;
    const double perimeter = 2 * ((B - t) + (D - t)) - 2 * midRadius * (4 - Pi);
    const double enclosed = (B - t) * (D - t) - midRadius * midRadius * (4 - Pi);
    section.J = t * t * t * perimeter / 3 + 4 * enclosed * enclosed * t / perimeter;
    return section;
}

// -------------------- The size --------------------

namespace {

SteelSectionDimensions DimensionsOf(const SteelMaterialSizeClass& size)
{
    return {size.Getdepth(),   size.Getwidth(), size.Getflange_thk(),
            size.Getweb_thk(), size.Getd(),     size.Getsp1()};
}

bool AllPositive(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double value) { return value > 0; });
}

// Universal beams and columns: the plastic moduli of two flanges and a web, root fillets left out.
bool RecalculateIBeam(SteelMaterialSizeClass& size, const SteelSectionDimensions& dim)
{
    const auto& [D, B, tf, tw, d, s] = dim;
    const double hw = D - 2 * tf;
    if (!AllPositive({B, tf, tw, hw})) {
        return false;
    }
    size.SetSxx((B * tf * (hw + tf) + hw * hw * tw / 4) / 1000);
    size.SetSyy((B * B * tf / 2 + tw * tw * hw / 4) / 1000);
    return true;
}

// Channels: the plastic moduli, root fillets left out. About the y axis the equal-area axis lies in the
// web when the web holds at least half the area (D tw >= 2 tf bw), else in the flanges.
bool RecalculateChannel(SteelMaterialSizeClass& size, const SteelSectionDimensions& dim)
{
    const auto& [D, B, tf, tw, d, s] = dim;
    const double bw = B - tw;
    if (!AllPositive({D, tf, tw, bw, D - 2 * tf})) {
        return false;
    }
    size.SetSxx(((B - tw) * tf * (D - tf) + D * D * tw / 4) / 1000);
    if (D * tw >= 2 * tf * bw) {
        size.SetSyy((D * tw * tw / 4 + tf * bw * (B - tf * bw / D)) / 1000);
    } else {
        size.SetSyy((B * D * tw / 2 + bw * bw * tf / 2 - D * D * tw * tw / (8 * tf)) / 1000);
    }
    return true;
}

// The first grade, named and valued for the family's default when it is still blank; its yield stress.
double RoundBarYieldStress(SteelMaterialSizeClass& size, SteelType type)
{
    SteelMaterialGradeClass* grade = size.GetGrade(1);
    if (!grade) {
        return 0;
    }
    const bool small = size.Getdepth() <= 165;
    const char* name = small ? (type == RB ? "N500" : "210") : "250";
    const int32_t value = small ? (type == RB ? 500 : 210) : 250;
    if (grade->Getname().isEmpty()) {
        grade->Setname(QString::fromLatin1(name));
    }
    if (grade->GetgradeValues() == 0) {
        grade->SetgradeValues(value);
    }
    return grade->GetgradeValues();
}

// Round tubes and bars. The area and second moment count a slender wall only in proportion (the same
// slenderness limit as built-up tubes); the moduli and torsion constant take the full wall.
bool RecalculateRound(SteelMaterialSizeClass& size, SteelType type, const SteelSectionDimensions& dim)
{
    const double D = dim.D;
    const double t = type == RB ? D / 2 : dim.tw;
    if (!AllPositive({D, t}) || 2 * t > D) {
        return false;
    }
    const double fy = RoundBarYieldStress(size, type);
    if (!(fy > 0)) {
        return false;
    }
    const double te = std::min(t, t * (DorvBuilUpElementClass::TubeSlendernessLimit / fy) / (D / t));
    const double inner = D - 2 * te;
    const double area = (D * D - inner * inner) * Pi / 4;
    size.Setcsa(area);
    size.Setmass(area * size.Getdensity() / 1e6);
    const double I = (std::pow(D, 4) - std::pow(inner, 4)) * Pi / 64;
    size.SetIxx(I / 1e6);
    size.SetZxx((std::pow(D, 4) - std::pow(D - 2 * t, 4)) * Pi / (32 * D) / 1000);
    size.SetIyy(size.GetIxx());
    size.SetZyy(size.GetZxx());
    size.SetRxx(std::sqrt(I / area));
    size.SetRyy(size.GetRxx());
    size.SetCx(0);
    size.SetCy(0);
    const double R = D / 2;
    size.SetJxy((std::pow(R, 4) - std::pow(R - t, 4)) * Pi / 2000);
    // The catalogue's factor 1.333 for 4/3 (the tube's plastic modulus is 4/3 (R^3 - r^3)).
    const double plastic = (R * R * R - (R - t) * (R - t) * (R - t)) * 1.333 / 1000;
    size.SetSxx(plastic);
    size.SetSyy(plastic);
    return true;
}

// Rectangular and square tubes with the nominal wall and rounded corners, as the makers' tables of
// AS/NZS 1163 sections give them (their areas, moduli and torsion constants follow from these shapes).
bool RecalculateHollow(SteelMaterialSizeClass& size, const SteelSectionDimensions& dim)
{
    const double D = dim.D;
    const double B = dim.B;
    const double t = dim.tf;
    if (!AllPositive({t, B - 2 * t, D - 2 * t})) {
        return false;
    }
    const HollowSectionProperties section = RectangularHollowSection(B, D, t);
    size.Setcsa(section.area);
    size.Setmass(section.area * size.Getdensity() / 1e6);
    size.SetIxx(section.Ix / 1e6);
    size.SetIyy(section.Iy / 1e6);
    size.SetZxx(section.Ix / (D / 2) / 1000);
    size.SetZyy(section.Iy / (B / 2) / 1000);
    size.SetCx(B / 2);
    size.SetCy(D / 2);
    size.SetRxx(std::sqrt(section.Ix / section.area));
    size.SetRyy(std::sqrt(section.Iy / section.area));
    size.SetJxy(section.J / 1000);
    size.SetIw(0);
    size.SetSxx(section.Sx / 1000);
    size.SetSyy(section.Sy / 1000);
    return true;
}

// Plastic modulus of a tee about its major axis, flange b x tf under a stem tw x (D - tf): the
// equal-area axis lies in the flange when the flange holds at least half the area.
double TeePlasticModulus(double D, double b, double tf, double tw)
{
    const double hs = D - tf;
    const double area = b * tf + tw * hs;
    if (b * tf >= area / 2) {
        const double yp = area / (2 * b);
        return b * yp * yp / 2 + b * (tf - yp) * (tf - yp) / 2 + tw * hs * (tf + hs / 2 - yp);
    }
    const double yp = tf + (area / 2 - b * tf) / tw;
    return b * tf * (yp - tf / 2) + tw * (yp - tf) * (yp - tf) / 2 + tw * (D - yp) * (D - yp) / 2;
}

double FirstGradeYieldStress(const SteelMaterialSizeClass& size)
{
    const SteelMaterialGradeClass* grade = size.GetGrade(1);
    return grade ? grade->GetgradeValues() : 0;
}

// Inverted tees; with LimitWidth the stem and flange outstands count only up to their slenderness
// limits. Distances from the flange's outer face.
bool RecalculateTee(SteelMaterialSizeClass& size, const SteelSectionDimensions& dim)
{
    const auto& [D, B, tf, tw, d, s] = dim;
    const double hs = D - tf;
    const double fy = FirstGradeYieldStress(size);
    if (!AllPositive({B, tf, tw, hs}) || (size.GetlimitWidth() && !(fy > 0))) {
        return false;
    }
    const double csa = hs * tw + B * tf;
    size.Setcsa(csa);
    size.Setmass(csa * size.Getdensity() / 1e6);
    double b = B;
    double Ixx = 0;
    double Iyy = 0;
    if (size.GetlimitWidth()) {
        const double hse = std::min(hs, 343 * tw / std::sqrt(fy));
        b = std::min(B, 2 * 343 * tf / std::sqrt(fy) + tw);
        const double Ae = hse * tw + b * tf;
        const double Cx = (tf * tf * b / 2 + hse * tw * (hse / 2 + tf)) / Ae;
        size.SetCx(Cx);
        size.SetCy(b / 2);
        const double Ie = b * tf * tf * tf / 12 + b * tf * (Cx - tf / 2) * (Cx - tf / 2) +
                          tw * hse * hse * hse / 12 + hse * tw * (hse / 2 + tf - Cx) * (hse / 2 + tf - Cx);
        size.SetRxx(std::sqrt(Ie / Ae));
        size.SetZxx(Ie / (hse + tf - Cx) / 1000);
        Iyy = (tw * tw * tw * hse + b * b * b * tf) / 12;
        size.SetZyy(Iyy / (b / 2) / 1000);
        size.SetRyy(std::sqrt(Iyy / Ae));
        const double yg = (B * tf * tf / 2 + hs * tw * (hs / 2 + tf)) / csa;
        const double Ig = B * tf * tf * tf / 12 + B * tf * (yg - tf / 2) * (yg - tf / 2) +
                          tw * hs * hs * hs / 12 + hs * tw * (hs / 2 + tf - yg) * (hs / 2 + tf - yg);
        Ixx = std::max(Ie, Ig);
    } else {
        const double Cx = (tf * tf * B / 2 + hs * tw * (hs / 2 + tf)) / csa;
        size.SetCx(Cx);
        Ixx = B * tf * tf * tf / 12 + B * tf * (Cx - tf / 2) * (Cx - tf / 2) + tw * hs * hs * hs / 12 +
              hs * tw * (hs / 2 + tf - Cx) * (hs / 2 + tf - Cx);
        size.SetRxx(std::sqrt(Ixx / csa));
        size.SetZxx(Ixx / (D - Cx) / 1000);
        size.SetZmax(Ixx / Cx / 1000);
        size.SetZmin(Ixx / (D - Cx) / 1000);
        Iyy = (tw * tw * tw * hs + B * B * B * tf) / 12;
        size.SetRyy(std::sqrt(Iyy / csa));
        size.SetCy(B / 2);
        size.SetZyy(Iyy / (B / 2) / 1000);
    }
    size.SetJxy((tf * tf * tf * b + tw * tw * tw * hs) / 3000);
    size.SetIw(b * b * b * (D - tf / 2) * (D - tf / 2) * tf / 1.2e10);
    size.SetIxx(Ixx / 1e6);
    size.SetIyy(Iyy / 1e6);
    size.SetSxx(TeePlasticModulus(D, b, tf, tw) / 1000);
    size.SetSyy((B * B * tf + tw * tw * hs) / 4 / 1000);
    return true;
}

// Flat bars; with LimitWidth the elastic and plastic moduli count a slender bar only up to 20 times its
// thickness.
bool RecalculateFlat(SteelMaterialSizeClass& size, const SteelSectionDimensions& dim)
{
    const double D = dim.D;
    const double B = dim.B;
    if (!AllPositive({B, D})) {
        return false;
    }
    const bool limited = size.GetlimitWidth();
    const double De = limited ? std::min(D, 20 * B) : D;
    const double Be = limited ? std::min(B, 20 * D) : B;
    size.Setflange_thk(std::min(D, B) / 10);
    size.Setweb_thk(B);
    const double area = B * D;
    size.Setcsa(area);
    size.Setmass(area * size.Getdensity() / 1e6);
    const double Ix = D * D * D * B / 12;
    const double Iy = B * B * B * D / 12;
    size.SetIxx(Ix / 1e6);
    size.SetIyy(Iy / 1e6);
    size.SetZxx(De * De * Be / 6 / 1000);
    size.SetZyy(Be * Be * De / 6 / 1000);
    size.SetRxx(std::sqrt(Ix / area));
    size.SetRyy(std::sqrt(Iy / area));
    const double J = std::pow(std::min(B, D), 3) * std::max(B, D) / 3000;
    size.SetJxy(J);
    size.SetIw(J / 100000);
    size.SetCx(B / 2);
    size.SetCy(D / 2);
    // A solid rectangle's plastic modulus is b d^2 / 4, one and a half times its elastic modulus.
    size.SetSxx(De * De * Be / 4 / 1000);
    size.SetSyy(Be * Be * De / 4 / 1000);
    return true;
}

} // namespace

double SteelMaterialSizeClass::GetsectionArea() const
{
    return SteelSectionArea(GettypeOfSteel(), DimensionsOf(*this));
}

double SteelMaterialSizeClass::GetoutsidePerimeter() const
{
    return SteelOutsidePerimeter(GettypeOfSteel(), DimensionsOf(*this));
}

bool SteelMaterialSizeClass::RecalculateProperties()
{
    const SteelType type = GettypeOfSteel();
    const SteelSectionDimensions dimensions = DimensionsOf(*this);
    switch (type) {
    case UB:
    case UC:
        return RecalculateIBeam(*this, dimensions);
    case CH:
        return RecalculateChannel(*this, dimensions);
    case CHS:
    case RB:
        return RecalculateRound(*this, type, dimensions);
    case RHS:
    case SHS:
        return RecalculateHollow(*this, dimensions);
    case IT:
        return RecalculateTee(*this, dimensions);
    case MSF:
        return RecalculateFlat(*this, dimensions);
    default:
        return false;
    }
}
