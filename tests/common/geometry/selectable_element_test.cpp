#include <gtest/gtest.h>

#include "common/geometry/cutting_plane.h"
#include "common/geometry/face.h"
#include "common/geometry/plane_normal.h"
#include "common/geometry/selectable_element.h"
#include "support/model_round_trips.h"

#include <memory>
#include <vector>

namespace {

// An element whose section is one face of the given points and type, as a subclass draws it: lower-left
// corner at the origin, millimetres.
class SectionElement : public DorvSelectableElementClass
{
public:
    using DorvSelectableElementClass::DorvSelectableElementClass;

    std::vector<TPoint3D> outline{{0, 0, 0}, {90, 0, 0}, {90, 45, 0}, {0, 45, 0}, {0, 0, 0}};
    FaceTypeSet faceType = fct_For23D;
    bool faceDummy = false;
    FaceMaterialTypeSet material = fmt_CST;
    // 1-based numbers of outline points drawn invisible (bridge edges) or Dummy.
    std::vector<int> invisiblePoints;
    std::vector<int> dummyPoints;

    bool CalculateDrawingFaces() override
    {
        DorvSelectableElementClass::CalculateDrawingFaces();
        DorvFaceClass* face = CreateAndAddFace();
        face->SetfaceType(faceType);
        face->Setdummy(faceDummy);
        face->SetfaceMaterialType(material);
        face->Setcolor(0x123456);
        for (const TPoint3D& point : outline) {
            face->CreateAndAddFacePoint(point);
        }
        for (const int index : invisiblePoints) {
            face->GetFacePoint(index)->Setvisible(false);
        }
        for (const int index : dummyPoints) {
            face->GetFacePoint(index)->Setdummy(true);
        }
        return true;
    }
};

// The element class is no registered class of the program (its subclasses are); its snapshot has to
// read back all the same, so the tests register their subclass.
void RegisterSectionElement()
{
    static const bool registered = [] {
        DorvObjectClass::RegisterClass<SectionElement>();
        return true;
    }();
    (void)registered;
}

std::unique_ptr<SectionElement> ElementOfLength(double lengthMm)
{
    auto element = DorvCreate<SectionElement>(nullptr);
    element->Setlength(lengthMm);
    return element;
}

const DorvFaceClass& Built(DorvSelectableElementClass& element, int index)
{
    element.RecalculateDrawingData();
    return *element.GetallFaces().GetItem(index);
}

std::vector<TPoint3D> PointsOf(const DorvFaceClass& face)
{
    std::vector<TPoint3D> points;
    for (int i = 1; i <= face.GetnumberOfFacePoints(); ++i) {
        points.push_back(face.GetFacePoint(i)->Getpoint());
    }
    return points;
}

void ExpectPoints(const std::vector<TPoint3D>& actual, const std::vector<TPoint3D>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].X, expected[i].X, 1e-6) << "point " << i + 1;
        EXPECT_NEAR(actual[i].Y, expected[i].Y, 1e-6) << "point " << i + 1;
        EXPECT_NEAR(actual[i].Z, expected[i].Z, 1e-6) << "point " << i + 1;
    }
}

// The 90 x 45 section drawn from the origin is moved by (-45, -22.5) and turned so that (x, y) becomes
// (0, y, -x); its corners are then (0, -22.5, 45), (0, -22.5, -45), (0, 22.5, -45), (0, 22.5, 45) mm.
std::vector<TPoint3D> EndAt(float xMetres)
{
    return {{xMetres, -0.0225f, 0.045f},
            {xMetres, -0.0225f, -0.045f},
            {xMetres, 0.0225f, -0.045f},
            {xMetres, 0.0225f, 0.045f},
            {xMetres, -0.0225f, 0.045f}};
}

} // namespace

TEST(SelectableElement, StartsWithoutSizeOrPlanes)
{
    auto element = DorvCreate<DorvSelectableElementClass>(nullptr);
    EXPECT_EQ(element->Getdepth(), 0);
    EXPECT_EQ(element->Getwidth(), 0);
    EXPECT_EQ(element->Getlength(), 0);
    EXPECT_EQ(element->GetICuttingPlane(), nullptr);
    EXPECT_EQ(element->GetJCuttingPlane(), nullptr);
    element->Setlength(1200);
    EXPECT_FALSE(element->Getmodified()) << "owners mark the element themselves";
}

TEST(SelectableElement, RectangleWithoutPlanesBecomesABoxBetweenTheEnds)
{
    auto element = ElementOfLength(2400);
    element->RecalculateDrawingData();
    ASSERT_EQ(element->GetallFaces().count(), 6) << "two end faces and one side face per edge";

    const DorvFaceClass& iEnd = Built(*element, 1);
    ExpectPoints(PointsOf(iEnd), EndAt(0));
    EXPECT_EQ(iEnd.GetfaceMaterialType(), fmt_CST);
    EXPECT_EQ(iEnd.Getcolor(), 0x123456);

    std::vector<TPoint3D> jExpected = EndAt(2.4f);
    std::reverse(jExpected.begin(), jExpected.end());
    ExpectPoints(PointsOf(Built(*element, 2)), jExpected);

    // Side face of the first edge: I(2), I(1), J(1), J(2).
    ExpectPoints(
        PointsOf(Built(*element, 3)),
        {{0, -0.0225f, -0.045f}, {0, -0.0225f, 0.045f}, {2.4f, -0.0225f, 0.045f}, {2.4f, -0.0225f, -0.045f}});
    EXPECT_EQ(Built(*element, 6).GetfaceMaterialType(), fmt_CST);
}

struct EndPlaneCase
{
    const char* name;
    LengthDefinitionTypeSet definition;
    double length;
    double ratio;
    TPoint3D normal;
    VAlignementTypeSet vertical;
    // Where the I end face's first point (y = -22.5 mm) and third point (y = +22.5 mm) lie along the
    // axis, in metres.
    float firstX;
    float thirdX;
};

// Worked by hand for the 90 x 45 section (drawn 0..45 high, centred on the axis at 22.5).
// A square plane at offset d lies at x = -d. An inclined plane of normal (1, 1, 0) through (0, h, 0)
// meets a line at height y where x + y = h: x = h - y.
constexpr EndPlaneCase endPlaneCases[] = {
    {"LengthOffsetReachesBeyondTheEnd", ldt_Length, 100, 0, {1, 0, 0}, va_Center, -0.1f, -0.1f},
    // Ratio offsets need a span: an element's planes belong to a member part, so the offset is 0.
    {"RatioOffsetWithoutSpanIsZero", ldt_Ratio, 100, 50, {1, 0, 0}, va_Center, 0, 0},
    {"InclinedCutThroughTheCentre", ldt_Length, 0, 0, {1, 1, 0}, va_Center, 0.0225f, -0.0225f},
    // Top alignment puts the origin at the drawn top, y = 45, not at the solid's top (22.5): x = 45 - y.
    {"InclinedCutPivotsAboutTheDrawnTop", ldt_Length, 0, 0, {1, 1, 0}, va_Top, 0.0675f, 0.0225f},
    // Bottom alignment: the drawn bottom, y = 0: x = -y.
    {"InclinedCutPivotsAboutTheDrawnBottom", ldt_Length, 0, 0, {1, 1, 0}, va_Bottom, 0.0225f, -0.0225f},
};

class SelectableElementEndPlane : public ::testing::TestWithParam<EndPlaneCase>
{};

TEST_P(SelectableElementEndPlane, IEndFaceLiesOnTheCuttingPlane)
{
    const EndPlaneCase& c = GetParam();
    auto owner = DorvCreate<DorvObjectClass>(nullptr);
    auto plane = DorvCreate<DorvCuttingIPlaneClass>(owner.get());
    plane->SetoffsetDefinitionType(c.definition);
    plane->Setlength(c.length);
    plane->Setratio(c.ratio);
    plane->GetplaneNormal()->SetnormalPoint(c.normal);
    plane->SetVAlignement(c.vertical);

    auto element = ElementOfLength(2400);
    element->SetICuttingPlane(plane.get());
    const std::vector<TPoint3D> iEnd = PointsOf(Built(*element, 1));
    ASSERT_EQ(iEnd.size(), 5u);
    EXPECT_NEAR(iEnd[0].X, c.firstX, 1e-6);
    EXPECT_NEAR(iEnd[2].X, c.thirdX, 1e-6);
    EXPECT_NEAR(iEnd[0].Y, -0.0225, 1e-6) << "the cut keeps the section's place across the axis";
    // The J end has no plane: square at the element's length.
    EXPECT_NEAR(PointsOf(Built(*element, 2))[0].X, 2.4, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, SelectableElementEndPlane, ::testing::ValuesIn(endPlaneCases),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(SelectableElement, JCuttingPlaneOffsetAndHorizontalAlignmentMoveTheJEnd)
{
    auto owner = DorvCreate<DorvObjectClass>(nullptr);
    auto plane = DorvCreate<DorvCuttingJPlaneClass>(owner.get());
    plane->Setlength(50);
    // Normal (1, 0, 1) through z = -rect.Right = -90 (ha_Right): x + z = 2450 - 90, so x = 2360 - z.
    plane->GetplaneNormal()->SetnormalPoint({1, 0, 1});
    plane->SetHAlignement(ha_Right);
    auto element = ElementOfLength(2400);
    element->SetJCuttingPlane(plane.get());
    // The J face runs backwards: its last point is the first section corner, z = 45 mm: x = 2315 mm.
    const std::vector<TPoint3D> jEnd = PointsOf(Built(*element, 2));
    ASSERT_EQ(jEnd.size(), 5u);
    EXPECT_NEAR(jEnd[4].X, 2.315, 1e-6);
    // The second corner, z = -45 mm: x = 2405 mm; reversed it is the fourth point.
    EXPECT_NEAR(jEnd[3].X, 2.405, 1e-6);
}

struct IgnoredFaceCase
{
    const char* name;
    FaceTypeSet type;
    bool dummy;
    int expectedFaces;
};

constexpr IgnoredFaceCase faceTypeCases[] = {
    {"For3D", fct_For3D, false, 6},         {"For23D", fct_For23D, false, 6},
    {"For2D", fct_For2D, false, 0},         {"LineStrip", fct_LineStrip, false, 0},
    {"For2DHole", fct_For2DHole, false, 0}, {"Hole", fct_Hole, false, 0},
    {"DummyFor23D", fct_For23D, true, 0},
};

class SelectableElementFaceType : public ::testing::TestWithParam<IgnoredFaceCase>
{};

TEST_P(SelectableElementFaceType, OnlySolidFacesAddToTheSolid)
{
    auto element = ElementOfLength(1000);
    element->faceType = GetParam().type;
    element->faceDummy = GetParam().dummy;
    element->RecalculateDrawingData();
    EXPECT_EQ(element->GetallFaces().count(), GetParam().expectedFaces);
}

INSTANTIATE_TEST_SUITE_P(Cases, SelectableElementFaceType, ::testing::ValuesIn(faceTypeCases),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(SelectableElement, SideFacesJoinConsecutivePointsOnly)
{
    auto element = ElementOfLength(1000);
    element->outline = {{0, 0, 0}, {90, 0, 0}, {90, 45, 0}, {0, 45, 0}};
    element->RecalculateDrawingData();
    EXPECT_EQ(element->GetallFaces().count(), 2 + 3) << "no side face on the closing edge that is not drawn";
}

TEST(SelectableElement, EdgesEndingAtInvisiblePointsAndDummyPointsAreSkipped)
{
    auto invisible = ElementOfLength(1000);
    invisible->invisiblePoints = {3};
    invisible->RecalculateDrawingData();
    // Edges 2-3 and 3-4 touch the invisible point; 1-2 and 4-5 stay.
    ASSERT_EQ(invisible->GetallFaces().count(), 2 + 2);
    EXPECT_FALSE(Built(*invisible, 1).GetFacePoint(3)->Getvisible()) << "end points keep the drawing state";

    auto dummy = ElementOfLength(1000);
    dummy->dummyPoints = {3};
    dummy->RecalculateDrawingData();
    EXPECT_EQ(Built(*dummy, 1).GetnumberOfFacePoints(), 4) << "a Dummy point adds no end point";
    // The remaining points 1, 2, 4, 5 make three side faces, one of them across the left-out corner.
    EXPECT_EQ(dummy->GetallFaces().count(), 2 + 3);
}

TEST(SelectableElement, EndPlaneAlongTheAxisLeavesItsEndFaceEmptyAndNoSideFaces)
{
    auto owner = DorvCreate<DorvObjectClass>(nullptr);
    auto plane = DorvCreate<DorvCuttingIPlaneClass>(owner.get());
    plane->GetplaneNormal()->SetnormalPoint({0, 1, 0});
    auto element = ElementOfLength(1000);
    element->SetICuttingPlane(plane.get());
    element->RecalculateDrawingData();
    ASSERT_EQ(element->GetallFaces().count(), 2);
    EXPECT_EQ(Built(*element, 1).GetnumberOfFacePoints(), 0);
    EXPECT_EQ(Built(*element, 2).GetnumberOfFacePoints(), 5);
}

TEST(SelectableElement, ChangingAPlaneRebuildsTheSolidAfterTheOwnersRedraw)
{
    auto owner = DorvCreate<DorvObjectClass>(nullptr);
    auto plane = DorvCreate<DorvCuttingIPlaneClass>(owner.get());
    auto element = ElementOfLength(1000);
    element->SetICuttingPlane(plane.get());
    EXPECT_NEAR(PointsOf(Built(*element, 1))[0].X, 0, 1e-6);
    plane->Setlength(200);
    element->SetToRedraw();
    EXPECT_NEAR(PointsOf(Built(*element, 1))[0].X, -0.2, 1e-6);
}

TEST(SelectableElement, SnapshotKeepsSectionAndLengthAfterTheSelectableRecord)
{
    RegisterSectionElement();
    auto element = ElementOfLength(2400);
    element->Setdepth(45);
    element->Setwidth(90);
    const QByteArray bytes = SnapshotOf(*element);
    // Class ID, no children, the base record, the selectable record, then this record.
    constexpr qsizetype recordOffset =
        4 + 4 + DorvObjectSaveDataType::Size + DorvSelectableObjectSaveDataType::Size;
    EXPECT_EQ(Int32At(bytes, recordOffset), 32);
    EXPECT_EQ(bytes.size(), recordOffset + 32);

    const auto copy = SnapshotRoundTrip(*element);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Getdepth(), 45);
    EXPECT_EQ(copy->Getwidth(), 90);
    EXPECT_EQ(copy->Getlength(), 2400);
    ExpectRecordSizeRefused(bytes, recordOffset, 24, QStringLiteral("DorvSelectableElementClass"));
}
