#include "common/geometry/report_text_fixture.h"

namespace {

using namespace report_text_fixture;

TEST_F(ReportTextTest, GlyphInkLiesWhereTheLayoutPlacesIt)
{
    const int height = Height();
    const int mEnd = 20 + Width(QStringLiteral("m"));
    TDorvRect rect{0, 20, 40, 0, 0};
    text_->DrawMarkedUpText(*painter_, rect, QStringLiteral("m^3^"));
    painter_->end();
    const auto inkIn = [this](int x0, int x1, int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (image_.pixel(x, y) != qRgb(255, 255, 255))
                    return true;
        return false;
    };
    EXPECT_TRUE(inkIn(20, mEnd, 40, 40 + height));
    EXPECT_TRUE(inkIn(mEnd + 1, rect.Right, 40, 40 + height / 2));
    EXPECT_FALSE(inkIn(rect.Right + 2, rect.Right + 40, 40, 40 + height));
}

} // namespace
