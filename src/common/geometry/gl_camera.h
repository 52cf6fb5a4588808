#pragma once

// The camera of the 3D views: an eye point looking at a view point, a vertical field of view and the
// near and far clipping distances. The views work in metres. Every camera motion goes through the
// spherical form of the eye's offset from the view point (azimuth about the vertical y axis, elevation
// above the horizontal plane, radius), so turning, flying and fitting all keep the view point fixed.
//
// The camera computes its projection and model-view matrices itself (column-major, as OpenGL takes
// them); the view loads them, so that what a test works out by hand is exactly what is drawn.

#include "common/core/geometry_types.h"

#include <array>
#include <cstdint>
#include <functional>

using GLPointType = std::array<float, 4>;
using GLMatrix = std::array<double, 16>;
// x, y, width, height in pixels, as glViewport takes them.
using GLViewport = std::array<int32_t, 4>;

// A point (x, y, z, w) that tells its owner when it changes.
class GLPointClass
{
public:
    GLPointClass() = default;
    GLPointClass(const GLPointClass&) = delete;
    GLPointClass& operator=(const GLPointClass&) = delete;

    GLPointType point{};
    std::function<void()> OnChange;

    float x() const { return point[0]; }
    float y() const { return point[1]; }
    float z() const { return point[2]; }
    float w() const { return point[3]; }
    // A coordinate is stored, and OnChange fired, only when it moves by 1e-6 or more.
    void Setx(float value) { SetCoordinate(0, value); }
    void Sety(float value) { SetCoordinate(1, value); }
    void Setz(float value) { SetCoordinate(2, value); }
    void Setw(float value) { SetCoordinate(3, value); }
    void SetPoint(const TPoint3Dd& p);
    TPoint3Dd AsPoint() const { return {point[0], point[1], point[2]}; }

private:
    void SetCoordinate(int index, float value);
};

enum MoveModeType : int32_t
{
    mNone,
    mSpin,
    mInOut,
    mZoomInOut
};

// The eye's offset from the view point: azimuth = atan2(z, x), elevation = atan2(y, horizontal length),
// both in radians, and the radius.
struct GLSphericalOffset
{
    double Azimuth = 0;
    double Elevation = 0;
    double Radius = 0;
};

GLSphericalOffset GLToSpherical(const TPoint3Dd& offset);
TPoint3Dd GLFromSpherical(const GLSphericalOffset& spherical);

class GLCameraClass
{
public:
    GLCameraClass();
    GLCameraClass(const GLCameraClass&) = delete;
    GLCameraClass& operator=(const GLCameraClass&) = delete;

    GLPointClass Eye;
    GLPointClass ViewPoint;
    bool UpsideDown = false;
    int32_t TimerInterval = 10;
    double MinViewDistance = 0.1;
    double MaxViewDistance = 1000;

    // Fired on every change of Eye, ViewPoint or ViewAngle; the view invalidates itself.
    std::function<void()> OnChange;
    // Fired when the move mode is set; the view stops its fly timer and shows the mode's cursor.
    std::function<void(MoveModeType mode)> OnMoveModeChange;

    double ViewAngle() const { return viewAngle_; }
    // Stored, and OnChange fired, only when it moves by 1e-6 degrees or more.
    void SetViewAngle(double degrees);
    MoveModeType MoveMode() const { return moveMode_; }
    void SetMoveMode(MoveModeType mode);

    double Distance() const;
    // Keeps the direction from the view point to the eye (+x when the two coincide).
    void SetDistance(double distance);

    void Reset();
    // Axis 0 turns about the vertical, axis 1 changes the elevation; turning past a pole carries the eye
    // over the top and flips UpsideDown, so the picture stays upright.
    void Rotate(int axis, double degrees);
    // mInOut flies toward the view point by `amount` (passing through it to the other side); mZoomInOut
    // narrows the view angle by `amount` degrees while its whole degrees stay within 1 to 120.
    void Move(MoveModeType kind, double amount);

    // Perspective of ViewAngle over the clipping distances, for a viewport of the given aspect (> 0).
    GLMatrix ProjectionMatrix(double aspect) const;
    // The look from Eye at ViewPoint, up (0, 1, 0) or (0, -1, 0) when UpsideDown, then shifted by the
    // pan offset (dX, dY) in eye space.
    GLMatrix ModelViewMatrix(double dX, double dY) const;

    // Fitting to a bounding volume in metres (its diagonal d, its centre C): looks at C from a distance at
    // which the volume fills the view, with the clipping range scaled to d.
    void FitToVolume(const TDorvVolumeF& volume);
    // Moves view point and eye together to C, then scales the eye's offset by d / previousDiagonal (1 for
    // a previous diagonal below 1e-6), keeping the direction.
    void MoveToVolume(const TDorvVolumeF& volume, double previousDiagonal);
    // FitToVolume, then looks from the direction of `other` at this camera's own fitted distance.
    void FollowCamera(const GLCameraClass& other, const TDorvVolumeF& volume);

private:
    void SetEye(const TPoint3Dd& eye);
    void Changed();

    double viewAngle_ = 30;
    MoveModeType moveMode_ = mNone;
};

// The diagonal of a volume; a volume with no extent counts as 1 across, so a camera fitted to a single
// point still has a distance and a clipping range.
double GLVolumeDiagonal(const TDorvVolumeF& volume);
TPoint3Dd GLVolumeCentre(const TDorvVolumeF& volume);

// Where a model point lands in the window (x right, y up from the viewport's bottom, z depth 0..1), as
// gluProject gives it.
TPoint3Dd GLProjectToWindow(const GLMatrix& projection, const GLMatrix& modelView, const GLViewport& viewport,
                            const TPoint3Dd& point);
GLMatrix GLMultiply(const GLMatrix& a, const GLMatrix& b);
