#include <gtest/gtest.h>

#include "../../support/model_round_trips.h"
#include "common/geometry/line.h"
#include "common/geometry/plane.h"

#include <cmath>

namespace {

void ExpectPoint(const TPoint3D& actual, const TPoint3D& expected, double tolerance = 1e-4)
{
    EXPECT_NEAR(actual.X, expected.X, tolerance);
    EXPECT_NEAR(actual.Y, expected.Y, tolerance);
    EXPECT_NEAR(actual.Z, expected.Z, tolerance);
}

// The plane is no registered class of the program (only its subclasses are); a plain subclass lets the
// tests store one, and counts the recalculations the plane asks of it.
class TestPlaneClass : public DorvPlaneClass
{
public:
    using DorvPlaneClass::DorvPlaneClass;
    int recalculations = 0;

    void RecalculatePlane() override
    {
        ++recalculations;
        Setcalculated(true);
    }
};

std::unique_ptr<TestPlaneClass> MakePlane(const TPoint3D& normal, const TPoint3D& origin)
{
    static const bool registered = [] {
        DorvObjectClass::RegisterClass<TestPlaneClass>();
        return true;
    }();
    (void)registered;
    auto plane = DorvCreate<TestPlaneClass>(nullptr);
    plane->Setnormal(normal);
    plane->Setorigin(origin);
    return plane;
}

} // namespace

TEST(Plane, StartsAsTheXYPlaneThroughTheOrigin)
{
    const auto fresh = DorvCreate<TestPlaneClass>(nullptr);
    EXPECT_EQ(fresh->Getnormal(), (TPoint3D{0, 0, 1}));
    EXPECT_EQ(fresh->Getorigin(), (TPoint3D{0, 0, 0}));
    EXPECT_EQ(fresh->Getconstant(), 0);
    EXPECT_TRUE(fresh->GetfaceIsUp());
}

// Distances and feet of points, worked by hand: d = n . p - n . o; foot = p - d n / |n|^2.
TEST(Plane, MeasuresAndProjectsPoints)
{
    struct Case
    {
        TPoint3D normal, origin, point;
        double distance;
        TPoint3D foot;
    };
    const Case cases[] = {
        // z = 0: the height above it.
        {{0, 0, 1}, {0, 0, 0}, {3, 4, 5}, 5, {3, 4, 0}},
        // z = 1 with a normal of length 2: d = 2 * 4 - 2 = 6, twice the true 3; the foot is still (1, 2, 1).
        {{0, 0, 2}, {0, 0, 1}, {1, 2, 4}, 6, {1, 2, 1}},
        // x + y = 1: d = 4 - 1 = 3; foot = (2, 2, 7) - 3 / 2 (1, 1, 0).
        {{1, 1, 0}, {1, 0, 0}, {2, 2, 7}, 3, {0.5f, 0.5f, 7}},
        // -3y + 4z = 0: d = -9 - 16 = -25, |n|^2 = 25; foot = p + (0, -3, 4) = (1, 0, 0).
        {{0, -3, 4}, {0, 0, 0}, {1, 3, -4}, -25, {1, 0, 0}},
        // A point in the plane is its own foot.
        {{0, 1, 0}, {0, 2400, 0}, {10, 2400, -5}, 0, {10, 2400, -5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "normal " << c.normal.X << "," << c.normal.Y << "," << c.normal.Z);
        const auto plane = MakePlane(c.normal, c.origin);
        EXPECT_NEAR(plane->PointDistance(c.point), c.distance, 1e-6);
        EXPECT_EQ(plane->OnPlane(c.point, 0.5), std::fabs(c.distance) < 0.5);
        const TPoint3D foot = plane->ProjectToPlane(c.point);
        ExpectPoint(foot, c.foot);
        EXPECT_TRUE(plane->OnPlane(foot, 1e-4));
    }
}

TEST(Plane, ProjectingOntoAPlaneWithoutNormalKeepsThePoint)
{
    const auto plane = MakePlane({0, 0, 0}, {1, 1, 1});
    ExpectPoint(plane->ProjectToPlane({5, 6, 7}), {5, 6, 7});
}

// Line from p1 to p2 meeting the plane at p1 + t (p2 - p1), t = (n . o - n . p1) / (n . (p2 - p1)).
TEST(Plane, MeetsLinesAndSegments)
{
    struct Case
    {
        const char* what;
        TPoint3D normal, origin, p1, p2;
        bool meetsLine;
        TPoint3D point;
        bool meetsSegment;
    };
    const Case cases[] = {
        // t = (0 + 1) / 4.
        {"across z = 0", {0, 0, 1}, {0, 0, 0}, {1, 2, -1}, {1, 2, 3}, true, {1, 2, 0}, true},
        // t = (0 - 1) / 1 = -1: the point (-1, 0, 0) lies 2.83 from p2, beyond the segment's 1.41 + 1.
        {"behind the segment", {0, 0, 1}, {0, 0, 0}, {0, 0, 1}, {1, 0, 2}, true, {-1, 0, 0}, false},
        // x + y = 1, direction (2, 2, 0): t = 1 / 4.
        {"slanted plane", {1, 1, 0}, {1, 0, 0}, {0, 0, 5}, {2, 2, 5}, true, {0.5f, 0.5f, 5}, true},
        {"line in the plane", {0, 0, 1}, {0, 0, 0}, {0, 0, 0}, {5, 5, 0}, false, {}, false},
        // n . d = 1e-7, within the parallel tolerance.
        {"nearly parallel", {0, 0, 1}, {0, 0, 3}, {0, 0, 0}, {1, 0, 1e-7f}, false, {}, false},
        {"coincident points", {0, 0, 1}, {0, 0, 0}, {1, 1, 1}, {1, 1, 1}, false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto plane = MakePlane(c.normal, c.origin);
        const auto line = DorvCreateLine(c.p1, c.p2);
        TPoint3D point{99, 99, 99};
        ASSERT_EQ(plane->IntersectWithLine(*line, point), c.meetsLine);
        if (c.meetsLine) {
            ExpectPoint(point, c.point);
        }
        TPoint3D onSegment{99, 99, 99};
        EXPECT_EQ(plane->IntersectWithLineSegment(*line, onSegment), c.meetsSegment);
        if (!c.meetsSegment) {
            EXPECT_EQ(onSegment, (TPoint3D{99, 99, 99})) << "a refused point is left alone";
        }
    }
}

// The spherical angles of the normal: A the elevation, B the plan angle turned a quarter unless the
// normal is vertical.
TEST(Plane, RotationAndFacingUp)
{
    struct Case
    {
        TPoint3D normal;
        double a, b;
        bool faceIsUp;
    };
    const Case cases[] = {
        // (0, 0, 1): horizontal along z, plan angle -90 (toward -z is positive), turned to 0.
        {{0, 0, 1}, 0, 0, true},
        // (1, 0, 0): plan angle 0, turned to 90.
        {{1, 0, 0}, 0, 90, true},
        // (1, 1, 0): 45 degrees up, plan angle 0.
        {{1, 1, 0}, 45, 90, true},
        // Vertical normals keep their plan angle.
        {{0, 1, 0}, 90, 0, true},
        {{0, -2, 0}, -90, 0, false},
        // (-1, -1, 0): 45 degrees down, plan angle 180, turned to 270.
        {{-1, -1, 0}, -45, 270, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.normal.X << "," << c.normal.Y << "," << c.normal.Z);
        const auto plane = MakePlane(c.normal, {});
        const SphericalType rotation = plane->Getrotation();
        EXPECT_NEAR(rotation.A, c.a, 1e-6);
        EXPECT_NEAR(rotation.B, c.b, 1e-6);
        EXPECT_EQ(plane->GetfaceIsUp(), c.faceIsUp);
    }
}

TEST(Plane, NormalMarksToCalculateAndOriginAlsoModified)
{
    auto plane = DorvCreate<TestPlaneClass>(nullptr);
    plane->RecalculateIfNeeded();
    EXPECT_EQ(plane->recalculations, 1);
    plane->RecalculateIfNeeded();
    EXPECT_EQ(plane->recalculations, 1) << "a calculated plane is not recalculated";

    plane->Setnormal({0, 1, 0});
    EXPECT_FALSE(plane->Getcalculated());
    EXPECT_FALSE(plane->Getmodified());
    plane->RecalculateIfNeeded();
    EXPECT_EQ(plane->recalculations, 2);

    plane->Setorigin({0, 100, 0});
    EXPECT_FALSE(plane->Getcalculated());
    EXPECT_TRUE(plane->Getmodified());
    EXPECT_DOUBLE_EQ(plane->Getconstant(), 100);
}

TEST(Plane, PersistsThroughDataFilesAndSnapshots)
{
    auto plane = MakePlane({0.5f, -2, 3}, {100, 200, -300});
    plane->Setname(QStringLiteral("Wall face"));

    const QString xml = XmlOf(*plane);
    EXPECT_EQ(ElementNames(xml), (QStringList{"TestPlaneClass", "NormalData", "OriginData"}));
    const auto fromXml = ReadXml<TestPlaneClass>(xml);
    ASSERT_TRUE(fromXml);
    EXPECT_EQ(fromXml->Getnormal(), plane->Getnormal());
    EXPECT_EQ(fromXml->Getorigin(), plane->Getorigin());
    EXPECT_FALSE(fromXml->Getcalculated());

    plane->RecalculateIfNeeded();
    const QByteArray bytes = SnapshotOf(*plane);
    EXPECT_EQ(Int32At(bytes, bytes.size() - 28), 28) << "the plane's record closes the snapshot";
    const auto copy = SnapshotRoundTrip(*plane);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Getnormal(), plane->Getnormal());
    EXPECT_EQ(copy->Getorigin(), plane->Getorigin());
    EXPECT_EQ(copy->Getname(), QStringLiteral("Wall face"));
    EXPECT_FALSE(copy->Getcalculated()) << "derived state is rebuilt after a restore";

    ExpectRecordSizeRefused(bytes, bytes.size() - 28, 27, QStringLiteral("DorvPlaneClass"));
}

TEST(Plane, ReadsItsRecordsInAnyCaseAndIgnoresUnknownAttributes)
{
    MakePlane({}, {}); // registers the test class
    const auto plane = ReadXml<TestPlaneClass>(XmlDocument(QStringLiteral(
        "<TestPlaneClass><normaldata x=\"1\" W=\"7\" Z=\"2\"/><ORIGINDATA Y=\"-4.5\"/></TestPlaneClass>")));
    ASSERT_TRUE(plane);
    // Y of the normal was not given: the default 0 stays.
    EXPECT_EQ(plane->Getnormal(), (TPoint3D{1, 0, 2}));
    EXPECT_EQ(plane->Getorigin(), (TPoint3D{0, -4.5f, 0}));
}

TEST(Plane, PastesNormalAndOriginThroughTheSetters)
{
    const auto source = MakePlane({0, 1, 0}, {1, 2, 3});
    const auto target = DorvCreate<TestPlaneClass>(nullptr);
    target->RecalculateIfNeeded();
    source->PastePropertiesTo(*target, false);
    EXPECT_EQ(target->Getnormal(), (TPoint3D{0, 1, 0}));
    EXPECT_EQ(target->Getorigin(), (TPoint3D{1, 2, 3}));
    EXPECT_TRUE(target->Getmodified());
    EXPECT_FALSE(target->Getcalculated());
}
