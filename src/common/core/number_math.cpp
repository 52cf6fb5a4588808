#include "common/core/number_math.h"

#include <cmath>
#include <cstdlib>

int32_t IntegerMax(int32_t a, int32_t b)
{
    return a >= b ? a : b;
}

int32_t IntegerMin(int32_t a, int32_t b)
{
    return a <= b ? a : b;
}

double FloatMax(double a, double b)
{
    return a >= b ? a : b;
}

double FloatMin(double a, double b)
{
    return a <= b ? a : b;
}

bool WithinTolerance(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= std::fabs(tolerance);
}

double LinearInterpolate(double x, double xa, double ya, double xb, double yb)
{
    if (xa == xb) {
        return ya;
    }
    return ya + (yb - ya) * (x - xa) / (xb - xa);
}

double RaiseToPower(double base, double power)
{
    if (base > 0) {
        return std::exp(power * std::log(base));
    }
    const double wholePower = std::trunc(power);
    if (!(wholePower >= 2)) {
        return base;
    }
    // One library power instead of multiplying the base by itself n times: the same value for a whole
    // exponent, and it ends for any exponent, however large or infinite.
    return std::pow(base, wholePower);
}

double RoundUpToMultiple(int32_t multiple, double x)
{
    const double whole = std::trunc(x);
    if (multiple == 0) {
        return whole;
    }
    const double step = std::fabs(static_cast<double>(multiple));
    if (std::fmod(whole, step) == 0) {
        return whole;
    }
    // The next multiple above the whole part, for negative values as well (-12 goes to -10, not -5).
    return step * std::ceil(whole / step);
}
