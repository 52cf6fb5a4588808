#include "common/core/geometry_types.h"

#include <algorithm>
#include <cmath>
#include <utility>

bool SameSingle(float a, float b)
{
    const float tolerance = std::max(std::fabs(a), std::fabs(b)) * 1.25e-6f;
    return std::fabs(a - b) <= (tolerance == 0 ? 6.25e-37f : tolerance);
}

// ---------------------------------------------------------------------------------------------------

TDorvRect TDorvRect::Create(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    return {0, left, top, right, bottom};
}

TDorvRect TDorvRect::Create(const TDorvRect& r, bool normalize)
{
    TDorvRect result = r;
    if (normalize) {
        result.NormalizeRect();
    }
    return result;
}

void TDorvRect::NormalizeRect()
{
    if (Top < Bottom) {
        std::swap(Top, Bottom);
    }
    if (Right < Left) {
        std::swap(Left, Right);
    }
}

// ---------------------------------------------------------------------------------------------------

TDorvRectF TDorvRectF::Create(float left, float top, float right, float bottom)
{
    return {left, top, right, bottom};
}

TDorvRectF TDorvRectF::Create(TPointF p1, TPointF p2, bool normalize)
{
    TDorvRectF result{p1.X, p1.Y, p2.X, p2.Y};
    if (normalize) {
        result.NormalizeRect();
    }
    return result;
}

void TDorvRectF::NormalizeRect()
{
    if (Bottom > Top) {
        std::swap(Top, Bottom);
    }
    if (Right < Left) {
        std::swap(Left, Right);
    }
}

bool TDorvRectF::IsEmpty() const
{
    return Left > Right || SameSingle(Left, Right) || Top < Bottom || SameSingle(Top, Bottom);
}

bool TDorvRectF::Contains(TPointF point) const
{
    const bool fromLeft = Left <= point.X || SameSingle(Left, point.X);
    const bool fromBottom = Bottom <= point.Y || SameSingle(Bottom, point.Y);
    return fromLeft && point.X < Right && fromBottom && point.Y < Top;
}

bool operator==(const TDorvRectF& a, const TDorvRectF& b)
{
    return SameSingle(a.Left, b.Left) && SameSingle(a.Top, b.Top) && SameSingle(a.Right, b.Right) &&
           SameSingle(a.Bottom, b.Bottom);
}

TDorvRectF TDorvRectF::Union(const TDorvRectF& r1, const TDorvRectF& r2, bool* nonEmpty)
{
    TDorvRectF result = r1;
    if (!r2.IsEmpty()) {
        result.Left = std::min(result.Left, r2.Left);
        result.Top = std::max(result.Top, r2.Top);
        result.Right = std::max(result.Right, r2.Right);
        result.Bottom = std::min(result.Bottom, r2.Bottom);
    }
    const bool empty = result.IsEmpty();
    if (empty) {
        result = {};
    }
    if (nonEmpty) {
        *nonEmpty = !empty;
    }
    return result;
}

bool TDorvRectF::Union(const TDorvRectF& r)
{
    bool nonEmpty = false;
    *this = Union(*this, r, &nonEmpty);
    return nonEmpty;
}

TDorvRectF TDorvRectF::Union(std::span<const TPointF> points)
{
    if (points.empty()) {
        return {};
    }
    TDorvRectF result{points[0].X, points[0].Y, points[0].X, points[0].Y};
    for (const TPointF& p : points.subspan(1)) {
        result.Left = std::min(result.Left, p.X);
        result.Right = std::max(result.Right, p.X);
        result.Top = std::max(result.Top, p.Y);
        result.Bottom = std::min(result.Bottom, p.Y);
    }
    return result;
}

// ---------------------------------------------------------------------------------------------------

TDorvVolumeF TDorvVolumeF::Create(float left, float top, float front, float right, float bottom, float back)
{
    return {left, top, front, right, bottom, back};
}

TDorvVolumeF TDorvVolumeF::Create(const TPoint3D& p1, const TPoint3D& p2, bool normalize)
{
    TDorvVolumeF result{p1.X, p1.Y, p1.Z, p2.X, p2.Y, p2.Z};
    if (normalize) {
        result.NormalizeVolume();
    }
    return result;
}

void TDorvVolumeF::NormalizeVolume()
{
    if (Bottom > Top) {
        std::swap(Top, Bottom);
    }
    if (Right < Left) {
        std::swap(Left, Right);
    }
    if (Front < Back) {
        std::swap(Front, Back);
    }
}

bool TDorvVolumeF::IsEmpty() const
{
    if (Left > Right || Top < Bottom || Front < Back) {
        return true;
    }
    // A flat volume (one or two pairs the same) still has an extent.
    return SameSingle(Left, Right) && SameSingle(Top, Bottom) && SameSingle(Front, Back);
}

TDorvVolumeF TDorvVolumeF::Union(const TDorvVolumeF& v1, const TDorvVolumeF& v2, bool* nonEmpty)
{
    TDorvVolumeF result = v1;
    if (!v2.IsEmpty()) {
        result.Left = std::min(result.Left, v2.Left);
        result.Top = std::max(result.Top, v2.Top);
        result.Front = std::max(result.Front, v2.Front);
        result.Right = std::max(result.Right, v2.Right);
        result.Bottom = std::min(result.Bottom, v2.Bottom);
        result.Back = std::min(result.Back, v2.Back);
    }
    // Unlike a rectangle, an empty result is returned as it is, so the empty marker survives.
    if (nonEmpty) {
        *nonEmpty = !result.IsEmpty();
    }
    return result;
}

bool TDorvVolumeF::Union(const TDorvVolumeF& v)
{
    bool nonEmpty = false;
    *this = Union(*this, v, &nonEmpty);
    return nonEmpty;
}

TDorvVolumeF TDorvVolumeF::Union(std::span<const TPoint3D> points)
{
    if (points.empty()) {
        return {};
    }
    const TPoint3D& first = points[0];
    TDorvVolumeF result{first.X, first.Y, first.Z, first.X, first.Y, first.Z};
    for (const TPoint3D& p : points.subspan(1)) {
        result.Left = std::min(result.Left, p.X);
        result.Right = std::max(result.Right, p.X);
        result.Top = std::max(result.Top, p.Y);
        result.Bottom = std::min(result.Bottom, p.Y);
        result.Front = std::max(result.Front, p.Z);
        result.Back = std::min(result.Back, p.Z);
    }
    return result;
}
