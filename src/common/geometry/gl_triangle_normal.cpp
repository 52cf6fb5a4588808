#include "common/geometry/gl_triangle_normal.h"

#include "common/core/geometry_math.h"

TPoint3D GLTriangleNormal(const TPoint3D& p0, const TPoint3D& p1, const TPoint3D& p2)
{
    // NormalizePoint3D returns a vector of no length unchanged, so a degenerate triangle stays zero.
    return NormalizePoint3D(CrossProduct3D(SubtractPoint3D(p1, p0), SubtractPoint3D(p2, p0)));
}
