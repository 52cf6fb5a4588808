#include "materials/timber_size.h"

#include "common/core/xml_values.h"
#include "materials/timber_grade.h"

#include <cmath>
#include <numbers>

namespace {

using S = TimberSizeSaveDataType;

bool UserCostWritten(const S& size)
{
    return size.ApplyUserCost && std::fabs(size.UserCost) > DorvFieldTolerance;
}

bool UserEnergyWritten(const S& size)
{
    return size.ApplyUserCost && std::fabs(size.UserEnergy) > DorvFieldTolerance;
}

bool ApplyWritten(const S& size)
{
    return size.ApplyUserCost;
}

constexpr DorvFieldRow<S> sizeFields[] = {
    {"Depth", nullptr, dfr_File, dcr_Copy, DorvField<&S::Depth>(), dww_Always},
    {"Width", nullptr, dfr_File, dcr_Copy, DorvField<&S::Width>(), dww_Always},
    {"UserCost", nullptr, dfr_File, dcr_Copy, DorvField<&S::UserCost>(), dww_When, nullptr, &UserCostWritten},
    {"UserEnergy", nullptr, dfr_File, dcr_Copy, DorvField<&S::UserEnergy>(), dww_When, nullptr,
     &UserEnergyWritten},
    {"ApplyUserCost", nullptr, dfr_File, dcr_Copy, DorvField<&S::ApplyUserCost>(), dww_When, nullptr,
     &ApplyWritten},
};

// Files hold the choice to apply a user cost before the cost itself.
constexpr const char* sizeFileOrder[] = {"Depth", "Width", "ApplyUserCost", "UserCost", "UserEnergy"};

} // namespace

const DorvFieldTable<S>& TimberSizeSaveDataType::Fields()
{
    static const DorvFieldTable<S> table("TimberSizeClass", sizeFields, sizeFileOrder);
    return table;
}

QString TimberSizeClass::SizeName(double depth, double width)
{
    return XmlRealText(depth) + QStringLiteral(" x ") + XmlRealText(width);
}

void TimberSizeClass::SetUserValue(double TimberSizeSaveDataType::*field, double value)
{
    if (std::fabs(data_.*field - value) > DorvFieldTolerance) {
        data_.*field = value;
        SetModified();
        SetToCalculate();
    }
}

void TimberSizeClass::SetapplyUserCost(bool value)
{
    if (data_.ApplyUserCost != value) {
        data_.ApplyUserCost = value;
        SetModified();
    }
}

bool TimberSizeClass::SectionArea(double& areaMm2) const
{
    const auto* material = GetParent<DorvTimberGradeMaterial>();
    if (!material) {
        return false;
    }
    // A pole is round: its depth is the diameter and its width means nothing.
    areaMm2 = material->GetroundTimber() ? std::numbers::pi * data_.Depth * data_.Depth / 4
                                         : data_.Depth * data_.Width;
    return true;
}

double TimberSizeClass::PerMetre(double userValue, double (*perCubicMetre)(const TimberGradeClass&)) const
{
    if (data_.ApplyUserCost) {
        return userValue;
    }
    const auto* grade = GetParent<TimberGradeClass>();
    double areaMm2 = 0;
    if (!grade || !SectionArea(areaMm2)) {
        return 0;
    }
    // mm² per metre run to m³: 1e-6.
    return areaMm2 / 1e6 * perCubicMetre(*grade);
}

double TimberSizeClass::Getcost() const
{
    return PerMetre(data_.UserCost, [](const TimberGradeClass& grade) { return grade.GetcostPer(); });
}

double TimberSizeClass::Getenergy() const
{
    // MJ/kg × kg/m³.
    return PerMetre(data_.UserEnergy, [](const TimberGradeClass& grade) {
        return grade.GetembodiedEnergy() * grade.Getdensity();
    });
}
