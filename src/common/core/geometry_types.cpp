#include "common/core/geometry_types.h"

#include <QRect>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

int32_t SaturatedInt32(int64_t value)
{
    constexpr int64_t lowest = std::numeric_limits<int32_t>::min();
    constexpr int64_t highest = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(value, lowest, highest));
}

} // namespace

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

TDorvRect TDorvRect::Create(const QRect& r, bool normalize)
{
    TDorvRect result = Create(r.left(), r.top(), SaturatedInt32(int64_t{r.right()} + 1),
                              SaturatedInt32(int64_t{r.bottom()} + 1));
    if (normalize) {
        result.NormalizeRect();
    }
    return result;
}

int32_t TDorvRect::Width() const
{
    return SaturatedInt32(int64_t{Right} - Left);
}

int32_t TDorvRect::Height() const
{
    return SaturatedInt32(int64_t{Top} - Bottom);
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
    // An empty r1 takes no part either: the zeroed result of an earlier empty union would otherwise pull the
    // extents to the origin, and the empty marker would clip real extents beyond its 100000 bounds.
    TDorvRectF result = r2.IsEmpty() ? r1 : r2;
    if (!r1.IsEmpty() && !r2.IsEmpty()) {
        result.Left = std::min(r1.Left, r2.Left);
        result.Top = std::max(r1.Top, r2.Top);
        result.Right = std::max(r1.Right, r2.Right);
        result.Bottom = std::min(r1.Bottom, r2.Bottom);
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
    // As for rectangles, an empty v1 takes no part; unlike them, an empty result is returned as it is, so the
    // empty marker survives a run of empty volumes.
    TDorvVolumeF result = v2.IsEmpty() ? v1 : v2;
    if (!v1.IsEmpty() && !v2.IsEmpty()) {
        result.Left = std::min(v1.Left, v2.Left);
        result.Top = std::max(v1.Top, v2.Top);
        result.Front = std::max(v1.Front, v2.Front);
        result.Right = std::max(v1.Right, v2.Right);
        result.Bottom = std::min(v1.Bottom, v2.Bottom);
        result.Back = std::min(v1.Back, v2.Back);
    }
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
