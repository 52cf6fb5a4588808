#include "common/geometry/plane_normal.h"

#include "common/core/dorv_stream.h"
#include "common/core/geometry_math.h"
#include "common/core/save_record.h"
#include "common/core/xml_values.h"
#include "common/core/xml_writer.h"

#include <cmath>

namespace {

constexpr double sameTolerance = 1e-6;

// The vectors of the axis types, in VectorType order.
constexpr TPoint3D axisVectors[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

bool IsAxisType(VectorType type)
{
    return type == _vtX || type == _vtY || type == _vtZ;
}

} // namespace

double FoldedElevation(double a)
{
    if (std::fabs(a) <= 90) {
        return a;
    }
    return a > 0 ? 180 - a : -(a + 180);
}

namespace {

using R = DorvPlaneNormalSaveDataType;
using N = DorvPlaneNormalClass;

// Pasted through the setters, in this order: each keeps the other form of the direction up to date.
// clang-format off
constexpr DorvFieldRow<R> planeNormalFields[] = {
    {"NormalPoint", nullptr, dfr_Element, dcr_Setter, DorvField<&R::NormalPoint>(), dww_NotDefault, DorvPasteBy<N, &N::SetnormalPoint, &R::NormalPoint>()},
    {"NormalSpherical", nullptr, dfr_Element, dcr_Setter, DorvField<&R::NormalSpherical>(), dww_NotDefault, DorvPasteBy<N, &N::SetnormalSpherical, &R::NormalSpherical>()},
    {"NormalType", nullptr, dfr_File, dcr_Setter, DorvField<&R::NormalType>(), dww_NotDefault, DorvPasteBy<N, &N::SetnormalType, &R::NormalType>()},
};
// clang-format on

} // namespace

const DorvFieldTable<R>& R::Fields()
{
    static const DorvFieldTable<R> table("DorvPlaneNormalClass", planeNormalFields);
    return table;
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
