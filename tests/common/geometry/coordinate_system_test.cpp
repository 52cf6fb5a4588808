#include <gtest/gtest.h>

#include "../../support/model_round_trips.h"
#include "common/geometry/coordinate_system.h"
#include "common/geometry/face.h"
#include "common/geometry/solid_line.h"
#include "common/settings/settings_record.h"

#include <cmath>

namespace {

void ExpectPoint(const TPoint3D& actual, const TPoint3D& expected, double tolerance = 1e-4)
{
    EXPECT_NEAR(actual.X, expected.X, tolerance);
    EXPECT_NEAR(actual.Y, expected.Y, tolerance);
    EXPECT_NEAR(actual.Z, expected.Z, tolerance);
}

std::unique_ptr<DorvCoordinateSystemClass> MakeSystem(const TPoint3D& normal, const TPoint3D& origin,
                                                      const TPoint3D& yAlignment)
{
    auto system = DorvCreate<DorvCoordinateSystemClass>(nullptr);
    system->Setnormal(normal);
    system->Setorigin(origin);
    system->SetyAxisAlignment(yAlignment);
    return system;
}

const DorvFaceClass& FaceAt(const DorvFaceListClass& faces, int index)
{
    return *faces.GetItem(index);
}

constexpr double rootHalf = 0.70710678118654752;

} // namespace

// -------------------- Axes and conversions --------------------

// Uy is the in-plane direction nearest the y alignment, Uz the unit normal, Ux = Uy x Uz; local x and y
// of a point are Ux . (p - o) and Uy . (p - o). All worked by hand.
TEST(CoordinateSystem, AxesAndConversionsFollowThePlane)
{
    struct Case
    {
        const char* what;
        TPoint3D normal, origin, yAlignment;
        TPoint3D ux, uy, uz;
        TPoint3D global;
        TPointF local;
    };
    const Case cases[] = {
        // (0, 1, 0) x (1, 0, 0) = (0, 0, -1); (5, 7, 9) -> (-9, 7).
        {"default", {1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}, {5, 7, 9}, {-9, 7}},
        // (0, 0, -1) x (0, 1, 0) = (1, 0, 0): local (x, y) lies at global (x, 2400, -y).
        {"floor plan at 2400",
         {0, 1, 0},
         {0, 2400, 0},
         {0, 0, -1},
         {1, 0, 0},
         {0, 0, -1},
         {0, 1, 0},
         {10, 2400, -20},
         {10, 20}},
        // A normal of length 2: the foot of o + (0, 1, 1) is (100, 201, 50), so Uy = (0, 1, 0).
        {"long normal",
         {0, 0, 2},
         {100, 200, 50},
         {0, 1, 1},
         {1, 0, 0},
         {0, 1, 0},
         {0, 0, 1},
         {130, 260, 999},
         {30, 60}},
        // x + y = 0: the foot of (0, 1, 0) is (-0.5, 0.5, 0), Uy = (-1, 1, 0) / sqrt 2,
        // Uz = (1, 1, 0) / sqrt 2, Ux = (0, 0, -1); (1, 2, 3) -> (-3, 1 / sqrt 2).
        {"tilted",
         {1, 1, 0},
         {0, 0, 0},
         {0, 1, 0},
         {0, 0, -1},
         {-rootHalf, rootHalf, 0},
         {rootHalf, rootHalf, 0},
         {1, 2, 3},
         {-3, static_cast<float>(rootHalf)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto system = MakeSystem(c.normal, c.origin, c.yAlignment);
        ExpectPoint(system->GetunitXVector(), c.ux);
        ExpectPoint(system->GetunitYVector(), c.uy);
        ExpectPoint(system->GetunitZVector(), c.uz);
        const TPointF local = system->GlobalToLocal(c.global);
        EXPECT_NEAR(local.X, c.local.X, 1e-3);
        EXPECT_NEAR(local.Y, c.local.Y, 1e-3);
        // Back to global: the point itself when it lies in the plane, else its foot on the plane.
        const TPoint3D back = system->LocalToGlobal(local);
        ExpectPoint(back, system->ProjectToPlane(c.global), 1e-3);
        EXPECT_TRUE(system->OnPlane(back, 1e-2));
    }
}

TEST(CoordinateSystem, LocalPointsWithHeightLeaveThePlaneAlongTheNormal)
{
    // Floor plan at 2400: local (3, 4, 5) is global (3, 2405, -4).
    const auto system = MakeSystem({0, 1, 0}, {0, 2400, 0}, {0, 0, -1});
    ExpectPoint(system->LocalToGlobal(TPoint3D{3, 4, 5}), {3, 2405, -4});
    ExpectPoint(system->LocalToGlobal(TPointF{3, 4}), {3, 2400, -4});
    ExpectPoint(system->GetactualOrigin(), {0, 2400, 0});
}

TEST(CoordinateSystem, RefusesAxesItCannotForm)
{
    struct Case
    {
        const char* what;
        TPoint3D normal, yAlignment;
    };
    const Case cases[] = {
        {"alignment along the normal", {0, 1, 0}, {0, -3, 0}},
        {"no alignment", {0, 1, 0}, {0, 0, 0}},
        {"no normal", {0, 0, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto system = DorvCreate<DorvCoordinateSystemClass>(nullptr);
        system->Setnormal(c.normal);
        system->SetyAxisAlignment(c.yAlignment);
        try {
            system->GlobalToLocal({1, 2, 3});
            ADD_FAILURE() << "axes were formed";
        } catch (const InvalidPlaneException& error) {
            EXPECT_EQ(error.message(), QStringLiteral("Y Axis is not defined in coord system."));
        }
        EXPECT_THROW(system->GetunitXVector(), InvalidPlaneException);
        EXPECT_FALSE(system->Getcalculated());
    }
    // A usable alignment again gives axes.
    auto system = MakeSystem({0, 1, 0}, {}, {0, 1, 0});
    EXPECT_THROW(system->GetunitYVector(), InvalidPlaneException);
    system->SetyAxisAlignment({0, 0, -1});
    ExpectPoint(system->GetunitXVector(), {1, 0, 0});
}

TEST(CoordinateSystem, AlignmentsMarkTheAxesStaleAndOnlyXMarksModified)
{
    auto system = MakeSystem({0, 1, 0}, {}, {0, 0, -1});
    ExpectPoint(system->GetunitXVector(), {1, 0, 0});
    system->ReSetModified();

    // y alignment (1, 0, 0): Uy = (1, 0, 0), Ux = (1, 0, 0) x (0, 1, 0) = (0, 0, 1).
    system->SetyAxisAlignment({1, 0, 0});
    EXPECT_FALSE(system->Getmodified());
    EXPECT_FALSE(system->Getcalculated());
    ExpectPoint(system->GetunitXVector(), {0, 0, 1});

    system->SetxAxisAlignment({0, 0, 1});
    EXPECT_TRUE(system->Getmodified());
    // The x alignment plays no part in the axes.
    ExpectPoint(system->GetunitXVector(), {0, 0, 1});

    system->ReSetModified();
    system->SetxAxisAlignment({0, 0, 1 + 5e-7f});
    EXPECT_FALSE(system->Getmodified()) << "within 1e-6";
}

TEST(CoordinateSystem, StaysStaleAfterAPlaneChangeEvenWhileNotModifyingItself)
{
    auto system = MakeSystem({0, 1, 0}, {}, {0, 0, -1});
    ExpectPoint(system->GetunitZVector(), {0, 1, 0});
    system->SetmodifySelf(false);
    system->Setnormal({0, 0, 1});
    system->SetyAxisAlignment({0, 1, 0});
    // (0, 1, 0) x (0, 0, 1) = (1, 0, 0).
    ExpectPoint(system->GetunitZVector(), {0, 0, 1});
    ExpectPoint(system->GetunitXVector(), {1, 0, 0});
}

TEST(CoordinateSystem, StartsWithThreeRightArrowsAndDoesNotModifyItsOwner)
{
    const auto owner = DorvCreate<DorvCoordinateSystemClass>(nullptr);
    const auto system = DorvCreate<DorvCoordinateSystemClass>(owner.get());
    EXPECT_EQ(system->Getnormal(), (TPoint3D{1, 0, 0}));
    EXPECT_EQ(system->GetyAxisAlignment(), (TPoint3D{0, 1, 0}));
    EXPECT_EQ(system->GetxAxisAlignment(), (TPoint3D{0, 0, 0}));
    EXPECT_TRUE(system->GetdrawAsCoordinateSystem());
    EXPECT_FALSE(system->GetcentreLines());
    const TColor colours[] = {0x0000FF, 0xFF0000, 0x808000};
    const char* symbols[] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i) {
        const DorvSolidLineClass& line = system->GetaxisLine(i);
        EXPECT_EQ(line.GetlineType(), slt_RightArrow);
        EXPECT_EQ(line.Getcolor(), colours[i]);
        EXPECT_EQ(line.Getarrow().Getcolor(), colours[i]) << "the head takes the line's colour";
        EXPECT_EQ(line.Getarrow().Getsymbol(), QString::fromLatin1(symbols[i]));
        EXPECT_EQ(line.Getparent(), nullptr);
    }
    owner->ReSetModified();
    system->Setorigin({1, 2, 3});
    EXPECT_TRUE(system->Getmodified());
    EXPECT_FALSE(owner->Getmodified());
}

TEST(CoordinateSystem, DiameterAndLengthsReachTheAxisLines)
{
    auto system = DorvCreate<DorvCoordinateSystemClass>(nullptr);
    system->Setdiameter(20);
    system->SetlengthX(1000);
    system->SetlengthY(2000);
    system->SetlengthZ(300);
    EXPECT_TRUE(system->Getmodified());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(system->GetaxisLine(i).Getdiameter(), 20);
        EXPECT_EQ(system->GetaxisLine(i).Getarrow().Getdiameter(), 40);
    }
    EXPECT_EQ(system->GetaxisLine(0).Getlength(), 1000);
    EXPECT_EQ(system->GetlengthY(), 2000);
    EXPECT_EQ(system->GetlengthZ(), 300);
}

TEST(CoordinateSystem, PersistsThroughSnapshotsWithItsLines)
{
    auto system = MakeSystem({0, 1, 0}, {10, 2400, -5}, {0, 0, -1});
    system->Setdiameter(12);
    system->SetlengthX(1500);
    system->SetcentreLines(true);
    system->SetxAxisAlignment({1, 0, 0});
    system->SetdrawAsCoordinateSystem(false);
    system->GetaxisLine(2).Getarrow().Setsymbol(QStringLiteral("n"));
    system->GetunitXVector(); // calculated when saved

    const QByteArray bytes = SnapshotOf(*system);
    EXPECT_EQ(Int32At(bytes, bytes.size() - 40), 40);
    const auto copy = SnapshotRoundTrip(*system);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Getnormal(), system->Getnormal());
    EXPECT_EQ(copy->Getorigin(), system->Getorigin());
    EXPECT_EQ(copy->Getdiameter(), 12);
    EXPECT_TRUE(copy->GetcentreLines());
    EXPECT_FALSE(copy->GetdrawAsCoordinateSystem());
    EXPECT_EQ(copy->GetxAxisAlignment(), (TPoint3D{1, 0, 0}));
    EXPECT_EQ(copy->GetlengthX(), 1500);
    EXPECT_EQ(copy->GetaxisLine(0).Getcolor(), 0x0000FF);
    EXPECT_EQ(copy->GetaxisLine(2).Getarrow().Getsymbol(), QStringLiteral("n"));
    EXPECT_EQ(copy->GetaxisLine(1).Getparent(), nullptr);
    // The axes are rebuilt for the copy, not taken as calculated from the snapshot.
    ExpectPoint(copy->GetunitXVector(), {1, 0, 0});
    ExpectPoint(copy->GetactualOrigin(), {10, 2400, -5});

    ExpectRecordSizeRefused(bytes, bytes.size() - 40, 41, QStringLiteral("DorvCoordinateSystemClass"));
}

TEST(CoordinateSystem, PersistsThroughDataFilesWithoutItsLines)
{
    auto system = MakeSystem({0, 0, 1}, {1, 2, 3}, {0, 1, 0});
    system->SetxAxisAlignment({1, 0, 0});
    system->SetlengthX(900);
    const QString xml = XmlOf(*system);
    EXPECT_EQ(ElementNames(xml), (QStringList{"DorvCoordinateSystemClass", "NormalData", "OriginData",
                                              "XAxisAlignment", "YAxisAlignment"}));
    EXPECT_TRUE(AttributeNames(*system).isEmpty());
    const auto copy = ReadXml<DorvCoordinateSystemClass>(xml);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Getnormal(), (TPoint3D{0, 0, 1}));
    EXPECT_EQ(copy->Getorigin(), (TPoint3D{1, 2, 3}));
    EXPECT_EQ(copy->GetxAxisAlignment(), (TPoint3D{1, 0, 0}));
    EXPECT_EQ(copy->GetlengthX(), 0) << "the lines are not part of the file";
    EXPECT_EQ(copy->GetaxisLine(0).Getarrow().Getsymbol(), QStringLiteral("x"));
    ExpectPoint(copy->GetunitXVector(), {1, 0, 0});
}

TEST(CoordinateSystem, ReadsAlignmentsInAnyCaseKeepingMissingCoordinates)
{
    // Only Z given: X and Y keep the default alignment (0, 1, 0).
    const auto system = ReadXml<DorvCoordinateSystemClass>(XmlDocument(
        QStringLiteral("<DorvCoordinateSystemClass><yaxisalignment z=\"-1\"/><XAXISALIGNMENT Y=\"2\"/>"
                       "</DorvCoordinateSystemClass>")));
    ASSERT_TRUE(system);
    EXPECT_EQ(system->GetyAxisAlignment(), (TPoint3D{0, 1, -1}));
    EXPECT_EQ(system->GetxAxisAlignment(), (TPoint3D{0, 2, 0}));
}

TEST(CoordinateSystem, PastesPlaneAlignmentsAndDrawingForm)
{
    auto source = MakeSystem({0, 1, 0}, {5, 6, 7}, {0, 0, -1});
    source->Setdiameter(8);
    source->SetcentreLines(true);
    source->SetxAxisAlignment({1, 0, 0});
    source->SetdrawAsCoordinateSystem(false);
    auto target = DorvCreate<DorvCoordinateSystemClass>(nullptr);
    source->PastePropertiesTo(*target, false);
    EXPECT_EQ(target->Getnormal(), (TPoint3D{0, 1, 0}));
    EXPECT_EQ(target->Getorigin(), (TPoint3D{5, 6, 7}));
    EXPECT_EQ(target->Getdiameter(), 8);
    EXPECT_TRUE(target->GetcentreLines());
    EXPECT_EQ(target->GetxAxisAlignment(), (TPoint3D{1, 0, 0}));
    EXPECT_EQ(target->GetyAxisAlignment(), (TPoint3D{0, 0, -1}));
    EXPECT_FALSE(target->GetdrawAsCoordinateSystem());
    ExpectPoint(target->GetunitXVector(), {1, 0, 0});
}

// -------------------- Solid lines and arrows --------------------

TEST(SolidLine, DiameterSizesTheHeadsAndColourPaintsThem)
{
    auto line = DorvCreate<DorvSolidLineClass>(nullptr);
    EXPECT_EQ(line->Getcolor(), 0xFF0000);
    EXPECT_EQ(line->GetlineType(), slt_Single);
    line->Setdiameter(20);
    EXPECT_EQ(line->Getarrow().Getdiameter(), 40);
    EXPECT_EQ(line->Getarrow().Getlength(), 40);
    EXPECT_TRUE(line->Getmodified());
    line->Setcolor(0x00FF00);
    EXPECT_EQ(line->Getarrow().Getcolor(), 0x00FF00);
}

TEST(SolidLine, HeadLengthsFollowTheLineType)
{
    struct Case
    {
        SolidLineTypeSet type;
        int32_t start, end;
    };
    const Case cases[] = {
        {slt_Single, 0, 0}, {slt_LeftArrow, 30, 0}, {slt_RightArrow, 0, 30}, {slt_TwoArrows, 30, 30}};
    for (const Case& c : cases) {
        auto line = DorvCreate<DorvSolidLineClass>(nullptr);
        line->Setdiameter(15);
        line->SetlineType(c.type);
        EXPECT_EQ(line->StartHeadLength(), c.start) << EnumName(c.type).toStdString();
        EXPECT_EQ(line->EndHeadLength(), c.end) << EnumName(c.type).toStdString();
    }
}

// A bar 100 long and 20 thick with a head of 40 at its end: the bar runs from x = 0 to 60 mm, its caps
// circles of radius 10 mm square to x, in metres. The circle has 38 points (0 to 360 every 10, the end
// again), so 37 side faces join the caps.
TEST(SolidLine, BarRunsBetweenItsHeads)
{
    auto line = DorvCreate<DorvSolidLineClass>(nullptr);
    line->Setdiameter(20);
    line->Setlength(100);
    line->SetlineType(slt_RightArrow);
    line->RecalculateDrawingData();

    ASSERT_EQ(line->GetdrawingFaces().count(), 1);
    const DorvFaceClass& section = FaceAt(line->GetdrawingFaces(), 1);
    ASSERT_EQ(section.GetnumberOfFacePoints(), 38);
    EXPECT_NEAR(section.GetFacePoint(10)->Getpoint().Y, 10, 1e-4) << "the drawing face stays in its plane";
    EXPECT_NEAR(section.GetFacePoint(10)->Getpoint().Z, 0, 1e-6);

    const DorvFaceListClass& faces = line->GetallFaces();
    ASSERT_EQ(faces.count(), 37 + 2);
    const DorvFaceClass& startCap = FaceAt(faces, 38);
    const DorvFaceClass& endCap = FaceAt(faces, 39);
    for (const auto& [cap, x] : {std::pair{&startCap, 0.0}, std::pair{&endCap, 0.06}}) {
        ASSERT_EQ(cap->GetnumberOfFacePoints(), 38);
        for (int i = 1; i <= 38; ++i) {
            const TPoint3D& p = cap->GetFacePoint(i)->Getpoint();
            EXPECT_NEAR(p.X, x, 1e-6);
            EXPECT_NEAR(std::hypot(p.Y, p.Z), 0.01, 1e-6);
        }
    }
    // The side face joins start point 2, start point 1, end point 1, end point 2 (the end cap reversed).
    const DorvFaceClass& side = FaceAt(faces, 1);
    ASSERT_EQ(side.GetnumberOfFacePoints(), 4);
    ExpectPoint(side.GetFacePoint(1)->Getpoint(), startCap.GetFacePoint(2)->Getpoint(), 1e-7);
    ExpectPoint(side.GetFacePoint(3)->Getpoint(), endCap.GetFacePoint(38)->Getpoint(), 1e-7);
    ExpectPoint(side.GetFacePoint(4)->Getpoint(), endCap.GetFacePoint(37)->Getpoint(), 1e-7);
}

TEST(SolidLine, HeadsAsLongAsTheLineLeaveNoBar)
{
    auto line = DorvCreate<DorvSolidLineClass>(nullptr);
    line->Setdiameter(25); // heads of 50 each
    line->Setlength(100);
    line->SetlineType(slt_TwoArrows);
    line->RecalculateDrawingData();
    EXPECT_EQ(line->GetdrawingFaces().count(), 1);
    EXPECT_EQ(line->GetallFaces().count(), 0);
    EXPECT_FALSE(line->GetupdateFacePoints());
}

// A cone of diameter 40 and length 40: the base circle of radius 0.02 m at x = 0 and 37 triangles to the
// tip at x = 0.04 m.
TEST(Arrow, ConeReachesItsTip)
{
    auto arrow = DorvCreate<DorvArrowClass>(nullptr);
    arrow->Setdiameter(40);
    arrow->Setlength(40);
    arrow->RecalculateDrawingData();
    const DorvFaceListClass& faces = arrow->GetallFaces();
    ASSERT_EQ(faces.count(), 37 + 1);
    for (int i = 1; i <= 37; ++i) {
        const DorvFaceClass& triangle = FaceAt(faces, i);
        ASSERT_EQ(triangle.GetnumberOfFacePoints(), 3);
        ExpectPoint(triangle.GetFacePoint(3)->Getpoint(), {0.04f, 0, 0}, 1e-7);
        EXPECT_NEAR(triangle.GetFacePoint(1)->Getpoint().X, 0, 1e-7);
    }
    const DorvFaceClass& base = FaceAt(faces, 38);
    const TPoint3D& rim = base.GetFacePoint(5)->Getpoint();
    EXPECT_NEAR(std::hypot(rim.Y, rim.Z), 0.02, 1e-6);
}

TEST(Arrow, SymbolIsCutAndColourIsItsOwnWhenSelected)
{
    auto arrow = DorvCreate<DorvArrowClass>(nullptr);
    arrow->Setsymbol(QString(35, u'a'));
    EXPECT_EQ(arrow->Getsymbol(), QString(30, u'a'));
    EXPECT_TRUE(arrow->Getmodified());
    arrow->ReSetModified();
    arrow->Setsymbol(QString(31, u'a'));
    EXPECT_FALSE(arrow->Getmodified()) << "the same after cutting";

    const auto systemData = DorvCreate<DorvSystemDataClass>(nullptr);
    arrow->Setcolor(0x123456);
    arrow->Setselected(true);
    EXPECT_EQ(arrow->GetFaceColor(*systemData, nullptr), 0x123456);
    auto line = DorvCreate<DorvSolidLineClass>(nullptr);
    line->Setselected(true);
    EXPECT_EQ(line->GetFaceColor(*systemData, nullptr), systemData->GetselectedColor());
}

TEST(SolidLine, PersistsWithItsArrow)
{
    auto line = DorvCreate<DorvSolidLineClass>(nullptr);
    line->Setdiameter(7);
    line->Setlength(321);
    line->SetlineType(slt_LeftArrow);
    line->Setorigin({1, 2, 3});
    line->Setangles({0, 45, 30});
    line->Getarrow().Setsymbol(QStringLiteral("Fx"));
    const QByteArray bytes = SnapshotOf(*line);
    EXPECT_EQ(Int32At(bytes, bytes.size() - 40), 40);
    const auto copy = SnapshotRoundTrip(*line);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Getdiameter(), 7);
    EXPECT_EQ(copy->Getlength(), 321);
    EXPECT_EQ(copy->GetlineType(), slt_LeftArrow);
    EXPECT_EQ(copy->Getorigin(), (TPoint3D{1, 2, 3}));
    EXPECT_EQ(copy->Getangles(), (TPoint3D{0, 45, 30}));
    EXPECT_EQ(copy->Getarrow().Getsymbol(), QStringLiteral("Fx"));
    EXPECT_EQ(copy->Getarrow().Getlength(), 14);
    EXPECT_EQ(copy->Getarrow().Getparent(), nullptr);
    ExpectRecordSizeRefused(bytes, bytes.size() - 40, 36, QStringLiteral("DorvSolidLineClass"));

    const QByteArray arrowBytes = SnapshotOf(line->Getarrow());
    EXPECT_EQ(Int32At(arrowBytes, arrowBytes.size() - 76), 76);
    ExpectRecordSizeRefused(arrowBytes, arrowBytes.size() - 76, 74, QStringLiteral("DorvArrowClass"));
}
