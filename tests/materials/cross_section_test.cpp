#include <gtest/gtest.h>

#include "common/geometry/cad_data.h"
#include "common/geometry/coordinate_system.h"
#include "common/geometry/face.h"
#include "common/geometry/world_drawing_fixture.h"
#include "common/settings/settings_record.h"
#include "materials/cross_section.h"
#include "support/model_round_trips.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace {

struct FaceOutline
{
    FaceTypeSet type;
    std::vector<TPoint3D> points;
    // 1-based points marked Dummy.
    std::vector<int> dummyPoints;
};

// A section's faces and how many of something they should give.
struct ShapeCount
{
    const char* shape;
    std::vector<FaceOutline> faces;
    int count;
};

// A closed rectangle, counter-clockwise from the lower-left corner.
std::vector<TPoint3D> Rectangle(float left, float bottom, float right, float top)
{
    return {{left, bottom, 0}, {right, bottom, 0}, {right, top, 0}, {left, top, 0}, {left, bottom, 0}};
}

// An I section of 60 x 80 with 10 mm flanges and web, lower-left corner at (10, 10).
std::vector<TPoint3D> IShape()
{
    return {{10, 10, 0}, {70, 10, 0}, {70, 20, 0}, {45, 20, 0}, {45, 80, 0}, {70, 80, 0}, {70, 90, 0},
            {10, 90, 0}, {10, 80, 0}, {35, 80, 0}, {35, 20, 0}, {10, 20, 0}, {10, 10, 0}};
}

// A section as a size or product code builds it: the faces given, in millimetres.
class TestSection : public DorvCommonMaterialDataClass
{
public:
    using DorvCommonMaterialDataClass::DorvCommonMaterialDataClass;

    static constexpr int32_t ClickList = 7;

    std::vector<FaceOutline> faces;
    double depth = 0;
    double width = 0;

    bool CalculateDrawingFaces() override
    {
        DorvCommonMaterialDataClass::CalculateDrawingFaces();
        for (const FaceOutline& outline : faces) {
            DorvFaceClass* face = CreateAndAddFace();
            face->SetfaceType(outline.type);
            for (const TPoint3D& point : outline.points) {
                face->CreateAndAddFacePoint(point);
            }
            for (const int index : outline.dummyPoints) {
                face->GetFacePoint(index)->Setdummy(true);
            }
        }
        return true;
    }
    double GetactualDepth() const override { return depth; }
    double GetactualWidth() const override { return width; }
    int32_t GetClickListIndex() const override { return ClickList; }
};

std::unique_ptr<TestSection> SectionOf(std::vector<FaceOutline> faces, DorvObjectClass* parent = nullptr)
{
    auto section = DorvCreate<TestSection>(parent);
    section->faces = std::move(faces);
    return section;
}

// A member or a span's material data above a section, telling it its turn.
class RotatingOwner : public DorvObjectClass, public DorvSectionRotationSource
{
public:
    using DorvObjectClass::DorvObjectClass;

    TSectionRotationSourceKind kind = srk_Member;
    double rotation = 0;

    TSectionRotationSourceKind SectionRotationSourceKind() const override { return kind; }
    double SectionRotation() const override { return rotation; }
};

std::vector<TPoint3D> PointsOf(const DorvFaceClass& face)
{
    std::vector<TPoint3D> points;
    for (int i = 1; i <= face.GetnumberOfFacePoints(); ++i) {
        points.push_back(face.GetFacePoint(i)->Getpoint());
    }
    return points;
}

void ExpectPoints(const DorvFaceClass& face, const std::vector<TPoint3D>& expected, double tolerance = 1e-4)
{
    const std::vector<TPoint3D> points = PointsOf(face);
    ASSERT_EQ(points.size(), expected.size());
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(points[i].X, expected[i].X, tolerance) << "point " << i + 1;
        EXPECT_NEAR(points[i].Y, expected[i].Y, tolerance) << "point " << i + 1;
        EXPECT_NEAR(points[i].Z, expected[i].Z, tolerance) << "point " << i + 1;
    }
}

// -------------------- Paint box --------------------

// The fixture's surface maps world (x, y) to pixel (2x + 100, 200 - 2y).
class CrossSectionPaintTest : public WorldDrawingTest
{
protected:
    CrossSectionPaintTest() : settings(DorvCreate<DorvSystemDataClass>(nullptr)) {}

    int ClickPolygons() const
    {
        const ClickListClass* list = box_.p_ClickLists.ClickList(TestSection::ClickList);
        return list ? list->Count() : 0;
    }

    std::unique_ptr<DorvSystemDataClass> settings;
};

TEST_F(CrossSectionPaintTest, RegistersOneClickPolygonPerOutlineFaceAndLineStrip)
{
    const ShapeCount cases[] = {
        {"rectangle", {{fct_For23D, Rectangle(10, 10, 70, 90), {}}}, 1},
        {"rectangle with a hole",
         {{fct_For2D, Rectangle(10, 10, 70, 90), {}}, {fct_For2DHole, Rectangle(30, 40, 50, 60), {}}},
         2},
        {"I shape", {{fct_For23D, IShape(), {}}}, 1},
        {"with a 3D-only face, a line strip and an undrawn hole",
         {{fct_For23D, Rectangle(10, 10, 70, 90), {}},
          {fct_For3D, Rectangle(20, 20, 60, 80), {}},
          {fct_LineStrip, {{10, 95, 0}, {70, 95, 0}}, {}},
          {fct_Hole, Rectangle(30, 40, 50, 60), {}}},
         2},
    };
    for (const ShapeCount& c : cases) {
        SCOPED_TRACE(c.shape);
        StartAfresh();
        auto section = SectionOf(c.faces);
        section->Setnumber(5);
        section->DrawTo(box_, *settings, nullptr, nullptr);
        EXPECT_EQ(ClickPolygons(), c.count);
        // (40, 50) lies in every shape, (40, 10) on each bottom edge, (30, 65) on none.
        EXPECT_EQ(HitID(TestSection::ClickList, 180, 100), 5);
        EXPECT_TRUE(IsInk(180, 180));
        EXPECT_TRUE(IsWhite(160, 70));
    }
}

TEST_F(CrossSectionPaintTest, OutlineLeavesDummyPointsOut)
{
    // Without its top-right corner the outline runs from (70, 10) straight to (10, 90), through (40, 50).
    auto section = SectionOf({{fct_For23D, Rectangle(10, 10, 70, 90), {3}}});
    section->DrawTo(box_, *settings, nullptr, nullptr);
    EXPECT_TRUE(InkNear(180, 100));
    EXPECT_TRUE(IsWhite(240, 100)); // the right edge, x = 70 at y = 50
    EXPECT_TRUE(IsWhite(180, 20));  // the top edge, y = 90 at x = 40
    EXPECT_TRUE(IsInk(120, 100));
}

TEST_F(CrossSectionPaintTest, LineStripsAndPdfOutlinesAreDrawnWhole)
{
    // Line strips always go through the face drawing, which takes every point; for a PDF so do the
    // outlines, whose right edge (x = 70, pixel 240) then shows despite its Dummy corner.
    struct Case
    {
        bool pdf;
        bool rightEdge;
    };
    const Case cases[] = {{false, false}, {true, true}};
    auto section = SectionOf(
        {{fct_For23D, Rectangle(10, 10, 70, 90), {3}}, {fct_LineStrip, {{10, 95, 0}, {70, 95, 0}}, {}}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pdf ? "PDF" : "screen");
        StartAfresh();
        settings->SetprintToPDF(c.pdf);
        section->DrawTo(box_, *settings, nullptr, nullptr);
        EXPECT_TRUE(IsInk(180, 10));
        EXPECT_EQ(IsInk(240, 100), c.rightEdge);
    }
}

TEST_F(CrossSectionPaintTest, PenColourFollowsPrintingAndSelection)
{
    struct Case
    {
        const char* situation;
        bool printing;
        bool printColour;
        bool selected;
        QRgb expected;
    };
    // The section's own colour 0xFF0000 is pure blue; the selected colour 0x000080FF is orange.
    const Case cases[] = {
        {"on screen", false, false, false, qRgb(0, 0, 255)},
        {"on screen, selected", false, false, true, qRgb(255, 128, 0)},
        {"printing in black", true, false, true, qRgb(0, 0, 0)},
        {"printing in colour", true, true, false, qRgb(0, 0, 255)},
    };
    auto section = SectionOf({{fct_For23D, Rectangle(10, 10, 70, 90), {}}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        StartAfresh();
        settings->SetprintToPrinter(c.printing);
        settings->SetprintColor(c.printColour);
        section->DrawTo(box_, *settings, c.selected ? section.get() : nullptr, nullptr);
        EXPECT_EQ(Pixel(120, 100), c.expected);
    }
}

TEST_F(CrossSectionPaintTest, NodesAreDrawnOnlyWhenAskedAndFilledByState)
{
    struct Case
    {
        NodeStateTypeSet state;
        bool selected;
        QRgb fill;
    };
    const Case cases[] = {
        {nst_INode, true, qRgb(255, 0, 0)},
        {nst_JNode, false, qRgb(0, 0, 255)},
        {nst_None, true, qRgb(255, 128, 0)},
        {nst_None, false, qRgb(0, 0, 0)},
    };
    auto section = SectionOf({{fct_For23D, Rectangle(10, 10, 70, 90), {}}});
    DorvMaterialNodeClass* node = section->CreateAndAddNode({40, 50, 0});
    node->Setnumber(3);
    section->DrawTo(box_, *settings, nullptr, nullptr);
    EXPECT_TRUE(IsWhite(180, 100));

    section->SetdrawNodes(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << (c.selected ? ", selected" : ""));
        StartAfresh();
        node->SetnodeState(c.state);
        section->SetNodeState(c.selected);
        section->DrawTo(box_, *settings, nullptr, nullptr);
        EXPECT_EQ(Pixel(180, 100), c.fill);
        EXPECT_EQ(HitID(DorvMaterialNodeClass::NodeClickListIndex, 180, 100), 3);
    }
}

TEST_F(CrossSectionPaintTest, SetPaintBoxCentresOnlyAnUnzoomedBox)
{
    auto section = SectionOf({{fct_For23D, Rectangle(10, 20, 70, 90), {}}});
    const TDorvRectF before = box_.worldRect();
    box_.zoomScale = 2;
    section->SetPaintBox(box_);
    EXPECT_EQ(box_.worldRect(), before);

    box_.zoomScale = 1;
    box_.SetVAlignement(va_Top);
    section->SetPaintBox(box_);
    EXPECT_EQ(box_.worldRect(), TDorvRectF::Create(10, 90, 70, 20));
    EXPECT_EQ(box_.VAlignement(), va_Center);
}

TEST_F(CrossSectionPaintTest, DrawAtAnOffsetUsesEveryPointAndWritesTheCadData)
{
    // Moved by (10, 5): the right edge, its top corner Dummy, stands at x = 80 (pixel 260) and is drawn
    // all the same, from y = 15 to 95 (rows 170 to 10); the nodes stay off.
    auto section = SectionOf({{fct_For23D, Rectangle(10, 10, 70, 90), {3}}});
    section->SetdrawNodes(true);
    section->CreateAndAddNode({40, 50, 0});
    auto cad = DorvCreate<DorvCADDataClass>(nullptr);
    section->Draw(box_, *settings, {10, 5}, nullptr, cad.get());
    EXPECT_TRUE(IsInk(260, 90));
    EXPECT_TRUE(IsInk(140, 90));
    EXPECT_TRUE(IsWhite(200, 90));
    EXPECT_EQ(ClickPolygons(), 1);
    EXPECT_EQ(box_.p_ClickLists.ClickList(DorvMaterialNodeClass::NodeClickListIndex), nullptr);
    // One CAD line per edge of the outline.
    EXPECT_EQ(cad->CADImage().ModelSpace().size(), 4U);
}

TEST(CrossSection, RedrawAndDisplayListResetReachTheMarker)
{
    auto section = SectionOf({});
    DorvCoordinateSystemClass* marker = section->GetcoordinateSystem();
    marker->SetupdateGLDisplayList(false);
    section->ResetOpenGL();
    EXPECT_TRUE(marker->GetupdateGLDisplayList());

    marker->SetupdateGLDisplayList(false);
    section->SetmodifySelf(false);
    section->SetToRedraw();
    EXPECT_FALSE(marker->GetupdateGLDisplayList());
    section->SetmodifySelf(true);
    section->SetToRedraw();
    EXPECT_TRUE(marker->GetupdateGLDisplayList());
}

// -------------------- Rotation and extents --------------------

TEST(CrossSection, RotationComesFromTheMemberBeforeTheSpanData)
{
    struct Case
    {
        const char* chain;
        // Outermost first; the section hangs under the last.
        std::vector<std::pair<DorvSectionRotationSource::TSectionRotationSourceKind, double>> owners;
        double expected;
    };
    using S = DorvSectionRotationSource;
    const Case cases[] = {
        {"no owner", {}, 0},
        {"span data", {{S::srk_SpanMaterialData, 30}}, 30},
        {"member above span data", {{S::srk_Member, 45}, {S::srk_SpanMaterialData, 30}}, 45},
        {"span data above member", {{S::srk_SpanMaterialData, 30}, {S::srk_Member, -90}}, -90},
        {"two span data", {{S::srk_SpanMaterialData, 10}, {S::srk_SpanMaterialData, 20}}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chain);
        std::vector<std::unique_ptr<RotatingOwner>> owners;
        for (const auto& [kind, rotation] : c.owners) {
            owners.push_back(DorvCreate<RotatingOwner>(owners.empty() ? nullptr : owners.back().get()));
            owners.back()->kind = kind;
            owners.back()->rotation = rotation;
        }
        auto section = SectionOf({}, owners.empty() ? nullptr : owners.back().get());
        EXPECT_EQ(section->GetrotationAngle(), c.expected);
        section.reset();
        while (!owners.empty()) {
            owners.pop_back();
        }
    }
}

TEST(CrossSection, RotatedBoundsAndUnitLengthFollowTheOwnersRotation)
{
    auto member = DorvCreate<RotatingOwner>(nullptr);
    member->rotation = 90;
    auto section = SectionOf({{fct_For23D, Rectangle(0, 0, 60, 80), {}}}, member.get());
    // Turned 90 degrees about the origin: x = -80 .. 0, y = 0 .. 60.
    const TDorvRectF rect = section->GetboundingRectR();
    EXPECT_NEAR(rect.Left, -80, 1e-4);
    EXPECT_NEAR(rect.Right, 0, 1e-4);
    EXPECT_NEAR(rect.Bottom, 0, 1e-4);
    EXPECT_NEAR(rect.Top, 60, 1e-4);
    EXPECT_NEAR(section->UnitLength(), 160, 1e-3);
    section.reset();
}

TEST(CrossSection, EmptySectionHasTheInvertedRectangleAndDrawsNothing)
{
    auto section = SectionOf({});
    EXPECT_EQ(section->GetboundingRectR(), TDorvRectF::Create(100000, -100000, -100000, 100000));
    EXPECT_EQ(section->UnitLength(), -400000);

    QImage image(100, 100, QImage::Format_RGB32);
    QPainter canvas(&image);
    auto cad = DorvCreate<DorvCADDataClass>(nullptr);
    section->DrawCrossSection(&canvas, QRect(0, 0, 100, 100), cad.get(), false, 0);
    EXPECT_TRUE(cad->CADImage().SectionBlocks().empty());
    EXPECT_TRUE(cad->CADImage().ModelSpace().empty());
}

TEST(CrossSection, RotatedBoundingRectTurnsOutlinesAboutTheBoundsCentre)
{
    // Outline 0 .. 60 x 0 .. 80 and a 3D-only face reaching x = 100, which moves the centre to (50, 40)
    // but is not measured itself.
    auto section =
        SectionOf({{fct_For23D, Rectangle(0, 0, 60, 80), {}}, {fct_For3D, Rectangle(0, 0, 100, 10), {}}});
    // Turned by +90 about (50, 40): (x, y) -> (50 - (y - 40), 40 + (x - 50)): x 10 .. 90, y -10 .. 50.
    const TDorvRectF turned = section->GetRotatedBoundingRect(-90);
    EXPECT_NEAR(turned.Left, 10, 1e-4);
    EXPECT_NEAR(turned.Right, 90, 1e-4);
    EXPECT_NEAR(turned.Bottom, -10, 1e-4);
    EXPECT_NEAR(turned.Top, 50, 1e-4);
    // No turn: the outlines' own extent rather than an empty rectangle.
    EXPECT_EQ(section->GetRotatedBoundingRect(0), TDorvRectF::Create(0, 80, 60, 0));
}

TEST(CrossSection, CopyFaceListPrefersTheTwoDimensionalFaces)
{
    auto mixed = SectionOf({{fct_For23D, Rectangle(0, 0, 10, 10), {}},
                            {fct_For2D, Rectangle(0, 0, 20, 20), {}},
                            {fct_For23D, Rectangle(0, 0, 30, 30), {}}});
    DorvFaceListClass copies(nullptr);
    mixed->CopyFaceList(copies);
    ASSERT_EQ(copies.count(), 1);
    EXPECT_EQ(copies.GetItem(1)->GetfaceType(), fct_For2D);
    EXPECT_EQ(PointsOf(*copies.GetItem(1))[2].X, 20);

    auto solid = SectionOf({{fct_For23D, Rectangle(0, 0, 10, 10), {}},
                            {fct_For3D, Rectangle(0, 0, 20, 20), {}},
                            {fct_For23D, Rectangle(0, 0, 30, 30), {}}});
    copies.Clear();
    solid->CopyFaceList(copies);
    ASSERT_EQ(copies.count(), 2);
    EXPECT_EQ(PointsOf(*copies.GetItem(2))[2].X, 30);

    copies.Clear();
    solid->UpdateFaceList(copies);
    EXPECT_EQ(copies.count(), 3);
}

// -------------------- Into a canvas rectangle --------------------

class CrossSectionCanvasTest : public ::testing::Test
{
protected:
    CrossSectionCanvasTest()
        : image(400, 300, QImage::Format_RGB32), cad(DorvCreate<DorvCADDataClass>(nullptr))
    {
        image.fill(Qt::white);
        canvas.begin(&image);
        canvas.setPen(QPen(Qt::black, 0));
    }

    // The lines of the one block drawn, as (x1, y1, x2, y2) in CAD units (pixels, y up).
    std::vector<std::array<double, 4>> BlockLines() const
    {
        std::vector<std::array<double, 4>> lines;
        const std::vector<const TCadBlock*> blocks = cad->CADImage().SectionBlocks();
        EXPECT_EQ(blocks.size(), 1U);
        if (blocks.empty()) {
            return lines;
        }
        for (const TCadEntity& entity : blocks.front()->Entities) {
            lines.push_back({entity.Points[0].X, entity.Points[0].Y, entity.Points[1].X, entity.Points[1].Y});
        }
        return lines;
    }

    QImage image;
    QPainter canvas;
    std::unique_ptr<DorvCADDataClass> cad;
    const QRect target{0, 0, 400, 300};
};

TEST_F(CrossSectionCanvasTest, FitsTheSectionIntoTheTargetRectangle)
{
    struct Case
    {
        const char* turn;
        double rotation;
        // The first outline edge, from (10, 10) to (70, 10) before the turn.
        std::array<double, 4> firstLine;
    };
    // Section 10 .. 70 x 10 .. 90, centre (40, 50), into 400 x 300 centred on (200, 150).
    // Unturned: scale = min(400 / 60, 300 / 80) x 0.9 = 3.75 x 0.9 = 3.375; (10, 10) -> (200 - 30 x 3.375,
    // 150 + 40 x 3.375) = (98.75, 285), (70, 10) -> (301.25, 285); CAD y is the pixel y negated.
    // Turned by -90 (the drawing turns by +90 about (40, 50)): 80 x 60, x 0 .. 80, y 20 .. 80; scale =
    // min(400 / 80, 300 / 60) x 0.9 = 4.5; (10, 10) -> (80, 20) -> (380, 285), (70, 10) -> (80, 80) -> (380,
    // 15).
    const Case cases[] = {
        {"none", 0, {98.75, -285, 301.25, -285}},
        {"within the tolerance of none", 1e-7, {98.75, -285, 301.25, -285}},
        {"-90", -90, {380, -285, 380, -15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        cad = DorvCreate<DorvCADDataClass>(nullptr);
        auto section = SectionOf({{fct_For23D, Rectangle(10, 10, 70, 90), {}}});
        section->DrawCrossSection(&canvas, target, cad.get(), false, c.rotation);
        const auto lines = BlockLines();
        ASSERT_EQ(lines.size(), 4U);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(lines[0][i], c.firstLine[i], 1e-3) << "coordinate " << i;
        }
        // The block went into model space, and the CAD data is as it was.
        ASSERT_EQ(cad->CADImage().ModelSpace().size(), 1U);
        EXPECT_EQ(cad->CADImage().ModelSpace().front().Kind, cek_Insert);
        EXPECT_FALSE(cad->reverseY);
        EXPECT_EQ(cad->block, nullptr);
    }
}

TEST_F(CrossSectionCanvasTest, TurnedSectionStaysCentredWhereItsOutlineIsLopsided)
{
    // An angle 60 x 80 with 10 mm legs, turned by 45 degrees: its extent is not symmetric about the
    // centre of its unturned bounds, yet the drawing is centred on the target's centre (200, 150).
    const std::vector<TPoint3D> angle{{0, 0, 0},   {60, 0, 0}, {60, 10, 0}, {10, 10, 0},
                                      {10, 80, 0}, {0, 80, 0}, {0, 0, 0}};
    auto section = SectionOf({{fct_For23D, angle, {}}});
    section->DrawCrossSection(&canvas, target, cad.get(), false, 45);
    double left = 1e9, right = -1e9, top = -1e9, bottom = 1e9;
    for (const auto& line : BlockLines()) {
        left = std::min({left, line[0], line[2]});
        right = std::max({right, line[0], line[2]});
        bottom = std::min({bottom, line[1], line[3]});
        top = std::max({top, line[1], line[3]});
    }
    EXPECT_NEAR((left + right) / 2, 200, 1e-3);
    EXPECT_NEAR((top + bottom) / 2, -150, 1e-3);
    EXPECT_GE(left, 0);
    EXPECT_LE(right, 400);
}

TEST_F(CrossSectionCanvasTest, HorizontalAxisOverhangsByTheSectionsLargerSide)
{
    // Section 10 .. 70 x 10 .. 90 with the axis: scale = min(400 / 60, 300 / 80) x 0.75 = 2.8125. End size
    // 0.05 x max(80, 60) = 4, overhang 1.8 x 4 = 7.2: the axis runs at y = 50 (pixel 150) from x = 2.8 to
    // 77.2, pixels 200 - 37.2 x 2.8125 = 95.4 to 304.6; the outline's sides stand at 115.6 and 284.4.
    auto section = SectionOf({{fct_For23D, Rectangle(10, 10, 70, 90), {}}});
    section->DrawCrossSection(&canvas, target, nullptr, true, 0);
    canvas.end();
    const auto ink = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    EXPECT_TRUE(ink(100, 150));
    EXPECT_TRUE(ink(300, 150));
    EXPECT_FALSE(ink(91, 150));
    EXPECT_FALSE(ink(309, 150));
    EXPECT_TRUE(ink(116, 100));
}

TEST(CrossSection, AxisLabelIsYOnlyForAQuarterTurnBack)
{
    struct Case
    {
        double rotation;
        const char* label;
    };
    const Case cases[] = {{-90, "Y"}, {-90 + 1e-7, "Y"}, {-90.001, "X"}, {90, "X"}, {0, "X"}, {-270, "X"}};
    for (const Case& c : cases) {
        EXPECT_EQ(DorvCommonMaterialDataClass::AxisLabel(c.rotation), QString::fromLatin1(c.label))
            << "rotation " << c.rotation;
    }
}

// -------------------- 3D faces --------------------

TEST(CrossSection, ExtrusionGivesEndAndSideFacesPerSolidOutline)
{
    // Two end faces per solid outline and one side face per edge.
    const ShapeCount cases[] = {
        {"rectangle", {{fct_For23D, Rectangle(0, 0, 60, 80), {}}}, 2 + 4},
        {"two-dimensional outline and hole",
         {{fct_For2D, Rectangle(0, 0, 60, 80), {}}, {fct_For2DHole, Rectangle(20, 20, 40, 40), {}}},
         0},
        {"I shape", {{fct_For23D, IShape(), {}}}, 2 + 12},
        {"outline, 3D-only face and line strip",
         {{fct_For23D, Rectangle(0, 0, 60, 80), {}},
          {fct_For3D, Rectangle(0, 0, 60, 10), {}},
          {fct_LineStrip, {{0, 0, 0}, {60, 0, 0}}, {}}},
         6 + 6},
    };
    for (const ShapeCount& c : cases) {
        SCOPED_TRACE(c.shape);
        auto section = SectionOf(c.faces);
        section->RecalculateDrawingData();
        EXPECT_EQ(section->GetallFaces().count(), c.count);
        for (const DorvFaceClass* face : section->GetallFaces()) {
            EXPECT_EQ(face->GetfaceType(), fct_For3D);
        }
    }
}

TEST(CrossSection, ExtrusionCentresTheSectionAndRunsAUnitOrUserLength)
{
    // Section 0 .. 60 x 0 .. 80, centre (30, 40): unit length 2 x 80 = 160 mm. Centred and turned across
    // the axis (x, y) -> (0, y, -x): (0, 0) -> (0, -40, 30) mm, in metres (0, -0.04, 0.03).
    auto section = SectionOf({{fct_For23D, Rectangle(0, 0, 60, 80), {}}});
    section->RecalculateDrawingData();
    const DorvFaceListClass& faces = section->GetallFaces();
    ASSERT_EQ(faces.count(), 6);
    ExpectPoints(
        *faces.GetItem(1),
        {{0, -0.04f, 0.03f}, {0, -0.04f, -0.03f}, {0, 0.04f, -0.03f}, {0, 0.04f, 0.03f}, {0, -0.04f, 0.03f}});
    // The end face runs backwards.
    ExpectPoints(*faces.GetItem(2), {{0.16f, -0.04f, 0.03f},
                                     {0.16f, 0.04f, 0.03f},
                                     {0.16f, 0.04f, -0.03f},
                                     {0.16f, -0.04f, -0.03f},
                                     {0.16f, -0.04f, 0.03f}});
    // The first side face: start 2, start 1, end 1, end 2.
    ExpectPoints(*faces.GetItem(3),
                 {{0, -0.04f, -0.03f}, {0, -0.04f, 0.03f}, {0.16f, -0.04f, 0.03f}, {0.16f, -0.04f, -0.03f}});

    section->SetuseUserLength(true);
    section->SetuserLength(3000);
    section->SetToRedraw();
    section->RecalculateDrawingData();
    EXPECT_NEAR(section->GetallFaces().GetItem(2)->GetFacePoint(1)->GetX(), 3, 1e-6);
    // The view's extent still reaches only the unit length.
    const TDorvVolumeF volume = section->GetboundingVolume();
    EXPECT_NEAR(volume.Left, 0, 1e-6);
    EXPECT_NEAR(volume.Right, 0.16, 1e-6);
    EXPECT_NEAR(volume.Top, 0.04, 1e-6);
    EXPECT_NEAR(volume.Bottom, -0.04, 1e-6);
    EXPECT_NEAR(volume.Front, 0.03, 1e-6);
    EXPECT_NEAR(volume.Back, -0.03, 1e-6);
}

// -------------------- Cut by a horizontal line --------------------

TEST(CrossSection, CutByAHorizontalLine)
{
    struct Case
    {
        const char* cut;
        std::vector<FaceOutline> faces;
        bool fromTop;
        double cutDepth;
        std::vector<std::vector<TPoint3D>> expected;
    };
    const FaceOutline block{fct_For23D, Rectangle(0, 0, 100, 300), {}};
    const FaceOutline outline{fct_For2D, Rectangle(0, 0, 100, 300), {}};
    const FaceOutline hole{fct_For2DHole, Rectangle(40, 180, 60, 220), {}};
    // Depth 300, width 100. Worked edge by edge (the line runs to +x; its left is above):
    // from the top by 100, the line y = 200 keeps what lies below; the right side is cut at (100, 200) and
    // the left at (0, 200). From below by 50, y = 50 keeps what lies above, starting at the crossing of the
    // right side. The square hole 40 .. 60 x 180 .. 220 cut at y = 200 leaves (40, 180), (60, 180),
    // (60, 200), (40, 200), closed; the outline's last point on the line is (0, 200), the hole's point
    // nearest to it (40, 200) is the fourth: the hole's points 4, then 1 .. 3, go in before (0, 200).
    const Case cases[] = {
        {"none", {outline, hole}, true, 0, {Rectangle(0, 0, 100, 300), Rectangle(40, 180, 60, 220)}},
        {"from the top",
         {block},
         true,
         100,
         {{{0, 0, 0}, {100, 0, 0}, {100, 200, 0}, {0, 200, 0}, {0, 0, 0}}}},
        {"from below",
         {block},
         false,
         50,
         {{{100, 50, 0}, {100, 300, 0}, {0, 300, 0}, {0, 50, 0}, {100, 50, 0}}}},
        {"through a hole",
         {outline, hole},
         true,
         100,
         {{{0, 0, 0},
           {100, 0, 0},
           {100, 200, 0},
           {40, 200, 0},
           {40, 180, 0},
           {60, 180, 0},
           {60, 200, 0},
           {0, 200, 0},
           {0, 0, 0}}}},
        // From below by 100 the square hole 40 .. 60 x 80 .. 120 leaves (60, 100), (60, 120), (40, 120),
        // (40, 100), closed; the outline's first point on the line is (100, 100), its first point, and the
        // hole's nearest point (60, 100) is its first: the whole hole goes in before it.
        {"from below through a hole",
         {outline, {fct_For2DHole, Rectangle(40, 80, 60, 120), {}}},
         false,
         100,
         {{{60, 100, 0},
           {60, 120, 0},
           {40, 120, 0},
           {40, 100, 0},
           {60, 100, 0},
           {100, 100, 0},
           {100, 300, 0},
           {0, 300, 0},
           {0, 100, 0},
           {100, 100, 0}}}},
        {"above a hole it leaves whole",
         {outline, {fct_For2DHole, Rectangle(40, 40, 60, 60), {}}},
         true,
         100,
         {{{0, 0, 0}, {100, 0, 0}, {100, 200, 0}, {0, 200, 0}, {0, 0, 0}}, Rectangle(40, 40, 60, 60)}},
        // A flange wholly below the line stays; the one above it is cut.
        {"through one of two faces",
         {{fct_For23D, Rectangle(0, 0, 100, 100), {}}, {fct_For23D, Rectangle(0, 150, 100, 300), {}}},
         true,
         100,
         {Rectangle(0, 0, 100, 100), {{0, 150, 0}, {100, 150, 0}, {100, 200, 0}, {0, 200, 0}, {0, 150, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cut);
        auto section = SectionOf(c.faces);
        section->depth = 300;
        section->width = 100;
        DorvFaceListClass cut(nullptr);
        section->UpdateFaceListWithCut(cut, c.fromTop, c.cutDepth);
        ASSERT_EQ(cut.count(), static_cast<int>(c.expected.size()));
        for (int i = 1; i <= cut.count(); ++i) {
            SCOPED_TRACE(testing::Message() << "face " << i);
            ExpectPoints(*cut.GetItem(i), c.expected[static_cast<size_t>(i - 1)]);
        }
    }
}

// -------------------- Nodes and snapshots --------------------

TEST(MaterialNode, TurnsAboutTheSectionOrigin)
{
    struct Case
    {
        TPoint3D point;
        double angle;
        TPoint3D expected;
    };
    const Case cases[] = {
        {{10, 0, 5}, 90, {0, 10, 5}},
        {{3, 4, 0}, 180, {-3, -4, 0}},
        // (1, 1) lies at 45 degrees and sqrt 2 out: turned by -45 it lands on (sqrt 2, 0).
        {{1, 1, 0}, -45, {1.41421356f, 0, 0}},
    };
    auto section = SectionOf({});
    for (const Case& c : cases) {
        DorvMaterialNodeClass* node = section->CreateAndAddNode(c.point);
        node->RotateZ(c.angle);
        EXPECT_NEAR(node->Getpoint().X, c.expected.X, 1e-5);
        EXPECT_NEAR(node->Getpoint().Y, c.expected.Y, 1e-5);
        EXPECT_EQ(node->Getpoint().Z, c.expected.Z);
    }
    EXPECT_EQ(section->numberOfNodes(), 3);
    EXPECT_EQ(section->GetNode(1)->Getparent(), section.get());
    section->ClearNodeList();
    EXPECT_EQ(section->numberOfNodes(), 0);
}

// The node is no registered class of the program; its snapshot reads back once the test registers it.
TEST(MaterialNode, SnapshotKeepsPointAndStateAndRefusesAnotherRecordSize)
{
    static const bool registered = [] {
        DorvObjectClass::RegisterClass<DorvMaterialNodeClass>();
        return true;
    }();
    (void)registered;
    auto node = DorvCreate<DorvMaterialNodeClass>(nullptr);
    node->Setpoint({12.5f, -4, 1});
    node->SetnodeState(nst_JNode);
    const auto copy = SnapshotRoundTrip(*node);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Getpoint(), (TPoint3D{12.5f, -4, 1}));
    EXPECT_EQ(copy->GetnodeState(), nst_JNode);

    const QByteArray bytes = SnapshotOf(*node);
    const int32_t recordSize = DorvMaterialNodeSaveDataType::Fields().RecordSize();
    const qsizetype offset = bytes.size() - recordSize;
    ASSERT_EQ(Int32At(bytes, offset), recordSize);
    ExpectRecordSizeRefused(bytes, offset, recordSize - 1, QStringLiteral("DorvMaterialNodeClass"));
}

class CrossSectionSnapshotTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static const bool registered = [] {
            DorvObjectClass::RegisterClass<TestSection>();
            return true;
        }();
        (void)registered;
    }
};

TEST_F(CrossSectionSnapshotTest, KeepsTheRecordAndTheMarkerButNotTheNodes)
{
    auto section = SectionOf({{fct_For23D, Rectangle(0, 0, 60, 80), {}}});
    section->Setimport(true);
    section->SetmemberRotation(-90);
    section->SetdrawSingle(true);
    section->SetdrawNodes(true);
    section->SetuseUserLength(true);
    section->SetuserLength(2400);
    section->GetcoordinateSystem()->Setdiameter(7);
    section->CreateAndAddNode({1, 2, 0});

    const auto copy = SnapshotRoundTrip(*section);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->Getimport());
    EXPECT_EQ(copy->GetmemberRotation(), -90);
    EXPECT_TRUE(copy->GetdrawSingle());
    EXPECT_TRUE(copy->GetdrawNodes());
    EXPECT_TRUE(copy->GetuseUserLength());
    EXPECT_EQ(copy->GetuserLength(), 2400);
    ASSERT_NE(copy->GetcoordinateSystem(), nullptr);
    EXPECT_EQ(copy->GetcoordinateSystem()->Getdiameter(), 7);
    EXPECT_EQ(copy->GetcoordinateSystem()->Getparent(), nullptr);
    EXPECT_EQ(copy->numberOfNodes(), 0);
    // Nothing of the section goes into a data file.
    EXPECT_EQ(AttributeNames(*section), AttributeNames(*DorvCreate<TestSection>(nullptr)));
}

TEST_F(CrossSectionSnapshotTest, RecordOfAnotherSizeIsRefused)
{
    auto section = SectionOf({});
    const QByteArray bytes = SnapshotOf(*section);
    const int32_t recordSize = DorvCommonMaterialDataSaveDataType::Fields().RecordSize();
    const qsizetype offset = bytes.size() - recordSize;
    ASSERT_EQ(Int32At(bytes, offset), recordSize);
    ExpectRecordSizeRefused(bytes, offset, recordSize + 1, QStringLiteral("DorvCommonMaterialDataClass"));
}

} // namespace
