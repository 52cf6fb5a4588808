#pragma once

// A timber size: one depth-by-width section of a preferred grade of a sawn, glued or round timber
// material, with the cost and embodied energy of a metre of it. The grade builds its sizes from the
// material's dimensions; the user may sort them and give a size a cost and energy of its own.

#include "common/core/declared_fields.h"
#include "common/core/object_list.h"

#include <cstdint>

class TimberGradeClass;

struct TimberSizeSaveDataType
{
    // Nominal depth in mm (the diameter of round timber).
    double Depth = 0;
    // Nominal width in mm.
    double Width = 0;
    // Cost and embodied energy per metre given by the user.
    double UserCost = 0;
    double UserEnergy = 0;
    bool ApplyUserCost = false;

    static const DorvFieldTable<TimberSizeSaveDataType>& Fields();
};

class TimberSizeClass : public DorvDeclaredFields<DorvObjectClass, TimberSizeSaveDataType>
{
public:
    using Declared::Declared;

    // "<depth> x <width>", as a size is named.
    static QString SizeName(double depth, double width);

    double Getdepth() const { return data_.Depth; }
    void Setdepth(double value) { data_.Depth = value; }
    double Getwidth() const { return data_.Width; }
    void Setwidth(double value) { data_.Width = value; }
    double GetuserCost() const { return data_.UserCost; }
    void SetuserCost(double value) { SetUserValue(&TimberSizeSaveDataType::UserCost, value); }
    double GetuserEnergy() const { return data_.UserEnergy; }
    void SetuserEnergy(double value) { SetUserValue(&TimberSizeSaveDataType::UserEnergy, value); }
    bool GetapplyUserCost() const { return data_.ApplyUserCost; }
    void SetapplyUserCost(bool value);

    // Cost per metre: the user's when applied, otherwise the section area times the grade's cost per
    // cubic metre; 0 outside a timber material.
    double Getcost() const;
    // Embodied energy per metre (MJ/m): the user's when applied, otherwise the grade's energy per kg times
    // the mass of a metre; 0 outside a timber material.
    double Getenergy() const;

private:
    // The user's value when applied; otherwise the volume of a metre of the section times the grade's
    // value per cubic metre; 0 outside a timber material.
    double PerMetre(double userValue, double (*perCubicMetre)(const TimberGradeClass&)) const;
    void SetUserValue(double TimberSizeSaveDataType::*field, double value);
    // The section area in mm² within its material; false outside one.
    bool SectionArea(double& areaMm2) const;
};

using TimberSizeListClass = DorvOwnedList<TimberSizeClass>;
