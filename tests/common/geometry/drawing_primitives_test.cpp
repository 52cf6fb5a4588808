#include "common/geometry/drawing_primitives.h"

#include "common/geometry/cad_data.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QRgb white = qRgb(255, 255, 255);

// A white 100 x 100 canvas at 96 pixels per inch unless told otherwise.
class CanvasTest : public ::testing::Test
{
protected:
    explicit CanvasTest(int dotsPerMetre = 3780) : image_(100, 100, QImage::Format_RGB32)
    {
        image_.setDotsPerMeterX(dotsPerMetre);
        image_.setDotsPerMeterY(dotsPerMetre);
        image_.fill(Qt::white);
        canvas_ = std::make_unique<QPainter>(&image_);
        canvas_->setPen(QPen(Qt::black, 0));
    }
    ~CanvasTest() override
    {
        if (canvas_->isActive())
            canvas_->end();
        EraseHighlight(nullptr, Qt::white);
    }

    QRgb Pixel(int x, int y)
    {
        if (canvas_->isActive())
            canvas_->end();
        return image_.pixel(x, y);
    }

    QImage image_;
    std::unique_ptr<QPainter> canvas_;
};

TEST(ScaleToDevicePixelsTest, SizeAt300DpiIsTruncatedAndNeverBelowOne)
{
    const struct
    {
        int32_t ppi;
        int32_t size;
        int32_t expected;
    } cases[] = {
        {96, 1, 1},                // 96 x 1 / 300 = 0.32 -> 0 -> at least 1
        {600, 3, 6},               // 600 x 3 / 300 = 6
        {300, 2, 2},  {450, 1, 1}, // 1.5 truncated
        {96, 10, 3},               // 3.2 truncated
        {1200, 0, 1},              // a zero width still draws
        {2400, 1, 8},              // high-resolution printer
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScaleToDevicePixels(c.ppi, c.size), c.expected) << c.ppi << " ppi, size " << c.size;
}

class HighResolutionCanvasTest : public CanvasTest
{
protected:
    HighResolutionCanvasTest() : CanvasTest(23622) {} // 600 pixels per inch
};

TEST_F(HighResolutionCanvasTest, PenWidthScalesFrom300DpiOnlyWhenAsked)
{
    SetCanvasPenWidth(canvas_.get(), 3, true);
    EXPECT_EQ(canvas_->pen().width(), 6); // 600 x 3 / 300
    SetCanvasPenWidth(canvas_.get(), 3, false);
    EXPECT_EQ(canvas_->pen().width(), 3);
    SetCanvasPenWidth(nullptr, 3, true); // no canvas: nothing to set, no crash
}

TEST_F(CanvasTest, GeometricPenTakesColourWidthAndStyle)
{
    const struct
    {
        int32_t style;
        Qt::PenStyle expected;
    } cases[] = {{0, Qt::SolidLine},      {1, Qt::DashLine},  {2, Qt::DotLine},   {3, Qt::DashDotLine},
                 {4, Qt::DashDotDotLine}, {5, Qt::SolidLine}, {-1, Qt::SolidLine}};
    for (const auto& c : cases) {
        SetGeometricPen(canvas_.get(), QColor(200, 10, 10), 5, c.style);
        const QPen pen = canvas_->pen();
        EXPECT_EQ(pen.style(), c.expected) << c.style;
        EXPECT_EQ(pen.width(), 5);
        EXPECT_FALSE(pen.isCosmetic());
        EXPECT_EQ(pen.color(), QColor(200, 10, 10));
        EXPECT_EQ(pen.brush().style(), Qt::SolidPattern);
    }
}

TEST_F(CanvasTest, LineEndsAreRoundedToWholePixels)
{
    // (10.4, 20.6) rounds to (10, 21) and (60.5, 21.4) to (60, 21): half to even.
    DrawCanvasLine(canvas_.get(), {10.4F, 20.6F}, {60.5F, 21.4F}, nullptr);
    EXPECT_NE(Pixel(10, 21), white);
    EXPECT_NE(Pixel(60, 21), white);
    EXPECT_EQ(Pixel(61, 21), white);
    EXPECT_EQ(Pixel(35, 20), white);
    EXPECT_EQ(Pixel(35, 22), white);
}

TEST_F(CanvasTest, RectangleIsAnOutlineAndKeepsTheBrush)
{
    canvas_->setBrush(QBrush(Qt::red));
    DrawCanvasRectangle(canvas_.get(), {10, 10}, {50, 40}, nullptr);
    EXPECT_EQ(canvas_->brush().color(), QColor(Qt::red));
    EXPECT_EQ(canvas_->brush().style(), Qt::SolidPattern);
    EXPECT_NE(Pixel(10, 25), white);
    EXPECT_NE(Pixel(30, 10), white);
    EXPECT_EQ(Pixel(30, 25), white); // no fill
}

TEST_F(CanvasTest, WithCADDataOnlyTheCADShapeIsMade)
{
    auto cad = DorvCreate<DorvCADDataClass>(nullptr);
    cad->layer = cad->CreateLayer(QStringLiteral("Plan"));
    DrawCanvasLine(canvas_.get(), {10, 10}, {90, 90}, cad.get());
    DrawCanvasRectangle(canvas_.get(), {20, 20}, {40, 40}, cad.get());
    DrawCanvasEllipse(canvas_.get(), {60, 10}, {80, 30}, cad.get()); // the ellipse is never CAD output
    const auto& entities = cad->CADImage().ModelSpace();
    ASSERT_EQ(entities.size(), 2U);
    EXPECT_EQ(entities[0].Points.size(), 2U);
    EXPECT_EQ(entities[1].Points.size(), 4U);
    EXPECT_EQ(Pixel(50, 50), white); // the line was not drawn on the canvas
    EXPECT_EQ(Pixel(20, 30), white);
    EXPECT_NE(Pixel(70, 10), white); // the ellipse was
}

TEST_F(CanvasTest, NoCanvasDrawsNothing)
{
    auto cad = DorvCreate<DorvCADDataClass>(nullptr);
    DrawCanvasLine(nullptr, {0, 0}, {1, 1}, cad.get());
    DrawCanvasRectangle(nullptr, {0, 0}, {1, 1}, nullptr);
    DrawCanvasEllipse(nullptr, {0, 0}, {1, 1}, nullptr);
    SetGeometricPen(nullptr, Qt::red, 2, 1);
    EXPECT_TRUE(cad->CADImage().ModelSpace().empty());
}

class SelectRectTest : public CanvasTest
{
protected:
    SelectRectTest()
    {
        AddSelectRect(QRect(10, 10, 20, 10), 7, QStringLiteral("Beam B1"), list_);
        AddSelectRect(QRect(50, 10, 20, 10), 9, QStringLiteral("Column C1"), list_);
        AddSelectRect(QRect(15, 12, 5, 5), 11, QStringLiteral("inside the first"), list_);
    }

    int32_t At(int x, int y, bool draw = true)
    {
        return HighlightSelectRectAt(canvas_.get(), x, y, list_, found_, draw, Qt::red, Qt::white);
    }

    TSelectRectList list_;
    QRect found_;
};

TEST_F(SelectRectTest, FirstRectangleHoldingThePixelGivesItsValue)
{
    EXPECT_EQ(At(12, 12, false), 7);
    EXPECT_EQ(found_, QRect(10, 10, 20, 10));
    EXPECT_EQ(At(16, 13, false), 7); // the later, smaller rectangle is not reached
    EXPECT_EQ(At(55, 15, false), 9);
    EXPECT_EQ(At(29, 19, false), 7); // last pixel inside
    EXPECT_EQ(At(30, 15, false), 0); // the right side is outside
    EXPECT_EQ(At(15, 20, false), 0); // and so is the bottom
    EXPECT_TRUE(found_.isNull());
    EXPECT_TRUE(LastHighlightedRect().isNull()); // nothing drawn, nothing remembered
    FreeSelectRects(list_);
    EXPECT_EQ(At(12, 12, false), 0);
}

TEST_F(SelectRectTest, MovingWithinTheHighlightedRectangleDoesNotRedrawIt)
{
    EXPECT_EQ(At(12, 12), 7);
    EXPECT_EQ(LastHighlightedRect(), QRect(10, 10, 20, 10));
    canvas_->end();
    EXPECT_EQ(image_.pixel(10, 15), qRgb(255, 0, 0)); // the outline's left side
    EXPECT_EQ(image_.pixel(29, 19), qRgb(255, 0, 0)); // its last pixel
    EXPECT_EQ(image_.pixel(30, 20), white);
    image_.setPixel(10, 15, white);
    canvas_->begin(&image_);
    EXPECT_EQ(At(20, 18), 7);
    EXPECT_EQ(Pixel(10, 15), white); // not outlined again

    canvas_->begin(&image_);
    EXPECT_EQ(At(60, 15), 9); // another rectangle: the first is erased, the second outlined
    EXPECT_EQ(Pixel(10, 11), white);
    EXPECT_EQ(Pixel(50, 15), qRgb(255, 0, 0));
    EXPECT_EQ(LastHighlightedRect(), QRect(50, 10, 20, 10));

    canvas_->begin(&image_);
    EraseHighlight(canvas_.get(), Qt::white);
    EXPECT_EQ(Pixel(50, 15), white);
    EXPECT_TRUE(LastHighlightedRect().isNull());
}

} // namespace
