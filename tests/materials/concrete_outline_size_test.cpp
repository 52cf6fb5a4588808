#include <gtest/gtest.h>

#include "concrete_test_material.h"
#include "materials/concrete_outline_size.h"
#include "materials/concrete_shapes.h"
#include "materials/material_outline.h"
#include "support/model_round_trips.h"

#include <cmath>

namespace {

using U = ConcreteMaterialUserDefinedOutlineSizeClass;

void DrawRectangle(CommonOutlineClass& outline, TPointI corner, int32_t width, int32_t height)
{
    const TPointI points[] = {corner,
                              {corner.X, corner.Y + height},
                              {corner.X + width, corner.Y + height},
                              {corner.X + width, corner.Y}};
    for (int i = 0; i < 4; ++i) {
        outline.CreateAndAddEdge(points[i], points[(i + 1) % 4], true);
    }
}

void AddRectangularHole(MaterialOutlineClass& outline, TPointI corner, int32_t width, int32_t height)
{
    MaterialHoleOutlineClass* hole = outline.CreateAndAddHole();
    DrawRectangle(*hole, {0, 0}, width, height);
    hole->SetoriginPointX(corner.X);
    hole->SetoriginPointY(corner.Y);
}

class ConcreteOutlineSizeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        material = DorvCreate<TestConcreteMaterial>(nullptr);
        material->family = ct_UDO;
        size = DorvCreate<U>(material.get());
        size->Setname(QStringLiteral("Wall"));
    }

    // 300 wide, 600 deep, its corner at the origin.
    MaterialOutlineClass& Rectangle300x600()
    {
        DrawRectangle(*size->Getoutline(), {0, 0}, 300, 600);
        return *size->Getoutline();
    }

    std::unique_ptr<TestConcreteMaterial> material;
    std::unique_ptr<U> size;
};

} // namespace

// -------------------- Properties --------------------

TEST_F(ConcreteOutlineSizeTest, RectangleSumsToItsClosedForms)
{
    Rectangle300x600();

    ASSERT_TRUE(size->RecalculateProperties());

    // 2 mm cells, test points at 1, 3, .. 299 across and 1, 3, .. 599 up: 150 x 300 cells tile it exactly.
    // csa = 300 x 600; Ixx = 300 x 600^3 / 12 = 5400e6; Iyy = 600 x 300^3 / 12 = 1350e6 mm4;
    // Zxx = Ixx / 300 = 18000e3, Zyy = Iyy / 150 = 9000e3, Sxx = 300 x 600^2 / 4 = 27000e3 mm3;
    // Rxx = 600 / sqrt(12) = 173.205 mm.
    EXPECT_NEAR(size->Getcsa(), 180000, 1e-6);
    EXPECT_NEAR(size->GetIxx(), 5400, 1e-6);
    EXPECT_NEAR(size->GetIyy(), 1350, 1e-6);
    EXPECT_NEAR(size->GetZxx(), 18000, 1e-6);
    EXPECT_NEAR(size->GetZyy(), 9000, 1e-6);
    EXPECT_NEAR(size->GetSxx(), 27000, 1e-6);
    EXPECT_NEAR(size->GetRxx(), 173.205, 1e-3);
    EXPECT_NEAR(size->GetCx(), 150, 1e-9);
    EXPECT_NEAR(size->GetCy(), 300, 1e-9);
    EXPECT_NEAR(size->GetsectionArea(), 180000, 1e-6);
}

TEST_F(ConcreteOutlineSizeTest, CellsAreAFiveHundredthOfTheExtentAndNeverBelowTwoMillimetres)
{
    struct Case
    {
        double extent;
        int cell;
    };
    const Case cases[] = {{300, 2}, {1000, 2}, {1200, 2}, {1499, 2}, {1500, 3}, {5000, 10}};
    for (const Case& c : cases) {
        EXPECT_EQ(U::CellSize(c.extent), c.cell) << c.extent;
    }
}

TEST_F(ConcreteOutlineSizeTest, CentredHoleIsTakenAwayFromAreaAndProperties)
{
    // A 100 wide, 200 deep hole in the middle: x 100..200, y 200..400.
    AddRectangularHole(Rectangle300x600(), {100, 200}, 100, 200);
    ASSERT_TRUE(size->Getoutline()->Validate(QString(), false));

    ASSERT_TRUE(size->RecalculateProperties());

    // csa = 180000 - 100 x 200 = 160000; the centroid stays at (150, 300);
    // Ixx = 5400e6 - 100 x 200^3 / 12 = 5400e6 - 66.667e6 = 5333.333e6;
    // Iyy = 1350e6 - 200 x 100^3 / 12 = 1350e6 - 16.667e6 = 1333.333e6.
    EXPECT_NEAR(size->Getcsa(), 160000, 1e-6);
    EXPECT_NEAR(size->GetIxx(), 5333.333, 1e-3);
    EXPECT_NEAR(size->GetIyy(), 1333.333, 1e-3);
    EXPECT_NEAR(size->GetsectionArea(), 160000, 1e-6);
    const TPoint3D centroid = size->GetCentroidXY();
    EXPECT_NEAR(centroid.X, 150, 1e-3);
    EXPECT_NEAR(centroid.Y, 300, 1e-3);
}

TEST_F(ConcreteOutlineSizeTest, HoleOffCentreMovesTheCentroidAway)
{
    // A 100 x 100 hole at x 100..200, y 400..500 (its centre at y = 450).
    AddRectangularHole(Rectangle300x600(), {100, 400}, 100, 100);

    ASSERT_TRUE(size->RecalculateProperties());

    // A = 180000 - 10000 = 170000; y = (180000 x 300 - 10000 x 450) / 170000 = 291.176;
    // Ixx = 5400e6 + 180000 x 8.824^2 - (100^4 / 12 + 10000 x 158.824^2)
    //     = 5400e6 + 14.014e6 - 8.333e6 - 252.249e6 = 5153.431e6;
    // Iyy = 1350e6 - 100^4 / 12 = 1341.667e6 (the hole is centred across).
    EXPECT_NEAR(size->Getcsa(), 170000, 1e-6);
    EXPECT_NEAR(size->GetCy(), 291.176, 1e-3);
    EXPECT_NEAR(size->GetIxx(), 5153.431, 1e-3);
    EXPECT_NEAR(size->GetIyy(), 1341.667, 1e-3);
    EXPECT_NEAR(size->GetsectionArea(), 170000, 1e-6);
    EXPECT_NEAR(size->GetCentroidXY().Y, 291.176, 1e-3);
}

TEST_F(ConcreteOutlineSizeTest, PropertiesNotWorkedFromTheOutlineStayAsEntered)
{
    Rectangle300x600();
    size->SetJxy(12.5);
    size->SetZmax(7);

    size->RecalculateProperties();

    EXPECT_EQ(size->GetJxy(), 12.5);
    EXPECT_EQ(size->GetZmax(), 7);
}

// -------------------- Entry check and drawing --------------------

TEST_F(ConcreteOutlineSizeTest, InvalidOutlineFailsTheEntryCheck)
{
    struct Case
    {
        const char* name;
        int edges; // of the 300 x 600 rectangle's four
        bool valid;
    };
    const Case cases[] = {{"closed", 4, true}, {"open", 3, false}, {"two nodes", 1, false}};
    for (const Case& c : cases) {
        SetUp();
        const TPointI points[] = {{0, 0}, {0, 600}, {300, 600}, {300, 0}};
        for (int i = 0; i < c.edges; ++i) {
            size->Getoutline()->CreateAndAddEdge(points[i], points[(i + 1) % 4], true);
        }
        QStringList messages;
        EXPECT_EQ(size->ValidateInput(&messages), c.valid) << c.name;
        EXPECT_EQ(messages.contains(QStringLiteral("Material outline is not valid.")), !c.valid) << c.name;
    }
}

TEST_F(ConcreteOutlineSizeTest, OverlappingHolesFailTheEntryCheck)
{
    MaterialOutlineClass& outline = Rectangle300x600();
    AddRectangularHole(outline, {100, 100}, 100, 100);
    AddRectangularHole(outline, {50, 50}, 200, 200);
    QStringList messages;
    EXPECT_FALSE(size->ValidateInput(&messages));
    EXPECT_EQ(messages, QStringList{QStringLiteral("Material outline is not valid.")});
}

TEST_F(ConcreteOutlineSizeTest, DrawsTheOutlineItsHolesAndTheMergedSolid)
{
    AddRectangularHole(Rectangle300x600(), {100, 200}, 100, 200);

    size->RefreshData();
    const DorvFaceListClass& faces = size->GetdrawingFaces();

    ASSERT_EQ(faces.count(), 3);
    EXPECT_EQ(faces.GetItem(1)->GetfaceType(), fct_For2D);
    EXPECT_EQ(faces.GetItem(1)->GetfaceMaterialType(), fmt_CUDO);
    EXPECT_EQ(faces.GetItem(1)->GetnumberOfFacePoints(), 5);
    EXPECT_EQ(faces.GetItem(2)->GetfaceType(), fct_For2DHole);
    EXPECT_EQ(faces.GetItem(2)->GetFacePoint(1)->GetX(), 100);
    EXPECT_EQ(faces.GetItem(2)->GetFacePoint(1)->GetY(), 200);
    EXPECT_EQ(faces.GetItem(3)->GetfaceType(), fct_For3D);
    int holePoints = 0;
    for (const DorvFacePointClass* point : faces.GetItem(3)->GetfacePoints()) {
        holePoints += point->GetisHole() ? 1 : 0;
    }
    EXPECT_GE(holePoints, 5);
}

TEST_F(ConcreteOutlineSizeTest, OutlineOfTwoNodesDrawsNothing)
{
    size->Getoutline()->CreateAndAddEdge({0, 0}, {100, 0}, true);
    size->RefreshData();
    EXPECT_EQ(size->numberOfFaces(), 0);
}

TEST_F(ConcreteOutlineSizeTest, BoundingRectangleIsTheOutlines)
{
    DrawRectangle(*size->Getoutline(), {-50, 20}, 300, 600);
    const TDorvRectF rect = size->GetboundingRect();
    EXPECT_EQ(rect.Left, -50);
    EXPECT_EQ(rect.Right, 250);
    EXPECT_EQ(rect.Top, 620);
    EXPECT_EQ(rect.Bottom, 0);
}

// -------------------- Files, snapshots and copies --------------------

TEST_F(ConcreteOutlineSizeTest, OutlineIsWrittenBeforeTheGradesAndReadInEitherOrder)
{
    AddRectangularHole(Rectangle300x600(), {100, 200}, 100, 200);
    size->CreateAndAddGrade()->Setname(QStringLiteral("N32"));

    const QString xml = XmlOf(*size);
    const qsizetype outline = xml.indexOf(QStringLiteral("<MaterialOutlineClass"));
    const qsizetype grade = xml.indexOf(QStringLiteral("<ConcreteMaterialGradeClass"));
    ASSERT_GE(outline, 0);
    ASSERT_GE(grade, 0);
    EXPECT_LT(outline, grade);

    const qsizetype outlineEnd = xml.indexOf(QStringLiteral("</MaterialOutlineClass>")) + 23;
    const qsizetype gradeEnd = xml.indexOf(QLatin1Char('>'), grade) + 1;
    QString swapped = xml;
    const QString outlineText = xml.mid(outline, outlineEnd - outline);
    swapped.remove(outline, outlineEnd - outline);
    swapped.insert(gradeEnd - (outlineEnd - outline), outlineText);
    ASSERT_GT(swapped.indexOf(QStringLiteral("<MaterialOutlineClass")),
              swapped.indexOf(QStringLiteral("<ConcreteMaterialGradeClass")));

    for (const QString& text : {xml, swapped}) {
        auto read = ReadXml<U>(text);
        ASSERT_TRUE(read);
        read->FixUp();
        ASSERT_EQ(read->Getoutline()->GetnumberOfHoles(), 1);
        EXPECT_EQ(read->Getoutline()->GetnumberOfNodes(), 4);
        EXPECT_EQ(read->Getoutline()->Getparent(), read.get());
        EXPECT_EQ(read->GetnumberOfGrades(), 1);
        material->family = ct_UDO;
        auto placed = DorvCreate<U>(material.get());
        read->PastePropertiesTo(*placed, true);
        EXPECT_NEAR(placed->GetsectionArea(), 160000, 1e-6);
    }
}

TEST_F(ConcreteOutlineSizeTest, SnapshotRestoresTheOutline)
{
    AddRectangularHole(Rectangle300x600(), {100, 200}, 100, 200);

    auto copy = SnapshotRoundTrip(*size);

    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Getoutline()->GetnumberOfEdges(), 4);
    ASSERT_EQ(copy->Getoutline()->GetnumberOfHoles(), 1);
    EXPECT_TRUE(copy->Getoutline()->Validate(QString(), false));
    EXPECT_EQ(copy->Getoutline()->Getparent(), copy.get());
}

TEST_F(ConcreteOutlineSizeTest, CopyGoesOntoAnotherOutlineSizeButNotOntoABeam)
{
    AddRectangularHole(Rectangle300x600(), {100, 200}, 100, 200);
    size->Getoutline()->Setname(QStringLiteral("Section"));
    size->SetIxx(9);
    size->CreateAndAddGrade()->Setname(QStringLiteral("N40"));

    auto other = DorvCreate<U>(material.get());
    size->PastePropertiesTo(*other, false);
    EXPECT_EQ(other->Getoutline()->GetnumberOfEdges(), 4);
    EXPECT_EQ(other->Getoutline()->GetnumberOfHoles(), 1);
    EXPECT_EQ(other->Getoutline()->Getname(), QStringLiteral("Section"));

    auto beam = DorvCreate<ConcreteMaterialUniversalBeamSizeClass>(material.get());
    size->PastePropertiesTo(*beam, false);
    EXPECT_EQ(beam->GetIxx(), 9);
    ASSERT_EQ(beam->GetnumberOfGrades(), 1);
    EXPECT_EQ(beam->GetGrade(1)->Getname(), QStringLiteral("N40"));
}

TEST_F(ConcreteOutlineSizeTest, EditingTheOutlineFlagsTheSizeForRedrawing)
{
    Rectangle300x600();
    size->RefreshData();
    ASSERT_EQ(size->numberOfFaces(), 2);
    EXPECT_FALSE(size->GetupdateDrawingPoints());

    size->Getoutline()->GetNode(3)->SetX(400);

    EXPECT_TRUE(size->GetupdateDrawingPoints());
    size->RefreshData();
    EXPECT_EQ(size->GetFace(1)->GetboundingRect().Right, 400);
}
