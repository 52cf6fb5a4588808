#include <gtest/gtest.h>

#include "common/geometry/gl_text.h"

#include <QFont>

#include <cmath>

namespace {

double TriangleArea(const std::vector<TPointF>& triangles)
{
    double area = 0;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const TPointF& a = triangles[i];
        const TPointF& b = triangles[i + 1];
        const TPointF& c = triangles[i + 2];
        area += ((b.X - a.X) * (c.Y - a.Y) - (c.X - a.X) * (b.Y - a.Y)) / 2;
    }
    return area;
}

// A unit square with a square hole of side 0.5 in its middle, both drawn the same way round.
QPainterPath SquareWithHole(Qt::FillRule rule)
{
    QPainterPath path;
    path.addRect(0, 0, 1, 1);
    path.addRect(0.25, 0.25, 0.5, 0.5);
    path.setFillRule(rule);
    return path;
}

TEST(GLTessellateOutline, KeepsTheFillRuleOfTheOutline)
{
    // Even-odd: the hole is left out, 1 - 0.25 = 0.75. Non-zero with both contours the same way round:
    // the hole is filled, area 1. Every triangle turns anticlockwise, so the signed areas add up.
    const std::vector<TPointF> oddEven = GLTessellateOutline(SquareWithHole(Qt::OddEvenFill));
    EXPECT_EQ(oddEven.size() % 3, 0u);
    EXPECT_NEAR(TriangleArea(oddEven), 0.75, 1e-6);
    EXPECT_NEAR(TriangleArea(GLTessellateOutline(SquareWithHole(Qt::WindingFill))), 1.0, 1e-6);
    EXPECT_TRUE(GLTessellateOutline(QPainterPath()).empty());
}

TEST(GLGlyphOutline, LetterIsInkedAndABlankOnlyAdvances)
{
    const GLGlyphOutline letter = GLGlyphOutlineOf(u'H', nullptr);
    const std::vector<TPointF> triangles = GLTessellateOutline(letter.Path);
    ASSERT_FALSE(triangles.empty());
    // An upright capital of a text face: ink above the baseline (y up), less than one em high, and a
    // filled area smaller than its box; the pen moves on by a positive width below one em.
    const QRectF box = letter.Path.boundingRect();
    EXPECT_GT(letter.Height, 0.5);
    EXPECT_LT(letter.Height, 1.0);
    EXPECT_GE(box.top(), -1e-3);
    const double area = TriangleArea(triangles);
    EXPECT_GT(area, 0.1 * box.width() * box.height());
    EXPECT_LT(area, box.width() * box.height());
    EXPECT_GT(letter.Advance, box.width() * 0.9);
    EXPECT_LT(letter.Advance, 1.0);

    const GLGlyphOutline blank = GLGlyphOutlineOf(u' ', nullptr);
    EXPECT_TRUE(GLTessellateOutline(blank.Path).empty());
    EXPECT_EQ(blank.Height, 0);
    EXPECT_GT(blank.Advance, 0);
}

TEST(GLGlyphFont, TakesFaceAndStyleOfTheGivenFont)
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setBold(true);
    font.setItalic(true);
    const QFont glyph = GLGlyphFont(&font);
    EXPECT_EQ(glyph.family(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(glyph.weight(), QFont::Bold);
    EXPECT_TRUE(glyph.italic());
    EXPECT_EQ(GLGlyphFont(nullptr).family(), QStringLiteral("Arial"));
    EXPECT_EQ(GLGlyphFont(nullptr).weight(), QFont::Normal);
    QFont longName(QString(40, QLatin1Char('x')));
    EXPECT_EQ(GLGlyphFont(&longName).family().size(), 31);
}

TEST(GLOutlineFont, StringMetricsFromTheGlyphTables)
{
    GLOutlineFontClass font;
    font.fontWidth[u'A'] = 0.5;
    font.fontHeight[u'A'] = 0.7;
    font.fontWidth[u'g'] = 0.25;
    font.fontHeight[u'g'] = 0.9;
    EXPECT_DOUBLE_EQ(font.StringWidth(QStringLiteral("AgA")), 1.25);
    EXPECT_DOUBLE_EQ(font.StringHeight(QStringLiteral("AgA")), 0.9);
    EXPECT_EQ(font.StringHeight(QString()), 0);
    EXPECT_EQ(font.StringWidth(QString()), 0);
    // A character beyond the tables has no width until its glyph is built.
    EXPECT_EQ(font.StringWidth(QString(QChar(0x3A9))), 0);
    EXPECT_EQ(font.GlyphList(u'A'), 1065u);
    EXPECT_EQ(font.GlyphList(256), 1256u);
    EXPECT_EQ(font.GlyphList(0x3A9), 0u);
    font.ClearFontLists();
    EXPECT_EQ(font.StringWidth(QStringLiteral("AgA")), 0);
}

} // namespace
