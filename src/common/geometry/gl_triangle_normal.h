#pragma once

// The lighting normal of a triangle, as the 3D views hand it to OpenGL.

#include "common/core/geometry_types.h"

// The unit normal (p1 - p0) x (p2 - p0); a triangle without area gives the zero vector.
TPoint3D GLTriangleNormal(const TPoint3D& p0, const TPoint3D& p1, const TPoint3D& p2);
