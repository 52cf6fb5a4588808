#include <gtest/gtest.h>

#include "common/core/degree_trig.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

// A tolerance of 0 asks for the exact value.
struct AngleCase
{
    double angle;
    double expected;
    double tolerance;
};

constexpr double near = 1e-12;

// cos 80 and sin 80 from the standard tables (to 15 figures), for angles that wrap to 280 or -280.
constexpr double cos80 = 0.173648177666930;
constexpr double sin80 = 0.984807753012208;

// 1e20 is exactly 10^20 as a double. 10^20 mod 360: divisible by 40 (= 8 * 5), and 10^20 = 1 (mod 9);
// the multiple of 40 below 360 that is 1 mod 9 is 280. So 1e20 degrees is 280 degrees.
constexpr double hugeAngle = 1e20;

void ExpectTable(double (*function)(double), const auto& cases)
{
    for (const AngleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle);
        EXPECT_NEAR(function(c.angle), c.expected, c.tolerance);
    }
}

} // namespace

TEST(DegreeTrig, CosDegIsExactAtQuarterTurns)
{
    const std::array cases{
        AngleCase{90, 0, 0},
        AngleCase{-180, -1, 0},
        AngleCase{0, 1, 0},
        AngleCase{270, 0, 0},
        AngleCase{-90, 0, 0},
        AngleCase{720, 1, 0},
        AngleCase{-720, 1, 0},
        AngleCase{450, 0, 0},
        AngleCase{90.0000005, 0, 0},
        AngleCase{359.9999995, 1, 0},  // within 1e-6 of a full turn: wraps to -5e-7
        AngleCase{-359.9999995, 1, 0}, // wraps to +5e-7
        AngleCase{60, 0.5, near},
        AngleCase{-300, 0.5, near},
        AngleCase{120, -0.5, near},
        AngleCase{hugeAngle, cos80, 1e-14},
        AngleCase{-hugeAngle, cos80, 1e-14},
    };
    ExpectTable(CosDeg, cases);
}

TEST(DegreeTrig, SinDegIsExactAtQuarterTurns)
{
    const std::array cases{
        AngleCase{450, 1, 0},
        AngleCase{360, 0, 0},
        AngleCase{90, 1, 0},
        AngleCase{-270, 1, 0},
        AngleCase{-90, -1, 0},
        AngleCase{270, -1, 0},
        AngleCase{180, 0, 0},
        AngleCase{-180, 0, 0},
        AngleCase{359.9999995, 0, 0},
        AngleCase{-359.9999995, 0, 0},
        AngleCase{3600000090, 1, 0}, // ten million full turns and a quarter
        AngleCase{30, 0.5, near},
        AngleCase{-30, -0.5, near},
        AngleCase{150, 0.5, near},
        AngleCase{hugeAngle, -sin80, 1e-14},
        AngleCase{-hugeAngle, sin80, 1e-14},
    };
    ExpectTable(SinDeg, cases);
}

TEST(DegreeTrig, NonFiniteAnglesGiveNaNInsteadOfTurningForever)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
    for (const double angle : {infinity, -infinity, notANumber}) {
        SCOPED_TRACE(angle);
        EXPECT_TRUE(std::isnan(CosDeg(angle)));
        EXPECT_TRUE(std::isnan(SinDeg(angle)));
        EXPECT_TRUE(std::isnan(TanDeg(angle)));
    }
}

TEST(DegreeTrig, TanDegIsZeroWhereTheCosineVanishes)
{
    const std::array cases{
        AngleCase{90, 0, 0},         AngleCase{270, 0, 0},     AngleCase{-90, 0, 0},
        AngleCase{450, 0, 0}, // sin 1 over an exact cos 0: guarded, not an infinity
        AngleCase{90.0000005, 0, 0}, AngleCase{0, 0, 0},       AngleCase{180, 0, 0},
        AngleCase{45, 1, near},      AngleCase{135, -1, near}, AngleCase{-45, -1, near},
    };
    ExpectTable(TanDeg, cases);
}

TEST(DegreeTrig, CotDegIsZeroWhereTheSineVanishes)
{
    const std::array cases{
        AngleCase{0, 0, 0},   AngleCase{180, 0, 0},   AngleCase{-180, 0, 0},
        AngleCase{360, 0, 0}, // wraps to 0: guarded, not an infinity
        AngleCase{90, 0, 0},  AngleCase{45, 1, near}, AngleCase{135, -1, near},
    };
    ExpectTable(CotDeg, cases);
}

TEST(DegreeTrig, InverseCosineAndSineInDegrees)
{
    EXPECT_NEAR(ArcCosDeg(0.5), 60, near);
    EXPECT_NEAR(ArcCosDeg(-1), 180, near);
    EXPECT_EQ(ArcCosDeg(1), 0);
    EXPECT_NEAR(ArcSinDeg(0.5), 30, near);
    EXPECT_NEAR(ArcSinDeg(-1), -90, near);
    EXPECT_TRUE(std::isnan(ArcCosDeg(1.5)));
    EXPECT_TRUE(std::isnan(ArcSinDeg(-1.5)));
}

TEST(DegreeTrig, ArcTanDegGivesDirectionsInAFullTurn)
{
    struct Case
    {
        double dx;
        double dy;
        double direction;
        double signedDirection;
        double tolerance;
    };
    const double root3 = std::sqrt(3.0);
    const std::array cases{
        Case{0, 0, 0, 0, 0},
        Case{0, 1, 90, 90, 0},
        Case{0, -1, 270, -90, 0},
        Case{1, 0, 0, 0, 0},
        Case{-1, 0, 180, 180, 0},
        Case{1, 1, 45, 45, near},
        Case{1, -1, 315, -45, near},
        Case{-1, 1, 135, 135, near},
        Case{-1, -1, 225, -135, near},
        Case{1, root3, 60, 60, near}, // tan 60 = sqrt 3
        Case{-root3, -1, 210, -150, near},
        // 1e-20 below the +x axis: 360 - 5.7e-19 rounds to 360, which is the direction 0.
        Case{1, -1e-20, 0, -5.729577951308232e-19, 1e-30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.dx << ", " << c.dy << ")");
        const double direction = ArcTanDeg(c.dx, c.dy);
        EXPECT_NEAR(direction, c.direction, c.tolerance);
        EXPECT_GE(direction, 0);
        EXPECT_LT(direction, 360);
        EXPECT_NEAR(ArcTanDegSigned(c.dx, c.dy), c.signedDirection, c.tolerance);
    }
}
