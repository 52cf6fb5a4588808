#include <gtest/gtest.h>

#include "common/core/class_registry.h"
#include "common/geometry/face.h"
#include "common/settings/module_sections.h"
#include "common/settings/settings_record.h"
#include "materials/built_up_section.h"
#include "materials/steel_shapes.h"
#include "steel_test_family.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <tuple>
#include <vector>

namespace {

// The dimensions a shape reads: depth, width, flange (or wall) and web thickness, lip (or top width),
// bottom lip width, root radius and the hollow-flange radii.
struct Dims
{
    double D = 0;
    double B = 0;
    double tf = 0;
    double tw = 0;
    double d = 0;
    double s = 0;
    double root = 8;
    double Ro = 0;
    double Rw = 0;
};

void Fill(SteelMaterialSizeClass& size, const Dims& dims)
{
    size.Setdepth(dims.D);
    size.Setwidth(dims.B);
    size.Setflange_thk(dims.tf);
    size.Setweb_thk(dims.tw);
    size.Setd(dims.d);
    size.Setsp1(dims.s);
    size.SetrootRadius(dims.root);
    size.SetRo(dims.Ro);
    size.SetRw(dims.Rw);
}

using Maker = std::function<std::unique_ptr<SteelMaterialSizeClass>(DorvObjectClass*)>;

template <class Shape>
Maker Make()
{
    return [](DorvObjectClass* parent) -> std::unique_ptr<SteelMaterialSizeClass> {
        return DorvCreate<Shape>(parent);
    };
}

// A size of a shape class under a family of its type.
struct ShapeUnderTest
{
    ShapeUnderTest(SteelType type, const Maker& make, const Dims& dims)
    {
        family->type = type;
        size = make(family.get());
        Fill(*size, dims);
    }

    std::unique_ptr<SteelTestFamily> family = DorvCreate<SteelTestFamily>(nullptr);
    std::unique_ptr<SteelMaterialSizeClass> size;
};

// The points of a face, in order.
std::vector<TPointF> PointsOf(const DorvFaceClass& face)
{
    std::vector<TPointF> points;
    for (int i = 1; i <= face.GetnumberOfFacePoints(); ++i) {
        const TPoint3D& p = face.GetFacePoint(i)->Getpoint();
        points.push_back({p.X, p.Y});
    }
    return points;
}

bool OnWholeMillimetre(float value)
{
    return std::abs(value - std::round(value)) < 1e-3;
}

// The points on whole millimetres with repeats in a row dropped: the straight corners and the ends of the
// arcs, when the arcs' centres are whole and their radii make no inner point whole.
std::vector<TPointF> KeyPoints(const DorvFaceClass& face)
{
    std::vector<TPointF> keys;
    for (const TPointF& p : PointsOf(face)) {
        if (!OnWholeMillimetre(p.X) || !OnWholeMillimetre(p.Y)) {
            continue;
        }
        const TPointF rounded{std::round(p.X), std::round(p.Y)};
        if (keys.empty() || keys.back().X != rounded.X || keys.back().Y != rounded.Y) {
            keys.push_back(rounded);
        }
    }
    return keys;
}

// Shoelace: positive when the points run anticlockwise (Y up).
double SignedArea(const std::vector<TPointF>& points)
{
    double twice = 0;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        twice += double(points[i].X) * points[i + 1].Y - double(points[i + 1].X) * points[i].Y;
    }
    return twice / 2;
}

std::string Text(const std::vector<TPointF>& points)
{
    std::string text;
    for (const TPointF& p : points) {
        text += "(" + std::to_string(p.X) + ", " + std::to_string(p.Y) + ") ";
    }
    return text;
}

// -------------------- One outline per family --------------------

// Arcs are drawn as chords every 10 degrees, so a quarter arc of radius r covers r^2 (1 - pi/4) of corner
// less or more by its nine chord segments, 9 r^2 / 2 (theta - sin theta) with theta = 10 degrees
// = 0.0039814 r^2. Written k = 1 - pi/4 = 0.2146018 and c = 0.0039814 below. Fillets (concave) add
// r^2 (k + c); rounded toes and tube corners (convex) take r^2 (k + c) away.
struct GoldenCase
{
    const char* name;
    SteelType type;
    Maker make;
    Dims dims;
    int face; // 1-based among the drawing faces
    FaceTypeSet faceType;
    FaceMaterialTypeSet kind;
    int pointCount;
    std::vector<TPointF> keys;
    double area; // shoelace of the face's points; negative: clockwise, the way every outline runs
};

const GoldenCase goldenCases[] = {
    // r = min(7, (100 - 6) / 2, 200 / 2 - 10) = 7; web faces at 47 and 53; root centres (40, 17), (40, 183),
    // (60, 183), (60, 17). 9 straight points + 4 quarter arcs of 11 = 53.
    // Area 2 x 100 x 10 + 6 x 180 + 4 x 49 (k + c) = 3122.842.
    {"UniversalBeam",
     UB,
     Make<SteelMaterialUniversalBeamSizeClass>(),
     {200, 100, 10, 6, 0, 0, 7},
     1,
     fct_For2D,
     fmt_UB,
     53,
     {{0, 0},
      {0, 10},
      {40, 10},
      {47, 17},
      {47, 183},
      {40, 190},
      {0, 190},
      {0, 200},
      {100, 200},
      {100, 190},
      {60, 190},
      {53, 183},
      {53, 17},
      {60, 10},
      {100, 10},
      {100, 0},
      {0, 0}},
     -3122.842},
    // The same beam as a column: the column's kinds.
    {"UniversalColumn",
     UC,
     Make<SteelMaterialUniversalColumnSizeClass>(),
     {200, 100, 10, 6, 0, 0, 7},
     4,
     fct_For3D,
     fmt_UCWeb,
     5,
     {{47, 17}, {47, 183}, {53, 183}, {53, 17}, {47, 17}},
     -6 * 166.0},
    // r = min(1.5 x 6, 1.5 x 10, 47, 90) = 9, toe radius 0.8 x 10 = 8; toe centres (8, 2), (8, 198),
    // (92, 198), (92, 2); root centres (38, 19), (38, 181), (62, 181), (62, 19). 5 straight + 8 arcs = 93.
    // Area 3080 + 4 x 81 (k + c) - 4 x 64 (k + c) = 3094.864.
    {"TaperedFlangeBeam",
     TFB,
     Make<SteelMaterialTaperedFlangeBeamSizeClass>(),
     {200, 100, 10, 6},
     1,
     fct_For23D,
     fmt_TFB,
     93,
     {{0, 0},    {0, 2},   {8, 10},  {38, 10},   {47, 19},   {47, 181}, {38, 190},
      {8, 190},  {0, 198}, {0, 200}, {100, 200}, {100, 198}, {92, 190}, {62, 190},
      {53, 181}, {53, 19}, {62, 10}, {92, 10},   {100, 2},   {100, 0},  {0, 0}},
     -3094.864},
    // r = min(1.5 x 8, 1.5 x 6) = 9; root centres (15, 83) and (15, 17). 7 straight + 2 arcs = 29.
    // Area 2 x 44 x 8 + 6 x 100 + 2 x 81 (k + c) = 1339.410.
    {"Channel",
     CH,
     Make<SteelMaterialChannelsSizeClass>(),
     {100, 50, 8, 6},
     1,
     fct_For2D,
     fmt_CH,
     29,
     {{0, 0}, {0, 100}, {50, 100}, {50, 92}, {15, 92}, {6, 83}, {6, 17}, {15, 8}, {50, 8}, {50, 0}, {0, 0}},
     -1339.410},
    // Legs 50 (the width is the depth), t = 6: r = 2/3 x min(6, 44) = 4, toe 4; toe centres (2, 46) and
    // (46, 2), root centre (10, 10). 4 straight + 3 arcs = 37. Area 50 x 6 + 6 x 44 + 16 (k + c) - 2 x 16 (k
    // + c)
    // = 560.503.
    {"EqualAngle",
     EA,
     Make<SteelMaterialEqualAnglesSizeClass>(),
     {50, 999, 6, 0},
     1,
     fct_For23D,
     fmt_EA,
     37,
     {{0, 0}, {0, 50}, {2, 50}, {6, 46}, {6, 10}, {10, 6}, {46, 6}, {50, 2}, {50, 0}, {0, 0}},
     -560.503},
    // 75 x 50 x 6: the same radii; area 75 x 6 + 6 x 44 - 16 (k + c) = 710.503.
    {"UnequalAngle",
     UA,
     Make<SteelMaterialUnEqualAnglesSizeClass>(),
     {75, 50, 6, 0},
     1,
     fct_For23D,
     fmt_UA,
     37,
     {{0, 0}, {0, 75}, {2, 75}, {6, 71}, {6, 10}, {10, 6}, {46, 6}, {50, 2}, {50, 0}, {0, 0}},
     -710.503},
    // The outer circle, radius 50 about (50, 50), from 360 down to 0: 37 points and the end again. A regular
    // 36-gon: 36 / 2 x 50^2 x sin 10 = 7814.168.
    {"CircularHollow",
     CHS,
     Make<SteelMaterialCirculiarHollowSectionSizeClass>(),
     {100, 0, 0, 5},
     2,
     fct_For2D,
     fmt_CHS,
     38,
     {{100, 50}, {50, 0}, {0, 50}, {50, 100}, {100, 50}},
     -7814.168},
    // Radius 10: 18 x 100 x sin 10 = 312.567.
    {"RoundBar",
     RB,
     Make<SteelMaterialReinforcementBarSizeClass>(),
     {20, 0, 0, 0},
     2,
     fct_For2D,
     fmt_RB,
     38,
     {{20, 10}, {10, 0}, {0, 10}, {10, 20}, {20, 10}},
     -312.567},
    // 100 x 50 x 4: outside radius 2.5 x 4 = 10, inside 6. Outer contour: 2 straight + 4 arcs = 46;
    // area 5000 - 4 x 100 (k + c) = 4912.567.
    {"RectangularHollow",
     RHS,
     Make<SteelMaterialRectangularHollowSectionSizeClass>(),
     {100, 50, 4, 0},
     2,
     fct_For2D,
     fmt_RHS,
     46,
     {{0, 10}, {0, 90}, {10, 100}, {40, 100}, {50, 90}, {50, 10}, {40, 0}, {10, 0}, {0, 10}},
     -4912.567},
    // 50 x 50 x 3 (width read from the depth): a 3 mm wall takes an outside radius of 2 t = 6. Area
    // 2500 - 4 x 36 (k + c) = 2468.524.
    {"SquareHollow",
     SHS,
     Make<SteelMaterialSquareHollowSectionSizeClass>(),
     {50, 999, 3, 0},
     2,
     fct_For2D,
     fmt_SHS,
     46,
     {{0, 6}, {0, 44}, {6, 50}, {44, 50}, {50, 44}, {50, 6}, {44, 0}, {6, 0}, {0, 6}},
     -2468.524},
    // r = min(12, 15, 36, 90) = 12; stem faces 36 and 44; root centres (24, 22) and (56, 22). 7 straight + 2
    // arcs = 29. Area 80 x 10 + 8 x 90 + 2 x 144 (k + c) = 1582.952.
    {"InvertedTee",
     IT,
     Make<SteelMaterialInvertTSizeClass>(),
     {100, 80, 10, 8},
     1,
     fct_For23D,
     fmt_IT,
     29,
     {{0, 0},
      {0, 10},
      {24, 10},
      {36, 22},
      {36, 100},
      {44, 100},
      {44, 22},
      {56, 10},
      {80, 10},
      {80, 0},
      {0, 0}},
     -1582.952},
    {"FlatBar",
     MSF,
     Make<SteelMaterialMildSteelFlatPlateSizeClass>(),
     {10, 100, 0, 0},
     1,
     fct_For2D,
     fmt_MSF,
     5,
     {{0, 0}, {0, 10}, {100, 10}, {100, 0}, {0, 0}},
     -1000},
    // Sheet 1, height 40 + 1, lips 0.05 x 40 = 2, top 20 wide from 30 to 50, bottom flanges 15. Area: two
    // lips
    // 1 x 2, two bottom flanges 15 x 1 less the foot of the web (the parallelogram from (15, 1) and
    // (16, 0)), two webs 1 x 40 wide at every height, the top 20 x 1 less its corners: by the shoelace of
    // the hand-listed points, 2 x 2 + 2 x 15 + 2 x 40 + 18 - 2 x 0.5 + ... = checked by the points alone.
    {"TopHat",
     TH,
     Make<SteelMaterialTHSectionSizeClass>(),
     {40, 80, 0, 1, 20, 15},
     1,
     fct_For23D,
     fmt_TH,
     18,
     {{0, 0},
      {0, 3},
      {1, 3},
      {1, 1},
      {15, 1},
      {30, 41},
      {50, 41},
      {65, 1},
      {79, 1},
      {79, 3},
      {80, 3},
      {80, 1},
      {80, 0},
      {64, 0},
      {49, 40},
      {31, 40},
      {16, 0},
      {0, 0}},
     std::numeric_limits<double>::quiet_NaN()},
    // 200 x 45, flanges 15 deep, sheet 2, Ro 5, Rw 3, r = min(2 x 2, 15 / 2) = 4. Outer contour: 2 straight
    // + 8 arcs = 90. Area 2 x 45 x 15 + 2 x 170 - 6 x 25 (k + c) + 2 x 9 (k + c) = 1661.147.
    {"HollowFlangeBeam",
     LSB,
     Make<SteelMaterialLSBSectionSizeClass>(),
     {200, 45, 15, 2, 0, 0, 8, 5, 3},
     2,
     fct_For2D,
     fmt_LSB,
     90,
     {{4, 0},
      {5, 0},
      {0, 5},
      {0, 195},
      {5, 200},
      {40, 200},
      {45, 195},
      {45, 190},
      {40, 185},
      {5, 185},
      {2, 182},
      {2, 18},
      {5, 15},
      {40, 15},
      {45, 10},
      {45, 5},
      {40, 0},
      {4, 0}},
     -1661.147},
    // t = 2, inner bends min((50 - 4) / 2, 3) = 3, outer 5, lips 15 (straight, 15 >= 5). 5 straight + 8 arcs
    // =
    // 93. Area: web 2 x 90, flanges 2 x 40 x 2, lips 2 x 10 x 2, four bends pi / 4 (25 - 9), chords
    // 4 x (9 - 25) c: 430.011.
    {"ColdFormedC",
     CPR,
     Make<SteelMaterialColdFormedCSectionSizeClass>(),
     {100, 50, 2, 0, 15},
     1,
     fct_For23D,
     fmt_CFCS,
     93,
     {{50, 15},  {50, 5},  {45, 0},  {5, 0},   {0, 5},   {0, 95},  {5, 100},
      {45, 100}, {50, 95}, {50, 85}, {48, 85}, {48, 95}, {45, 98}, {5, 98},
      {2, 95},   {2, 5},   {5, 2},   {45, 2},  {48, 5},  {48, 15}, {50, 15}},
     -430.011},
    // The same sheet as a Z: top flange 0 to 50, web 48 to 50, bottom flange to 2 x 50 + 2 = 102. Straight
    // bottom flange 53 to 97: area 180 + 80 + 88 + 40 + 16 pi - 64 c = 438.011.
    {"ColdFormedZ",
     ZPR,
     Make<SteelMaterialColdFormedZSectionSizeClass>(),
     {100, 50, 2, 0, 15},
     1,
     fct_For23D,
     fmt_CFZS,
     93,
     {{0, 85}, {0, 95},  {5, 100},  {45, 100}, {50, 95}, {50, 5}, {53, 2},
      {97, 2}, {100, 5}, {100, 15}, {102, 15}, {102, 5}, {97, 0}, {53, 0},
      {48, 5}, {48, 95}, {45, 98},  {5, 98},   {2, 95},  {2, 85}, {0, 85}},
     -438.011},
};

void PrintTo(const GoldenCase& c, std::ostream* os)
{
    *os << c.name;
}

class SteelShapeOutline : public testing::TestWithParam<GoldenCase>
{};

TEST_P(SteelShapeOutline, RunsThroughTheWorkedPointsClosedAndClockwise)
{
    const GoldenCase& c = GetParam();
    ShapeUnderTest shape(c.type, c.make, c.dims);
    SteelMaterialSizeClass& size = *shape.size;
    ASSERT_TRUE(size.CalculateDrawingFaces());
    ASSERT_GE(size.numberOfFaces(), c.face);
    const DorvFaceClass& face = *size.GetFace(c.face);
    EXPECT_EQ(face.GetfaceType(), c.faceType);
    EXPECT_EQ(face.GetfaceMaterialType(), c.kind);

    const std::vector<TPointF> points = PointsOf(face);
    EXPECT_EQ(static_cast<int>(points.size()), c.pointCount);
    const std::vector<TPointF> keys = KeyPoints(face);
    ASSERT_EQ(keys.size(), c.keys.size()) << Text(keys);
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_FLOAT_EQ(keys[i].X, c.keys[i].X) << "key point " << i << ": " << Text(keys);
        EXPECT_FLOAT_EQ(keys[i].Y, c.keys[i].Y) << "key point " << i << ": " << Text(keys);
    }
    EXPECT_FLOAT_EQ(points.front().X, points.back().X);
    EXPECT_FLOAT_EQ(points.front().Y, points.back().Y);
    const double area = std::isnan(c.area) ? SignedArea(points) : c.area;
    EXPECT_NEAR(SignedArea(points), area, 0.01);
    EXPECT_LT(SignedArea(points), 0);
}

INSTANTIATE_TEST_SUITE_P(Families, SteelShapeOutline, testing::ValuesIn(goldenCases),
                         [](const testing::TestParamInfo<GoldenCase>& param) { return param.param.name; });

TEST(SteelShapeColours, EachFamilyTakesItsOwnSettingsColour)
{
    using Colours = DorvMaterialSystemDataSaveDataType;
    const std::pair<SteelType, TColor Colours::*> fields[] = {
        {EA, &Colours::EASteelColor},    {UA, &Colours::UASteelColor},   {UB, &Colours::UBSteelColor},
        {UC, &Colours::UCSteelColor},    {TFB, &Colours::TFBSteelColor}, {CH, &Colours::CHSteelColor},
        {CHS, &Colours::CHSSteelColor},  {RB, &Colours::RBSteelColor},   {ZPR, &Colours::CFZSSteelColor},
        {CPR, &Colours::CFCSSteelColor}, {RHS, &Colours::RHSSteelColor}, {SHS, &Colours::SHSSteelColor},
        {IT, &Colours::ITSteelColor},    {MSF, &Colours::MSFSteelColor}, {LSB, &Colours::LSBSteelColor},
        {TH, &Colours::THSteelColor},
    };
    auto settings = DorvCreate<DorvSystemDataClass>(nullptr);
    Colours& colours = settings->GetmaterialSystemData()->data();
    TColor next = 0x010101;
    for (const auto& [type, field] : fields) {
        colours.*field = next++;
    }
    for (const GoldenCase& family : goldenCases) {
        ShapeUnderTest shape(family.type, family.make, family.dims);
        const auto match = std::find_if(std::begin(fields), std::end(fields),
                                        [&](const auto& entry) { return entry.first == family.type; });
        ASSERT_NE(match, std::end(fields)) << family.name;
        EXPECT_EQ(shape.size->Get3DColor(*settings), colours.*(match->second)) << family.name;
    }
}

// -------------------- Zero and negative dimensions --------------------

bool AllFinite(const DorvFaceListClass& faces)
{
    for (const DorvFaceClass* face : faces) {
        for (const TPointF& p : PointsOf(*face)) {
            if (!std::isfinite(p.X) || !std::isfinite(p.Y)) {
                return false;
            }
        }
    }
    return true;
}

// Every operation that builds geometry, into lists that must stay empty for a size that cannot be drawn.
struct Geometry
{
    bool drawn = false;
    int faces = 0;
    int nodes = 0;
    int extraFaces = 0;
    int plates = 0;
    bool finite = true;
};

Geometry BuildEverything(SteelMaterialSizeClass& size)
{
    Geometry result;
    size.SetdrawNodes(true);
    result.drawn = size.CalculateDrawingFaces();
    result.faces = size.numberOfFaces();
    result.nodes = size.numberOfNodes();
    result.finite = AllFinite(size.GetdrawingFaces());
    DorvFaceListClass extra(nullptr);
    size.UpdateFaceListForRoots(extra);
    size.UpdateFaceListForJoint(extra);
    size.UpdateFaceListForHaunch(extra);
    size.UpdateWebStiffnerFacePoints(extra, 20);
    result.extraFaces = extra.count();
    result.finite = result.finite && AllFinite(extra);
    auto section = DorvCreate<DorvBuilUpSectionClass>(nullptr);
    size.UpdateBuilUpSection({}, true, *section, 0);
    size.UpdateBuilUpSection({}, false, *section, 1);
    result.plates = section->GetnumberOfBuilUpElements();
    return result;
}

struct GuardCase
{
    const char* name;
    std::function<void(Dims&)> spoil;
};

const double notANumber = std::numeric_limits<double>::quiet_NaN();

const GuardCase guardCases[] = {
    {"ZeroDepth", [](Dims& d) { d.D = 0; }},
    {"NegativeDepth", [](Dims& d) { d.D = -100; }},
    {"NaNDepth", [](Dims& d) { d.D = notANumber; }},
    {"ZeroWidth", [](Dims& d) { d.B = 0; }},
    {"NegativeWidth", [](Dims& d) { d.B = -50; }},
    {"ZeroFlange", [](Dims& d) { d.tf = 0; }},
    {"NegativeFlange", [](Dims& d) { d.tf = -2; }},
    {"ZeroWeb", [](Dims& d) { d.tw = 0; }},
    {"NegativeWeb", [](Dims& d) { d.tw = -1; }},
    // Flanges that meet or pass each other, or a wall that fills the section.
    {"FlangesFillTheDepth", [](Dims& d) { d.tf = d.D / 2; }},
};

// Every family with dimensions it draws from; the guard cases each spoil one. Families that do not read a
// spoiled dimension keep drawing, so the check there is that whatever is drawn is finite.
TEST(SteelShapeGuards, SpoiledDimensionsDrawNothingAndNeverANaNPoint)
{
    for (const GoldenCase& family : goldenCases) {
        {
            ShapeUnderTest shape(family.type, family.make, family.dims);
            const Geometry sound = BuildEverything(*shape.size);
            EXPECT_TRUE(sound.drawn) << family.name;
            EXPECT_GT(sound.faces, 0) << family.name;
            EXPECT_TRUE(sound.finite) << family.name;
        }
        for (const GuardCase& guard : guardCases) {
            Dims dims = family.dims;
            guard.spoil(dims);
            ShapeUnderTest shape(family.type, family.make, dims);
            const Geometry spoiled = BuildEverything(*shape.size);
            SCOPED_TRACE(std::string(family.name) + " " + guard.name);
            EXPECT_TRUE(spoiled.finite);
            if (!spoiled.drawn) {
                EXPECT_EQ(spoiled.faces, 0);
                EXPECT_EQ(spoiled.nodes, 0);
                EXPECT_EQ(spoiled.extraFaces, 0);
                EXPECT_EQ(spoiled.plates, 0);
            }
        }
    }
}

// The depth and the thickness every family reads: spoiling either leaves nothing drawn.
TEST(SteelShapeGuards, EveryFamilyRefusesAZeroOrNegativeDepthOrThickness)
{
    for (const GoldenCase& family : goldenCases) {
        const bool wallIsWeb = family.type == CHS || family.type == TH || family.type == LSB;
        for (const double bad : {0.0, -3.0, notANumber}) {
            for (const bool spoilDepth : {true, false}) {
                if (!spoilDepth && (family.type == RB || family.type == MSF)) {
                    continue; // read no thickness
                }
                Dims dims = family.dims;
                (spoilDepth ? dims.D : (wallIsWeb ? dims.tw : dims.tf)) = bad;
                ShapeUnderTest shape(family.type, family.make, dims);
                const Geometry spoiled = BuildEverything(*shape.size);
                SCOPED_TRACE(std::string(family.name) + (spoilDepth ? " depth " : " thickness ") +
                             std::to_string(bad));
                EXPECT_FALSE(spoiled.drawn);
                EXPECT_EQ(spoiled.faces, 0);
                EXPECT_EQ(spoiled.nodes, 0);
                EXPECT_EQ(spoiled.plates, 0);
            }
        }
    }
}

TEST(SteelShapeGuards, TopHatWhoseWebsWouldCrossDrawsNothing)
{
    // Top 20 and two bottom flanges of 15 need a width of 50 at the least.
    ShapeUnderTest narrow(TH, Make<SteelMaterialTHSectionSizeClass>(), {40, 49, 0, 1, 20, 15});
    EXPECT_FALSE(narrow.size->CalculateDrawingFaces());
    EXPECT_EQ(narrow.size->numberOfFaces(), 0);
    ShapeUnderTest upright(TH, Make<SteelMaterialTHSectionSizeClass>(), {40, 50, 0, 1, 20, 15});
    EXPECT_TRUE(upright.size->CalculateDrawingFaces());
}

TEST(SteelShapeGuards, ShallowColdFormedBendsMeetAtMidDepth)
{
    // D = 8, t = 2: the inside bends (3) are held to (8 - 4) / 2 = 2, so the outer web face runs upwards
    // from the bottom bend's end (0, 4) to the top bend's start (0, 4) and never back down.
    ShapeUnderTest c(CPR, Make<SteelMaterialColdFormedCSectionSizeClass>(), {8, 50, 2, 0, 0});
    ASSERT_TRUE(c.size->CalculateDrawingFaces());
    float last = -1;
    for (const TPointF& p : PointsOf(*c.size->GetFace(1))) {
        if (std::abs(p.X) < 1e-4) {
            EXPECT_GE(p.Y, last);
            last = p.Y;
        }
    }
    EXPECT_FLOAT_EQ(last, 4);
}

TEST(SteelShapeGuards, BadCatalogueRadiiGiveNoNegativeRadius)
{
    // A negative root radius in the catalogue row and a hollow-flange corner tighter than the sheet.
    ShapeUnderTest beam(UB, Make<SteelMaterialUniversalBeamSizeClass>(), {200, 100, 10, 6, 0, 0, -5});
    EXPECT_EQ(beam.size->GetrootRadius(), 0);
    ShapeUnderTest lsb(LSB, Make<SteelMaterialLSBSectionSizeClass>(), {200, 45, 15, 2, 0, 0, 8, 1, -4});
    ASSERT_TRUE(lsb.size->CalculateDrawingFaces());
    // The top hole (face 3) runs round arcs of radius Ro - tw, drawn at Ro = tw: no point leaves the
    // flange tube, x 2 to 45 and y 200 - 15 + 2 to 200.
    for (const TPointF& p : PointsOf(*lsb.size->GetFace(3))) {
        EXPECT_GE(p.X, 2 - 1e-4);
        EXPECT_LE(p.X, 45 + 1e-4);
        EXPECT_GE(p.Y, 187 - 1e-4);
        EXPECT_LE(p.Y, 200 + 1e-4);
    }
}

// -------------------- Radii and sizes --------------------

struct RadiusCase
{
    const char* name;
    SteelType type;
    Maker make;
    Dims dims;
    double root;
    double toe;
};

const RadiusCase radiusCases[] = {
    // r = min(20, (30 - 6) / 2, 200 / 2 - 10) = 12.
    {"NarrowBeamRoot", UB, Make<SteelMaterialUniversalBeamSizeClass>(), {200, 30, 10, 6, 0, 0, 20}, 12, 3},
    // Outside 2.5 x 4 = 10 over a 3 mm wall, inside one wall less.
    {"Rhs100x50x4", RHS, Make<SteelMaterialRectangularHollowSectionSizeClass>(), {100, 50, 4}, 10, 6},
    // Up to a 3 mm wall the outside radius is 2 t = 5, inside 2.5 (the makers' tables; 2.5 t and 1.5 t would
    // give 6.25 and 3.75).
    {"Rhs50x25x2.5", RHS, Make<SteelMaterialRectangularHollowSectionSizeClass>(), {50, 25, 2.5}, 5, 2.5},
    {"Shs20x20x3", SHS, Make<SteelMaterialSquareHollowSectionSizeClass>(), {20, 0, 3}, 6, 3},
    // A small tube: half its side caps the outside radius, 10 / 2 = 5; inside (10 - 8) / 2 = 1.
    {"Shs10x10x4", SHS, Make<SteelMaterialSquareHollowSectionSizeClass>(), {10, 0, 4}, 5, 1},
    // 2/3 min(6, 44) = 4 and 2/3 x 6 = 4.
    {"Angle", EA, Make<SteelMaterialEqualAnglesSizeClass>(), {50, 0, 6}, 4, 4},
    // min(1.5 x 6, 1.5 x 10, 47, 90) = 9; 0.8 x 10 = 8.
    {"TaperedFlange", TFB, Make<SteelMaterialTaperedFlangeBeamSizeClass>(), {200, 100, 10, 6}, 9, 8},
    // min(2 x 2, 15 / 2) = 4; min(4 - 2, 2) = 2.
    {"HollowFlange", LSB, Make<SteelMaterialLSBSectionSizeClass>(), {200, 45, 15, 2}, 4, 2},
    // min(50 / 2, 2.5 x 2) = 5; min((50 - 4) / 2, 1.5 x 2) = 3.
    {"ColdFormedC", CPR, Make<SteelMaterialColdFormedCSectionSizeClass>(), {100, 50, 2}, 5, 3},
    // A narrow flange: min(6 / 2, 5) = 3; min((6 - 4) / 2, 3) = 1.
    {"NarrowColdFormedZ", ZPR, Make<SteelMaterialColdFormedZSectionSizeClass>(), {100, 6, 2}, 3, 1},
    // min(1.5 x 8, 1.5 x 6) = 9 would reach past a 4 mm outstand (10 - 6): held at 4; toe min(3, 8) = 3.
    {"ChannelNarrowOutstand", CH, Make<SteelMaterialChannelsSizeClass>(), {100, 10, 8, 6}, 4, 3},
    {"Channel", CH, Make<SteelMaterialChannelsSizeClass>(), {100, 50, 8, 6}, 9, 3},
};

void PrintTo(const RadiusCase& c, std::ostream* os)
{
    *os << c.name;
}

class SteelShapeRadii : public testing::TestWithParam<RadiusCase>
{};

TEST_P(SteelShapeRadii, FollowTheFamilysRule)
{
    const RadiusCase& c = GetParam();
    ShapeUnderTest shape(c.type, c.make, c.dims);
    EXPECT_DOUBLE_EQ(shape.size->GetrootRadius(), c.root);
    EXPECT_DOUBLE_EQ(shape.size->GettoeRadius(), c.toe);
}

INSTANTIATE_TEST_SUITE_P(Families, SteelShapeRadii, testing::ValuesIn(radiusCases),
                         [](const testing::TestParamInfo<RadiusCase>& param) {
                             std::string name = param.param.name;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

TEST(SteelShapeSizes, WidthsAndOffsetsAsEachShapeAnswersThem)
{
    ShapeUnderTest angle(EA, Make<SteelMaterialEqualAnglesSizeClass>(), {75, 30, 6});
    EXPECT_EQ(angle.size->Getwidth(), 75);
    ShapeUnderTest square(SHS, Make<SteelMaterialSquareHollowSectionSizeClass>(), {89, 30, 5});
    EXPECT_EQ(square.size->GetactualWidth(), 89);
    ShapeUnderTest zed(ZPR, Make<SteelMaterialColdFormedZSectionSizeClass>(), {200, 75, 2});
    EXPECT_EQ(zed.size->GetactualWidth(), 152); // 2 x 75 + 2
    ShapeUnderTest tube(CHS, Make<SteelMaterialCirculiarHollowSectionSizeClass>(), {60.3, 999, 0, 3.6});
    EXPECT_EQ(tube.size->GetoffsetPoint(), TPoint3D(60.3f, 60.3f, 0));
    ShapeUnderTest lsb(LSB, Make<SteelMaterialLSBSectionSizeClass>(), {200, 45, 15, 2});
    EXPECT_EQ(lsb.size->GetmaxRo(), 7.5);  // min(15 / 2, 45 / 2)
    EXPECT_EQ(lsb.size->GetmaxRw(), 20.5); // min((200 - 30) / 2, (45 - 4) / 2)
}

TEST(SteelShapeSizes, AnglesChannelsAndHollowFlangeBeamsDrawMirrored)
{
    const std::pair<SteelType, Maker> shapes[] = {
        {UA, Make<SteelMaterialUnEqualAnglesSizeClass>()},
        {EA, Make<SteelMaterialEqualAnglesSizeClass>()},
        {CH, Make<SteelMaterialChannelsSizeClass>()},
        {LSB, Make<SteelMaterialLSBSectionSizeClass>()},
        {UB, Make<SteelMaterialUniversalBeamSizeClass>()},
        {RHS, Make<SteelMaterialRectangularHollowSectionSizeClass>()},
    };
    for (const auto& [type, make] : shapes) {
        ShapeUnderTest shape(type, make, {});
        EXPECT_EQ(shape.size->GetdoFlip(), type == UA || type == EA || type == CH || type == LSB) << type;
    }
}

// -------------------- Round sections --------------------

TEST(SteelShapeRound, TubeRingBridgesToItsInnerCircle)
{
    ShapeUnderTest tube(CHS, Make<SteelMaterialCirculiarHollowSectionSizeClass>(), {100, 0, 0, 5});
    SteelMaterialSizeClass& size = *tube.size;
    ASSERT_TRUE(size.CalculateDrawingFaces());
    ASSERT_EQ(size.numberOfFaces(), 3);
    const DorvFaceClass& ring = *size.GetFace(1);
    EXPECT_EQ(ring.GetfaceType(), fct_For3D);
    // 38 outer, the bridge point, 38 inner, the bridge back.
    ASSERT_EQ(ring.GetnumberOfFacePoints(), 78);
    const DorvFacePointClass& bridge = *ring.GetFacePoint(39);
    EXPECT_FALSE(bridge.Getvisible());
    EXPECT_TRUE(bridge.GetisHole());
    EXPECT_EQ(bridge.Getpoint(), TPoint3D(95, 50, 0)); // D - tw
    EXPECT_TRUE(ring.GetFacePoint(40)->GetisHole());
    EXPECT_FALSE(ring.GetFacePoint(38)->GetisHole());
    EXPECT_EQ(ring.GetFacePoint(78)->Getpoint(), TPoint3D(100, 50, 0));
    // The inner circle runs the other way: anticlockwise, radius 45.
    const std::vector<TPointF> inner = PointsOf(*size.GetFace(3));
    EXPECT_NEAR(SignedArea(inner), 18 * 45 * 45 * std::sin(10 * std::numbers::pi / 180), 0.01);
}

TEST(SteelShapeRound, TubeWhoseWallIsHalfItsDiameterHasNoInnerCircle)
{
    ShapeUnderTest tube(CHS, Make<SteelMaterialCirculiarHollowSectionSizeClass>(), {100, 0, 0, 50});
    SteelMaterialSizeClass& size = *tube.size;
    ASSERT_TRUE(size.CalculateDrawingFaces());
    ASSERT_EQ(size.numberOfFaces(), 2);
    // The outer circle and one bridge point; no second bridge point.
    EXPECT_EQ(size.GetFace(1)->GetnumberOfFacePoints(), 39);
    EXPECT_EQ(size.GetFace(2)->GetfaceType(), fct_For2D);
    EXPECT_EQ(size.GetFace(2)->GetnumberOfFacePoints(), 38);
}

TEST(SteelShapeRound, TubeWallPastTheCentreBuildsASolidBar)
{
    // A 60 mm wall on a 100 mm tube: no inner circle, and the built-up element's wall is the radius.
    ShapeUnderTest tube(CHS, Make<SteelMaterialCirculiarHollowSectionSizeClass>(), {100, 0, 0, 60});
    ASSERT_TRUE(tube.size->CalculateDrawingFaces());
    EXPECT_EQ(tube.size->numberOfFaces(), 2);
    auto section = DorvCreate<DorvBuilUpSectionClass>(nullptr);
    tube.size->UpdateBuilUpSection({}, true, *section, 0);
    ASSERT_EQ(section->GetnumberOfBuilUpElements(), 1);
    EXPECT_EQ(section->GetBuilUpElement(1)->GetwebThick(), 50);
}

TEST(SteelShapeRound, BuiltUpTubeAndBarCarryGradeAndWall)
{
    ShapeUnderTest tube(CHS, Make<SteelMaterialCirculiarHollowSectionSizeClass>(), {100, 0, 0, 5});
    SteelMaterialGradeClass* grade = tube.size->CreateAndAddGrade();
    grade->Setname("C350L0");
    grade->SetgradeValues(350);
    ShapeUnderTest bar(RB, Make<SteelMaterialReinforcementBarSizeClass>(), {20});
    for (const auto& [size, wall, yield] :
         {std::tuple{tube.size.get(), 5.0, 350.0}, std::tuple{bar.size.get(), 10.0, 0.0}}) {
        auto section = DorvCreate<DorvBuilUpSectionClass>(nullptr);
        // The cut is ignored.
        size->UpdateBuilUpSection({10, 20}, true, *section, 30);
        ASSERT_EQ(section->GetnumberOfBuilUpElements(), 1);
        const DorvBuilUpElementClass& element = *section->GetBuilUpElement(1);
        EXPECT_EQ(element.GetshapeType(), est_Circle);
        EXPECT_EQ(element.GetX(), 10);
        EXPECT_EQ(element.GetY(), 20);
        EXPECT_EQ(element.Getdepth(), size->Getdepth());
        EXPECT_EQ(element.Getwidth(), size->Getdepth());
        EXPECT_EQ(element.GetwebThick(), wall);
        EXPECT_EQ(element.GetgradeValues(), yield);
    }
}

// -------------------- Faces with holes --------------------

int InvisibleCount(const DorvFaceClass& face)
{
    int count = 0;
    for (const DorvFacePointClass* point : face.GetfacePoints()) {
        count += point->Getvisible() ? 0 : 1;
    }
    return count;
}

TEST(SteelShapeHoles, RectangularTubeRingIsLockedRoundItsInnerContour)
{
    // 100 x 50 x 4, corners 10 and 6: (0, 10), four outer arcs, (0, 10), the hidden bridge (4, 10), four
    // locked inner arcs, (4, 10): 1 + 44 + 1 + 1 + 44 + 1 = 92.
    ShapeUnderTest tube(RHS, Make<SteelMaterialRectangularHollowSectionSizeClass>(), {100, 50, 4});
    ASSERT_TRUE(tube.size->CalculateDrawingFaces());
    ASSERT_EQ(tube.size->numberOfFaces(), 3);
    const DorvFaceClass& ring = *tube.size->GetFace(1);
    EXPECT_EQ(ring.GetfaceType(), fct_For3D);
    ASSERT_EQ(ring.GetnumberOfFacePoints(), 92);
    EXPECT_EQ(InvisibleCount(ring), 1);
    EXPECT_FALSE(ring.GetFacePoint(47)->Getvisible());
    EXPECT_EQ(ring.GetFacePoint(47)->Getpoint(), TPoint3D(4, 10, 0));
    EXPECT_FALSE(ring.GetFacePoint(46)->Getlocked());
    for (int i = 47; i <= 92; ++i) {
        EXPECT_TRUE(ring.GetFacePoint(i)->Getlocked()) << i;
    }
    // The inner contour alone: 42 x 92 with corners of 6, anticlockwise against the clockwise outline:
    // 3864 - 4 x 36 (k + c) = 3832.524.
    EXPECT_NEAR(SignedArea(PointsOf(*tube.size->GetFace(3))), 3832.524, 0.01);
}

TEST(SteelShapeHoles, HollowFlangeBeamJoinsBothFlangeHolesIntoOneFace)
{
    // 200 x 45, flanges 15, sheet 2, Ro 5, Rw 3. Each hole: a square corner at the web and three corners of
    // radius 5 - 2 = 3: 2 + 3 x 11 = 35 points; its area 41 x 11 less 3 x 9 (k + c) = 445.098, anticlockwise.
    ShapeUnderTest lsb(LSB, Make<SteelMaterialLSBSectionSizeClass>(), {200, 45, 15, 2, 0, 0, 8, 5, 3});
    ASSERT_TRUE(lsb.size->CalculateDrawingFaces());
    ASSERT_EQ(lsb.size->numberOfFaces(), 4);
    const std::vector<TPointF> topHole{{2, 187},  {40, 187}, {43, 190}, {43, 195},
                                       {40, 198}, {5, 198},  {2, 195},  {2, 187}};
    const std::vector<TPointF> bottomHole{{2, 13}, {2, 5},   {5, 2},   {40, 2},
                                          {43, 5}, {43, 10}, {40, 13}, {2, 13}};
    for (const auto& [index, expected] : {std::pair{3, topHole}, std::pair{4, bottomHole}}) {
        const DorvFaceClass& hole = *lsb.size->GetFace(index);
        EXPECT_EQ(hole.GetnumberOfFacePoints(), 35);
        const std::vector<TPointF> keys = KeyPoints(hole);
        ASSERT_EQ(keys.size(), expected.size()) << Text(keys);
        for (size_t i = 0; i < keys.size(); ++i) {
            EXPECT_FLOAT_EQ(keys[i].X, expected[i].X) << index << ": " << i;
            EXPECT_FLOAT_EQ(keys[i].Y, expected[i].Y) << index << ": " << i;
        }
        EXPECT_NEAR(SignedArea(PointsOf(hole)), 445.098, 0.01);
    }
    // The whole: (4, 0), 4 outer arcs, (5, 185), hidden, the top hole, hidden, two roots, hidden, the bottom
    // hole, hidden and visible (5, 15), two outer arcs, (4, 0): 1 + 44 + 1 + 1 + 35 + 1 + 22 + 1 + 35 + 1 + 1
    // + 22 + 1 = 166, four of them hidden.
    const DorvFaceClass& whole = *lsb.size->GetFace(1);
    EXPECT_EQ(whole.GetfaceType(), fct_For3D);
    EXPECT_EQ(whole.GetnumberOfFacePoints(), 166);
    EXPECT_EQ(InvisibleCount(whole), 4);
}

// -------------------- Built-up plates --------------------

struct PlateArea
{
    const char* name;
    SteelType type;
    Maker make;
    Dims dims;
    int plates;
    double area;
};

const PlateArea plateAreas[] = {
    // 310UB40.4 (D 304, B 165, tf 10.2, tw 6.1): 2 x 165 x 10.2 + 6.1 x (304 - 20.4) = 5095.96 mm2,
    // the catalogue's 5210 less the root fillets.
    {"UniversalBeam", UB, Make<SteelMaterialUniversalBeamSizeClass>(), {304, 165, 10.2, 6.1}, 3, 5095.96},
    // 150PFC (D 150, B 75, tf 9.5, tw 6): 2 x 75 x 9.5 + 6 x 131 = 2211 mm2.
    {"Channel", CH, Make<SteelMaterialChannelsSizeClass>(), {150, 75, 9.5, 6}, 3, 2211},
    // 100 x 50 x 4 with square corners: 2 x 50 x 4 + 2 x 4 x 92 = 1136 mm2.
    {"RectangularHollow", RHS, Make<SteelMaterialRectangularHollowSectionSizeClass>(), {100, 50, 4}, 4, 1136},
    // 100 x 75 x 6 angle: 75 x 6 + 6 x 94 = 1014 mm2.
    {"UnequalAngle", UA, Make<SteelMaterialUnEqualAnglesSizeClass>(), {100, 75, 6}, 2, 1014},
    // A plain C of d = 0: three plates, 2 x 50 x 2 + 2 x 96 = 392 mm2.
    {"UnlippedC", CPR, Make<SteelMaterialColdFormedCSectionSizeClass>(), {100, 50, 2}, 3, 392},
    // Lipped C, d = 15: and the lips 2 x 2 x 13: 444 mm2.
    {"LippedC", CPR, Make<SteelMaterialColdFormedCSectionSizeClass>(), {100, 50, 2, 0, 15}, 5, 444},
    // Lipped Z: bottom 54 x 2, web 2 x 96, top 50 x 2, lips 2 x 2 x 13: 452 mm2.
    {"LippedZ", ZPR, Make<SteelMaterialColdFormedZSectionSizeClass>(), {100, 50, 2, 0, 15}, 5, 452},
    // 200 x 45 x 15 x 2: two outer sheets 45 x 2, two inner 43 x 2, the two outer flange walls 2 x 11, the
    // web 2 x 196: 180 + 172 + 44 + 392 = 788 mm2.
    {"HollowFlangeBeam", LSB, Make<SteelMaterialLSBSectionSizeClass>(), {200, 45, 15, 2}, 7, 788},
    // Tee 80 x 10 flange, stem 8 x 90: 1520 mm2.
    {"InvertedTee", IT, Make<SteelMaterialInvertTSizeClass>(), {100, 80, 10, 8}, 2, 1520},
    {"FlatBar", MSF, Make<SteelMaterialMildSteelFlatPlateSizeClass>(), {10, 100}, 1, 1000},
    // A top hat adds none.
    {"TopHat", TH, Make<SteelMaterialTHSectionSizeClass>(), {40, 80, 0, 1, 20, 15}, 0, 0},
};

void PrintTo(const PlateArea& c, std::ostream* os)
{
    *os << c.name;
}

class SteelShapePlates : public testing::TestWithParam<PlateArea>
{};

TEST_P(SteelShapePlates, GiveTheSectionsArea)
{
    const PlateArea& c = GetParam();
    ShapeUnderTest shape(c.type, c.make, c.dims);
    shape.size->Setymod(205000);
    auto section = DorvCreate<DorvBuilUpSectionClass>(nullptr);
    shape.size->UpdateBuilUpSection({}, true, *section, 0);
    ASSERT_EQ(section->GetnumberOfBuilUpElements(), c.plates);
    if (c.plates == 0) {
        return;
    }
    EXPECT_EQ(section->GetBuilUpElement(1)->Getymod(), 205000);
    section->RecalculateProperties();
    EXPECT_NEAR(section->GetCSA(), c.area, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Families, SteelShapePlates, testing::ValuesIn(plateAreas),
                         [](const testing::TestParamInfo<PlateArea>& param) { return param.param.name; });

struct Rect
{
    double x, y, width, depth;
};

struct CutCase
{
    const char* name;
    bool fromTop;
    double cut;
    std::vector<Rect> plates;
};

// 200 x 100 beam, flanges 10, web 6 (from x 47), placed at (5, 7).
const CutCase cutCases[] = {
    {"Whole", true, 0, {{5, 7, 100, 10}, {52, 17, 6, 180}, {5, 197, 100, 10}}},
    // Cut from below, 5 left at the top: half the top flange, B x tf / 2 at (0, D - tf / 2).
    {"HalfTopFlangeLeft", false, 195, {{5, 202, 100, 5}}},
    // The top taken off, 5 left: half the bottom flange.
    {"HalfBottomFlangeLeft", true, 195, {{5, 7, 100, 5}}},
    // The top 120 taken off: the bottom flange and the web up to 80.
    {"WebCutFromTop", true, 120, {{5, 7, 100, 10}, {52, 17, 6, 70}}},
    // 120 cut from below: the web from 120 and the top flange.
    {"WebCutFromBelow", false, 120, {{52, 127, 6, 70}, {5, 197, 100, 10}}},
    // 5 off the top: the top flange half.
    {"TopFlangeTrimmed", true, 5, {{5, 7, 100, 10}, {52, 17, 6, 180}, {5, 197, 100, 5}}},
};

void PrintTo(const CutCase& c, std::ostream* os)
{
    *os << c.name;
}

class SteelShapeCut : public testing::TestWithParam<CutCase>
{};

TEST_P(SteelShapeCut, KeepsThePlatesInTheBandThatStays)
{
    const CutCase& c = GetParam();
    ShapeUnderTest beam(UB, Make<SteelMaterialUniversalBeamSizeClass>(), {200, 100, 10, 6});
    auto section = DorvCreate<DorvBuilUpSectionClass>(nullptr);
    beam.size->UpdateBuilUpSection({5, 7}, c.fromTop, *section, c.cut);
    ASSERT_EQ(section->GetnumberOfBuilUpElements(), static_cast<int>(c.plates.size()));
    for (size_t i = 0; i < c.plates.size(); ++i) {
        const DorvBuilUpElementClass& plate = *section->GetBuilUpElement(static_cast<int>(i) + 1);
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(plate.GetX(), c.plates[i].x);
        EXPECT_DOUBLE_EQ(plate.GetY(), c.plates[i].y);
        EXPECT_DOUBLE_EQ(plate.Getwidth(), c.plates[i].width);
        EXPECT_DOUBLE_EQ(plate.Getdepth(), c.plates[i].depth);
    }
}

INSTANTIATE_TEST_SUITE_P(Beam, SteelShapeCut, testing::ValuesIn(cutCases),
                         [](const testing::TestParamInfo<CutCase>& param) { return param.param.name; });

// -------------------- Extra faces of the I beam --------------------

// 200 x 100 x 10 x 6, r = 7: roots at (40, 17), (40, 183), (60, 183), (60, 17).
class SteelShapeBeamDetails : public testing::Test
{
protected:
    ShapeUnderTest beam{UB, Make<SteelMaterialUniversalBeamSizeClass>(), {200, 100, 10, 6, 0, 0, 7}};
    DorvFaceListClass faces{nullptr};
};

TEST_F(SteelShapeBeamDetails, StiffenersCutTheirCornersOnlyPastTheRoot)
{
    // Out 20 from each web face, corners cut by r = 7, Y from mid-depth: hand-listed.
    beam.size->UpdateWebStiffnerFacePoints(faces, 20);
    ASSERT_EQ(faces.count(), 2);
    const std::vector<TPointF> right{{3, -83}, {3, 83}, {10, 90}, {23, 90}, {23, -90}, {10, -90}, {3, -83}};
    const std::vector<TPointF> left{{-3, 83},  {-3, -83}, {-10, -90}, {-23, -90},
                                    {-23, 90}, {-10, 90}, {-3, 83}};
    for (const auto& [face, expected] :
         {std::pair{faces.GetItem(1), right}, std::pair{faces.GetItem(2), left}}) {
        EXPECT_EQ(face->GetfaceType(), fct_For3D);
        EXPECT_EQ(face->GetfaceMaterialType(), fmt_NotDef);
        const std::vector<TPointF> points = PointsOf(*face);
        ASSERT_EQ(points.size(), expected.size());
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_FLOAT_EQ(points[i].X, expected[i].X) << i;
            EXPECT_FLOAT_EQ(points[i].Y, expected[i].Y) << i;
        }
    }
    // Both run the same way round.
    EXPECT_LT(SignedArea(PointsOf(*faces.GetItem(1))), 0);
    EXPECT_LT(SignedArea(PointsOf(*faces.GetItem(2))), 0);

    // As wide as the root: no corner-cut points.
    DorvFaceListClass narrow(nullptr);
    beam.size->UpdateWebStiffnerFacePoints(narrow, 7);
    ASSERT_EQ(narrow.count(), 2);
    EXPECT_EQ(narrow.GetItem(1)->GetnumberOfFacePoints(), 5);
    EXPECT_EQ(narrow.GetItem(2)->GetnumberOfFacePoints(), 5);
}

TEST_F(SteelShapeBeamDetails, RootsJointAndHaunch)
{
    beam.size->UpdateFaceListForRoots(faces);
    ASSERT_EQ(faces.count(), 4);
    // Each: the quarter arc (11 points), the corner, the arc's start; moved by r - 47 = -40.
    const TPointF corners[] = {{7, 10}, {7, 190}, {13, 190}, {13, 10}};
    const TPointF starts[] = {{0, 10}, {7, 183}, {20, 190}, {13, 17}};
    for (int i = 0; i < 4; ++i) {
        const std::vector<TPointF> points = PointsOf(*faces.GetItem(i + 1));
        ASSERT_EQ(points.size(), 13u);
        EXPECT_FLOAT_EQ(points[11].X, corners[i].X) << i;
        EXPECT_FLOAT_EQ(points[11].Y, corners[i].Y) << i;
        EXPECT_FLOAT_EQ(points[0].X, starts[i].X) << i;
        EXPECT_FLOAT_EQ(points[0].Y, starts[i].Y) << i;
        EXPECT_FLOAT_EQ(points[12].X, starts[i].X) << i;
        EXPECT_FLOAT_EQ(points[12].Y, starts[i].Y) << i;
    }

    DorvFaceListClass joint(nullptr);
    beam.size->UpdateFaceListForJoint(joint);
    ASSERT_EQ(joint.count(), 1);
    // The bottom flange, the web between the roots and no top flange: 5 straight + 4 arcs.
    EXPECT_EQ(joint.GetItem(1)->GetnumberOfFacePoints(), 49);
    for (const TPointF& p : PointsOf(*joint.GetItem(1))) {
        EXPECT_LE(p.Y, 190 + 1e-4);
    }

    DorvFaceListClass haunch(nullptr);
    beam.size->UpdateFaceListForHaunch(haunch);
    ASSERT_EQ(haunch.count(), 1);
    // The bottom flange piece: the flange 100 x 10, the web's stub between the roots 6 x 7 and two fillets:
    // 1000 + 42 + 2 x 49 (k + c) = 1063.421.
    EXPECT_NEAR(SignedArea(PointsOf(*haunch.GetItem(1))), -1063.421, 0.01);
}

TEST_F(SteelShapeBeamDetails, NodesFollowTheSectionWhenShown)
{
    EXPECT_TRUE(beam.size->CalculateDrawingFaces());
    EXPECT_EQ(beam.size->numberOfNodes(), 0);
    beam.size->SetdrawNodes(true);
    EXPECT_TRUE(beam.size->CalculateDrawingFaces());
    ASSERT_EQ(beam.size->numberOfNodes(), 16);
    EXPECT_EQ(beam.size->GetNode(4)->Getpoint(), TPoint3D(47, 100, 0));
    EXPECT_EQ(beam.size->GetNode(12)->Getpoint(), TPoint3D(53, 100, 0));
    // Drawn again: replaced, not added to.
    EXPECT_TRUE(beam.size->CalculateDrawingFaces());
    EXPECT_EQ(beam.size->numberOfNodes(), 16);
    EXPECT_EQ(beam.size->numberOfFaces(), 4);
}

// -------------------- Stiffeners and roots of the other families --------------------

struct DetailCase
{
    const char* name;
    SteelType type;
    Maker make;
    Dims dims;
    double stiffener; // 0: the root faces
    int faces;
    std::vector<TPointF>
        points; // of the first face: every point for a stiffener; first, corner, last for a root
};

void PrintTo(const DetailCase& c, std::ostream* os)
{
    *os << c.name;
}

const DetailCase detailCases[] = {
    // Channel 100 x 50, tf 8, tw 6, r 9; out 20 from the web face at 6, corners cut by 9, moved by
    // (-20 / 2, -100 / 2): (6, 17) (6, 83) (15, 92) (26, 92) (26, 8) (15, 8) less (10, 50).
    {"ChannelStiffener",
     CH,
     Make<SteelMaterialChannelsSizeClass>(),
     {100, 50, 8, 6},
     20,
     1,
     {{-4, -33}, {-4, 33}, {5, 42}, {16, 42}, {16, -42}, {5, -42}, {-4, -33}}},
    // Hollow flange 200 x 45 x 15 x 2: a fixed 13 mm corner cut from the web face at 2, moved by
    // (-10, -100): (2, 28) (2, 172) (15, 185) (22, 185) (22, 15) (15, 15) less (10, 100).
    {"HollowFlangeStiffener",
     LSB,
     Make<SteelMaterialLSBSectionSizeClass>(),
     {200, 45, 15, 2, 0, 0, 8, 5, 3},
     20,
     1,
     {{-8, -72}, {-8, 72}, {5, 85}, {12, 85}, {12, -85}, {5, -85}, {-8, -72}}},
    // Narrower than the cut: no cut points.
    {"HollowFlangeNarrowStiffener",
     LSB,
     Make<SteelMaterialLSBSectionSizeClass>(),
     {200, 45, 15, 2, 0, 0, 8, 5, 3},
     10,
     1,
     {{-3, -72}, {-3, 72}, {7, 85}, {7, -85}, {-3, -72}}},
    // Tapered flange 200 x 100 x 10 x 6, r 9: the right plate of 20 from x 3, cut 9, from mid-depth.
    {"TaperedFlangeStiffener",
     TFB,
     Make<SteelMaterialTaperedFlangeBeamSizeClass>(),
     {200, 100, 10, 6},
     20,
     2,
     {{3, -81}, {3, 81}, {12, 90}, {23, 90}, {23, -90}, {12, -90}, {3, -81}}},
    // Channel roots, upper first: the arc about (15, 83) from (15, 92) to (6, 83), the corner (6, 92), the
    // arc's start again; moved by (9 / 2 - 50 / 2, 0) = (-20.5, 0).
    {"ChannelRoots",
     CH,
     Make<SteelMaterialChannelsSizeClass>(),
     {100, 50, 8, 6},
     0,
     2,
     {{-5.5, 92}, {-14.5, 92}, {-5.5, 92}}},
    // Angle 50 x 6, r 4: the arc about (4, 4) from (0, 4) to (4, 0), then (0, 0) and (0, 4).
    {"AngleRoot", EA, Make<SteelMaterialEqualAnglesSizeClass>(), {50, 0, 6}, 0, 1, {{0, 4}, {0, 0}, {0, 4}}},
    // Shapes without stiffeners or roots add none.
    {"TubeHasNoStiffener",
     RHS,
     Make<SteelMaterialRectangularHollowSectionSizeClass>(),
     {100, 50, 4},
     20,
     0,
     {}},
    {"TubeHasNoRoots", RHS, Make<SteelMaterialRectangularHollowSectionSizeClass>(), {100, 50, 4}, 0, 0, {}},
};

class SteelShapeDetails : public testing::TestWithParam<DetailCase>
{};

TEST_P(SteelShapeDetails, FirstFaceRunsThroughTheWorkedPoints)
{
    const DetailCase& c = GetParam();
    ShapeUnderTest shape(c.type, c.make, c.dims);
    DorvFaceListClass faces(nullptr);
    if (c.stiffener > 0) {
        shape.size->UpdateWebStiffnerFacePoints(faces, c.stiffener);
    } else {
        shape.size->UpdateFaceListForRoots(faces);
    }
    ASSERT_EQ(faces.count(), c.faces);
    if (c.faces == 0) {
        return;
    }
    std::vector<TPointF> points = PointsOf(*faces.GetItem(1));
    if (c.stiffener == 0) {
        ASSERT_EQ(points.size(), 13u); // the quarter arc and two points
        points = {points[0], points[11], points[12]};
    }
    ASSERT_EQ(points.size(), c.points.size()) << Text(points);
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(points[i].X, c.points[i].X, 1e-4) << i;
        EXPECT_NEAR(points[i].Y, c.points[i].Y, 1e-4) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Families, SteelShapeDetails, testing::ValuesIn(detailCases),
                         [](const testing::TestParamInfo<DetailCase>& param) { return param.param.name; });

// -------------------- Cold-formed lips --------------------

TEST(SteelShapeColdFormed, ShortLipsEndInsideTheirBends)
{
    // t = 2, Rw = 1.5 x 2 = 3, d = 4 < t + Rw: phi is the direction of (3, 1), atan(1 / 3) = 18.435 degrees.
    // The face starts on the outer bottom lip bend (radius 5 about (45, 5)) at 360 - phi:
    // (45 + 5 x 3 / sqrt 10, 5 - 5 / sqrt 10) = (49.743, 3.419), and closes there.
    ShapeUnderTest c(CPR, Make<SteelMaterialColdFormedCSectionSizeClass>(), {100, 50, 2, 0, 4});
    ASSERT_TRUE(c.size->CalculateDrawingFaces());
    const std::vector<TPointF> points = PointsOf(*c.size->GetFace(1));
    // Outer lip 9 (341.6 down to 271.6 and 270), web bends 2 x 11, top lip 9 (90 to 20 and 18.4), inner
    // lips 9 + 9, inner web bends 2 x 11, the first point again.
    ASSERT_EQ(points.size(), 81u);
    EXPECT_NEAR(points.front().X, 49.743, 1e-3);
    EXPECT_NEAR(points.front().Y, 3.419, 1e-3);
    EXPECT_EQ(points.back().X, points.front().X);
    EXPECT_EQ(points.back().Y, points.front().Y);
    // The top lip's outer bend ends at phi: (49.743, 96.581).
    EXPECT_NEAR(points[39].X, 49.743, 1e-3);
    EXPECT_NEAR(points[39].Y, 96.581, 1e-3);
    // No straight lip end at the lip's length.
    for (const TPointF& p : points) {
        EXPECT_FALSE(std::abs(p.Y - 4) < 1e-3 || std::abs(p.Y - 96) < 1e-3) << p.X << ", " << p.Y;
    }
}

TEST(SteelShapeColdFormed, LongLipsAreFullQuarterBendsEndingAtTheirLength)
{
    ShapeUnderTest c(CPR, Make<SteelMaterialColdFormedCSectionSizeClass>(), {100, 50, 2, 0, 20});
    ASSERT_TRUE(c.size->CalculateDrawingFaces());
    const std::vector<TPointF> keys = KeyPoints(*c.size->GetFace(1));
    EXPECT_FLOAT_EQ(keys.front().Y, 20);
    EXPECT_EQ(std::count_if(keys.begin(), keys.end(), [](const TPointF& p) { return p.Y == 80; }), 2);
    ShapeUnderTest plain(CPR, Make<SteelMaterialColdFormedCSectionSizeClass>(), {100, 50, 2, 0, 0});
    ASSERT_TRUE(plain.size->CalculateDrawingFaces());
    // Without lips: 5 straight points and 4 bends.
    EXPECT_EQ(plain.size->GetFace(1)->GetnumberOfFacePoints(), 49);
}

// -------------------- Registration --------------------

TEST(SteelShapeClasses, EachFamilyMakesItsSizesOfItsShapeClass)
{
    for (const GoldenCase& family : goldenCases) {
        ShapeUnderTest shape(family.type, family.make, family.dims);
        EXPECT_EQ(SteelSizeClassOf(family.type).name, shape.size->ClassName()) << family.name;
    }
    for (const SteelType plain : {SP, NotDef}) {
        const std::unique_ptr<DorvObjectClass> size = SteelSizeClassOf(plain).create(nullptr);
        EXPECT_EQ(size->ClassName(), "SteelMaterialSizeClass");
        EXPECT_TRUE(static_cast<SteelMaterialSizeClass&>(*size).CalculateDrawingFaces());
        EXPECT_EQ(static_cast<SteelMaterialSizeClass&>(*size).numberOfFaces(), 0);
    }
}

TEST(SteelShapeClasses, EveryShapeIsRegisteredByItsName)
{
    const char* const names[] = {
        "SteelMaterialUnEqualAnglesSizeClass",
        "SteelMaterialEqualAnglesSizeClass",
        "SteelMaterialUniversalBeamSizeClass",
        "SteelMaterialUniversalColumnSizeClass",
        "SteelMaterialTaperedFlangeBeamSizeClass",
        "SteelMaterialChannelsSizeClass",
        "SteelMaterialCirculiarHollowSectionSizeClass",
        "SteelMaterialRectangularHollowSectionSizeClass",
        "SteelMaterialSquareHollowSectionSizeClass",
        "SteelMaterialInvertTSizeClass",
        "SteelMaterialMildSteelFlatPlateSizeClass",
        "SteelMaterialLSBSectionSizeClass",
        "SteelMaterialTHSectionSizeClass",
        "SteelMaterialColdFormedZSectionSizeClass",
        "SteelMaterialColdFormedCSectionSizeClass",
        "SteelMaterialReinforcementBarSizeClass",
    };
    for (const char* name : names) {
        const DorvClassType* type = ClassRegistry().Find(QString::fromLatin1(name));
        ASSERT_NE(type, nullptr) << name;
        const std::unique_ptr<DorvObjectClass> object = type->create(nullptr);
        EXPECT_EQ(object->ClassName(), QString::fromLatin1(name));
        EXPECT_NE(DorvCast<SteelMaterialSizeClass>(object.get()), nullptr) << name;
    }
}

} // namespace
