#pragma once

// The direction of a plane, given along an axis, as a vector, or as spherical angles; the cutting
// planes at the ends of spans and elements own one. Both forms are kept: setting one recomputes the
// other.

#include "common/core/declared_fields.h"
#include "common/core/geometry_types.h"
#include "common/core/object.h"
#include "common/core/view_types.h"

struct DorvPlaneNormalSaveDataType
{
    TPoint3D NormalPoint{1, 0, 0};
    SphericalType NormalSpherical;
    VectorType NormalType = _vtX;

    static const DorvFieldTable<DorvPlaneNormalSaveDataType>& Fields();
};

class DorvPlaneNormalClass : public DorvDeclaredFields<DorvObjectClass, DorvPlaneNormalSaveDataType>
{
public:
    using Declared::Declared;

    const TPoint3D& GetnormalPoint() const { return data_.NormalPoint; }
    const SphericalType& GetnormalSpherical() const { return data_.NormalSpherical; }
    VectorType GetnormalType() const { return data_.NormalType; }
    // Each setter does nothing for an unchanged value (within 1e-6); otherwise it stores the value,
    // brings the other form of the direction up to date and marks the normal modified and to redraw.
    void SetnormalPoint(const TPoint3D& point);
    void SetnormalSpherical(const SphericalType& spherical);
    // The axis types set the vector to their axis; the others keep it.
    void SetnormalType(VectorType type);
    // The spherical angles of the vector, the elevation folded into -90..90.
    SphericalType Getrotation() const;

private:
    void MarkChanged();
};

// The elevation A folded back into -90..90 (a direction tilted past the vertical), as planes and plane
// normals report their rotation.
double FoldedElevation(double a);
