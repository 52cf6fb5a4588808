#include <gtest/gtest.h>

#include "common/settings/module_sections.h"
#include "common/settings/settings_record.h"
#include "concrete_test_material.h"
#include "materials/catalogue_material.h"
#include "materials/concrete_shapes.h"

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <ostream>
#include <vector>

namespace {

using S = ConcreteMaterialSizeClass;

struct Dimensions
{
    double D;
    double b;
    double tf;
    double tw;
};

// A size of the family's class under a material of that family.
class ConcreteShapesTest : public ::testing::Test
{
public:
    template <class T = S>
    std::unique_ptr<T> Size(ConcreteType family, const Dimensions& d)
    {
        materials.push_back(DorvCreate<TestConcreteMaterial>(nullptr));
        materials.back()->family = family;
        auto size = DorvCreate<T>(materials.back().get());
        size->Setdepth(d.D);
        size->Setwidth(d.b);
        size->Setflange_thk(d.tf);
        size->Setweb_thk(d.tw);
        return size;
    }

protected:
    std::vector<std::unique_ptr<TestConcreteMaterial>> materials;
};

// -------------------- Closed forms, worked by hand --------------------

// Circular hollow section D = 100, tw = 5 (Di = 90, R = 50):
//   csa = (100^2 - 90^2) pi / 4 = 475 pi = 1492.2565 mm2; mass = 1492.2565 x 2400 / 10^6 = 3.58142 kg/m
//   D^4 - Di^4 = 10^8 - 6.561 x 10^7 = 3.439 x 10^7
//   I = 3.439e7 x 11/224 = 1688794.6 mm4 -> Ixx 1.68879 (the catalogue's 22/7 for pi)
//   Zxx = 3.439e7 pi / (64 x 50) = 33762.3 mm3 -> 33.7623
//   Rxx = sqrt(1688794.6 / 1492.2565) = sqrt(1131.70) = 33.6408
//   Sxx = (50^3 - 45^3) x 1.333 = 33875 x 1.333 = 45155.4 mm3 -> 45.1554
TEST_F(ConcreteShapesTest, HollowCircleOf100By5)
{
    auto size = Size(ct_CHS, {100, 0, 0, 5});
    ASSERT_TRUE(size->RecalculateProperties());
    EXPECT_NEAR(size->Getcsa(), 1492.26, 0.005);
    EXPECT_NEAR(size->Getmass(), 3.58142, 1e-5);
    EXPECT_NEAR(size->GetIxx(), 1.68879, 5e-6);
    EXPECT_NEAR(size->GetZxx(), 33.7623, 5e-5);
    EXPECT_NEAR(size->GetRxx(), 33.6408, 5e-5);
    EXPECT_NEAR(size->GetSxx(), 45.1554, 5e-5);
    EXPECT_NEAR(size->GetSyy(), 45.1554, 5e-5);
    EXPECT_EQ(size->GetCx(), 0);
    EXPECT_EQ(size->GetCy(), 0);
    EXPECT_NEAR(size->GetIyy(), 1.68879, 5e-6);
    EXPECT_NEAR(size->GetZyy(), 33.7623, 5e-5);
    EXPECT_NEAR(size->GetRyy(), 33.6408, 5e-5);
}

// Flat plate D = 10, b = 100 (A = 1000 mm2):
//   Ixx = 100 x 10^3 / 12 = 8333.3 mm4 -> 0.00833; Zxx = 100 x 10^2 / 6 = 1666.7 mm3 -> 1.6667
//   Iyy = 10 x 100^3 / 12 = 833333 mm4 -> 0.8333; Zyy = 10 x 100^2 / 6 = 16666.7 mm3 -> 16.667
//   Rxx = sqrt(8333.3 / 1000) = 2.88675; Ryy = sqrt(833333 / 1000) = 28.8675
//   Jxy = 10^3 x 100 / 3 = 33333 mm4 -> 33.333; Iw = 33.333 / 10^5
TEST_F(ConcreteShapesTest, FlatPlateOf10By100)
{
    auto size = Size(ct_MSF, {10, 100, 0, 0});
    ASSERT_TRUE(size->RecalculateProperties());
    EXPECT_EQ(size->Getflange_thk(), 10);
    EXPECT_EQ(size->Getweb_thk(), 100);
    EXPECT_EQ(size->Getcsa(), 1000);
    EXPECT_NEAR(size->Getmass(), 2.4, 1e-12);
    EXPECT_NEAR(size->GetIxx(), 0.00833, 5e-6);
    EXPECT_NEAR(size->GetZxx(), 1.6667, 5e-5);
    EXPECT_NEAR(size->GetIyy(), 0.8333, 5e-5);
    EXPECT_NEAR(size->GetZyy(), 16.667, 5e-4);
    EXPECT_NEAR(size->GetRxx(), 2.88675, 5e-6);
    EXPECT_NEAR(size->GetRyy(), 28.8675, 5e-5);
    EXPECT_NEAR(size->GetJxy(), 33.333, 5e-4);
    EXPECT_NEAR(size->GetIw(), 0.000333, 5e-7);
    EXPECT_EQ(size->GetCx(), 50);
    EXPECT_EQ(size->GetCy(), 5);
    EXPECT_DOUBLE_EQ(size->GetSxx(), size->GetZxx());
    EXPECT_DOUBLE_EQ(size->GetSyy(), size->GetZyy());
}

struct PlasticCase
{
    const char* what;
    ConcreteType family;
    Dimensions dimensions;
    double Sxx;
    double Syy;
};

// Plastic moduli (10^3 mm3), each worked as the first moments of the two halves of the area about the
// axis that halves it:
// - UB 300 x 150, tf 10, tw 6: flanges 2 x 1500 x 145 = 435000, web 2 x (140 x 6) x 70 = 117600 -> 552.6;
//   about y: flanges 2 x 2 x (75 x 10) x 37.5 = 112500, web 2 x (3 x 280) x 1.5 = 2520 -> 115.02.
// - Channel 100 x 30, tf 5, tw 10 (bo = 20): about x 2 x 100 x 47.5 + 2 x 500 x 25 = 34500 -> 34.5;
//   about y the axis lies in the web at x = 1200 / 200 = 6: 100 x 6^2 / 2 + 100 x 4^2 / 2 + 200 x 14
//   = 5400 -> 5.4.
// - Channel 100 x 100, tf 10, tw 2 (bo = 98): about x 2 x 980 x 45 + 2 x 100 x 25 = 93200 -> 93.2;
//   about y the axis lies in the flanges at x = 46: web 200 x 45 = 9000, flanges 880 x 22 = 19360 and
//   1080 x 27 = 29160 -> 57.52.
// - RHS 200 x 100, t 10 (one wall all round): (100 x 200^2 - 80 x 180^2) / 4 = 352000 -> 352;
//   (100^2 x 200 - 80^2 x 180) / 4 = 212000 -> 212.
// - SHS 100, t 5 (its width field ignored): (100^3 - 90^3) / 4 = 67750 -> 67.75 both ways.
const PlasticCase plasticCases[] = {
    {"UniversalBeam", ct_UB, {300, 150, 10, 6}, 552.6, 115.02},
    {"ChannelAxisInWeb", ct_CH, {100, 30, 5, 10}, 34.5, 5.4},
    {"ChannelAxisInFlanges", ct_CH, {100, 100, 10, 2}, 93.2, 57.52},
    {"RectangularHollow", ct_RHS, {200, 100, 10, 0}, 352, 212},
    {"SquareHollow", ct_SHS, {100, 999, 5, 0}, 67.75, 67.75},
};

void PrintTo(const PlasticCase& row, std::ostream* out)
{
    *out << row.what;
}

class ConcretePlasticModuli : public ConcreteShapesTest, public ::testing::WithParamInterface<PlasticCase>
{};

TEST_P(ConcretePlasticModuli, AreTheFirstMomentsOfTheHalves)
{
    const PlasticCase& c = GetParam();
    auto size = Size(c.family, c.dimensions);
    size->SetIxx(7);
    ASSERT_TRUE(size->RecalculateProperties());
    EXPECT_NEAR(size->GetSxx(), c.Sxx, 1e-9);
    EXPECT_NEAR(size->GetSyy(), c.Syy, 1e-9);
    EXPECT_EQ(size->GetIxx(), 7) << "only the plastic moduli are recalculated";
}

INSTANTIATE_TEST_SUITE_P(Families, ConcretePlasticModuli, ::testing::ValuesIn(plasticCases),
                         [](const ::testing::TestParamInfo<PlasticCase>& row) { return row.param.what; });

// Inverted T, stem 200 x 10 below a flange 300 x 20 (stem 2000 mm2, flange 6000 mm2, csa 8000):
//   Cx = (6000 x 10 + 2000 x 120) / 8000 = 37.5 from the outer face of the flange
//   Ix = 300 x 20^3 / 12 + 6000 x 27.5^2 + 10 x 200^3 / 12 + 2000 x 82.5^2
//      = 200000 + 4537500 + 6666667 + 13612500 = 25016667 mm4 -> 25.0167
//   Rxx = sqrt(25016667 / 8000) = 55.920; Zxx to the stem tip 220 - 37.5 = 182.5: 137.078
//   Iy = (10^3 x 200 + 300^3 x 20) / 12 = 45016667 mm4; Ryy = 75.014; Zyy = Iy / 150 = 300.111
//   Sxx: the halving axis lies 8000 / 600 = 13.33 into the flange: 2000 x 106.67 + 300 x 13.33^2 / 2
//        + 300 x 6.67^2 / 2 = 246667 -> 246.667;
//   Syy: 2 x 3000 x 75 + 2 x 1000 x 2.5 = 455000 -> 455
TEST_F(ConcreteShapesTest, InvertedTeeTakesTheFullStem)
{
    auto size = Size(ct_IT, {200, 300, 20, 10});
    ASSERT_TRUE(size->RecalculateProperties());
    EXPECT_EQ(size->Getcsa(), 8000);
    EXPECT_NEAR(size->Getmass(), 19.2, 1e-12);
    EXPECT_NEAR(size->GetCx(), 37.5, 1e-12);
    EXPECT_NEAR(size->GetIxx(), 25.016667, 1e-6);
    EXPECT_NEAR(size->GetRxx(), 55.920, 5e-4);
    EXPECT_NEAR(size->GetZxx(), 137.078, 5e-4);
    EXPECT_NEAR(size->GetIyy(), 45.016667, 1e-6);
    EXPECT_NEAR(size->GetRyy(), 75.014, 5e-4);
    EXPECT_NEAR(size->GetZyy(), 300.111, 5e-4);
    EXPECT_EQ(size->GetCy(), 150);
    EXPECT_NEAR(size->GetSxx(), 246.667, 5e-4);
    EXPECT_NEAR(size->GetSyy(), 455, 1e-9);
}

// A stem 400 x 20 under a flange 100 x 10 (csa 9000): the halving axis lies in the stem, 9000 / 40 = 225
// from its tip; above it 4500 mm2 at 112.5, below it the stem's 3500 mm2 at 87.5 and the flange's 1000
// mm2 at 175 + 5 = 180: 506250 + 306250 + 180000 = 992500 -> 992.5.
TEST_F(ConcreteShapesTest, InvertedTeeWithTheHalvingAxisInTheStem)
{
    auto size = Size(ct_IT, {400, 100, 10, 20});
    ASSERT_TRUE(size->RecalculateProperties());
    EXPECT_NEAR(size->GetSxx(), 992.5, 1e-9);
}

TEST_F(ConcreteShapesTest, FamiliesWithoutClosedFormsKeepEveryValue)
{
    for (const ConcreteType family : {ct_EA, ct_UA, ct_TFB, ct_SP, ct_NotDef}) {
        auto size = Size(family, {200, 100, 10, 6});
        size->SetSxx(7);
        size->Setcsa(8);
        size->ReSetModified();
        EXPECT_TRUE(size->RecalculateProperties());
        EXPECT_EQ(size->GetSxx(), 7);
        EXPECT_EQ(size->Getcsa(), 8);
        EXPECT_FALSE(size->Getmodified()) << EnumName(family).toStdString();
    }
}

struct GuardCase
{
    const char* what;
    ConcreteType family;
    Dimensions dimensions;
};

// Dimensions that cannot give a section: nothing is stored and the result is false.
const GuardCase guardCases[] = {
    {"BeamWithoutWidth", ct_UB, {300, 0, 10, 6}},
    {"BeamWithNegativeFlange", ct_UB, {300, 150, -1, 6}},
    {"BeamFlangesFillingTheDepth", ct_UB, {20, 150, 10, 6}},
    {"ChannelWithoutDepth", ct_CH, {0, 75, 10, 6}},
    {"ChannelWithoutFlange", ct_CH, {200, 75, 0, 6}},
    {"HollowWithoutWall", ct_RHS, {200, 100, 0, 0}},
    {"HollowWallFillingTheWidth", ct_RHS, {200, 20, 10, 0}},
    {"SquareWithoutDepth", ct_SHS, {0, 100, 5, 0}},
    {"TubeWithoutDiameter", ct_CHS, {0, 0, 0, 5}},
    {"TubeWithoutWall", ct_CHS, {100, 0, 0, 0}},
    {"TubeWallBeyondTheCentre", ct_CHS, {100, 0, 0, 60}},
    {"TeeWithoutFlange", ct_IT, {200, 300, 0, 10}},
    {"TeeStemWiderThanFlange", ct_IT, {200, 100, 20, 110}},
    {"TeeWithNegativeDepth", ct_IT, {-200, 300, 20, 10}},
    {"PlateWithoutWidth", ct_MSF, {10, 0, 0, 0}},
    {"PlateWithNegativeDepth", ct_MSF, {-10, 100, 0, 0}},
};

void PrintTo(const GuardCase& row, std::ostream* out)
{
    *out << row.what;
}

class ConcreteRecalculationGuard : public ConcreteShapesTest, public ::testing::WithParamInterface<GuardCase>
{};

TEST_P(ConcreteRecalculationGuard, RefusesAndKeepsTheStoredValues)
{
    const GuardCase& c = GetParam();
    auto size = Size(c.family, c.dimensions);
    size->Setcsa(11);
    size->SetIxx(12);
    size->SetZxx(13);
    size->SetSxx(14);
    size->SetSyy(15);
    size->Setmass(16);
    EXPECT_FALSE(size->RecalculateProperties());
    EXPECT_EQ(size->Getcsa(), 11);
    EXPECT_EQ(size->GetIxx(), 12);
    EXPECT_EQ(size->GetZxx(), 13);
    EXPECT_EQ(size->GetSxx(), 14);
    EXPECT_EQ(size->GetSyy(), c.family == ct_SHS || c.family == ct_CHS ? 14 : 15)
        << "the tubes read Sxx for Syy";
    EXPECT_EQ(size->Getmass(), 16);
}

INSTANTIATE_TEST_SUITE_P(Families, ConcreteRecalculationGuard, ::testing::ValuesIn(guardCases),
                         [](const ::testing::TestParamInfo<GuardCase>& row) { return row.param.what; });

// -------------------- Area, perimeter and radii --------------------

TEST_F(ConcreteShapesTest, SectionAreaAndOutsidePerimeterPerFamily)
{
    struct Case
    {
        ConcreteType family;
        double area;
        double perimeter;
    };
    // D = 200, b = 100, tf = 10, tw = 6, worked by hand:
    const Case cases[] = {
        {ct_EA, 2000 + 1900, 800},       // D tf + (D - tf) tf; 4 D
        {ct_UA, 2000 + 900, 600},        // D tf + (b - tf) tf; 2 (b + D)
        {ct_UB, 2000 + 1080, 788},       // 2 b tf + (D - 2 tf) tw; 2 (2 b + D - tw)
        {ct_TFB, 2000 + 1080, 788},      //
        {ct_CH, 1880 + 1200, 600 + 188}, // 2 (b - tw) tf + D tw; 2 (b + D) + 2 (b - tw)
        {ct_CHS, 4656 * std::numbers::pi / 4, 200 * std::numbers::pi}, // 200^2 - 188^2 = 4656
        {ct_RHS, 1600 + 4000, 1120}, // 2 (b - 2 tf) tf + 2 D tf; 4 (b + D - 2 tf)
        {ct_SHS, 3600 + 4000, 1520}, // the depth for the width
        {ct_IT, 1000 + 1200, 620},   // b tf + D tw with the stem depth; 2 (b + D + tf)
        {ct_MSF, 20000, 600},
        {ct_SP, 0, 0},
        {ct_UDO, 0, 0},
        {ct_NotDef, 0, 0},
    };
    for (const Case& c : cases) {
        auto size = Size(c.family, {200, 100, 10, 6});
        EXPECT_NEAR(size->GetsectionArea(), c.area, 1e-9) << EnumName(c.family).toStdString();
        EXPECT_NEAR(size->GetoutsidePerimeter(), c.perimeter, 1e-9) << EnumName(c.family).toStdString();
    }
}

TEST_F(ConcreteShapesTest, FilletRadiiFollowTheClassRules)
{
    struct Case
    {
        const char* what;
        std::function<std::unique_ptr<S>(ConcreteShapesTest&)> make;
        double root;
        double toe;
    };
    const Case cases[] = {
        // outer min(100, 50, 25), inner min(90, 40, 15)
        {"RectangularHollow",
         [](ConcreteShapesTest& t) {
             return t.Size<ConcreteMaterialRectangularHollowSectionSizeClass>(ct_RHS, {200, 100, 10, 0});
         },
         25, 15},
        // the depth for the width: outer min(50, 50, 12.5), inner min(45, 45, 7.5)
        {"SquareHollow",
         [](ConcreteShapesTest& t) {
             return t.Size<ConcreteMaterialSquareHollowSectionSizeClass>(ct_SHS, {100, 10, 5, 0});
         },
         12.5, 7.5},
        // root min(9, 15, 47, 90); toe 0.8 tf whatever ToeRadius holds
        {"TaperedFlangeBeam",
         [](ConcreteShapesTest& t) {
             auto size = t.Size<ConcreteMaterialTaperedFlangeBeamSizeClass>(ct_TFB, {200, 100, 10, 6});
             size->SettoeRadius(1);
             return size;
         },
         9, 8},
        // root min(47, 90, 60); toe the base min(3, 10)
        {"UniversalBeam",
         [](ConcreteShapesTest& t) {
             auto size = t.Size<ConcreteMaterialUniversalBeamSizeClass>(ct_UB, {200, 100, 10, 6});
             size->SetrootRadius(60);
             return size;
         },
         47, 3},
        // root min(15, 9)
        {"Channel",
         [](ConcreteShapesTest& t) {
             return t.Size<ConcreteMaterialChannelsSizeClass>(ct_CH, {200, 75, 10, 6});
         },
         9, 3},
        // root min(15, 30, 145, 180)
        {"InvertedTee",
         [](ConcreteShapesTest& t) {
             return t.Size<ConcreteMaterialInvertTSizeClass>(ct_IT, {200, 300, 20, 10});
         },
         15, 3},
        // root min(30, 100 - 8); toe min(20, 8)
        {"Angle",
         [](ConcreteShapesTest& t) {
             auto size = t.Size<ConcreteMaterialUnEqualAnglesSizeClass>(ct_UA, {100, 75, 8, 0});
             size->SetrootRadius(30);
             size->SettoeRadius(20);
             return size;
         },
         30, 8},
    };
    for (const Case& c : cases) {
        auto size = c.make(*this);
        EXPECT_DOUBLE_EQ(size->GetrootRadius(), c.root) << c.what;
        EXPECT_DOUBLE_EQ(size->GettoeRadius(), c.toe) << c.what;
    }
}

// -------------------- Outlines --------------------

// One step of an expected outline: a point, or an arc as the arc-points operation of the drawing
// primitives lays it out (every 10 degrees from `from` towards `to`, then `to` itself again).
struct Step
{
    double x;
    double y;
    double from = 0;
    double to = 0;
    double radius = -1; // a point when negative
};

Step P(double x, double y)
{
    return {x, y};
}
Step A(double cx, double cy, double from, double to, double radius)
{
    return {cx, cy, from, to, radius};
}

std::vector<TPointF> Expand(const std::vector<Step>& steps)
{
    std::vector<TPointF> points;
    const auto at = [&](const Step& s, double angle) {
        const double rad = angle * std::numbers::pi / 180;
        points.push_back({static_cast<float>(s.x + s.radius * std::cos(rad)),
                          static_cast<float>(s.y + s.radius * std::sin(rad))});
    };
    for (const Step& s : steps) {
        if (s.radius < 0) {
            points.push_back({static_cast<float>(s.x), static_cast<float>(s.y)});
            continue;
        }
        const double step = s.to >= s.from ? 10 : -10;
        for (double angle = s.from; step > 0 ? angle <= s.to : angle >= s.to; angle += step) {
            at(s, angle);
        }
        at(s, s.to);
    }
    return points;
}

void ExpectFace(const DorvFaceClass& face, FaceTypeSet type, FaceMaterialTypeSet material,
                const std::vector<Step>& steps)
{
    EXPECT_EQ(face.GetfaceType(), type);
    EXPECT_EQ(face.GetfaceMaterialType(), material);
    const std::vector<TPointF> expected = Expand(steps);
    ASSERT_EQ(face.GetnumberOfFacePoints(), static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        const DorvFacePointClass* point = face.GetFacePoint(static_cast<int>(i) + 1);
        EXPECT_NEAR(point->GetX(), expected[i].X, 1e-3) << "point " << i + 1;
        EXPECT_NEAR(point->GetY(), expected[i].Y, 1e-3) << "point " << i + 1;
    }
}

struct OutlineCase
{
    const char* what;
    std::function<std::unique_ptr<S>(ConcreteShapesTest&)> make;
    FaceMaterialTypeSet material;
    std::vector<Step> steps;
};

// Each outline with its numbers worked from the family's drawing rule.
const OutlineCase outlineCases[] = {
    // D 100, b 75, tf 8; T = min(3, 8) = 3, r = min(5, 92) = 5
    {"UnequalAngle",
     [](ConcreteShapesTest& t) {
         return t.Size<ConcreteMaterialUnEqualAnglesSizeClass>(ct_UA, {100, 75, 8, 0});
     },
     fmt_CUA,
     {P(0, 0), P(0, 100), A(5, 97, 90, 0, 3), A(13, 13, 180, 270, 5), A(72, 5, 90, 0, 3), P(75, 0), P(0, 0)}},
    // the legs equal whatever the width field holds; a toe radius equal to the thickness leaves out the
    // corner points: T = min(8, 8)
    {"EqualAngleRoundedToTheCorner",
     [](ConcreteShapesTest& t) {
         auto size = t.Size<ConcreteMaterialEqualAnglesSizeClass>(ct_EA, {100, 40, 8, 0});
         size->SettoeRadius(8);
         return size;
     },
     fmt_CEA,
     {P(0, 0), A(0, 92, 90, 0, 8), A(13, 13, 180, 270, 5), A(92, 0, 90, 0, 8), P(0, 0)}},
    // D 300, b 150, tf 10, tw 6; r = min(72, 140, 5) = 5; root centres at x 67 and 83
    {"UniversalBeam",
     [](ConcreteShapesTest& t) {
         return t.Size<ConcreteMaterialUniversalBeamSizeClass>(ct_UB, {300, 150, 10, 6});
     },
     fmt_CUB,
     {P(0, 0), P(0, 10), A(67, 15, 270, 360, 5), A(67, 285, 0, 90, 5), P(0, 290), P(0, 300), P(150, 300),
      P(150, 290), A(83, 285, 90, 180, 5), A(83, 15, 180, 270, 5), P(150, 10), P(150, 0), P(0, 0)}},
    // D 200, b 100, tf 10, tw 6; r = min(9, 15, 47, 90) = 9, T = 8; root centres at x 38 and 62
    {"TaperedFlangeBeam",
     [](ConcreteShapesTest& t) {
         return t.Size<ConcreteMaterialTaperedFlangeBeamSizeClass>(ct_TFB, {200, 100, 10, 6});
     },
     fmt_CTFB,
     {P(0, 0), A(8, 2, 180, 90, 8), A(38, 19, 270, 360, 9), A(38, 181, 0, 90, 9), A(8, 198, 270, 180, 8),
      P(0, 200), P(100, 200), A(92, 198, 360, 270, 8), A(62, 181, 90, 180, 9), A(62, 19, 180, 270, 9),
      A(92, 2, 90, 0, 8), P(100, 0), P(0, 0)}},
    // D 200, b 75, tf 10, tw 6; r = min(15, 9) = 9
    {"Channel",
     [](ConcreteShapesTest& t) {
         return t.Size<ConcreteMaterialChannelsSizeClass>(ct_CH, {200, 75, 10, 6});
     },
     fmt_CCH,
     {P(0, 0), P(0, 200), P(75, 200), P(75, 190), A(15, 181, 90, 180, 9), A(15, 19, 180, 270, 9), P(75, 10),
      P(75, 0), P(0, 0)}},
    // stem 200 x 10 on a flange 300 x 20; r = min(15, 30, 145, 180) = 15; the stem reaches 220
    {"InvertedTee",
     [](ConcreteShapesTest&
            t) { return t.Size<ConcreteMaterialInvertTSizeClass>(ct_IT, {200, 300, 20, 10}); },
     fmt_CIT,
     {P(0, 0), P(0, 20), A(130, 35, 270, 360, 15), P(145, 220), P(155, 220), A(170, 35, 180, 270, 15),
      P(300, 20), P(300, 0), P(0, 0)}},
    {"FlatPlate",
     [](ConcreteShapesTest&
            t) { return t.Size<ConcreteMaterialMildFlatPlateSizeClass>(ct_MSF, {10, 100, 0, 0}); },
     fmt_CMSF,
     {P(0, 0), P(0, 10), P(100, 10), P(100, 0), P(0, 0)}},
};

void PrintTo(const OutlineCase& row, std::ostream* out)
{
    *out << row.what;
}

class ConcreteOutline : public ConcreteShapesTest, public ::testing::WithParamInterface<OutlineCase>
{};

TEST_P(ConcreteOutline, IsDrawnAsOneFaceFromTheOrigin)
{
    const OutlineCase& c = GetParam();
    auto size = c.make(*this);
    size->RefreshData();
    ASSERT_EQ(size->numberOfFaces(), 1);
    ExpectFace(*size->GetFace(1), fct_For23D, c.material, c.steps);
}

INSTANTIATE_TEST_SUITE_P(Families, ConcreteOutline, ::testing::ValuesIn(outlineCases),
                         [](const ::testing::TestParamInfo<OutlineCase>& row) { return row.param.what; });

// D 100, tw 5: outside radius 50, bore 45, both about (50, 50).
TEST_F(ConcreteShapesTest, HollowCircleDrawsItsSolidItsOutsideAndItsBore)
{
    auto size = Size<ConcreteMaterialCirculiarHollowSectionSizeClass>(ct_CHS, {100, 0, 0, 5});
    size->RefreshData();
    ASSERT_EQ(size->numberOfFaces(), 3);
    ExpectFace(*size->GetFace(1), fct_For3D, fmt_CCHS,
               {A(50, 50, 360, 0, 50), P(95, 50), A(50, 50, 0, 360, 45), P(100, 50)});
    EXPECT_TRUE(size->GetFace(1)->GetFacePoint(39)->Getdummy()) << "the bridge into the bore is not drawn";
    ExpectFace(*size->GetFace(2), fct_For2D, fmt_CCHS, {A(50, 50, 360, 0, 50)});
    ExpectFace(*size->GetFace(3), fct_For2DHole, fmt_CCHS, {A(50, 50, 0, 360, 45)});

    auto solid = Size<ConcreteMaterialCirculiarHollowSectionSizeClass>(ct_CHS, {100, 0, 0, 50});
    solid->RefreshData();
    EXPECT_EQ(solid->numberOfFaces(), 2) << "a bar has no bore";
}

// D 200, b 100, t 10: outer corners r = 25, inner corners T = 15.
TEST_F(ConcreteShapesTest, RectangularHollowDrawsItsSolidItsOutsideAndItsBore)
{
    auto size = Size<ConcreteMaterialRectangularHollowSectionSizeClass>(ct_RHS, {200, 100, 10, 0});
    size->RefreshData();
    ASSERT_EQ(size->numberOfFaces(), 3);
    const std::vector<Step> outside{P(0, 25),
                                    A(25, 175, 180, 90, 25),
                                    A(75, 175, 90, 0, 25),
                                    A(75, 25, 360, 270, 25),
                                    A(25, 25, 270, 180, 25),
                                    P(0, 25)};
    const std::vector<Step> bore{A(25, 25, 180, 270, 15), A(75, 25, 270, 360, 15), A(75, 175, 0, 90, 15),
                                 A(25, 175, 90, 180, 15), P(10, 25)};
    std::vector<Step> solid = outside;
    solid.push_back(P(10, 25));
    solid.insert(solid.end(), bore.begin(), bore.end());
    ExpectFace(*size->GetFace(1), fct_For3D, fmt_CRHS, solid);
    ExpectFace(*size->GetFace(2), fct_For2D, fmt_CRHS, outside);
    ExpectFace(*size->GetFace(3), fct_For2DHole, fmt_CRHS, bore);
    const DorvFacePointClass* bridge = size->GetFace(1)->GetFacePoint(47);
    EXPECT_TRUE(bridge->Getdummy());
    EXPECT_TRUE(bridge->Getlocked());
    EXPECT_FALSE(size->GetFace(3)->GetFacePoint(1)->Getlocked());
}

TEST_F(ConcreteShapesTest, SizesWithoutAShapeClassDrawNothing)
{
    for (const ConcreteType family : {ct_SP, ct_NotDef}) {
        auto size = Size(family, {200, 100, 10, 6});
        size->RefreshData();
        EXPECT_EQ(size->numberOfFaces(), 0);
    }
}

TEST_F(ConcreteShapesTest, CentroidIsThatOfTheOutline)
{
    auto plate = Size<ConcreteMaterialMildFlatPlateSizeClass>(ct_MSF, {10, 100, 0, 0});
    const TPoint3D plateCentre = plate->GetCentroidXY();
    EXPECT_NEAR(plateCentre.X, 50, 1e-4);
    EXPECT_NEAR(plateCentre.Y, 5, 1e-4);

    auto beam = Size<ConcreteMaterialUniversalBeamSizeClass>(ct_UB, {300, 150, 10, 6});
    const TPoint3D beamCentre = beam->GetCentroidXY();
    EXPECT_NEAR(beamCentre.X, 75, 1e-3);
    EXPECT_NEAR(beamCentre.Y, 150, 1e-3);

    // From the outside circle alone: its centre.
    auto tube = Size<ConcreteMaterialCirculiarHollowSectionSizeClass>(ct_CHS, {100, 0, 0, 5});
    const TPoint3D tubeCentre = tube->GetCentroidXY();
    EXPECT_NEAR(tubeCentre.X, 50, 1e-3);
    EXPECT_NEAR(tubeCentre.Y, 50, 1e-3);
}

TEST_F(ConcreteShapesTest, HollowCircleIsOffsetByItsDiameterBothWays)
{
    auto tube = Size<ConcreteMaterialCirculiarHollowSectionSizeClass>(ct_CHS, {100, 40, 0, 5});
    const TPoint3D offset = tube->GetoffsetPoint();
    EXPECT_EQ(offset.X, 100);
    EXPECT_EQ(offset.Y, 100);
}

TEST_F(ConcreteShapesTest, AnglesAndChannelsAreFlipped)
{
    EXPECT_TRUE(Size<ConcreteMaterialEqualAnglesSizeClass>(ct_EA, {})->GetdoFlip());
    EXPECT_TRUE(Size<ConcreteMaterialUnEqualAnglesSizeClass>(ct_UA, {})->GetdoFlip());
    EXPECT_TRUE(Size<ConcreteMaterialChannelsSizeClass>(ct_CH, {})->GetdoFlip());
    EXPECT_FALSE(Size<ConcreteMaterialUniversalBeamSizeClass>(ct_UB, {})->GetdoFlip());
}

TEST_F(ConcreteShapesTest, EachFamilyIsShownInItsOwnSettingsColour)
{
    auto settings = DorvCreate<DorvSystemDataClass>(nullptr);
    DorvMaterialSystemDataSaveDataType& colours = settings->GetmaterialSystemData()->data();
    colours.EAConcreteColor = 0x000001;
    colours.UAConcreteColor = 0x000002;
    colours.UBConcreteColor = 0x000003;
    colours.TFBConcreteColor = 0x000004;
    colours.CHConcreteColor = 0x000005;
    colours.CHSConcreteColor = 0x000006;
    colours.RHSConcreteColor = 0x000007;
    colours.SHSConcreteColor = 0x000008;
    colours.ITConcreteColor = 0x000009;
    colours.MSFConcreteColor = 0x00000A;
    colours.SPConcreteColor = 0x00000B;
    struct Case
    {
        const char* what;
        std::unique_ptr<S> size;
        TColor colour;
    };
    Case cases[] = {
        {"EqualAngle", Size<ConcreteMaterialEqualAnglesSizeClass>(ct_EA, {}), 0x000001},
        {"UnequalAngle", Size<ConcreteMaterialUnEqualAnglesSizeClass>(ct_UA, {}), 0x000002},
        {"UniversalBeam", Size<ConcreteMaterialUniversalBeamSizeClass>(ct_UB, {}), 0x000003},
        {"TaperedFlangeBeam", Size<ConcreteMaterialTaperedFlangeBeamSizeClass>(ct_TFB, {}), 0x000004},
        {"Channel", Size<ConcreteMaterialChannelsSizeClass>(ct_CH, {}), 0x000005},
        {"HollowCircle", Size<ConcreteMaterialCirculiarHollowSectionSizeClass>(ct_CHS, {}), 0x000006},
        {"RectangularHollow", Size<ConcreteMaterialRectangularHollowSectionSizeClass>(ct_RHS, {}), 0x000007},
        {"SquareHollow", Size<ConcreteMaterialSquareHollowSectionSizeClass>(ct_SHS, {}), 0x000008},
        {"InvertedTee", Size<ConcreteMaterialInvertTSizeClass>(ct_IT, {}), 0x000009},
        {"FlatPlate", Size<ConcreteMaterialMildFlatPlateSizeClass>(ct_MSF, {}), 0x00000A},
        // the special section has no outline and stays blue, whatever its settings colour
        {"Special", Size(ct_SP, {}), 0xFF0000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.size->Get3DColor(*settings), c.colour) << c.what;
    }
}

// -------------------- Stiffeners and partial faces --------------------

// D 300, tf 10, tw 6, r 5; moved down by half the depth.
TEST_F(ConcreteShapesTest, BeamStiffenersSitEachSideOfTheWeb)
{
    auto beam = Size<ConcreteMaterialUniversalBeamSizeClass>(ct_UB, {300, 150, 10, 6});
    DorvFaceListClass faces(nullptr);
    beam->UpdateWebStiffnerFacePoints(faces, 20);
    ASSERT_EQ(faces.count(), 2);
    ExpectFace(*faces.GetItem(1), fct_For3D, fmt_NotDef,
               {P(3, -135), P(3, 135), P(8, 140), P(23, 140), P(23, -140), P(8, -140), P(3, -135)});
    ExpectFace(*faces.GetItem(2), fct_For3D, fmt_NotDef,
               {P(-3, 135), P(-3, -135), P(-8, -140), P(-23, -140), P(-23, 140), P(-8, 140), P(-3, 135)});

    DorvFaceListClass narrow(nullptr);
    beam->UpdateWebStiffnerFacePoints(narrow, 5);
    ASSERT_EQ(narrow.count(), 2);
    EXPECT_EQ(narrow.GetItem(1)->GetnumberOfFacePoints(), 5) << "no chamfer round a fillet as wide";
}

// D 200, tf 10, tw 6, r 9, w 20: moved by (-10, -100).
TEST_F(ConcreteShapesTest, ChannelStiffenerSitsOnTheFlangeSide)
{
    auto channel = Size<ConcreteMaterialChannelsSizeClass>(ct_CH, {200, 75, 10, 6});
    DorvFaceListClass faces(nullptr);
    channel->UpdateWebStiffnerFacePoints(faces, 20);
    ASSERT_EQ(faces.count(), 1);
    ExpectFace(*faces.GetItem(1), fct_For3D, fmt_NotDef,
               {P(-4, -81), P(-4, 81), P(5, 90), P(16, 90), P(16, -90), P(5, -90), P(-4, -81)});

    DorvFaceListClass none(nullptr);
    Size<ConcreteMaterialMildFlatPlateSizeClass>(ct_MSF, {10, 100, 0, 0})
        ->UpdateWebStiffnerFacePoints(none, 20);
    EXPECT_EQ(none.count(), 0);
}

TEST_F(ConcreteShapesTest, BeamHaunchAndJointFacesFollowTheFillets)
{
    auto beam = Size<ConcreteMaterialUniversalBeamSizeClass>(ct_UB, {300, 150, 10, 6});
    DorvFaceListClass haunch(nullptr);
    beam->UpdateFaceListForHaunch(haunch);
    ASSERT_EQ(haunch.count(), 1);
    ExpectFace(
        *haunch.GetItem(1), fct_For23D, fmt_CUB,
        {P(0, 0), P(0, 10), A(67, 15, 270, 360, 5), A(83, 15, 180, 270, 5), P(150, 10), P(150, 0), P(0, 0)});

    DorvFaceListClass joint(nullptr);
    beam->UpdateFaceListForJoint(joint);
    ASSERT_EQ(joint.count(), 1);
    ExpectFace(*joint.GetItem(1), fct_For23D, fmt_CUB,
               {P(0, 0), P(0, 10), A(67, 15, 270, 360, 5), A(67, 285, 0, 90, 5), A(83, 285, 90, 180, 5),
                A(83, 15, 180, 270, 5), P(150, 10), P(150, 0), P(0, 0)});
}

} // namespace
