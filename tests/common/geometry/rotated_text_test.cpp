// Layout of turned labels and notes without a font engine: widths come from the report text's built-in
// widths and heights from the Arial face's metrics, so every position below is worked by hand.
//
// Canvas: a 400 x 400 pixel image at 96 pixels per inch with a 12-point font. Built-in widths scale by
// 12 / 8 x 96 / 300 = 0.48: "H" is 24 x 0.48 = 11.52 -> 12, "HH" 48 x 0.48 = 23.04 -> 23, "HH " (a space is
// 18) 66 x 0.48 = 31.68 -> 32 pixels. |font height| = (12 x 96 + 36) div 72 = 16 pixels; the canvas line
// height is 16 x (1854 + 434) / 2048 = 17.875 -> 18, the CAD height of "H" 0.7 x 16 = 11.2 -> 11.
//
// Paint box: 400 x 400 pixels, no margins, world square (0, 400)-(400, 0): one world unit per pixel and
// world (x, y) on pixel (x, 400 - y). Pixels are rounded half to even.

#include "common/geometry/rotated_text.h"

#include "common/geometry/rotated_text_fixture.h"

#include "common/geometry/cad_data.h"
#include "common/geometry/face.h"
#include "common/geometry/paint_surface.h"
#include "common/geometry/report_text.h"
#include "common/geometry/world_primitives.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <array>
#include <memory>

namespace {

using namespace rotated_text_fixture;

constexpr double Tolerance = 1e-3;

class RotatedTextTest : public RotatedTextCanvas
{
protected:
    RotatedTextTest() : RotatedTextCanvas(QStringLiteral("Arial")) {}

    void SetUp() override
    {
        RotatedTextCanvas::SetUp();
        cad_ = DorvCreate<DorvCADDataClass>(nullptr);
    }

    const std::vector<TCadEntity>& Entities() const { return cad_->CADImage().ModelSpace(); }

    std::unique_ptr<DorvCADDataClass> cad_;
};

const ClickPolyClass* OnlyClickPolygon(const DorvPaintSurface& box, int32_t listIndex)
{
    const ClickListClass* list = box.p_ClickLists.ClickList(listIndex);
    if (list == nullptr || list->Count() != 1)
        return nullptr;
    return dynamic_cast<const ClickPolyClass*>(list->GetClick(1));
}

void ExpectCorners(const std::vector<TPointI>& actual, const std::array<TPointI, 4>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].X, expected.at(i).X) << "corner " << i;
        EXPECT_EQ(actual[i].Y, expected.at(i).Y) << "corner " << i;
    }
}

// --- Labels on the paint box

// Angle 90, placement 0, point (200, 200) = pixel (200, 200). The text runs up and ends 5 pixels before
// the point, so it starts 23 + 5 = 28 below it: world (200, 172). The box in the text's frame runs from
// -2.5 to 23 + 2.5 = 25.5 along and from +2 to -(18 + 2) = -20 across; a quarter turn takes (x, y) to
// (-y, x): corners (198, 169.5), (198, 197.5), (220, 197.5), (220, 169.5), pixels (198, 230.5 -> 230),
// (198, 202.5 -> 202), (220, 202), (220, 230). The box's upper end is 2.5 pixels short of the point.
TEST_F(RotatedTextTest, UpwardLabelBeforeItsPointEndsFivePixelsShortAndRegistersItsBox)
{
    DrawRotatedLabel(box_, TPointF{200, 200}, TwoH, 90, lp_BeforePoint, 17, 3, nullptr);

    const ClickPolyClass* polygon = OnlyClickPolygon(box_, 3);
    ASSERT_NE(polygon, nullptr);
    EXPECT_EQ(polygon->ID, 17);
    ExpectCorners(polygon->pts, {{{198, 230}, {198, 202}, {220, 202}, {220, 230}}});

    const TClickHit inside = box_.p_ClickLists.HitTest(210, 215);
    EXPECT_EQ(inside.listIndex, 3);
    EXPECT_EQ(box_.ClickedID(inside.listIndex, inside.clickThing), 17);
    // Between the box and the point, beside the box, and below its start.
    for (const TPointI miss : {TPointI{210, 200}, TPointI{196, 215}, TPointI{222, 215}, TPointI{210, 232}})
        EXPECT_EQ(box_.p_ClickLists.HitTest(miss.X, miss.Y).listIndex, 0) << miss.X << ", " << miss.Y;
}

TEST_F(RotatedTextTest, LabelWithoutListIndexRegistersNothing)
{
    DrawRotatedLabel(box_, TPointF{200, 200}, TwoH, 0, lp_AfterPoint, 5, 0, nullptr);
    DrawRotatedLabel(box_, TPointF{200, 200}, TwoH, 0, lp_AfterPoint, 5, -1, nullptr);
    EXPECT_EQ(box_.p_ClickLists.Count(), 0);
}

// The outline at angle 0 from the point (200, 200): the text is 23 long and 18 high, the box reaches 2.5
// beyond each end and, without the background margins, from y 200 down to 182.
//   placement 0: start 200 - 23 - 5 = 172  -> x 169.5 .. 197.5
//   placement 1: start 200 + 5 = 205       -> x 202.5 .. 230.5
//   placement 2: start 200 - 23 / 2 = 188.5 -> x 186 .. 214
//   placement 7 (no rule): start 200      -> x 197.5 .. 225.5
struct PlacementCase
{
    int32_t Placement;
    float Front;
    float Back;
};

class LabelPlacementTest : public RotatedTextTest, public ::testing::WithParamInterface<PlacementCase>
{};

TEST_P(LabelPlacementTest, ClickFaceSpansTheTextAndHalfTheMarginAtEachEnd)
{
    const PlacementCase& c = GetParam();
    auto face = DorvCreate<DorvFaceClass>(nullptr);
    face->CreateAndAddFacePoint(TPoint3D{1, 2, 3}); // replaced, not kept
    BuildLabelClickFace(box_, TPointF{200, 200}, TwoH, 0, c.Placement, *face);

    const std::array<TPointF, 5> expected{
        {{c.Front, 200}, {c.Back, 200}, {c.Back, 182}, {c.Front, 182}, {c.Front, 200}}};
    ASSERT_EQ(face->GetnumberOfFacePoints(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(face->GetFacePoint(i + 1)->GetX(), expected.at(i).X, Tolerance) << "point " << i;
        EXPECT_NEAR(face->GetFacePoint(i + 1)->GetY(), expected.at(i).Y, Tolerance) << "point " << i;
        EXPECT_FLOAT_EQ(face->GetFacePoint(i + 1)->GetZ(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Placements, LabelPlacementTest,
                         ::testing::Values(PlacementCase{lp_BeforePoint, 169.5f, 197.5f},
                                           PlacementCase{lp_AfterPoint, 202.5f, 230.5f},
                                           PlacementCase{lp_CentredOnPoint, 186, 214},
                                           PlacementCase{7, 197.5f, 225.5f}));

// A blank text still gets its box: 5 pixels long (half the margin at each end) and 18 + 2 + 2 high. At
// angle 0, placement 1 from (200, 200) it starts at 205: corners (202.5, 202), (207.5, 202), (207.5, 180),
// (202.5, 180), pixels (202, 198), (208, 198), (208, 220), (202, 220), filled in the paint box's colour.
TEST_F(RotatedTextTest, BlankTextDrawsAnEmptyBoxOfTheBackgroundColour)
{
    box_.Color = Qt::yellow;
    DrawRotatedLabel(box_, TPointF{200, 200}, QString(), 0, lp_AfterPoint, 4, 1, nullptr);

    const ClickPolyClass* polygon = OnlyClickPolygon(box_, 1);
    ASSERT_NE(polygon, nullptr);
    ExpectCorners(polygon->pts, {{{202, 198}, {208, 198}, {208, 220}, {202, 220}}});
    EXPECT_EQ(image_.pixelColor(205, 210), QColor(Qt::yellow));
    EXPECT_EQ(image_.pixelColor(200, 210), QColor(Qt::white));
    EXPECT_EQ(image_.pixelColor(205, 225), QColor(Qt::white));
    // The caller's pen and brush are back.
    EXPECT_EQ(painter_->pen().color(), QColor(Qt::black));
    EXPECT_EQ(painter_->brush().style(), Qt::NoBrush);
}

TEST_F(RotatedTextTest, NothingIsDrawnOutsideAPaint)
{
    box_.SetCanvas(nullptr);
    DrawRotatedLabel(box_, TPointF{200, 200}, TwoH, 0, lp_AfterPoint, 1, 1, nullptr);
    auto face = DorvCreate<DorvFaceClass>(nullptr);
    BuildLabelClickFace(box_, TPointF{200, 200}, TwoH, 0, lp_AfterPoint, *face);
    EXPECT_EQ(box_.p_ClickLists.Count(), 0);
    EXPECT_EQ(face->GetnumberOfFacePoints(), 0);
}

// --- Labels into CAD data (coordinates in pixels, y down)

// The margin is 96 x 0.5 / 25 = 1.92 pixels, the height of "H" 11. From the point (100, 200):
//   angle 0, placement 0: start (100 - 23 - 1.92, 200) = (75.08, 200); insertion 11 below: (75.08, 211).
//   angle 90, placement 0: the text runs up, so it starts 24.92 below: (100, 224.92); the line below a
//     text turned up lies to its right: insertion (111, 224.92).
//   angle 30, placement 1: start 1.92 along (cos 30, -sin 30) = (101.66277, 199.04); insertion 11 along
//     (sin 30, cos 30) further: (107.16277, 208.56628).
//   angle 0, placement 0, reversed y: the top-left corner must land on (75.08, 200), so the entity's
//     insertion point is (75.08, -200 - 0.7 x 16) = (75.08, -211.2).
struct CADLabelCase
{
    double Angle;
    int32_t Placement;
    bool ReverseY;
    double X;
    double Y;
};

class CADLabelTest : public RotatedTextTest, public ::testing::WithParamInterface<CADLabelCase>
{};

TEST_P(CADLabelTest, LabelBecomesOneTurnedCADTextWithoutBoxOrClickPolygon)
{
    const CADLabelCase& c = GetParam();
    cad_->reverseY = c.ReverseY;
    DrawRotatedLabel(box_, TPointF{100, 200}, TwoH, c.Angle, c.Placement, 9, 2, cad_.get());

    ASSERT_EQ(Entities().size(), 1u);
    const TCadEntity& entity = Entities().front();
    EXPECT_EQ(entity.Kind, cek_Text);
    EXPECT_EQ(entity.Text, TwoH);
    EXPECT_NEAR(entity.Position.X, c.X, Tolerance);
    EXPECT_NEAR(entity.Position.Y, c.Y, Tolerance);
    EXPECT_NEAR(entity.Angle, c.Angle, Tolerance);
    EXPECT_EQ(box_.p_ClickLists.Count(), 0);
    painter_->end();
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            ASSERT_EQ(image_.pixel(x, y), qRgb(255, 255, 255)) << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(Labels, CADLabelTest,
                         ::testing::Values(CADLabelCase{0, lp_BeforePoint, false, 75.08, 211},
                                           CADLabelCase{90, lp_BeforePoint, false, 111, 224.92},
                                           CADLabelCase{30, lp_AfterPoint, false, 107.16277, 208.56628},
                                           CADLabelCase{0, lp_BeforePoint, true, 75.08, -211.2}));

// A CAD label takes its world point to the pixel the drawing procedures write CAD at, so that labels and
// lines of one export agree at any zoom. Zoom 2 about the centre of the 400 x 400 box: xscale 2, yscale -2,
// hShift = Round(0 x 2 - 400 x 2 / 2 + 400 / 2) = -200, vShift = Round(400 x 2 - 400 x 2 / 2 + 400 / 2) =
// 600; world (150, 250) lies on pixel (2 x 150 - 200, 600 - 2 x 250) = (100, 100). Placed after the point
// at angle 0 the text starts the 1.92-pixel CAD margin beyond it and its insertion point is 11 lower:
// (101.92, 111). A world line from the same point starts on that pixel.
TEST_F(RotatedTextTest, CADLabelAndWorldLineOfOneExportShareTheirPixels)
{
    box_.Setzoom({2, 0, 0});
    DrawRotatedLabel(box_, TPointF{150, 250}, TwoH, 0, lp_AfterPoint, 9, 2, cad_.get());
    DrawWorldLine(box_, cad_.get(), 150, 250, 200, 250);

    ASSERT_EQ(Entities().size(), 2u);
    EXPECT_NEAR(Entities()[0].Position.X, 101.92, Tolerance);
    EXPECT_NEAR(Entities()[0].Position.Y, 111, Tolerance);
    ASSERT_FALSE(Entities()[1].Points.empty());
    EXPECT_EQ(Entities()[1].Points.front(), (TCadPoint{100, 100}));
}

// --- Notes

// "HH HH HH" wrapped to 30 pixels: "HH" is 23 < 30, "HH " 32 >= 30 and ends with a space, so the lines are
// "HH ", "HH ", "HH". CAD lines lie Round(1.05 x 11) = 12 apart along the perpendicular below a text turned
// 30 degrees: 12 x (sin 30, cos 30) = (6, 10.3923) pixels, which is (6, -10.3923) in the world (y up).
// TextOrigin is a world point: (100, 300) lies on pixel (100, 100). Each line's insertion point is its
// origin's pixel moved 11 along (sin 30, cos 30) = (5.5, 9.52628), and the world origin is stored rounded
// after each line:
//   world (100, 300) -> (106, 289.61 -> 290) -> (112, 279.61 -> 280) -> (118, 269.61 -> 270);
//   insertion pixels (105.5, 109.52628), (111.5, 119.52628), (117.5, 129.52628).
TEST_F(RotatedTextTest, CADNoteOfThreeLinesAdvancesTheOriginThreeTimesBelowTheText)
{
    text_->Settext(QStringLiteral("HH HH HH"));
    text_->SetmaxLength(30);
    text_->SettextAlign(dta_Left);
    text_->SettextAngle(30);
    text_->SettextOrigin({100, 300});
    DrawRotatedNoteText(box_, *text_, cad_.get());

    struct Line
    {
        QString Text;
        double X;
        double Y;
    };
    const std::array<Line, 3> expected{{{QStringLiteral("HH "), 105.5, 109.52628},
                                        {QStringLiteral("HH "), 111.5, 119.52628},
                                        {QStringLiteral("HH"), 117.5, 129.52628}}};
    ASSERT_EQ(Entities().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Entities()[i].Text, expected.at(i).Text) << "line " << i;
        EXPECT_NEAR(Entities()[i].Position.X, expected.at(i).X, Tolerance) << "line " << i;
        EXPECT_NEAR(Entities()[i].Position.Y, expected.at(i).Y, Tolerance) << "line " << i;
        EXPECT_NEAR(Entities()[i].Angle, 30, Tolerance);
    }
    EXPECT_EQ(text_->GettextOrigin().X, 118);
    EXPECT_EQ(text_->GettextOrigin().Y, 270);
    EXPECT_EQ(text_->Gettext(), QStringLiteral("HH HH HH"));
}

TEST_F(RotatedTextTest, BlankNoteDrawsNothingAndKeepsItsOrigin)
{
    text_->Settext(QStringLiteral("   "));
    text_->SettextOrigin({10, 20});
    DrawRotatedNoteText(box_, *text_, cad_.get());
    EXPECT_TRUE(Entities().empty());
    EXPECT_EQ(text_->GettextOrigin().X, 10);
    EXPECT_EQ(text_->GettextOrigin().Y, 20);
}

// A wrapped note takes Indent off MaxLength after its first full line but does not shift its lines. With
// MaxLength 40 and Indent 10: "HH H" is (3 x 24 + 18) x 0.48 = 43.2 -> 43 >= 40, so the first line goes
// back to its last space ("HH ") and MaxLength becomes 30; "HH " (32) then fills the second line and "HH"
// is left. Every line starts on the perpendicular through the origin: world (100, 300) lies on pixel
// (100, 100), so at angle 0 the insertion points all have x = 100, and y = 100 + 11 + 12 per line before.
TEST_F(RotatedTextTest, IndentNarrowsLaterLinesWithoutShiftingThem)
{
    text_->Settext(QStringLiteral("HH HH HH"));
    text_->SetmaxLength(40);
    text_->Setindent(10);
    text_->SettextAlign(dta_Left);
    text_->SettextOrigin({100, 300});
    DrawRotatedNoteText(box_, *text_, cad_.get());

    EXPECT_EQ(text_->GetmaxLength(), 30);
    ASSERT_EQ(Entities().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(Entities()[i].Position.X, 100, Tolerance) << "line " << i;
        EXPECT_NEAR(Entities()[i].Position.Y, 100 + 11 + 12.0 * static_cast<double>(i), Tolerance);
    }
}

// One CAD line of "HH" (23 wide) within MaxLength 100 from world (100, 300), pixel (100, 100); the
// insertion point is the text's start moved 11 down its perpendicular.
//   left,   0: start (100, 100)                           -> (100, 111)
//   right,  0: 100 - 23 = 77 along                        -> (177, 111)
//   centre, 0: 100 div 2 - 23 div 2 = 39 along            -> (139, 111)
//   right, 30: 77 x (cos 30, -sin 30) = (66.68396, -38.5) -> + (5.5, 9.52628) = (172.18396, 71.02628)
//   centre, 90: 39 up = (100, 61)                         -> + (11, 0) = (111, 61)
struct CADAlignCase
{
    TDrawTextAlign Align;
    int32_t Angle;
    double X;
    double Y;
};

class CADTextLineTest : public RotatedTextTest, public ::testing::WithParamInterface<CADAlignCase>
{};

TEST_P(CADTextLineTest, TextAlignPlacesTheLineAlongItsAngle)
{
    const CADAlignCase& c = GetParam();
    text_->Settext(TwoH);
    text_->SetmaxLength(100);
    text_->SettextAlign(c.Align);
    text_->SettextAngle(c.Angle);
    text_->SettextOrigin({100, 300});
    DrawRotatedTextLine(box_, *text_, cad_.get());

    ASSERT_EQ(Entities().size(), 1u);
    EXPECT_NEAR(Entities().front().Position.X, c.X, Tolerance);
    EXPECT_NEAR(Entities().front().Position.Y, c.Y, Tolerance);
}

INSTANTIATE_TEST_SUITE_P(Alignments, CADTextLineTest,
                         ::testing::Values(CADAlignCase{dta_Left, 0, 100, 111},
                                           CADAlignCase{dta_Right, 0, 177, 111},
                                           CADAlignCase{dta_Center, 0, 139, 111},
                                           CADAlignCase{dta_Right, 30, 172.18396, 71.02628},
                                           CADAlignCase{dta_Center, 90, 111, 61}));

// On the paint box the line height (18 pixels) is laid out in pixels and only the move goes back into
// world units.
//   angle 30, 1 px per unit, three lines from world (100, 300): the pixel move 18 x (sin 30, cos 30) =
//     (9, 15.588) is (9, -15.588) in world units: (109, 284.41 -> 284), (118, 268.41 -> 268),
//     (127, 252.41 -> 252).
//   angle 0, 2 px per unit (world square (0, 200)-(200, 0) on the 400 pixels): 18 pixels down are 9 units
//     down: (100, 150) -> (100, 141).
//   angle 90, 2 px per unit: the line below a text turned up lies 18 pixels to its right, 9 units:
//     (100, 150) -> (109, 150).
struct CanvasAdvanceCase
{
    int32_t Angle;
    float WorldSide;
    int Lines;
    TPointI Origin;
    TPointI Expected;
};

class CanvasNoteAdvanceTest : public RotatedTextTest, public ::testing::WithParamInterface<CanvasAdvanceCase>
{};

TEST_P(CanvasNoteAdvanceTest, OriginMovesOneCanvasLineBelowTheText)
{
    const CanvasAdvanceCase& c = GetParam();
    box_.SetworldRect(TDorvRectF::Create(0, c.WorldSide, c.WorldSide, 0));
    text_->SettextAngle(c.Angle);
    text_->SettextOrigin(c.Origin);
    for (int i = 0; i < c.Lines; ++i) {
        text_->Settext(TwoH);
        DrawRotatedTextLine(box_, *text_, nullptr);
    }
    EXPECT_EQ(text_->GettextOrigin().X, c.Expected.X);
    EXPECT_EQ(text_->GettextOrigin().Y, c.Expected.Y);
}

INSTANTIATE_TEST_SUITE_P(Advances, CanvasNoteAdvanceTest,
                         ::testing::Values(CanvasAdvanceCase{30, 400, 3, {100, 300}, {127, 252}},
                                           CanvasAdvanceCase{0, 200, 1, {100, 150}, {100, 141}},
                                           CanvasAdvanceCase{90, 200, 1, {100, 150}, {109, 150}}));

} // namespace
