#include <gtest/gtest.h>

#include "common/geometry/paint_surface.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

// The reference view of most cases: a 400 x 200 pixel surface without border, margins off (applyMargine
// with a zero userMargine) and the world square (Left 0, Top 100, Right 100, Bottom 0), centred.
// Worked by hand: J = K = 100, sx = 400 / 100 = 4, sy = -200 / 100 = -2; |sy| < |sx|, so the height
// decides: yscale = -2, xscale = 2. One pixel is t = 0.5 world units, the 400 pixels span 200 units
// centred on x = 50: actualWorld.Left = -50, so hShift = -Round(-50 * 2) = 100; actualWorld.Bottom = 0, so
// vShift = 200 - Round(-2 * 0) = 200. World (x, y) lands on pixel (2x + 100, 200 - 2y).

namespace {

constexpr int BoxWidth = 400;
constexpr int BoxHeight = 200;
// 96 dots per inch in the unit QImage keeps (dots per metre): 96 / 0.0254 = 3779.5.
constexpr int DotsPerMetre96 = 3780;

const TDorvRectF unitSquare100 = TDorvRectF::Create(0, 100, 100, 0);

void ExpectRect(const TDorvRectF& actual, float left, float top, float right, float bottom, float tolerance)
{
    EXPECT_NEAR(actual.Left, left, tolerance);
    EXPECT_NEAR(actual.Top, top, tolerance);
    EXPECT_NEAR(actual.Right, right, tolerance);
    EXPECT_NEAR(actual.Bottom, bottom, tolerance);
}

std::unique_ptr<DorvPaintSurface> ReferenceSurface(int width = BoxWidth, int height = BoxHeight)
{
    auto surface = std::make_unique<DorvPaintSurface>();
    surface->SetInitialSize(width, height);
    surface->applyMargine = true;
    surface->SetworldRect(unitSquare100);
    return surface;
}

QImage Page(int width, int height, QColor background = Qt::white)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(DotsPerMetre96);
    image.setDotsPerMeterY(DotsPerMetre96);
    image.fill(background);
    return image;
}

bool IsInk(QRgb pixel)
{
    return qGray(pixel) < 128;
}

} // namespace

// --- Mapping

TEST(PaintSurfaceMapping, ReferenceBoxCentresTheSquareWithTwoPixelsPerUnit)
{
    const auto surface = ReferenceSurface();
    EXPECT_DOUBLE_EQ(surface->xscale(), 2);
    EXPECT_DOUBLE_EQ(surface->yscale(), -2);
    EXPECT_DOUBLE_EQ(surface->hShift(), 100);
    EXPECT_DOUBLE_EQ(surface->vShift(), 200);
    ExpectRect(surface->actualWorld(), -50, 100, 150, 0, 1e-4f);
    EXPECT_EQ(surface->WorldToCanvas(0, 100), QPoint(100, 0));
    EXPECT_EQ(surface->WorldToCanvas(100, 0), QPoint(300, 200));
    double x = 0;
    double y = 0;
    surface->CanvasToWorld(300, 50, x, y);
    EXPECT_DOUBLE_EQ(x, 100);
    EXPECT_DOUBLE_EQ(y, 75);
    // One pixel is half a unit; a pixel down is half a unit toward smaller y.
    surface->CanvasToWorldDistanceX(1, x);
    surface->CanvasToWorldDistanceY(1, y);
    EXPECT_DOUBLE_EQ(x, 0.5);
    EXPECT_DOUBLE_EQ(y, -0.5);
}

struct AlignementCase
{
    const char* name;
    int width;
    int height;
    HAlignementTypeSet h;
    VAlignementTypeSet v;
    double worldX;
    double worldY;
    QPoint pixel;
};

// 400 x 200 (the height decides, t = 0.5, the 400 pixels span 200 units): left puts x = 0 on pixel 0,
// right puts x = 100 on pixel 400. 200 x 400 (sx = 2, sy = -4: the width decides, the 400 pixels span 200
// units): top puts y = 100 on pixel 0, centre puts y = 50 on pixel 200, bottom puts y = 0 on pixel 400.
const AlignementCase alignementCases[] = {
    {"Left", 400, 200, ha_Left, va_Center, 0, 0, {0, 200}},
    {"Right", 400, 200, ha_Right, va_Center, 100, 100, {400, 0}},
    {"Top", 200, 400, ha_Center, va_Top, 0, 100, {0, 0}},
    {"Centre", 200, 400, ha_Center, va_Center, 100, 50, {200, 200}},
    {"Bottom", 200, 400, ha_Center, va_Bottom, 100, 0, {200, 400}},
};

TEST(PaintSurfaceMapping, AlignementPlacesTheOtherAxis)
{
    for (const AlignementCase& c : alignementCases) {
        SCOPED_TRACE(c.name);
        const auto surface = ReferenceSurface(c.width, c.height);
        surface->SetHAlignement(c.h);
        surface->SetVAlignement(c.v);
        EXPECT_DOUBLE_EQ(std::fabs(surface->xscale()), 2);
        EXPECT_DOUBLE_EQ(surface->xscale(), -surface->yscale());
        EXPECT_EQ(surface->WorldToCanvas(c.worldX, c.worldY), c.pixel);
    }
}

TEST(PaintSurfaceMapping, SingleBorderShrinksTheAreaAndShiftsByOnePixel)
{
    // 402 x 202 less the frame is the reference area, moved one pixel right and down.
    auto surface = ReferenceSurface(402, 202);
    surface->SetborderStyle(bsSingle);
    EXPECT_DOUBLE_EQ(surface->xscale(), 2);
    EXPECT_EQ(surface->WorldToCanvas(0, 100), QPoint(101, 1));
    EXPECT_EQ(surface->WorldToCanvas(100, 0), QPoint(301, 201));
}

TEST(PaintSurfaceMapping, ZoomMagnifiesAboutTheCentreThenShifts)
{
    // scale 2, shift (10, -5): hShift = Round(100 * 2 - 400 * 2 / 2 + 10 + 200) = 10,
    // vShift = Round(200 * 2 - 200 * 2 / 2 - 5 + 100) = 295. The view centre (50, 50), on pixel (200, 100),
    // stays there and moves by the shift to (210, 95).
    auto surface = ReferenceSurface();
    surface->Setzoom({2, 10, -5});
    EXPECT_DOUBLE_EQ(surface->xscale(), 4);
    EXPECT_DOUBLE_EQ(surface->yscale(), -4);
    EXPECT_DOUBLE_EQ(surface->hShift(), 10);
    EXPECT_DOUBLE_EQ(surface->vShift(), 295);
    EXPECT_EQ(surface->WorldToCanvas(50, 50), QPoint(210, 95));
}

TEST(PaintSurfaceMapping, InvalidWorldRectanglesLeaveTheViewAsItWas)
{
    const float nan = std::nanf("");
    const TDorvRectF invalid[] = {
        TDorvRectF::Create(5, 5, 5, 5),          // no extent at all
        TDorvRectF::Create(-1e30f, 1, 1e30f, 0), // 2e30 wide
        TDorvRectF::Create(0, 2e30f, 1, 0),      // 2e30 high
        TDorvRectF::Create(nan, 100, 100, 0),    TDorvRectF::Create(0, INFINITY, 100, 0),
    };
    for (const TDorvRectF& rect : invalid) {
        EXPECT_FALSE(DorvPaintSurface::IsValidWorldRect(rect));
        auto surface = ReferenceSurface();
        EXPECT_FALSE(surface->SetworldRect(rect));
        ExpectRect(surface->worldRect(), 0, 100, 100, 0, 0);
        EXPECT_DOUBLE_EQ(surface->xscale(), 2);
        EXPECT_DOUBLE_EQ(surface->hShift(), 100);
    }
    // A line has an extent in one direction and is shown.
    EXPECT_TRUE(DorvPaintSurface::IsValidWorldRect(TDorvRectF::Create(0, 5, 100, 5)));
}

TEST(PaintSurfaceMapping, NoExtentInOneDirectionUsesTheOtherWithoutDividingByZero)
{
    // Height 0: sy = -1e30, sx = 400 / 100 = 4, so the width decides: scales 4 and -4. Centred, the 200
    // pixels span 50 units about y = 5: Bottom = -20, vShift = 200 - Round(-4 * -20) = 120, y = 5 on 100.
    auto flat = ReferenceSurface();
    ASSERT_TRUE(flat->SetworldRect(TDorvRectF::Create(0, 5, 100, 5)));
    EXPECT_DOUBLE_EQ(flat->xscale(), 4);
    EXPECT_DOUBLE_EQ(flat->yscale(), -4);
    EXPECT_EQ(flat->WorldToCanvas(0, 5), QPoint(0, 100));
    EXPECT_EQ(flat->WorldToCanvas(100, 5), QPoint(400, 100));
    // Width 0: sx = 1e30, sy = -200 / 100 = -2, so the height decides: x = 5 is centred on pixel 200.
    auto upright = ReferenceSurface();
    ASSERT_TRUE(upright->SetworldRect(TDorvRectF::Create(5, 100, 5, 0)));
    EXPECT_DOUBLE_EQ(upright->xscale(), 2);
    EXPECT_EQ(upright->WorldToCanvas(5, 50), QPoint(200, 100));
}

TEST(PaintSurfaceMapping, FarPointsClampToTheInt32RangeAndHalvesRoundToEven)
{
    const auto surface = ReferenceSurface();
    struct Case
    {
        double x;
        double y;
        QPoint pixel;
    };
    // x 1e12 gives 2e12 + 100 pixels, far beyond 2147483647; y 1.5e9 gives 200 - 3e9.
    // x 0.25 gives 100.5 (to 100, even), x 0.75 gives 101.5 (to 102); y 0.25 gives 199.5 (to 200).
    const Case cases[] = {
        {1e12, -1e12, {2147483647, 2147483647}},
        {-1e12, 1.5e9, {-2147483647, -2147483647}},
        {0.25, 0.25, {100, 200}},
        {0.75, 0.75, {102, 198}},
    };
    for (const Case& c : cases) {
        int32_t px = 0;
        int32_t py = 0;
        surface->WorldToCanvas(c.x, c.y, px, py);
        EXPECT_EQ(QPoint(px, py), c.pixel) << c.x << ", " << c.y;
        surface->WorldToCanvasX(c.x, px);
        EXPECT_EQ(px, c.pixel.x());
    }
}

TEST(PaintSurfaceMapping, AutomaticMarginsSettleAtTwoTextLines)
{
    // u is the world height of n = Round(1.25 * the font's cell height) pixels. With margins of 2u on each
    // side the height still decides: |yscale| = 200 / (100 + 4u), and u = n / |yscale| settles where
    // u = n (100 + 4u) / 200, i.e. u = 25 n / (50 - n).
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(14);
    const int n = static_cast<int>(std::lround(1.25 * QFontMetrics(font).height()));
    ASSERT_LT(n, 50);
    const double u = 25.0 * n / (50 - n);

    DorvPaintSurface surface;
    surface.SetInitialSize(BoxWidth, BoxHeight);
    surface.SetFont(font);
    ASSERT_TRUE(surface.SetworldRect(unitSquare100));
    ExpectRect(surface.margineRect(), 2 * u, 2 * u, 2 * u, 2 * u, 0.05f);
    EXPECT_NEAR(surface.yscale(), -200 / (100 + 4 * u), 1e-3);
    // The top of the margin lands on the top pixel row.
    EXPECT_NEAR(surface.WorldToCanvas(50, 100 + 2 * u).y(), 0, 1);
}

TEST(PaintSurfaceMapping, MarginsOfAHundredthOrLessAreNotApplied)
{
    // 0.001 units on 200 pixels: a text line of some 20 pixels is 1e-4 units, within 0.01 of 0.
    DorvPaintSurface surface;
    surface.SetInitialSize(BoxWidth, BoxHeight);
    ASSERT_TRUE(surface.SetworldRect(TDorvRectF::Create(0, 0.001f, 0.001f, 0)));
    ExpectRect(surface.margineRect(), 0, 0, 0, 0, 0);
    EXPECT_NEAR(surface.yscale(), -200000, 1);
}

// --- View control

TEST(PaintSurfaceView, ZoomStepsStopAtTheirLevelsAndAlwaysInvalidate)
{
    struct Case
    {
        const char* name;
        bool zoomIn;
        double factor;
        // Level change of one step: 1 - factor; from level 1 the last step below 3 is the 201st (zoom in,
        // +0.0099 each) and the last above 0.3 the 69th (zoom out, -0.01 each); rounding of the single
        // level decides one step either way at the border.
        int minSteps;
        int maxSteps;
    };
    const Case cases[] = {
        {"in", true, 1 / 1.01, 201, 202},
        {"out", false, 1.01, 69, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto surface = ReferenceSurface();
        int invalidated = 0;
        surface->InvalidateControl = [&invalidated] { ++invalidated; };
        int steps = 0;
        constexpr int calls = 400;
        for (int i = 0; i < calls; ++i) {
            const TDorvRectF before = surface->worldRect();
            c.zoomIn ? surface->ZoomInByFactor() : surface->ZoomOutByFactor();
            steps += before == surface->worldRect() ? 0 : 1;
        }
        EXPECT_EQ(invalidated, calls);
        EXPECT_GE(steps, c.minSteps);
        EXPECT_LE(steps, c.maxSteps);
        EXPECT_GT(surface->zoomScale, 0.3f);
        EXPECT_LT(surface->zoomScale, 3.0f);
        // Every step kept the centre and scaled the extents by the factor.
        const double width = 100 * std::pow(c.factor, steps);
        EXPECT_NEAR(surface->worldRect().Width(), width, width * 1e-4);
        EXPECT_NEAR(surface->worldRect().Left + surface->worldRect().Right, 100, 1e-2);
        EXPECT_DOUBLE_EQ(std::fabs(surface->xscale()), std::fabs(surface->yscale()));
        surface->ResetZoomScale();
        EXPECT_EQ(surface->zoomScale, 1.0f);
        EXPECT_NEAR(surface->worldRect().Width(), width, width * 1e-4);
    }
}

TEST(PaintSurfaceView, MoveStepsShiftOnePercentOfTheView)
{
    struct Case
    {
        const char* name;
        void (DorvPaintSurface::*step)();
        TDorvRectF expected;
    };
    // The picture moves the named way, so the world rectangle moves the other: 1 % of 100 units.
    const Case cases[] = {
        {"left", &DorvPaintSurface::MoveLeftByFactor, TDorvRectF::Create(1, 100, 101, 0)},
        {"right", &DorvPaintSurface::MoveRightByFactor, TDorvRectF::Create(-1, 100, 99, 0)},
        {"top", &DorvPaintSurface::MoveTopByFactor, TDorvRectF::Create(0, 99, 100, -1)},
        {"bottom", &DorvPaintSurface::MoveBottomByFactor, TDorvRectF::Create(0, 101, 100, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto surface = ReferenceSurface();
        int invalidated = 0;
        surface->InvalidateControl = [&invalidated] { ++invalidated; };
        ((*surface).*c.step)();
        ExpectRect(surface->worldRect(), c.expected.Left, c.expected.Top, c.expected.Right, c.expected.Bottom,
                   1e-5f);
        EXPECT_EQ(invalidated, 1);
    }
}

TEST(PaintSurfaceView, ResizeKeepsTheScaleAndTheCentre)
{
    // actualWorld (-50, 100, 150, 0), old width 400: the new half width is 200 * 200 / (2 * 400) = 50 about
    // x = 50, the half height 200 * 100 / (2 * 200) = 50 about y = 50.
    auto surface = ReferenceSurface();
    surface->Resize(200, 200);
    ExpectRect(surface->worldRect(), 0, 100, 100, 0, 1e-4f);
    EXPECT_DOUBLE_EQ(surface->xscale(), 2);
    EXPECT_EQ(surface->WorldToCanvas(50, 50), QPoint(100, 100));
}

TEST(PaintSurfaceView, ResizeWithAutomaticMarginsKeepsTheScale)
{
    // The margins are added again by the world rectangle's setter; a resize must not shrink or move the
    // picture by them, however many resizes a drag of the window frame sends.
    DorvPaintSurface surface;
    surface.SetInitialSize(BoxWidth, BoxHeight);
    ASSERT_TRUE(surface.SetworldRect(unitSquare100));
    const double scale = surface.xscale();
    for (int i = 0; i < 20; ++i) {
        surface.Resize(BoxWidth + (i % 2 == 0 ? 1 : 0), BoxHeight);
    }
    surface.Resize(BoxWidth, BoxHeight);
    EXPECT_NEAR(surface.xscale(), scale, scale * 1e-3);
    EXPECT_NEAR(surface.WorldToCanvas(50, 50).x(), 200, 1);
    EXPECT_NEAR(surface.WorldToCanvas(50, 50).y(), 100, 1);
}

TEST(PaintSurfaceView, TimedStepsRunTheChosenActionUntilStopped)
{
    auto surface = ReferenceSurface();
    int dynamicZooms = 0;
    surface->OnDynamicZoom = [&dynamicZooms](DorvPaintSurface&) { ++dynamicZooms; };
    surface->StartDynamicMoveRight();
    surface->OnTimedZoom();
    surface->OnTimedZoom();
    ExpectRect(surface->worldRect(), -2, 100, 98, 0, 1e-4f);
    surface->StopDynamicMove();
    surface->OnTimedZoom();
    EXPECT_EQ(surface->calledOnTimer, nullptr);
    EXPECT_EQ(dynamicZooms, 2);
    ExpectRect(surface->worldRect(), -2, 100, 98, 0, 1e-4f);
}

// --- Rubber band and clicks

TEST(PaintSurfaceInput, ZoomWindowDragGivesTheSameRectangleBothWays)
{
    // Pixels (10, 20) and (50, 60) are world (-45, 90) and (-25, 70) in the reference view.
    const QPoint corners[][2] = {{{50, 60}, {10, 20}}, {{10, 20}, {50, 60}}};
    for (const auto& corner : corners) {
        auto surface = ReferenceSurface();
        int zoomed = 0;
        int stateChanges = 0;
        surface->OnWindowZoomed = [&zoomed](DorvPaintSurface&, Qt::MouseButton, Qt::KeyboardModifiers,
                                            int32_t, int32_t) { ++zoomed; };
        surface->OnStateChanged = [&stateChanges](DorvPaintSurface&) { ++stateChanges; };
        surface->Setstate(_zoomWindowMode);
        EXPECT_TRUE(surface->zoomingWindow());
        EXPECT_FALSE(surface->MouseDown(Qt::LeftButton, {}, false, corner[0].x(), corner[0].y()));
        surface->MouseMove(corner[1].x(), corner[1].y());
        EXPECT_EQ(surface->p_dragging, _Dragging);
        EXPECT_FALSE(surface->MouseUp(Qt::LeftButton, {}, corner[1].x(), corner[1].y()));
        ExpectRect(surface->worldRect(), -45, 90, -25, 70, 1e-4f);
        EXPECT_EQ(surface->state(), _searchMode);
        EXPECT_EQ(surface->p_dragging, _NotDragging);
        EXPECT_EQ(zoomed, 1);
        EXPECT_EQ(stateChanges, 2);
    }
}

TEST(PaintSurfaceInput, SelectAreaDragSetsTheSelectionAndStays)
{
    auto surface = ReferenceSurface();
    surface->Setstate(_selectAreaMode);
    surface->MouseDown(Qt::LeftButton, {}, false, 10, 20);
    surface->MouseMove(50, 60);
    surface->MouseUp(Qt::LeftButton, {}, 50, 60);
    ExpectRect(surface->selectedRect, -45, 90, -25, 70, 1e-4f);
    ExpectRect(surface->worldRect(), 0, 100, 100, 0, 0);
    EXPECT_EQ(surface->state(), _selectAreaMode);
    EXPECT_FLOAT_EQ(surface->startDragPoint().X, -45);
    EXPECT_FLOAT_EQ(surface->startDragPoint().Y, 90);
}

TEST(PaintSurfaceInput, DragWithinThreePixelsChangesNothing)
{
    auto surface = ReferenceSurface();
    int zoomed = 0;
    surface->OnWindowZoomed = [&zoomed](DorvPaintSurface&, Qt::MouseButton, Qt::KeyboardModifiers, int32_t,
                                        int32_t) { ++zoomed; };
    surface->Setstate(_zoomWindowMode);
    surface->MouseDown(Qt::LeftButton, {}, false, 50, 60);
    surface->MouseMove(53, 57);
    EXPECT_EQ(surface->p_dragging, _StartDragging);
    surface->MouseUp(Qt::LeftButton, {}, 53, 57);
    ExpectRect(surface->worldRect(), 0, 100, 100, 0, 0);
    EXPECT_EQ(surface->state(), _zoomWindowMode);
    EXPECT_EQ(surface->p_dragging, _NotDragging);
    EXPECT_EQ(zoomed, 0);
}

TEST(PaintSurfaceInput, RightPressInARubberBandModeReturnsToSearch)
{
    auto surface = ReferenceSurface();
    surface->Setstate(_zoomWindowMode);
    EXPECT_FALSE(surface->MouseDown(Qt::RightButton, {}, false, 50, 60));
    EXPECT_EQ(surface->state(), _searchMode);
    EXPECT_EQ(surface->p_dragging, _NotDragging);
}

TEST(PaintSurfaceInput, SearchPressReachesTheClickListsExceptAfterADoubleClick)
{
    auto surface = ReferenceSurface();
    const std::vector<TPointI> square{{100, 100}, {120, 100}, {120, 120}, {100, 120}};
    surface->ClickListAdd(2, ClickPolyClass::CreateID(square, 7));
    int clicks = 0;
    int misses = 0;
    surface->p_ClickLists.OnClicked = [&](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t list,
                                          int32_t thing, int32_t, int32_t) {
        ++clicks;
        EXPECT_EQ(surface->ClickedID(list, thing), 7);
    };
    surface->p_ClickLists.OnNothingClicked = [&misses](QObject*, Qt::MouseButton, Qt::KeyboardModifiers) {
        ++misses;
    };
    EXPECT_TRUE(surface->MouseDown(Qt::LeftButton, {}, false, 110, 110));
    EXPECT_TRUE(surface->MouseDown(Qt::LeftButton, {}, false, 10, 10));
    // The press that comes with a double click is passed over, the next one counts again.
    surface->DoubleClicked();
    EXPECT_FALSE(surface->MouseDown(Qt::LeftButton, {}, true, 110, 110));
    EXPECT_TRUE(surface->MouseDown(Qt::LeftButton, {}, false, 110, 110));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(misses, 1);
    // Clear empties the lists for the next paint.
    surface->Clear(true);
    surface->MouseDown(Qt::LeftButton, {}, false, 110, 110);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(misses, 2);
}

// --- Drawing

TEST(PaintSurfaceDrawing, PenWidthInMillimetresAtTheCanvasResolution)
{
    // 96 dpi: 0.1 mm is 0.378 pixel, raised to the least width 1; 1.0 mm is 3.78, rounded to 4.
    QImage image = Page(40, 40);
    auto surface = ReferenceSurface(40, 40);
    QPainter painter(&image);
    surface->SetCanvas(&painter);
    struct Case
    {
        double millimetres;
        int pixels;
    };
    const Case cases[] = {{0.1, 1}, {1.0, 4}};
    for (const Case& c : cases) {
        surface->SetDPenWidth(c.millimetres);
        EXPECT_DOUBLE_EQ(surface->DPenWidth(), c.millimetres);
        EXPECT_DOUBLE_EQ(painter.pen().widthF(), c.pixels);
    }
    surface->SetDPenStyle(Qt::DashLine);
    EXPECT_EQ(surface->DPenStyle(), Qt::DashLine);
    EXPECT_EQ(painter.pen().widthF(), 4);
    surface->SetCanvas(nullptr);
}

namespace {

// A plan in world units drawn through the primitives: a black line along y = 50 from x = 0 to 100, a red
// square 10..40, a blue circle of radius 10 about (75, 75) and the text "H" with its corner at (60, 30).
void DrawPlan(DorvPaintSurface& surface)
{
    QPainter& painter = *surface.canvas();
    surface.Clear(true);
    painter.setPen(QPen(Qt::black));
    // The thinnest line: one device pixel on any page scale.
    surface.SetDPenWidth(0.1);
    surface.DDrawLine(0, 50, 100, 50);
    painter.setBrush(Qt::red);
    const std::vector<TPointF> square{{10, 10}, {40, 10}, {40, 40}, {10, 40}};
    surface.DPolygon(square);
    painter.setBrush(Qt::blue);
    surface.DCircle(75, 75, 10);
    painter.setBrush(Qt::NoBrush);
    surface.DTextOut(60, 30, QStringLiteral("H"));
}

struct PixelCheck
{
    QPoint pixel;
    QRgb colour;
};

} // namespace

TEST(PaintSurfaceDrawing, PlanLandsWhereTheMappingSays)
{
    struct View
    {
        const char* name;
        TDorvRectF world;
        std::vector<PixelCheck> checks;
        QPoint textCorner;
    };
    // Reference view: pixel (2x + 100, 200 - 2y). The line is row 100 from column 100 to 300; the square
    // columns and rows 120..180; the circle centre (250, 50), radius 20; the text corner (220, 140).
    // Zoomed view (25, 75, 75, 25): J = K = 50, sx = 8, sy = -4, the height decides with 4 pixels per unit;
    // the 400 pixels span 100 units about x = 50, so Left = 0 and hShift = 0; Bottom = 25, so
    // vShift = 200 - Round(-4 * 25) = 300: pixel (4x, 300 - 4y). The line is row 100 across the whole width;
    // the square columns 40..160 and rows 140..260 (clipped at 200); the circle centre (300, 0), radius 40;
    // the text corner (240, 180).
    const View views[] = {
        {"whole",
         unitSquare100,
         {{{150, 100}, qRgb(0, 0, 0)},
          {{99, 100}, qRgb(255, 255, 255)},
          {{150, 150}, qRgb(255, 0, 0)},
          {{150, 115}, qRgb(255, 255, 255)},
          {{250, 50}, qRgb(0, 0, 255)},
          {{250, 75}, qRgb(255, 255, 255)}},
         {220, 140}},
        {"zoomed",
         TDorvRectF::Create(25, 75, 75, 25),
         {{{5, 100}, qRgb(0, 0, 0)},
          {{395, 100}, qRgb(0, 0, 0)},
          {{100, 170}, qRgb(255, 0, 0)},
          {{30, 170}, qRgb(255, 255, 255)},
          {{170, 170}, qRgb(255, 255, 255)},
          {{300, 30}, qRgb(0, 0, 255)},
          {{345, 10}, qRgb(255, 255, 255)}},
         {240, 180}},
    };
    for (const View& view : views) {
        SCOPED_TRACE(view.name);
        auto surface = ReferenceSurface();
        surface->SetworldRect(view.world);
        QImage image = Page(BoxWidth, BoxHeight, Qt::gray);
        {
            QPainter painter(&image);
            surface->SetCanvas(&painter);
            DrawPlan(*surface);
            surface->SetCanvas(nullptr);
        }
        for (const PixelCheck& check : view.checks) {
            EXPECT_EQ(image.pixel(check.pixel), check.colour) << check.pixel.x() << ", " << check.pixel.y();
        }
        // The "H" has ink in its cell right of and below its corner, none in the cell left of it.
        int inkInCell = 0;
        int inkLeft = 0;
        for (int dy = 0; dy < 10; ++dy) {
            for (int dx = 0; dx < 8; ++dx) {
                inkInCell += IsInk(image.pixel(view.textCorner + QPoint(dx, dy + 2))) ? 1 : 0;
                inkLeft += IsInk(image.pixel(view.textCorner + QPoint(-9 + dx, dy + 2))) ? 1 : 0;
            }
        }
        EXPECT_GT(inkInCell, 5);
        EXPECT_EQ(inkLeft, 0);
    }
}

// --- Printing

namespace {

// The plan, and a green block beyond the right edge of the control: world x 150..250 is pixels 400..600.
void DrawPlanAndOverflow(DorvPaintSurface& surface)
{
    DrawPlan(surface);
    QPainter& painter = *surface.canvas();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::green);
    surface.DRectangle(150, 150, 250, -50);
}

} // namespace

TEST(PaintSurfacePrint, HalfSizeRectangleShowsTheSamePictureClippedToOnePixelMore)
{
    auto surface = ReferenceSurface();
    surface->OnPaint = DrawPlanAndOverflow;
    QImage page = Page(BoxWidth, BoxHeight, Qt::gray);
    QPainter painter(&page);
    const QFont font = painter.font();
    surface->Print(painter, QRect(0, 0, 200, 100));

    // Every control pixel is halved: the line on row 50, columns 50..150; the square 60..90; the circle
    // about (125, 25). The control's Clear fills columns 0..199, the green block starts at column 200, and
    // the clip (-1, -1) .. (201, 101) keeps column 200 and row 100 only.
    const QRgb gray = QColor(Qt::gray).rgb();
    const PixelCheck checks[] = {
        {{75, 75}, qRgb(255, 0, 0)},
        {{125, 25}, qRgb(0, 0, 255)},
        {{199, 40}, qRgb(255, 255, 255)},
        {{200, 40}, qRgb(0, 255, 0)},
        {{201, 40}, gray},
        {{200, 100}, qRgb(0, 255, 0)},
        {{200, 101}, gray},
        {{300, 150}, gray},
    };
    for (const PixelCheck& check : checks) {
        EXPECT_EQ(page.pixel(check.pixel), check.colour) << check.pixel.x() << ", " << check.pixel.y();
    }
    // A one-pixel line at half size falls on row 50 or a neighbour, depending on the rasteriser's rounding.
    const bool lineShown =
        IsInk(page.pixel(100, 49)) || IsInk(page.pixel(100, 50)) || IsInk(page.pixel(100, 51));
    EXPECT_TRUE(lineShown);
    EXPECT_FALSE(IsInk(page.pixel(40, 50)));
    EXPECT_TRUE(painter.transform().isIdentity());
    EXPECT_FALSE(painter.hasClipping());
    EXPECT_EQ(painter.font(), font);
    EXPECT_FALSE(surface->printing());
    EXPECT_EQ(surface->canvas(), nullptr);
}

TEST(PaintSurfacePrint, PainterIsRestoredWhenThePaintHandlerThrows)
{
    auto surface = ReferenceSurface();
    surface->OnPaint = [](DorvPaintSurface& box) {
        box.canvas()->setPen(Qt::red);
        throw std::runtime_error("handler failed");
    };
    QImage page = Page(BoxWidth, BoxHeight);
    QPainter painter(&page);
    painter.setClipRect(QRect(0, 0, 300, 150));
    const QPen pen = painter.pen();
    const QFont font = painter.font();
    EXPECT_THROW(surface->Print(painter, QRect(50, 50, 200, 100)), std::runtime_error);
    EXPECT_TRUE(painter.transform().isIdentity());
    EXPECT_EQ(painter.clipBoundingRect(), QRectF(0, 0, 300, 150));
    EXPECT_EQ(painter.pen(), pen);
    EXPECT_EQ(painter.font(), font);
    EXPECT_FALSE(surface->printing());
    EXPECT_EQ(surface->canvas(), nullptr);
}

TEST(PaintSurfacePrint, PdfPageHasTheInkAtTheRectangle)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty()) {
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed: the PDF page cannot be rendered";
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdfPath = dir.filePath(QStringLiteral("plan.pdf"));
    {
        // 4 x 2 inches (whole points, so that the page is exact) at 254 dpi: 10 device pixels per
        // millimetre, 1016 x 508 on the page.
        QPdfWriter writer(pdfPath);
        writer.setPageSize(QPageSize(QSizeF(288, 144), QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(254);
        QPainter painter(&writer);
        auto surface = ReferenceSurface();
        surface->OnPaint = DrawPlanAndOverflow;
        // 40 x 20 mm at (20, 10) mm: one control pixel is one device pixel, 0.1 mm.
        surface->Print(painter, QRect(200, 100, 400, 200));
    }
    const QString prefix = dir.filePath(QStringLiteral("page"));
    QProcess process;
    process.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-png"),
                             QStringLiteral("-singlefile"), pdfPath, prefix});
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QImage page(prefix + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    ASSERT_EQ(page.size(), QSize(1016, 508));
    // Control pixel (x, y) is page pixel (200 + x, 100 + y): the red square 120..180 is page 320..380 by
    // 220..280 (32..38 mm by 22..28 mm); the green block from control column 400 starts at page column 600
    // and is clipped at 601; left of the rectangle the page is blank.
    const QRgb inSquare = page.pixel(350, 250);
    EXPECT_GT(qRed(inSquare), 200);
    EXPECT_LT(qGreen(inSquare), 60);
    EXPECT_EQ(page.pixel(100, 250), qRgb(255, 255, 255));
    EXPECT_EQ(page.pixel(650, 150), qRgb(255, 255, 255));
    EXPECT_EQ(page.pixel(250, 250), qRgb(255, 255, 255));
    EXPECT_GT(qGreen(page.pixel(600, 150)), 200);
}
