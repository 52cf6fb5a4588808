// Turned labels and notes drawn with real glyphs: where the ink lands and what the label's box hides.
//
// Canvas: a white 400 x 400 image at 96 pixels per inch, 12-point Liberation Sans (installed with the
// system), black pen. Paint box: 400 x 400 pixels, no margins, world square (0, 400)-(400, 0), so world
// (x, y) lies on pixel (x, 400 - y). Widths w and line heights h are the font's own measures (Qt's font
// metrics); the positions built from them are worked by hand in each test.

#include "common/geometry/rotated_text.h"

#include "common/geometry/rotated_text_fixture.h"

#include "common/geometry/paint_surface.h"
#include "common/geometry/report_text.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <memory>

namespace {

using namespace rotated_text_fixture;

// The extent of the pixels that are not the background, within [x0, x1) x [y0, y1).
struct InkBox
{
    int Left = Side;
    int Top = Side;
    int Right = -1; // last inked column
    int Bottom = -1;
    bool Any() const { return Right >= 0; }
};

class RotatedTextGlyphTest : public RotatedTextCanvas
{
protected:
    RotatedTextGlyphTest() : RotatedTextCanvas(QStringLiteral("Liberation Sans")) {}

    int Width(const QString& text) const
    {
        return QFontMetrics(box_.Font(), &image_).horizontalAdvance(text);
    }
    int LineHeight() const { return QFontMetrics(box_.Font(), &image_).height(); }

    InkBox Ink(int x0 = 0, int y0 = 0, int x1 = Side, int y1 = Side) const
    {
        InkBox ink;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                if (qGray(image_.pixel(x, y)) >= 200)
                    continue;
                ink.Left = std::min(ink.Left, x);
                ink.Right = std::max(ink.Right, x);
                ink.Top = std::min(ink.Top, y);
                ink.Bottom = std::max(ink.Bottom, y);
            }
        return ink;
    }
};

// Angle 90, placement 0 at world (200, 200) = pixel (200, 200): the text reads upwards and ends 5 pixels
// short of the point, so it starts w + 5 pixels below it (pixel y 205 + w) and its ink lies in the column
// from x 200 to 200 + h (a text turned counter-clockwise has its foot to the right), from y 205 down to
// 205 + w. Its last letter's ink ends within a side bearing of y 205.
TEST_F(RotatedTextGlyphTest, UpwardLabelReadsUpwardsAndEndsFivePixelsBeforeThePoint)
{
    const int w = Width(TwoH);
    const int h = LineHeight();
    DrawRotatedLabel(box_, TPointF{200, 200}, TwoH, 90, lp_BeforePoint, 1, 0, nullptr);
    painter_->end();

    const InkBox ink = Ink();
    ASSERT_TRUE(ink.Any());
    EXPECT_GE(ink.Left, 200);
    EXPECT_LE(ink.Right, 200 + h);
    EXPECT_GE(ink.Top, 205);
    EXPECT_LE(ink.Top, 205 + 3);
    EXPECT_LE(ink.Bottom, 205 + w);
    EXPECT_GE(ink.Bottom, 205 + w - 3);
    // The glyphs' stems run along y: the ink is much taller than wide in this column.
    EXPECT_GT(ink.Bottom - ink.Top, ink.Right - ink.Left);
}

// A red line along pixel row 210 from x 100 to 300, then a label at angle 0 centred on world (200, 195)
// = pixel (200, 205): its box covers x from 200 - w / 2 - 2.5 to 200 + w / 2 + 2.5 and y from 203 to
// 205 + h + 2, so none of the line is left inside it, while the line outside stays.
TEST_F(RotatedTextGlyphTest, LabelHidesTheLineUnderItsBox)
{
    const int w = Width(TwoH);
    painter_->setPen(QPen(Qt::red, 1));
    box_.DDrawLine(100, 190, 300, 190);
    painter_->setPen(QPen(Qt::black));
    DrawRotatedLabel(box_, TPointF{200, 195}, TwoH, 0, lp_CentredOnPoint, 1, 0, nullptr);
    painter_->end();

    const auto isRed = [this](int x, int y) {
        const QColor c = image_.pixelColor(x, y);
        return c.red() > 200 && c.green() < 80 && c.blue() < 80;
    };
    ASSERT_EQ(box_.WorldToCanvas(100, 190).y(), 210);
    for (int x = 200 - w / 2 - 1; x <= 200 + w / 2 + 1; ++x)
        EXPECT_FALSE(isRed(x, 210)) << "x " << x;
    for (const int x : {100, 150, 200 - w / 2 - 5, 200 + w / 2 + 5, 299})
        EXPECT_TRUE(isRed(x, 210)) << "x " << x;
    EXPECT_TRUE(Ink(200 - w / 2 - 1, 205, 200 + w / 2 + 2, 205 + LineHeight()).Any());
}

// A note of three lines at angle 90 from world (100, 100) = pixel (100, 300). "HH HH HH" wrapped at the
// width of "HH " gives "HH ", "HH ", "HH". Each line reads upwards from y 300 and starts one line height
// h to the right of the one before (the side below a text turned up), so line k inks the column from
// 100 + k h to 100 + (k + 1) h, and the origin ends 3 h to the right: world (100 + 3 h, 100).
TEST_F(RotatedTextGlyphTest, NoteLinesFollowOneLineHeightBelowEachOther)
{
    const int h = LineHeight();
    text_->Settext(QStringLiteral("HH HH HH"));
    text_->SetmaxLength(Width(QStringLiteral("HH ")));
    text_->SettextAlign(dta_Left);
    text_->SettextAngle(90);
    text_->SettextOrigin({100, 100});
    DrawRotatedNoteText(box_, *text_, nullptr);
    painter_->end();

    for (int k = 0; k < 3; ++k) {
        const InkBox line = Ink(100 + k * h, 0, 100 + (k + 1) * h, Side);
        ASSERT_TRUE(line.Any()) << "line " << k;
        EXPECT_LE(line.Bottom, 300) << "line " << k;
        EXPECT_GE(line.Top, 300 - Width(TwoH)) << "line " << k;
    }
    const InkBox all = Ink();
    EXPECT_GE(all.Left, 100);
    EXPECT_LT(all.Right, 100 + 3 * h);
    EXPECT_EQ(text_->GettextOrigin().X, 100 + 3 * h);
    EXPECT_EQ(text_->GettextOrigin().Y, 100);
}

// One line "HH" at angle 0 from world (100, 300) = pixel (100, 100) within MaxLength 200: it starts
// 0 (left), 200 - w (right) or 100 - w div 2 (centre) pixels along, so its ink begins within a side
// bearing after 100 + offset and ends before 100 + offset + w.
struct AlignCase
{
    TDrawTextAlign Align;
    const char* Name;
};

class RotatedTextAlignTest : public RotatedTextGlyphTest, public ::testing::WithParamInterface<AlignCase>
{};

TEST_P(RotatedTextAlignTest, LineStartsWhereItsAlignmentPutsIt)
{
    const int w = Width(TwoH);
    const std::array<int, 3> offsets{0, 200 - w, 100 - w / 2}; // by TDrawTextAlign
    const int start = 100 + offsets.at(static_cast<size_t>(GetParam().Align));
    text_->Settext(TwoH);
    text_->SetmaxLength(200);
    text_->SettextAlign(GetParam().Align);
    text_->SettextOrigin({100, 300});
    DrawRotatedTextLine(box_, *text_, nullptr);
    painter_->end();

    const InkBox ink = Ink();
    ASSERT_TRUE(ink.Any());
    EXPECT_GE(ink.Left, start);
    EXPECT_LE(ink.Left, start + 3);
    EXPECT_LT(ink.Right, start + w);
    EXPECT_GE(ink.Top, 100);
}

INSTANTIATE_TEST_SUITE_P(Alignments, RotatedTextAlignTest,
                         ::testing::Values(AlignCase{dta_Left, "Left"}, AlignCase{dta_Right, "Right"},
                                           AlignCase{dta_Center, "Centre"}),
                         [](const ::testing::TestParamInfo<AlignCase>& caseInfo) {
                             return caseInfo.param.Name;
                         });

// The canvas form takes pixels and whole degrees: "HH" at pixel (150, 350) turned by 180 is upside down
// about its top-left corner, so its ink lies left of x 150 and above y 350; the canvas keeps its font.
TEST_F(RotatedTextGlyphTest, CanvasTextTurnsAboutItsTopLeftCorner)
{
    const int w = Width(TwoH);
    const QFont font = painter_->font();
    DrawRotatedCanvasText(*painter_, TwoH, 180, 150, 350);
    EXPECT_EQ(painter_->font(), font);
    painter_->end();

    const InkBox ink = Ink();
    ASSERT_TRUE(ink.Any());
    EXPECT_LE(ink.Right, 150);
    EXPECT_GE(ink.Left, 150 - w);
    EXPECT_LE(ink.Bottom, 350);
    EXPECT_GE(ink.Top, 350 - LineHeight());
}

} // namespace
