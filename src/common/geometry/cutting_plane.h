#pragma once

// The plane that cuts a span or an element at one of its ends: an offset from the end, given as a
// length or as a percentage of the span length, the cross-section edges it passes through, and its
// direction (an owned plane normal). The I-end and J-end classes only mark which end they belong to.

#include "common/core/declared_fields.h"
#include "common/core/geometry_types.h"
#include "common/core/member_types.h"
#include "common/core/object.h"
#include "common/core/owned_parts.h"
#include "common/core/view_types.h"

#include <memory>
#include <optional>

class DorvPlaneNormalClass;

struct DorvCuttingPlaneSaveDataType
{
    double Ratio = 0;
    double Length = 0;
    LengthDefinitionTypeSet OffsetDefinitionType = ldt_Length;
    VAlignementTypeSet VAlignement = va_Center;
    HAlignementTypeSet HAlignement = ha_Center;

    static const DorvFieldTable<DorvCuttingPlaneSaveDataType>& Fields();
};

class DorvCuttingPlaneClass
    : public DorvDeclaredFields<DorvObjectClass, DorvCuttingPlaneSaveDataType, DorvCuttingPlaneClass>
{
public:
    DorvCuttingPlaneClass(DorvCreateKey key, DorvObjectClass* parent);
    ~DorvCuttingPlaneClass() override;

    double Getratio() const { return data_.Ratio; }
    double Getlength() const { return data_.Length; }
    LengthDefinitionTypeSet GetoffsetDefinitionType() const { return data_.OffsetDefinitionType; }
    VAlignementTypeSet GetVAlignement() const { return data_.VAlignement; }
    HAlignementTypeSet GetHAlignement() const { return data_.HAlignement; }
    DorvPlaneNormalClass* GetplaneNormal() const { return planeNormal_.get(); }
    // Each setter does nothing for an unchanged value (lengths within 1e-6); otherwise it stores it and
    // marks the plane modified, to redraw and to calculate.
    void Setratio(double ratio);
    void Setlength(double length);
    void SetoffsetDefinitionType(LengthDefinitionTypeSet type);
    void SetVAlignement(VAlignementTypeSet alignement);
    void SetHAlignement(HAlignementTypeSet alignement);

    // The offset from the end in millimetres: Length, or Ratio percent of the owning span's length (0
    // without a span).
    virtual double Getoffset() const;

    void CreateOwnedObjects() override;

protected:
    // The length of the span this plane belongs to (its nearest span ancestor); none for a plane that
    // no span owns.
    virtual std::optional<double> OwnerSpanLength() const;

private:
    // The plane normal: in every snapshot, in the file when it differs from its defaults, pasted onto
    // the target's.
    friend Declared;
    static const DorvOwnedParts<DorvCuttingPlaneClass>& Parts();
    void MarkChanged();

    std::unique_ptr<DorvPlaneNormalClass> planeNormal_;
};

class DorvCuttingIPlaneClass : public DorvCuttingPlaneClass
{
public:
    using DorvCuttingPlaneClass::DorvCuttingPlaneClass;
};

class DorvCuttingJPlaneClass : public DorvCuttingPlaneClass
{
public:
    using DorvCuttingPlaneClass::DorvCuttingPlaneClass;
};
