#include <gtest/gtest.h>

#include "common/forms/paint_box.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <cmath>
#include <vector>

// A 400 x 200 box with margins off and the world square (0, 100, 100, 0): the height decides, 2 pixels per
// unit, world (x, y) on pixel (2x + 100, 200 - 2y).

namespace {

constexpr int BoxWidth = 400;
constexpr int BoxHeight = 200;

class PaintBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        box.resize(BoxWidth, BoxHeight);
        box.show();
        box.applyMargine = true;
        box.SetworldRect(TDorvRectF::Create(0, 100, 100, 0));
    }

    void Key(int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &press);
    }

    void Mouse(QEvent::Type type, Qt::MouseButton button, QPoint point)
    {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : button;
        QMouseEvent event(type, QPointF(point), QPointF(box.mapToGlobal(point)), changed, held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &event);
    }

    void ExpectWorld(float left, float top, float right, float bottom)
    {
        const TDorvRectF& world = box.worldRect();
        EXPECT_NEAR(world.Left, left, 1e-4f);
        EXPECT_NEAR(world.Top, top, 1e-4f);
        EXPECT_NEAR(world.Right, right, 1e-4f);
        EXPECT_NEAR(world.Bottom, bottom, 1e-4f);
        EXPECT_DOUBLE_EQ(std::fabs(box.xscale()), std::fabs(box.yscale()));
    }

    TDorvPaintBox box;
};

// The red square 10..40 (pixels 120..180), registered in click list 3 with ID 7.
void PaintSquare(DorvPaintSurface& surface)
{
    QPainter& painter = *surface.canvas();
    surface.Clear(true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::red);
    const std::vector<TPointF> square{{10, 10}, {40, 10}, {40, 40}, {10, 40}};
    surface.DPolygon(square);
    std::vector<TPointI> outline;
    for (const TPointF& corner : square) {
        const QPoint pixel = surface.WorldToCanvas(corner.X, corner.Y);
        outline.push_back({pixel.x(), pixel.y()});
    }
    surface.ClickListAdd(3, ClickPolyClass::CreateID(outline, 7));
    surface.UpdateScreen();
}

} // namespace

TEST_F(PaintBoxTest, KeysZoomAndPanByOneStep)
{
    struct Case
    {
        const char* name;
        int key;
        TDorvRectF expected;
    };
    // Zoom in scales the extents by 1 / 1.01 about the centre (50, 50): half extent 50 / 1.01 = 49.50495;
    // zoom out by 1.01: 50.5. Pans move the world rectangle 1 unit against the picture.
    const Case cases[] = {
        {"plus", Qt::Key_Plus, TDorvRectF::Create(0.49505f, 99.50495f, 99.50495f, 0.49505f)},
        {"equal", Qt::Key_Equal, TDorvRectF::Create(0.49505f, 99.50495f, 99.50495f, 0.49505f)},
        {"minus", Qt::Key_Minus, TDorvRectF::Create(-0.5f, 100.5f, 100.5f, -0.5f)},
        {"left", Qt::Key_Left, TDorvRectF::Create(1, 100, 101, 0)},
        {"right", Qt::Key_Right, TDorvRectF::Create(-1, 100, 99, 0)},
        {"up", Qt::Key_Up, TDorvRectF::Create(0, 99, 100, -1)},
        {"down", Qt::Key_Down, TDorvRectF::Create(0, 101, 100, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box.SetworldRect(TDorvRectF::Create(0, 100, 100, 0));
        box.ResetZoomScale();
        Key(c.key);
        ExpectWorld(c.expected.Left, c.expected.Top, c.expected.Right, c.expected.Bottom);
    }
}

TEST_F(PaintBoxTest, EscapeLeavesTheRubberBandMode)
{
    box.Setstate(_zoomWindowMode);
    EXPECT_EQ(box.cursor().shape(), Qt::BitmapCursor);
    Key(Qt::Key_Escape);
    EXPECT_EQ(box.state(), _searchMode);
    EXPECT_EQ(box.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(PaintBoxTest, DynamicButtonsRunTheTimerStepUntilReleased)
{
    struct Case
    {
        const char* name;
        void (TDorvPaintBox::*start)();
        void (TDorvPaintBox::*stop)();
        TDorvRectF afterTwoSteps;
    };
    // Two zoom-in steps: half extent 50 / 1.01^2 = 49.01480; two steps left: the world moves 1 unit right
    // each time (1 % of 100).
    const Case cases[] = {
        {"zoom in", &TDorvPaintBox::StartDynamicZoomIn, &TDorvPaintBox::StopDynamicZoom,
         TDorvRectF::Create(0.98520f, 99.01480f, 99.01480f, 0.98520f)},
        {"move left", &TDorvPaintBox::StartDynamicMoveLeft, &TDorvPaintBox::StopDynamicMove,
         TDorvRectF::Create(2, 100, 102, 0)},
        {"move bottom", &TDorvPaintBox::StartDynamicMoveBottom, &TDorvPaintBox::StopDynamicMove,
         TDorvRectF::Create(0, 102, 100, 2)},
    };
    QTimer* timer = box.findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box.SetworldRect(TDorvRectF::Create(0, 100, 100, 0));
        box.ResetZoomScale();
        int dynamicZooms = 0;
        box.OnDynamicZoom = [&dynamicZooms](DorvPaintSurface&) { ++dynamicZooms; };
        (box.*c.start)();
        EXPECT_TRUE(timer->isActive());
        EXPECT_EQ(timer->interval(), TDorvPaintBox::ZoomTimerInterval);
        // The timer's two ticks, run here rather than waited for.
        box.OnTimedZoom();
        box.OnTimedZoom();
        (box.*c.stop)();
        EXPECT_FALSE(timer->isActive());
        box.OnTimedZoom();
        EXPECT_EQ(dynamicZooms, 2);
        ExpectWorld(c.afterTwoSteps.Left, c.afterTwoSteps.Top, c.afterTwoSteps.Right, c.afterTwoSteps.Bottom);
    }
}

TEST_F(PaintBoxTest, ZoomWindowDragSetsTheWorldAndReturnsToSearch)
{
    // Pixels (10, 20) and (50, 60) are world (-45, 90) and (-25, 70).
    int paints = 0;
    box.OnPaint = [&paints](DorvPaintSurface& surface) {
        ++paints;
        PaintSquare(surface);
    };
    box.Setstate(_zoomWindowMode);
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, {50, 60});
    Mouse(QEvent::MouseMove, Qt::LeftButton, {30, 40});
    EXPECT_EQ(box.p_dragging, _Dragging);
    // The band is drawn inverted over the kept picture; the owner's picture is not painted again for it.
    const int paintsAtStart = paints;
    Mouse(QEvent::MouseMove, Qt::LeftButton, {10, 20});
    const QImage during = box.grab().toImage();
    EXPECT_EQ(paints, paintsAtStart);
    const QRgb background = box.Color.rgb();
    EXPECT_EQ(during.pixel(10, 40),
              qRgb(255 - qRed(background), 255 - qGreen(background), 255 - qBlue(background)));
    EXPECT_EQ(during.pixel(150, 150), qRgb(255, 0, 0));
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, {10, 20});
    ExpectWorld(-45, 90, -25, 70);
    EXPECT_EQ(box.state(), _searchMode);
    EXPECT_EQ(box.p_dragging, _NotDragging);
}

TEST_F(PaintBoxTest, SearchPressReachesThePolygonRegisteredInThePaint)
{
    box.OnPaint = PaintSquare;
    (void)box.grab();
    int listHit = 0;
    int idHit = 0;
    int misses = 0;
    int mouseDowns = 0;
    box.p_ClickLists.OnClicked = [&](QObject* sender, Qt::MouseButton, Qt::KeyboardModifiers, int32_t list,
                                     int32_t thing, int32_t, int32_t) {
        EXPECT_EQ(sender, &box);
        listHit = list;
        idHit = box.ClickedID(list, thing);
    };
    box.p_ClickLists.OnNothingClicked = [&misses](QObject*, Qt::MouseButton, Qt::KeyboardModifiers) {
        ++misses;
    };
    box.OnMouseDown = [&mouseDowns](TDorvPaintBox&, Qt::MouseButton, Qt::KeyboardModifiers, int32_t,
                                    int32_t) { ++mouseDowns; };
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, {150, 150});
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, {150, 150});
    EXPECT_EQ(listHit, 3);
    EXPECT_EQ(idHit, 7);
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, {20, 20});
    EXPECT_EQ(misses, 1);
    EXPECT_EQ(mouseDowns, 2);
}

TEST_F(PaintBoxTest, PaintShowsThePictureWithAndWithoutBackBuffer)
{
    box.OnPaint = PaintSquare;
    for (const bool doubleBuffer : {false, true}) {
        SCOPED_TRACE(doubleBuffer ? "double buffer" : "direct");
        box.SetdoubleBuffer(doubleBuffer);
        const QImage picture = box.grab().toImage();
        ASSERT_EQ(picture.size(), QSize(BoxWidth, BoxHeight));
        EXPECT_EQ(picture.pixel(150, 150), qRgb(255, 0, 0));
        EXPECT_EQ(picture.pixel(10, 10), box.Color.rgb());
        EXPECT_EQ(picture.pixel(190, 150), box.Color.rgb());
    }
}

TEST_F(PaintBoxTest, SingleBorderFramesThePicture)
{
    box.OnPaint = [](DorvPaintSurface& surface) {
        // Paints the whole control red: the frame is drawn before and the clip keeps it.
        surface.canvas()->fillRect(QRect(0, 0, surface.Width(), surface.Height()), Qt::red);
    };
    box.SetborderStyle(bsSingle);
    const QImage picture = box.grab().toImage();
    EXPECT_EQ(picture.pixel(0, 100), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(BoxWidth - 1, 100), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(200, BoxHeight - 1), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(1, 100), qRgb(255, 0, 0));
}

TEST_F(PaintBoxTest, ResizeOfTheControlKeepsTwoPixelsPerUnit)
{
    box.resize(200, 200);
    EXPECT_EQ(box.Width(), 200);
    ExpectWorld(0, 100, 100, 0);
    EXPECT_DOUBLE_EQ(box.xscale(), 2);
}
