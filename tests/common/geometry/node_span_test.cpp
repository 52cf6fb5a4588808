#include <gtest/gtest.h>

#include "common/core/geometry_math.h"
#include "common/core/undo_commands.h"
#include "common/core/undo_controller.h"
#include "common/geometry/cutting_plane.h"
#include "common/geometry/drawing_plane.h"
#include "common/geometry/face.h"
#include "common/geometry/node.h"
#include "common/geometry/plane_normal.h"
#include "common/geometry/solid_line.h"
#include "common/geometry/span.h"
#include "common/settings/settings_elements.h"
#include "common/settings/settings_record.h"
#include "support/model_round_trips.h"

#include <cmath>
#include <memory>
#include <string>

// A small frame model for the tests: it owns its nodes and its spans, as members and plan models do.
// Its spans draw a rectangular section of sectionWidth x sectionDepth from (sectionX, 0).
class NodeSpanTestFrame : public DorvSelectableObjectClass
{
public:
    using DorvSelectableObjectClass::DorvSelectableObjectClass;

    DorvNodeListClass& nodes() { return *nodes_; }
    DorvOwnedList<DorvBaseSpanClass>& spans() { return *spans_; }

    DorvNodeClass* AddNode(const TPoint3D& point)
    {
        auto node = DorvCreate<DorvNodeClass>(this);
        node->Setpoint(point);
        DorvNodeClass* raw = node.get();
        nodes_->Add(std::move(node));
        RenumberComponents();
        return raw;
    }

    void CreateLists() override
    {
        DorvSelectableObjectClass::CreateLists();
        spans_ = std::make_unique<DorvOwnedList<DorvBaseSpanClass>>(this);
        nodes_ = std::make_unique<DorvNodeListClass>(this);
    }
    void RenumberComponents() override
    {
        nodes_->RenumberItems();
        spans_->RenumberItems();
    }
    void FixUp() override
    {
        for (DorvObjectClass* span : *spans_) {
            span->FixUp();
        }
    }
    void SaveObjects(DorvStream& stream) override
    {
        for (DorvObjectClass* node : *nodes_) {
            node->SaveIt(stream);
        }
        for (DorvObjectClass* span : *spans_) {
            span->SaveIt(stream);
        }
        DorvSelectableObjectClass::SaveObjects(stream);
    }
    void SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress) override
    {
        DorvSelectableObjectClass::SaveXMLObjects(writer, progress);
        for (DorvObjectClass* node : *nodes_) {
            node->SaveToXML(writer);
        }
        for (DorvObjectClass* span : *spans_) {
            span->SaveToXML(writer);
        }
    }
    void RestoreObject(std::unique_ptr<DorvObjectClass> object) override
    {
        if (!nodes_->TakeIfOfClass(object) && !spans_->TakeIfOfClass(object)) {
            DorvSelectableObjectClass::RestoreObject(std::move(object));
        }
    }

private:
    // The nodes are freed first, while spans still end at them: the spans' links are emptied.
    std::unique_ptr<DorvOwnedList<DorvBaseSpanClass>> spans_;
    std::unique_ptr<DorvNodeListClass> nodes_;
};

class NodeSpanTestSpan : public DorvSpanClass
{
public:
    using DorvSpanClass::DorvSpanClass;

    float sectionX = 0;
    float sectionWidth = 90;
    float sectionDepth = 200;
    FaceTypeSet faceType = fct_For23D;

    const DorvNodeListClass* GetOwnerNodeList() const override
    {
        auto* frame = dynamic_cast<NodeSpanTestFrame*>(Getparent());
        return frame ? &frame->nodes() : nullptr;
    }
    void UpdateFaceList(DorvFaceListClass& faces) override
    {
        auto face = DorvCreate<DorvFaceClass>(this);
        face->SetfaceType(faceType);
        const float x1 = sectionX + sectionWidth;
        for (const TPointF corner : {TPointF{sectionX, 0}, TPointF{x1, 0}, TPointF{x1, sectionDepth},
                                     TPointF{sectionX, sectionDepth}, TPointF{sectionX, 0}}) {
            face->CreateAndAddFacePoint({corner.X, corner.Y, 0});
        }
        faces.Add(std::move(face));
    }
};

namespace {

void RegisterTestClasses()
{
    static const bool registered = [] {
        DorvObjectClass::RegisterClass<NodeSpanTestFrame>();
        DorvObjectClass::RegisterClass<NodeSpanTestSpan>();
        return true;
    }();
    (void)registered;
}

NodeSpanTestSpan* AddSpan(NodeSpanTestFrame& frame, DorvNodeClass* i, DorvNodeClass* j)
{
    auto span = DorvCreate<NodeSpanTestSpan>(&frame);
    span->SetINode(i);
    span->SetJNode(j);
    NodeSpanTestSpan* raw = span.get();
    frame.spans().Add(std::move(span));
    frame.RenumberComponents();
    return raw;
}

// A frame of three nodes along x at 0, 3000 and 5000 mm and two spans 1-2 and 2-3.
std::unique_ptr<NodeSpanTestFrame> TwoSpanFrame()
{
    RegisterTestClasses();
    auto frame = DorvCreate<NodeSpanTestFrame>(nullptr);
    DorvNodeClass* n1 = frame->AddNode({0, 0, 0});
    DorvNodeClass* n2 = frame->AddNode({3000, 0, 0});
    DorvNodeClass* n3 = frame->AddNode({5000, 0, 0});
    AddSpan(*frame, n1, n2);
    AddSpan(*frame, n2, n3);
    return frame;
}

NodeSpanTestSpan* SpanOf(NodeSpanTestFrame& frame, int index)
{
    return static_cast<NodeSpanTestSpan*>(frame.spans().GetItem(index));
}

// A span of the given end points in a frame of its own.
struct SingleSpan
{
    std::unique_ptr<NodeSpanTestFrame> frame;
    NodeSpanTestSpan* span = nullptr;
};

SingleSpan SpanBetween(const TPoint3D& i, const TPoint3D& j)
{
    RegisterTestClasses();
    SingleSpan single{DorvCreate<NodeSpanTestFrame>(nullptr)};
    DorvNodeClass* iNode = single.frame->AddNode(i);
    DorvNodeClass* jNode = single.frame->AddNode(j);
    single.span = AddSpan(*single.frame, iNode, jNode);
    return single;
}

void ExpectLinks(NodeSpanTestFrame& frame, int spanIndex, int iNode, int jNode)
{
    NodeSpanTestSpan* span = SpanOf(frame, spanIndex);
    EXPECT_EQ(span->GetINode(), frame.nodes().GetItem(iNode)) << "span " << spanIndex;
    EXPECT_EQ(span->GetJNode(), frame.nodes().GetItem(jNode)) << "span " << spanIndex;
    EXPECT_TRUE(frame.nodes().GetItem(iNode)->HasAsReference(span)) << "span " << spanIndex;
    EXPECT_TRUE(frame.nodes().GetItem(jNode)->HasAsReference(span)) << "span " << spanIndex;
}

} // namespace

// ==================== Node ====================

TEST(Node, StartsAtTheOriginUnmarkedAndIsDrawnBlack)
{
    auto node = DorvCreate<DorvNodeClass>(nullptr);
    auto systemData = DorvCreate<DorvSystemDataClass>(nullptr);
    EXPECT_EQ(node->GetnodeSize(), 6.0);
    EXPECT_EQ(node->GetnodeState(), nst_None);
    EXPECT_EQ(node->Getbase(), 0);
    EXPECT_EQ(node->Getpoint(), TPoint3D{});
    EXPECT_EQ(node->GetDrawColor(*systemData), 0);
    EXPECT_EQ(node->GetNodeColor(*systemData), 0xFF0000);
    EXPECT_EQ(node->GetSupportType(), 1);

    node->SetnodeState(nst_INode);
    EXPECT_EQ(node->GetDrawColor(*systemData), 0x0000FF) << "I end red";
    node->SetnodeState(nst_JNode);
    EXPECT_EQ(node->GetDrawColor(*systemData), 0xFF0000) << "J end blue";
    node->Setselected(true);
    EXPECT_EQ(node->GetDrawColor(*systemData), systemData->GetselectedColor());
    EXPECT_EQ(node->GetFaceColor(*systemData, nullptr), systemData->GetselectedColor());
}

TEST(Node, BaseRotationsAndTranslationMoveThePoint)
{
    auto node = DorvCreate<DorvNodeClass>(nullptr);
    node->Setbase(2500);
    node->ResetToBasePosition();
    EXPECT_EQ(node->Getpoint(), (TPoint3D{2500, 0, 0}));

    node->Setpoint({10, 0, 5});
    node->RotateZOrigin({0, 0, 0}, 90);
    EXPECT_NEAR(node->GetX(), 0, 1e-5);
    EXPECT_NEAR(node->GetY(), 10, 1e-5);
    EXPECT_EQ(node->GetZ(), 5);

    // About (1000, 100): y = 100 + tan(a) (x - 1000) at x = 3000.
    node->Setpoint({3000, 0, 0});
    node->RotateZOriginConstX({1000, 100, 0}, 45);
    EXPECT_NEAR(node->GetY(), 2100, 1e-3);
    node->RotateZOriginConstX({1000, 100, 0}, 90);
    EXPECT_EQ(node->GetY(), 100) << "no tangent at 90 degrees: level";
    EXPECT_EQ(node->GetX(), 3000);

    node->Translate({1, 2, 3});
    EXPECT_EQ(node->Getpoint(), (TPoint3D{3001, 102, 3}));
}

TEST(Node, OnlyRealChangesMarkTheOwner)
{
    auto frame = DorvCreate<NodeSpanTestFrame>(nullptr);
    DorvNodeClass* node = frame->AddNode({100, 0, 0});
    frame->ReSetModified();
    node->ReSetModified();
    frame->Setcalculated(true);
    node->SetX(100);
    node->Setbase(5e-7);
    EXPECT_FALSE(frame->Getmodified());
    EXPECT_TRUE(frame->Getcalculated());
    node->SetX(200);
    EXPECT_TRUE(frame->Getmodified());
    EXPECT_FALSE(frame->Getcalculated()) << "a moved node needs a new calculation";

    frame->SetupdateDrawingPoints(false);
    node->SetNodeSize(6.0 + 5e-7);
    EXPECT_FALSE(frame->GetupdateDrawingPoints());
    node->SetNodeSize(2.0);
    EXPECT_TRUE(frame->GetupdateDrawingPoints()) << "a new marker size is redrawn up the chain";
}

TEST(Node, MarkerIsAnOctahedronOfTheNodeSize)
{
    auto node = DorvCreate<DorvNodeClass>(nullptr);
    node->SetNodeSize(0.05);
    node->RecalculateDrawingData();
    ASSERT_EQ(node->GetdrawingFaces().count(), 8);
    const DorvFaceClass& first = *node->GetdrawingFaces().GetItem(1);
    ASSERT_EQ(first.GetnumberOfFacePoints(), 4);
    // Vertices 1 (0, 1, 0), 2 (1, 0, 0), 3 (0, 0, -1) at 0.05 m = 50 mm, closed by the first again.
    EXPECT_EQ(first.GetFacePoint(1)->Getpoint(), (TPoint3D{0, 50, 0}));
    EXPECT_EQ(first.GetFacePoint(2)->Getpoint(), (TPoint3D{50, 0, 0}));
    EXPECT_EQ(first.GetFacePoint(3)->Getpoint(), (TPoint3D{0, 0, -50}));
    EXPECT_EQ(first.GetFacePoint(4)->Getpoint(), (TPoint3D{0, 50, 0}));
    // Face 8 is (6, 2, 5): (0, -1, 0), (1, 0, 0), (0, 0, 1).
    const DorvFaceClass& last = *node->GetdrawingFaces().GetItem(8);
    EXPECT_EQ(last.GetFacePoint(3)->Getpoint(), (TPoint3D{0, 0, 50}));

    ASSERT_EQ(node->GetallFaces().count(), 8);
    EXPECT_NEAR(node->GetallFaces().GetItem(1)->GetFacePoint(1)->GetY(), 0.05, 1e-7) << "3D faces in metres";
}

TEST(Node, BoundingRectOnAPlaneIsThePointItself)
{
    auto node = DorvCreate<DorvNodeClass>(nullptr);
    node->Setpoint({-300, 750, 20});
    EXPECT_EQ(node->GetBoundingRectOnPlane(nullptr), TDorvRectF::Create(-300, 750, -300, 750));
}

TEST(Node, BoundingVolumeTakesInThePointInMetres)
{
    auto node = DorvCreate<DorvNodeClass>(nullptr);
    node->Setpoint({2000, -500, 1000});
    const TDorvVolumeF volume = node->GetboundingVolume();
    EXPECT_FLOAT_EQ(volume.Right, 2);
    EXPECT_FLOAT_EQ(volume.Left, 2);
    EXPECT_FLOAT_EQ(volume.Top, -0.5);
    EXPECT_FLOAT_EQ(volume.Bottom, -0.5);
    EXPECT_FLOAT_EQ(volume.Front, 1);
    EXPECT_FLOAT_EQ(volume.Back, 1);
}

TEST(Node, SnapshotAndDataFileKeepPointAndBase)
{
    auto node = DorvCreate<DorvNodeClass>(nullptr);
    node->Setbase(1200);
    node->Setpoint({1200, 0, -350.5f});
    node->SetnodeState(nst_JNode);
    node->SetNodeSize(0.2);

    const QByteArray bytes = SnapshotOf(*node);
    constexpr qsizetype recordOffset =
        4 + 4 + DorvObjectSaveDataType::Size + DorvSelectableObjectSaveDataType::Size;
    EXPECT_EQ(Int32At(bytes, recordOffset), 40);
    const auto copy = SnapshotRoundTrip(*node);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Getpoint(), node->Getpoint());
    EXPECT_EQ(copy->Getbase(), 1200);
    EXPECT_EQ(copy->GetnodeState(), nst_JNode);
    EXPECT_EQ(copy->GetnodeSize(), 0.2);
    ExpectRecordSizeRefused(bytes, recordOffset, 36, QStringLiteral("DorvNodeClass"));

    const QString xml = XmlOf(*node);
    EXPECT_TRUE(xml.contains(QStringLiteral("PointData X=\"1200\" Z=\"-350.5\""))) << xml.toStdString();
    const auto read = XmlRoundTrip(*node);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Getpoint(), node->Getpoint());
    EXPECT_EQ(read->Getbase(), 1200);
    EXPECT_EQ(read->GetnodeState(), nst_None) << "the state is not written to data files";
    EXPECT_EQ(read->GetnodeSize(), 6.0);

    auto origin = DorvCreate<DorvNodeClass>(nullptr);
    EXPECT_FALSE(XmlOf(*origin).contains(QStringLiteral("Base"))) << "a zero base is left out";
}

TEST(Node, PasteCopiesPointAndBase)
{
    auto source = DorvCreate<DorvNodeClass>(nullptr);
    source->Setpoint({1, 2, 3});
    source->Setbase(7);
    auto target = DorvCreate<DorvNodeClass>(nullptr);
    source->PastePropertiesTo(*target, true);
    EXPECT_EQ(target->Getpoint(), (TPoint3D{1, 2, 3}));
    EXPECT_EQ(target->Getbase(), 7);
    EXPECT_TRUE(target->Getmodified()) << "the base goes through its setter";
}

TEST(NodeList, SetItemReplacesAtAZeroBasedPositionOrAppends)
{
    DorvNodeListClass list(nullptr);
    list.SetItem(0, DorvCreate<DorvNodeClass>(nullptr));
    auto second = DorvCreate<DorvNodeClass>(nullptr);
    DorvNodeClass* replacement = second.get();
    list.SetItem(0, std::move(second));
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.GetItem(1), replacement);
    list.SetItem(1, DorvCreate<DorvNodeClass>(nullptr));
    EXPECT_EQ(list.count(), 2);
}

// ==================== Span measures ====================

struct LengthCase
{
    const char* name;
    TPoint3D j;
    double length;
};

// Hand-worked: the distance from (0, 0, 0), rounded with halves to even.
constexpr LengthCase lengthCases[] = {
    {"RoundsDown", {1000.4f, 0, 0}, 1000},
    {"HalfToEvenDown", {1000.5f, 0, 0}, 1000},
    {"HalfToEvenUp", {1001.5f, 0, 0}, 1002},
    {"ThreeFourFive", {3000, 4000, 0}, 5000},
    {"SpaceDiagonal", {1000, 2000, 2000}, 3000}, // sqrt(1 + 4 + 4) = 3
    {"ZeroLength", {0, 0, 0}, 0},
};

class SpanLength : public ::testing::TestWithParam<LengthCase>
{};

TEST_P(SpanLength, IsTheRoundedDistance)
{
    const SingleSpan single = SpanBetween({0, 0, 0}, GetParam().j);
    EXPECT_EQ(single.span->GetspanLength(), GetParam().length);
    EXPECT_EQ(single.span->GetlabelPosition(), GetParam().length / 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpanLength, ::testing::ValuesIn(lengthCases),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

struct DirectionCase
{
    const char* name;
    TPoint3D j;
    double angle;
    double slope;
};

// spanAngle = 360 - direction of (dx, dz); spanSlope = direction of (+-sqrt(dx^2 + dz^2), dy), the
// horizontal negative toward -x.
constexpr DirectionCase directionCases[] = {
    {"AlongX", {1000, 0, 0}, 360, 0},
    {"AlongZ", {0, 0, 1000}, 270, 0},
    {"AlongMinusX", {-1000, 0, 0}, 180, 180},
    {"RisingAlongX", {1000, 1000, 0}, 360, 45},
    {"RisingAlongMinusX", {-1000, 1000, 0}, 180, 135},
    {"PlanDiagonal", {1000, 0, -1000}, 45, 0},
};

class SpanDirection : public ::testing::TestWithParam<DirectionCase>
{};

TEST_P(SpanDirection, AngleInPlanAndSlope)
{
    const SingleSpan single = SpanBetween({0, 0, 0}, GetParam().j);
    EXPECT_NEAR(single.span->GetspanAngle(), GetParam().angle, 1e-9);
    EXPECT_NEAR(single.span->GetspanSlope(), GetParam().slope, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpanDirection, ::testing::ValuesIn(directionCases),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(BaseSpan, BaseAndBaseLengthAreAlongTheMember)
{
    const SingleSpan single = SpanBetween({4000, 500, 0}, {1000, 0, 0});
    single.span->GetINode()->Setbase(4000);
    single.span->GetJNode()->Setbase(1500);
    EXPECT_EQ(single.span->GetbaseLength(), 3000);
    EXPECT_EQ(single.span->Getbase(), 2500);
    EXPECT_EQ(single.span->GetIOnLength(), 0);
    EXPECT_EQ(single.span->GetJOnLength(), 0);
}

TEST(BaseSpan, HorizontalOnAPlaneWithinFortyFiveDegreesInclusive)
{
    struct AngleCase
    {
        double angle;
        bool horizontal;
    };
    constexpr AngleCase cases[] = {{0, true},   {45, true},   {46, false},  {134, false}, {135, true},
                                   {225, true}, {226, false}, {314, false}, {315, true},  {359, true}};
    for (const AngleCase& c : cases) {
        EXPECT_EQ(DorvBaseSpanClass::IsHorizontalAngle(c.angle), c.horizontal) << c.angle;
    }
}

// ==================== Span ends ====================

TEST(BaseSpan, SetByIndexLinksRegistersAndClears)
{
    const SingleSpan single = SpanBetween({0, 0, 0}, {1000, 0, 0});
    NodeSpanTestSpan& span = *single.span;
    DorvNodeClass* j = span.GetJNode();
    EXPECT_EQ(span.GetINodeIndex(), 1);
    EXPECT_EQ(span.GetJNodeIndex(), 2);
    EXPECT_EQ(span.GetByIndex(3), nullptr);
    EXPECT_TRUE(j->HasAsReference(&span));

    span.SetByIndex(2, nullptr);
    EXPECT_EQ(span.GetJNodeIndex(), 0);
    EXPECT_EQ(span.GetINodeIndex(), 1) << "only the J end is cleared";
    EXPECT_EQ(span.GetJNode(), nullptr) << "a cleared end keeps no link";
    EXPECT_FALSE(j->HasAsReference(&span));
    EXPECT_EQ(span.GetspanLength(), 0) << "a span with a missing end measures nothing";
    EXPECT_EQ(span.GetspanAngle(), 0);
}

TEST(BaseSpan, SwapEndsExchangesTheLinksAndTheIndexesFollowOnStore)
{
    const SingleSpan single = SpanBetween({0, 0, 0}, {1000, 0, 0});
    NodeSpanTestSpan& span = *single.span;
    DorvNodeClass* i = span.GetINode();
    span.ReSetModified();
    span.SwapEnds();
    EXPECT_EQ(span.GetJNode(), i);
    EXPECT_TRUE(span.Getmodified());
    EXPECT_EQ(span.GetINodeIndex(), 1) << "unchanged until the save data is stored";
    span.UpdateSaveData();
    EXPECT_EQ(span.GetINodeIndex(), 2);
    EXPECT_EQ(span.GetJNodeIndex(), 1);
    EXPECT_EQ(span.GetspanAngle(), 180);
}

TEST(BaseSpan, ProcessStatePassesToTheEndNodes)
{
    const SingleSpan single = SpanBetween({0, 0, 0}, {1000, 0, 0});
    single.span->SetProcessState(true, false);
    EXPECT_FALSE(single.span->GetINode()->Getprocess());
    single.span->SetProcessState(true, true);
    EXPECT_TRUE(single.span->GetINode()->Getprocess());
    EXPECT_TRUE(single.span->GetJNode()->Getprocess());
    single.span->Setprocess(false);
    EXPECT_FALSE(single.span->GetJNode()->Getprocess());
}

// ==================== Persistence and references ====================

TEST(NodeSpanFrame, DataFileReadBackIsRelinkedByFixUp)
{
    auto frame = TwoSpanFrame();
    const QString xml = XmlOf(*frame);
    EXPECT_TRUE(xml.contains(QStringLiteral("INodeIndex=\"2\" JNodeIndex=\"3\""))) << xml.toStdString();

    auto read = ReadXml<NodeSpanTestFrame>(xml);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->nodes().count(), 3);
    ASSERT_EQ(read->spans().count(), 2);
    EXPECT_EQ(SpanOf(*read, 1)->GetINode(), nullptr) << "links are made by FixUp, not by reading";
    read->RenumberComponents();
    read->FixUp();
    ExpectLinks(*read, 1, 1, 2);
    ExpectLinks(*read, 2, 2, 3);
    EXPECT_EQ(SpanOf(*read, 2)->GetspanLength(), 2000);
}

TEST(NodeSpanFrame, SnapshotReadBackIsRelinkedByFixUp)
{
    auto frame = TwoSpanFrame();
    SpanOf(*frame, 2)->GetJCuttingPlane()->Setlength(150);
    SpanOf(*frame, 2)->SetuserPen(true);
    const auto copy = SnapshotRoundTrip(*frame);
    ASSERT_NE(copy, nullptr);
    ExpectLinks(*copy, 1, 1, 2);
    ExpectLinks(*copy, 2, 2, 3);
    NodeSpanTestSpan* span = SpanOf(*copy, 2);
    EXPECT_EQ(span->GetJCuttingPlane()->Getlength(), 150);
    EXPECT_EQ(span->GetJCuttingPlane()->Getparent(), span);
    ASSERT_NE(span->GetlinePen(), nullptr);
    EXPECT_EQ(span->GetlinePen()->Getparent(), span);
    EXPECT_EQ(frame->nodes().GetItem(2)->GetnumberOfReferences(), 2) << "the original keeps its own links";
}

TEST(NodeSpanFrame, IndexesFollowTheNodesWhenTheListChanges)
{
    auto frame = TwoSpanFrame();
    // A node put in front renumbers the others; the saved indexes follow the links.
    auto first = DorvCreate<DorvNodeClass>(frame.get());
    frame->nodes().Insert(1, std::move(first));
    const auto copy = SnapshotRoundTrip(*frame);
    ASSERT_NE(copy, nullptr);
    ExpectLinks(*copy, 1, 2, 3);
    ExpectLinks(*copy, 2, 3, 4);
}

TEST(NodeSpanFrame, FreeingANodeClearsTheEndsOfItsSpans)
{
    auto frame = TwoSpanFrame();
    NodeSpanTestSpan* left = SpanOf(*frame, 1);
    NodeSpanTestSpan* right = SpanOf(*frame, 2);
    frame->nodes().Delete(2);
    frame->RenumberComponents();
    EXPECT_EQ(left->GetJNode(), nullptr);
    EXPECT_EQ(left->GetJNodeIndex(), 0);
    EXPECT_EQ(right->GetINode(), nullptr);
    EXPECT_EQ(right->GetINodeIndex(), 0);
    EXPECT_EQ(left->GetspanLength(), 0);
    EXPECT_EQ(right->GetICuttingOffset(), 0) << "measuring a span without an end is safe";

    // The indexes written afterwards name the renumbered nodes, and a missing end stays missing.
    const auto copy = SnapshotRoundTrip(*frame);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(SpanOf(*copy, 1)->GetINode(), copy->nodes().GetItem(1));
    EXPECT_EQ(SpanOf(*copy, 1)->GetJNode(), nullptr);
    EXPECT_EQ(SpanOf(*copy, 2)->GetJNode(), copy->nodes().GetItem(2));
}

// An edit of one node as an editor records it: the node it edits and the node's snapshot before it.
class NodeEditCommand : public DorvCommand
{
public:
    explicit NodeEditCommand(DorvNodeClass& edited)
    {
        node = &edited;
        SaveWhole(edited, p_UndoStream);
    }
    void Reverse(DorvObjectClass* /*model*/) override
    {
        if (node) {
            RestoreWhole(*node, p_UndoStream);
            ++reversed;
        }
    }

    DorvLink<DorvNodeClass> node;
    int reversed = 0;
};

TEST(NodeSpanFrame, FreeingANodeEmptiesTheLinksOfItsSpansAndOfAnUndoCommand)
{
    auto frame = TwoSpanFrame();
    NodeSpanTestSpan* left = SpanOf(*frame, 1);
    NodeSpanTestSpan* right = SpanOf(*frame, 2);
    DorvNodeClass* shared = frame->nodes().GetItem(2);
    TController controller;
    auto* command = controller.DoCommand(std::make_unique<NodeEditCommand>(*shared));
    EXPECT_EQ(shared->GetnumberOfReferences(), 2) << "the spans refer to the node; the command only links it";

    const float originalX = shared->GetX();
    shared->SetX(1);
    controller.Undo(frame.get());
    EXPECT_EQ(command->reversed, 1);
    EXPECT_EQ(shared->GetX(), originalX) << "the command's link reaches the live node";
    controller.Redo(frame.get());

    frame->nodes().Delete(2);
    EXPECT_EQ(command->node.Get(), nullptr);
    EXPECT_EQ(left->GetJNode(), nullptr);
    EXPECT_EQ(left->GetJNodeIndex(), 0);
    EXPECT_EQ(right->GetINode(), nullptr);
    EXPECT_EQ(right->GetINodeIndex(), 0);
    EXPECT_NE(left->GetINode(), nullptr) << "the other ends keep their nodes";

    // Undoing against the freed node restores nothing; the sanitizer reports any write through a stale
    // pointer.
    controller.Undo(frame.get());
    EXPECT_EQ(command->reversed, 1);
}

TEST(NodeSpanFrame, FreeingASpanTakesItOutOfItsNodesReferences)
{
    auto frame = TwoSpanFrame();
    DorvNodeClass* shared = frame->nodes().GetItem(2);
    ASSERT_EQ(shared->GetnumberOfReferences(), 2);
    frame->spans().Delete(1);
    EXPECT_EQ(shared->GetnumberOfReferences(), 1);
    EXPECT_TRUE(shared->HasAsReference(SpanOf(*frame, 1)));
}

TEST(NodeSpanFrame, IndexesOutsideTheNodeListLeaveTheEndEmpty)
{
    auto frame = TwoSpanFrame();
    NodeSpanTestSpan* span = SpanOf(*frame, 1);
    span->SetINodeIndex(7);
    span->SetJNodeIndex(-1);
    span->FixUp();
    EXPECT_EQ(span->GetINode(), nullptr);
    EXPECT_EQ(span->GetJNode(), nullptr);
    EXPECT_EQ(frame->nodes().GetItem(1)->GetnumberOfReferences(), 0);
}

TEST(NodeSpanFrame, UndoPasteCopiesTheEndsAndRelinks)
{
    auto frame = TwoSpanFrame();
    auto target = DorvCreate<NodeSpanTestSpan>(frame.get());
    SpanOf(*frame, 2)->PastePropertiesToUndoRedo(*target);
    EXPECT_EQ(target->GetINode(), frame->nodes().GetItem(2));
    EXPECT_EQ(target->GetJNode(), frame->nodes().GetItem(3));
    EXPECT_TRUE(frame->nodes().GetItem(3)->HasAsReference(target.get()));
}

TEST(Span, RecordsOfAnotherSizeAreRefusedWithTheirClassNames)
{
    RegisterTestClasses();
    auto span = DorvCreate<NodeSpanTestSpan>(nullptr);
    const QByteArray bytes = SnapshotOf(*span);
    // The records end the snapshot: base span (12), common span (8), span (8).
    const qsizetype spanRecord = bytes.size() - 8;
    const qsizetype commonRecord = spanRecord - 8;
    const qsizetype baseRecord = commonRecord - 12;
    EXPECT_EQ(Int32At(bytes, spanRecord), 8);
    EXPECT_EQ(Int32At(bytes, commonRecord), 8);
    EXPECT_EQ(Int32At(bytes, baseRecord), 12);
    ExpectRecordSizeRefused(bytes, spanRecord, 16, QStringLiteral("DorvSpanClass"));
    ExpectRecordSizeRefused(bytes, commonRecord, 16, QStringLiteral("DorvCommonSpanClass"));
    ExpectRecordSizeRefused(bytes, baseRecord, 8, QStringLiteral("DorvBaseSpanClass"));
}

TEST(Span, DataFileWritesOnlyChangedPlanesAndTheUserPen)
{
    const SingleSpan single = SpanBetween({0, 0, 0}, {1000, 0, 0});
    NodeSpanTestSpan& span = *single.span;
    span.SetspanState(sst_Red);
    EXPECT_EQ(ElementNames(XmlOf(span)), QStringList{"NodeSpanTestSpan"});
    span.GetJCuttingPlane()->SetVAlignement(va_Top);
    span.SetuserPen(true);
    const QString xml = XmlOf(span);
    EXPECT_EQ(ElementNames(xml), (QStringList{"NodeSpanTestSpan", "DorvCuttingJPlaneClass", "DorvPenClass"}));
    EXPECT_TRUE(xml.contains(QStringLiteral("UserPen=\"-1\"")));

    auto read = ReadXml<NodeSpanTestSpan>(xml);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->GetuserPen());
    ASSERT_NE(read->GetlinePen(), nullptr);
    EXPECT_EQ(read->GetJCuttingPlane()->GetVAlignement(), va_Top);
    EXPECT_EQ(read->GetJCuttingPlane()->Getparent(), read.get());
    EXPECT_EQ(read->GetspanState(), sst_None) << "the span state is not written";
}

TEST(Span, PasteCopiesPenAndEndPlanes)
{
    const SingleSpan single = SpanBetween({0, 0, 0}, {1000, 0, 0});
    single.span->SetuserPen(true);
    single.span->GetICuttingPlane()->Setlength(80);
    auto target = DorvCreate<NodeSpanTestSpan>(nullptr);
    single.span->PastePropertiesTo(*target, true);
    EXPECT_TRUE(target->GetuserPen());
    ASSERT_NE(target->GetlinePen(), nullptr);
    EXPECT_EQ(target->GetICuttingPlane()->Getlength(), 80);
}

// A span makes its end planes and axis line when they are first asked for. However a span came to be
// without having asked (read from a file that holds no planes, restored from a snapshot, pasted onto),
// the parts are there when asked for: the planes as its children at their defaults, the line without a
// parent, and its snapshot is that of a span that made them at once.
TEST(Span, PartsMadeOnDemandAreThereAfterLoadSnapshotAndPaste)
{
    RegisterTestClasses();
    auto eager = DorvCreate<NodeSpanTestSpan>(nullptr);
    ASSERT_NE(eager->GetICuttingPlane(), nullptr);
    ASSERT_NE(eager->GetJCuttingPlane(), nullptr);
    ASSERT_NE(eager->GetaxisLine(), nullptr);
    const QByteArray eagerSnapshot = SnapshotOf(*eager);

    struct Way
    {
        const char* name;
        std::unique_ptr<NodeSpanTestSpan> (*make)();
    };
    const Way ways[] = {
        {"read",
         [] { return ReadXml<NodeSpanTestSpan>(XmlDocument(QStringLiteral("<NodeSpanTestSpan/>"))); }},
        {"snapshot",
         [] {
             auto source = DorvCreate<NodeSpanTestSpan>(nullptr);
             return SnapshotRoundTrip(*source);
         }},
        {"paste",
         [] {
             auto source = DorvCreate<NodeSpanTestSpan>(nullptr);
             auto target = DorvCreate<NodeSpanTestSpan>(nullptr);
             source->PastePropertiesTo(*target, true);
             return target;
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const std::unique_ptr<NodeSpanTestSpan> span = way.make();
        ASSERT_NE(span, nullptr);
        auto* iPlane = dynamic_cast<DorvCuttingIPlaneClass*>(span->GetICuttingPlane());
        auto* jPlane = dynamic_cast<DorvCuttingJPlaneClass*>(span->GetJCuttingPlane());
        ASSERT_TRUE(iPlane && jPlane);
        for (DorvCuttingPlaneClass* plane :
             {static_cast<DorvCuttingPlaneClass*>(iPlane), static_cast<DorvCuttingPlaneClass*>(jPlane)}) {
            EXPECT_EQ(plane->Getparent(), span.get());
            EXPECT_FALSE(plane->GethasChanged());
            ASSERT_NE(plane->GetplaneNormal(), nullptr);
        }
        EXPECT_EQ(span->GetICuttingPlane(), iPlane) << "made once";
        ASSERT_NE(span->GetaxisLine(), nullptr);
        EXPECT_EQ(span->GetaxisLine()->Getparent(), nullptr);
        EXPECT_EQ(SnapshotOf(*span), eagerSnapshot);
    }
}

TEST(Span, PasteFromASpanThatNeverMadeItsPlanesResetsTheTargetPlanes)
{
    RegisterTestClasses();
    auto source = DorvCreate<NodeSpanTestSpan>(nullptr);
    auto target = DorvCreate<NodeSpanTestSpan>(nullptr);
    target->GetICuttingPlane()->Setlength(80);
    target->GetJCuttingPlane()->SetVAlignement(va_Top);
    source->PastePropertiesTo(*target, true);
    EXPECT_FALSE(target->GetICuttingPlane()->GethasChanged());
    EXPECT_FALSE(target->GetJCuttingPlane()->GethasChanged());
}

// ==================== Section, solid and end offsets ====================

TEST(Span, SectionIsMeasuredFromTheOriginAndCentred)
{
    struct SectionCase
    {
        float x;
        float width;
        double expectedWidth;
        float left;
        float right;
    };
    // Extents start at 0: a section at 10..90 is still 90 wide, centred on 45, so it spans -35..45.
    constexpr SectionCase cases[] = {{0, 90, 90, -45, 45}, {10, 80, 90, -35, 45}};
    for (const SectionCase& c : cases) {
        SingleSpan single = SpanBetween({0, 0, 0}, {1000, 0, 0});
        single.span->sectionX = c.x;
        single.span->sectionWidth = c.width;
        EXPECT_EQ(single.span->GetcrossSectionWidth(), c.expectedWidth);
        EXPECT_EQ(single.span->GetcrossSectionDepth(), 200);
        const TDorvRectF rect = single.span->GetboundingRect();
        EXPECT_FLOAT_EQ(rect.Left, c.left);
        EXPECT_FLOAT_EQ(rect.Right, c.right);
        EXPECT_FLOAT_EQ(rect.Top, 100);
        EXPECT_FLOAT_EQ(rect.Bottom, -100);
        EXPECT_FLOAT_EQ(single.span->GetcrossSectionRect().Left, -45);

        auto face = DorvCreate<DorvFaceClass>(nullptr);
        single.span->AddBoundingRectToFace(*face);
        ASSERT_EQ(face->GetnumberOfFacePoints(), 4);
        EXPECT_EQ(face->GetFacePoint(2)->Getpoint(), (TPoint3D{-45, 100, 0}));
    }
}

struct EndCutCase
{
    const char* name;
    LengthDefinitionTypeSet iDefinition;
    double iValue; // a length in mm or a ratio in per cent
    LengthDefinitionTypeSet jDefinition;
    double jValue;
    TPoint3D jNormal;
    VAlignementTypeSet jVertical;
    double iOffset;
    double jOffset;
    // Where the I and J end faces' first points lie along the axis, metres.
    float iX;
    float jX;
};

// Worked by hand for a 3000 mm span along x with the 90 x 200 section centred (y -100..100, z -45..45).
// Ratio offsets are per cent of 3000. The inclined J plane (normal (1, 1, 0)) through (3000, h, 0) holds
// x + y = 3000 + h: the J offset is the farthest x (at y = -100) less 3000, and the first section point
// (y = -100) lies on it at x = 3100 + h.
constexpr EndCutCase endCutCases[] = {
    {"Square", ldt_Length, 0, ldt_Length, 0, {1, 0, 0}, va_Center, 0, 0, 0, 3},
    {"LengthOffsets", ldt_Length, 100, ldt_Length, 250, {1, 0, 0}, va_Center, 100, 250, -0.1f, 3.25f},
    {"RatioOffsets", ldt_Ratio, 10, ldt_Ratio, 5, {1, 0, 0}, va_Center, 300, 150, -0.3f, 3.15f},
    {"NegativeOffsetShortens", ldt_Length, -200, ldt_Length, 0, {1, 0, 0}, va_Center, -200, 0, 0.2f, 3},
    {"InclinedThroughTheCentre", ldt_Length, 0, ldt_Length, 0, {1, 1, 0}, va_Center, 0, 100, 0, 3.1f},
    {"InclinedThroughTheTop", ldt_Length, 0, ldt_Length, 0, {1, 1, 0}, va_Top, 0, 200, 0, 3.2f},
    {"InclinedThroughTheBottom", ldt_Length, 0, ldt_Length, 0, {1, 1, 0}, va_Bottom, 0, 0, 0, 3.0f},
};

class SpanEndCut : public ::testing::TestWithParam<EndCutCase>
{};

TEST_P(SpanEndCut, OffsetsLengthAndEndFaces)
{
    const EndCutCase& c = GetParam();
    const SingleSpan single = SpanBetween({0, 0, 0}, {3000, 0, 0});
    NodeSpanTestSpan& span = *single.span;
    span.GetICuttingPlane()->SetoffsetDefinitionType(c.iDefinition);
    (c.iDefinition == ldt_Ratio ? span.GetICuttingPlane()->Setratio(c.iValue)
                                : span.GetICuttingPlane()->Setlength(c.iValue));
    span.GetJCuttingPlane()->SetoffsetDefinitionType(c.jDefinition);
    (c.jDefinition == ldt_Ratio ? span.GetJCuttingPlane()->Setratio(c.jValue)
                                : span.GetJCuttingPlane()->Setlength(c.jValue));
    span.GetJCuttingPlane()->GetplaneNormal()->SetnormalPoint(c.jNormal);
    span.GetJCuttingPlane()->SetVAlignement(c.jVertical);

    EXPECT_NEAR(span.GetICuttingOffset(), c.iOffset, 1e-3);
    EXPECT_NEAR(span.GetJCuttingOffset(), c.jOffset, 1e-3);
    EXPECT_NEAR(span.GetspanLengthExt(), c.iOffset + 3000 + c.jOffset, 1e-3);

    span.RecalculateDrawingData();
    ASSERT_EQ(span.GetallFaces().count(), 6);
    const DorvFaceClass& iEnd = *span.GetallFaces().GetItem(1);
    const DorvFaceClass& jEnd = *span.GetallFaces().GetItem(2);
    ASSERT_EQ(iEnd.GetnumberOfFacePoints(), 5);
    ASSERT_EQ(jEnd.GetnumberOfFacePoints(), 5);
    EXPECT_NEAR(iEnd.GetFacePoint(1)->GetX(), c.iX, 1e-6);
    EXPECT_NEAR(iEnd.GetFacePoint(1)->GetY(), -0.1, 1e-6);
    // The J face runs backwards: the first section point is its last.
    EXPECT_NEAR(jEnd.GetFacePoint(5)->GetX(), c.jX, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpanEndCut, ::testing::ValuesIn(endCutCases),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(Span, WithoutSolidFacesTheEndOffsetsAreMinusTheLength)
{
    const SingleSpan single = SpanBetween({0, 0, 0}, {3000, 0, 0});
    single.span->faceType = fct_For2D;
    EXPECT_EQ(single.span->GetICuttingOffset(), -3000);
    EXPECT_EQ(single.span->GetJCuttingOffset(), -3000);
    single.span->RecalculateDrawingData();
    EXPECT_TRUE(single.span->GetallFaces().isEmpty());
}

TEST(Span, ZeroLengthSpanBuildsAFlatSolidAndFiniteMeasures)
{
    const SingleSpan single = SpanBetween({500, 500, 500}, {500, 500, 500});
    NodeSpanTestSpan& span = *single.span;
    span.GetJCuttingPlane()->SetoffsetDefinitionType(ldt_Ratio);
    span.GetJCuttingPlane()->Setratio(50);
    EXPECT_EQ(span.GetJCuttingPlane()->Getoffset(), 0);
    EXPECT_EQ(span.GetspanLength(), 0);
    EXPECT_TRUE(std::isfinite(span.GetspanAngle()));
    EXPECT_TRUE(std::isfinite(span.GetspanSlope()));
    EXPECT_EQ(span.GetspanLengthExt(), 0);
    span.RecalculateDrawingData();
    // Both end faces at x = 0; the side faces are flat but their section edges are not collapsed.
    ASSERT_EQ(span.GetallFaces().count(), 6);
    EXPECT_EQ(span.GetallFaces().GetItem(1)->GetFacePoint(1)->GetX(), 0);
    EXPECT_EQ(span.GetallFaces().GetItem(2)->GetFacePoint(1)->GetX(), 0);
}

TEST(Span, RatioOffsetOfAPlaneFollowsTheOwningSpan)
{
    const SingleSpan single = SpanBetween({0, 0, 0}, {4000, 0, 0});
    DorvCuttingPlaneClass* plane = single.span->GetJCuttingPlane();
    plane->SetoffsetDefinitionType(ldt_Ratio);
    plane->Setratio(25);
    EXPECT_EQ(plane->Getoffset(), 1000);
    single.span->GetJNode()->SetX(2000);
    EXPECT_EQ(plane->Getoffset(), 500);
}

TEST(Span, ChangesOfAnEndPlaneRaiseTheFlagsUpTheChain)
{
    const SingleSpan single = SpanBetween({0, 0, 0}, {3000, 0, 0});
    NodeSpanTestSpan& span = *single.span;
    span.RecalculateDrawingData();
    span.SetupdateGLDisplayList(false);
    single.frame->SetupdateDrawingPoints(false);
    single.frame->SetupdateFacePoints(false);
    ASSERT_FALSE(span.GetupdateFacePoints());

    span.GetICuttingPlane()->GetplaneNormal()->SetnormalType(_vtZ);
    EXPECT_TRUE(span.GetupdateDrawingPoints());
    EXPECT_TRUE(span.GetupdateFacePoints());
    EXPECT_TRUE(span.GetupdateGLDisplayList());
    EXPECT_TRUE(single.frame->GetupdateFacePoints()) << "the span's owner is told as well";

    span.RecalculateDrawingData();
    span.SetupdateGLDisplayList(false);
    span.SetspanState(sst_Blue);
    EXPECT_TRUE(span.GetupdateGLDisplayList()) << "a new state is redrawn";
}

TEST(CommonSpan, AxisLineRunsFromIToJAndFollowsTheSpan)
{
    const SingleSpan single = SpanBetween({1000, 0, 0}, {1000, 0, 2500.4f});
    NodeSpanTestSpan& span = *single.span;
    DorvSolidLineClass* axis = span.GetaxisLine();
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->Getparent(), nullptr);
    span.RecalculateDrawingData();
    EXPECT_EQ(axis->Getlength(), 2500) << "the rounded span length";
    EXPECT_EQ(axis->Getorigin(), (TPoint3D{1000, 0, 0}));
    EXPECT_EQ(axis->Getangles(), DirectionAnglesGL({1000, 0, 0}, {1000, 0, 2500.4f}));

    axis->SetupdateDrawingPoints(false);
    span.SetToRedraw();
    EXPECT_TRUE(axis->GetupdateDrawingPoints()) << "a span redraw is the axis line's too";
    EXPECT_TRUE(span.GetmodifySelf());

    const auto copy = SnapshotRoundTrip(span);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->GetaxisLine(), nullptr);
    EXPECT_EQ(copy->GetaxisLine()->Getparent(), nullptr);
    EXPECT_EQ(copy->GetaxisLine()->Getlength(), 2500);
}

TEST(BaseSpan, LabelSitsHalfWayAlongTheSpanFromTheINodeOnThePlan)
{
    const SingleSpan single = SpanBetween({200, 100, 0}, {200, 1100, 0});
    NodeSpanTestSpan& span = *single.span;
    EXPECT_EQ(span.GetSpanAngleOnPlane(nullptr), 90);
    EXPECT_FALSE(span.IsHorizontalOnPlane(nullptr));
    EXPECT_EQ(span.GetLabelAngleOnPlane(nullptr), 90);
    EXPECT_EQ(span.GetLabelOriginOnPlane(nullptr).X, 200);
    EXPECT_EQ(span.GetLabelOriginOnPlane(nullptr).Y, 100);
    EXPECT_EQ(span.GetlabelPosition(), 500);
    const TDorvRectF rect = span.GetBoundingRectOnPlane(nullptr);
    EXPECT_EQ(rect, TDorvRectF::Create(200, 1100, 200, 100));
}

// ==================== Nodes and spans on drawing planes ====================

namespace {

// The local axes of the planes through the origin, worked from their two in-plane directions a and b
// (normal a x b, local y = normal x a, local x = local y x normal = a):
// - floor plane: a (1, 0, 0), b (0, 0, -1); normal (0, 1, 0); local x = global x, local y = -global z;
// - XY plane: a (1, 0, 0), b (0, 1, 0); normal (0, 0, 1); local (x, y) = global (x, y);
// - YZ plane: a (0, 0, 1), b (0, 1, 0); normal (-1, 0, 0); local x = global z, local y = global y.
struct PlanePointCase
{
    DrawingPlaneTypeSet type;
    // The point (100, 200, 300) on the plane.
    TPointF point;
};

const PlanePointCase planePointCases[] = {
    {dpt_FloorPlane, {100, -300}},
    {dpt_XYPlane, {100, 200}},
    {dpt_YZPlane, {300, 200}},
};

} // namespace

TEST(NodeOnPlane, PointAndBoundsFollowTheDrawingPlanesAxes)
{
    auto node = DorvCreate<DorvNodeClass>(nullptr);
    node->Setpoint({100, 200, 300});
    for (const PlanePointCase& c : planePointCases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto plane = DorvDrawingPlaneClass::CreatePlane(nullptr);
        plane->SetplanType(c.type);
        const TPointF onPlane = node->GetPlanePoint(plane.get());
        EXPECT_NEAR(onPlane.X, c.point.X, 1e-3);
        EXPECT_NEAR(onPlane.Y, c.point.Y, 1e-3);
        const TDorvRectF rect = node->GetBoundingRectOnPlane(plane.get());
        EXPECT_NEAR(rect.Left, c.point.X, 1e-3);
        EXPECT_NEAR(rect.Right, c.point.X, 1e-3);
        EXPECT_NEAR(rect.Top, c.point.Y, 1e-3);
        EXPECT_NEAR(rect.Bottom, c.point.Y, 1e-3);
    }
    // Without a plane: the global (x, y).
    EXPECT_EQ(node->GetPlanePoint(nullptr).X, 100);
    EXPECT_EQ(node->GetPlanePoint(nullptr).Y, 200);
}

TEST(BaseSpanOnPlane, AngleAndLabelOriginAreMeasuredInThePlane)
{
    // A span along -z from (500, 0, 0) to (500, 0, -1000). On the floor plane (local y = -z) it runs from
    // (500, 0) to (500, 1000): up the plane, 90 degrees, not horizontal. Without a plane (global x, y)
    // both ends are (500, 0): no length, direction 0. On the YZ plane (local x = z) it runs from (0, 0) to
    // (-1000, 0): 180 degrees, horizontal.
    const SingleSpan single = SpanBetween({500, 0, 0}, {500, 0, -1000});
    NodeSpanTestSpan& span = *single.span;
    auto floor = DorvDrawingPlaneClass::CreatePlane(nullptr);
    EXPECT_NEAR(span.GetSpanAngleOnPlane(floor.get()), 90, 1e-9);
    EXPECT_FALSE(span.IsHorizontalOnPlane(floor.get()));
    EXPECT_NEAR(span.GetLabelAngleOnPlane(floor.get()), 90, 1e-9);
    EXPECT_NEAR(span.GetLabelOriginOnPlane(floor.get()).X, 500, 1e-3);
    EXPECT_NEAR(span.GetLabelOriginOnPlane(floor.get()).Y, 0, 1e-3);
    const TDorvRectF rect = span.GetBoundingRectOnPlane(floor.get());
    EXPECT_NEAR(rect.Top, 1000, 1e-3);
    EXPECT_NEAR(rect.Bottom, 0, 1e-3);

    auto side = DorvDrawingPlaneClass::CreatePlane(nullptr);
    side->SetplanType(dpt_YZPlane);
    EXPECT_NEAR(span.GetSpanAngleOnPlane(side.get()), 180, 1e-9);
    EXPECT_TRUE(span.IsHorizontalOnPlane(side.get()));
    EXPECT_EQ(span.GetSpanAngleOnPlane(nullptr), 0);
}
