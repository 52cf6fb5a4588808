#include <gtest/gtest.h>

#include "../../support/model_round_trips.h"
#include "common/geometry/result_line.h"

#include <algorithm>
#include <vector>

namespace {

std::unique_ptr<DorvResultLineClass> LineOf(const std::vector<TPointF>& points)
{
    auto line = DorvCreate<DorvResultLineClass>(nullptr);
    for (const TPointF point : points) {
        line->CreateAndAddInitialPlanePoint(point);
    }
    return line;
}

// Values y_i at x = 0, 1, 2, ...
std::unique_ptr<DorvResultLineClass> LineOfValues(const std::vector<float>& values)
{
    std::vector<TPointF> points;
    for (size_t i = 0; i < values.size(); ++i) {
        points.push_back({static_cast<float>(i), values[i]});
    }
    return LineOf(points);
}

std::vector<int> MarkedPoints(const DorvResultLineClass& line)
{
    std::vector<int> marked;
    for (int i = 1; i <= line.GetnumberOfResultPoints(); ++i) {
        if (line.GetResultPoint(i)->GetisMaxMin()) {
            marked.push_back(i);
        }
    }
    return marked;
}

} // namespace

TEST(ResultLine, MarksNonZeroEndsAndWindowExtremes)
{
    struct Case
    {
        const char* name;
        std::vector<float> values;
        std::vector<int> marked; // 1-based result points
    };
    const std::vector<Case> cases = {
        // Nine points: no window fits; only the non-zero ends.
        {"NineOnlyEnds", {5, 1, 2, 3, 9, 3, 2, 1, 4}, {1, 9}},
        {"NineZeroEnds", {0, 1, 2, 3, 9, 3, 2, 1, 0}, {}},
        // Ten points: point 5 alone is tested, against points 1 .. 9; 9 is their largest.
        {"TenTestsPointFive", {0, 1, 2, 3, 9, 3, 2, 1, 0, 0}, {5}},
        {"TenPointFiveNoExtreme", {0, 1, 2, 3, 4, 5, 6, 7, 8, 0}, {}},
        // Fourteen points: points 5 .. 9 are tested. The window 1 .. 9 has its minimum -4 at point 5
        // (point 4 has it too but lies outside the tested range), the window 5 .. 13 its maximum 6 at
        // point 9. Both ends are 2 and both are marked: ends are not compared with each other.
        {"TwoExtremes", {2, -1, -3, -4, -4, -2, 0, 2, 6, 5, 4, 3, 2, 2}, {1, 14, 5, 9}},
        // Points 5 and 6 are both the maximum of their windows; the value 9 is marked once.
        {"RepeatedValueMarkedOnce", {0, 1, 2, 3, 9, 9, 3, 2, 1, 0, 0}, {5}},
        // A flat run of zeros: point 5 is both extreme of its window; later points share its value.
        {"FlatZeros", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {5}},
        // A flat non-zero run: the ends take the value first.
        {"FlatNonZero", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, {1, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto line = LineOfValues(c.values);
        line->Recalculate();
        ASSERT_EQ(line->GetnumberOfResultPoints(), static_cast<int>(c.values.size()));
        std::vector<int> expected = c.marked;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(MarkedPoints(*line), expected);
    }
}

TEST(ResultLine, WindowFlagsTellMaximumFromMinimum)
{
    const auto line = LineOfValues({2, -1, -3, -4, -4, -2, 0, 2, 6, 5, 4, 3, 2, 2});
    line->Recalculate();
    const ResultPlanePointClass* minimum = line->GetResultPoint(5);
    EXPECT_TRUE(minimum->GetisMin());
    EXPECT_FALSE(minimum->GetisMax());
    const ResultPlanePointClass* maximum = line->GetResultPoint(9);
    EXPECT_TRUE(maximum->GetisMax());
    EXPECT_FALSE(maximum->GetisMin());
    EXPECT_FALSE(line->GetResultPoint(1)->GetisMax()) << "an end is marked without window flags";
}

TEST(ResultLine, RecalculateNeedsTwoPointsAndCopiesThemInOrder)
{
    const auto single = LineOfValues({5});
    single->Recalculate();
    EXPECT_EQ(single->GetnumberOfResultPoints(), 0);

    const auto line = LineOf({{0, 1}, {500, -2}});
    line->Recalculate();
    ASSERT_EQ(line->GetnumberOfResultPoints(), 2);
    EXPECT_EQ(line->GetResultPoint(2)->Getpoint().X, 500);
    EXPECT_EQ(line->GetResultPoint(2)->Getpoint().Y, -2);
    EXPECT_NE(line->GetResultPoint(1), line->GetInitialPoint(1)) << "copies, not the same points";
    line->ClearPoints();
    EXPECT_EQ(line->GetnumberOfResultPoints(), 0);
    EXPECT_EQ(line->GetnumberOfInitialPoints(), 0);
}

TEST(ResultLine, ValueAtADistanceInterpolatesTheInitialPoints)
{
    // (0, 0) - (1000, 10) - (1000, 30) - (3000, 10) - (3000.0005, 110).
    const auto line = LineOf({{0, 0}, {1000, 10}, {1000, 30}, {3000, 10}, {3000.0005f, 110}});
    struct Case
    {
        const char* name;
        double distance;
        double value;
    };
    const Case cases[] = {
        {"Start", 0, 0},
        {"OnTheFirstSegment", 250, 2.5},
        // At the vertical step x = 1000 the first segment containing it gives its end value.
        {"AtTheStep", 1000, 10},
        {"OnTheFallingSegment", 2000, 20},
        {"LastPoint", 3000, 10},
        {"BeyondTheEnd", 3500, 0},
        {"BeforeTheStart", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(line->GetValueAtDistance(c.distance), c.value, 1e-4);
    }
    // A steep ramp (89.7 degrees): its own value, not 0 for a line taken as parallel to the vertical.
    const auto steep = LineOf({{0, 0}, {1, 200}});
    EXPECT_NEAR(steep->GetValueAtDistance(0.5), 100, 1e-4);
    EXPECT_EQ(DorvCreate<DorvResultLineClass>(nullptr)->GetValueAtDistance(5), 0);
}

TEST(PlanePoint, SnapshotWritesTwoSinglesAfterTheBaseRecord)
{
    auto point = DorvCreate<PlanePointClass>(nullptr);
    point->Setpoint({1250.5f, -3.25f});
    const QByteArray bytes = SnapshotOf(*point);
    ASSERT_EQ(bytes.size(), 4 + 4 + 188 + 8) << "no size field of its own";
    const auto copy = SnapshotRoundTrip(*point);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Getpoint().X, 1250.5f);
    EXPECT_EQ(copy->Getpoint().Y, -3.25f);
}

TEST(PlanePoint, DataFileKeepsThePointInAPointDataElement)
{
    auto point = DorvCreate<PlanePointClass>(nullptr);
    point->Setpoint({0, 7.5f});
    const QString xml = XmlOf(*point);
    EXPECT_EQ(ElementNames(xml), (QStringList{"PlanePointClass", "PointData"}));
    EXPECT_TRUE(xml.contains(QStringLiteral("X=\"0\" Y=\"7.5\""))) << xml.toStdString();
    const auto read = XmlRoundTrip(*point);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Getpoint().Y, 7.5f);
}
