#pragma once

// A steel family for tests: answers its shape and rates as a steel material of the catalogue does, so
// that sizes and grades made under it see their family.

#include "common/core/object.h"
#include "materials/steel_grade.h"
#include "materials/steel_size.h"

#include <memory>

class SteelTestFamily : public DorvObjectClass, public DorvSteelFamily
{
public:
    using DorvObjectClass::DorvObjectClass;

    SteelType SteelFamilyType() const override { return type; }
    double SteelFamilyCostPerTonne() const override { return costPerTonne; }
    double SteelFamilyEmbodiedEnergy() const override { return embodiedEnergy; }

    SteelType type = UB;
    double costPerTonne = 0;
    double embodiedEnergy = 0;
};

// A family of `type` with one size under it; the family outlives the size.
struct SteelTestSize
{
    explicit SteelTestSize(SteelType type, const QString& name = QStringLiteral("Size"))
    {
        family->type = type;
        size = DorvCreate<SteelMaterialSizeClass>(family.get());
        size->Setname(name);
        size->ReSetModified();
    }

    std::unique_ptr<SteelTestFamily> family = DorvCreate<SteelTestFamily>(nullptr);
    std::unique_ptr<SteelMaterialSizeClass> size;
};
