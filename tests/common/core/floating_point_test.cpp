#include <gtest/gtest.h>

#include "common/core/floating_point.h"

#include <cmath>

namespace {
// Through volatile, so that the compiler cannot fold the operations away.
double Divide(double a, double b)
{
    volatile double numerator = a;
    volatile double denominator = b;
    return numerator / denominator;
}
} // namespace

TEST(FloatingPoint, DivisionByZeroAndInvalidOperationsAreSeenAfterTheFact)
{
    struct Case
    {
        const char* what;
        double numerator;
        double denominator;
        bool fault;
    };
    const Case cases[] = {
        {"ordinary division", 1.0, 4.0, false},
        {"division by zero", 1.0, 0.0, true},
        {"zero by zero, an invalid operation", 0.0, 0.0, true},
    };
    for (const Case& c : cases) {
        ClearFloatingPointFaults();
        const double result = Divide(c.numerator, c.denominator);
        EXPECT_EQ(FloatingPointFaultRaised(), c.fault) << c.what;
        EXPECT_EQ(std::isfinite(result), !c.fault) << c.what << ": the run goes on without a trap";
    }
    ClearFloatingPointFaults();
    EXPECT_FALSE(FloatingPointFaultRaised()) << "clearing forgets an earlier fault";
}
