#include <gtest/gtest.h>

#include "common/core/number_math.h"

#include <array>
#include <cmath>
#include <limits>

TEST(NumberMath, MaximumAndMinimumKeepTheFirstWhenEqual)
{
    EXPECT_EQ(IntegerMax(3, 5), 5);
    EXPECT_EQ(IntegerMax(-2, -7), -2);
    EXPECT_EQ(IntegerMin(3, 5), 3);
    EXPECT_EQ(IntegerMin(-2, -7), -7);
    EXPECT_EQ(FloatMax(1.5, -2.5), 1.5);
    EXPECT_EQ(FloatMin(1.5, -2.5), -2.5);
    // +0 and -0 are equal, so the first is returned: its sign tells which one that was.
    EXPECT_FALSE(std::signbit(FloatMax(0.0, -0.0)));
    EXPECT_TRUE(std::signbit(FloatMax(-0.0, 0.0)));
    EXPECT_TRUE(std::signbit(FloatMin(-0.0, 0.0)));
    EXPECT_FALSE(std::signbit(FloatMin(0.0, -0.0)));
}

TEST(NumberMath, WithinToleranceIncludesTheBound)
{
    EXPECT_TRUE(WithinTolerance(1, 1.5, 0.5));
    EXPECT_TRUE(WithinTolerance(1.5, 1, -0.5)) << "the tolerance counts by its magnitude";
    EXPECT_FALSE(WithinTolerance(1, 1.625, 0.5));
}

TEST(NumberMath, LinearInterpolate)
{
    EXPECT_EQ(LinearInterpolate(5, 0, 10, 10, 20), 15);
    EXPECT_EQ(LinearInterpolate(20, 0, 10, 10, 20), 30); // beyond the points, on the same line
    // Points given right to left; the line through (0, -6) and (10, 4) is y = x - 6.
    EXPECT_EQ(LinearInterpolate(2, 10, 4, 0, -6), -4);
    EXPECT_EQ(LinearInterpolate(7, 3, 42, 3, 99), 42) << "a vertical line gives its first value";
}

TEST(NumberMath, RaiseToPower)
{
    struct Case
    {
        double base;
        double power;
        double expected;
        double tolerance;
    };
    const std::array cases{
        Case{2, 3, 8, 1e-12}, // exp(3 ln 2)
        Case{9, 0.5, 3, 1e-12},
        Case{2, -1, 0.5, 1e-15},
        Case{-2, 3, -8, 0},
        Case{-2, 0.5, -2, 0}, // a whole part below 2 leaves the base
        Case{-2, 2.9, 4, 0},  // only the whole part 2 counts
        Case{0, 2, 0, 0},
        Case{-3, -4, -3, 0},
        // Exponents whose repeated multiplication would never end in practice.
        Case{-1, 1e18, 1, 0},
        Case{-0.5, 1e300, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.base << " ^ " << c.power);
        EXPECT_NEAR(RaiseToPower(c.base, c.power), c.expected, c.tolerance);
    }
    constexpr double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(RaiseToPower(-2, infinity), infinity);
}

TEST(NumberMath, RoundUpToMultipleRoundsTheWholePartUp)
{
    struct Case
    {
        int32_t multiple;
        double x;
        double expected;
    };
    const std::array cases{
        Case{5, 12.3, 15},
        Case{5, 10.7, 10}, // whole part 10 is a multiple already
        Case{5, 10, 10},
        Case{5, 0.4, 0},
        Case{3, 7, 9},
        Case{5, -12.3, -10}, // whole part -12: the next multiple up is -10
        Case{-5, 12.3, 15},  // the multiples of -5 are those of 5
        Case{0, 7.9, 7},     // no multiple of 0 to go to: the whole part
        Case{1000, 3e12 + 0.5, 3e12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.multiple << ", " << c.x);
        EXPECT_EQ(RoundUpToMultiple(c.multiple, c.x), c.expected);
    }
}
