#include <gtest/gtest.h>

#include "materials/steel_section_formulas.h"
#include "materials/steel_size.h"
#include "steel_test_family.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;

// -------------------- Area and perimeter --------------------

struct ClosedFormCase
{
    SteelType family;
    SteelSectionDimensions dimensions; // D, B, tf, tw, d, s
    double area;
    double perimeter;
};

// One size per family, worked by hand:
// EA 75x75x6: 75 x 6 + 6 x 69 = 864; 4 x 75.
// UB 310UB40.4 (304, 165, 10.2, 6.1): 2 x 165 x 10.2 + 6.1 x 283.6 = 5095.96; 2 (330 + 304 - 6.1).
// CH 150PFC (150, 75, 9.5, 6): 2 x 69 x 9.5 + 6 x 150 = 2211; 2 (75 + 150) + 2 x 69 = 588.
// CHS 100 x 5: pi (100^2 - 90^2) / 4 = 475 pi; 100 pi. RB 20: 100 pi; 20 pi.
// ZPR 200 x 76 x 2 with 20 lips: 2 x 74 x 2 + 2 x 200 + 2 x 18 x 2 = 768;
//   2 x 76 + 2 x 20 + 2 x 18 + 2 x 198 + 2 x 74 = 772. Without lips: 696; 2 x 76 + 2 x 200 + 2 x 74 = 700.
// RHS 100 x 50 x 4: 2 x 42 x 4 + 2 x 100 x 4 = 1136; outer and inner faces 4 (150 - 8) = 568.
// IT flange 100 x 10, overall depth 100, stem 8: 1000 + 8 x 90 = 1720; its outline
//   100 + 2 x 10 + 92 + 2 x 90 + 8 = 400.
// UA 100 x 75 x 6: 6 x 69 + 6 x 100 = 1014; 2 (75 + 100). MSF 100 x 10: 1000; 220.
// LSB 200 x 45, flanges 15 deep, 1.6 thick: 4 x 43.4 x 1.6 + 1.6 x 200 + 2 x 11.8 x 1.6 = 635.52;
//   90 + 400 + 2 x 43.4 = 576.8.
// TH 40 deep, 100 wide, top 30, lips 15, 1 thick: slope sqrt(20^2 + 40^2) = sqrt(2000);
//   (30 + 2 sqrt(2000) + 30) x 1; twice that.
const ClosedFormCase closedFormCases[] = {
    {EA, {75, 75, 6, 0, 0, 0}, 864, 300},
    {UB, {304, 165, 10.2, 6.1, 0, 0}, 5095.96, 1255.8},
    {UC, {304, 165, 10.2, 6.1, 0, 0}, 5095.96, 1255.8},
    {TFB, {304, 165, 10.2, 6.1, 0, 0}, 5095.96, 1255.8},
    {CH, {150, 75, 9.5, 6, 0, 0}, 2211, 588},
    {CHS, {100, 0, 0, 5, 0, 0}, 475 * Pi, 100 * Pi},
    {RB, {20, 0, 0, 0, 0, 0}, 100 * Pi, 20 * Pi},
    {ZPR, {200, 76, 2, 0, 20, 0}, 768, 772},
    {CPR, {200, 76, 2, 0, 0, 0}, 696, 700},
    {RHS, {100, 50, 4, 0, 0, 0}, 1136, 568},
    {SHS, {50, 50, 4, 0, 0, 0}, 736, 368},
    {IT, {100, 100, 10, 8, 0, 0}, 1720, 400},
    {UA, {100, 75, 6, 0, 0, 0}, 1014, 350},
    {MSF, {100, 10, 0, 0, 0, 0}, 1000, 220},
    {LSB, {200, 45, 15, 1.6, 0, 0}, 635.52, 576.8},
    {TH, {40, 100, 0, 1, 30, 15}, 60 + 2 * std::sqrt(2000.0), 120 + 4 * std::sqrt(2000.0)},
    {SP, {200, 45, 15, 1.6, 0, 0}, 0, 0},
    {NotDef, {200, 45, 15, 1.6, 0, 0}, 0, 0},
};

} // namespace

TEST(SteelSectionFormulasTest, AreaAndPerimeterPerFamily)
{
    for (const ClosedFormCase& row : closedFormCases) {
        EXPECT_NEAR(SteelSectionArea(row.family, row.dimensions), row.area, 1e-9)
            << static_cast<int>(row.family);
        EXPECT_NEAR(SteelOutsidePerimeter(row.family, row.dimensions), row.perimeter, 1e-9)
            << static_cast<int>(row.family);
    }
}

TEST(SteelSectionFormulasTest, SizeAnswersFromItsFamilyAndDimensions)
{
    SteelTestSize angle(EA);
    angle.size->Setdepth(75);
    angle.size->Setwidth(75);
    angle.size->Setflange_thk(6);
    angle.size->Setcsa(999);
    // The web thickness plays no part in an angle's area; the stored csa none either.
    EXPECT_DOUBLE_EQ(angle.size->GetsectionArea(), 864);
    EXPECT_DOUBLE_EQ(angle.size->GetoutsidePerimeter(), 300);
    auto loose = DorvCreate<SteelMaterialSizeClass>(nullptr);
    loose->Setdepth(75);
    EXPECT_DOUBLE_EQ(loose->GetsectionArea(), 0) << "no family, no closed form";
}

// -------------------- Recalculation --------------------

namespace {

// Every stored property, to compare before and after.
std::vector<double> StoredValues(const SteelMaterialSizeClass& size)
{
    const SteelMaterialSizeSaveDataType& r = size.GetsaveData();
    return {r.depth, r.width, r.Flange_thk, r.Web_thk, r.Mass, r.csa, r.Jxy, r.Iw, r.Ixx,  r.Zxx,
            r.Sxx,   r.Rxx,   r.Cx,         r.Iyy,     r.Zyy,  r.Syy, r.Ryy, r.Cy, r.Zmax, r.Zmin};
}

struct PropertyRow
{
    const char* name;
    double (SteelMaterialSizeClass::*get)() const;
    double value;
};

void ExpectProperties(const SteelMaterialSizeClass& size, std::initializer_list<PropertyRow> rows,
                      double tolerance)
{
    for (const PropertyRow& row : rows) {
        const double actual = (size.*row.get)();
        EXPECT_NEAR(actual, row.value, tolerance * std::max(1.0, std::fabs(row.value))) << row.name;
    }
}

using S = SteelMaterialSizeClass;

SteelTestSize MakeSize(SteelType family, double depth, double width, double flange, double web)
{
    SteelTestSize fixture(family);
    fixture.size->Setdepth(depth);
    fixture.size->Setwidth(width);
    fixture.size->Setflange_thk(flange);
    fixture.size->Setweb_thk(web);
    return fixture;
}

SteelMaterialGradeClass* AddGrade(SteelMaterialSizeClass& size, const char* name, int32_t yield)
{
    SteelMaterialGradeClass* grade = size.CreateAndAddGrade();
    grade->Setname(QString::fromLatin1(name));
    grade->SetgradeValues(yield);
    return grade;
}

} // namespace

// 310UB40.4 without its root fillets, hw = 304 - 2 x 10.2 = 283.6:
// Sxx = (165 x 10.2 x 293.8 + 283.6^2 x 6.1 / 4) / 1000 = (494465.4 + 122654.16) / 1000 = 617.12;
// Syy = (165^2 x 10.2 / 2 + 6.1^2 x 283.6 / 4) / 1000 = (138847.5 + 2638.19) / 1000 = 141.49.
// (The tables' 633 and 142 include the fillets, which these closed forms leave out.)
TEST(SteelSectionFormulasTest, BeamsRecalculateTheirPlasticModuli)
{
    for (const SteelType family : {UB, UC}) {
        SteelTestSize fixture = MakeSize(family, 304, 165, 10.2, 6.1);
        fixture.size->Setcalculated(true);
        ASSERT_TRUE(fixture.size->RecalculateProperties());
        ExpectProperties(*fixture.size, {{"Sxx", &S::GetSxx, 617.119564}, {"Syy", &S::GetSyy, 141.485689}},
                         1e-9);
        EXPECT_TRUE(fixture.size->Getmodified());
        EXPECT_FALSE(fixture.size->Getcalculated());
    }
}

// Channels about y: with the equal-area axis in the web (100 x 30, tf 5, tw 10: web 1000 mm^2 against
// flanges 200) it lies 6 mm from the back, S = 100 x 6^2 / 2 + 100 x 4^2 / 2 + 2 x 20 x 5 x (4 + 10)
// = 5400 mm^3. In the flanges (100 x 100, tf 10, tw 5: web 500 against 1900) it lies 40 mm from the
// back, S = 500 x 37.5 + 2 x 10 x 35^2 / 2 + 2 x 10 x 60^2 / 2 = 67000 mm^3.
// Sxx = (bw tf (D - tf) + D^2 tw / 4): (20 x 5 x 95 + 25000) = 34500 and (95 x 10 x 90 + 12500) = 98000.
TEST(SteelSectionFormulasTest, ChannelPlasticModulusFindsItsEqualAreaAxis)
{
    const struct
    {
        double depth, width, flange, web, Sxx, Syy;
    } cases[] = {{100, 30, 5, 10, 34.5, 5.4}, {100, 100, 10, 5, 98, 67}};
    for (const auto& row : cases) {
        SteelTestSize fixture = MakeSize(CH, row.depth, row.width, row.flange, row.web);
        ASSERT_TRUE(fixture.size->RecalculateProperties());
        ExpectProperties(*fixture.size, {{"Sxx", &S::GetSxx, row.Sxx}, {"Syy", &S::GetSyy, row.Syy}}, 1e-12);
    }
}

// CHS 100 x 5, grade 350: te = 5 x (23000 / 350) / 20 = 16.4, so the full wall counts.
// csa = 475 pi = 1492.257; I = pi (100^4 - 90^4) / 64 = 1.688115e6; Z = pi (100^4 - 90^4) / 3200 / 1000
// = 33.762; r = sqrt(I / csa) = 33.634; J = pi (50^4 - 45^4) / 2000 = 3376.23 (twice I);
// S = (50^3 - 45^3) x 1.333 / 1000 = 45.155; mass 1492.257 x 7850 / 10^6 = 11.714.
TEST(SteelSectionFormulasTest, CircularTubeFromItsDiameterAndWall)
{
    SteelTestSize fixture = MakeSize(CHS, 100, 95, 0, 5);
    AddGrade(*fixture.size, "C350", 350);
    ASSERT_TRUE(fixture.size->RecalculateProperties());
    ExpectProperties(*fixture.size,
                     {{"csa", &S::Getcsa, 1492.2565104551518},
                      {"Mass", &S::Getmass, 11.714213607072942},
                      {"Ixx", &S::GetIxx, 1.6881151774523904},
                      {"Iyy", &S::GetIyy, 1.6881151774523904},
                      {"Zxx", &S::GetZxx, 33.76230354904781},
                      {"Rxx", &S::GetRxx, 33.63406011768428},
                      {"Jxy", &S::GetJxy, 3376.2303549047806},
                      {"Sxx", &S::GetSxx, 45.155375},
                      {"Syy", &S::GetSyy, 45.155375},
                      {"Cx", &S::GetCx, 0}},
                     1e-9);
    EXPECT_EQ(fixture.size->GetGrade(1)->Getname(), QStringLiteral("C350"));
}

// 500 x 3 at 350 MPa: te = 3 x 65.714 / 166.67 = 1.18286, csa = pi (500^2 - 497.634^2) / 4 = 1853.63
// against the gross 4684.11; the moduli, torsion constant and plastic modulus keep the full wall.
TEST(SteelSectionFormulasTest, SlenderTubeWallCountsInProportionForAreaAndSecondMomentOnly)
{
    SteelTestSize fixture = MakeSize(CHS, 500, 495, 0, 3);
    AddGrade(*fixture.size, "C350", 350);
    ASSERT_TRUE(fixture.size->RecalculateProperties());
    const double te = 3 * (23000.0 / 350) / (500.0 / 3);
    const double inner = 500 - 2 * te;
    ExpectProperties(*fixture.size,
                     {{"csa", &S::Getcsa, 1853.6320925561138},
                      {"Ixx", &S::GetIxx, Pi * (std::pow(500, 4) - std::pow(inner, 4)) / 64 / 1e6},
                      {"Zxx", &S::GetZxx, Pi * (std::pow(500, 4) - std::pow(494, 4)) / 32 / 500 / 1000},
                      {"Jxy", &S::GetJxy, Pi * (std::pow(250, 4) - std::pow(247, 4)) / 2000},
                      {"Sxx", &S::GetSxx, (std::pow(250, 3) - std::pow(247, 3)) * 1.333 / 1000}},
                     1e-9);
}

TEST(SteelSectionFormulasTest, RoundShapesTakeTheirDefaultGradeByDiameter)
{
    const struct
    {
        SteelType family;
        double diameter;
        const char* name;
        int32_t yield;
    } cases[] = {
        {RB, 20, "N500", 500}, {RB, 170, "250", 250}, {CHS, 165, "210", 210}, {CHS, 170, "250", 250}};
    for (const auto& row : cases) {
        SteelTestSize fixture = MakeSize(row.family, row.diameter, row.diameter, 0, 4);
        fixture.size->CreateAndAddGrade();
        ASSERT_TRUE(fixture.size->RecalculateProperties()) << row.diameter;
        EXPECT_EQ(fixture.size->GetGrade(1)->Getname(), QString::fromLatin1(row.name));
        EXPECT_EQ(fixture.size->GetGrade(1)->GetgradeValues(), row.yield);
    }
    // A 20 mm bar is solid, whatever its wall: csa 100 pi, S = 10^3 x 1.333 / 1000.
    SteelTestSize bar = MakeSize(RB, 20, 20, 0, 4);
    AddGrade(*bar.size, "", 0);
    ASSERT_TRUE(bar.size->RecalculateProperties());
    ExpectProperties(*bar.size,
                     {{"csa", &S::Getcsa, 100 * Pi},
                      {"Sxx", &S::GetSxx, 1.333},
                      {"Ixx", &S::GetIxx, Pi * 160000 / 64 / 1e6}},
                     1e-12);
    // A named grade keeps its name and stress.
    SteelTestSize named = MakeSize(CHS, 60.3, 60.3, 0, 3.6);
    AddGrade(*named.size, "C350L0", 350);
    ASSERT_TRUE(named.size->RecalculateProperties());
    EXPECT_EQ(named.size->GetGrade(1)->Getname(), QStringLiteral("C350L0"));
    EXPECT_EQ(named.size->GetGrade(1)->GetgradeValues(), 350);
}

// -------------------- Hollow sections against the makers' published tables --------------------

namespace {

struct PublishedHollowSection
{
    const char* designation;
    SteelType family;
    double d, b, t;
    double mass, Ag, Ix, Zx, Sx, rx, Iy, Zy, Sy, ry, J;
};

// Rows copied from the published dimensions and properties of AS/NZS 1163 sections (C450L0), columns:
// mass kg/m, Ag mm^2, Ix 10^6 mm^4, Zx, Sx 10^3 mm^3, rx mm, Iy, Zy, Sy, ry, J 10^3 mm^4.
// SHS: OneSteel "Cold Formed Structural Hollow Sections & Profiles" (Aug 2006) Table 3.3(b), DuraGal
//   DualGrade SHS, https://issuu.com/onesteel/docs/coldformedcataug06/33 (reference table shs.tsv lines 9,
//   13, 16).
// RHS: Austube Mills "Design Capacity Tables for Structural Steel Hollow Sections", RHS DualGrade designed
//   as C450L0, https://www.scribd.com/doc/52580282/DCT-RHSDGrade (reference table rhs.tsv lines 12, 13, 21).
// clang-format off
const PublishedHollowSection publishedHollowSections[] = {
    {"50x50x5.0SHS", SHS, 50, 50, 5.0, 6.39, 814, 0.257, 10.3, 13.2, 17.8, 0.257, 10.3, 13.2, 17.8, 469},
    {"50x50x2.0SHS", SHS, 50, 50, 2.0, 2.93, 374, 0.141, 5.66, 6.66, 19.5, 0.141, 5.66, 6.66, 19.5, 226},
    {"40x40x3.0SHS", SHS, 40, 40, 3.0, 3.30, 421, 0.0932, 4.66, 5.72, 14.9, 0.0932, 4.66, 5.72, 14.9, 158},
    {"400x300x8.0RHS", RHS, 400, 300, 8.0, 84.2, 10700, 251, 1260, 1490, 153, 162, 1080, 1220, 123, 312000},
    {"400x200x16.0RHS", RHS, 400, 200, 16.0, 136, 17300, 335, 1670, 2140, 139, 113, 1130, 1320, 80.8, 290000},
    {"350x250x6.0RHS", RHS, 350, 250, 6.0, 54.4, 6930, 124, 706, 837, 134, 74.1, 593, 667, 103, 146000},
};
// clang-format on

} // namespace

// The published properties are of the nominal wall with rounded corners (outside radius 2 t up to 3 mm,
// 2.5 t above); they agree within the tables' three significant figures.
TEST(SteelSectionFormulasTest, HollowSectionsAgreeWithThePublishedTables)
{
    for (const PublishedHollowSection& row : publishedHollowSections) {
        SteelTestSize fixture = MakeSize(row.family, row.d, row.b, row.t, 0);
        ASSERT_TRUE(fixture.size->RecalculateProperties()) << row.designation;
        SCOPED_TRACE(row.designation);
        const SteelMaterialSizeClass& size = *fixture.size;
        // Three significant figures: half a unit in the third figure is at most 0.5 % of the value.
        const auto expectPublished = [](double actual, double published, const char* what) {
            EXPECT_NEAR(actual, published, 0.005 * published) << what;
        };
        expectPublished(size.Getmass(), row.mass, "mass");
        expectPublished(size.Getcsa(), row.Ag, "Ag");
        expectPublished(size.GetIxx(), row.Ix, "Ix");
        expectPublished(size.GetZxx(), row.Zx, "Zx");
        expectPublished(size.GetSxx(), row.Sx, "Sx");
        expectPublished(size.GetRxx(), row.rx, "rx");
        expectPublished(size.GetIyy(), row.Iy, "Iy");
        expectPublished(size.GetZyy(), row.Zy, "Zy");
        expectPublished(size.GetSyy(), row.Sy, "Sy");
        expectPublished(size.GetRyy(), row.ry, "ry");
        expectPublished(size.GetJxy(), row.J, "J");
        EXPECT_DOUBLE_EQ(size.GetIw(), 0);
    }
}

// 50 x 50 x 5 worked by hand: outer radius 12.5, inner 7.5; area 50^2 - 40^2 - (4 - pi)(12.5^2 - 7.5^2)
// = 900 - 85.84 = 814.16 mm^2. Mid-line radius 10: p = 4 x 45 - 20 (4 - pi) = 162.83,
// Ah = 45^2 - 100 (4 - pi) = 1939.16, J = 5^3 p / 3 + 4 Ah^2 5 / p = 6785 + 461868 = 468652 mm^4.
TEST(SteelSectionFormulasTest, RoundedCornerTubeWorkedByHand)
{
    const HollowSectionProperties section = RectangularHollowSection(50, 50, 5);
    EXPECT_NEAR(section.area, 900 - (4 - Pi) * 100, 1e-9);
    const double p = 180 - 20 * (4 - Pi);
    const double ah = 2025 - 100 * (4 - Pi);
    EXPECT_NEAR(section.J, 125 * p / 3 + 4 * ah * ah * 5 / p, 1e-6);
    EXPECT_NEAR(section.J, 468652, 1);
    EXPECT_DOUBLE_EQ(section.Ix, section.Iy);
    EXPECT_DOUBLE_EQ(HollowSectionOuterRadius(3), 6);
    EXPECT_DOUBLE_EQ(HollowSectionOuterRadius(3.2), 8);
}

// -------------------- Tees and flats --------------------

// Tee: flange 100 x 10, overall depth 100, stem 8 (hs = 90), gross section.
// csa 1720; Cx = (100^2 x 100 / 2 + 720 x 55) / 1720 = 25.9302; Ixx = 100 x 10^3 / 12 + 1000 x 20.9302^2
// + 8 x 90^3 / 12 + 720 x 29.0698^2 = 1.540845e6; Zxx = Ixx / 74.0698 = 20.8026e3; Zmax = Ixx / Cx;
// Iyy = (8^3 x 90 + 100^3 x 10) / 12 = 0.837173e6; Jxy = (1000 x 100 + 512 x 90) / 3000 = 48.693;
// Iw = 100^3 x 95^2 x 10 / 1.2e10 = 7.5208. Plastic: the flange holds 1000 of 1720 mm^2, so the
// equal-area axis lies 1720 / 200 = 8.6 into it: S = 100 x 8.6^2 / 2 + 100 x 1.4^2 / 2 + 720 x 46.4
// = 37204 mm^3; Syy = (100^2 x 10 + 8^2 x 90) / 4 = 26440 mm^3.
TEST(SteelSectionFormulasTest, InvertedTeeGrossSection)
{
    SteelTestSize fixture = MakeSize(IT, 100, 100, 10, 8);
    fixture.size->SetLimitWidth(false);
    ASSERT_TRUE(fixture.size->RecalculateProperties());
    ExpectProperties(*fixture.size,
                     {{"csa", &S::Getcsa, 1720},
                      {"Cx", &S::GetCx, 25.930232558139537},
                      {"Ixx", &S::GetIxx, 1.54084496124031},
                      {"Zxx", &S::GetZxx, 20.80261643118786},
                      {"Zmax", &S::GetZmax, 59.42272047832585},
                      {"Zmin", &S::GetZmin, 20.80261643118786},
                      {"Rxx", &S::GetRxx, 29.93058792847822},
                      {"Iyy", &S::GetIyy, 0.8371733333333333},
                      {"Zyy", &S::GetZyy, 16.743466666666666},
                      {"Cy", &S::GetCy, 50},
                      {"Jxy", &S::GetJxy, 48.693333333333335},
                      {"Iw", &S::GetIw, 7.520833333333333},
                      {"Sxx", &S::GetSxx, 37.204},
                      {"Syy", &S::GetSyy, 26.44}},
                     1e-9);

    // A stocky tee (limits 343 x 8 / sqrt(250) = 173.5 and 2 x 343 x 10 / sqrt(250) + 8 = 441.9 exceed
    // its stem and flange) gives the same section with LimitWidth.
    SteelTestSize limited = MakeSize(IT, 100, 100, 10, 8);
    AddGrade(*limited.size, "250", 250);
    ASSERT_TRUE(limited.size->RecalculateProperties());
    ExpectProperties(*limited.size,
                     {{"Cx", &S::GetCx, 25.930232558139537},
                      {"Ixx", &S::GetIxx, 1.54084496124031},
                      {"Zxx", &S::GetZxx, 20.80261643118786}},
                     1e-9);
}

// Tee whose stem holds most of the area: flange 50 x 5, stem 10 x 195 (2200 mm^2). The axis lies
// 5 + (1100 - 250) / 10 = 90 from the flange face: S = 250 x 87.5 + 10 x 85^2 / 2 + 10 x 110^2 / 2
// = 118500 mm^3.
TEST(SteelSectionFormulasTest, InvertedTeePlasticAxisInTheStem)
{
    SteelTestSize fixture = MakeSize(IT, 200, 50, 5, 10);
    fixture.size->SetLimitWidth(false);
    ASSERT_TRUE(fixture.size->RecalculateProperties());
    EXPECT_NEAR(fixture.size->GetSxx(), 118.5, 1e-9);
}

// Flat 200 x 5 with LimitWidth: De = min(200, 20 x 5) = 100; Zxx = 100^2 x 5 / 6 = 8333 mm^3 and the
// plastic modulus of the rectangle 100^2 x 5 / 4 = 12500 mm^3; Ixx = 200^3 x 5 / 12 = 3.333e6;
// Jxy = 5^3 x 200 / 3 = 8333 mm^4 and Iw a hundred-thousandth of it.
TEST(SteelSectionFormulasTest, FlatBarPlasticModulusIsOneAndAHalfTimesTheElastic)
{
    const struct
    {
        bool limitWidth;
        double Zxx, Sxx, Zyy, Syy;
    } cases[] = {{true, 100.0 * 100 * 5 / 6 / 1000, 12.5, 25.0 * 100 / 6 / 1000, 0.625},
                 {false, 200.0 * 200 * 5 / 6 / 1000, 50, 25.0 * 200 / 6 / 1000, 1.25}};
    for (const auto& row : cases) {
        SteelTestSize fixture = MakeSize(MSF, 200, 5, 0, 0);
        fixture.size->SetLimitWidth(row.limitWidth);
        ASSERT_TRUE(fixture.size->RecalculateProperties());
        ExpectProperties(*fixture.size,
                         {{"Zxx", &S::GetZxx, row.Zxx},
                          {"Sxx", &S::GetSxx, row.Sxx},
                          {"Zyy", &S::GetZyy, row.Zyy},
                          {"Syy", &S::GetSyy, row.Syy},
                          {"Flange_thk", &S::Getflange_thk, 0.5},
                          {"Web_thk", &S::Getweb_thk, 5},
                          {"Ixx", &S::GetIxx, 200.0 * 200 * 200 * 5 / 12 / 1e6},
                          {"Jxy", &S::GetJxy, 125.0 * 200 / 3000},
                          {"Iw", &S::GetIw, 125.0 * 200 / 3000 / 100000},
                          {"Cx", &S::GetCx, 2.5},
                          {"Cy", &S::GetCy, 100}},
                         1e-12);
    }
}

// -------------------- Nothing to compute, or nothing sound to compute from --------------------

TEST(SteelSectionFormulasTest, FamiliesWithoutFormulasChangeNothing)
{
    for (const SteelType family : {EA, UA, ZPR, CPR, SP, TFB, LSB, TH, NotDef}) {
        SteelTestSize fixture = MakeSize(family, 100, 75, 6, 6);
        fixture.size->SetSxx(9);
        const std::vector<double> before = StoredValues(*fixture.size);
        fixture.size->ReSetModified();
        EXPECT_FALSE(fixture.size->RecalculateProperties()) << static_cast<int>(family);
        EXPECT_EQ(StoredValues(*fixture.size), before);
        EXPECT_FALSE(fixture.size->Getmodified());
    }
}

TEST(SteelSectionFormulasTest, ZeroOrNegativeDimensionsStopTheRecalculationUnchanged)
{
    struct Case
    {
        SteelType family;
        double depth, width, flange, web;
        int32_t yield; // of a first grade; negative for none
    };
    const Case cases[] = {
        {UB, 304, 0, 10.2, 6.1, -1},  {UB, 304, 165, 0, 6.1, -1}, {UC, 304, 165, 10.2, -6, -1},
        {UB, 20, 165, 10.2, 6.1, -1}, {CH, 0, 75, 9.5, 6, -1},    {CH, 150, 75, 0, 6, -1},
        {CH, 150, 6, 9.5, 6, -1},     {CHS, 0, 0, 0, 5, 350},     {CHS, 100, 95, 0, 0, 350},
        {CHS, 100, 95, 0, 51, 350},   {CHS, 100, 95, 0, 5, -1},   {RB, -20, 0, 0, 0, 500},
        {RHS, 100, 50, 0, 0, -1},     {SHS, 50, 0, 4, 0, -1},     {RHS, 100, 50, 25, 0, -1},
        {IT, 100, 100, 0, 8, 250},    {IT, 100, 100, 10, 0, 250}, {IT, 10, 100, 10, 8, 250},
        {IT, 100, 100, 10, 8, -1},    {MSF, 0, 10, 0, 0, -1},     {MSF, 100, -10, 0, 0, -1},
    };
    for (const Case& row : cases) {
        SteelTestSize fixture = MakeSize(row.family, row.depth, row.width, row.flange, row.web);
        if (row.yield >= 0) {
            AddGrade(*fixture.size, "G", row.yield);
        }
        const std::vector<double> before = StoredValues(*fixture.size);
        EXPECT_FALSE(fixture.size->RecalculateProperties())
            << static_cast<int>(row.family) << " " << row.depth << " " << row.width << " " << row.flange
            << " " << row.web;
        EXPECT_EQ(StoredValues(*fixture.size), before) << static_cast<int>(row.family);
    }
}

TEST(SteelSectionFormulasTest, CircularTubeWithoutAGradeStops)
{
    SteelTestSize fixture = MakeSize(CHS, 100, 95, 0, 5);
    EXPECT_FALSE(fixture.size->RecalculateProperties());
    EXPECT_DOUBLE_EQ(fixture.size->Getcsa(), 0);
    // Yield stress 0 on a grade: its default value is given first, and the tube is worked out.
    AddGrade(*fixture.size, "", 0);
    EXPECT_TRUE(fixture.size->RecalculateProperties());
    EXPECT_TRUE(std::isfinite(fixture.size->GetIxx()) && fixture.size->GetIxx() > 0);
}
