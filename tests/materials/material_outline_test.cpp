#include <gtest/gtest.h>

#include "common/geometry/click_lists.h"
#include "common/geometry/face.h"
#include "common/geometry/world_drawing_fixture.h"
#include "common/settings/settings_record.h"
#include "materials/material_outline.h"
#include "support/model_round_trips.h"
#include "support/recording_message_sink.h"

#include <cmath>
#include <ostream>
#include <utility>
#include <vector>

namespace {

std::vector<TPointI> NodePoints(const CommonOutlineClass& outline)
{
    std::vector<TPointI> points;
    for (int i = 1; i <= outline.GetnumberOfNodes(); ++i) {
        points.push_back(outline.GetNode(i)->GetPoint());
    }
    return points;
}

using Points = std::vector<std::pair<int32_t, int32_t>>;

Points PairsOf(const std::vector<TPointI>& points)
{
    Points pairs;
    for (const TPointI point : points) {
        pairs.emplace_back(point.X, point.Y);
    }
    return pairs;
}

// A closed loop drawn by hand through the points in order.
void DrawLoop(CommonOutlineClass& outline, const std::vector<TPointI>& points)
{
    for (size_t i = 0; i < points.size(); ++i) {
        outline.CreateAndAddEdge(points[i], points[(i + 1) % points.size()], true);
    }
}

void DrawRectangle(CommonOutlineClass& outline, TPointI corner, int32_t width, int32_t height)
{
    DrawLoop(outline, {corner,
                       {corner.X, corner.Y + height},
                       {corner.X + width, corner.Y + height},
                       {corner.X + width, corner.Y}});
}

} // namespace

// -------------------- Shapes and the loop --------------------

TEST(MaterialOutlineTest, RectangleShapeGivesItsNodesClockwise)
{
    auto outline = DorvCreate<MaterialOutlineClass>(nullptr);
    outline->Setdepth(300);
    outline->Setwidth(150);
    outline->SetoutlineType(olt_Rectangle);

    EXPECT_EQ(PairsOf(NodePoints(*outline)), (Points{{0, 0}, {0, 300}, {150, 300}, {150, 0}}));
    EXPECT_EQ(outline->GetnumberOfEdges(), 4);
    EXPECT_TRUE(outline->GetisClockwise());
    EXPECT_TRUE(outline->Validate(QString(), false));
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(outline->GetNode(i)->GetEdges().size(), 2u);
    }
}

TEST(MaterialOutlineTest, CounterClockwiseTriangleIsWalkedClockwise)
{
    auto outline = DorvCreate<CommonOutlineClass>(nullptr);
    DrawLoop(*outline, {{94, 119}, {87, 89}, {122, 90}});

    // S = sum of (x(k) - x(i)) (y(k) + y(i)) round the loop:
    //   (87 - 94)(89 + 119)  = -7 x 208  = -1456
    //   (122 - 87)(90 + 89)  = 35 x 179  =  6265
    //   (94 - 122)(119 + 90) = -28 x 209 = -5852
    //   S = -1043 < 0: counter-clockwise.
    EXPECT_FALSE(outline->GetisClockwise());

    outline->SortNodesAndEdges();
    EXPECT_EQ(PairsOf(NodePoints(*outline)), (Points{{94, 119}, {122, 90}, {87, 89}}));
    EXPECT_TRUE(outline->GetisClockwise());
    for (int j = 1; j <= 3; ++j) {
        const OutlineEdgeClass* edge = outline->GetEdge(j);
        EXPECT_EQ(edge->GetINode(), outline->GetNode(j)) << "edge " << j;
        EXPECT_EQ(edge->GetJNode(), outline->GetNode(j % 3 + 1)) << "edge " << j;
        EXPECT_EQ(edge->GetsaveNumber(), j);
    }
}

TEST(MaterialOutlineTest, FaceIsTheClockwiseLoopClosedOnItsFirstPoint)
{
    auto outline = DorvCreate<CommonOutlineClass>(nullptr);
    DrawLoop(*outline, {{94, 119}, {87, 89}, {122, 90}});
    auto face = DorvCreate<DorvFaceClass>(nullptr);

    outline->UpdateFace(*face);

    ASSERT_EQ(face->GetnumberOfFacePoints(), 4);
    const float expected[][2] = {{94, 119}, {122, 90}, {87, 89}, {94, 119}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(face->GetFacePoint(i + 1)->GetX(), expected[i][0]);
        EXPECT_EQ(face->GetFacePoint(i + 1)->GetY(), expected[i][1]);
    }
    // The face's own test (negative signed area) agrees; the outline itself is left as drawn.
    EXPECT_TRUE(face->FaceIsClockwise());
    EXPECT_FALSE(outline->GetisClockwise());
}

TEST(MaterialOutlineTest, OrientationOfAHundredMetreOutlineDoesNotOverflow)
{
    // 100 m in mm: (100000 - 0) x (100000 + 100000) = 2e10 is beyond 32 bits.
    auto outline = DorvCreate<CommonOutlineClass>(nullptr);
    outline->Setdepth(100000);
    outline->Setwidth(100000);
    outline->SetoutlineType(olt_Rectangle);
    EXPECT_TRUE(outline->GetisClockwise());

    auto reversed = DorvCreate<CommonOutlineClass>(nullptr);
    DrawLoop(*reversed, {{0, 0}, {100000, 0}, {100000, 100000}, {0, 100000}});
    EXPECT_FALSE(reversed->GetisClockwise());
    reversed->SortNodesAndEdges();
    EXPECT_TRUE(reversed->GetisClockwise());
}

TEST(MaterialOutlineTest, CircleIsThirtySixEdgesOnItsRadius)
{
    auto outline = DorvCreate<CommonOutlineClass>(nullptr);
    outline->SetoutlineType(olt_Circle);

    EXPECT_EQ(outline->GetnumberOfEdges(), 36);
    EXPECT_EQ(outline->GetnumberOfNodes(), 36);
    for (const TPointI point : NodePoints(*outline)) {
        // Whole-millimetre rounding moves a point at most half a millimetre each way.
        EXPECT_NEAR(std::hypot(point.X - 100.0, point.Y - 100.0), 100, 0.71);
    }
    EXPECT_TRUE(outline->Validate(QString(), false));
}

TEST(MaterialOutlineTest, HexagonAcrossTheFlatsHasItsCornersFurtherOut)
{
    auto outline = DorvCreate<CommonOutlineClass>(nullptr);
    outline->Setsegments(6);
    outline->SetapplyOutside(false);
    outline->SetoutlineType(olt_Polygon);

    ASSERT_EQ(outline->GetnumberOfNodes(), 6);
    EXPECT_TRUE(outline->Validate(QString(), false));
    // Corner radius round(200 / (2 cos 30)) = round(115.47) = 115 about (100, 100); the flats at
    // 100 + 115 sin 60 = 199.6 and 0.4, which round to 200 and 0.
    int minY = 1000, maxY = -1000;
    for (const TPointI point : NodePoints(*outline)) {
        minY = std::min(minY, point.Y);
        maxY = std::max(maxY, point.Y);
        EXPECT_NEAR(std::hypot(point.X - 100.0, point.Y - 100.0), 115, 0.71);
    }
    EXPECT_EQ(minY, 0);
    EXPECT_EQ(maxY, 200);
}

// -------------------- Drawing edges --------------------

TEST(MaterialOutlineTest, EdgesDrawnEndToStartShareTheirNode)
{
    auto outline = DorvCreate<CommonOutlineClass>(nullptr);
    DrawRectangle(*outline, {0, 0}, 100, 50);

    EXPECT_EQ(outline->GetnumberOfNodes(), 4);
    EXPECT_TRUE(outline->Validate(QString(), false));
}

TEST(MaterialOutlineTest, LineAcrossTwoEdgesIsCutAtTheCrossings)
{
    auto outline = DorvCreate<CommonOutlineClass>(nullptr);
    outline->CreateAndAddEdge({100, 0}, {100, 200}, true);
    outline->CreateAndAddEdge({200, 0}, {200, 200}, true);

    outline->CreateAndAddEdge({0, 101}, {300, 99}, false);

    ASSERT_EQ(outline->GetnumberOfEdges(), 5);
    // The line crosses x = 100 at y = 100.33 and x = 200 at y = 99.67, both rounding to 100.
    const TPointI ends[][2] = {{{0, 101}, {100, 100}}, {{100, 100}, {200, 100}}, {{200, 100}, {300, 99}}};
    for (int k = 0; k < 3; ++k) {
        const OutlineEdgeClass* edge = outline->GetEdge(k + 3);
        EXPECT_EQ(edge->GetINode()->GetX(), ends[k][0].X);
        EXPECT_EQ(edge->GetINode()->GetY(), ends[k][0].Y);
        EXPECT_EQ(edge->GetJNode()->GetX(), ends[k][1].X);
        EXPECT_EQ(edge->GetJNode()->GetY(), ends[k][1].Y);
    }
    EXPECT_EQ(outline->GetEdge(1)->GetedgeLength(), 200);
    EXPECT_EQ(outline->GetEdge(2)->GetedgeLength(), 200);
    EXPECT_EQ(outline->GetnumberOfSelectedEdges(), 0);
}

TEST(MaterialOutlineTest, RemovingAnEdgeFreesTheNodesItLeavesAlone)
{
    auto outline = DorvCreate<CommonOutlineClass>(nullptr);
    outline->CreateAndAddEdge({0, 0}, {100, 0}, true);
    outline->CreateAndAddEdge({100, 0}, {100, 100}, true);

    outline->DeleteEdge(2);

    EXPECT_EQ(outline->GetnumberOfEdges(), 1);
    ASSERT_EQ(outline->GetnumberOfNodes(), 2);
    EXPECT_EQ(outline->GetNode(2)->GetEdges().size(), 1u);
    EXPECT_EQ(outline->FindPoint({101, 1}, 2), 2);
    EXPECT_EQ(outline->FindPoint({100, 100}, 2), -1);
}

TEST(MaterialOutlineTest, EdgeAngleRunsUpToAFullTurn)
{
    struct Case
    {
        TPointI end;
        double angle;
    };
    const Case cases[] = {{{10, 0}, 360}, {{0, 10}, 90}, {{-10, 0}, 180}, {{0, -10}, 270}, {{0, 0}, 360}};
    for (const Case& c : cases) {
        auto outline = DorvCreate<CommonOutlineClass>(nullptr);
        const OutlineEdgeClass* edge = outline->CreateAndAddEdge({0, 0}, c.end, true);
        EXPECT_DOUBLE_EQ(edge->GetedgeAngle(), c.angle) << c.end.X << "," << c.end.Y;
    }
}

// -------------------- Validation --------------------

struct ValidationCase
{
    const char* name;
    std::vector<std::vector<TPointI>> chains; // each drawn as an open chain of edges
    const char* message;                      // nullptr: fails without one
};

void PrintTo(const ValidationCase& c, std::ostream* os)
{
    *os << c.name;
}

class OutlineValidationTest : public ::testing::TestWithParam<ValidationCase>
{};

TEST_P(OutlineValidationTest, FailsWithItsMessage)
{
    auto outline = DorvCreate<CommonOutlineClass>(nullptr);
    for (const auto& chain : GetParam().chains) {
        for (size_t i = 0; i + 1 < chain.size(); ++i) {
            outline->CreateAndAddEdge(chain[i], chain[i + 1], true);
        }
    }
    RecordingMessageSink sink;

    EXPECT_FALSE(outline->Validate(QStringLiteral("Section A: "), true));

    const QStringList expected =
        GetParam().message
            ? QStringList{QStringLiteral("Section A: ") + QString::fromLatin1(GetParam().message)}
            : QStringList{};
    EXPECT_EQ(sink.messages, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, OutlineValidationTest,
    ::testing::Values(
        ValidationCase{
            "OpenChain", {{{0, 0}, {0, 100}, {100, 100}, {100, 0}}}, "Outline has to be closed line."},
        ValidationCase{
            "ThreeEdgesAtANode",
            {{{0, 0}, {0, 100}, {100, 100}, {100, 0}, {0, 0}}, {{0, 0}, {-50, -50}, {-50, 0}, {0, 0}}},
            "Only two edges can meet up at one node."},
        ValidationCase{"FigureEight",
                       {{{0, 0}, {100, 100}, {100, 0}, {0, 100}, {0, 0}}},
                       "There are some irregular intersections."},
        ValidationCase{"TwoNodes", {{{0, 0}, {100, 0}, {0, 0}}}, nullptr},
        // Two separate closed loops are no one outline: the face would join them into nonsense.
        ValidationCase{"TwoLoops",
                       {{{0, 0}, {0, 10}, {10, 10}, {0, 0}}, {{50, 0}, {50, 10}, {60, 10}, {50, 0}}},
                       "Outline has to be closed line."}),
    [](const auto& param) { return std::string(param.param.name); });

struct HoleCase
{
    const char* name;
    // Each hole a rectangle: corner x, y (hole coordinates), width, height, origin point.
    struct Hole
    {
        TPointI corner;
        int32_t width;
        int32_t height;
        TPointI origin;
    };
    std::vector<Hole> holes;
    const char* message; // nullptr: valid
};

void PrintTo(const HoleCase& c, std::ostream* os)
{
    *os << c.name;
}

class HoleValidationTest : public ::testing::TestWithParam<HoleCase>
{};

// Holes in a 300 x 600 outline.
TEST_P(HoleValidationTest, ChecksHolesAgainstTheOutlineAndEachOther)
{
    auto outline = DorvCreate<MaterialOutlineClass>(nullptr);
    DrawRectangle(*outline, {0, 0}, 300, 600);
    for (const HoleCase::Hole& wanted : GetParam().holes) {
        MaterialHoleOutlineClass* hole = outline->CreateAndAddHole();
        DrawRectangle(*hole, wanted.corner, wanted.width, wanted.height);
        hole->SetoriginPointX(wanted.origin.X);
        hole->SetoriginPointY(wanted.origin.Y);
    }
    RecordingMessageSink sink;

    const bool valid = outline->Validate(QString(), true);

    EXPECT_EQ(valid, GetParam().message == nullptr);
    const QStringList expected =
        GetParam().message ? QStringList{QString::fromLatin1(GetParam().message)} : QStringList{};
    EXPECT_EQ(sink.messages, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Holes, HoleValidationTest,
    ::testing::Values(
        HoleCase{"TwoApart", {{{0, 0}, 100, 100, {50, 50}}, {{0, 0}, 100, 100, {50, 300}}}, nullptr},
        HoleCase{
            "PlacedByOrigin", {{{0, 0}, 100, 100, {250, 60}}}, "Some holes points are outside main outline."},
        HoleCase{"ThirdOverlapsSecond",
                 {{{0, 0}, 50, 50, {20, 20}}, {{0, 0}, 100, 100, {100, 300}}, {{0, 0}, 100, 100, {150, 350}}},
                 "Some holes are overlapping."},
        // The first hole lies wholly inside the later one: none of the later one's points is inside it.
        HoleCase{"EarlierInsideLater",
                 {{{0, 0}, 20, 20, {140, 290}}, {{0, 0}, 100, 100, {100, 250}}},
                 "Some holes are overlapping."},
        // A plus sign: no corner of either lies inside the other, only their edges cross.
        HoleCase{"CrossingLikeAPlus",
                 {{{0, 0}, 200, 20, {50, 290}}, {{0, 0}, 20, 200, {140, 200}}},
                 "Some holes are overlapping."}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(MaterialOutlineTest, HoleBridgingANotchIsOutsideThoughAllItsCornersAreIn)
{
    // A U of two 100 wide arms over a 200 deep base; the hole's corners lie in the arms, its long edges
    // run across the notch between them.
    auto outline = DorvCreate<MaterialOutlineClass>(nullptr);
    DrawLoop(*outline,
             {{0, 0}, {0, 600}, {100, 600}, {100, 200}, {200, 200}, {200, 600}, {300, 600}, {300, 0}});
    MaterialHoleOutlineClass* hole = outline->CreateAndAddHole();
    DrawRectangle(*hole, {50, 400}, 200, 10);
    RecordingMessageSink sink;

    EXPECT_FALSE(outline->Validate(QString(), true));
    EXPECT_EQ(sink.messages, QStringList{QStringLiteral("Some holes points are outside main outline.")});
}

TEST(MaterialOutlineTest, HoleIsPlacedByItsOriginLessItsLinkPoint)
{
    auto outline = DorvCreate<MaterialOutlineClass>(nullptr);
    MaterialHoleOutlineClass* hole = outline->CreateAndAddHole();
    DrawRectangle(*hole, {0, 0}, 10, 20);
    hole->SetoriginPointX(50);
    hole->SetoriginPointY(60);

    EXPECT_EQ(PairsOf(hole->PlacedLoopPoints()), (Points{{50, 60}, {50, 80}, {60, 80}, {60, 60}, {50, 60}}));

    hole->SetlinkPointX(10);
    EXPECT_EQ(hole->PlacedLoopPoints().front().X, 40);
}

// -------------------- Moving to the origin --------------------

TEST(MaterialOutlineTest, RecalculatePropertiesMovesTheBoundingRectangleToTheOrigin)
{
    struct Case
    {
        TPointI corner;
        TPointI movedCorner;
    };
    // Bottom is clamped to at most 0, so an outline wholly above y = 0 moves only sideways.
    const Case cases[] = {{{-40, -30}, {0, 0}}, {{25, 70}, {0, 70}}};
    for (const Case& c : cases) {
        auto outline = DorvCreate<CommonOutlineClass>(nullptr);
        DrawRectangle(*outline, c.corner, 100, 50);
        outline->RecalculateProperties();
        EXPECT_EQ(outline->GetNode(1)->GetX(), c.movedCorner.X);
        EXPECT_EQ(outline->GetNode(1)->GetY(), c.movedCorner.Y);
        EXPECT_EQ(outline->GetlinkPointX(), c.movedCorner.X - c.corner.X);
    }
}

// -------------------- Files and snapshots --------------------

TEST(MaterialOutlineTest, DefaultOutlineWritesOnlyItsLinkPoint)
{
    auto outline = DorvCreate<CommonOutlineClass>(nullptr);
    const QStringList names = AttributeNames(AttributesOf(*outline));
    for (const char* name : {"OutlineType", "Depth", "Width", "Segments", "ApplyOutside"}) {
        EXPECT_FALSE(names.contains(QLatin1StringView(name))) << name;
    }
    EXPECT_TRUE(names.contains(QStringLiteral("LinkPointX")));
    EXPECT_TRUE(names.contains(QStringLiteral("LinkPointY")));

    outline->SetapplyOutside(false);
    EXPECT_TRUE(XmlOf(*outline).contains(QStringLiteral("ApplyOutside=\"0\"")));
}

TEST(MaterialOutlineTest, HolesComeBeforeNodesAndEdgesInTheFile)
{
    auto outline = DorvCreate<MaterialOutlineClass>(nullptr);
    DrawRectangle(*outline, {0, 0}, 300, 600);
    DrawRectangle(*outline->CreateAndAddHole(), {0, 0}, 10, 10);

    const QString xml = XmlOf(*outline);
    const qsizetype hole = xml.indexOf(QStringLiteral("<MaterialHoleOutlineClass"));
    const qsizetype holeEnd = xml.indexOf(QStringLiteral("</MaterialHoleOutlineClass>"));
    const qsizetype node = xml.indexOf(QStringLiteral("<OutlineNodeClass"), holeEnd);
    const qsizetype edge = xml.indexOf(QStringLiteral("<OutlineEdgeClass"), holeEnd);
    ASSERT_GE(hole, 0);
    EXPECT_LT(hole, node);
    EXPECT_LT(node, edge);
    EXPECT_TRUE(xml.contains(QStringLiteral("IPointNumber=\"1\" JPointNumber=\"2\"")));
}

template <class Read>
void ExpectSameOutline(const MaterialOutlineClass& written, Read&& read)
{
    std::unique_ptr<MaterialOutlineClass> copy = read();
    ASSERT_TRUE(copy);
    copy->FixUp();
    EXPECT_EQ(PairsOf(NodePoints(*copy)), PairsOf(NodePoints(written)));
    ASSERT_EQ(copy->GetnumberOfEdges(), written.GetnumberOfEdges());
    for (int i = 1; i <= copy->GetnumberOfEdges(); ++i) {
        EXPECT_EQ(copy->IndexOfNode(copy->GetEdge(i)->GetINode()),
                  written.IndexOfNode(written.GetEdge(i)->GetINode()));
        EXPECT_EQ(copy->IndexOfNode(copy->GetEdge(i)->GetJNode()),
                  written.IndexOfNode(written.GetEdge(i)->GetJNode()));
    }
    ASSERT_EQ(copy->GetnumberOfHoles(), 1);
    EXPECT_EQ(copy->GetHole(1)->GetoriginPointX(), 50);
    EXPECT_EQ(PairsOf(copy->GetHole(1)->PlacedLoopPoints()), PairsOf(written.GetHole(1)->PlacedLoopPoints()));
    EXPECT_EQ(copy->Getdepth(), 250);
    EXPECT_TRUE(copy->Validate(QString(), false));
}

TEST(MaterialOutlineTest, OutlineWithAHoleRoundTrips)
{
    auto outline = DorvCreate<MaterialOutlineClass>(nullptr);
    DrawRectangle(*outline, {0, 0}, 300, 600);
    outline->Setdepth(250);
    MaterialHoleOutlineClass* hole = outline->CreateAndAddHole();
    DrawRectangle(*hole, {0, 0}, 20, 30);
    hole->SetoriginPointX(50);
    hole->SetoriginPointY(70);

    ExpectSameOutline(*outline, [&] { return XmlRoundTrip(*outline); });
    ExpectSameOutline(*outline, [&] { return SnapshotRoundTrip(*outline); });
}

TEST(MaterialOutlineTest, EdgeNumberBeyondTheNodesLeavesThatEndEmpty)
{
    const QString xml =
        QStringLiteral("<CommonOutlineClass LinkPointX=\"0\" LinkPointY=\"0\">"
                       "<OutlineNodeClass SaveNumber=\"1\" X=\"0\" Y=\"0\"/>"
                       "<OutlineNodeClass SaveNumber=\"2\" X=\"5\" Y=\"0\"/>"
                       "<OutlineEdgeClass SaveNumber=\"1\" IPointNumber=\"2\" JPointNumber=\"3\"/>"
                       "</CommonOutlineClass>");
    auto outline = ReadXml<CommonOutlineClass>(xml);
    ASSERT_TRUE(outline);
    outline->FixUp();
    ASSERT_EQ(outline->GetnumberOfEdges(), 1);
    EXPECT_EQ(outline->GetEdge(1)->GetINode(), outline->GetNode(2));
    EXPECT_EQ(outline->GetEdge(1)->GetJNode(), nullptr);
}

TEST(MaterialOutlineTest, PasteCopiesEdgesShapeAndHoles)
{
    auto source = DorvCreate<MaterialOutlineClass>(nullptr);
    source->Setdepth(300);
    source->SetoutlineType(olt_Rectangle);
    // An edited generated shape: its edges are no longer what the parameters give.
    source->SplitEdge({0, 150, 0}, 1);
    MaterialHoleOutlineClass* hole = source->CreateAndAddHole();
    DrawRectangle(*hole, {0, 0}, 10, 10);
    hole->SetoriginPointX(40);
    auto target = DorvCreate<MaterialOutlineClass>(nullptr);
    DrawRectangle(*target, {0, 0}, 5, 5);

    source->PastePropertiesTo(*target, true);

    EXPECT_EQ(target->GetoutlineType(), olt_Rectangle);
    EXPECT_EQ(target->GetnumberOfEdges(), 5);
    EXPECT_EQ(target->GetnumberOfNodes(), 5);
    ASSERT_EQ(target->GetnumberOfHoles(), 1);
    EXPECT_EQ(target->GetHole(1)->GetoriginPointX(), 40);
    EXPECT_EQ(target->GetHole(1)->GetnumberOfEdges(), 4);
}

TEST(MaterialOutlineTest, NextHoleNameSkipsNamesInUseWhateverTheirCase)
{
    auto outline = DorvCreate<MaterialOutlineClass>(nullptr);
    outline->CreateAndAddHole()->Setname(QStringLiteral("HOLE 1"));
    MaterialHoleOutlineClass* second = outline->CreateAndAddHole();
    second->Setname(QStringLiteral("Hole 2"));

    EXPECT_EQ(outline->GetNextHoleName(QStringLiteral("Hole")), QStringLiteral("Hole 3"));
    EXPECT_FALSE(outline->HoleNameAlreadyExists(QStringLiteral("hole 2"), second));
}

// -------------------- Drawing --------------------

// The fixture's surface maps world (x, y) to pixel (2x + 100, 200 - 2y).
class MaterialOutlineDrawingTest : public WorldDrawingTest
{
protected:
    MaterialOutlineDrawingTest() : settings(DorvCreate<DorvSystemDataClass>(nullptr))
    {
        settings->SetshowCoordinateSystem(false);
        settings->SetshowNodeNumber(false);
        // A 50 x 80 outline at (10, 10) with a 10 x 10 hole at (30, 40).
        DrawRectangle(*outline, {10, 10}, 50, 80);
        MaterialHoleOutlineClass* hole = outline->CreateAndAddHole();
        DrawRectangle(*hole, {0, 0}, 10, 10);
        hole->SetoriginPointX(30);
        hole->SetoriginPointY(40);
    }

    int Clicks(int32_t listIndex) const
    {
        const ClickListClass* list = box_.p_ClickLists.ClickList(listIndex);
        return list ? list->Count() : 0;
    }

    std::unique_ptr<DorvSystemDataClass> settings;
    std::unique_ptr<MaterialOutlineClass> outline = DorvCreate<MaterialOutlineClass>(nullptr);
};

TEST_F(MaterialOutlineDrawingTest, DrawsOutlineRedAndHolesBlueAtTheirPlace)
{
    outline->DrawOutlineToPaintBox(box_, false, *settings);
    EndPainting();

    EXPECT_EQ(Pixel(120, 100), qRgb(255, 0, 0)) << "left edge of the outline, x = 10";
    EXPECT_EQ(Pixel(160, 110), qRgb(0, 0, 255)) << "left edge of the hole, x = 30 at y = 45";
    EXPECT_TRUE(IsWhite(174, 114)) << "inside the hole, off the diagonals of its link cross";
    EXPECT_EQ(Clicks(OutlineEdgeClass::ClickListIndex), 8);
    EXPECT_EQ(HitID(OutlineEdgeClass::ClickListIndex, 120, 100), 1);
}

TEST_F(MaterialOutlineDrawingTest, NodesShowWhenAskedOrSelected)
{
    struct Case
    {
        bool showNode;
        bool selectNode;
        int discs;
    };
    const Case cases[] = {{true, false, 8}, {false, false, 0}, {false, true, 1}};
    for (const Case& c : cases) {
        StartAfresh();
        settings->SetshowNode(c.showNode);
        outline->GetNode(1)->Setselected(c.selectNode);
        outline->DrawOutlineToPaintBox(box_, false, *settings);
        EndPainting();
        EXPECT_EQ(Clicks(OutlineNodeClass::ClickListIndex), c.discs) << c.showNode << c.selectNode;
    }
}

TEST_F(MaterialOutlineDrawingTest, SelectedEdgeTakesTheSelectionColour)
{
    settings->SetshowNode(false);
    outline->GetEdge(2)->Setselected(true);

    outline->DrawOutlineToPaintBox(box_, false, *settings);
    EndPainting();

    // The settings' colour 0x000080FF is red FF, green 80, blue 00; the top edge runs along y = 90.
    EXPECT_EQ(Pixel(170, 20), qRgb(255, 128, 0));
    EXPECT_EQ(Pixel(120, 100), qRgb(255, 0, 0));
}
