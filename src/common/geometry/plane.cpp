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

void RestorePointAttribute(TPoint3D& point, const QString& name, const QString& value)
{
    float* const fields[] = {&point.X, &point.Y, &point.Z};
    constexpr const char* names[] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i) {
        if (SameXmlName(name, QLatin1StringView(names[i]))) {
            *fields[i] = static_cast<float>(XmlToReal(value));
        }
    }
}

void AddPointAttributes(DorvXmlAttributes& attributes, const TPoint3D& point)
{
    attributes.setAttribute(QStringLiteral("X"), XmlRealText(point.X));
    attributes.setAttribute(QStringLiteral("Y"), XmlRealText(point.Y));
    attributes.setAttribute(QStringLiteral("Z"), XmlRealText(point.Z));
}

void DorvPlaneSaveDataType::Transfer(DorvRecordIo& io)
{
    io.Point3D(Normal);
    io.Point3D(Origin);
}

void DorvPlaneClass::MarkToRecalculate()
{
    Setcalculated(false);
    SetToCalculate();
}

void DorvPlaneClass::Setnormal(const TPoint3D& normal)
{
    plane_.Normal = normal;
    MarkToRecalculate();
}

void DorvPlaneClass::Setorigin(const TPoint3D& origin)
{
    plane_.Origin = origin;
    SetModified();
    MarkToRecalculate();
}

double DorvPlaneClass::Getconstant() const
{
    return DotProduct3D(plane_.Normal, plane_.Origin);
}

SphericalType DorvPlaneClass::Getrotation() const
{
    SphericalType rotation = VectorToSpherical(plane_.Normal);
    rotation.A = FoldedElevation(rotation.A);
    if (90 - std::fabs(rotation.A) > 1e-6) {
        rotation.B += 90;
    }
    return rotation;
}

bool DorvPlaneClass::GetfaceIsUp() const
{
    return plane_.Normal.Y >= 0;
}

double DorvPlaneClass::PointDistance(const TPoint3D& p) const
{
    return DotProduct3D(plane_.Normal, p) - Getconstant();
}

bool DorvPlaneClass::OnPlane(const TPoint3D& p, double tolerance) const
{
    return std::fabs(PointDistance(p)) < tolerance;
}

TPoint3D DorvPlaneClass::ProjectToPlane(const TPoint3D& p) const
{
    // PointDistance is |Normal| times the true distance, so the step along the normal is divided by
    // |Normal|^2 rather than taken along the unit normal.
    const double normalSquared = DotProduct3D(plane_.Normal, plane_.Normal);
    if (normalSquared <= noNormalSquared) {
        return p;
    }
    return SubtractPoint3D(p, ScalePoint3D(plane_.Normal, PointDistance(p) / normalSquared));
}

bool DorvPlaneClass::IntersectWithLine(const DorvLineClass& line, TPoint3D& point) const
{
    if (!line.Getvalid()) {
        return false;
    }
    const TPoint3D direction = SubtractPoint3D(line.Getp2(), line.Getp1());
    const double along = DotProduct3D(plane_.Normal, direction);
    if (std::fabs(along) <= parallelTolerance) {
        return false;
    }
    const double t = (Getconstant() - DotProduct3D(plane_.Normal, line.Getp1())) / along;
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
    DorvSelectableObjectClass::RestoreIt(parent, stream);
    ReadSaveRecord(stream, "DorvPlaneClass", [this](DorvRecordIo& io) { plane_.Transfer(io); });
    // What a subclass derives from the plane is not part of the snapshot: the calculated mark the
    // snapshot carries would leave it unbuilt.
    Setcalculated(false);
}

void DorvPlaneClass::SaveIt(DorvStream& stream)
{
    DorvSelectableObjectClass::SaveIt(stream);
    WriteSaveRecord(stream, [this](DorvRecordIo& io) { plane_.Transfer(io); });
}

void DorvPlaneClass::SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress)
{
    DorvSelectableObjectClass::SaveXMLObjects(writer, progress);
    DorvXmlAttributes normal;
    AddPointAttributes(normal, plane_.Normal);
    writer.WriteRecordElement(QStringLiteral("NormalData"), normal);
    DorvXmlAttributes origin;
    AddPointAttributes(origin, plane_.Origin);
    writer.WriteRecordElement(QStringLiteral("OriginData"), origin);
}

void DorvPlaneClass::RestoreRecord(const QString& recordName, bool firstAttr, const QString& name,
                                   const QString& value)
{
    if (SameXmlName(recordName, QLatin1StringView("NormalData"))) {
        RestorePointAttribute(plane_.Normal, name, value);
        MarkToRecalculate();
    } else if (SameXmlName(recordName, QLatin1StringView("OriginData"))) {
        RestorePointAttribute(plane_.Origin, name, value);
        MarkToRecalculate();
    } else {
        DorvSelectableObjectClass::RestoreRecord(recordName, firstAttr, name, value);
    }
}

void DorvPlaneClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    DorvSelectableObjectClass::PastePropertiesTo(target, copyName);
    if (auto* plane = dynamic_cast<DorvPlaneClass*>(&target)) {
        plane->Setnormal(plane_.Normal);
        plane->Setorigin(plane_.Origin);
    }
}
