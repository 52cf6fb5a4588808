#include "common/geometry/load_symbols.h"

#include "common/geometry/cad_data.h"
#include "common/geometry/face.h"
#include "common/geometry/world_drawing_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

struct PointAt
{
    int index; // 1-based
    float x;
    float y;
};

struct ShapeCase
{
    const char* name;
    std::function<void(DorvFaceClass&)> build;
    int count;
    std::vector<PointAt> points;
};

LoadSymbolRecord Load(double size, double length, bool simple, bool ring)
{
    LoadSymbolRecord symbol;
    symbol.size = size;
    symbol.length = length;
    symbol.simple = simple;
    symbol.ring = ring;
    return symbol;
}

// Head size 8 and length 40 for the arrows; for the moment symbol R = 100 and s = 80, which is drawn with
// s = 45 (R <= 2s: s = 100 / 2 - 100 / 20), q = 100 - 45 = 55, r = 55 - 22.5 = 32.5.
// cos 5 = 0.996195, sin 5 = 0.087156; cos 175 = -0.996195, sin 175 = 0.087156.
const ShapeCase shapeCases[] = {
    {"line arrow",
     [](DorvFaceClass& f) { BuildLineArrowFace(f, 40, 8); },
     7,
     {{1, -2, -4}, {2, 0, 0}, {3, 0, -40}, {4, 0, 0}, {5, 2, -4}, {6, 0, 0}, {7, -2, -4}}},
    {"block arrow",
     [](DorvFaceClass& f) { BuildBlockArrowFace(f, 40, 8); },
     8,
     {{1, -2, -40}, {2, -2, -4}, {3, -4, -4}, {4, 0, 0}, {5, 4, -4}, {6, 2, -4}, {7, 2, -40}, {8, -2, -40}}},
    {"simple load arrow",
     [](DorvFaceClass& f) { BuildLoadArrowFace(f, Load(8, 40, true, false)); },
     5,
     {{1, -4, -8}, {2, 0, 0}, {3, 0, -40}, {4, 0, 0}, {5, 4, -8}}},
    // Six line points, then the circle of radius 4 about (0, -4) from -90 to 270 in steps of 10 with 270
    // repeated: 38 points, the first and last (0, -8), the tenth (0 degrees) (4, -4).
    {"simple load arrow with ring",
     [](DorvFaceClass& f) { BuildLoadArrowFace(f, Load(8, 40, true, true)); },
     44,
     {{1, -4, -16},
      {2, 0, -8},
      {3, 0, -40},
      {4, 0, -8},
      {5, 4, -16},
      {6, 0, -8},
      {7, 0, -8},
      {16, 4, -4},
      {44, 0, -8}}},
    {"solid load arrow",
     [](DorvFaceClass& f) { BuildLoadArrowFace(f, Load(8, 40, false, false)); },
     8,
     {{1, 0, 0}, {2, 4, -4}, {3, 2, -4}, {4, 2, -40}, {5, -2, -40}, {6, -2, -4}, {7, -4, -4}, {8, 0, 0}}},
    // Circles of radius 8/3 and 4 about (0, -4), 38 points each, then the eight band points.
    {"solid load arrow with ring",
     [](DorvFaceClass& f) { BuildLoadArrowFace(f, Load(8, 40, false, true)); },
     84,
     {{1, 0, -4 - 8.0F / 3},
      {39, 0, -8},
      {76, 0, -8},
      {77, 0, -8},
      {78, 4, -12},
      {79, 2, -12},
      {80, 2, -40},
      {81, -2, -40},
      {82, -2, -12},
      {83, -4, -12},
      {84, 0, -8}}},
    // (-q, 0), the arc of radius 55 at 180, 175, ... 5 (36 points), the head (55, -22.5), (77.5, 22.5),
    // (55, -22.5), (32.5, 22.5).
    {"simple moment",
     [](DorvFaceClass& f) { BuildMomentFace(f, Load(80, 100, true, false)); },
     41,
     {{1, -55, 0},
      {2, -55, 0},
      {37, 54.7907F, 4.7936F},
      {38, 55, -22.5},
      {39, 77.5, 22.5},
      {40, 55, -22.5},
      {41, 32.5, 22.5}}},
    // (-55, 0), (-32.5, 0), the arc of radius 32.5 at 175 .. 0 (36 points), (32.5 - 11.25, 0), the tip
    // (32.5 + 11.25, -22.5), (55 + 11.25, 0), (55, 0), the arc of radius 55 at 5 .. 180 (36 points).
    {"solid moment",
     [](DorvFaceClass& f) { BuildMomentFace(f, Load(80, 100, false, false)); },
     78,
     {{1, -55, 0},
      {2, -32.5, 0},
      {3, -32.3763F, 2.8326F},
      {38, 32.5, 0},
      {39, 21.25, 0},
      {40, 43.75, -22.5},
      {41, 66.25, 0},
      {42, 55, 0},
      {43, 54.7907F, 4.7936F},
      {78, -55, 0}}},
    // The rings of radius 15 and 22.5 about (43.75, -45) start at -270 (the top): (43.75, -30) and the tip.
    {"solid moment with ring",
     [](DorvFaceClass& f) { BuildMomentFace(f, Load(80, 100, false, true)); },
     154,
     {{40, 43.75, -22.5}, {41, 43.75, -30}, {79, 43.75, -22.5}, {116, 43.75, -22.5}, {117, 66.25, 0}}},
};

TEST(LoadSymbolShapes, PointsFollowTheShapeTables)
{
    for (const ShapeCase& c : shapeCases) {
        SCOPED_TRACE(c.name);
        auto face = DorvCreate<DorvFaceClass>(nullptr);
        c.build(*face);
        ASSERT_EQ(face->GetnumberOfFacePoints(), c.count);
        for (const PointAt& p : c.points) {
            EXPECT_NEAR(face->GetFacePoint(p.index)->GetX(), p.x, 1e-4) << p.index;
            EXPECT_NEAR(face->GetFacePoint(p.index)->GetY(), p.y, 1e-4) << p.index;
        }
    }
}

TEST(LoadSymbolShapes, MomentSizeShrinksTheHeadOfASmallSymbol)
{
    const struct
    {
        double radius, size;
        TMomentSymbolSizes expected;
    } cases[] = {
        {100, 80, {45, 55, 32.5}}, // R <= 2s: s = 50 - 5
        {100, 50, {45, 55, 32.5}}, // R = 2s still shrinks
        {100, 40, {40, 60, 40}},   // R > 2s: kept; q = 60, r = 60 - 20
        {200, 80, {80, 120, 80}},
    };
    for (const auto& c : cases) {
        const TMomentSymbolSizes sizes = MomentSymbolSizes(c.radius, c.size);
        EXPECT_DOUBLE_EQ(sizes.size, c.expected.size) << c.radius << ", " << c.size;
        EXPECT_DOUBLE_EQ(sizes.outerRadius, c.expected.outerRadius);
        EXPECT_DOUBLE_EQ(sizes.innerRadius, c.expected.innerRadius);
    }
}

TEST(LoadSymbolPlacing, TailAtThePositionWhenTheTipIsNotThere)
{
    // A solid load arrow, s = 8, L = 40, at (50, 50): point 1 is its tip, points 4 and 5 the corners of its
    // tail (+-2, -40). Turned by a the far end (0, -40) lies at (40 sin a, -40 cos a) from the position.
    for (const double angle : {0.0, 90.0, 30.0, 225.0}) {
        SCOPED_TRACE(angle);
        const double farX = 50 + 40 * std::sin(angle * M_PI / 180);
        const double farY = 50 - 40 * std::cos(angle * M_PI / 180);
        for (const bool tipAtPoint : {true, false}) {
            LoadSymbolRecord symbol = Load(8, 40, false, false);
            symbol.angle = angle;
            symbol.tipAtPoint = tipAtPoint;
            auto face = DorvCreate<DorvFaceClass>(nullptr);
            BuildLoadArrowFace(*face, symbol);
            PlaceArrowFace(*face, symbol.length, angle, {50, 50}, tipAtPoint);
            const DorvFacePointClass& tip = *face->GetFacePoint(1);
            const double tailX = (face->GetFacePoint(4)->GetX() + face->GetFacePoint(5)->GetX()) / 2.0;
            const double tailY = (face->GetFacePoint(4)->GetY() + face->GetFacePoint(5)->GetY()) / 2.0;
            EXPECT_NEAR(tip.GetX(), tipAtPoint ? 50 : farX, 1e-4);
            EXPECT_NEAR(tip.GetY(), tipAtPoint ? 50 : farY, 1e-4);
            EXPECT_NEAR(tailX, tipAtPoint ? farX : 50, 1e-4);
            EXPECT_NEAR(tailY, tipAtPoint ? farY : 50, 1e-4);
        }
    }
}

TEST(LoadSymbolPlacing, MomentTurnsTheOtherWayWhenTheTipIsNotAtThePosition)
{
    // The solid moment R = 100, s = 80 has its tip (point 40) at (43.75, -22.5); mirrored at
    // (-43.75, -22.5); turned by 90 degrees (x, y) -> (-y, x).
    const struct
    {
        bool tipAtPoint;
        double angle;
        float x, y;
    } cases[] = {{true, 0, 43.75, -22.5}, {false, 0, -43.75, -22.5}, {true, 90, 22.5, 43.75}};
    for (const auto& c : cases) {
        auto face = DorvCreate<DorvFaceClass>(nullptr);
        BuildMomentFace(*face, Load(80, 100, false, false));
        PlaceMomentFace(*face, c.angle, {10, 20}, c.tipAtPoint);
        EXPECT_NEAR(face->GetFacePoint(40)->GetX(), 10 + c.x, 1e-4) << c.tipAtPoint << " " << c.angle;
        EXPECT_NEAR(face->GetFacePoint(40)->GetY(), 20 + c.y, 1e-4) << c.tipAtPoint << " " << c.angle;
    }
}

// --- Drawing on the surface: world (x, y) is pixel (2x + 100, 200 - 2y) (see the fixture).

constexpr TColor Red = 0x0000FF; // window colour, red in the low byte
const QRgb redPixel = qRgb(255, 0, 0);
const QRgb whitePixel = qRgb(255, 255, 255);

// A load arrow at (50, 50) pointing up with its tip there: s = 8, L = 40. Its shaft, x 48 .. 52 and
// y 10 .. 46, covers pixels x 196 .. 204, y 108 .. 180; the shaft's line of a simple arrow runs down x = 200.
LoadSymbolRecord UpArrow(bool simple, bool filled)
{
    LoadSymbolRecord symbol = Load(8, 40, simple, false);
    symbol.ID = 77;
    symbol.tipAtPoint = true;
    symbol.filled = filled;
    symbol.color = Red;
    symbol.x = 50;
    symbol.y = 50;
    return symbol;
}

TEST_F(WorldDrawingTest, LoadArrowIsFilledOrOutlinedInItsColour)
{
    const struct
    {
        const char* name;
        bool simple, filled;
        QRgb shaftInside; // pixel (202, 150), inside the solid shaft
        QRgb shaftSide;   // pixel (204, 150), its right side
        QRgb shaftLine;   // pixel (200, 150), the line of a simple arrow
    } cases[] = {
        {"solid filled", false, true, redPixel, redPixel, redPixel},
        {"solid outline", false, false, whitePixel, redPixel, whitePixel},
        {"simple ignores filled", true, true, whitePixel, whitePixel, redPixel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartAfresh();
        canvas_->setPen(QPen(Qt::green, 0, Qt::DotLine));
        canvas_->setBrush(Qt::NoBrush);
        DrawLoadArrow(box_, UpArrow(c.simple, c.filled));
        EXPECT_EQ(canvas_->pen().color(), QColor(Qt::green)); // pen and brush put back
        EXPECT_EQ(canvas_->pen().style(), Qt::DotLine);
        EXPECT_EQ(canvas_->brush().style(), Qt::NoBrush);
        EXPECT_EQ(Pixel(202, 150), c.shaftInside);
        EXPECT_EQ(Pixel(204, 150), c.shaftSide);
        EXPECT_EQ(Pixel(200, 150), c.shaftLine);
        EXPECT_EQ(Pixel(210, 150), whitePixel);
    }
}

TEST_F(WorldDrawingTest, ClickingADrawnSymbolFindsItsIDInList2)
{
    for (const bool simple : {false, true}) {
        SCOPED_TRACE(simple ? "simple" : "solid");
        StartAfresh();
        DrawLoadArrow(box_, UpArrow(simple, false));
        // On the shaft, on the head (tip pixel (200, 100), head corner (50 +- 4, 46) at y 108), and off it.
        EXPECT_EQ(HitID(LoadSymbolClickList, 200, 150), 77);
        EXPECT_EQ(HitID(LoadSymbolClickList, 201, 170), 77);
        EXPECT_EQ(HitID(LoadSymbolClickList, 200, 105), 77);
        EXPECT_EQ(HitID(LoadSymbolClickList, 210, 150), 0);
        EXPECT_EQ(HitID(LoadSymbolClickList, 200, 190), 0);
    }
    // A line arrow encloses nothing; it is found by the outline of the block arrow: the same arrow as a
    // general one, size 8, length 40.
    StartAfresh();
    DrawArrow(box_, {50, 50}, 5, 40, 8, 0, Red, false, true, true, Qt::SolidLine, nullptr);
    EXPECT_EQ(HitID(LoadSymbolClickList, 200, 150), 5);
    EXPECT_EQ(HitID(LoadSymbolClickList, 201, 150), 5);
    EXPECT_EQ(HitID(LoadSymbolClickList, 210, 150), 0);
}

TEST_F(WorldDrawingTest, SimpleMomentIsPickedOnItsArcNotInsideIt)
{
    // R = 40, s = 10 (R > 2s): q = 30, r = 25; the band lies between radius 25 and 30 about (50, 50),
    // pixel (200, 100); its top at world y 77.5 is pixel row 45.
    LoadSymbolRecord symbol = Load(10, 40, true, false);
    symbol.ID = 12;
    symbol.tipAtPoint = true;
    symbol.x = 50;
    symbol.y = 50;
    symbol.color = Red;
    DrawMomentSymbol(box_, symbol);
    EXPECT_EQ(HitID(LoadSymbolClickList, 200, 45), 12);
    EXPECT_EQ(HitID(LoadSymbolClickList, 200, 90), 0); // inside the curve
    EXPECT_EQ(Pixel(200, 40), redPixel);               // the arc of radius 30: row 200 - 2 x 80
}

TEST_F(WorldDrawingTest, GeneralArrowFillsWithItsColourOrOutlinesInThePen)
{
    const TColor blue = 0xFF0000;
    canvas_->setPen(QPen(Qt::black, 0));
    DrawArrow(box_, {30, 50}, 1, 40, 8, 0, blue, true, true, false, Qt::SolidLine, nullptr);
    DrawArrow(box_, {70, 50}, 2, 40, 8, 0, blue, false, true, false, Qt::SolidLine, nullptr);
    // Shafts x 28 .. 32 -> pixels 156 .. 164 and x 68 .. 72 -> 236 .. 244, rows 108 .. 180.
    EXPECT_EQ(Pixel(160, 150), qRgb(0, 0, 255));
    EXPECT_EQ(Pixel(156, 150), qRgb(0, 0, 0)); // the filled arrow's edge in the pen
    EXPECT_EQ(Pixel(240, 150), whitePixel);
    EXPECT_EQ(Pixel(244, 150), qRgb(0, 0, 0));
    EXPECT_EQ(HitID(LoadSymbolClickList, 160, 150), 1);
    EXPECT_EQ(HitID(LoadSymbolClickList, 240, 150), 2);
}

TEST_F(WorldDrawingTest, GeneralArrowWritesACADLinePerPairOfPointsAtWholePixels)
{
    auto cad = DorvCreate<DorvCADDataClass>(nullptr);
    // At (50.3, 50): the tip lands on pixel x 200.6, written as 201.
    DrawArrow(box_, {50.3F, 50}, 1, 40, 8, 0, Red, false, true, true, Qt::DashLine, cad.get());
    const auto& entities = cad->CADImage().ModelSpace();
    ASSERT_EQ(entities.size(), 6U); // seven points of the line arrow
    // The first barb (-2, -4) from the tip: world (48.3, 46) -> pixel (196.6, 108) -> (197, 108).
    EXPECT_EQ(entities[0].Points, (std::vector<TCadPoint>{{197, 108}, {201, 100}}));
    EXPECT_EQ(entities[0].LineType, QStringLiteral("psDash"));
    DrawArrow(box_, {50, 50}, 1, 40, 8, 0, Red, true, true, false, Qt::SolidLine, cad.get());
    EXPECT_EQ(entities.size(), 6U + 7U); // eight points of the block arrow, filled or not
    DrawLoadArrow(box_, UpArrow(false, true));
    EXPECT_EQ(entities.size(), 13U); // load symbols write no CAD
}

} // namespace
