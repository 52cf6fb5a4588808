#include "common/geometry/plane_normal.h"

#include "common/core/dorv_stream.h"
#include "common/core/geometry_math.h"
#include "common/core/save_record.h"
#include "common/core/xml_values.h"
#include "common/core/xml_writer.h"

#include <cmath>

namespace {

constexpr double sameTolerance = 1e-6;
const TPoint3D xAxis{1, 0, 0};

// The vectors of the axis types, in VectorType order.
constexpr TPoint3D axisVectors[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

bool IsAxisType(VectorType type)
{
    return type == _vtX || type == _vtY || type == _vtZ;
}

void AddRealIfNonZero(DorvXmlAttributes& attributes, const char* name, double value)
{
    if (std::fabs(value) > sameTolerance) {
        attributes.setAttribute(QString::fromLatin1(name), XmlRealText(value));
    }
}

} // namespace

double FoldedElevation(double a)
{
    if (std::fabs(a) <= 90) {
        return a;
    }
    return a > 0 ? 180 - a : -(a + 180);
}

void DorvPlaneNormalSaveDataType::Transfer(DorvRecordIo& io)
{
    io.Point3D(NormalPoint);
    io.Double(NormalSpherical.A);
    io.Double(NormalSpherical.B);
    io.Double(NormalSpherical.R);
    io.Enum8(NormalType);
}

void DorvPlaneNormalClass::MarkChanged()
{
    SetModified();
    SetToRedraw();
}

void DorvPlaneNormalClass::SetnormalPoint(const TPoint3D& point)
{
    if (Distance3D(point, data_.NormalPoint) <= sameTolerance) {
        return;
    }
    data_.NormalPoint = point;
    data_.NormalSpherical = VectorToSpherical(point);
    MarkChanged();
}

void DorvPlaneNormalClass::SetnormalSpherical(const SphericalType& spherical)
{
    if (SameSphericalType(spherical, data_.NormalSpherical, sameTolerance)) {
        return;
    }
    data_.NormalSpherical = spherical;
    data_.NormalPoint = SphericalToPoint3D(spherical);
    MarkChanged();
}

void DorvPlaneNormalClass::SetnormalType(VectorType type)
{
    if (type == data_.NormalType) {
        return;
    }
    if (IsAxisType(type)) {
        data_.NormalPoint = axisVectors[type];
        data_.NormalSpherical = VectorToSpherical(data_.NormalPoint);
    }
    data_.NormalType = type;
    MarkChanged();
}

SphericalType DorvPlaneNormalClass::Getrotation() const
{
    SphericalType rotation = VectorToSpherical(data_.NormalPoint);
    rotation.A = FoldedElevation(rotation.A);
    return rotation;
}

bool DorvPlaneNormalClass::GethasChanged() const
{
    const SphericalType& s = data_.NormalSpherical;
    return DorvObjectClass::GethasChanged() || data_.NormalType != _vtX ||
           Distance3D(data_.NormalPoint, xAxis) > sameTolerance || std::fabs(s.A) >= sameTolerance ||
           std::fabs(s.B) >= sameTolerance || std::fabs(s.R) >= sameTolerance;
}

void DorvPlaneNormalClass::RestoreIt(DorvObjectClass* parent, DorvStream& stream)
{
    DorvObjectClass::RestoreIt(parent, stream);
    ReadSaveRecord(stream, "DorvPlaneNormalClass", [this](DorvRecordIo& io) { data_.Transfer(io); });
}

void DorvPlaneNormalClass::SaveIt(DorvStream& stream)
{
    DorvObjectClass::SaveIt(stream);
    WriteSaveRecord(stream, [this](DorvRecordIo& io) { data_.Transfer(io); });
}

void DorvPlaneNormalClass::SaveXMLAttributes(DorvXmlAttributes& attributes)
{
    DorvObjectClass::SaveXMLAttributes(attributes);
    if (data_.NormalType != _vtX) {
        attributes.setAttribute(QStringLiteral("NormalType"), EnumName(data_.NormalType));
    }
}

void DorvPlaneNormalClass::SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress)
{
    DorvObjectClass::SaveXMLObjects(writer, progress);
    const TPoint3D& point = data_.NormalPoint;
    if (Distance3D(point, xAxis) > sameTolerance) {
        DorvXmlAttributes attributes;
        if (point.X != 1) {
            attributes.setAttribute(QStringLiteral("X"), XmlRealText(point.X));
        }
        AddRealIfNonZero(attributes, "Y", point.Y);
        AddRealIfNonZero(attributes, "Z", point.Z);
        writer.WriteRecordElement(QStringLiteral("NormalPoint"), attributes);
    }
    const SphericalType& s = data_.NormalSpherical;
    if (!SameSphericalType(s, SphericalType{}, sameTolerance)) {
        DorvXmlAttributes attributes;
        AddRealIfNonZero(attributes, "A", s.A);
        AddRealIfNonZero(attributes, "B", s.B);
        AddRealIfNonZero(attributes, "R", s.R);
        writer.WriteRecordElement(QStringLiteral("NormalSpherical"), attributes);
    }
}

void DorvPlaneNormalClass::RestoreAttribute(const QString& name, const QString& value)
{
    if (SameXmlName(name, QLatin1StringView("NormalType"))) {
        data_.NormalType = EnumFromName<VectorType>(value).value_or(data_.NormalType);
    } else {
        DorvObjectClass::RestoreAttribute(name, value);
    }
}

void DorvPlaneNormalClass::RestoreRecord(const QString& recordName, bool /*firstAttr*/, const QString& name,
                                         const QString& value)
{
    // Fields are taken as they were written; the two forms were consistent when saved.
    if (SameXmlName(recordName, QLatin1StringView("NormalPoint"))) {
        TPoint3D& point = data_.NormalPoint;
        float* const fields[] = {&point.X, &point.Y, &point.Z};
        const char* const names[] = {"X", "Y", "Z"};
        for (int i = 0; i < 3; ++i) {
            if (SameXmlName(name, QLatin1StringView(names[i]))) {
                *fields[i] = static_cast<float>(XmlToReal(value));
            }
        }
    } else if (SameXmlName(recordName, QLatin1StringView("NormalSpherical"))) {
        SphericalType& s = data_.NormalSpherical;
        double* const fields[] = {&s.A, &s.B, &s.R};
        const char* const names[] = {"A", "B", "R"};
        for (int i = 0; i < 3; ++i) {
            if (SameXmlName(name, QLatin1StringView(names[i]))) {
                *fields[i] = XmlToReal(value);
            }
        }
    }
}

void DorvPlaneNormalClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    DorvObjectClass::PastePropertiesTo(target, copyName);
    if (auto* normal = dynamic_cast<DorvPlaneNormalClass*>(&target)) {
        normal->SetnormalPoint(data_.NormalPoint);
        normal->SetnormalSpherical(data_.NormalSpherical);
        normal->SetnormalType(data_.NormalType);
    }
}
