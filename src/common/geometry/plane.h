#pragma once

// DorvPlaneClass, the plane n . x = d given by a normal vector and a point of it: the base of the
// coordinate system and the drawing plane. It measures and projects points and meets lines; a subclass
// that derives further state from the plane (the local axes of a coordinate system) rebuilds it in
// RecalculatePlane, which RecalculateIfNeeded calls whenever the plane was changed since.

#include "common/core/declared_fields.h"
#include "common/core/geometry_types.h"
#include "common/geometry/selectable_object.h"

class DorvLineClass;
class DorvXmlAttributes;

struct DorvPlaneSaveDataType
{
    // Stored as given: a normal need not be of unit length.
    TPoint3D Normal{0, 0, 1};
    TPoint3D Origin{0, 0, 0};

    static const DorvFieldTable<DorvPlaneSaveDataType>& Fields();
};

class DorvPlaneClass : public DorvDeclaredFields<DorvSelectableObjectClass, DorvPlaneSaveDataType>
{
public:
    using Declared::Declared;

    // --- Properties ---

    const TPoint3D& Getnormal() const { return data_.Normal; }
    // Marks the plane to be calculated, not modified: the normal is derived by the owners that set it.
    void Setnormal(const TPoint3D& normal);
    const TPoint3D& Getorigin() const { return data_.Origin; }
    // Marks the plane modified and to be calculated.
    void Setorigin(const TPoint3D& origin);
    // Normal . Origin, the d of n . x = d.
    double Getconstant() const;
    // The spherical angles of the normal, the elevation folded into -90..90 and the plan angle turned a
    // quarter unless the normal is vertical: the turn that brings a face onto the plane.
    SphericalType Getrotation() const;
    // The normal points up or lies flat (y is vertical).
    bool GetfaceIsUp() const;

    // --- Measures ---

    // Normal . p - constant: signed, a true distance only for a unit normal.
    double PointDistance(const TPoint3D& p) const;
    bool OnPlane(const TPoint3D& p, double tolerance) const;
    // The foot of `p` on the plane, whatever the length of the normal; `p` itself for a plane without a
    // normal.
    TPoint3D ProjectToPlane(const TPoint3D& p) const;
    // Where the line through the two points meets the plane; false for an invalid line or one parallel
    // to the plane (|Normal . direction| <= 1e-6).
    bool IntersectWithLine(const DorvLineClass& line, TPoint3D& point) const;
    // As IntersectWithLine, the point also on the segment (tolerance 1 mm).
    bool IntersectWithLineSegment(const DorvLineClass& line, TPoint3D& point) const;

    // --- Derived state ---

    // Rebuilds what a subclass derives from the plane; nothing in the base.
    virtual void RecalculatePlane() {}
    // RecalculatePlane when the plane was changed since it last ran.
    void RecalculateIfNeeded();

    // --- Persistence ---

    // The declared restore, the plane marked not calculated.
    void RestoreIt(DorvObjectClass* parent, DorvStream& stream) override;
    // NormalData and OriginData (X, Y and Z always), each marking the plane to recalculate.
    void RestoreRecord(const QString& recordName, bool firstAttr, const QString& name,
                       const QString& value) override;

protected:
    // Marks the plane stale whatever ModifySelf says (derived state must never follow an older plane),
    // then the usual to-be-calculated marking.
    void MarkToRecalculate();
};
