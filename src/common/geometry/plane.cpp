#include "common/geometry/plane.h"

#include "common/core/dorv_stream.h"
#include "common/core/geometry_math.h"
#include "common/core/save_record.h"
#include "common/core/xml_values.h"
#include "common/core/xml_writer.h"
#include "common/geometry/line.h"
#include "common/geometry/plane_normal.h"

#include <cmath>

namespace {

constexpr double parallelTolerance = 1e-6;
constexpr double segmentTolerance = 1;
// A normal of no length leaves the plane undefined; projecting onto it keeps the point.
constexpr double noNormalSquared = 1e-100;

} // namespace

namespace {

using R = DorvPlaneSaveDataType;
using P = DorvPlaneClass;

// A paste goes through the setters, which mark the plane to recalculate.
// clang-format off
constexpr DorvFieldRow<R> planeFields[] = {
    {"NormalData", nullptr, dfr_Element, dcr_Setter, DorvField<&R::Normal>(), dww_Always, DorvPasteBy<P, &P::Setnormal, &R::Normal>()},
    {"OriginData", nullptr, dfr_Element, dcr_Setter, DorvField<&R::Origin>(), dww_Always, DorvPasteBy<P, &P::Setorigin, &R::Origin>()},
};
// clang-format on

} // namespace

const DorvFieldTable<R>& R::Fields()
{
    static const DorvFieldTable<R> table("DorvPlaneClass", planeFields);
    return table;
}

void DorvPlaneClass::MarkToRecalculate()
{
    Setcalculated(false);
    SetToCalculate();
}

void DorvPlaneClass::Setnormal(const TPoint3D& normal)
{
    data_.Normal = normal;
    MarkToRecalculate();
}

void DorvPlaneClass::Setorigin(const TPoint3D& origin)
{
    data_.Origin = origin;
    SetModified();
    MarkToRecalculate();
}

double DorvPlaneClass::Getconstant() const
{
    return DotProduct3D(data_.Normal, data_.Origin);
}

SphericalType DorvPlaneClass::Getrotation() const
{
    SphericalType rotation = VectorToSpherical(data_.Normal);
    rotation.A = FoldedElevation(rotation.A);
    if (90 - std::fabs(rotation.A) > 1e-6) {
        rotation.B += 90;
    }
    return rotation;
}

bool DorvPlaneClass::GetfaceIsUp() const
{
    return data_.Normal.Y >= 0;
}

double DorvPlaneClass::PointDistance(const TPoint3D& p) const
{
    return DotProduct3D(data_.Normal, p) - Getconstant();
}

bool DorvPlaneClass::OnPlane(const TPoint3D& p, double tolerance) const
{
    return std::fabs(PointDistance(p)) < tolerance;
}

TPoint3D DorvPlaneClass::ProjectToPlane(const TPoint3D& p) const
{
    // PointDistance is |Normal| times the true distance, so the step along the normal is divided by
    // |Normal|^2 rather than taken along the unit normal.
    const double normalSquared = DotProduct3D(data_.Normal, data_.Normal);
    if (normalSquared <= noNormalSquared) {
        return p;
    }
    return SubtractPoint3D(p, ScalePoint3D(data_.Normal, PointDistance(p) / normalSquared));
}

bool DorvPlaneClass::IntersectWithLine(const DorvLineClass& line, TPoint3D& point) const
{
    if (!line.Getvalid()) {
        return false;
    }
    const TPoint3D direction = SubtractPoint3D(line.Getp2(), line.Getp1());
    const double along = DotProduct3D(data_.Normal, direction);
    if (std::fabs(along) <= parallelTolerance) {
        return false;
    }
    const double t = (Getconstant() - DotProduct3D(data_.Normal, line.Getp1())) / along;
    point = line.PointOnLine(t);
    return true;
}

bool DorvPlaneClass::IntersectWithLineSegment(const DorvLineClass& line, TPoint3D& point) const
{
    TPoint3D crossing;
    if (!IntersectWithLine(line, crossing) || !line.OnLineSegment(crossing, segmentTolerance)) {
        return false;
    }
    point = crossing;
    return true;
}

void DorvPlaneClass::RecalculateIfNeeded()
{
    if (!Getcalculated()) {
        RecalculatePlane();
    }
}

void DorvPlaneClass::RestoreIt(DorvObjectClass* parent, DorvStream& stream)
{
    Declared::RestoreIt(parent, stream);
    // What a subclass derives from the plane is not part of the snapshot: the calculated mark the
    // snapshot carries would leave it unbuilt.
    Setcalculated(false);
}

void DorvPlaneClass::RestoreRecord(const QString& recordName, bool firstAttr, const QString& name,
                                   const QString& value)
{
    if (RestoreFieldRecord(recordName, name, value)) {
        MarkToRecalculate();
        return;
    }
    DorvSelectableObjectClass::RestoreRecord(recordName, firstAttr, name, value);
}
