#include <gtest/gtest.h>

#include "common/core/geometry_math.h"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <vector>

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double largestDouble = std::numeric_limits<double>::max();
constexpr int32_t lowestInt = std::numeric_limits<int32_t>::min();
constexpr int32_t highestInt = std::numeric_limits<int32_t>::max();
// Results pass through single-precision coordinates.
constexpr float singleTolerance = 1e-4f;

void ExpectPointNear(const TPoint3D& actual, const TPoint3D& expected, float tolerance = singleTolerance)
{
    EXPECT_NEAR(actual.X, expected.X, tolerance);
    EXPECT_NEAR(actual.Y, expected.Y, tolerance);
    EXPECT_NEAR(actual.Z, expected.Z, tolerance);
}

} // namespace

void PrintTo(const TPoint3D& p, std::ostream* os)
{
    *os << "(" << p.X << ", " << p.Y << ", " << p.Z << ")";
}

TEST(GeometryMath, PlanDirectionsBetweenPoints)
{
    EXPECT_EQ(PlanAngleBetween({1, 1, 0}, {1, -1, 5}), 270); // straight down in plan; Z plays no part
    EXPECT_NEAR(PlanAngleBetween({0, 0, 0}, {-3, 3, 0}), 135, 1e-12);
    EXPECT_NEAR(DirectionAngleF({1, 1}, {0, 0}), 225, 1e-12);
    EXPECT_EQ(DirectionAngleF({2, 2}, {2, 2}), 0) << "no direction between one point and itself";
}

TEST(GeometryMath, DirectionAnglesOfALine)
{
    struct Case
    {
        TPoint3D direction;
        TPoint3D angles3D;
        TPoint3D anglesGL;
    };
    // angles3D: Y = 360 - ArcTanDeg(dx, dz), Z = ArcTanDeg(h, dy) with h negative toward -x.
    // anglesGL: Y = -ArcTanDeg(dx, dz), Z = ArcTanDeg(|h|, dy).
    const std::array cases{
        Case{{1, 0, 0}, {0, 360, 0}, {0, 0, 0}},        Case{{0, 0, 1}, {0, 270, 0}, {0, -90, 0}},
        Case{{-1, 1, 0}, {0, 180, 135}, {0, -180, 45}}, // h = -1: ArcTanDeg(-1, 1) = 135
        Case{{0, 1, 0}, {0, 360, 90}, {0, 0, 90}},      Case{{0, -1, 0}, {0, 360, 270}, {0, 0, 270}},
        Case{{0, 0, 0}, {0, 360, 0}, {0, 0, 0}}, // a point and itself: defined, no NaN
    };
    const TPoint3D from{5, -2, 7};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.direction.X << ", " << c.direction.Y << ", " << c.direction.Z);
        const TPoint3D to = AddPoint3D(from, c.direction);
        ExpectPointNear(DirectionAngles3D(from, to), c.angles3D);
        ExpectPointNear(DirectionAnglesGL(from, to), c.anglesGL);
    }
}

TEST(GeometryMath, AngleBetweenVectors)
{
    struct Case
    {
        const char* what;
        TPoint3D v1;
        TPoint3D v2;
        double tolerance;
        double angle;
        bool tooShort;
    };
    const std::array cases{
        Case{"opposite", {1, 0, 0}, {-1, 0, 0}, 1e-6, 180, false},
        Case{"square", {1, 0, 0}, {0, 2, 0}, 1e-6, 90, false},
        Case{"diagonal", {1, 0, 0}, {3, 3, 0}, 1e-6, 45, false},
        Case{"null first", {0, 0, 0}, {1, 0, 0}, 1e-6, 0, true},
        Case{"null second", {1, 0, 0}, {0, 0, 0}, 1e-6, 0, true},
        Case{"shorter than the tolerance", {1e-7f, 0, 0}, {0, 1, 0}, 1e-6, 0, true},
        // With no tolerance a null vector is still too short: 0 / 0 would give NaN.
        Case{"null with no tolerance", {0, 0, 0}, {0, 0, 0}, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool tooShort = !c.tooShort;
        EXPECT_NEAR(AngleBetween3D(c.v1, c.v2, c.tolerance, tooShort), c.angle, 1e-12);
        EXPECT_EQ(tooShort, c.tooShort);
    }
}

TEST(GeometryMath, AngleBetweenParallelVectorsClampsTheCosine)
{
    // For this pair rounding gives a cosine of 1 + 4e-16; unclamped, its arccosine is NaN.
    const TPoint3D v{0.1f, 1.1f, 0.1f};
    EXPECT_EQ(AngleBetween3D(v, ScalePoint3D(v, 7), 1e-6), 0);
}

TEST(GeometryMath, VectorToSpherical)
{
    struct Case
    {
        TPoint3D vector;
        SphericalType expected;
    };
    const double root2 = std::numbers::sqrt2;
    // (-1, -1, 1): elevation atan(1 / sqrt 2) below the XZ plane; in plan (-1, 0, 1) is 135 from +x,
    // negative because it points to +z.
    const double magicElevation = std::atan(1 / root2) * 180 / std::numbers::pi;
    const std::array cases{
        Case{{0, 0, 0}, {0, 0, 0}},       Case{{1, 0, 0}, {0, 0, 1}},
        Case{{-1, 0, 0}, {0, 180, 1}},    Case{{0, 0, 1}, {0, -90, 1}},
        Case{{0, 0, -2}, {0, 90, 2}},     Case{{0, 3, 0}, {90, 0, 3}},
        Case{{0, -3, 0}, {-90, 0, 3}},    Case{{1, 1, 0}, {45, 0, root2}},
        Case{{1, 0, -1}, {0, 45, root2}}, Case{{-1, -1, 1}, {-magicElevation, -135, std::sqrt(3.0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vector.X << ", " << c.vector.Y << ", " << c.vector.Z);
        const SphericalType s = VectorToSpherical(c.vector);
        // Angles come from arccosines, which near 0 carry about 1e-6 degrees of rounding.
        EXPECT_NEAR(s.A, c.expected.A, 1e-5);
        EXPECT_NEAR(s.B, c.expected.B, 1e-5);
        EXPECT_NEAR(s.R, c.expected.R, 1e-9);
    }
}

TEST(GeometryMath, SphericalToPoint3DTakesRAsTheHorizontalLength)
{
    struct Case
    {
        SphericalType spherical;
        TPoint3D expected;
    };
    const float tan30 = static_cast<float>(1 / std::sqrt(3.0));
    const std::array cases{
        Case{{0, 0, 2}, {2, 0, 0}},
        Case{{45, 90, 2}, {0, 2, -2}},
        Case{{30, 180, 1}, {-1, tan30, 0}},
        Case{{90, 37, 3}, {0, 3, 0}},
        Case{{-90, 37, 3}, {0, -3, 0}},
        Case{{90.0000005, 0, 3}, {3, 0, 0}}, // not the exact pole; the tangent there is guarded to 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "A " << c.spherical.A << ", B " << c.spherical.B);
        ExpectPointNear(SphericalToPoint3D(c.spherical), c.expected);
    }
}

TEST(GeometryMath, SphericalRoundTripKeepsTheDirection)
{
    // B = -60, R = 2: horizontal (1, 0, sqrt 3); Y = 2 tan 30. Its elevation is 30 and its plan angle -60.
    const SphericalType spherical{30, -60, 2};
    const SphericalType back = VectorToSpherical(SphericalToPoint3D(spherical));
    EXPECT_NEAR(back.A, 30, 1e-4);
    EXPECT_NEAR(back.B, -60, 1e-4);
    EXPECT_TRUE(SameSphericalType(back, {30, -60, back.R}, 1e-4));
}

TEST(GeometryMath, PointConstructionAndArithmetic)
{
    EXPECT_EQ(Point3D(1.5, -2, 0.1), (TPoint3D{1.5f, -2, 0.1f}));
    TPoint3D p;
    SetPoint3D(p, 4, 5, 6);
    EXPECT_EQ(p, (TPoint3D{4, 5, 6}));
    const float odd = std::nextafter(1.0f, 2.0f);
    EXPECT_EQ(Point3DFromSingles(odd, -odd, 0), (TPoint3D{odd, -odd, 0}));

    EXPECT_EQ(AddPoint3D({1, 2, 3}, {4, -5, 6}), (TPoint3D{5, -3, 9}));
    EXPECT_EQ(SubtractPoint3D({1, 2, 3}, {4, -5, 6}), (TPoint3D{-3, 7, -3}));
    EXPECT_EQ(ScalePoint3D({1, -2, 3}, 2.5), (TPoint3D{2.5f, -5, 7.5f}));

    const TPointI sum = AddPoint({3, 4}, {-5, 6});
    EXPECT_EQ(sum.X, -2);
    EXPECT_EQ(sum.Y, 10);
    const TPointI difference = SubtractPoint({3, 4}, {-5, 6});
    EXPECT_EQ(difference.X, 8);
    EXPECT_EQ(difference.Y, -2);
    const TPointF sumF = AddPointF({0.5f, 1}, {0.25f, -3});
    EXPECT_EQ(sumF.X, 0.75f);
    EXPECT_EQ(sumF.Y, -2);
    const TPointF differenceF = SubtractPointF({0.5f, 1}, {0.25f, -3});
    EXPECT_EQ(differenceF.X, 0.25f);
    EXPECT_EQ(differenceF.Y, 4);
    EXPECT_EQ(Volume(1, 2, 3, 4, 5, 6), TDorvVolumeF::Create(1, 2, 3, 4, 5, 6));
}

TEST(GeometryMath, IntegerPointArithmeticSaturates)
{
    const TPointI sum = AddPoint({highestInt, lowestInt}, {1, -1});
    EXPECT_EQ(sum.X, highestInt);
    EXPECT_EQ(sum.Y, lowestInt);
    const TPointI difference = SubtractPoint({lowestInt, highestInt}, {1, -1});
    EXPECT_EQ(difference.X, lowestInt);
    EXPECT_EQ(difference.Y, highestInt);
}

TEST(GeometryMath, DotCrossAndLength)
{
    EXPECT_EQ(DotProduct3D({1, 2, 3}, {4, -5, 6}), 12); // 4 - 10 + 18
    EXPECT_EQ(CrossProduct3D({1, 0, 0}, {0, 1, 0}), (TPoint3D{0, 0, 1}));
    // (2*6 - 3*5, 3*4 - 1*6, 1*5 - 2*4)
    EXPECT_EQ(CrossProduct3D({1, 2, 3}, {4, 5, 6}), (TPoint3D{-3, 6, -3}));
    EXPECT_EQ(VectorLength3D({3, 4, 12}), 13);
    EXPECT_EQ(VectorLength3DGuarded({3, 4, 12}), 13);
    const float infiniteSingle = std::numeric_limits<float>::infinity();
    EXPECT_EQ(VectorLength3D({infiniteSingle, 0, 0}), infinity);
    EXPECT_EQ(VectorLength3DGuarded({infiniteSingle, 0, 0}), largestDouble);
}

TEST(GeometryMath, NormalizePoint3D)
{
    ExpectPointNear(NormalizePoint3D({3, 4, 0}), {0.6f, 0.8f, 0}, 1e-7f);
    EXPECT_EQ(NormalizePoint3D({0, 0, 0}), (TPoint3D{0, 0, 0}));
    // 1e-30 is well above the 1e-50 floor, so even a tiny vector gets a direction.
    ExpectPointNear(NormalizePoint3D({0, 0, -1e-30f}), {0, 0, -1}, 1e-7f);
}

TEST(GeometryMath, DistancesAreGuarded)
{
    EXPECT_EQ(Distance3D({1, 2, 3}, {4, 6, 15}), 13); // differences (3, 4, 12)
    EXPECT_EQ(Distance2D({0, 0}, {3, 4}), 5);
    EXPECT_EQ(DistanceF({0, 0}, {-3, -4}), 5);
    // Integer corners far apart: no integer overflow, differences of 2^32 - 1 each.
    EXPECT_DOUBLE_EQ(Distance2D({lowestInt, lowestInt}, {highestInt, highestInt}),
                     std::sqrt(2.0) * 4294967295.0);

    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Distance3D({inf, 0, 0}, {0, 0, 0}), largestDouble);
    EXPECT_EQ(Distance3D({inf, 0, 0}, {-inf, 0, 0}), largestDouble);
    EXPECT_EQ(Distance3D({inf, 0, 0}, {inf, 0, 0}), 0) << "infinity less itself cannot be formed";
    EXPECT_EQ(Distance3D({0, nan, 0}, {0, 0, 0}), 0);
    EXPECT_EQ(DistanceF({nan, 0}, {0, 0}), 0);
}

TEST(GeometryMath, PolarToPoint3D)
{
    struct Case
    {
        double distance;
        double polarAngle;
        double azimuth;
        TPoint3D expected;
    };
    // From (1, 2, 3): theta from +z, phi from +x in the XY plane.
    const float root6 = static_cast<float>(std::sqrt(6.0)); // 4 sin 45 sin 60 = 4 (sqrt2/2)(sqrt3/2)
    const std::array cases{
        Case{2, 90, 0, {3, 2, 3}},
        Case{2, 0, 0, {1, 2, 5}},
        Case{2, 90, 90, {1, 4, 3}},
        Case{2, 180, 0, {1, 2, 1}},
        Case{4, 60, 45, {1 + root6, 2 + root6, 5}}, // z: 4 cos 60 = 2
    };
    const TPoint3D origin{1, 2, 3};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "theta " << c.polarAngle << ", phi " << c.azimuth);
        ExpectPointNear(PolarToPoint3D(origin, c.distance, c.polarAngle, c.azimuth), c.expected);
    }
}

TEST(GeometryMath, RotatePointXYAndXZ)
{
    struct Case
    {
        double angle;
        TPoint3D expectedXY;
        TPoint3D expectedXZ;
    };
    // Both points lie 2 along +x from the centre (1, 1, 7) in their plane; the third coordinate is kept.
    // 1e20 degrees is 280 degrees (10^20 = 280 mod 360): cos 280 = cos 80, sin 280 = -sin 80.
    const TPoint3D centre{1, 1, 7};
    const TPoint3D pointXY{3, 1, 9};
    const TPoint3D pointXZ{3, 5, 7};
    const float cos80 = 0.173648178f;
    const float sin80 = 0.984807753f;
    const std::array cases{
        Case{90, {1, 3, 9}, {1, 5, 9}},
        Case{180, {-1, 1, 9}, {-1, 5, 7}},
        Case{-90, {1, -1, 9}, {1, 5, 5}},
        Case{1e20, {1 + 2 * cos80, 1 - 2 * sin80, 9}, {1 + 2 * cos80, 5, 7 - 2 * sin80}},
        Case{infinity, pointXY, pointXZ}, // no sensible turn: left where it is
        Case{notANumber, pointXY, pointXZ},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle);
        ExpectPointNear(RotatePointXY(centre, pointXY, c.angle), c.expectedXY);
        ExpectPointNear(RotatePointXZ(centre, pointXZ, c.angle), c.expectedXZ);
    }
}

TEST(GeometryMath, RotatingAPointAboutItselfLeavesIt)
{
    const TPoint3D centre{4, 5, 6};
    EXPECT_EQ(RotatePointXY(centre, {4, 5, -1}, 33), (TPoint3D{4, 5, -1}));
    EXPECT_EQ(RotatePointXZ(centre, {4, 8, 6}, 33), (TPoint3D{4, 8, 6}));
}

TEST(GeometryMath, RotatePointOnIntegerPoints)
{
    struct Case
    {
        TPointI centre;
        TPointI point;
        double angle;
        TPointI expected;
    };
    const std::array cases{
        Case{{0, 0}, {10, 0}, 90, {0, 10}},
        Case{{5, 5}, {15, 5}, 180, {-5, 5}},
        Case{{0, 0}, {10, 0}, 45, {7, 7}}, // 7.07 each
        Case{{0, 0}, {10, 0}, 30, {9, 5}}, // (8.66, 5.00)
        Case{{0, 0}, {10, 0}, infinity, {10, 0}},
        // (0, 10) turned by -90 gives the offset (10, 0): past the int32 range, so it saturates.
        Case{{highestInt, 0}, {highestInt, 10}, -90, {highestInt, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle);
        const TPointI rotated = RotatePoint(c.centre, c.point, c.angle);
        EXPECT_EQ(rotated.X, c.expected.X);
        EXPECT_EQ(rotated.Y, c.expected.Y);
    }
}

TEST(GeometryMath, PointInPolygon)
{
    struct Case
    {
        const char* what;
        std::vector<TPointI> polygon;
        TPointI point;
        bool inside;
    };
    const std::vector<TPointI> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // An L: the square less its upper right quarter from (4, 4).
    const std::vector<TPointI> ell{{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}};
    const std::vector<TPointI> triangle{{0, 0}, {10, 0}, {5, 10}};
    const std::array cases{
        Case{"square centre", square, {5, 5}, true},
        Case{"on the bottom edge", square, {5, 0}, true},
        Case{"on the top edge", square, {5, 10}, false},
        Case{"on the left edge", square, {0, 5}, true},
        Case{"on the right edge", square, {10, 5}, false},
        Case{"right of the square", square, {15, 5}, false},
        Case{"left of the square", square, {-1, 5}, false},
        Case{"in the L's notch", ell, {7, 7}, false},
        Case{"in the L's upright", ell, {2, 7}, true},
        Case{"in the L's foot", ell, {7, 2}, true},
        Case{"below the apex", triangle, {5, 9}, true},
        // At y = 8 the sides are at x = 4 and x = 6.
        Case{"beside the apex", triangle, {1, 8}, false},
        Case{"no vertices", {}, {0, 0}, false},
        Case{"one vertex", {{0, 0}}, {0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PointInPolygon(c.point, c.polygon), c.inside);
    }
}

TEST(GeometryMath, SamePointsDifferByLessThanTheTolerance)
{
    EXPECT_FALSE(SamePoint3D({0, 0, 0}, {0, 0, 0.5f}, 0.5)) << "the tolerance itself is not less";
    EXPECT_TRUE(SamePoint3D({0, 0, 0}, {0.4f, -0.4f, 0.4f}, 0.5));
    EXPECT_FALSE(SamePoint3D({0, 0, 0}, {0.4f, -0.6f, 0.4f}, 0.5));
    EXPECT_TRUE(SamePointF({1, 1}, {1.25f, 0.75f}, 0.5));
    EXPECT_FALSE(SamePointF({1, 1}, {1.25f, 1.5f}, 0.5));
    EXPECT_FALSE(SamePoint({1, 1}, {2, 1}, 1));
    EXPECT_TRUE(SamePoint({1, 1}, {2, 0}, 1.5));
    EXPECT_FALSE(SamePoint({lowestInt, 0}, {highestInt, 0}, 1e9)) << "no overflow in the difference";
    EXPECT_TRUE(SameSphericalType({10, 20, 30}, {10.1, 19.9, 30}, 0.2));
    EXPECT_FALSE(SameSphericalType({10, 20, 30}, {10, 20, 30.25}, 0.2));
}
