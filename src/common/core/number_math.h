#pragma once

// Small numeric helpers: minimum and maximum, tolerance tests, interpolation, powers and rounding up.

#include <cstdint>

// The larger (the first when equal) and the smaller of two values.
int32_t IntegerMax(int32_t a, int32_t b);
int32_t IntegerMin(int32_t a, int32_t b);
double FloatMax(double a, double b);
double FloatMin(double a, double b);

// True when a and b differ by no more than the magnitude of the tolerance.
bool WithinTolerance(double a, double b, double tolerance);

// The value at x on the line through (xa, ya) and (xb, yb); ya when xa equals xb.
double LinearInterpolate(double x, double xa, double ya, double xb, double yb);

// base to the power. A base of 0 or less is raised to the whole part n of the power only (base^n), and
// returned unchanged when n is below 2.
double RaiseToPower(double base, double power);

// The whole part of x (truncated toward 0), raised to the next multiple of `multiple` unless it is one
// already; a multiple of 0 leaves the whole part as it is.
double RoundUpToMultiple(int32_t multiple, double x);
