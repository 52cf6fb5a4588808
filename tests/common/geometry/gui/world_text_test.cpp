#include "common/geometry/world_drawing_fixture.h"
#include "common/geometry/world_primitives.h"

#include <QFont>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class WorldTextTest : public WorldDrawingTest
{
protected:
    WorldTextTest()
    {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(20);
        canvas_->setFont(font);
        // The pixel height of "H" on this canvas: the font's cell height, which the text-height rules take.
        heightOfH_ = QFontMetrics(font, &image_).height();
    }

    bool InkIn(int x0, int x1, int y0, int y1)
    {
        EndPainting();
        for (int y = std::max(0, y0); y < std::min(y1, image_.height()); ++y) {
            for (int x = std::max(0, x0); x < std::min(x1, image_.width()); ++x) {
                if (qGray(image_.pixel(x, y)) < 128) {
                    return true;
                }
            }
        }
        return false;
    }

    int heightOfH_ = 0;
};

TEST_F(WorldTextTest, TextHeightsAreWholePixelsTurnedToPositiveWorldDistances)
{
    ASSERT_GT(heightOfH_, 0);
    const auto pixels = [this](double factor) { return std::nearbyint(heightOfH_ * factor); };
    const struct
    {
        double zoom;
        double pixelsPerUnit; // |yscale|
    } cases[] = {{1, 2}, {2, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoom);
        SetZoom(c.zoom);
        // The same pixels are half the world distance at twice the zoom: the text keeps its screen size.
        EXPECT_DOUBLE_EQ(GetWorldTextHeight(box_, 1.5), pixels(1.5) / c.pixelsPerUnit);
        EXPECT_DOUBLE_EQ(GetWorldLineHeight(box_), pixels(1.25) / c.pixelsPerUnit);
        box_.zoomScale = 1.5F;
        EXPECT_DOUBLE_EQ(GetZoomedTextHeight(box_, 0.7), pixels(0.7) / c.pixelsPerUnit * 1.5);
        EXPECT_DOUBLE_EQ(GetZoomedTextHeight2(box_, 0.7), pixels(1.4) / c.pixelsPerUnit * 1.5);
        box_.zoomScale = 1.0F;
    }
    box_.SetCanvas(nullptr);
    EXPECT_EQ(GetWorldTextHeight(box_, 1), 0); // nothing to measure on
}

TEST_F(WorldTextTest, TextHangsBelowItsWorldPointAtBothZoomLevels)
{
    // World (50, 60) is pixel (200, 80) at zoom 1 and (200, 60) at zoom 2 (see the fixture).
    const struct
    {
        double zoom;
        int left, top;
    } cases[] = {{1, 200, 80}, {2, 200, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoom);
        StartAfresh();
        SetZoom(c.zoom);
        DrawWorldText(box_, 50, 60, QStringLiteral("HEB 200"));
        EXPECT_TRUE(InkIn(c.left, c.left + 12, c.top, c.top + heightOfH_)); // the first "H"
        EXPECT_FALSE(InkIn(0, c.left, 0, BoxHeight));                       // nothing left of the point
        EXPECT_FALSE(InkIn(0, BoxWidth, 0, c.top));                         // nor above it
        EXPECT_FALSE(InkIn(0, BoxWidth, c.top + heightOfH_ + 1, BoxHeight));
    }
}

TEST_F(WorldTextTest, TextOffTheImageIsSkippedTextRunningOntoItIsDrawn)
{
    const QString text = QStringLiteral("HEB 200 HEB 200");
    StartAfresh(); // the painter's font from here on
    const double runWorld = canvas_->fontMetrics().horizontalAdvance(text) / 2.0;
    const struct
    {
        const char* name;
        double x, y;
        bool drawn;
    } cases[] = {
        {"right of the image", 160, 60, false},
        {"below the image", 50, -20, false},
        {"left of the image, running onto it", -50 - runWorld + 10, 60, true},
        {"left of the image, ending before it", -50 - runWorld - 20, 60, false},
        {"above the image, hanging into it", 50, 105, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartAfresh();
        DrawWorldText(box_, c.x, c.y, text);
        EXPECT_EQ(InkCount() > 0, c.drawn);
    }
}

} // namespace
