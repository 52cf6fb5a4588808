#include "common/geometry/gl_camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double PointTolerance = 1e-6;
constexpr double DegPerRad = 180.0 / std::numbers::pi;

TPoint3Dd Sub(const TPoint3Dd& a, const TPoint3Dd& b)
{
    return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
}

TPoint3Dd Add(const TPoint3Dd& a, const TPoint3Dd& b)
{
    return {a.X + b.X, a.Y + b.Y, a.Z + b.Z};
}

TPoint3Dd Scale(const TPoint3Dd& a, double factor)
{
    return {a.X * factor, a.Y * factor, a.Z * factor};
}

double Dot(const TPoint3Dd& a, const TPoint3Dd& b)
{
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}

TPoint3Dd Cross(const TPoint3Dd& a, const TPoint3Dd& b)
{
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

double Length(const TPoint3Dd& a)
{
    return std::sqrt(Dot(a, a));
}

// The unit vector along `a`, or `fallback` when `a` has no length to divide by.
TPoint3Dd Normalised(const TPoint3Dd& a, const TPoint3Dd& fallback)
{
    const double length = Length(a);
    return length > 1e-12 ? Scale(a, 1 / length) : fallback;
}

} // namespace

void GLPointClass::SetCoordinate(int index, float value)
{
    if (std::fabs(point[index] - value) < PointTolerance) {
        return;
    }
    point[index] = value;
    if (OnChange) {
        OnChange();
    }
}

void GLPointClass::SetPoint(const TPoint3Dd& p)
{
    Setx(static_cast<float>(p.X));
    Sety(static_cast<float>(p.Y));
    Setz(static_cast<float>(p.Z));
}

GLSphericalOffset GLToSpherical(const TPoint3Dd& offset)
{
    return {std::atan2(offset.Z, offset.X), std::atan2(offset.Y, std::hypot(offset.X, offset.Z)),
            Length(offset)};
}

TPoint3Dd GLFromSpherical(const GLSphericalOffset& s)
{
    const double horizontal = s.Radius * std::cos(s.Elevation);
    return {horizontal * std::cos(s.Azimuth), s.Radius * std::sin(s.Elevation),
            horizontal * std::sin(s.Azimuth)};
}

GLCameraClass::GLCameraClass()
{
    Eye.OnChange = [this] { Changed(); };
    ViewPoint.OnChange = [this] { Changed(); };
    Reset();
}

void GLCameraClass::Changed()
{
    if (OnChange) {
        OnChange();
    }
}

void GLCameraClass::SetViewAngle(double degrees)
{
    if (std::fabs(viewAngle_ - degrees) < PointTolerance) {
        return;
    }
    viewAngle_ = degrees;
    Changed();
}

void GLCameraClass::SetMoveMode(MoveModeType mode)
{
    moveMode_ = mode;
    if (OnMoveModeChange) {
        OnMoveModeChange(mode);
    }
}

double GLCameraClass::Distance() const
{
    return Length(Sub(Eye.AsPoint(), ViewPoint.AsPoint()));
}

void GLCameraClass::SetDistance(double distance)
{
    GLSphericalOffset s = GLToSpherical(Sub(Eye.AsPoint(), ViewPoint.AsPoint()));
    s.Radius = distance;
    SetEye(Add(ViewPoint.AsPoint(), GLFromSpherical(s)));
}

void GLCameraClass::SetEye(const TPoint3Dd& eye)
{
    Eye.SetPoint(eye);
}

void GLCameraClass::Reset()
{
    SetEye({45, 10, 45});
    ViewPoint.SetPoint({0, 0, 0});
    SetViewAngle(30);
    UpsideDown = false;
}

void GLCameraClass::Rotate(int axis, double degrees)
{
    GLSphericalOffset s = GLToSpherical(Sub(Eye.AsPoint(), ViewPoint.AsPoint()));
    if (axis == 0) {
        s.Azimuth += degrees / DegPerRad;
    } else {
        const double elevation = s.Elevation * DegPerRad + (UpsideDown ? -degrees : degrees);
        if (elevation > 90 || elevation < -90) {
            UpsideDown = !UpsideDown;
        }
        s.Elevation = elevation / DegPerRad;
    }
    SetEye(Add(ViewPoint.AsPoint(), GLFromSpherical(s)));
}

void GLCameraClass::Move(MoveModeType kind, double amount)
{
    if (kind == mInOut) {
        GLSphericalOffset s = GLToSpherical(Sub(Eye.AsPoint(), ViewPoint.AsPoint()));
        s.Radius -= amount;
        // An eye on the view point has no viewing direction (and a degenerate look-at): that step is skipped.
        if (std::fabs(s.Radius) < PointTolerance) {
            return;
        }
        SetEye(Add(ViewPoint.AsPoint(), GLFromSpherical(s)));
        return;
    }
    if (kind == mZoomInOut) {
        const double angle = viewAngle_ - amount;
        const double wholeDegrees = std::trunc(angle);
        if (wholeDegrees >= 1 && wholeDegrees <= 120) {
            SetViewAngle(angle);
        }
    }
}

GLMatrix GLCameraClass::ProjectionMatrix(double aspect) const
{
    // The perspective of gluPerspective: f = cot(fovy / 2).
    const double f = 1 / std::tan(viewAngle_ / 2 / DegPerRad);
    const double nearZ = MinViewDistance;
    const double farZ = MaxViewDistance;
    GLMatrix m{};
    m[0] = f / aspect;
    m[5] = f;
    m[10] = (farZ + nearZ) / (nearZ - farZ);
    m[11] = -1;
    m[14] = 2 * farZ * nearZ / (nearZ - farZ);
    return m;
}

GLMatrix GLCameraClass::ModelViewMatrix(double dX, double dY) const
{
    // The look-at of gluLookAt, with guarded normalisations: an eye on the view point looks along -z, and
    // a view straight along the up vector takes x as its side axis instead of dividing by zero.
    const TPoint3Dd eye = Eye.AsPoint();
    const TPoint3Dd up{0, UpsideDown ? -1.0 : 1.0, 0};
    const TPoint3Dd forward = Normalised(Sub(ViewPoint.AsPoint(), eye), {0, 0, -1});
    const TPoint3Dd side = Normalised(Cross(forward, up), {1, 0, 0});
    const TPoint3Dd upward = Cross(side, forward);
    GLMatrix m{};
    m[0] = side.X;
    m[4] = side.Y;
    m[8] = side.Z;
    m[1] = upward.X;
    m[5] = upward.Y;
    m[9] = upward.Z;
    m[2] = -forward.X;
    m[6] = -forward.Y;
    m[10] = -forward.Z;
    m[12] = -Dot(side, eye) + dX;
    m[13] = -Dot(upward, eye) + dY;
    m[14] = Dot(forward, eye);
    m[15] = 1;
    return m;
}

double GLVolumeDiagonal(const TDorvVolumeF& v)
{
    const double d = std::sqrt(std::pow(double(v.Top) - v.Bottom, 2) + std::pow(double(v.Left) - v.Right, 2) +
                               std::pow(double(v.Front) - v.Back, 2));
    return d < PointTolerance ? 1.0 : d;
}

TPoint3Dd GLVolumeCentre(const TDorvVolumeF& v)
{
    return {(double(v.Left) + v.Right) / 2, (double(v.Top) + v.Bottom) / 2, (double(v.Front) + v.Back) / 2};
}

void GLCameraClass::FitToVolume(const TDorvVolumeF& volume)
{
    const double d = GLVolumeDiagonal(volume);
    const TPoint3Dd centre = GLVolumeCentre(volume);
    // 70 % of the half-diagonal seen under half of a 30-degree field.
    const double b = 0.7 * d / 2 / std::tan(0.2617994);
    ViewPoint.SetPoint(centre);
    SetEye(Add(centre, {b, 0.707 * b, b}));
    SetViewAngle(30);
    MaxViewDistance = 20 * d;
    MinViewDistance = d / 100;
    UpsideDown = false;
}

void GLCameraClass::MoveToVolume(const TDorvVolumeF& volume, double previousDiagonal)
{
    const TPoint3Dd centre = GLVolumeCentre(volume);
    const TPoint3Dd offset = Sub(Eye.AsPoint(), ViewPoint.AsPoint());
    const double factor =
        previousDiagonal < PointTolerance ? 1.0 : GLVolumeDiagonal(volume) / previousDiagonal;
    ViewPoint.SetPoint(centre);
    SetEye(Add(centre, Scale(offset, factor)));
}

void GLCameraClass::FollowCamera(const GLCameraClass& other, const TDorvVolumeF& volume)
{
    FitToVolume(volume);
    const double ownDistance = Distance();
    const double otherDistance = other.Distance();
    const double factor = otherDistance < PointTolerance ? 1.0 : ownDistance / otherDistance;
    const TPoint3Dd offset = Sub(other.Eye.AsPoint(), other.ViewPoint.AsPoint());
    SetEye(Add(ViewPoint.AsPoint(), Scale(offset, factor)));
}

GLMatrix GLMultiply(const GLMatrix& a, const GLMatrix& b)
{
    GLMatrix m{};
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            double sum = 0;
            for (int k = 0; k < 4; ++k) {
                sum += a[k * 4 + row] * b[column * 4 + k];
            }
            m[column * 4 + row] = sum;
        }
    }
    return m;
}

TPoint3Dd GLProjectToWindow(const GLMatrix& projection, const GLMatrix& modelView, const GLViewport& viewport,
                            const TPoint3Dd& point)
{
    const GLMatrix m = GLMultiply(projection, modelView);
    const std::array<double, 4> p{point.X, point.Y, point.Z, 1};
    std::array<double, 4> clip{};
    for (int row = 0; row < 4; ++row) {
        for (int k = 0; k < 4; ++k) {
            clip[row] += m[k * 4 + row] * p[k];
        }
    }
    const double w = clip[3] == 0 ? 1 : clip[3];
    return {viewport[0] + viewport[2] * (clip[0] / w + 1) / 2,
            viewport[1] + viewport[3] * (clip[1] / w + 1) / 2, (clip[2] / w + 1) / 2};
}
