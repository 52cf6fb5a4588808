#pragma once

// Manufactured product codes: one engineered timber product of a manufactured timber material (an
// I-beam, a TecBeam product, a cross-laminated panel or a plywood-web beam of a given depth) with the
// capacities its manufacturer publishes. Member design checks a member against these capacities instead
// of stresses and section properties.
//
// ManufacturedCodeClass holds what every code shares: depth, self weight, preference, the user's cost
// and energy, and one capacity record per design method. CommonManufacturedCodeClass adds the I-section
// geometry and stiffnesses of I-beam, TecBeam and webbed-beam codes; TimberIBeamCodeClass is the code of
// the I-beam materials.

#include "common/core/declared_fields.h"
#include "common/core/material_types.h"
#include "common/core/object_list.h"
#include "materials/cross_section.h"

#include <QString>

#include <cstdint>
#include <type_traits>

class DorvSystemDataClass;

// What a code asks of the timber material above it: its family and its rates.
class DorvManufacturedCodeMaterial
{
public:
    virtual TimberType GettypeOfTimber() const = 0;
    // Cost per tonne and embodied energy per kilogram.
    virtual double GetmaterialCostPerTonne() const = 0;
    virtual double GetmaterialEmbodiedEnergy() const = 0;

protected:
    DorvManufacturedCodeMaterial() = default;
    ~DorvManufacturedCodeMaterial() = default;
    DorvManufacturedCodeMaterial(const DorvManufacturedCodeMaterial&) = default;
    DorvManufacturedCodeMaterial& operator=(const DorvManufacturedCodeMaterial&) = default;
};

// The capacities of a code for one design method: moments in kN·m, forces in kN, strengths in MPa.
struct ManufacturedPropertiesRecord
{
    // Two records are the same when the layer count and every real agree within this.
    static constexpr double Tolerance = 1e-4;

    int32_t RecordSize = 0;
    int32_t NumOfLayers = 0;
    double MomentMax = 0;
    double MomentMaxPos = 0;
    double MomentMaxNeg = 0;
    double Moment_yy = 0;
    double ShearMax = 0;
    double EndReactMax = 0;
    double InterReactMaxNoStiff = 0;
    double InterReactMaxStiff = 0;
    // Flange bending strength F'b.
    double F_B = 18;
    double MaxAxial_x = 0;
    double MaxAxial_y = 0;
    double NaturalFreq = 0;
    double Def_1kn = 0;
    double WebThickness = 0;
    double DirectShear = 0;

    // The limit-state record of a new code: F'b 53, the rest as above.
    static ManufacturedPropertiesRecord LimitStateDefaults();
    void Transfer(DorvRecordIo& io);
    // RecordSize is not compared.
    bool operator==(const ManufacturedPropertiesRecord& other) const;
};

struct ManufacturedCodeSaveDataType
{
    // Total depth in mm.
    int32_t Depth = 0;
    // Self weight in kg/m.
    double Weight = 0;
    // K12 for negative moment, written by member design during a calculation; 0 = not set.
    double K12Neg = 0;
    bool Preference = true;
    // Per metre.
    double UserCost = 0;
    double UserEnergy = 0;
    bool ApplyUserCost = false;
    ManufacturedPropertiesRecord WorkingStressData;
    ManufacturedPropertiesRecord LimitStateData = ManufacturedPropertiesRecord::LimitStateDefaults();

    static const DorvFieldTable<ManufacturedCodeSaveDataType>& Fields();
};

class ManufacturedCodeClass
    : public DorvDeclaredFields<DorvCommonMaterialDataClass, ManufacturedCodeSaveDataType>
{
public:
    // The validation-error code of product codes.
    static constexpr int32_t ValidationCode = 21;

    using Declared::Declared;

    int32_t Getdepth() const { return data_.Depth; }
    void Setdepth(int32_t value) { SetCalculated(&Record::Depth, value); }
    double Getweight() const { return data_.Weight; }
    void Setweight(double value) { SetCalculated(&Record::Weight, value); }
    // 1.0 while member design has not set it.
    double GetK12Neg() const { return data_.K12Neg == 0 ? 1.0 : data_.K12Neg; }
    void SetK12Neg(double value) { SetCalculated(&Record::K12Neg, value); }
    bool Getpreference() const { return data_.Preference; }
    void Setpreference(bool value) { SetMarked(&Record::Preference, value); }
    double GetuserCost() const { return data_.UserCost; }
    void SetuserCost(double value) { SetCalculated(&Record::UserCost, value); }
    double GetuserEnergy() const { return data_.UserEnergy; }
    void SetuserEnergy(double value) { SetCalculated(&Record::UserEnergy, value); }
    bool GetapplyUserCost() const { return data_.ApplyUserCost; }
    void SetapplyUserCost(bool value) { SetMarked(&Record::ApplyUserCost, value); }
    const ManufacturedPropertiesRecord& GetworkingStressData() const { return data_.WorkingStressData; }
    void SetworkingStressData(const ManufacturedPropertiesRecord& value)
    {
        SetCalculated(&Record::WorkingStressData, value);
    }
    const ManufacturedPropertiesRecord& GetlimitStateData() const { return data_.LimitStateData; }
    void SetlimitStateData(const ManufacturedPropertiesRecord& value)
    {
        SetCalculated(&Record::LimitStateData, value);
    }

    // Per metre: the user's values when applied; otherwise from the material's rates (0 outside a
    // timber material). The cost is the mass of a metre times the cost per tonne.
    double Getcost() const;
    double Getenergy() const;

    // The timber material above the code; nullptr outside one.
    DorvManufacturedCodeMaterial* CodeMaterial() const;

    // --- New virtual operations ---

    // mm² and mm; 0 for a code without a section of its own.
    virtual double GetoutsidePerimeter() const { return 0; }
    virtual double GetsectionArea() const { return 0; }
    // The message naming the first invalid value; empty when the code is valid.
    QString GetValidationMessage() const;
    // The settings' I-beam timber colour.
    virtual TColor Get3DColor(const DorvSystemDataClass& systemData) const;
    // Nothing for I-beam codes; the codes with calculated capacities compute them.
    virtual void RecalculateProperties(const LoadMaterialCollectionRecord& /*options*/) {}
    virtual bool ValidateAllData1(DorvObjectClass* /*owner*/, const DorvSystemDataClass* /*systemData*/,
                                  bool /*showError*/, bool /*addErrorText*/)
    {
        return true;
    }
    virtual bool Validate(DorvObjectClass* /*owner*/, const DorvSystemDataClass* /*systemData*/,
                          bool /*showError*/)
    {
        return true;
    }

    double GetactualDepth() const override { return data_.Depth; }

protected:
    // The name of the first value that fails, in checking order; empty when all pass.
    virtual QString FirstInvalidValue() const;

private:
    using Record = ManufacturedCodeSaveDataType;

    template <class T>
    bool Store(T Record::*field, const T& value)
    {
        if (SameValue(data_.*field, value)) {
            return false;
        }
        data_.*field = value;
        return true;
    }
    template <class T>
    static bool SameValue(const T& a, const T& b)
    {
        if constexpr (std::is_same_v<T, ManufacturedPropertiesRecord>) {
            return a == b;
        } else {
            return field_table_detail::Same(a, b);
        }
    }
    template <class T>
    void SetMarked(T Record::*field, const T& value)
    {
        if (Store(field, value)) {
            SetModified();
        }
    }
    template <class T>
    void SetCalculated(T Record::*field, const T& value)
    {
        if (Store(field, value)) {
            SetModified();
            SetToCalculate();
        }
    }
};

struct CommonManufacturedCodeSaveDataType
{
    // Base length of the calculated capacities, mm.
    double BaseLength = 0;
    bool ApplyCalculated = false;
    // Flanges and web, mm.
    int32_t FlangeDepthTop = 0;
    int32_t FlangeDepthBottom = 0;
    int32_t FlangeWidth = 0;
    double WebThick = 0;
    // Kept in snapshots only.
    double WebGrade = 0;
    // Bending stiffness (10^6 kN·mm²), torsional and shear stiffness (10^6 N·mm²).
    double EI = 0;
    double GJ = 0;
    double GAW = 0;
    // Modulus of elasticity of the flanges, MPa.
    double Y_Mod = 15200;

    static const DorvFieldTable<CommonManufacturedCodeSaveDataType>& Fields();
};

// The code of an I section: two flanges of width b and depths ht (top) and hb (bottom), and a web of
// thickness t let into each flange.
class CommonManufacturedCodeClass
    : public DorvDeclaredFields<ManufacturedCodeClass, CommonManufacturedCodeSaveDataType>
{
public:
    // The web is let into each flange by half the smaller flange depth, but no more than this (mm).
    static constexpr double MaxWebLetIn = 12;

    using Declared::Declared;

    double GetbaseLength() const { return data_.BaseLength; }
    void SetbaseLength(double value) { SetCalculated(&Record::BaseLength, value); }
    bool GetapplyCalculated() const { return data_.ApplyCalculated; }
    void SetapplyCalculated(bool value) { SetCalculated(&Record::ApplyCalculated, value); }
    int32_t GetflangeWidth() const { return data_.FlangeWidth; }
    void SetflangeWidth(int32_t value) { SetCalculated(&Record::FlangeWidth, value); }
    int32_t GetflangeDepthTop() const { return data_.FlangeDepthTop; }
    void SetflangeDepthTop(int32_t value) { SetCalculated(&Record::FlangeDepthTop, value); }
    int32_t GetflangeDepthBottom() const { return data_.FlangeDepthBottom; }
    void SetflangeDepthBottom(int32_t value) { SetCalculated(&Record::FlangeDepthBottom, value); }
    double GetwebThick() const { return data_.WebThick; }
    void SetwebThick(double value) { SetCalculated(&Record::WebThick, value); }
    double GetEI() const { return data_.EI; }
    void SetEI(double value) { SetExact(&Record::EI, value); }
    double GetGJ() const { return data_.GJ; }
    void SetGJ(double value) { SetExact(&Record::GJ, value); }
    double GetGAW() const { return data_.GAW; }
    void SetGAW(double value) { SetCalculated(&Record::GAW, value); }
    double GetY_Mod() const { return data_.Y_Mod; }
    void SetY_Mod(double value) { SetCalculated(&Record::Y_Mod, value); }

    // --- Derived section values (mm, mm², mm⁴) ---

    int32_t GetflangeDepthMin() const;
    // The clear web depth plus the part let into each flange.
    double GetwebDepth() const;
    // Second moment of area about the minor (vertical) axis.
    double GetIyy() const;
    double GetsectionArea() const override;
    double GetoutsidePerimeter() const override;
    double GetactualWidth() const override { return data_.FlangeWidth; }
    TPoint3D GetoffsetPoint() const override;

    // Appends to `faceList` the two web stiffeners of a bearing, `width` wide, one on each side of the
    // web between the flanges, with the section's mid-depth at y = 0 and the web centred on z = 0.
    void UpdateWebStiffnerFacePoints(DorvFaceListClass& faceList, double width);

    // On a failure shows "IBeam code <name> - <message>" when asked, records the validation error and
    // answers false.
    bool Validate(DorvObjectClass* owner, const DorvSystemDataClass* systemData, bool showError) override;
    void RestoreAttribute(const QString& name, const QString& value) override;

protected:
    QString FirstInvalidValue() const override;
    // The flanges and web, by the material's family: MTB flanges beside a full-depth web, MIB and MIBCST
    // flanges grooved to take the web; nothing for other families or outside a material.
    bool CalculateDrawingFaces() override;

private:
    using Record = CommonManufacturedCodeSaveDataType;

    // The web's let-in depth s into each flange.
    double WebLetIn() const;
    void AddTecBeamFaces();
    void AddIBeamFaces();

    template <class T>
    void SetCalculated(T Record::*field, T value)
    {
        if (!field_table_detail::Same(data_.*field, value)) {
            data_.*field = value;
            SetModified();
            SetToCalculate();
        }
    }
    // For the stiffnesses, any value not exactly equal is stored.
    void SetExact(double Record::*field, double value)
    {
        if (data_.*field != value) {
            data_.*field = value;
            SetModified();
            SetToCalculate();
        }
    }
};

// The code of the I-beam materials (MIB and MIBCST).
class TimberIBeamCodeClass : public CommonManufacturedCodeClass
{
public:
    using CommonManufacturedCodeClass::CommonManufacturedCodeClass;
};

class ManufacturedCodeListClass : public DorvOwnedList<ManufacturedCodeClass>
{
public:
    using DorvOwnedList<ManufacturedCodeClass>::DorvOwnedList;
};
