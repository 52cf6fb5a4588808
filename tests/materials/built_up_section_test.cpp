#include <gtest/gtest.h>

#include "base/dorv_exception.h"
#include "common/core/dorv_stream.h"
#include "common/core/field_table.h"
#include "common/geometry/world_drawing_fixture.h"
#include "common/settings/settings_record.h"
#include "materials/built_up_section.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;

// One element as a user of the section places it.
struct Element
{
    double x;
    double y;
    double width;
    double depth;
    ElementShapeTypeSet shape = est_Rectangle;
    double ymod = 0;
    double grade = 0;
    double wall = 0;
};

// Every result of a section, in the section's units.
struct Properties
{
    double CSA, Cx, Cy, Ixx, Zxx, Sxx, Rxx, Iyy, Zyy, Syy, Ryy, Jxy;
};

std::unique_ptr<DorvBuilUpSectionClass> SectionOf(const std::vector<Element>& elements,
                                                  double sectionYmod = 0)
{
    auto section = DorvCreate<DorvBuilUpSectionClass>(nullptr);
    section->Setymod(sectionYmod);
    for (const Element& e : elements) {
        DorvBuilUpElementClass* element = section->CreateAndAddBuilUpElement();
        element->SetX(e.x);
        element->SetY(e.y);
        element->Setwidth(e.width);
        element->Setdepth(e.depth);
        element->SetshapeType(e.shape);
        element->Setymod(e.ymod);
        element->SetgradeValues(e.grade);
        element->SetwebThick(e.wall);
    }
    section->RecalculateProperties();
    return section;
}

Properties PropertiesOf(const DorvBuilUpSectionClass& s)
{
    return {s.GetCSA(), s.GetCx(),  s.GetCy(),  s.GetIxx(), s.GetZxx(), s.GetSxx(),
            s.GetRxx(), s.GetIyy(), s.GetZyy(), s.GetSyy(), s.GetRyy(), s.GetJxy()};
}

// Compares every result to within `relative` of the expected value (absolutely near 0).
void ExpectProperties(const DorvBuilUpSectionClass& section, const Properties& expected, double relative,
                      const char* label)
{
    const Properties actual = PropertiesOf(section);
    const char* names[] = {"CSA", "Cx", "Cy", "Ixx", "Zxx", "Sxx", "Rxx", "Iyy", "Zyy", "Syy", "Ryy", "Jxy"};
    const double* a = &actual.CSA;
    const double* e = &expected.CSA;
    for (size_t i = 0; i < std::size(names); ++i) {
        EXPECT_NEAR(a[i], e[i], relative * std::max(1.0, std::fabs(e[i]))) << label << ' ' << names[i];
    }
}

void ExpectAllFinite(const DorvBuilUpSectionClass& section, const char* label)
{
    const Properties actual = PropertiesOf(section);
    const double* a = &actual.CSA;
    for (size_t i = 0; i < sizeof(Properties) / sizeof(double); ++i) {
        EXPECT_TRUE(std::isfinite(a[i])) << label << " result " << i;
    }
}

// A T of a 200 x 20 flange on a 10 x 180 web, its lower left corner at (dx, dy).
std::vector<Element> TeeAt(double dx, double dy)
{
    return {{dx + 95, dy + 0, 10, 180}, {dx + 0, dy + 180, 200, 20}};
}

// The T worked by hand (areas mm2, lengths mm):
//   web 10 x 180, A 1800, centre 90; flange 200 x 20, A 4000, centre 190; CSA 5800.
//   Cy = (1800 x 90 + 4000 x 190) / 5800 = 158.966; Cx = 100 by symmetry.
//   Ixx = 10 x 180^3/12 + 1800 x 68.966^2 + 200 x 20^3/12 + 4000 x 31.034^2
//       = 4.860e6 + 8.561e6 + 0.133e6 + 3.853e6 = 17.407e6.
//   Extreme fibre max(158.966, 200 - 158.966) = 158.966: Zxx = 17.407e6 / 158.966 = 109.50e3
//   (the nearer fibre, 41.034, would give 424.21e3: the top yields long after the bottom).
//   Plastic axis in the flange: 200 (200 - p) = 2900 gives p = 185.5;
//   Sxx = 200 x 14.5^2/2 + 200 x 5.5^2/2 + 1800 x (185.5 - 90) = 21025 + 3025 + 171900 = 195.95e3.
//   Iyy = 180 x 10^3/12 + 20 x 200^3/12 = 13.348e6; Zyy = Iyy / 100 = 133.48e3;
//   Syy = 180 x 10^2/4 + 20 x 200^2/4 = 204.5e3.
//   Rxx = sqrt(17.407e6 / 5800) = 54.783; Ryy = sqrt(13.348e6 / 5800) = 47.973.
//   J = 10^3 x 180 (0.333 - 0.21 (1/18)(1 - (1/18)^4/12)) + 20^3 x 200 (0.333 - 0.21 x 0.1 (1 - 0.1^4/12))
//     = 57840 + 499200 = 557.04e3.
const Properties HandWorkedTee{5800,   100,      158.9655, 17.40713, 109.5025, 195.95,
                               54.783, 13.34833, 133.4833, 204.5,    47.9733,  557.0403};

} // namespace

// A 100 x 200 rectangle: A = bd, I = bd^3/12, Z = bd^2/6, S = bd^2/4, r = d / sqrt(12), and the torsion
// constant the thin-rectangle formula gives, 100^3 x 200 (0.333 - 0.21 x 0.5 (1 - 1/192)) = 45709.4e3.
TEST(BuiltUpSection, RectangleGivesItsClosedForms)
{
    const auto section = SectionOf({{0, 0, 100, 200}});
    ExpectProperties(
        *section, {20000, 50, 100, 66.6667, 666.667, 1000, 57.735, 16.6667, 333.333, 500, 28.8675, 45709.375},
        1e-5, "100 x 200");
}

// Hand-worked plastic moduli (mm, 10^3 mm3):
// - two 100 x 100 plates stacked: the axis stays at their joint, S = 100 x 200^2/4 = 1000;
// - the T above: axis in the flange, 195.95;
// - a 100 x 10 flange on a 10 x 200 web: half of 3000 is 1500 = 1000 + 10 (200 - p), p = 150 in the web;
//   S = 1000 x (205 - 150) + 10 x 50^2/2 + 10 x 150^2/2 = 55000 + 12500 + 112500 = 180.
TEST(BuiltUpSection, PlasticModulusAboutTheEqualAreaAxis)
{
    struct Case
    {
        const char* label;
        std::vector<Element> elements;
        double Sxx;
    };
    const Case cases[] = {
        {"stacked plates", {{0, 0, 100, 100}, {0, 100, 100, 100}}, 1000},
        {"axis in the flange", TeeAt(0, 0), 195.95},
        {"axis in the web", {{0, 0, 10, 200}, {-45, 200, 100, 10}}, 180},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(SectionOf(c.elements)->GetSxx(), c.Sxx, 1e-6 * c.Sxx) << c.label;
    }
}

// The T wherever it is placed: its properties are measured from its own edges, and the plastic axis is
// found whether it lies at negative, straddling or far positive coordinates.
TEST(BuiltUpSection, AsymmetricTeeMatchesHandCalculationWherePlaced)
{
    struct Case
    {
        const char* label;
        double dx;
        double dy;
    };
    const Case cases[] = {
        {"at the origin", 0, 0},
        {"at negative coordinates", -1000, -1000},
        {"across the origin", -150, -180},
        {"far from the origin", 20000, 20000},
    };
    for (const Case& c : cases) {
        ExpectProperties(*SectionOf(TeeAt(c.dx, c.dy)), HandWorkedTee, 1e-5, c.label);
    }
}

// Two equal 100 x 100 plates stacked, the upper twice as stiff as the section's modulus, count as a
// transformed section: Cy = (10000 x 50 + 2 x 10000 x 150) / 30000 = 116.667;
// Ixx = (8.333e6 + 1e4 x 66.667^2) + 2 (8.333e6 + 1e4 x 33.333^2) = 91.667e6; Zxx at the bottom fibre
// 116.667 = 785.71e3. The plastic modulus stays that of the plain areas, 1000.
TEST(BuiltUpSection, ElementsCountWithTheirModularRatio)
{
    const auto section = SectionOf(
        {{0, 0, 100, 100, est_Rectangle, 200000}, {0, 100, 100, 100, est_Rectangle, 400000}}, 200000);
    EXPECT_NEAR(section->GetCy(), 116.6667, 1e-4);
    EXPECT_NEAR(section->GetIxx(), 91.6667, 1e-4);
    EXPECT_NEAR(section->GetZxx(), 785.714, 1e-3);
    EXPECT_NEAR(section->GetSxx(), 1000, 1e-6);
    EXPECT_NEAR(section->GetCSA(), 20000, 1e-9);
}

// Tubes against the closed forms of a circular hollow section of outside diameter D and wall t (d = D - 2t):
// A = pi/4 (D^2 - d^2), I = pi/64 (D^4 - d^4), Z = 2I/D, S = (D^3 - d^3)/6, J = 2I, r = sqrt(I/A).
// The slender tube (D/t) fy = 166.7 x 450 = 75000 > 23000 counts with t = 3 x 23000 / 75000 = 0.92.
TEST(BuiltUpSection, TubeGivesTheHollowCircleClosedForms)
{
    struct Case
    {
        const char* label;
        double diameter;
        double wall;
        double grade;
        double effectiveWall;
    };
    const Case cases[] = {
        {"stocky", 100, 5, 350, 5},
        {"slender", 500, 3, 450, 0.92},
        {"wall as thick as the radius", 60, 30, 0, 30},
        {"wall beyond the radius is a solid bar", 60, 45, 0, 30},
    };
    for (const Case& c : cases) {
        const auto section = SectionOf({{10, 20, c.diameter, c.diameter, est_Circle, 0, c.grade, c.wall}});
        const double D = c.diameter;
        const double d = D - 2 * c.effectiveWall;
        const double area = Pi / 4 * (D * D - d * d);
        const double second = Pi / 64 * (std::pow(D, 4) - std::pow(d, 4));
        const double r = std::sqrt(second / area);
        const double plastic = (D * D * D - d * d * d) / 6;
        ExpectProperties(*section,
                         {area, D / 2, D / 2, second / 1e6, 2 * second / D / 1e3, plastic / 1e3, r,
                          second / 1e6, 2 * second / D / 1e3, plastic / 1e3, r, 2 * second / 1e3},
                         1e-6, c.label);
    }
}

// The wall counts in full up to (D/t) fy = 23000 and in proportion beyond: D 100, t 5, fy 350 gives
// 20 x 350 = 7000, the full 5; D 500, t 3, fy 450 gives 75000, 3 x 23000 / 75000 = 0.92. Without a grade or a
// diameter nothing reduces the wall, and a wall not given is none.
TEST(BuiltUpElement, EffectiveWallOfASlenderTube)
{
    struct Case
    {
        double diameter;
        double wall;
        double grade;
        double effective;
    };
    const Case cases[] = {
        {100, 5, 350, 5}, {500, 3, 450, 0.92}, {100, 5, 0, 5},
        {0, 5, 350, 5},   {100, 0, 350, 0},    {100, -2, 350, 0},
    };
    const auto section = DorvCreate<DorvBuilUpSectionClass>(nullptr);
    DorvBuilUpElementClass* tube = section->CreateAndAddBuilUpElement();
    tube->SetshapeType(est_Circle);
    for (const Case& c : cases) {
        tube->Setdepth(c.diameter);
        tube->SetwebThick(c.wall);
        tube->SetgradeValues(c.grade);
        EXPECT_NEAR(tube->GeteffWebThick(), c.effective, 1e-12)
            << c.diameter << " / " << c.wall << " at " << c.grade;
    }
}

// A tube resting on a plate: the plate holds less than half the area, so the plastic axis cuts the tube
// off its centre. Checked against the same shape built from 0.5 mm cells whose centres lie in the ring.
TEST(BuiltUpSection, TubeCutOffCentreByThePlasticAxisMatchesFineCells)
{
    const double diameter = 100;
    const double wall = 5;
    const std::vector<Element> plate{{0, -10, 100, 10}};
    std::vector<Element> exact = plate;
    exact.push_back({0, 0, diameter, diameter, est_Circle, 0, 350, wall});
    std::vector<Element> cells = plate;
    const double cell = 0.5;
    for (double x = 0; x < diameter; x += cell) {
        for (double y = 0; y < diameter; y += cell) {
            const double r = std::hypot(x + cell / 2 - 50, y + cell / 2 - 50);
            if (r <= diameter / 2 && r >= diameter / 2 - wall) {
                cells.push_back({x, y, cell, cell});
            }
        }
    }
    const auto tube = SectionOf(exact);
    const auto grid = SectionOf(cells);
    EXPECT_NEAR(tube->GetSxx(), grid->GetSxx(), 0.005 * grid->GetSxx());
    EXPECT_NEAR(tube->GetCy(), grid->GetCy(), 0.005 * grid->GetCy());
    EXPECT_NEAR(tube->GetIxx(), grid->GetIxx(), 0.005 * grid->GetIxx());
    EXPECT_NEAR(tube->GetCSA(), grid->GetCSA(), 0.005 * grid->GetCSA());
}

// Sections without area, elements of zero size and moduli not given: finite results, elements without area
// taking no part, and no result left from elements that are gone.
TEST(BuiltUpSection, EmptyAndZeroSizedElementsGiveFiniteResults)
{
    struct Case
    {
        const char* label;
        std::vector<Element> elements;
        double sectionYmod;
        double CSA;
        double Ixx;
        double Jxy;
    };
    const Case cases[] = {
        {"no elements", {}, 200000, 0, 0, 0},
        {"only zero sizes", {{0, 0, 0, 100}, {0, 0, 100, 0}, {0, 0, 0, 0}}, 200000, 0, 0, 0},
        {"tube without wall", {{0, 0, 100, 100, est_Circle, 0, 350, 0}}, 0, 0, 0, 0},
        {"zero size beside a plate", {{0, 0, 100, 200}, {500, 500, 0, 0}}, 0, 20000, 66.6667, 45709.375},
        {"moduli not given", {{0, 0, 100, 200, est_Rectangle, 0}}, 0, 20000, 66.6667, 45709.375},
        {"section modulus not given",
         {{0, 0, 100, 200, est_Rectangle, 210000}},
         0,
         20000,
         66.6667,
         45709.375},
    };
    for (const Case& c : cases) {
        const auto section = SectionOf(c.elements, c.sectionYmod);
        ExpectAllFinite(*section, c.label);
        EXPECT_NEAR(section->GetCSA(), c.CSA, 1e-6) << c.label;
        EXPECT_NEAR(section->GetIxx(), c.Ixx, 1e-4) << c.label;
        EXPECT_NEAR(section->GetJxy(), c.Jxy, 1e-3) << c.label;
        EXPECT_EQ(section->Getymod(), c.sectionYmod) << c.label;
    }

    const auto section = SectionOf(TeeAt(0, 0));
    section->ClearLists();
    EXPECT_EQ(section->GetnumberOfBuilUpElements(), 0);
    section->RecalculateProperties();
    ExpectProperties(*section, {}, 0, "cleared");
}

TEST(BuiltUpSection, BoundingRectangleUnitesTheElements)
{
    const auto section = SectionOf({{-20, 5, 40, 10}, {0, -30, 10, 100}});
    const TDorvRectF rect = section->GetboundingRect();
    EXPECT_FLOAT_EQ(rect.Left, -20);
    EXPECT_FLOAT_EQ(rect.Right, 20);
    EXPECT_FLOAT_EQ(rect.Bottom, -30);
    EXPECT_FLOAT_EQ(rect.Top, 70);
}

namespace {

// The message of the EDBBlobSize that reading a record of `Record` raises when its size field is wrong.
template <class Record>
QString DamagedRecordMessage()
{
    Record record;
    DorvStream written;
    Record::Fields().Write(written, record);
    QByteArray bytes = written.data();
    const int32_t wrongSize = Record::Fields().RecordSize() + 8;
    std::memcpy(bytes.data(), &wrongSize, sizeof wrongSize);
    DorvStream damaged(bytes);
    try {
        Record::Fields().Read(damaged, record);
    } catch (const EDBBlobSize& error) {
        return error.message();
    }
    return QStringLiteral("read");
}

} // namespace

// Records of the snapshots: every field takes 8 bytes, and a record of the wrong size names its class.
TEST(BuiltUpSection, RecordsHoldEightBytesAFieldAndNameTheirClass)
{
    struct Case
    {
        const char* className;
        int32_t size;
        int32_t fields;
        QString (*damagedMessage)();
    };
    using E = DorvBuilUpElementSaveDataType;
    using S = DorvBuilUpSectionSaveDataType;
    using F = DorvSectionFaceSaveDataType;
    using FE = DorvBuilUpFaceElementSaveDataType;
    using FS = DorvBuilUpFaceSectionSaveDataType;
    const Case cases[] = {
        {"DorvBuilUpElementClass", E::Fields().RecordSize(), 10, &DamagedRecordMessage<E>},
        {"DorvBuilUpSectionClass", S::Fields().RecordSize(), 14, &DamagedRecordMessage<S>},
        {"DorvSectionFaceClass", F::Fields().RecordSize(), 7, &DamagedRecordMessage<F>},
        {"DorvBuilUpFaceElementClass", FE::Fields().RecordSize(), 8, &DamagedRecordMessage<FE>},
        {"DorvBuilUpFaceSectionClass", FS::Fields().RecordSize(), 14, &DamagedRecordMessage<FS>},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.size, 8 * c.fields) << c.className;
        EXPECT_EQ(c.damagedMessage(), QString::fromLatin1(c.className));
    }
}

// -------------------- Section face --------------------

namespace {

struct FacePoint
{
    float x;
    float y;
};

std::unique_ptr<DorvSectionFaceClass> FaceOf(const std::vector<FacePoint>& points)
{
    auto face = DorvCreate<DorvSectionFaceClass>(nullptr);
    for (const FacePoint& p : points) {
        face->CreateAndAddFacePoint({p.x, p.y, 0});
    }
    face->RecalculateProperties();
    return face;
}

} // namespace

// Closed forms (mm, second moments in 10^6 mm4): a b x h rectangle has I = b h^3/12 about its centroid;
// a right triangle with legs b along +x and h along +y from the right angle has its centroid at b/3, h/3,
// Ix = b h^3/36, Iy = h b^3/36 and Ixy = -b^2 h^2/72 (Gere, Mechanics of Materials, table of
// properties of plane areas).
TEST(SectionFace, PolygonGivesExactAreaCentroidAndSecondMoments)
{
    struct Case
    {
        const char* label;
        std::vector<FacePoint> points;
        double CSA, Cax, Cay, Ix, Iy, Ixy;
    };
    const Case cases[] = {
        {"unit square clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1, 0.5, 0.5, 1e-6 / 12, 1e-6 / 12, 0},
        {"unit square counter-clockwise",
         {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
         -1,
         0.5,
         0.5,
         -1e-6 / 12,
         -1e-6 / 12,
         0},
        {"100 x 200 rectangle",
         {{50, 20}, {50, 220}, {150, 220}, {150, 20}},
         20000,
         100,
         120,
         66.66667,
         16.66667,
         0},
        {"closed by its first point again",
         {{50, 20}, {50, 220}, {150, 220}, {150, 20}, {50, 20}},
         20000,
         100,
         120,
         66.66667,
         16.66667,
         0},
        // b 30, h 60: A 900, Ix = 30 x 60^3/36 = 180000, Iy = 60 x 30^3/36 = 45000, Ixy = -900 x 3600/72.
        {"right triangle far from the origin",
         {{1000, 2000}, {1000, 2060}, {1030, 2000}},
         900,
         1010,
         2020,
         0.18,
         0.045,
         -0.045},
        {"two points", {{0, 0}, {10, 10}}, 0, 0, 0, 0, 0, 0},
        {"three points on a line", {{0, 0}, {10, 10}, {20, 20}}, 0, 0, 0, 0, 0, 0},
        {"no points", {}, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto face = FaceOf(c.points);
        EXPECT_NEAR(face->GetCSA(), c.CSA, 1e-9 * std::max(1.0, std::fabs(c.CSA))) << c.label;
        EXPECT_NEAR(face->GetCax(), c.Cax, 1e-9 * std::max(1.0, c.Cax)) << c.label;
        EXPECT_NEAR(face->GetCay(), c.Cay, 1e-9 * std::max(1.0, c.Cay)) << c.label;
        EXPECT_NEAR(face->GetIx(), c.Ix, 1e-6 * std::max(1e-6, std::fabs(c.Ix))) << c.label;
        EXPECT_NEAR(face->GetIy(), c.Iy, 1e-6 * std::max(1e-6, std::fabs(c.Iy))) << c.label;
        EXPECT_NEAR(face->GetIxy(), c.Ixy, 1e-6 * std::max(1e-6, std::fabs(c.Ixy))) << c.label;
    }
}

// -------------------- Face-based variant --------------------

namespace {

// A face-based section of one element with a 2D square at x, y 20 .. 40 and a 3D square at 60 .. 80 (on
// the fixture's mapping, pixel (2x + 100, 200 - 2y): the left sides fall on pixels x 140 and 220, the middle
// row on y 140).
class BuiltUpFaceSectionDrawing : public WorldDrawingTest
{
protected:
    static constexpr TColor ElementColour = 0x00FF0000;  // blue
    static constexpr TColor SelectedColour = 0x000000FF; // red

    BuiltUpFaceSectionDrawing()
    {
        element_ = section_->CreateAndAddBuilUpFaceElement();
        element_->Setcolor(ElementColour);
        AddSquare(20, fct_For2D);
        AddSquare(60, fct_For3D);
        settings_->SetselectedColor(SelectedColour);
    }

    void AddSquare(float low, FaceTypeSet type)
    {
        DorvSectionFaceClass* face = element_->CreateAndAddFace();
        face->SetfaceType(type);
        const float high = low + 20;
        for (const TPoint3D& p : {TPoint3D{low, low, 0}, TPoint3D{low, high, 0}, TPoint3D{high, high, 0},
                                  TPoint3D{high, low, 0}, TPoint3D{low, low, 0}}) {
            face->CreateAndAddFacePoint(p);
        }
    }

    std::unique_ptr<DorvBuilUpFaceSectionClass> section_ = DorvCreate<DorvBuilUpFaceSectionClass>(nullptr);
    std::unique_ptr<DorvSystemDataClass> settings_ = DorvCreate<DorvSystemDataClass>(nullptr);
    DorvBuilUpFaceElementClass* element_ = nullptr;
};

// The colour of an ink pixel: which of the three channels leads.
QRgb Leading(QRgb pixel)
{
    if (qBlue(pixel) > 128 && qRed(pixel) < 128) {
        return qRgb(0, 0, 255);
    }
    if (qRed(pixel) > 128 && qBlue(pixel) < 128) {
        return qRgb(255, 0, 0);
    }
    return qGray(pixel) < 128 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
}

} // namespace

TEST_F(BuiltUpFaceSectionDrawing, ScreenPenFollowsTheSelectionAndSkipsThreeDimensionalFaces)
{
    struct Case
    {
        const char* label;
        bool selected;
        bool drawSelected;
        QRgb expected;
    };
    const Case cases[] = {
        {"not selected", false, true, qRgb(0, 0, 255)},
        {"selected", true, true, qRgb(255, 0, 0)},
        {"selected, selection not drawn", true, false, qRgb(0, 0, 255)},
    };
    for (const Case& c : cases) {
        StartAfresh();
        settings_->SetdrawSelected(c.drawSelected);
        const QPen before = canvas_->pen();
        section_->DrawTo(box_, *settings_, c.selected ? element_ : nullptr, nullptr);
        EXPECT_EQ(canvas_->pen(), before) << c.label;
        EXPECT_EQ(Leading(Pixel(140, 140)), c.expected) << c.label;
        EXPECT_TRUE(IsWhite(220, 140)) << c.label;
    }
}

TEST_F(BuiltUpFaceSectionDrawing, PaperIsBlackUnlessPrintedInColour)
{
    for (const bool inColour : {false, true}) {
        settings_->SetprintingInColor(inColour);
        settings_->SetprintToPrinter(true);
        QImage page(BoxWidth, BoxHeight, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter printer(&page);
            box_.OnPaint = [this](DorvPaintSurface& surface) {
                section_->DrawTo(surface, *settings_, element_, nullptr);
            };
            box_.Print(printer, QRect(0, 0, BoxWidth, BoxHeight));
        }
        EXPECT_EQ(Leading(page.pixel(140, 140)), inColour ? qRgb(0, 0, 255) : qRgb(0, 0, 0)) << inColour;
    }
}

TEST(BuiltUpFaceSection, BoundingRectangleUnitesTheFacesOfEveryElement)
{
    const auto section = DorvCreate<DorvBuilUpFaceSectionClass>(nullptr);
    const TPoint3D corners[][2] = {{{-10, 0, 0}, {5, 20, 0}}, {{0, -30, 0}, {40, 1, 0}}};
    for (const auto& pair : corners) {
        DorvSectionFaceClass* face = section->CreateAndAddBuilUpFaceElement()->CreateAndAddFace();
        face->CreateAndAddFacePoint(pair[0]);
        face->CreateAndAddFacePoint(pair[1]);
    }
    const TDorvRectF rect = section->GetboundingRect();
    EXPECT_FLOAT_EQ(rect.Left, -10);
    EXPECT_FLOAT_EQ(rect.Right, 40);
    EXPECT_FLOAT_EQ(rect.Bottom, -30);
    EXPECT_FLOAT_EQ(rect.Top, 20);
    EXPECT_EQ(section->GetBuilUpFaceElement(2)->GetnumberOfFaces(), 1);
}
