#include <gtest/gtest.h>

#include "common/geometry/face.h"
#include "common/geometry/node.h"
#include "common/geometry/world_drawing_fixture.h"
#include "common/job/member_element.h"
#include "common/settings/settings_record.h"
#include "support/model_round_trips.h"

#include <QPainter>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

// -------------------- Stand-ins --------------------

TPoint3D P(float x, float y, float z = 0)
{
    return {x, y, z};
}

void AddFace(DorvFaceClass* face, FaceTypeSet type, std::initializer_list<TPoint3D> points)
{
    face->SetfaceType(type);
    face->SetfaceMaterialType(fmt_CST);
    for (const TPoint3D& point : points) {
        face->CreateAndAddFacePoint(point);
    }
}

// A module element with a section of its own: a 3D section in the y-z plane (40 wide, 100 deep, the
// second point repeated so that one edge has no length), a line strip, a dummy section, a 2D square of
// 20 x 20 about the origin, a 3D-only face and a hole face. It registers its click polygons in list 3,
// moves its faces by `placeShift` when placing them and records whether it was drawing while asked to
// scale a face.
class TestSectionElement : public DorvMemberElementClass
{
public:
    using DorvMemberElementClass::DorvMemberElementClass;

    TPoint3D placeShift;
    std::vector<bool> draw2DWhileScaling;

    int32_t GetClickListIndex() const override { return 3; }
    void PlaceFaceOnMember(DorvPaintSurface& /*box*/, const DorvSystemDataClass& /*systemData*/,
                           DorvFaceClass& face) override
    {
        face.Translate(placeShift);
    }
    void ScaleFace(DorvPaintSurface& /*box*/, const DorvSystemDataClass& /*systemData*/,
                   DorvFaceClass& /*face*/) override
    {
        draw2DWhileScaling.push_back(Getdraw2D());
    }
    bool CalculateDrawingFaces() override
    {
        const bool result = DorvMemberElementClass::CalculateDrawingFaces();
        AddFace(CreateAndAddFace(), fct_For23D,
                {P(0, 0, 0), P(0, 0, 40), P(0, 0, 40), P(0, 100, 40), P(0, 100, 0), P(0, 0, 0)});
        AddFace(CreateAndAddFace(), fct_LineStrip, {P(0, 0, 20), P(0, 100, 20)});
        DorvFaceClass* dummy = CreateAndAddFace();
        AddFace(dummy, fct_For3D, {P(0, 0, 0), P(0, 5, 0), P(0, 5, 5)});
        dummy->Setdummy(true);
        return result;
    }
};

// The 2D faces of the drawing tests: a square of 20 about the origin (filled), a 3D-only square and a
// hole face far off it (neither drawn).
class TestDrawnElement : public TestSectionElement
{
public:
    using TestSectionElement::TestSectionElement;

    bool CalculateDrawingFaces() override
    {
        const bool result = DorvMemberElementClass::CalculateDrawingFaces();
        AddFace(CreateAndAddFace(), fct_For2D, {P(-10, -10), P(10, -10), P(10, 10), P(-10, 10), P(-10, -10)});
        AddFace(CreateAndAddFace(), fct_For3D, {P(20, 20), P(30, 20), P(30, 30), P(20, 30), P(20, 20)});
        AddFace(CreateAndAddFace(), fct_Hole, {P(-30, 20), P(-20, 20), P(-20, 30), P(-30, 30), P(-30, 20)});
        return result;
    }
};

// The object state that a change may mark, after everything was cleared.
struct Marks
{
    bool modified;
    bool toCalculate;
    bool toRedraw;

    friend bool operator==(const Marks&, const Marks&) = default;
};

void ClearMarks(DorvSelectableObjectClass& object)
{
    object.SetupdateDrawingPoints(false);
    object.SetupdateFacePoints(false);
    object.SetupdateGLDisplayList(false);
    object.Setcalculated(true);
    object.ReSetModified();
}

Marks MarksOf(const DorvSelectableObjectClass& object)
{
    return {object.Getmodified(), !object.Getcalculated(), object.GetupdateDrawingPoints()};
}

std::vector<TPoint3D> PointsOf(const DorvFaceClass& face)
{
    std::vector<TPoint3D> points;
    for (const DorvFacePointClass* point : face.GetfacePoints()) {
        points.push_back(point->Getpoint());
    }
    return points;
}

void ExpectPoint(const TPoint3D& actual, const TPoint3D& expected, const char* what)
{
    EXPECT_NEAR(actual.X, expected.X, 1e-4) << what;
    EXPECT_NEAR(actual.Y, expected.Y, 1e-4) << what;
    EXPECT_NEAR(actual.Z, expected.Z, 1e-4) << what;
}

void ExpectPoints(const DorvFaceClass& face, const std::vector<TPoint3D>& expected, const char* what)
{
    const std::vector<TPoint3D> points = PointsOf(face);
    ASSERT_EQ(points.size(), expected.size()) << what;
    for (size_t i = 0; i < points.size(); ++i) {
        ExpectPoint(points[i], expected[i], what);
    }
}

// The signed area of the face's (x, y) polygon: positive when it runs anticlockwise.
double SignedArea(const DorvFaceClass& face)
{
    const std::vector<TPoint3D> points = PointsOf(face);
    double twice = 0;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        twice += double(points[i].X) * points[i + 1].Y - double(points[i + 1].X) * points[i].Y;
    }
    return twice / 2;
}

std::unique_ptr<DorvMemberHoleClass> NewHole()
{
    return DorvMemberHoleClass::CreateMemberHole(nullptr);
}

const DorvFaceClass& OutlineOf(DorvMemberHoleClass& hole)
{
    hole.RecalculateDrawingData();
    EXPECT_EQ(hole.GetdrawingFaces().count(), 1);
    return *hole.GetdrawingFaces().GetItem(1);
}

// -------------------- Element: properties and marks --------------------

TEST(MemberElement, NewElementHasTheRecordDefaultsAndWritesNothing)
{
    auto element = DorvCreate<DorvMemberElementClass>(nullptr);
    EXPECT_EQ(element->GetnodeIndex(), 0);
    EXPECT_EQ(element->Getdepth(), -1);
    EXPECT_EQ(element->Getwidth(), -1);
    EXPECT_EQ(element->Getlength(), -1);
    EXPECT_EQ(element->Getsign(), 1);
    EXPECT_EQ(element->GetrotationAngle(), 0);
    EXPECT_FALSE(element->GetdrawOnAxis());
    EXPECT_EQ(element->Getdistance(), 0);
    EXPECT_EQ(element->GetbaseDistance(), 0);
    EXPECT_EQ(element->GetDrawColor(*DorvCreate<DorvSystemDataClass>(nullptr)), 0xFF0000);
    EXPECT_TRUE(AttributeNames(*element).isEmpty()) << AttributeNames(*element).join(u' ').toStdString();
}

struct ElementChangeCase
{
    const char* name;
    std::function<void(DorvMemberElementClass&)> change;
    Marks marks;
};

// Sizes and the sign count for the calculation; the rotation only for the picture. Writing a value
// within 1e-6 of the stored one marks nothing.
TEST(MemberElement, ChangesMarkWhatTheyAffect)
{
    const ElementChangeCase cases[] = {
        {"depth", [](DorvMemberElementClass& e) { e.Setdepth(200); }, {true, true, true}},
        {"width", [](DorvMemberElementClass& e) { e.Setwidth(90); }, {true, true, true}},
        {"length", [](DorvMemberElementClass& e) { e.Setlength(150); }, {true, true, true}},
        {"sign", [](DorvMemberElementClass& e) { e.Setsign(-1); }, {true, true, true}},
        {"rotation", [](DorvMemberElementClass& e) { e.SetrotationAngle(90); }, {true, false, true}},
        {"same depth", [](DorvMemberElementClass& e) { e.Setdepth(100 + 5e-7); }, {false, false, false}},
        {"same width", [](DorvMemberElementClass& e) { e.Setwidth(100 - 5e-7); }, {false, false, false}},
        {"same length", [](DorvMemberElementClass& e) { e.Setlength(100); }, {false, false, false}},
        {"same sign", [](DorvMemberElementClass& e) { e.Setsign(1); }, {false, false, false}},
        {"same rotation", [](DorvMemberElementClass& e) { e.SetrotationAngle(5e-7); }, {false, false, false}},
    };
    for (const ElementChangeCase& c : cases) {
        auto element = DorvCreate<DorvMemberElementClass>(nullptr);
        element->Setdepth(100);
        element->Setwidth(100);
        element->Setlength(100);
        ClearMarks(*element);
        c.change(*element);
        EXPECT_EQ(MarksOf(*element), c.marks) << c.name;
    }
}

TEST(MemberElement, NodeLinkKeepsTheNumberAndTheReference)
{
    auto node = DorvCreate<DorvNodeClass>(nullptr);
    node->Setnumber(4);
    node->Setbase(2500);
    auto element = DorvCreate<DorvMemberElementClass>(nullptr);
    element->Setnode(node.get());
    EXPECT_EQ(element->GetnodeIndex(), 4);
    EXPECT_EQ(element->GetbaseDistance(), 2500);
    EXPECT_TRUE(node->HasAsReference(element.get())) << "the node lists the element among its referrers";

    node->Setnumber(6);
    auto other = DorvCreate<DorvMemberElementClass>(nullptr);
    element->StoreNodeIndex(*other);
    EXPECT_EQ(other->GetnodeIndex(), 6);
    EXPECT_EQ(element->GetnodeIndex(), 4) << "the own index follows only on StoreSaveData";
    element->UpdateSaveData();
    EXPECT_EQ(element->GetnodeIndex(), 6);

    element->ClearNodeReferences();
    EXPECT_FALSE(node->HasAsReference(element.get()));
    EXPECT_EQ(element->Getnode(), nullptr);

    element->Setnode(node.get());
    node.reset();
    EXPECT_EQ(element->Getnode(), nullptr) << "a freed node leaves no dangling link";
    EXPECT_EQ(element->GetbaseDistance(), 0);
    element->StoreSaveData();
    EXPECT_EQ(element->GetnodeIndex(), 0);

    element->Setnode(nullptr);
    EXPECT_EQ(element->GetnodeIndex(), 0);
}

// -------------------- Element: persistence --------------------

TEST(MemberElement, DataFileWritesRotationNodeAndSignOnlyAwayFromDefaults)
{
    struct Case
    {
        double rotation;
        int32_t nodeIndex;
        int32_t sign;
        QStringList names;
    };
    const Case cases[] = {
        {1e-6, 0, 1, {}},
        {-1e-6, -2, 1, {}},
        {2e-6, 0, 1, {"RotationAngle"}},
        {0, 3, -1, {"NodeIndex", "Sign"}},
        {45, 1, 2, {"RotationAngle", "NodeIndex", "Sign"}},
    };
    auto node = DorvCreate<DorvNodeClass>(nullptr);
    for (const Case& c : cases) {
        auto element = DorvCreate<DorvMemberElementClass>(nullptr);
        element->SetrotationAngle(c.rotation);
        // Saving takes the index from the node.
        node->Setnumber(c.nodeIndex);
        element->Setnode(node.get());
        element->Setsign(c.sign);
        element->Setdepth(120);
        EXPECT_EQ(AttributeNames(*element), c.names) << c.rotation << " " << c.nodeIndex << " " << c.sign;
    }
    auto element = DorvCreate<DorvMemberElementClass>(nullptr);
    element->Setsign(-1);
    EXPECT_EQ(AttributesOf(*element).value(QStringLiteral("Sign")), QStringLiteral("-1"));
}

TEST(MemberElement, DataFileReadsItsNamesWithoutRegardToCase)
{
    const auto element = ReadXml<DorvMemberElementClass>(XmlDocument(QStringLiteral(
        "<DorvMemberElementClass DEPTH=\"90\" width=\"45.5\" Length=\"300\" rotationangle=\"30\" "
        "NODEINDEX=\"2\" sign=\"-1\" LabelHorizontalOffset=\"7\"/>")));
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->Getdepth(), 90);
    EXPECT_EQ(element->Getwidth(), 45.5);
    EXPECT_EQ(element->Getlength(), 300);
    EXPECT_EQ(element->GetrotationAngle(), 30);
    EXPECT_EQ(element->GetnodeIndex(), 2);
    EXPECT_EQ(element->Getsign(), -1);
    EXPECT_EQ(element->GetlabelHorizontalOffset(), 7) << "other names go to the selectable base";
}

// The snapshot: class ID, the end of the (empty) children, the object's and the selectable's records,
// then the element's and the hole's.
constexpr qsizetype elementRecordOffset =
    4 + 4 + DorvObjectSaveDataType::Size + DorvSelectableObjectSaveDataType::Size;

TEST(MemberElement, SnapshotKeepsTheRecordAndRefusesAnotherSize)
{
    auto node = DorvCreate<DorvNodeClass>(nullptr);
    node->Setnumber(3);
    auto hole = NewHole();
    hole->Setnode(node.get());
    hole->Setsign(-1);
    hole->SetrotationAngle(15);
    hole->SetdrawOnAxis(true);
    hole->SetshapeType(est_Oval);
    hole->SetholeType(ht_AlongX);
    hole->SetpositionZ(12);
    hole->SetholeLabel(QStringLiteral("H1"));
    hole->Setlocation(800);
    hole->UpdateFacePoints(2, 3, 0);

    const QByteArray bytes = SnapshotOf(*hole);
    const auto copy = SnapshotRoundTrip(*hole);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetnodeIndex(), 3);
    EXPECT_EQ(copy->Getsign(), -1);
    EXPECT_EQ(copy->GetrotationAngle(), 15);
    EXPECT_TRUE(copy->GetdrawOnAxis());
    EXPECT_EQ(copy->GetshapeType(), est_Oval);
    EXPECT_EQ(copy->GetholeType(), ht_AlongX);
    EXPECT_EQ(copy->GetpositionZ(), 12);
    EXPECT_EQ(copy->GetholeLabel(), QStringLiteral("H1"));
    EXPECT_EQ(copy->Getlocation(), 800);
    EXPECT_EQ(copy->GetvRatio(), 2);
    EXPECT_EQ(copy->GethRatio(), 3);
    EXPECT_EQ(copy->GetfaceListOrg().count(), 0) << "the kept outline is made afresh, not restored";

    const int32_t elementSize = DorvMemberElementSaveDataType::Fields().RecordSize();
    EXPECT_EQ(Int32At(bytes, elementRecordOffset), elementSize);
    ExpectRecordSizeRefused(bytes, elementRecordOffset, elementSize - 4,
                            QStringLiteral("DorvMemberElementClass"));
    const qsizetype holeRecordOffset = elementRecordOffset + elementSize;
    const int32_t holeSize = DorvMemberHoleSaveDataType::Fields().RecordSize();
    EXPECT_EQ(Int32At(bytes, holeRecordOffset), holeSize);
    ExpectRecordSizeRefused(bytes, holeRecordOffset, holeSize + 8, QStringLiteral("DorvMemberHoleClass"));
}

// -------------------- Element: 3D faces and volume --------------------

// The section (0,0,0) (0,0,40) (0,0,40) (0,100,40) (0,100,0) (0,0,0), carried 500 mm along -x: the near
// end is the section reversed in metres, the far end the section at x = -0.5 in its own order, and one
// side face for each of the four edges that have a length, A(k+1) A(k) B(k) B(k+1).
TEST(MemberElement, SectionIsCarriedAlongMinusXOverTheActualLength)
{
    auto element = DorvCreate<TestSectionElement>(nullptr);
    element->Setlength(500);
    element->RecalculateDrawingData();
    const DorvFaceListClass& faces = element->GetallFaces();
    ASSERT_EQ(faces.count(), 2 + 4 + 1);

    const std::vector<TPoint3D> nearEnd = {P(0, 0, 0),     P(0, 0.1f, 0),  P(0, 0.1f, 0.04f),
                                           P(0, 0, 0.04f), P(0, 0, 0.04f), P(0, 0, 0)};
    ExpectPoints(*faces.GetItem(1), nearEnd, "near end");
    const std::vector<TPoint3D> farEnd = {P(-0.5f, 0, 0),        P(-0.5f, 0, 0.04f), P(-0.5f, 0, 0.04f),
                                          P(-0.5f, 0.1f, 0.04f), P(-0.5f, 0.1f, 0),  P(-0.5f, 0, 0)};
    ExpectPoints(*faces.GetItem(2), farEnd, "far end");
    ExpectPoints(*faces.GetItem(3), {P(0, 0.1f, 0), P(0, 0, 0), P(-0.5f, 0, 0), P(-0.5f, 0.1f, 0)},
                 "first side");
    ExpectPoints(*faces.GetItem(6), {P(0, 0, 0), P(0, 0, 0.04f), P(-0.5f, 0, 0.04f), P(-0.5f, 0, 0)},
                 "last side");
    EXPECT_EQ(faces.GetItem(3)->GetfaceMaterialType(), fmt_CST);
    ExpectPoints(*faces.GetItem(7), {P(0, 0, 0.02f), P(0, 0.1f, 0.02f)}, "line strip");

    const std::vector<TPoint3D> drawn = PointsOf(*element->GetdrawingFaces().GetItem(1));
    element->SetupdateFacePoints(true);
    element->RecalculateDrawingData();
    EXPECT_EQ(PointsOf(*element->GetdrawingFaces().GetItem(1)), drawn) << "a rebuild leaves the section";
    ExpectPoints(*element->GetallFaces().GetItem(1), nearEnd, "near end after a rebuild");
}

// Node (1000, 200, 300); the section's rectangle runs x 0..0, y 0..100; length 500. In metres: x 1.0,
// y 0.2 .. 0.3, z 0.3 -+ 0.25.
TEST(MemberElement, BoundingVolumeTakesInTheElementAtItsNode)
{
    auto node = DorvCreate<DorvNodeClass>(nullptr);
    node->Setpoint({1000, 200, 300});
    auto element = DorvCreate<TestSectionElement>(nullptr);
    element->Setlength(500);

    const TDorvVolumeF alone = element->GetboundingVolume();
    EXPECT_EQ(alone, element->GetEmptyBoundingVolume()) << "without a node the base's volume";

    element->Setnode(node.get());
    const TDorvVolumeF volume = element->GetboundingVolume();
    EXPECT_FLOAT_EQ(volume.Left, 1.0f);
    EXPECT_FLOAT_EQ(volume.Right, 1.0f);
    EXPECT_FLOAT_EQ(volume.Bottom, 0.2f);
    EXPECT_FLOAT_EQ(volume.Top, 0.3f);
    EXPECT_FLOAT_EQ(volume.Back, 0.05f);
    EXPECT_FLOAT_EQ(volume.Front, 0.55f);
}

// -------------------- Element: 2D drawing --------------------

// The world drawing fixture maps world (x, y) to pixel (2x + 100, 200 - 2y). The element's node stands
// at (50, 50): its square of 20 covers x and y 40..60, pixels x 180..220 and y 80..120, centre (200, 100).
class MemberElementDrawing : public WorldDrawingTest
{
protected:
    MemberElementDrawing()
    {
        node_->Setpoint({50, 50, 0});
        element_->Setnode(node_.get());
        element_->Setnumber(7);
    }

    void Draw(DorvObjectClass* selectedObject = nullptr)
    {
        StartAfresh();
        element_->DrawTo(box_, *systemData_, selectedObject, nullptr);
    }

    std::unique_ptr<DorvSystemDataClass> systemData_ = DorvCreate<DorvSystemDataClass>(nullptr);
    std::unique_ptr<DorvNodeClass> node_ = DorvCreate<DorvNodeClass>(nullptr);
    std::unique_ptr<TestDrawnElement> element_ = DorvCreate<TestDrawnElement>(nullptr);
};

const QRgb blue = qRgb(0, 0, 255);
const QRgb black = qRgb(0, 0, 0);
const QRgb white = qRgb(255, 255, 255);
// The settings' selected colour 0x000080FF: red FF, green 80.
const QRgb orange = qRgb(255, 0x80, 0);

TEST_F(MemberElementDrawing, FillsAndOutlinesThe2DFacesAtTheNodeWithAClickPolygon)
{
    Draw();
    EXPECT_EQ(Pixel(200, 100), blue) << "filled in the draw colour";
    EXPECT_EQ(Pixel(180, 100), blue) << "the outline in the draw colour";
    EXPECT_EQ(Pixel(170, 100), white);
    EXPECT_EQ(Pixel(250, 50), white) << "the 3D-only face (pixels 240..260, 40..60) is not drawn";
    EXPECT_EQ(Pixel(150, 50), white) << "the hole face (pixels 140..160, 40..60) is not drawn";
    EXPECT_EQ(HitID(3, 200, 100), 7) << "the element's number in its click list";
    EXPECT_EQ(HitID(3, 225, 100), 0);
    EXPECT_EQ(element_->draw2DWhileScaling, std::vector<bool>{true});
    EXPECT_FALSE(element_->Getdraw2D());
}

TEST_F(MemberElementDrawing, PenAndBrushFollowSelectionAndOutput)
{
    struct Case
    {
        const char* name;
        bool printToPrinter;
        bool printColor;
        bool printToPDF;
        bool selected;
        bool isSelectedObject;
        QRgb outline;
        QRgb inside;
    };
    const Case cases[] = {
        {"screen", false, false, false, false, false, blue, blue},
        {"selected object", false, false, false, false, true, orange, blue},
        {"selected flag", false, false, false, true, false, blue, orange},
        {"both", false, false, false, true, true, orange, orange},
        {"monochrome printer", true, false, false, true, true, black, black},
        {"colour printer", true, true, false, true, true, blue, blue},
        {"PDF", false, false, true, false, false, blue, white},
    };
    for (const Case& c : cases) {
        systemData_->SetprintToPrinter(c.printToPrinter);
        systemData_->SetprintColor(c.printColor);
        systemData_->SetprintToPDF(c.printToPDF);
        element_->Setselected(c.selected);
        Draw(c.isSelectedObject ? static_cast<DorvObjectClass*>(element_.get()) : node_.get());
        EXPECT_EQ(Pixel(180, 100), c.outline) << c.name;
        EXPECT_EQ(Pixel(200, 100), c.inside) << c.name;
    }
    systemData_->SetprintToPrinter(false);
    systemData_->SetprintToPDF(false);
    systemData_->SetdrawSelected(false);
    element_->Setselected(false);
    Draw(element_.get());
    EXPECT_EQ(Pixel(180, 100), blue) << "the selected object in the draw colour when the settings hide it";
}

TEST_F(MemberElementDrawing, CanvasPenAndBrushAreKept)
{
    StartAfresh();
    canvas_->setPen(QPen(Qt::green, 0));
    canvas_->setBrush(QBrush(Qt::cyan));
    element_->DrawTo(box_, *systemData_, element_.get(), nullptr);
    EXPECT_EQ(canvas_->pen().color(), QColor(Qt::green));
    EXPECT_EQ(canvas_->brush().color(), QColor(Qt::cyan));
}

// Turned by 45 degrees the square's corner reaches 10 sqrt 2 = 14.14 from the node: pixel x 228.3.
// Placed on the member, the faces move by (0, 20): pixels y 40..80.
TEST_F(MemberElementDrawing, FacesAreTurnedAndPlacedOnTheMemberUnlessDrawnOnTheAxis)
{
    element_->SetrotationAngle(45);
    Draw();
    EXPECT_EQ(HitID(3, 226, 100), 7);
    EXPECT_EQ(HitID(3, 218, 82), 0) << "the corner of the unturned square is outside the turned one";

    element_->SetrotationAngle(0);
    element_->placeShift = P(0, 20);
    Draw();
    EXPECT_EQ(HitID(3, 200, 60), 7);
    EXPECT_EQ(HitID(3, 200, 100), 0);
    element_->SetdrawOnAxis(true);
    Draw();
    EXPECT_EQ(HitID(3, 200, 100), 7);
}

// A circular hole of depth 40 at the node: radius 20, 40 pixels. Its outline is drawn, not filled.
TEST_F(MemberElementDrawing, HoleOutlineIsDrawnUnfilled)
{
    auto hole = NewHole();
    hole->SetshapeType(est_Circle);
    hole->Setdepth(40);
    hole->Setnode(node_.get());
    StartAfresh();
    hole->DrawTo(box_, *systemData_, nullptr, nullptr);
    EXPECT_TRUE(InkNear(240, 100));
    EXPECT_TRUE(InkNear(200, 60));
    EXPECT_EQ(Pixel(200, 100), white);
    EXPECT_EQ(Pixel(230, 100), white);
}

// -------------------- Hole: sizes, limits and positions --------------------

TEST(MemberHole, NewHoleIsAnAppliedTenByTenRectangleWritingOnlyItsSizes)
{
    auto hole = NewHole();
    EXPECT_TRUE(hole->GettoApply());
    EXPECT_EQ(hole->GetholeType(), ht_AlongZ);
    EXPECT_EQ(hole->GetshapeType(), est_Rectangle);
    EXPECT_EQ(hole->GetsourceType(), hst_User);
    EXPECT_EQ(hole->GetpositionX(), 0.1);
    EXPECT_EQ(hole->GetpositionY(), 0.5);
    EXPECT_EQ(hole->Getsegments(), 4);
    EXPECT_EQ(hole->Getdepth(), 10);
    EXPECT_EQ(hole->Getwidth(), 10);
    EXPECT_EQ(hole->Getlength(), 10);
    const DorvXmlAttributes attributes = AttributesOf(*hole);
    EXPECT_EQ(AttributeNames(attributes), (QStringList{"Depth", "Width", "Length"}));
    EXPECT_EQ(attributes.value(QStringLiteral("Width")), QStringLiteral("10"));

    auto bare = DorvCreate<DorvMemberHoleClass>(nullptr);
    EXPECT_EQ(bare->Getdepth(), -1) << "a hole made plainly keeps the element's unset sizes";
}

// Depth 50, stored width 80, length 100 from location 1000: untapered the circle is 50 across; tapered it
// runs 50 + 30 x (d - 1000) / 100: 50, 65, 80 at 1000, 1050, 1100.
TEST(MemberHole, CircleWidthIsItsDepthUnlessTapered)
{
    auto hole = NewHole();
    hole->SetshapeType(est_Circle);
    hole->Setdepth(50);
    hole->Setwidth(80);
    hole->Setlength(100);
    hole->Setlocation(1000);
    EXPECT_EQ(hole->Getwidth(), 50);
    EXPECT_EQ(AttributesOf(*hole).value(QStringLiteral("Width")), QStringLiteral("50"));
    EXPECT_EQ(hole->DiameterOnDistance(1100), 50) << "untapered the size is the same all along";

    hole->SetapplyTaper(true);
    EXPECT_EQ(hole->Getwidth(), 80);
    EXPECT_EQ(AttributesOf(*hole).value(QStringLiteral("Width")), QStringLiteral("80"));
    const double expected[][2] = {{1000, 50}, {1050, 65}, {1100, 80}, {900, 20}};
    for (const auto& [distance, size] : expected) {
        EXPECT_DOUBLE_EQ(hole->DiameterOnDistance(distance), size) << distance;
    }

    hole->SetshapeType(est_Square);
    EXPECT_EQ(hole->Getwidth(), 50) << "a square is as wide as it is deep";
    hole->SetshapeType(est_Oval);
    EXPECT_EQ(hole->Getwidth(), 80);

    hole->Setlength(0);
    EXPECT_EQ(hole->DiameterOnDistance(1050), 0) << "no length: no division by zero";
}

TEST(MemberHole, IsOnADistanceWithinItsRoundedExtentBoundsIncluded)
{
    struct Case
    {
        HoleTypeSet type;
        double position;
        double location;
        double distance;
        bool on;
    };
    // Along z at 2000.4 (rounded 2000), width 100: 1950 .. 2050. Along x from 999.5 (rounded to the even
    // 1000) over 100.5 (rounded 100): 1000 .. 1100.
    const Case cases[] = {
        {ht_AlongZ, 2000.4, 0, 1950, true},        {ht_AlongZ, 2000.4, 0, 2050, true},
        {ht_AlongZ, 2000.4, 0, 2050.5, false},     {ht_AlongZ, 2000.4, 0, 1949.9, false},
        {ht_AlongY, 2000.4, 0, 2000, true},        {ht_AlongX, 2000.4, 999.5, 1000, true},
        {ht_AlongX, 2000.4, 999.5, 1100, true},    {ht_AlongX, 2000.4, 999.5, 999.9, false},
        {ht_AlongX, 2000.4, 999.5, 1100.2, false}, {ht_AlongX, 2000.4, 999.5, 2000, false},
    };
    for (const Case& c : cases) {
        auto hole = NewHole();
        hole->SetholeType(c.type);
        hole->SetpositionX(c.position);
        hole->Setlocation(c.location);
        hole->Setwidth(100);
        hole->Setlength(100.5);
        EXPECT_EQ(hole->IsHoleOnDistance(c.distance), c.on) << c.type << " at " << c.distance;
    }
}

TEST(MemberHole, ActualPositionsRoundHalvesToTheEvenMillimetre)
{
    const double cases[][2] = {{2000.5, 2000}, {2001.5, 2002}, {2000.4, 2000}, {-0.5, 0}, {0.1, 0}};
    for (const auto& [value, rounded] : cases) {
        auto hole = NewHole();
        hole->SetpositionX(value);
        hole->SetpositionY(value);
        hole->SetpositionZ(value);
        hole->Setlocation(value);
        hole->Setlength(value);
        EXPECT_EQ(hole->GetactualPositionX(), rounded) << value;
        EXPECT_EQ(hole->GetactualPositionY(), rounded) << value;
        EXPECT_EQ(hole->GetactualPositionZ(), rounded) << value;
        EXPECT_EQ(hole->GetactualLength(), rounded) << value;
        EXPECT_EQ(hole->GetactualLocation(), rounded) << "across the member the location is PositionX";
    }
    auto hole = NewHole();
    hole->SetholeType(ht_AlongX);
    hole->SetpositionX(10);
    hole->Setlocation(2001.5);
    EXPECT_EQ(hole->GetactualLocation(), 2002) << "along x the location is Location";
}

TEST(MemberHole, LimitsOfTheEditors)
{
    auto hole = NewHole();
    hole->Setwidth(100);
    hole->Setdepth(60);
    EXPECT_EQ(hole->GetcornerRadiusMax(), 30);
    EXPECT_EQ(hole->GetcornerRadiusMin(), 0);
    EXPECT_EQ(hole->GetdepthMin(), 10);
    EXPECT_EQ(hole->GetpositionYMax(), 40);
    EXPECT_EQ(hole->GetpositionYMin(), 40);
    hole->SetshapeType(est_Circle);
    EXPECT_EQ(hole->GetdepthMin(), 2);
    hole->SetshapeType(est_Square);
    EXPECT_EQ(hole->GetdepthMin(), 10);
}

struct HoleChangeCase
{
    const char* name;
    std::function<void(DorvMemberHoleClass&)> change;
    Marks marks;
};

// Positions and settings count for the calculation; the outline's shape also for the picture; the label
// only for the file. The same value (reals within 1e-6) marks nothing.
TEST(MemberHole, ChangesMarkWhatTheyAffect)
{
    using H = DorvMemberHoleClass;
    const HoleChangeCase cases[] = {
        {"toApply", [](H& h) { h.SettoApply(false); }, {true, true, false}},
        {"holeType", [](H& h) { h.SetholeType(ht_AlongY); }, {true, true, false}},
        {"segments", [](H& h) { h.Setsegments(6); }, {true, true, false}},
        {"applyTaper", [](H& h) { h.SetapplyTaper(true); }, {true, true, false}},
        {"positionX", [](H& h) { h.SetpositionX(300); }, {true, true, false}},
        {"positionY", [](H& h) { h.SetpositionY(0.6); }, {true, true, false}},
        {"positionZ", [](H& h) { h.SetpositionZ(5); }, {true, true, false}},
        {"location", [](H& h) { h.Setlocation(20); }, {true, true, false}},
        {"shapeType", [](H& h) { h.SetshapeType(est_Oval); }, {true, true, true}},
        {"sourceType", [](H& h) { h.SetsourceType(hst_Fastener); }, {true, true, true}},
        {"roundCorner", [](H& h) { h.SetroundCorner(true); }, {true, true, true}},
        {"cornerRadius", [](H& h) { h.SetcornerRadius(2); }, {true, true, true}},
        {"holeLabel", [](H& h) { h.SetholeLabel(QStringLiteral("A")); }, {true, false, false}},
        {"same positionX", [](H& h) { h.SetpositionX(0.1 + 5e-7); }, {false, false, false}},
        {"same cornerRadius", [](H& h) { h.SetcornerRadius(5e-7); }, {false, false, false}},
        {"same shape", [](H& h) { h.SetshapeType(est_Rectangle); }, {false, false, false}},
        {"same toApply", [](H& h) { h.SettoApply(true); }, {false, false, false}},
        {"same label", [](H& h) { h.SetholeLabel(QString()); }, {false, false, false}},
    };
    for (const HoleChangeCase& c : cases) {
        auto hole = NewHole();
        ClearMarks(*hole);
        c.change(*hole);
        EXPECT_EQ(MarksOf(*hole), c.marks) << c.name;
    }
}

TEST(MemberHole, LabelKeepsItsFirstEightCharacters)
{
    auto hole = NewHole();
    hole->SetholeLabel(QStringLiteral("ABCDEFGHIJ"));
    EXPECT_EQ(hole->GetholeLabel(), QStringLiteral("ABCDEFGH"));
    ClearMarks(*hole);
    hole->SetholeLabel(QStringLiteral("ABCDEFGHIJ"));
    EXPECT_FALSE(hole->Getmodified()) << "the same over-long text again is no change";
}

TEST(MemberHole, SamePropertiesCompareDirectionShapeHeightAndSize)
{
    const auto make = [] {
        auto hole = NewHole();
        hole->SetshapeType(est_Circle);
        hole->Setdepth(50);
        hole->Setwidth(80);
        hole->SetpositionY(300.2);
        hole->SetpositionX(1000);
        return hole;
    };
    struct Case
    {
        const char* name;
        std::function<void(DorvMemberHoleClass&)> change;
        bool same;
    };
    const Case cases[] = {
        {"as made", [](DorvMemberHoleClass&) {}, true},
        {"other position along", [](DorvMemberHoleClass& h) { h.SetpositionX(4000); }, true},
        {"height within the rounding", [](DorvMemberHoleClass& h) { h.SetpositionY(299.6); }, true},
        {"stored width unread", [](DorvMemberHoleClass& h) { h.Setwidth(90); }, true},
        {"other height", [](DorvMemberHoleClass& h) { h.SetpositionY(301); }, false},
        {"other depth", [](DorvMemberHoleClass& h) { h.Setdepth(51); }, false},
        {"tapered", [](DorvMemberHoleClass& h) { h.SetapplyTaper(true); }, false},
        {"other shape", [](DorvMemberHoleClass& h) { h.SetshapeType(est_Square); }, false},
        {"other direction", [](DorvMemberHoleClass& h) { h.SetholeType(ht_AlongY); }, false},
    };
    const auto reference = make();
    for (const Case& c : cases) {
        auto other = make();
        c.change(*other);
        EXPECT_EQ(reference->HasSameProperties(*other), c.same) << c.name;
    }
}

// -------------------- Hole: persistence and paste --------------------

TEST(MemberHole, DataFileWritesChangedSettingsInOrderThenTheSizes)
{
    auto hole = NewHole();
    hole->SetshapeType(est_Circle);
    hole->Setdepth(50);
    hole->Setwidth(80);
    hole->SettoApply(false);
    hole->SetpositionX(2000);
    hole->SetpositionY(300);
    hole->Setlocation(5);
    hole->SetholeType(ht_AlongX);
    hole->SetsourceType(hst_DraftPipe);
    hole->SetholeLabel(QStringLiteral("<P&1>"));
    hole->Setsegments(8);
    hole->SetapplyTaper(true);
    hole->SetroundCorner(true);
    hole->SetcornerRadius(4.5);
    hole->SetpositionZ(7);
    hole->Setsign(-1);

    const DorvXmlAttributes attributes = AttributesOf(*hole);
    EXPECT_EQ(AttributeNames(attributes),
              (QStringList{"Sign", "ToApply", "PositionX", "PositionY", "Location", "HoleType", "ShapeType",
                           "SourceType", "HoleLabel", "Segments", "ApplyTaper", "RoundCorner", "CorneRradius",
                           "Depth", "Width", "Length"}));
    EXPECT_EQ(attributes.value(QStringLiteral("ToApply")), QStringLiteral("0"));
    EXPECT_EQ(attributes.value(QStringLiteral("ApplyTaper")), QStringLiteral("-1"));
    EXPECT_EQ(attributes.value(QStringLiteral("HoleType")), QStringLiteral("ht_AlongX"));
    EXPECT_EQ(attributes.value(QStringLiteral("SourceType")), QStringLiteral("hst_DraftPipe"));

    const auto read = XmlRoundTrip(*hole);
    ASSERT_NE(read, nullptr);
    EXPECT_FALSE(read->GettoApply());
    EXPECT_EQ(read->GetshapeType(), est_Circle);
    EXPECT_EQ(read->GetholeType(), ht_AlongX);
    EXPECT_EQ(read->GetsourceType(), hst_DraftPipe);
    EXPECT_EQ(read->GetholeLabel(), QStringLiteral("<P&1>"));
    EXPECT_EQ(read->Getsegments(), 8);
    EXPECT_TRUE(read->GetapplyTaper());
    EXPECT_TRUE(read->GetroundCorner());
    EXPECT_EQ(read->GetcornerRadius(), 4.5);
    EXPECT_EQ(read->GetpositionX(), 2000);
    EXPECT_EQ(read->GetpositionY(), 300);
    EXPECT_EQ(read->Getlocation(), 5);
    EXPECT_EQ(read->Getdepth(), 50);
    EXPECT_EQ(read->Getwidth(), 80);
    EXPECT_EQ(read->Getsign(), -1);
    EXPECT_EQ(read->GetpositionZ(), 0) << "the third coordinate is not in the file";
}

TEST(MemberHole, DataFileReadsNamesWithoutRegardToCaseAndCutsTheLabel)
{
    const auto hole = ReadXml<DorvMemberHoleClass>(XmlDocument(QStringLiteral(
        "<DorvMemberHoleClass holetype=\"HT_ALONGY\" SHAPETYPE=\"est_Strip\" holelabel=\"ABCDEFGHIJ\" "
        "corneRradius=\"3\" TOAPPLY=\"0\" depth=\"40\" WIDTH=\"70\" length=\"20\"/>")));
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->GetholeType(), ht_AlongY);
    EXPECT_EQ(hole->GetshapeType(), est_Strip);
    EXPECT_EQ(hole->GetholeLabel(), QStringLiteral("ABCDEFGH"));
    EXPECT_EQ(hole->GetcornerRadius(), 3);
    EXPECT_FALSE(hole->GettoApply());
    EXPECT_EQ(hole->Getdepth(), 40);
    EXPECT_EQ(hole->Getwidth(), 70);
    EXPECT_EQ(hole->Getlength(), 20);
}

TEST(MemberHole, PasteGoesThroughTheSettersLeavingTheThirdCoordinateSignAndNode)
{
    auto source = NewHole();
    source->SetshapeType(est_Circle);
    source->Setdepth(50);
    source->Setwidth(80);
    source->Setlength(30);
    source->SetpositionX(1500);
    source->SetpositionY(250);
    source->SetpositionZ(9);
    source->Setlocation(12);
    source->SetrotationAngle(90);
    source->SetholeType(ht_AlongY);
    source->SetsourceType(hst_Fastener);
    source->SetholeLabel(QStringLiteral("F2"));
    source->Setsegments(2);
    source->SetroundCorner(true);
    source->SetcornerRadius(5);
    source->SettoApply(false);
    source->Setsign(-1);
    source->SetnodeIndex(4);

    auto target = NewHole();
    ClearMarks(*target);
    source->PastePropertiesTo(*target, true);
    EXPECT_EQ(target->GetshapeType(), est_Circle);
    EXPECT_EQ(target->Getdepth(), 50);
    EXPECT_EQ(target->GetsaveData().Width, 50) << "the width as read: an untapered circle's depth";
    EXPECT_EQ(target->Getlength(), 30);
    EXPECT_EQ(target->GetpositionX(), 1500);
    EXPECT_EQ(target->GetpositionY(), 250);
    EXPECT_EQ(target->Getlocation(), 12);
    EXPECT_EQ(target->GetrotationAngle(), 90);
    EXPECT_EQ(target->GetholeType(), ht_AlongY);
    EXPECT_EQ(target->GetsourceType(), hst_Fastener);
    EXPECT_EQ(target->GetholeLabel(), QStringLiteral("F2"));
    EXPECT_EQ(target->Getsegments(), 2);
    EXPECT_TRUE(target->GetroundCorner());
    EXPECT_EQ(target->GetcornerRadius(), 5);
    EXPECT_FALSE(target->GettoApply());
    EXPECT_EQ(target->GetpositionZ(), 0);
    EXPECT_EQ(target->Getsign(), 1);
    EXPECT_EQ(target->GetnodeIndex(), 0);
    EXPECT_EQ(MarksOf(*target), (Marks{true, true, true}));
}

// -------------------- Hole: outline --------------------

// A circle of depth 50: radius 25, 0 to 360 degrees every 10 (37 points) and the end point again.
TEST(MemberHole, CircleOutlineEveryTenDegrees)
{
    auto hole = NewHole();
    hole->SetshapeType(est_Circle);
    hole->Setdepth(50);
    const DorvFaceClass& face = OutlineOf(*hole);
    EXPECT_EQ(face.GetfaceType(), fct_For2DHole);
    ASSERT_EQ(face.GetnumberOfFacePoints(), 38);
    ExpectPoint(face.GetFacePoint(1)->Getpoint(), P(25, 0), "0 degrees");
    ExpectPoint(face.GetFacePoint(10)->Getpoint(), P(0, 25), "90 degrees");
    ExpectPoint(face.GetFacePoint(19)->Getpoint(), P(-25, 0), "180 degrees");
    ExpectPoint(face.GetFacePoint(38)->Getpoint(), P(25, 0), "360 degrees");
}

// An oval 100 wide and 60 deep: half-axes 50 along the member and 30 across.
TEST(MemberHole, OvalOutlineOnItsHalfAxes)
{
    auto hole = NewHole();
    hole->SetshapeType(est_Oval);
    hole->Setwidth(100);
    hole->Setdepth(60);
    const DorvFaceClass& face = OutlineOf(*hole);
    ASSERT_EQ(face.GetnumberOfFacePoints(), 38);
    ExpectPoint(face.GetFacePoint(1)->Getpoint(), P(50, 0), "0 degrees");
    ExpectPoint(face.GetFacePoint(10)->Getpoint(), P(0, 30), "90 degrees");
    ExpectPoint(face.GetFacePoint(28)->Getpoint(), P(0, -30), "270 degrees");
}

TEST(MemberHole, RectangularShapesAreClosedRectangles)
{
    for (const ElementShapeTypeSet shape : {est_Rectangle, est_Strip}) {
        auto hole = NewHole();
        hole->SetshapeType(shape);
        hole->Setwidth(100);
        hole->Setdepth(60);
        ExpectPoints(OutlineOf(*hole), {P(-50, -30), P(50, -30), P(50, 30), P(-50, 30), P(-50, -30)},
                     "rectangle");
    }
    auto square = NewHole();
    square->SetshapeType(est_Square);
    square->Setwidth(100);
    square->Setdepth(60);
    ExpectPoints(OutlineOf(*square), {P(-30, -30), P(30, -30), P(30, 30), P(-30, 30), P(-30, -30)}, "square");
}

// 100 x 60 with corners of radius 10: each quarter arc is 10 points 10 degrees apart and its end again,
// so 1 + 4 x 11 + 1 points. Its area is the rectangle less, at each corner, the square r^2 outside the
// inscribed 9-chord polygon of 9 x r^2 sin(10 deg) / 2 = 78.1417: 6000 - 4 x 21.8583 = 5912.567.
TEST(MemberHole, RoundedCornersBulgeOutwardsAnticlockwise)
{
    auto hole = NewHole();
    hole->Setwidth(100);
    hole->Setdepth(60);
    hole->SetroundCorner(true);
    hole->SetcornerRadius(10);
    const DorvFaceClass& face = OutlineOf(*hole);
    ASSERT_EQ(face.GetnumberOfFacePoints(), 46);
    ExpectPoint(face.GetFacePoint(1)->Getpoint(), P(-40, -30), "start on the bottom edge");
    ExpectPoint(face.GetFacePoint(2)->Getpoint(), P(40, -30), "lower right corner, 270 degrees");
    ExpectPoint(face.GetFacePoint(12)->Getpoint(), P(50, -20), "lower right corner, 360 degrees");
    ExpectPoint(face.GetFacePoint(13)->Getpoint(), P(50, 20), "upper right corner, 0 degrees");
    ExpectPoint(face.GetFacePoint(23)->Getpoint(), P(40, 30), "upper right corner, 90 degrees");
    ExpectPoint(face.GetFacePoint(24)->Getpoint(), P(-40, 30), "upper left corner, 90 degrees");
    ExpectPoint(face.GetFacePoint(34)->Getpoint(), P(-50, 20), "upper left corner, 180 degrees");
    ExpectPoint(face.GetFacePoint(45)->Getpoint(), P(-40, -30), "lower left corner, 270 degrees");
    ExpectPoint(face.GetFacePoint(46)->Getpoint(), P(-40, -30), "closed");
    EXPECT_NEAR(SignedArea(face), 5912.567, 0.01);
}

// Kept 100 x 60 rectangle at PositionY 200; vertical 0.5, horizontal 2, offset 10: x doubles, y halves
// and moves by 0.5 x (10 + 200) = 105: y -15 + 105 = 90 and 15 + 105 = 120.
TEST(MemberHole, FacePointsScaleFromTheKeptOutline)
{
    auto hole = NewHole();
    hole->Setwidth(100);
    hole->Setdepth(60);
    hole->SetpositionY(200);
    hole->RecalculateDrawingData();
    ASSERT_EQ(hole->GetfaceListOrg().count(), 1);
    for (int pass = 0; pass < 2; ++pass) {
        hole->UpdateFacePoints(0.5, 2, 10);
        ExpectPoints(*hole->GetdrawingFaces().GetItem(1),
                     {P(-100, 90), P(100, 90), P(100, 120), P(-100, 120), P(-100, 90)}, "scaled");
    }
    EXPECT_EQ(hole->GethRatio(), 2);
    EXPECT_EQ(hole->GetvRatio(), 0.5);
    ExpectPoints(*hole->GetfaceListOrg().GetItem(1),
                 {P(-50, -30), P(50, -30), P(50, 30), P(-50, 30), P(-50, -30)}, "kept");
    hole->RecalculateDrawingData();
    EXPECT_EQ(hole->GetallFaces().count(), 0) << "a hole outline makes no 3D faces";
}

} // namespace
