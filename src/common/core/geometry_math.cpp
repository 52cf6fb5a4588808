#include "common/core/geometry_math.h"

#include "common/core/degree_trig.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr double largestDouble = std::numeric_limits<double>::max();
// Components below this are treated as zero when a vector's direction is taken apart.
constexpr double directionTolerance = 1e-6;

int32_t SaturatedInt32(double value)
{
    constexpr double lowest = std::numeric_limits<int32_t>::min();
    constexpr double highest = std::numeric_limits<int32_t>::max();
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<int32_t>(std::clamp(value, lowest, highest));
}

double RoundHalfEven(double value)
{
    if (std::fabs(value - std::trunc(value)) == 0.5) {
        return 2.0 * std::round(value / 2.0);
    }
    return std::round(value);
}

// The length of the difference of two coordinate lists, guarded: a difference that cannot be formed (NaN,
// or infinity less the same infinity) gives 0, a length beyond the double range the largest double.
template <std::size_t N>
double GuardedDistance(const std::array<double, N>& a, const std::array<double, N>& b)
{
    double sumOfSquares = 0;
    for (std::size_t i = 0; i < N; ++i) {
        if (std::isnan(a[i]) || std::isnan(b[i]) || (std::isinf(a[i]) && a[i] == b[i])) {
            return 0;
        }
        const double difference = a[i] - b[i];
        sumOfSquares += difference * difference;
    }
    return std::min(std::sqrt(sumOfSquares), largestDouble);
}

double Sign(double value)
{
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

TPoint3D WithoutY(const TPoint3D& vector)
{
    return {vector.X, 0, vector.Z};
}

// The offset (d1, d2) from a centre turned by `angle`. It goes through the offset's direction and length, so
// that quarter turns of axis-parallel offsets come out exact.
std::array<double, 2> TurnedOffset(double dx, double dy, double angle)
{
    const double direction = ArcTanDeg(dx, dy) + angle;
    const double distance = GuardedDistance<2>({dx, dy}, {0, 0});
    return {CosDeg(direction) * distance, SinDeg(direction) * distance};
}

} // namespace

// --- Angles between points and vectors

double PlanAngleBetween(const TPoint3D& from, const TPoint3D& to)
{
    return ArcTanDeg(static_cast<double>(to.X) - from.X, static_cast<double>(to.Y) - from.Y);
}

TPoint3D DirectionAngles3D(const TPoint3D& from, const TPoint3D& to)
{
    const double dx = static_cast<double>(to.X) - from.X;
    const double dy = static_cast<double>(to.Y) - from.Y;
    const double dz = static_cast<double>(to.Z) - from.Z;
    const double horizontalLength = std::sqrt(dx * dx + dz * dz);
    const double horizontal = dx < 0 ? -horizontalLength : horizontalLength;
    return Point3D(0, 360 - ArcTanDeg(dx, dz), ArcTanDeg(horizontal, dy));
}

TPoint3D DirectionAnglesGL(const TPoint3D& from, const TPoint3D& to)
{
    const double dx = static_cast<double>(to.X) - from.X;
    const double dy = static_cast<double>(to.Y) - from.Y;
    const double dz = static_cast<double>(to.Z) - from.Z;
    return Point3D(0, -ArcTanDeg(dx, dz), ArcTanDeg(std::sqrt(dx * dx + dz * dz), dy));
}

double DirectionAngleF(TPointF from, TPointF to)
{
    return ArcTanDeg(static_cast<double>(to.X) - from.X, static_cast<double>(to.Y) - from.Y);
}

double AngleBetween3D(const TPoint3D& v1, const TPoint3D& v2, double tolerance, bool& tooShort)
{
    const double length1 = VectorLength3D(v1);
    const double length2 = VectorLength3D(v2);
    // A null vector has no direction even with a tolerance of 0; the division below would give NaN.
    tooShort = length1 < tolerance || length2 < tolerance || length1 == 0 || length2 == 0;
    if (tooShort) {
        return 0;
    }
    const double cosine = DotProduct3D(v1, v2) / (length1 * length2);
    return ArcCosDeg(std::clamp(cosine, -1.0, 1.0));
}

double AngleBetween3D(const TPoint3D& v1, const TPoint3D& v2, double tolerance)
{
    bool tooShort = false;
    return AngleBetween3D(v1, v2, tolerance, tooShort);
}

SphericalType VectorToSpherical(const TPoint3D& vector)
{
    SphericalType result;
    result.R = VectorLength3DGuarded(vector);
    if (result.R < directionTolerance) {
        return result;
    }
    const bool acrossX = std::fabs(vector.X) < directionTolerance;
    const bool acrossZ = std::fabs(vector.Z) < directionTolerance;
    if (acrossX && acrossZ) {
        result.A = 90;
    } else {
        bool tooShort = false;
        result.A = AngleBetween3D(vector, WithoutY(vector), directionTolerance, tooShort);
        if (tooShort) {
            result.A = 0;
            result.B = -90 * Sign(vector.Z);
            return result;
        }
    }
    if (vector.Y < 0) {
        result.A = -result.A;
    }
    if (acrossX) {
        result.B = -90 * Sign(vector.Z);
        return result;
    }
    result.B = AngleBetween3D(WithoutY(vector), TPoint3D{1, 0, 0}, directionTolerance);
    if (acrossZ) {
        // Exactly opposite to +x, free of the rounding of the arccosine.
        result.B = vector.X < 0 ? 180 : result.B;
    } else if (vector.Z > 0) {
        result.B = -result.B;
    }
    return result;
}

TPoint3D SphericalToPoint3D(const SphericalType& spherical)
{
    if (std::fabs(spherical.A) == 90) {
        return Point3D(0, Sign(spherical.A) * spherical.R, 0);
    }
    return Point3D(CosDeg(spherical.B) * spherical.R, TanDeg(spherical.A) * spherical.R,
                   -SinDeg(spherical.B) * spherical.R);
}

// --- Points and vectors

TPoint3D Point3D(double x, double y, double z)
{
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

void SetPoint3D(TPoint3D& point, double x, double y, double z)
{
    point = Point3D(x, y, z);
}

TPoint3D Point3DFromSingles(float x, float y, float z)
{
    return {x, y, z};
}

TPoint3D AddPoint3D(const TPoint3D& p1, const TPoint3D& p2)
{
    return {p1.X + p2.X, p1.Y + p2.Y, p1.Z + p2.Z};
}

TPoint3D SubtractPoint3D(const TPoint3D& p1, const TPoint3D& p2)
{
    return {p1.X - p2.X, p1.Y - p2.Y, p1.Z - p2.Z};
}

TPoint3D ScalePoint3D(const TPoint3D& point, double factor)
{
    return Point3D(point.X * factor, point.Y * factor, point.Z * factor);
}

TPointI AddPoint(TPointI p1, TPointI p2)
{
    return {SaturatedInt32(static_cast<double>(p1.X) + p2.X),
            SaturatedInt32(static_cast<double>(p1.Y) + p2.Y)};
}

TPointI SubtractPoint(TPointI p1, TPointI p2)
{
    return {SaturatedInt32(static_cast<double>(p1.X) - p2.X),
            SaturatedInt32(static_cast<double>(p1.Y) - p2.Y)};
}

TPointF AddPointF(TPointF p1, TPointF p2)
{
    return {p1.X + p2.X, p1.Y + p2.Y};
}

TPointF SubtractPointF(TPointF p1, TPointF p2)
{
    return {p1.X - p2.X, p1.Y - p2.Y};
}

double DotProduct3D(const TPoint3D& v1, const TPoint3D& v2)
{
    return static_cast<double>(v1.X) * v2.X + static_cast<double>(v1.Y) * v2.Y +
           static_cast<double>(v1.Z) * v2.Z;
}

TPoint3D CrossProduct3D(const TPoint3D& v1, const TPoint3D& v2)
{
    return Point3D(static_cast<double>(v1.Y) * v2.Z - static_cast<double>(v1.Z) * v2.Y,
                   static_cast<double>(v1.Z) * v2.X - static_cast<double>(v1.X) * v2.Z,
                   static_cast<double>(v1.X) * v2.Y - static_cast<double>(v1.Y) * v2.X);
}

double VectorLength3D(const TPoint3D& vector)
{
    return std::sqrt(DotProduct3D(vector, vector));
}

double VectorLength3DGuarded(const TPoint3D& vector)
{
    const double length = VectorLength3D(vector);
    return length > largestDouble ? largestDouble : length;
}

TPoint3D NormalizePoint3D(const TPoint3D& vector)
{
    const double length = VectorLength3DGuarded(vector);
    if (!(length > 1e-50)) {
        return vector;
    }
    return Point3D(vector.X / length, vector.Y / length, vector.Z / length);
}

double Distance3D(const TPoint3D& p1, const TPoint3D& p2)
{
    return GuardedDistance<3>({p1.X, p1.Y, p1.Z}, {p2.X, p2.Y, p2.Z});
}

double Distance2D(TPointI p1, TPointI p2)
{
    return GuardedDistance<2>({static_cast<double>(p1.X), static_cast<double>(p1.Y)},
                              {static_cast<double>(p2.X), static_cast<double>(p2.Y)});
}

double DistanceF(TPointF p1, TPointF p2)
{
    return GuardedDistance<2>({p1.X, p1.Y}, {p2.X, p2.Y});
}

TPoint3D PolarToPoint3D(const TPoint3D& origin, double distance, double polarAngle, double azimuth)
{
    const double sinPolar = SinDeg(polarAngle);
    return Point3D(origin.X + distance * CosDeg(azimuth) * sinPolar,
                   origin.Y + distance * SinDeg(azimuth) * sinPolar,
                   origin.Z + distance * CosDeg(polarAngle));
}

TPoint3D RotatePointXY(const TPoint3D& centre, const TPoint3D& point, double angle)
{
    if (!std::isfinite(angle)) {
        return point;
    }
    const auto [dx, dy] =
        TurnedOffset(static_cast<double>(point.X) - centre.X, static_cast<double>(point.Y) - centre.Y, angle);
    return Point3D(centre.X + dx, centre.Y + dy, point.Z);
}

TPoint3D RotatePointXZ(const TPoint3D& centre, const TPoint3D& point, double angle)
{
    if (!std::isfinite(angle)) {
        return point;
    }
    const auto [dx, dz] =
        TurnedOffset(static_cast<double>(point.X) - centre.X, static_cast<double>(point.Z) - centre.Z, angle);
    return Point3D(centre.X + dx, point.Y, centre.Z + dz);
}

TPointI RotatePoint(TPointI centre, TPointI point, double angle)
{
    if (!std::isfinite(angle)) {
        return point;
    }
    const auto [dx, dy] =
        TurnedOffset(static_cast<double>(point.X) - centre.X, static_cast<double>(point.Y) - centre.Y, angle);
    return {SaturatedInt32(centre.X + RoundHalfEven(dx)), SaturatedInt32(centre.Y + RoundHalfEven(dy))};
}

TDorvVolumeF Volume(float left, float top, float front, float right, float bottom, float back)
{
    return TDorvVolumeF::Create(left, top, front, right, bottom, back);
}

bool PointInPolygon(TPointI point, std::span<const TPointI> polygon)
{
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const TPointI& a = polygon[i];
        const TPointI& b = polygon[(i + 1) % polygon.size()];
        // The half-open span [lower, upper) of the edge's y values; a horizontal edge has none, so the
        // division below never meets a zero height.
        const bool spansY = (a.Y <= point.Y && point.Y < b.Y) || (b.Y <= point.Y && point.Y < a.Y);
        if (!spansY) {
            continue;
        }
        const double crossingX = a.X + (static_cast<double>(b.X) - a.X) *
                                           (static_cast<double>(point.Y) - a.Y) /
                                           (static_cast<double>(b.Y) - a.Y);
        if (point.X < crossingX) {
            inside = !inside;
        }
    }
    return inside;
}

bool SamePoint3D(const TPoint3D& p1, const TPoint3D& p2, double tolerance)
{
    return std::fabs(static_cast<double>(p1.X) - p2.X) < tolerance &&
           std::fabs(static_cast<double>(p1.Y) - p2.Y) < tolerance &&
           std::fabs(static_cast<double>(p1.Z) - p2.Z) < tolerance;
}

bool SamePointF(TPointF p1, TPointF p2, double tolerance)
{
    return std::fabs(static_cast<double>(p1.X) - p2.X) < tolerance &&
           std::fabs(static_cast<double>(p1.Y) - p2.Y) < tolerance;
}

bool SamePoint(TPointI p1, TPointI p2, double tolerance)
{
    return std::fabs(static_cast<double>(p1.X) - p2.X) < tolerance &&
           std::fabs(static_cast<double>(p1.Y) - p2.Y) < tolerance;
}

bool SameSphericalType(const SphericalType& s1, const SphericalType& s2, double tolerance)
{
    return std::fabs(s1.A - s2.A) < tolerance && std::fabs(s1.B - s2.B) < tolerance &&
           std::fabs(s1.R - s2.R) < tolerance;
}
