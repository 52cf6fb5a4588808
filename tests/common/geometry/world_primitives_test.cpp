#include "common/geometry/world_primitives.h"

#include "common/geometry/cad_data.h"
#include "common/geometry/drawing_primitives.h"
#include "common/geometry/face.h"
#include "common/geometry/world_drawing_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

std::unique_ptr<DorvFaceClass> Face(std::initializer_list<TPointF> points)
{
    auto face = DorvCreate<DorvFaceClass>(nullptr);
    for (const TPointF& p : points) {
        face->CreateAndAddFacePoint({p.X, p.Y, 0});
    }
    return face;
}

// The plan drawn by the zoom cases: a line, a filled square face and a circle, all inside the part of
// the world both zoom levels show (x 0 .. 100, y 25 .. 75).
void DrawPlan(DorvPaintSurface& box, DorvCADDataClass* cadData)
{
    DrawWorldLine(box, cadData, 10, 30, 90, 30);
    const auto square = Face({{40, 40}, {60, 40}, {60, 60}, {40, 60}, {40, 40}});
    box.canvas()->setBrush(QBrush(Qt::red));
    DrawFilledFaceWithClick(box, false, *square, 17, 1, cadData);
    box.canvas()->setBrush(Qt::NoBrush);
    DrawWorldCircle(box, cadData, 30, 60, 5);
}

struct ZoomCase
{
    double zoom;
    // The line y = 30 from x = 10 to 90.
    int lineY, lineLeft, lineRight;
    // The square 40 .. 60: its left and top pixel sides.
    int squareLeft, squareTop;
    // The circle about (30, 60) of radius 5: the pixel box the outline is drawn in (the canvas rectangle
    // runs from the smaller pixel side up to one before the larger) and its centre row.
    int circleLeft, circleRight, circleRow;
};

// Zoom 1 (pixel = (2x + 100, 200 - 2y)): y 30 -> 140, x 10 -> 120, x 90 -> 280; square x 40 -> 180,
// y 60 -> 80; circle box x 25 .. 35 -> 150 .. 170, drawn 150 .. 169, y 65 .. 55 -> 70 .. 90, centre row 80.
// Zoom 2 (pixel = (4x, 300 - 4y)): y 30 -> 180, x 10 -> 40, x 90 -> 360; square x 40 -> 160, y 60 -> 60;
// circle box x 25 .. 35 -> 100 .. 140, drawn 100 .. 139, y 65 .. 55 -> 40 .. 80, centre row 60.
const ZoomCase zoomCases[] = {
    {1, 140, 120, 280, 180, 80, 150, 169, 80},
    {2, 180, 40, 360, 160, 60, 100, 139, 60},
};

TEST_F(WorldDrawingTest, PlanLandsWhereTheMappingPutsItAtBothZoomLevels)
{
    for (const ZoomCase& c : zoomCases) {
        SCOPED_TRACE(c.zoom);
        StartAfresh();
        SetZoom(c.zoom);
        DrawPlan(box_, nullptr);

        EXPECT_TRUE(IsInk(c.lineLeft, c.lineY));
        EXPECT_TRUE(IsInk(c.lineRight, c.lineY));
        EXPECT_TRUE(IsInk((c.lineLeft + c.lineRight) / 2 + 7, c.lineY));
        EXPECT_TRUE(IsWhite(c.lineLeft - 2, c.lineY));
        EXPECT_TRUE(IsWhite(c.lineRight + 2, c.lineY));
        EXPECT_TRUE(IsWhite(c.lineLeft + 9, c.lineY - 2));

        // The square's centre (50, 50) is pixel (200, 100) at both levels.
        EXPECT_EQ(Pixel(200, 100), qRgb(255, 0, 0));
        EXPECT_TRUE(IsInk(c.squareLeft, 100)); // its outline in the pen
        EXPECT_EQ(Pixel(c.squareLeft + 2, c.squareTop + 2), qRgb(255, 0, 0));
        EXPECT_TRUE(IsWhite(c.squareLeft - 3, 100));
        EXPECT_TRUE(IsWhite(200, c.squareTop - 3));
        EXPECT_EQ(HitID(1, 200, 100), 17);
        EXPECT_EQ(HitID(1, c.squareLeft + 1, c.squareTop + 1), 17);
        EXPECT_EQ(HitID(1, c.squareLeft - 2, 100), 0);

        EXPECT_TRUE(InkNear(c.circleLeft, c.circleRow));
        EXPECT_TRUE(InkNear(c.circleRight, c.circleRow));
        EXPECT_TRUE(IsWhite((c.circleLeft + c.circleRight) / 2, c.circleRow)); // an outline, not filled
        EXPECT_TRUE(IsWhite(c.circleLeft - 3, c.circleRow));
        EXPECT_TRUE(IsWhite(c.circleRight + 3, c.circleRow));
    }
}

TEST_F(WorldDrawingTest, PlanExportsOneCADEntityPerShapeInCanvasPixels)
{
    for (const ZoomCase& c : zoomCases) {
        SCOPED_TRACE(c.zoom);
        SetZoom(c.zoom);
        auto cad = DorvCreate<DorvCADDataClass>(nullptr);
        DrawPlan(box_, cad.get());
        // The line, the filled square and the circle.
        const auto& entities = cad->CADImage().ModelSpace();
        ASSERT_EQ(entities.size(), 3U);
        EXPECT_EQ(entities[0].Kind, cek_Polyline);
        EXPECT_EQ(entities[0].Points[0], (TCadPoint{double(c.lineLeft), double(c.lineY)}));
        EXPECT_EQ(entities[0].Points[1], (TCadPoint{double(c.lineRight), double(c.lineY)}));
        EXPECT_EQ(entities[1].Kind, cek_FilledPolygon);
        ASSERT_EQ(entities[1].Points.size(), 5U);
        EXPECT_EQ(entities[1].Points[3], (TCadPoint{double(c.squareLeft), double(c.squareTop)}));
        EXPECT_EQ(entities[1].Color, QColor(Qt::red));
        EXPECT_EQ(entities[2].Kind, cek_Circle);
        EXPECT_DOUBLE_EQ(entities[2].Radius, 5 * 2 * c.zoom);
    }
}

TEST_F(WorldDrawingTest, WorldAndCanvasDrawingsOfOneExportShareOneCoordinateRule)
{
    // A world line and a canvas line over the same pixels, (10, 30)-(90, 30) at zoom 1 being
    // (120, 140)-(280, 140), give the same CAD line, reversed y included.
    auto cad = DorvCreate<DorvCADDataClass>(nullptr);
    cad->reverseY = true;
    DrawWorldLine(box_, cad.get(), 10, 30, 90, 30);
    DrawCanvasLine(canvas_.get(), {120, 140}, {280, 140}, cad.get());
    const auto& entities = cad->CADImage().ModelSpace();
    ASSERT_EQ(entities.size(), 2U);
    EXPECT_EQ(entities[0].Points, entities[1].Points);
    EXPECT_EQ(entities[0].Points[0], (TCadPoint{120, -140}));
    // Not snapped to whole pixels: x = 10.25 lies on pixel 120.5.
    DrawWorldLine(box_, cad.get(), 10.25, 30, 90, 30);
    EXPECT_DOUBLE_EQ(entities.back().Points[0].X, 120.5);
}

TEST_F(WorldDrawingTest, WithCADDataOnlyTheCADShapeOfRectanglesAndCirclesIsMade)
{
    auto cad = DorvCreate<DorvCADDataClass>(nullptr);
    DrawWorldRectangle(box_, cad.get(), 10, 90, 40, 60);
    DrawWorldFilledRectangle(box_, cad.get(), 60, 90, 90, 60);
    DrawWorldCircle(box_, cad.get(), 50, 20, 10);
    DrawWorldEllipse(box_, 10, 40, 30, 20); // never CAD output
    const auto& entities = cad->CADImage().ModelSpace();
    ASSERT_EQ(entities.size(), 3U);
    // Rectangle (10, 90)-(40, 60) -> pixels (120, 20)-(180, 80).
    EXPECT_EQ(entities[0].Points, (std::vector<TCadPoint>{{120, 20}, {180, 20}, {180, 80}, {120, 80}}));
    EXPECT_EQ(entities[1].Kind, cek_FilledPolygon);
    EXPECT_EQ(entities[2].Centre, (TCadPoint{200, 160}));
    EXPECT_TRUE(IsWhite(120, 50));  // rectangle side not drawn
    EXPECT_TRUE(IsWhite(220, 160)); // circle not drawn
    EXPECT_TRUE(InkNear(120, 140)); // the ellipse was: box x 120 .. 160, y 120 .. 160, left at row 140
    EXPECT_FALSE(InkNear(120, 100));
}

TEST_F(WorldDrawingTest, WithoutCADDataRectanglesAreOutlinedOrFilled)
{
    canvas_->setBrush(QBrush(Qt::blue));
    DrawWorldRectangle(box_, nullptr, 10, 90, 40, 60);
    DrawWorldFilledRectangle(box_, nullptr, 60, 90, 90, 60);
    // Outline (120, 20)-(180, 80): the sides inked, the inside left white whatever the brush.
    EXPECT_TRUE(IsInk(120, 50));
    EXPECT_TRUE(IsInk(180, 50));
    EXPECT_TRUE(IsInk(150, 80));
    EXPECT_TRUE(IsWhite(150, 50));
    // Filled (220, 20)-(280, 80) in the brush.
    EXPECT_EQ(Pixel(250, 50), qRgb(0, 0, 255));
}

TEST_F(WorldDrawingTest, WithoutACanvasNothingIsDrawnButTheClickPolygonIsRegistered)
{
    box_.SetCanvas(nullptr);
    auto cad = DorvCreate<DorvCADDataClass>(nullptr);
    const auto square = Face({{40, 40}, {60, 40}, {60, 60}, {40, 60}});
    DrawWorldLine(box_, cad.get(), 0, 0, 100, 100);
    DrawWorldRectangle(box_, nullptr, 10, 90, 40, 60);
    DrawWorldCircle(box_, cad.get(), 50, 50, 20);
    DrawFilledFaceWithClick(box_, false, *square, 3, 2, cad.get());
    DrawFaceWithClick(box_, false, *square, 4, 1, cad.get());
    DrawCrossMarker(box_, {50, 50}, 10, 0, Qt::red, 2, Qt::SolidLine, cad.get());
    EXPECT_EQ(InkCount(), 0);
    EXPECT_TRUE(cad->CADImage().ModelSpace().empty());
    EXPECT_EQ(HitID(2, 200, 100), 3);
}

TEST_F(WorldDrawingTest, FaceProceduresDrawRegisterAndExportAsTold)
{
    // An open outline: three sides of the square 40 .. 60, pixels (180, 120), (220, 120), (220, 80),
    // (180, 80).
    const auto face = Face({{40, 40}, {60, 40}, {60, 60}, {40, 60}});
    const struct
    {
        const char* name;
        bool noDraw;
        int32_t listIndex;
        bool withCad;
        bool inked;
        size_t cadEntities;
        bool clickable;
    } cases[] = {
        // The open line, a CAD line per pair of points (3), the click polygon.
        {"drawn", false, 3, true, true, 3, true},
        // Only the click polygon and, as with a drawn face, the CAD lines.
        {"not drawn", true, 3, true, false, 3, true},
        // List 0: drawn but not clickable.
        {"no list", false, 0, false, true, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartAfresh();
        auto cad = DorvCreate<DorvCADDataClass>(nullptr);
        DrawFaceWithClick(box_, c.noDraw, *face, 9, c.listIndex, c.withCad ? cad.get() : nullptr);
        EXPECT_EQ(IsInk(200, 120), c.inked);
        EXPECT_EQ(IsInk(220, 100), c.inked);
        EXPECT_EQ(IsInk(200, 80), c.inked);
        EXPECT_TRUE(IsWhite(180, 100)); // the line is open: (180, 80) is not joined back to (180, 120)
        EXPECT_EQ(cad->CADImage().ModelSpace().size(), c.cadEntities);
        EXPECT_EQ(HitID(3, 200, 100), c.clickable ? 9 : 0);
    }
}

TEST_F(WorldDrawingTest, FilledFaceWithNoDrawMakesNeitherPixelsNorCAD)
{
    const auto face = Face({{40, 40}, {60, 40}, {60, 60}, {40, 60}});
    auto cad = DorvCreate<DorvCADDataClass>(nullptr);
    canvas_->setBrush(QBrush(Qt::red));
    DrawFilledFaceWithClick(box_, true, *face, 5, 1, cad.get());
    EXPECT_EQ(InkCount(), 0);
    EXPECT_TRUE(cad->CADImage().ModelSpace().empty());
    EXPECT_EQ(HitID(1, 200, 100), 5);

    BeginPainting();
    DrawFaceOutlineWithClick(box_, *face, 6, 2);
    AddFaceClickPolygon(box_, *face, 7, 0); // list 0: nothing registered
    EXPECT_TRUE(IsInk(200, 120));
    EXPECT_EQ(HitID(2, 200, 100), 6);
    EXPECT_EQ(box_.p_ClickLists.Count(), 2);

    const auto empty = DorvCreate<DorvFaceClass>(nullptr);
    AddFaceClickPolygon(box_, *empty, 8, 3); // a face without points registers nothing
    EXPECT_EQ(box_.p_ClickLists.ClickList(3), nullptr);
}

// The square x .. x + 20, y 40 .. 60 through each clickable procedure, with ID 7 in list 1.
struct CullProcedure
{
    const char* name;
    void (*draw)(DorvPaintSurface& box, float x, DorvCADDataClass* cadData);
    bool inks;
    bool exports;
};

const CullProcedure cullProcedures[] = {
    {"line along the square's middle",
     [](DorvPaintSurface& box, float x, DorvCADDataClass* cad) {
         DrawLineWithClick(box, {x, 50}, {x + 20, 50}, 7, 1, cad);
     },
     true, true},
    {"filled face",
     [](DorvPaintSurface& box, float x, DorvCADDataClass* cad) {
         DrawFilledFaceWithClick(box, false, *Face({{x, 40}, {x + 20, 40}, {x + 20, 60}, {x, 60}}), 7, 1,
                                 cad);
     },
     true, true},
    {"open face outline",
     [](DorvPaintSurface& box, float x, DorvCADDataClass* cad) {
         DrawFaceWithClick(box, false, *Face({{x, 60}, {x, 40}, {x + 20, 40}, {x + 20, 60}}), 7, 1, cad);
     },
     true, true},
    {"face outline without CAD",
     [](DorvPaintSurface& box, float x, DorvCADDataClass*) {
         DrawFaceOutlineWithClick(box, *Face({{x, 60}, {x, 40}, {x + 20, 40}, {x + 20, 60}}), 7, 1);
     },
     true, false},
    {"click polygon only",
     [](DorvPaintSurface& box, float x, DorvCADDataClass*) {
         AddFaceClickPolygon(box, *Face({{x, 40}, {x + 20, 40}, {x + 20, 60}, {x, 60}}), 7, 1);
     },
     false, false},
};

TEST_F(WorldDrawingTest, ItemsWhollyOffTheImageAreNeitherDrawnNorClickable)
{
    canvas_->setBrush(QBrush(Qt::black));
    for (const CullProcedure& procedure : cullProcedures) {
        SCOPED_TRACE(procedure.name);
        // x 200 .. 220 lies on pixels 500 .. 540, beyond the 400 pixels of the image and its margin; x -80
        // .. -60 on pixels -60 .. -20, left of it.
        for (const float x : {200.0f, -80.0f}) {
            StartAfresh();
            procedure.draw(box_, x, nullptr);
            EXPECT_EQ(InkCount(), 0);
            EXPECT_EQ(box_.p_ClickLists.Count(), 0);
        }
    }
}

TEST_F(WorldDrawingTest, ItemsPartlyOnTheImageAreDrawnAndClickable)
{
    canvas_->setBrush(QBrush(Qt::black));
    for (const CullProcedure& procedure : cullProcedures) {
        SCOPED_TRACE(procedure.name);
        // x 140 .. 160 lies on pixels 380 .. 420: its left side, at row 100 for the line, is on the image.
        StartAfresh();
        procedure.draw(box_, 140, nullptr);
        EXPECT_EQ(InkNear(381, 100), procedure.inks);
        EXPECT_EQ(HitID(1, 385, 100), 7);
    }
}

TEST_F(WorldDrawingTest, ZoomedInItemsLeftOutsideTheViewAreCulledThoseInsideKept)
{
    // Zoom 2 shows x 0 .. 100, y 25 .. 75: the square at x 120 (pixels 480 .. 560) has left the image, the
    // one at x 60 (pixels 240 .. 320) is on it.
    SetZoom(2);
    for (const CullProcedure& procedure : cullProcedures) {
        SCOPED_TRACE(procedure.name);
        StartAfresh();
        procedure.draw(box_, 120, nullptr);
        EXPECT_EQ(box_.p_ClickLists.Count(), 0);
        procedure.draw(box_, 60, nullptr);
        EXPECT_EQ(HitID(1, 280, 100), 7);
    }
}

TEST_F(WorldDrawingTest, ExportsKeepItemsOffTheImage)
{
    // CAD data takes the whole drawing, whatever part of it the screen shows.
    for (const CullProcedure& procedure : cullProcedures) {
        if (!procedure.exports) {
            continue;
        }
        SCOPED_TRACE(procedure.name);
        StartAfresh();
        auto cad = DorvCreate<DorvCADDataClass>(nullptr);
        procedure.draw(box_, 200, cad.get());
        EXPECT_FALSE(cad->CADImage().ModelSpace().empty());
    }
    auto cad = DorvCreate<DorvCADDataClass>(nullptr);
    DrawWorldLine(box_, cad.get(), 200, 50, 220, 50);
    DrawWorldFilledRectangle(box_, cad.get(), 200, 60, 220, 40);
    DrawWorldCircle(box_, cad.get(), 300, 50, 5);
    EXPECT_EQ(cad->CADImage().ModelSpace().size(), 3U);
}

TEST_F(WorldDrawingTest, SurfaceTellsWhichPixelBoxesLieOffItsImage)
{
    // The 400 x 200 image with CullMargin (16) and the pen's width (0 here) around it.
    const struct
    {
        double x1, y1, x2, y2;
        bool off;
    } cases[] = {
        {10, 10, 20, 20, false},        {-100, 50, 500, 60, false}, // inside; across the whole image
        {417, 10, 500, 20, true},       {415, 10, 500, 20, false},  // right of it; within the margin
        {-50, 10, -17, 20, true},       {10, 217, 20, 300, true},   // left of it; below it
        {10, -40, 20, -17, true},       {10, -40, 20, -15, false},  // above it; reaching into the margin
        {std::nan(""), 0, 1, 1, false},                             // not a number: drawn as before
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << ", " << c.y1 << " - " << c.x2 << ", " << c.y2);
        EXPECT_EQ(box_.PixelBoxOffImage(c.x1, c.y1, c.x2, c.y2), c.off);
        EXPECT_EQ(box_.PixelBoxOffImage(c.x2, c.y2, c.x1, c.y1), c.off);
    }
    // A surface that has no size yet cannot tell: it culls nothing.
    DorvPaintSurface unsized;
    EXPECT_FALSE(unsized.PixelBoxOffImage(1e6, 1e6, 2e6, 2e6));
}

TEST_F(WorldDrawingTest, DiagonalLineIsClickableFiveEitherSideAlongItsWholeLength)
{
    // World (10, 10)-(90, 70) -> pixels (120, 180)-(280, 60): length 200, direction u = (0.8, -0.6),
    // across it n = (0.6, 0.8). Presses at q1 + t u + d n.
    DrawLineWithClick(box_, {10, 10}, {90, 70}, 42, 4, nullptr);
    const auto press = [](double t, double d) {
        return QPoint(static_cast<int>(std::lround(120 + 0.8 * t + 0.6 * d)),
                      static_cast<int>(std::lround(180 - 0.6 * t + 0.8 * d)));
    };
    for (int t = 1; t <= 199; ++t) {
        for (const double d : {-4.0, 0.0, 4.0}) {
            const QPoint p = press(t, d);
            EXPECT_EQ(HitID(4, p.x(), p.y()), 42) << t << ", " << d;
        }
        // Seven pixels off (over six after rounding) is past the band.
        for (const double d : {-7.0, 7.0}) {
            const QPoint p = press(t, d);
            EXPECT_EQ(HitID(4, p.x(), p.y()), 0) << t << ", " << d;
        }
    }
    for (const double t : {-3.0, 203.0}) {
        const QPoint p = press(t, 0);
        EXPECT_EQ(HitID(4, p.x(), p.y()), 0) << "beyond the end " << t;
    }
    EXPECT_TRUE(IsInk(200, 120)); // the line's midpoint, t = 100
    DrawLineWithClick(box_, {10, 10}, {90, 10}, 43, 0, nullptr);
    EXPECT_EQ(box_.p_ClickLists.ClickList(4)->Count(), 1); // list 0 registered nothing
}

TEST_F(WorldDrawingTest, CrossMarkerDrawsTwoLinesInItsPenAndRestoresThePen)
{
    canvas_->setPen(QPen(Qt::green, 3, Qt::DashLine));
    auto cad = DorvCreate<DorvCADDataClass>(nullptr);
    // Size 20 about (50, 50) at 90 degrees: c = 0, s = 10 (half): (50, 40)-(50, 60) and (40, 50)-(60, 50),
    // pixels (200, 120)-(200, 80) and (180, 100)-(220, 100).
    DrawCrossMarker(box_, {50, 50}, 20, 90, Qt::red, 1, Qt::SolidLine, cad.get());
    const QPen pen = canvas_->pen();
    EXPECT_EQ(pen.color(), QColor(Qt::green));
    EXPECT_EQ(pen.width(), 3);
    EXPECT_EQ(pen.style(), Qt::DashLine);
    const auto& entities = cad->CADImage().ModelSpace();
    ASSERT_EQ(entities.size(), 2U);
    EXPECT_EQ(entities[0].Points, (std::vector<TCadPoint>{{200, 120}, {200, 80}}));
    EXPECT_EQ(entities[1].Points, (std::vector<TCadPoint>{{180, 100}, {220, 100}}));
    EXPECT_EQ(entities[0].Color, QColor(Qt::red));
    EXPECT_EQ(Pixel(200, 90), qRgb(255, 0, 0));
    EXPECT_EQ(Pixel(210, 100), qRgb(255, 0, 0));
    EXPECT_TRUE(IsWhite(210, 90));
    EXPECT_EQ(box_.p_ClickLists.Count(), 0); // a marker is not clickable
}

// --- Points added to faces

struct ArcCase
{
    const char* name;
    double start, end;
    int32_t step;
    std::vector<double> angles; // the angles of the points, in order
};

const ArcCase arcCases[] = {
    {"up, end reached twice", 0, 90, 30, {0, 30, 60, 90, 90}},
    {"down from a start above the end", 90, 0, 30, {90, 60, 30, 0, 0}},
    {"end between steps", 0, 100, 30, {0, 30, 60, 90, 100}},
    {"start at the end", 10, 10, 10, {10, 10}},
    {"step 0 taken as 1", 0, 3, 0, {0, 1, 2, 3, 3}},
    {"negative angles", -90, -30, 60, {-90, -30, -30}},
};

TEST(AddArcPointsToFace, StepsFromStartAndEndsOnTheEndAngle)
{
    for (const ArcCase& c : arcCases) {
        SCOPED_TRACE(c.name);
        auto face = DorvCreate<DorvFaceClass>(nullptr);
        AddArcPointsToFace(*face, true, false, 100, 200, c.start, c.end, 10, true, c.step);
        ASSERT_EQ(face->GetnumberOfFacePoints(), static_cast<int>(c.angles.size()));
        for (int i = 1; i <= face->GetnumberOfFacePoints(); ++i) {
            const DorvFacePointClass& p = *face->GetFacePoint(i);
            const double a = c.angles[static_cast<size_t>(i - 1)] * M_PI / 180;
            EXPECT_NEAR(p.GetX(), 100 + 10 * std::cos(a), 1e-4) << i;
            EXPECT_NEAR(p.GetY(), 200 + 10 * std::sin(a), 1e-4) << i;
            EXPECT_EQ(p.GetZ(), 0);
            EXPECT_TRUE(p.Getlocked());
            EXPECT_FALSE(p.Getdummy());
            EXPECT_TRUE(p.GetisHole());
        }
    }
}

TEST(AddArcPointsToFace, FullCircleFromMinus90To270InStepsOf10Gives38Points)
{
    auto face = DorvCreate<DorvFaceClass>(nullptr);
    AddArcPointsToFace(*face, false, true, 0, 0, -90, 270, 50, false, 10);
    // -90, -80, ..., 270 are 37 angles, and 270 once more.
    ASSERT_EQ(face->GetnumberOfFacePoints(), 38);
    const TPoint3D bottom{0, -50, 0};
    EXPECT_EQ(face->GetFacePoint(1)->Getpoint(), bottom);
    EXPECT_EQ(face->GetFacePoint(37)->Getpoint(), bottom);
    EXPECT_EQ(face->GetFacePoint(38)->Getpoint(), bottom);
    EXPECT_EQ(face->GetFacePoint(10)->Getpoint(), (TPoint3D{50, 0, 0})); // 0 degrees
    EXPECT_EQ(face->GetFacePoint(19)->Getpoint(), (TPoint3D{0, 50, 0})); // 90 degrees
    EXPECT_TRUE(face->GetFacePoint(5)->Getdummy());
}

TEST(AddEllipseArcPointsToFace, UsesHalfWidthAlongXAndHalfHeightAlongY)
{
    auto face = DorvCreate<DorvFaceClass>(nullptr);
    AddEllipseArcPointsToFace(*face, false, false, 5, 5, 0, 180, 20, 10, false, 90);
    // 0, 90, 180, and 180 again: (25, 5), (5, 15), (-15, 5), (-15, 5).
    ASSERT_EQ(face->GetnumberOfFacePoints(), 4);
    EXPECT_EQ(face->GetFacePoint(1)->Getpoint(), (TPoint3D{25, 5, 0}));
    EXPECT_EQ(face->GetFacePoint(2)->Getpoint(), (TPoint3D{5, 15, 0}));
    EXPECT_EQ(face->GetFacePoint(4)->Getpoint(), (TPoint3D{-15, 5, 0}));
}

TEST(AddHelixPointsToFace, TwelvePointsATurnRisingADiameterOver24EachUpToTheLength)
{
    const struct
    {
        double length, diameter;
        int points;
    } cases[] = {
        // d = 24: r = 12, rise 1 a point: y = 1 .. 100 -> 100 points (over round(200 / 24) + 1 = 9 turns,
        // 108 points at most).
        {100, 24, 100},
        // d = 48: rise 2: y = 2 .. 10 -> 5 points.
        {10, 48, 5},
        // Shorter than the first rise: none.
        {0.5, 24, 0},
        // No diameter: none, rather than a division by zero.
        {100, 0, 0},
    };
    for (const auto& c : cases) {
        auto face = DorvCreate<DorvFaceClass>(nullptr);
        AddHelixPointsToFace(*face, c.length, c.diameter);
        EXPECT_EQ(face->GetnumberOfFacePoints(), c.points) << c.length << " / " << c.diameter;
    }
    auto face = DorvCreate<DorvFaceClass>(nullptr);
    AddHelixPointsToFace(*face, 100, 24);
    // Point 1 at t = 30: (12 cos 30, 1, 12 sin 30) = (10.3923, 1, 6); point 3 at t = 90: (0, 3, 12);
    // point 12 at t = 360: (12, 12, 0); point 13 starts the next turn at (10.3923, 13, 6).
    EXPECT_NEAR(face->GetFacePoint(1)->GetX(), 10.3923, 1e-4);
    EXPECT_FLOAT_EQ(face->GetFacePoint(1)->GetY(), 1);
    EXPECT_FLOAT_EQ(face->GetFacePoint(1)->GetZ(), 6);
    EXPECT_EQ(face->GetFacePoint(3)->Getpoint(), (TPoint3D{0, 3, 12}));
    EXPECT_EQ(face->GetFacePoint(12)->Getpoint(), (TPoint3D{12, 12, 0}));
    EXPECT_NEAR(face->GetFacePoint(13)->GetX(), 10.3923, 1e-4);
    EXPECT_FLOAT_EQ(face->GetFacePoint(13)->GetY(), 13);
}

// --- Volumes

TEST(Volumes, TranslateMovesBothCorners)
{
    TDorvVolumeF result;
    TranslateVolume(TDorvVolumeF::Create(0, 20, 30, 10, 0, 0), {1, -2, 3}, result);
    EXPECT_EQ(result, TDorvVolumeF::Create(1, 18, 33, 11, -2, 3));
}

TEST(Volumes, RotatedVolumeBoundsTheTurnedCorners)
{
    // The box x 0 .. 10, y 0 .. 20, z 0 .. 30.
    const TDorvVolumeF box = TDorvVolumeF::Create(0, 20, 30, 10, 0, 0);
    const struct
    {
        const char* name;
        AxisTypeSet axis;
        double angle;
        TDorvVolumeF expected;
    } cases[] = {
        // About z, x turns toward y: (x, y) -> (-y, x): x -20 .. 0, y 0 .. 10.
        {"z 90", axt_Z, 90, TDorvVolumeF::Create(-20, 10, 30, 0, 0, 0)},
        // About y, x turns toward z: (x, z) -> (-z, x): x -30 .. 0, z 0 .. 10.
        {"y 90", axt_Y, 90, TDorvVolumeF::Create(-30, 20, 10, 0, 0, 0)},
        // About x, z turns toward y: (y, z) -> (z, -y): y 0 .. 30, z -20 .. 0.
        {"x 90", axt_X, 90, TDorvVolumeF::Create(0, 30, 0, 10, 0, -20)},
        // A half turn about z: x -10 .. 0, y -20 .. 0.
        {"z 180", axt_Z, 180, TDorvVolumeF::Create(-10, 0, 30, 0, -20, 0)},
    };
    for (const auto& c : cases) {
        TDorvVolumeF result;
        RotatedVolume(box, c.axis, c.angle, result);
        EXPECT_EQ(result, c.expected) << c.name;
    }
    // 45 degrees about z: the corner (10, 0) goes to (7.071, 7.071), (0, 20) to (-14.142, 14.142) and
    // (10, 20) to (-7.071, 21.213).
    TDorvVolumeF turned;
    RotatedVolume(box, axt_Z, 45, turned);
    EXPECT_NEAR(turned.Left, -14.1421, 1e-3);
    EXPECT_NEAR(turned.Right, 7.0711, 1e-3);
    EXPECT_NEAR(turned.Top, 21.2132, 1e-3);
    EXPECT_NEAR(turned.Bottom, 0, 1e-4);
}

} // namespace
