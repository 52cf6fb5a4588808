#pragma once

#include "common/geometry/face.h"
#include "common/geometry/world_primitives.h"

#include <cstdint>

// Appends points and arcs to one face in section coordinates (z = 0), the way section outlines are
// written: a chain of points and arcs, each taking the pen's locked and hole flags unless a point gives
// its own.
class DorvFacePen
{
public:
    // Degrees between the points of an arc.
    static constexpr int32_t ArcStepDegrees = 10;

    explicit DorvFacePen(DorvFaceClass& face) : face_(face) {}

    DorvFacePen& Point(double x, double y)
    {
        Add(x, y, locked_);
        return *this;
    }
    // A point with its own locked flag; a dummy point is one the outline drawing leaves out.
    DorvFacePen& Point(double x, double y, bool locked, bool dummy = false)
    {
        Add(x, y, locked)->Setdummy(dummy);
        return *this;
    }
    DorvFacePen& PointIf(bool condition, double x, double y) { return condition ? Point(x, y) : *this; }
    // A point the section drawing draws no edge to or from.
    DorvFacePen& Hidden(double x, double y)
    {
        Add(x, y, locked_)->Setvisible(false);
        return *this;
    }
    // From `from` to `to` degrees about (cx, cy).
    DorvFacePen& Arc(double cx, double cy, double from, double to, double radius)
    {
        return Arc(cx, cy, from, to, radius, locked_);
    }
    DorvFacePen& Arc(double cx, double cy, double from, double to, double radius, bool locked)
    {
        AddArcPointsToFace(face_, locked, false, cx, cy, from, to, radius, hole_, ArcStepDegrees);
        return *this;
    }
    // Repeats the face's first point.
    DorvFacePen& CloseOnFirst()
    {
        if (face_.GetnumberOfFacePoints() > 0) {
            const TPoint3D first = face_.GetFacePoint(1)->Getpoint();
            Add(first.X, first.Y, locked_);
        }
        return *this;
    }
    DorvFacePen& Locked(bool locked)
    {
        locked_ = locked;
        return *this;
    }
    DorvFacePen& Holes(bool hole)
    {
        hole_ = hole;
        return *this;
    }
    DorvFacePen& Move(double dx, double dy)
    {
        face_.Translate(TPointF{static_cast<float>(dx), static_cast<float>(dy)});
        return *this;
    }

private:
    DorvFacePointClass* Add(double x, double y, bool locked)
    {
        DorvFacePointClass* point =
            face_.CreateAndAddFacePoint(TPoint3D(static_cast<float>(x), static_cast<float>(y), 0));
        point->Setlocked(locked);
        point->SetisHole(hole_);
        return point;
    }

    DorvFaceClass& face_;
    bool locked_ = false;
    bool hole_ = false;
};
