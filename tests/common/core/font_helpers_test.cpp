#include <gtest/gtest.h>

#include "common/core/font_helpers.h"

TEST(FontStyleBit, GivesTheBitOfEachStyle)
{
    struct Case
    {
        int index;
        int32_t expected;
    };
    const Case cases[] = {{0, 1}, {1, 2}, {2, 4}, {3, 8}, {4, 0}, {-1, 0}, {31, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(FontStyleBit(c.index), c.expected) << c.index;
}

// The model tests run without a GUI application, as a headless calculation does: no font database.
TEST(FontNames, WithoutAGuiEveryNameFallsBackToArial)
{
    EXPECT_EQ(ValidFontName(QStringLiteral("Liberation Sans")), QStringLiteral("Arial"));
    EXPECT_EQ(ValidFontName(QString()), QStringLiteral("Arial"));
    EXPECT_FALSE(IsTrueTypeFont(QFont(QStringLiteral("Liberation Sans"))));
}
