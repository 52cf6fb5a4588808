#pragma once

// The 3D line through two points and the segment between them, with the intersection, distance,
// projection and side tests that plan, member and drawing code share; and two polygon tests on integer
// points. A line is a short-lived object made for one computation (DorvCreateLine) and freed after it;
// it never enters a model tree. Coordinates are model millimetres, angles degrees.

#include "common/core/geometry_types.h"
#include "common/core/object.h"
#include "common/core/object_list.h"

#include <memory>
#include <span>

class DorvLineClass : public DorvObjectClass
{
public:
    using DorvObjectClass::DorvObjectClass;

    const TPoint3D& Getp1() const { return p1_; }
    const TPoint3D& Getp2() const { return p2_; }
    // No change marks: a line belongs to no model.
    void Setp1(const TPoint3D& p) { p1_ = p; }
    void Setp2(const TPoint3D& p) { p2_ = p; }
    // The direction p2 - p1 is longer than 1e-50.
    bool Getvalid() const;
    double GetsegmentLength() const;

    // p1 + t (p2 - p1).
    TPoint3D PointOnLine(double t) const;
    // The signed distance of the foot of `p` from p1, positive toward p2.
    double PointDistanceAlongLine(const TPoint3D& p) const;
    // The distance of `p` from the infinite line; the line must be valid (it divides by its length).
    double PointDistanceFromLine(const TPoint3D& p) const;
    // The foot of `p` on the line; p1 for a segment of 1e-6 or less.
    TPoint3D PointProjectionOnLine(const TPoint3D& p) const;
    // The distance from the line where the foot lies on the segment, else the nearer end's distance.
    double PointDistanceFromLineSegment(const TPoint3D& p) const;
    // In the x-y plane, `p` moved `distance` square to the direction (positive to the left), z = 0;
    // (0, 0, 0) for a line without plan length.
    TPoint3D PointOnDistanceFromLine(const TPoint3D& p, double distance) const;
    bool OnLine(const TPoint3D& p, double tolerance) const;
    bool OnLineSegment(const TPoint3D& p, double tolerance) const;
    // Strictly left of the direction in the x-y plane; a point on the line is not.
    bool OnLineLeft(const TPoint3D& p) const;
    // The plan direction from a to b in [0, 360).
    static double AngleWithXAxis(const TPoint3D& a, const TPoint3D& b);
    // The angle in [0, 180] between the two segments measured from their common end; 0 when either is
    // 1e-6 long or shorter.
    double AngleXY(const DorvLineClass& other) const;
    bool IsLineParallelWith(const DorvLineClass& other, double angleTolerance) const;
    // The point of this line where it meets `other` (for skew lines, the point of this line nearest the
    // other); false for lines within 1 degree of parallel.
    bool IntersectionWithLine(const DorvLineClass& other, TPoint3D& point) const;
    // As IntersectionWithLine, the point also on the other segment.
    bool IntersectionWithLineSegment(const DorvLineClass& other, TPoint3D& point, double tolerance) const;
    // As IntersectionWithLine, the point on both segments.
    bool LineSegmentIntersectionWithLineSegment(const DorvLineClass& other, TPoint3D& point,
                                                double tolerance) const;
    TPoint3D MirrorPoint(const TPoint3D& p, double tolerance) const;

    void Translate(const TPoint3D& v);
    // About the vertical (y) axis through `origin`, in the x-z plane.
    void RotateY(const TPoint3D& origin, double angle);
    // About the z axis through `origin`, in the x-y plane.
    void RotateZ(const TPoint3D& origin, double angle);

    void PastePropertiesTo(DorvObjectClass& target, bool copyName) override;

private:
    TPoint3D p1_;
    TPoint3D p2_;
};

using DorvLineListClass = DorvOwnedList<DorvLineClass>;

// A free-standing line from p1 to p2.
std::unique_ptr<DorvLineClass> DorvCreateLine(const TPoint3D& p1, const TPoint3D& p2);

// Strictly inside: false on a vertex or an edge (the last vertex joined to the first), otherwise the
// even-odd crossing test.
bool PointStrictlyInPolygon(TPointI p, std::span<const TPointI> polygon);
// Two closed polygons overlap when edges cross away from their ends, or a vertex of one lies strictly
// inside the other; polygons that only touch along an edge or at a corner do not.
bool PolygonsOverlap(std::span<const TPointI> a, std::span<const TPointI> b);
