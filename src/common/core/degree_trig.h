#pragma once

// Trigonometry in degrees. The functions give exact values at multiples of 90 degrees, so that drawings of
// horizontal and vertical members are free of rounding noise.

// Cosine and sine of an angle in degrees. The angle is first brought below one full turn; angles within
// 1e-6 of a multiple of 90 give exactly 0, 1 or -1. A non-finite angle gives NaN.
double CosDeg(double angle);
double SinDeg(double angle);
// Tangent and cotangent in degrees; where the divisor is exactly 0 (the tangent at 90 and 270, the cotangent
// at 0 and 180, each within 1e-6) the result is 0 instead of an infinity.
double TanDeg(double angle);
double CotDeg(double angle);

// Inverse cosine and sine in degrees; a value outside [-1, 1] gives NaN.
double ArcCosDeg(double value);
double ArcSinDeg(double value);

// Direction of the vector (dx, dy) in [0, 360); 0 for the null vector. Axis directions are exact.
double ArcTanDeg(double dx, double dy);
// The same direction in (-180, 180].
double ArcTanDegSigned(double dx, double dy);
