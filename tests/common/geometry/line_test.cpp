#include <gtest/gtest.h>

#include "common/geometry/line.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

void ExpectPoint(const TPoint3D& actual, const TPoint3D& expected, double tolerance = 1e-4)
{
    EXPECT_NEAR(actual.X, expected.X, tolerance);
    EXPECT_NEAR(actual.Y, expected.Y, tolerance);
    EXPECT_NEAR(actual.Z, expected.Z, tolerance);
}

// A point 1000 mm from the origin at `degrees` from the x axis in plan.
TPoint3D AtAngle(double degrees, float y0 = 0)
{
    const double radians = degrees * std::numbers::pi / 180;
    return {static_cast<float>(1000 * std::cos(radians)), static_cast<float>(y0 + 1000 * std::sin(radians)),
            0};
}

} // namespace

TEST(Line, ValidityLengthAndPointsAlongIt)
{
    const auto line = DorvCreateLine({0, 0, 0}, {3, 4, 0});
    EXPECT_TRUE(line->Getvalid());
    EXPECT_DOUBLE_EQ(line->GetsegmentLength(), 5);
    ExpectPoint(line->PointOnLine(2), {6, 8, 0});
    ExpectPoint(line->PointOnLine(-0.5), {-1.5, -2, 0});
    // (3, 4) . (3, 4) / 5 = 5; the projection of (4, -3) is 0 (square to the line).
    EXPECT_NEAR(line->PointDistanceAlongLine({3, 4, 0}), 5, 1e-9);
    EXPECT_NEAR(line->PointDistanceAlongLine({4, -3, 0}), 0, 1e-9);
    EXPECT_NEAR(line->PointDistanceAlongLine({-3, -4, 0}), -5, 1e-9);
    EXPECT_FALSE(DorvCreateLine({1, 2, 3}, {1, 2, 3})->Getvalid());
}

TEST(Line, DistancesAndProjections)
{
    struct Case
    {
        const char* name;
        TPoint3D p;
        TPoint3D projection;
        double fromLine;
        double fromSegment;
    };
    // The line (0, 0, 0) - (10, 0, 0).
    const Case cases[] = {
        {"AboveTheSegment", {3, 4, 0}, {3, 0, 0}, 4, 4},
        // Behind p1: foot at t = -0.3; the segment distance is to p1 (3-4-5).
        {"BehindP1", {-3, 4, 0}, {-3, 0, 0}, 4, 5},
        {"BeyondP2", {13, 4, 0}, {13, 0, 0}, 4, 5},
        // A foot 0.5 behind p1 is on the segment within the tolerance of 1.
        {"JustBehindP1", {-0.5f, 4, 0}, {-0.5f, 0, 0}, 4, 4},
        {"OutOfPlan", {5, 0, -7}, {5, 0, 0}, 7, 7},
        {"OnTheLine", {6, 0, 0}, {6, 0, 0}, 0, 0},
    };
    const auto line = DorvCreateLine({0, 0, 0}, {10, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectPoint(line->PointProjectionOnLine(c.p), c.projection);
        EXPECT_NEAR(line->PointDistanceFromLine(c.p), c.fromLine, 1e-6);
        EXPECT_NEAR(line->PointDistanceFromLineSegment(c.p), c.fromSegment, 1e-6);
    }
}

TEST(Line, ADegenerateLineProjectsToItsPointAndMeasuresFromIt)
{
    const auto point = DorvCreateLine({2, 2, 0}, {2, 2, 0});
    ExpectPoint(point->PointProjectionOnLine({5, 6, 0}), {2, 2, 0});
    EXPECT_DOUBLE_EQ(point->PointDistanceFromLineSegment({5, 6, 0}), 5); // 3-4-5
    // Without a direction there is nothing to divide by: the distance to the point, not NaN.
    EXPECT_DOUBLE_EQ(point->PointDistanceFromLine({5, 6, 0}), 5);
}

TEST(Line, OnLineAndOnSegmentWithinTheTolerance)
{
    struct Case
    {
        const char* name;
        TPoint3D from;
        TPoint3D to;
        TPoint3D p;
        double tolerance;
        bool onLine;
        bool onSegment;
    };
    const Case cases[] = {
        {"Inside", {0, 0, 0}, {10, 0, 0}, {5, 0, 0}, 1e-6, true, true},
        {"BeyondTheEnd", {0, 0, 0}, {10, 0, 0}, {15, 0, 0}, 1e-6, true, false},
        {"JustBeyondWithinTolerance", {0, 0, 0}, {10, 0, 0}, {10.5f, 0, 0}, 1, true, true},
        {"BesideWithinTolerance", {0, 0, 0}, {10, 0, 0}, {5, 0.5f, 0}, 1, true, true},
        {"BesideOutsideTolerance", {0, 0, 0}, {10, 0, 0}, {5, 0.5f, 0}, 1e-3, false, false},
        // No x extent: the parameter comes from y.
        {"VerticalInPlan", {0, 0, 0}, {0, 10, 0}, {0, 5, 0}, 1e-6, true, true},
        // Only z: from z.
        {"AlongZ", {1, 1, 0}, {1, 1, 10}, {1, 1, -3}, 1e-6, true, false},
        {"DegenerateHasNoPoints", {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, 1e-6, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto line = DorvCreateLine(c.from, c.to);
        EXPECT_EQ(line->OnLine(c.p, c.tolerance), c.onLine);
        EXPECT_EQ(line->OnLineSegment(c.p, c.tolerance), c.onSegment);
    }
}

TEST(Line, LeftIsStrictlyLeftOfTheDirection)
{
    const auto line = DorvCreateLine({0, 0, 0}, {10, 0, 0});
    EXPECT_TRUE(line->OnLineLeft({5, 1, 0}));
    EXPECT_FALSE(line->OnLineLeft({5, -1, 0}));
    EXPECT_FALSE(line->OnLineLeft({5, 0, 0})) << "a point on the line is not left";
    EXPECT_FALSE(line->OnLineLeft({-20, 0, 0}));
    const auto reversed = DorvCreateLine({10, 0, 0}, {0, 0, 0});
    EXPECT_TRUE(reversed->OnLineLeft({5, -1, 0}));
}

TEST(Line, PointAtADistanceLiesSquareToThePlanDirection)
{
    const auto line = DorvCreateLine({0, 0, 0}, {10, 0, 0});
    ExpectPoint(line->PointOnDistanceFromLine({5, 0, 7}, 2), {5, 2, 0});
    ExpectPoint(line->PointOnDistanceFromLine({5, 0, 7}, -2), {5, -2, 0});
    // Direction (3, 4): the left normal is (-4, 3) / 5.
    const auto slanted = DorvCreateLine({0, 0, 0}, {3, 4, 0});
    ExpectPoint(slanted->PointOnDistanceFromLine({0, 0, 0}, 5), {-4, 3, 0});
    const auto vertical = DorvCreateLine({1, 1, 0}, {1, 1, 10});
    ExpectPoint(vertical->PointOnDistanceFromLine({5, 5, 5}, 2), {0, 0, 0});
}

TEST(Line, AnglesWithTheXAxisAndBetweenSegments)
{
    EXPECT_DOUBLE_EQ(DorvLineClass::AngleWithXAxis({1, 1, 0}, {1, 5, 0}), 90);
    EXPECT_DOUBLE_EQ(DorvLineClass::AngleWithXAxis({1, 1, 0}, {0, 0, 0}), 225);

    struct Case
    {
        const char* name;
        TPoint3D a1, a2, b1, b2;
        double angle;
    };
    const Case cases[] = {
        {"CommonStart", {0, 0, 0}, {10, 0, 0}, {0, 0, 0}, {0, 10, 0}, 90},
        // Meeting end to start: both measured away from (10, 0): (-10, 0) and (10, 0).
        {"Straight", {0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {20, 0, 0}, 180},
        // (-10, 0) against (5, 5 sqrt 3): cos = -0.5.
        {"EndToStart", {0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {15, 8.660254f, 0}, 120},
        // This start on the other's end (0, 0): u = (10, 0), v = (0, 10).
        {"StartOnOtherEnd", {0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 0}, 90},
        {"NoCommonEnd", {0, 0, 0}, {10, 0, 0}, {30, 0, 0}, {20, 10, 0}, 135},
        // Collinear, same way: the cosine may round above 1; the angle is still 0, not NaN.
        {"Collinear", {0, 0, 0}, {0.1f, 0.7f, 0.3f}, {0, 0, 0}, {0.3f, 2.1f, 0.9f}, 0},
        {"ShortSegment", {0, 0, 0}, {1e-7f, 0, 0}, {0, 0, 0}, {0, 10, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto a = DorvCreateLine(c.a1, c.a2);
        const auto b = DorvCreateLine(c.b1, c.b2);
        const double angle = a->AngleXY(*b);
        EXPECT_FALSE(std::isnan(angle));
        EXPECT_NEAR(angle, c.angle, 1e-3);
    }
}

TEST(Line, ParallelWithinTheAngleTolerance)
{
    struct Case
    {
        const char* name;
        TPoint3D a1, a2, b1, b2;
        bool parallel;
    };
    const Case cases[] = {
        {"HalfADegree", {0, 0, 0}, AtAngle(0), {0, 50, 0}, AtAngle(0.5, 50), true},
        {"TwoDegrees", {0, 0, 0}, AtAngle(0), {0, 50, 0}, AtAngle(2, 50), false},
        {"CollinearOverlapping", {0, 0, 0}, {10, 0, 0}, {5, 0, 0}, {20, 0, 0}, true},
        {"ExactlyParallel", {0, 0, 0}, {10, 0, 0}, {0, 5, 3}, {-4, 5, 3}, true},
        {"DegenerateThis", {1, 1, 1}, {1, 1, 1}, {0, 0, 0}, {0, 10, 0}, true},
        // Two degrees apart but in 3D: 2 degrees of tilt out of the x-y plane.
        {"TiltedTwoDegrees", {0, 0, 0}, {1000, 0, 0}, {0, 5, 0}, {999.391f, 5, 34.899f}, false},
        {"Square", {0, 0, 0}, {10, 0, 0}, {0, 0, 0}, {0, 0, 10}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto a = DorvCreateLine(c.a1, c.a2);
        const auto b = DorvCreateLine(c.b1, c.b2);
        EXPECT_EQ(a->IsLineParallelWith(*b, 1), c.parallel);
    }
}

TEST(Line, IntersectionsOfLinesAndSegments)
{
    struct Case
    {
        const char* name;
        TPoint3D a1, a2, b1, b2;
        bool lines;
        TPoint3D point;
        bool onOtherSegment; // IntersectionWithLineSegment
        bool onBothSegments; // LineSegmentIntersectionWithLineSegment
    };
    const Case cases[] = {
        {"Crossing", {0, 0, 0}, {10, 0, 0}, {5, -5, 0}, {5, 5, 0}, true, {5, 0, 0}, true, true},
        // The diagonals of the square (0, 0) .. (10, 10) meet in its middle.
        {"Diagonals", {0, 0, 0}, {10, 10, 0}, {0, 10, 0}, {10, 0, 0}, true, {5, 5, 0}, true, true},
        // The other segment crosses this line beyond this segment's end.
        {"BeyondThisSegment", {0, 0, 0}, {10, 0, 0}, {20, -5, 0}, {20, 5, 0}, true, {20, 0, 0}, true, false},
        // This line meets the other's line beyond the other segment.
        {"BeyondOtherSegment", {0, 0, 0}, {10, 0, 0}, {5, 5, 0}, {5, 15, 0}, true, {5, 0, 0}, false, false},
        // Skew: the other passes 3 above; the point of this line nearest it.
        {"Skew", {0, 0, 0}, {10, 0, 0}, {5, -5, 3}, {5, 5, 3}, true, {5, 0, 0}, false, false},
        // A skew line in a general direction: this along x, the other through (4, 2, 6) along (0, 1, 1);
        // the common perpendicular meets this line at x = 4.
        {"SkewGeneral", {0, 0, 0}, {10, 0, 0}, {4, 2, 6}, {4, 3, 7}, true, {4, 0, 0}, false, false},
        {"Parallel", {0, 0, 0}, {10, 0, 0}, {0, 5, 0}, {10, 5, 0}, false, {}, false, false},
        {"HalfADegree", {0, 0, 0}, AtAngle(0), {0, 50, 0}, AtAngle(0.5, 50), false, {}, false, false},
        {"Degenerate", {1, 1, 0}, {1, 1, 0}, {0, 0, 0}, {0, 10, 0}, false, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto a = DorvCreateLine(c.a1, c.a2);
        const auto b = DorvCreateLine(c.b1, c.b2);
        TPoint3D point{99, 99, 99};
        EXPECT_EQ(a->IntersectionWithLine(*b, point), c.lines);
        if (c.lines) {
            ExpectPoint(point, c.point);
        }
        TPoint3D segmentPoint;
        EXPECT_EQ(a->IntersectionWithLineSegment(*b, segmentPoint, 1e-3), c.onOtherSegment);
        EXPECT_EQ(a->LineSegmentIntersectionWithLineSegment(*b, segmentPoint, 1e-3), c.onBothSegments);
    }
}

TEST(Line, MirrorsAPointInTheLine)
{
    const auto line = DorvCreateLine({0, 0, 0}, {10, 0, 0});
    ExpectPoint(line->MirrorPoint({3, 4, 0}, 1e-6), {3, -4, 0});
    ExpectPoint(line->MirrorPoint({3, 0, 0}, 1e-6), {3, 0, 0});
    // In the diagonal y = x: (5, 0) mirrors to (0, 5).
    const auto diagonal = DorvCreateLine({0, 0, 0}, {10, 10, 0});
    ExpectPoint(diagonal->MirrorPoint({5, 0, 0}, 1e-6), {0, 5, 0});
}

TEST(Line, MovesAndTurnsBothPoints)
{
    auto line = DorvCreateLine({10, 0, 0}, {20, 0, 0});
    line->RotateZ({0, 0, 0}, 90);
    EXPECT_EQ(line->Getp1(), (TPoint3D{0, 10, 0}));
    EXPECT_EQ(line->Getp2(), (TPoint3D{0, 20, 0}));
    line->Translate({1, 2, 3});
    EXPECT_EQ(line->Getp1(), (TPoint3D{1, 12, 3}));
    // About the vertical axis through (1, 0, 0): offset (x 0, z 3) turned by -90 -> (x 3, z 0).
    line->RotateY({1, 0, 0}, -90);
    EXPECT_EQ(line->Getp1(), (TPoint3D{4, 12, 0}));

    auto copy = DorvCreate<DorvLineClass>(nullptr);
    line->PastePropertiesTo(*copy, true);
    EXPECT_EQ(copy->Getp1(), line->Getp1());
    EXPECT_EQ(copy->Getp2(), line->Getp2());
}

// -------------------- Polygon tests on integer points --------------------

TEST(PolygonTests, PointStrictlyInsideExcludesVerticesAndEdges)
{
    const std::array<TPointI, 4> square{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}};
    struct Case
    {
        const char* name;
        TPointI p;
        bool inside;
    };
    const Case cases[] = {
        {"Middle", {5, 5}, true},       {"NearCorner", {9, 9}, true},  {"Vertex", {0, 0}, false},
        {"FarVertex", {10, 10}, false}, {"BottomEdge", {5, 0}, false}, {"ClosingEdge", {0, 5}, false},
        {"Outside", {15, 5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PointStrictlyInPolygon(c.p, square), c.inside);
    }
    EXPECT_FALSE(PointStrictlyInPolygon({0, 0}, std::span<const TPointI>()));
}

TEST(PolygonTests, PolygonsOverlapWhenTheyShareArea)
{
    using Polygon = std::vector<TPointI>;
    struct Case
    {
        const char* name;
        Polygon a;
        Polygon b;
        bool overlap;
    };
    const Polygon square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const Case cases[] = {
        {"SharedEdge", square, {{10, 0}, {20, 0}, {20, 10}, {10, 10}}, false},
        {"SharedCorner", square, {{10, 10}, {20, 10}, {20, 20}, {10, 20}}, false},
        {"Crossing", square, {{5, -5}, {15, -5}, {15, 5}, {5, 5}}, true},
        // A plus sign: the edges cross, yet no vertex lies inside the other.
        {"PlusSign", {{0, 4}, {10, 4}, {10, 6}, {0, 6}}, {{4, 0}, {6, 0}, {6, 10}, {4, 10}}, true},
        {"Inside", {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {{10, 10}, {20, 10}, {20, 20}, {10, 20}}, true},
        {"InsideOtherWay",
         {{10, 10}, {20, 10}, {20, 20}, {10, 20}},
         {{0, 0}, {100, 0}, {100, 100}, {0, 100}},
         true},
        {"Apart", square, {{30, 30}, {40, 30}, {40, 40}, {30, 40}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PolygonsOverlap(c.a, c.b), c.overlap);
    }
}
