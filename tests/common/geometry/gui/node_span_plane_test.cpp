// Nodes and spans drawn on a floor plane, with real glyphs for their numbers and side labels.
//
// The paint box is the world-drawing fixture's: 400 x 200 pixels, world (x, y) on pixel (2x + 100, 200 - 2y),
// so one pixel is half a world unit. The floor plane's local (x, y) is the global (x, -z): a node at
// global (20, 0, -50) lies at local (20, 50), on pixel (140, 100); one at (80, 0, -50) on pixel (260, 100).
// The marker radius r is the world width of 5 pixels, 2.5; one pixel upwards (e, print scale 1) is 0.5.

#include "common/geometry/drawing_plane.h"
#include "common/geometry/node.h"
#include "common/geometry/span.h"
#include "common/geometry/world_drawing_fixture.h"
#include "common/settings/settings_record.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int32_t NodeList = 5;
constexpr TColor SpanGreen = 0x00FF00;

class MarkedNode : public DorvNodeClass
{
public:
    using DorvNodeClass::DorvNodeClass;

    int32_t supportType = 1;

    int32_t GetClickListIndex() const override { return NodeList; }
    int32_t GetSupportType() const override { return supportType; }
};

class SidedSpan : public DorvBaseSpanClass
{
public:
    using DorvBaseSpanClass::DorvBaseSpanClass;

    bool sideLabels = false;

    bool GetShowSideLabels(const DorvSystemDataClass& /*systemData*/) const override { return sideLabels; }
};

class NodeSpanOnPlane : public WorldDrawingTest
{
protected:
    NodeSpanOnPlane()
    {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(12);
        canvas_->setFont(font);
        iNode->Setpoint({20, 0, -50});
        iNode->Setnumber(1);
        jNode->Setpoint({80, 0, -50});
        jNode->Setnumber(2);
        span->Setnumber(7);
        span->Setcolor(SpanGreen);
        span->SetINode(iNode.get());
        span->SetJNode(jNode.get());
    }

    bool InkIn(int x0, int x1, int y0, int y1)
    {
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                if (IsInk(x, y)) {
                    return true;
                }
            }
        }
        return false;
    }

    std::unique_ptr<DorvSystemDataClass> settings = DorvCreate<DorvSystemDataClass>(nullptr);
    std::unique_ptr<DorvDrawingPlaneClass> plane = DorvDrawingPlaneClass::CreatePlane(nullptr);
    std::unique_ptr<MarkedNode> iNode = DorvCreate<MarkedNode>(nullptr);
    std::unique_ptr<MarkedNode> jNode = DorvCreate<MarkedNode>(nullptr);
    std::unique_ptr<SidedSpan> span = DorvCreate<SidedSpan>(nullptr);
};

// The three markers about pixel (140, 100):
// - support type 1: a 1-pixel circle of radius 5 (its top on row 95), hollow; row 96 above the centre is
//   inside it and blank;
// - no support (0): a 2-pixel circle of radius r - e = 2 world units, 4 pixels: ink on row 96;
// - base plate (2): the circle of type 1 and the rectangle x 20 - 2.5 .. 20 + 3, y 50 - 3 .. 50 - 4.25, on
//   pixels x 135 .. 146, rows 106 .. 108.5: its top edge on row 106, below the circle (bottom row 105).
struct MarkerCase
{
    int32_t supportType;
    bool inkOnRow95;
    bool inkOnRow96;
    bool plateOnRow106;
};

const MarkerCase markerCases[] = {
    {1, true, false, false},
    {0, false, true, false},
    {2, true, false, true},
};

TEST_F(NodeSpanOnPlane, NodeMarkerFollowsItsSupportTypeAndIsClickedByItsNumber)
{
    for (const MarkerCase& c : markerCases) {
        SCOPED_TRACE(c.supportType);
        StartAfresh();
        iNode->supportType = c.supportType;
        iNode->DrawOnPlanePT(box_, *settings, plane.get());

        EXPECT_EQ(InkNear(140, 95), c.inkOnRow95 || c.inkOnRow96);
        EXPECT_EQ(IsInk(140, 96), c.inkOnRow96);
        EXPECT_TRUE(IsWhite(140, 100)) << "the marker is hollow";
        EXPECT_EQ(IsInk(140, 106), c.plateOnRow106);
        EXPECT_EQ(IsInk(138, 106), c.plateOnRow106);
        // The circle's polygon registers in the node's list with its number; its inside is a hit.
        EXPECT_EQ(HitID(NodeList, 140, 100), 1);
        EXPECT_EQ(HitID(NodeList, 140, 115), 0);
        // The number starts 5 pixels after (p.x + r, p.y - r/2), pixel (145, 102.5), and hangs below it.
        EXPECT_TRUE(InkIn(149, 165, 100, 120));
        EXPECT_FALSE(InkIn(149, 165, 80, 98)) << "nothing of the number above its line";
    }
}

// Colours of the marker by state (BGR TColor): I red $0000FF, J blue $FF0000, none black; selected the
// settings' selection colour $0080FF, orange (255, 128, 0).
struct MarkerColourCase
{
    NodeStateTypeSet state;
    bool selected;
    QRgb rgb;
};

const MarkerColourCase markerColourCases[] = {
    {nst_None, false, qRgb(0, 0, 0)},
    {nst_INode, false, qRgb(255, 0, 0)},
    {nst_JNode, false, qRgb(0, 0, 255)},
    {nst_JNode, true, qRgb(255, 128, 0)},
};

TEST_F(NodeSpanOnPlane, NodeMarkerIsInItsDrawColourAndLeavesThePenAsItWas)
{
    for (const MarkerColourCase& c : markerColourCases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        StartAfresh();
        iNode->SetnodeState(c.state);
        iNode->Setselected(c.selected);
        const QPen pen(Qt::magenta, 3, Qt::DotLine);
        canvas_->setPen(pen);
        canvas_->setBrush(Qt::cyan);
        iNode->DrawOnPlanePT(box_, *settings, plane.get());
        EXPECT_EQ(canvas_->pen(), pen);
        EXPECT_EQ(canvas_->brush(), QBrush(Qt::cyan));
        // The circle's rightmost point (145, 100) on the 1-pixel ring.
        EXPECT_EQ(Pixel(145, 100), c.rgb);
    }
}

TEST_F(NodeSpanOnPlane, SpanIsADashedLineBetweenItsNodesClickedByItsNumber)
{
    span->DrawOnPlanePT(box_, *settings, plane.get());
    // Both markers, on the ends of the line.
    EXPECT_TRUE(InkNear(140, 95));
    EXPECT_TRUE(InkNear(260, 95));
    // The line from (140, 100) to (260, 100), 2 pixels wide in green, dashed: between the numbers' boxes
    // (x 180 .. 240) both dashes and gaps.
    int green = 0;
    int gaps = 0;
    for (int x = 180; x < 240; ++x) {
        const bool onLine = Pixel(x, 100) == qRgb(0, 255, 0) || Pixel(x, 99) == qRgb(0, 255, 0) ||
                            Pixel(x, 101) == qRgb(0, 255, 0);
        (onLine ? green : gaps) += 1;
    }
    EXPECT_GT(green, 20);
    EXPECT_GT(gaps, 5);
    // The band 5 pixels either side of the line is the span's in list 3; the nodes' circles theirs.
    EXPECT_EQ(HitID(DorvBaseSpanClass::SpanClickList, 200, 100), 7);
    EXPECT_EQ(HitID(DorvBaseSpanClass::SpanClickList, 200, 104), 7);
    EXPECT_EQ(HitID(DorvBaseSpanClass::SpanClickList, 200, 110), 0);
    EXPECT_TRUE(IsWhite(200, 110));
}

// Side labels: I (20, 50) to J (80, 50) runs along +x, so its left is +y. At I, P = (20, 50 + 5r) =
// (20, 62.5), pixel (140, 75), at angle 90: the red arrow stands from row 100 up to row 75 and "Left"
// reads upwards from 5 pixels beyond P, above row 70; a label hangs below its line, which turned a quarter
// to the left puts the glyphs right of column 140. At J the direction is -x, its left -y: P = (80, 37.5),
// pixel (260, 125), angle 270; the arrow runs down to row 125 and "Right" reads downwards below row 130,
// its glyphs left of column 260.
TEST_F(NodeSpanOnPlane, SideLabelsStandToTheLeftOfEachEndLookingAlongTheSpan)
{
    span->DrawOnPlanePT(box_, *settings, plane.get());
    EXPECT_TRUE(IsWhite(140, 85)) << "no side labels unless the span shows them";
    EXPECT_FALSE(InkIn(100, 180, 5, 70));

    StartAfresh();
    span->sideLabels = true;
    span->DrawOnPlanePT(box_, *settings, plane.get());
    EXPECT_EQ(Pixel(140, 85), qRgb(255, 0, 0)) << "arrow at I toward its label";
    EXPECT_EQ(Pixel(260, 115), qRgb(255, 0, 0)) << "arrow at J toward its label";
    EXPECT_TRUE(IsWhite(140, 115)) << "nothing on the right of the I end";
    EXPECT_TRUE(IsWhite(260, 85)) << "nothing on the right of the J end";
    EXPECT_TRUE(InkIn(141, 158, 5, 70)) << "\"Left\" above the I end";
    EXPECT_TRUE(InkIn(242, 260, 130, 195)) << "\"Right\" below the J end";
}

TEST_F(NodeSpanOnPlane, SpanWithoutAnEndOrWithEndsMeetingOnThePlaneDrawsNoLineOrSides)
{
    span->sideLabels = true;
    span->SetJNode(nullptr);
    span->DrawOnPlanePT(box_, *settings, plane.get());
    EXPECT_EQ(InkCount(), 0);
    EXPECT_EQ(HitID(DorvBaseSpanClass::SpanClickList, 150, 100), 0);

    // J straight above I: both on pixel (140, 100) of the floor plane. The nodes are drawn, no sides.
    StartAfresh();
    jNode->Setpoint({20, 500, -50});
    span->SetJNode(jNode.get());
    span->DrawOnPlanePT(box_, *settings, plane.get());
    EXPECT_TRUE(InkNear(140, 95));
    EXPECT_FALSE(InkIn(100, 180, 5, 90)) << "no arrow or label";
}

} // namespace
