#pragma once

// Free functions on points, vectors and angles that the drawing, analysis and design code share. Angles
// are in degrees; coordinates are single-precision, sums of products are formed in double.

#include "common/core/geometry_types.h"

#include <span>

// --- Angles between points and vectors

// The plan direction from `from` to `to` (in the XY plane), in [0, 360).
double PlanAngleBetween(const TPoint3D& from, const TPoint3D& to);
// Rotation angles (X always 0) that turn the x axis onto the direction from `from` to `to`: Y about the
// vertical, Z the elevation, with the horizontal length taken negative when the direction points to -x.
TPoint3D DirectionAngles3D(const TPoint3D& from, const TPoint3D& to);
// The same rotation in the sense the 3D views use.
TPoint3D DirectionAnglesGL(const TPoint3D& from, const TPoint3D& to);
double DirectionAngleF(TPointF from, TPointF to);
// The angle in [0, 180] between two vectors. A vector shorter than the tolerance, or of no length at all,
// sets `tooShort` and gives 0.
double AngleBetween3D(const TPoint3D& v1, const TPoint3D& v2, double tolerance, bool& tooShort);
double AngleBetween3D(const TPoint3D& v1, const TPoint3D& v2, double tolerance);
// A as the elevation from the XZ plane, B as the direction in the XZ plane (positive toward -z), R as the
// length; a vector shorter than 1e-6 gives all three 0.
SphericalType VectorToSpherical(const TPoint3D& vector);
// A vector of horizontal length R in direction B, raised to elevation A; at an elevation of +-90 the vertical
// vector of length R.
TPoint3D SphericalToPoint3D(const SphericalType& spherical);

// --- Points and vectors

TPoint3D Point3D(double x, double y, double z);
void SetPoint3D(TPoint3D& point, double x, double y, double z);
TPoint3D Point3DFromSingles(float x, float y, float z);
TPoint3D AddPoint3D(const TPoint3D& p1, const TPoint3D& p2);
// p1 - p2.
TPoint3D SubtractPoint3D(const TPoint3D& p1, const TPoint3D& p2);
TPoint3D ScalePoint3D(const TPoint3D& point, double factor);
// Integer point sums and differences saturate at the int32 range instead of overflowing.
TPointI AddPoint(TPointI p1, TPointI p2);
TPointI SubtractPoint(TPointI p1, TPointI p2);
TPointF AddPointF(TPointF p1, TPointF p2);
TPointF SubtractPointF(TPointF p1, TPointF p2);

double DotProduct3D(const TPoint3D& v1, const TPoint3D& v2);
TPoint3D CrossProduct3D(const TPoint3D& v1, const TPoint3D& v2);
double VectorLength3D(const TPoint3D& vector);
// As VectorLength3D, but never above the largest double.
double VectorLength3DGuarded(const TPoint3D& vector);
// The unit vector along `vector`; a vector of no length (1e-50 or less) is returned unchanged.
TPoint3D NormalizePoint3D(const TPoint3D& vector);

// Euclidean distances. A distance beyond the double range gives the largest double; one that cannot be
// formed (a NaN coordinate, or the same infinity on both points) gives 0.
double Distance3D(const TPoint3D& p1, const TPoint3D& p2);
double Distance2D(TPointI p1, TPointI p2);
double DistanceF(TPointF p1, TPointF p2);

// The point `distance` away from `origin` at polar angle theta (from +z) and azimuth phi (from +x in XY).
TPoint3D PolarToPoint3D(const TPoint3D& origin, double distance, double polarAngle, double azimuth);
// `point` turned about `centre` by `angle` in the XY plane (RotatePointXY) or the XZ plane (RotatePointXZ);
// the third coordinate is the point's own. A non-finite angle leaves the point where it is.
TPoint3D RotatePointXY(const TPoint3D& centre, const TPoint3D& point, double angle);
TPoint3D RotatePointXZ(const TPoint3D& centre, const TPoint3D& point, double angle);
// As RotatePointXY on integer points; each offset from the centre is rounded to the nearest integer, halves
// to even, and the result saturates at the int32 range.
TPointI RotatePoint(TPointI centre, TPointI point, double angle);

TDorvVolumeF Volume(float left, float top, float front, float right, float bottom, float back);

// Crossing-number test: a point on a lower or left edge counts as inside, on an upper or right edge as
// outside. The last vertex is joined to the first.
bool PointInPolygon(TPointI point, std::span<const TPointI> polygon);

// True when every component differs by less than the tolerance.
bool SamePoint3D(const TPoint3D& p1, const TPoint3D& p2, double tolerance);
bool SamePointF(TPointF p1, TPointF p2, double tolerance);
bool SamePoint(TPointI p1, TPointI p2, double tolerance);
bool SameSphericalType(const SphericalType& s1, const SphericalType& s2, double tolerance);
