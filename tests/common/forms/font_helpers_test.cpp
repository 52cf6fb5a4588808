#include <gtest/gtest.h>

#include "common/core/font_helpers.h"

#include <QFontDatabase>
#include <QStringList>

// The set-up installs the Liberation fonts (metric stand-ins for Arial and friends), all TrueType.
TEST(FontDatabaseNames, KnownFamiliesKeepTheirNameOthersBecomeArial)
{
    ASSERT_TRUE(QFontDatabase::families().contains(QStringLiteral("Liberation Sans")));
    EXPECT_EQ(ValidFontName(QStringLiteral("Liberation Sans")), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(ValidFontName(QStringLiteral("liberation sans")), QStringLiteral("liberation sans"));
    EXPECT_EQ(ValidFontName(QStringLiteral("No Such Family 4711")), QStringLiteral("Arial"));
    EXPECT_EQ(ValidFontName(QString()), QStringLiteral("Arial"));
}

TEST(FontDatabaseNames, OutlineFontsCountAsTrueType)
{
    EXPECT_TRUE(IsTrueTypeFont(QFont(QStringLiteral("Liberation Sans"))));
    EXPECT_TRUE(IsTrueTypeFont(QFont(QStringLiteral("Liberation Mono"))));
    EXPECT_FALSE(IsTrueTypeFont(QFont(QStringLiteral("No Such Family 4711"))));
}
