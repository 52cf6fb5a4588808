#include "common/core/degree_trig.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180.0;
constexpr double exactAngleTolerance = 1e-6;

struct ExactValue
{
    double angle;
    double value;
};

// The cosine is looked up by the magnitude of the angle, the sine by its signed value.
constexpr std::array<ExactValue, 4> exactCosines{{{0, 1}, {180, -1}, {90, 0}, {270, 0}}};
constexpr std::array<ExactValue, 7> exactSines{
    {{90, 1}, {-270, 1}, {-90, -1}, {270, -1}, {0, 0}, {180, 0}, {-180, 0}}};

// Brings the angle into (-360, 360); an angle within 1e-6 of a full turn wraps to near 0. The remainder is
// taken in one step, which equals subtracting whole turns one by one but ends for every input.
double NormalizedAngle(double angle)
{
    const bool nearFullTurn = std::fabs(angle - 360) < exactAngleTolerance;
    const bool nearNegativeFullTurn = std::fabs(angle + 360) < exactAngleTolerance;
    if (angle >= 360 || angle <= -360) {
        return std::fmod(angle, 360.0);
    }
    if (nearFullTurn) {
        return angle - 360;
    }
    if (nearNegativeFullTurn) {
        return angle + 360;
    }
    return angle;
}

template <std::size_t N>
const ExactValue* FindExact(const std::array<ExactValue, N>& table, double angle)
{
    for (const ExactValue& exact : table) {
        if (std::fabs(angle - exact.angle) < exactAngleTolerance) {
            return &exact;
        }
    }
    return nullptr;
}

// The acute angle of a vector whose both components are non-zero.
double AcuteAngle(double dx, double dy)
{
    return std::atan(std::fabs(dy / dx)) / radiansPerDegree;
}

} // namespace

double CosDeg(double angle)
{
    const double normalized = NormalizedAngle(angle);
    const ExactValue* exact = FindExact(exactCosines, std::fabs(normalized));
    return exact ? exact->value : std::cos(normalized * radiansPerDegree);
}

double SinDeg(double angle)
{
    const double normalized = NormalizedAngle(angle);
    const ExactValue* exact = FindExact(exactSines, normalized);
    return exact ? exact->value : std::sin(normalized * radiansPerDegree);
}

double TanDeg(double angle)
{
    const double cosine = CosDeg(angle);
    return cosine == 0 ? 0 : SinDeg(angle) / cosine;
}

double CotDeg(double angle)
{
    const double sine = SinDeg(angle);
    return sine == 0 ? 0 : CosDeg(angle) / sine;
}

double ArcCosDeg(double value)
{
    return std::acos(value) / radiansPerDegree;
}

double ArcSinDeg(double value)
{
    return std::asin(value) / radiansPerDegree;
}

double ArcTanDeg(double dx, double dy)
{
    if (dx == 0) {
        return dy == 0 ? 0 : (dy > 0 ? 90 : 270);
    }
    if (dy == 0) {
        return dx > 0 ? 0 : 180;
    }
    const double acute = AcuteAngle(dx, dy);
    if (dx > 0) {
        if (dy > 0) {
            return acute;
        }
        // Just below the axis, 360 - acute can round to 360 itself; that direction is 0.
        const double direction = 360 - acute;
        return direction < 360 ? direction : 0;
    }
    return dy > 0 ? 180 - acute : 180 + acute;
}

double ArcTanDegSigned(double dx, double dy)
{
    if (dx == 0) {
        return dy == 0 ? 0 : (dy > 0 ? 90 : -90);
    }
    if (dy == 0) {
        return dx > 0 ? 0 : 180;
    }
    const double acute = AcuteAngle(dx, dy);
    if (dx > 0) {
        return dy > 0 ? acute : -acute;
    }
    return dy > 0 ? 180 - acute : acute - 180;
}
