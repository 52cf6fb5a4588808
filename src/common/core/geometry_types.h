#pragma once

// Small value types of single-precision coordinates that the model, the drawing surfaces and the 3D views
// exchange. Plan and elevation drawings use a y axis that points up: a normalised rectangle has its Top
// above its Bottom, a normalised volume its Front in front of its Back (z grows toward the viewer).

#include <cstdint>
#include <span>
#include <vector>

class QRect;

// Two singles are the same when they differ by at most 1.25e-6 times the larger magnitude
// (6.25e-37 when that is 0): the comparison used by every "same" test of these types.
bool SameSingle(float a, float b);

struct TPointF
{
    float X = 0;
    float Y = 0;
};

// A 3D point or vector. Model points are singles because the records store them so; the 3D view's
// camera and lights use doubles because its view and picking maths hand them to GL and GLU in double.
template <class T>
struct TDorvPoint3
{
    T X = 0;
    T Y = 0;
    T Z = 0;

    T& V(int index) { return index == 0 ? X : (index == 1 ? Y : Z); }
    T V(int index) const { return index == 0 ? X : (index == 1 ? Y : Z); }
    friend TDorvPoint3 operator+(const TDorvPoint3& a, const TDorvPoint3& b)
    {
        return {a.X + b.X, a.Y + b.Y, a.Z + b.Z};
    }
    friend bool operator==(const TDorvPoint3&, const TDorvPoint3&) = default;
};

using TPoint3D = TDorvPoint3<float>;
using TPoint3Dd = TDorvPoint3<double>;

struct TPointI
{
    int32_t X = 0;
    int32_t Y = 0;
};

struct TDorvRect
{
    int32_t Tab = 0;
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;

    static TDorvRect Create(int32_t left, int32_t top, int32_t right, int32_t bottom);
    static TDorvRect Create(const TDorvRect& r, bool normalize);
    // Right and Bottom are taken one past the last pixel (x + width, y + height), as the sides of a window
    // rectangle are, so that Width equals the platform rectangle's width.
    static TDorvRect Create(const QRect& r, bool normalize);

    TPointI TopLeft() const { return {Left, Top}; }
    TPointI BottomRight() const { return {Right, Bottom}; }
    // Sides far apart (an inverted marker rectangle, say) saturate at the int32 range instead of overflowing.
    int32_t Width() const;
    int32_t Height() const;
    void NormalizeRect();
};

struct TDorvRectF
{
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    static TDorvRectF Create(float left, float top, float right, float bottom);
    static TDorvRectF Create(TPointF p1, TPointF p2, bool normalize);

    TPointF TopLeft() const { return {Left, Top}; }
    TPointF BottomRight() const { return {Right, Bottom}; }
    float Width() const { return Right - Left; }
    float Height() const { return Top - Bottom; }
    void NormalizeRect();
    bool IsEmpty() const;
    bool Contains(TPointF point) const;

    // The union of r1 and r2; `nonEmpty` tells whether the result is not empty. An empty rectangle takes no
    // part, and an empty result has all four sides 0.
    static TDorvRectF Union(const TDorvRectF& r1, const TDorvRectF& r2, bool* nonEmpty = nullptr);
    bool Union(const TDorvRectF& r);
    static TDorvRectF Union(std::span<const TPointF> points);

    friend bool operator==(const TDorvRectF& a, const TDorvRectF& b);
};

struct TDorvVolumeF
{
    float Left = 0;
    float Top = 0;
    float Front = 0;
    float Right = 0;
    float Bottom = 0;
    float Back = 0;

    static TDorvVolumeF Create(float left, float top, float front, float right, float bottom, float back);
    static TDorvVolumeF Create(const TPoint3D& p1, const TPoint3D& p2, bool normalize);
    static TDorvVolumeF Empty() { return {}; }

    TPoint3D TopLeftFront() const { return {Left, Top, Front}; }
    TPoint3D BottomRightBack() const { return {Right, Bottom, Back}; }
    void NormalizeVolume();
    bool IsEmpty() const;

    // The union of v1 and v2; an empty volume takes no part, and an empty result is v1 unchanged, so that the
    // empty marker survives a run of empty volumes.
    static TDorvVolumeF Union(const TDorvVolumeF& v1, const TDorvVolumeF& v2, bool* nonEmpty = nullptr);
    bool Union(const TDorvVolumeF& v);
    static TDorvVolumeF Union(std::span<const TPoint3D> points);

    friend bool operator==(const TDorvVolumeF&, const TDorvVolumeF&) = default;
};

using TPolygon3D = std::vector<TPoint3D>;
using TPolygon3Dd = std::vector<TPoint3Dd>;

// Two angles in degrees and a radius.
struct SphericalType
{
    double A = 0;
    double B = 0;
    double R = 0;
};

// A rectangle given by its corner and size.
struct TDrvRect
{
    double X = 0;
    double Y = 0;
    double Width = 0;
    double Height = 0;
};

enum HAlignementTypeSet : uint8_t
{
    ha_Left,
    ha_Center,
    ha_Right
};
enum VAlignementTypeSet : uint8_t
{
    va_Top,
    va_Center,
    va_Bottom
};
