#pragma once

// A timber material: one entry of the timber catalogue, a species or product family (sawn hardwood,
// glulam, LVL, round poles, or a family of manufactured products such as I-beams). It owns its grades,
// its manufactured product codes and its depth and width dimensions, and keeps the design data member
// design reads of it: the creep factors J2, bearing lengths, K12 coefficients, the K1 duration factors
// and capacity factors of its manufactured products, and the glulam and composite steel-timber data.
// Its family (TimberType) decides which of these apply and which product codes it holds.

#include "common/core/declared_fields.h"
#include "common/core/material_types.h"
#include "common/core/object_link.h"
#include "common/core/object_list.h"
#include "materials/catalogue_material.h"
#include "materials/dimensions.h"
#include "materials/manufactured_code.h"
#include "materials/timber_grade.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class DorvSystemDataClass;

// A named timber deflection profile of the catalogue; a material names one as its general profile.
class DorvTimberProfileClass : public DorvObjectClass
{
public:
    using DorvObjectClass::DorvObjectClass;
};

class DorvTimberProfileListClass : public DorvOwnedList<DorvTimberProfileClass>
{
public:
    using DorvOwnedList<DorvTimberProfileClass>::DorvOwnedList;
};

// What a material asks of the catalogue above it: its timber profiles by name.
class DorvTimberProfileSource
{
public:
    // The first profile of the name; nullptr when none.
    virtual DorvTimberProfileClass* GetTimberProfileByName(const QString& name) const = 0;

protected:
    DorvTimberProfileSource() = default;
    ~DorvTimberProfileSource() = default;
    DorvTimberProfileSource(const DorvTimberProfileSource&) = default;
    DorvTimberProfileSource& operator=(const DorvTimberProfileSource&) = default;
};

// Design data of the manufactured products of a material for one design method.
struct ManufacturedDataRecord
{
    // Capacity factors for shear and bending per application category 1..3.
    std::array<double, 3> ChiShear{1.0, 1.0, 1.0};
    std::array<double, 3> ChiBending{1.0, 1.0, 1.0};
    // Duration-of-load factors of the six load-duration classes member design indexes.
    std::array<double, 6> K1{1.0, 1.4, 1.65, 1.7, 1.75, 1.75};
    // Tension strength of the web F't, MPa.
    double F_t_web = 10.4;

    // The limit-state record of a new material.
    static ManufacturedDataRecord LimitStateDefaults();
    void Transfer(DorvRecordIo& io);
    // Every value within 1e-6.
    bool operator==(const ManufacturedDataRecord& other) const;
};

struct TimberMaterialSaveDataType
{
    static constexpr int NoteLength = 255;
    static constexpr int ProfileNameLength = 80;

    bool UseInGrade = false;
    // Flags kept from older data; the family decides what they said.
    bool Manufactured = false;
    bool Composite = false;
    bool CanBeTreated = true;
    bool SoftWood = false;
    bool RoundTimber = false;
    bool GlueLam = true;
    bool LamsVertical = false;
    bool RadiataPine = false;
    bool ApplyFinish = false;
    // Glulam pre-camber radius, m.
    double PreCamberRadius = 0;
    // Creep factor J2 up to J2WidthCheck (mm) wide, and beyond it.
    double J21 = 2.0;
    double J22 = 2.0;
    // mm.
    double LaminationThickness = 4.0;
    double SteelDiameter = 18.0;
    // kg/m³.
    double SteelDensity = 7850.0;
    // MPa.
    int32_t ESteel = 200000;
    double J2WidthCheck = 10.0;
    TimberType TypeOfTimber = SST;
    // Numbers (1-based) of the linked items at the last save; 0 none.
    int32_t DefaultGradeIndex = 0;
    int32_t DefaultManufacturedCodeIndex = 0;
    // Bearing lengths of the manufactured products, mm.
    int32_t EndBearLengthMin = 35;
    int32_t InterBearLengthMin = 70;
    int32_t EndBearLengthMax = 35;
    QString Note;
    // For cross-laminated timber the X and the Y value.
    std::array<double, 2> K12{1.0, 1.0};
    bool UseK1 = false;
    QString TimberProfileName;
    int32_t CurrentGradeIndex = -1;
    int32_t CurrentManufacturedCodeIndex = -1;
    ManufacturedDataRecord WorkingStressData;
    ManufacturedDataRecord LimitStateData = ManufacturedDataRecord::LimitStateDefaults();

    static const DorvFieldTable<TimberMaterialSaveDataType>& Fields();
};

using TimberGradeListClass = DorvOwnedList<TimberGradeClass>;

class TimberMaterialClass
    : public DorvDeclaredFields<DorvMaterialClass, TimberMaterialSaveDataType, TimberMaterialClass>,
      public DorvTimberGradeMaterial,
      public DorvManufacturedCodeMaterial
{
public:
    // Validation-error codes of the material's data and of its dynamic factors.
    static constexpr int32_t ValidationCode = 19;
    static constexpr int32_t DynamicFactorsValidationCode = 22;

    TimberMaterialClass(DorvCreateKey key, DorvObjectClass* parent);
    ~TimberMaterialClass() override;

    // A new material with the ten F-grades F4 to F34 at their table values.
    static std::unique_ptr<TimberMaterialClass> CreateMaterial(DorvObjectClass* parent);

    // --- Family ---

    TimberType GettypeOfTimber() const override { return data_.TypeOfTimber; }
    // Converts or keeps the product codes as the two families allow; when codes would be lost the user
    // is asked first, and a "no" leaves the material as it was.
    void SettypeOfTimber(TimberType type);
    bool Getcomposite() const { return data_.TypeOfTimber == CST; }
    bool GetglueLam() const { return data_.TypeOfTimber == GLB; }
    bool GetLVLTimber() const { return data_.TypeOfTimber == LVL; }
    bool Getmanufactured() const;
    bool GettimberIBeam() const;
    bool GettimberMCL() const { return data_.TypeOfTimber == MCL; }
    bool GettimberMTB() const { return data_.TypeOfTimber == MTB; }
    bool GettimberPWB() const { return data_.TypeOfTimber == PWB; }
    bool GetroundTimber() const override { return data_.TypeOfTimber == RT; }
    bool GettimberSolid() const;
    bool GetcanLaminate() const;

    // --- Properties ---

    bool GetuseInGrade() const { return data_.UseInGrade; }
    // Clears the default grade and rebuilds the grades' normalisation entries.
    void SetuseInGrade(bool value);
    bool GetcanBeTreated() const { return data_.CanBeTreated; }
    void SetcanBeTreated(bool value) { SetValue(&Record::CanBeTreated, value); }
    bool GetsoftWood() const { return data_.SoftWood; }
    void SetsoftWood(bool value) { SetValue(&Record::SoftWood, value); }
    bool GetlamsVertical() const { return data_.LamsVertical; }
    void SetlamsVertical(bool value) { SetValue(&Record::LamsVertical, value); }
    bool GetradiataPine() const { return data_.RadiataPine; }
    void SetradiataPine(bool value) { SetValue(&Record::RadiataPine, value); }
    bool GetapplyFinish() const { return data_.ApplyFinish; }
    void SetapplyFinish(bool value) { SetValue(&Record::ApplyFinish, value); }
    bool GetuseK1() const { return data_.UseK1; }
    void SetuseK1(bool value) { SetValue(&Record::UseK1, value); }
    double GetpreCamberRadius() const { return data_.PreCamberRadius; }
    void SetpreCamberRadius(double value) { SetValue(&Record::PreCamberRadius, value); }
    double Getj21() const { return data_.J21; }
    void Setj21(double value) { SetValue(&Record::J21, value); }
    double Getj22() const { return data_.J22; }
    void Setj22(double value) { SetValue(&Record::J22, value); }
    double Getj2WidthCheck() const { return data_.J2WidthCheck; }
    void Setj2WidthCheck(double value) { SetValue(&Record::J2WidthCheck, value); }
    double GetlaminationThickness() const { return data_.LaminationThickness; }
    void SetlaminationThickness(double value) { SetValue(&Record::LaminationThickness, value); }
    double GetsteelDiameter() const { return data_.SteelDiameter; }
    void SetsteelDiameter(double value) { SetValue(&Record::SteelDiameter, value); }
    double GetsteelDensity() const { return data_.SteelDensity; }
    void SetsteelDensity(double value) { SetValue(&Record::SteelDensity, value); }
    int32_t GeteSteel() const { return data_.ESteel; }
    void SeteSteel(int32_t value) { SetValue(&Record::ESteel, value); }
    int32_t GetendBearLengthMin() const { return data_.EndBearLengthMin; }
    void SetendBearLengthMin(int32_t value) { SetValue(&Record::EndBearLengthMin, value); }
    int32_t GetinterBearLengthMin() const { return data_.InterBearLengthMin; }
    void SetinterBearLengthMin(int32_t value) { SetValue(&Record::InterBearLengthMin, value); }
    int32_t GetendBearLengthMax() const { return data_.EndBearLengthMax; }
    void SetendBearLengthMax(int32_t value) { SetValue(&Record::EndBearLengthMax, value); }
    QString Getnote() const { return data_.Note; }
    void Setnote(const QString& value);
    QString GettimberProfileName() const { return data_.TimberProfileName; }
    // 1 or 2; stored without a change mark.
    double GetK12(int index) const;
    void SetK12(int index, double value);
    // Plain fields: no change mark.
    const ManufacturedDataRecord& GetworkingStressData() const { return data_.WorkingStressData; }
    void SetworkingStressData(const ManufacturedDataRecord& value) { data_.WorkingStressData = value; }
    const ManufacturedDataRecord& GetlimitStateData() const { return data_.LimitStateData; }
    void SetlimitStateData(const ManufacturedDataRecord& value) { data_.LimitStateData = value; }
    const TimberMaterialSaveDataType& GettimberData() const { return data_; }

    // --- Links ---

    // The linked default grade; else the first grade of the material's in-grade kind; else nullptr.
    TimberGradeClass* GetdefaultGrade() const;
    void SetdefaultGrade(TimberGradeClass* grade);
    // The linked default code; else the first code; else nullptr.
    ManufacturedCodeClass* GetdefaultCode() const;
    void SetdefaultCode(ManufacturedCodeClass* code);
    TimberGradeClass* GetcurrentGrade() const { return currentGrade_.Get(); }
    void SetcurrentGrade(TimberGradeClass* grade) { currentGrade_.Set(grade); }
    ManufacturedCodeClass* GetcurrentCode() const { return currentCode_.Get(); }
    void SetcurrentCode(ManufacturedCodeClass* code) { currentCode_.Set(code); }
    DorvTimberProfileClass* GettimberProfile() const { return timberProfile_.Get(); }
    void SettimberProfile(DorvTimberProfileClass* profile);

    // --- Grades ---

    TimberGradeClass* CreateAndAddGrade();
    void RemoveGrade(TimberGradeClass* grade);
    // 1-based; nullptr outside the list.
    TimberGradeClass* GetGrade(int index) const override;
    int GetnumberOfGrades() const override { return grades_->count(); }
    int GetnumberOfInGrades() const;
    int GetnumberOfNonInGrades() const { return GetnumberOfGrades() - GetnumberOfInGrades(); }
    // The first grade of the name, ignoring the case of a to z; nullptr when none.
    TimberGradeClass* GetGradeByName(const QString& name) const;
    // Whether a grade of that in-grade kind has exactly the name.
    bool GradeNameAlreadyExists(const QString& name, bool useInGrade) const;
    TimberGradeClass* GetFirstGrade(bool useInGrade) const;
    // The next grade of the same in-grade kind; nullptr at the end or when the grade is not listed.
    TimberGradeClass* GetNextGrade(const TimberGradeClass* grade) const;
    bool GetmaterialUsesInGrade() const override { return data_.UseInGrade; }

    // --- Product codes ---

    TimberIBeamCodeClass* CreateAndAddIBeamCode();
    void RemoveCode(ManufacturedCodeClass* code);
    ManufacturedCodeClass* GetCode(int index) const;
    int GetnumberOfCodes() const { return codes_->count(); }
    ManufacturedCodeClass* GetCodeByName(const QString& name) const;
    // Whether a code other than `except` has exactly the name.
    bool CodeNameAlreadyExists(const QString& name, const ManufacturedCodeClass* except) const;
    ManufacturedCodeClass* GetNextCode(const ManufacturedCodeClass* code) const;
    // The I-beam code nearest in depth and flange width (the later one on ties); nullptr when none lies
    // within 10000 of both. Texts must both be numbers.
    ManufacturedCodeClass* GetClosestCode(double depth, double width) const;
    ManufacturedCodeClass* GetClosestCode(const QString& depth, const QString& width) const;
    // 0: by name in natural order, 1: the same descending, 2: by actual depth, then width.
    void SortCodes(int32_t order);

    // --- Dimensions ---

    DorvDimensionsCollectionClass* GetdimensionsCollection() const override { return dimensions_.get(); }
    DepthDimensionClass* GetDepthBySize(const QString& size) const;
    WidthDimensionClass* GetWidthBySize(const QString& size) const;
    DepthDimensionClass* GetClosestDepth(double size) const;
    DepthDimensionClass* GetClosestDepth(const QString& size) const;
    WidthDimensionClass* GetClosestWidth(double size) const;
    WidthDimensionClass* GetClosestWidth(const QString& size) const;
    DepthDimensionClass* GetNextDepth(const DepthDimensionClass* depth) const;
    WidthDimensionClass* GetNextWidth(const WidthDimensionClass* width) const;

    // --- Maintenance ---

    void SortTimberSizes(int32_t order);
    void UpdateTimberSizes();
    // Gives every grade without a Gr one of E / 12 (non-manufactured materials).
    void UpdateGradeGr();
    void UpdateNormalisationData();
    void CheckNormalisationData();
    void FixUpGradeNFDuplicates();
    // Calls the recalculation of every code that validates quietly.
    void RecalculateProperties(const LoadMaterialCollectionRecord& options);

    // --- Validation ---

    // The first failing check of the common data; empty when they pass.
    QString CommonDataFault() const;
    // The first failing check of the manufactured data; empty when they pass.
    QString ManufacturedDataFault() const;
    bool Validate(bool showError);
    bool ValidateCommonData(bool showError) const;
    bool ValidateManufactured(DorvObjectClass* owner, const DorvSystemDataClass* systemData, bool showError);
    bool ValidateAllData(DorvObjectClass* owner, const DorvSystemDataClass* systemData, bool showError);
    bool ValidateDynamicFactors(bool showError) const override;

    // --- Code material ---

    double GetmaterialCostPerTonne() const override { return GetcostPerTonne(); }
    double GetmaterialEmbodiedEnergy() const override { return GetembodiedEnergy(); }

    // --- Overrides ---

    FaceMaterialTypeSet GetfaceMaterialType() const override;
    void SetDefaultSizeFormatList() override;
    void ResetImportFlag(ResetImportFlagTypeSet kind, bool state) override;
    void PastePropertiesToImport(DorvMaterialClass& target, bool copyName) override;
    void CreateLists() override;
    void ClearLists() override;
    void StoreSaveData() override;
    void RestoreObject(std::unique_ptr<DorvObjectClass> object) override;
    void RenumberComponents() override;
    void FixUp() override;
    void PastePropertiesTo(DorvObjectClass& target, bool copyName) override;
    void SetToRedraw() override;

private:
    friend Declared;
    using Record = TimberMaterialSaveDataType;

    // The grades, the codes, then the dimensions collection.
    static const DorvOwnedParts<TimberMaterialClass>& Parts();

    template <class T>
    void SetValue(T Record::*field, T value)
    {
        if (!field_table_detail::Same(data_.*field, value)) {
            data_.*field = value;
            SetModified();
        }
    }
    // A new item of class T under the material, appended to `list`; marks the material modified.
    template <class T, class List>
    T* AppendNew(List& list)
    {
        auto item = DorvCreate<T>(this);
        T* added = item.get();
        list.Add(std::move(item));
        SetModified();
        return added;
    }
    // Frees the item when the list holds it; marks the material modified.
    template <class List>
    void RemoveItem(List& list, const DorvObjectClass* item)
    {
        if (list.Contains(item)) {
            list.Remove(item);
        }
        SetModified();
    }
    // The codes after a change of family to `type`; false when the user keeps the family.
    bool ConvertCodes(TimberType type);
    // A new code of the class the family holds, with the material as parent; nullptr for families
    // without codes of a class built here.
    std::unique_ptr<ManufacturedCodeClass> NewCodeFor(TimberType type);
    // Appends to `target` the grades and codes of this material, each pasted from its source; only
    // those marked for import, into a same-named item when there is one, when `importOnly`.
    void PasteGradesAndCodesTo(TimberMaterialClass& target, bool importOnly);

    std::unique_ptr<TimberGradeListClass> grades_;
    std::unique_ptr<ManufacturedCodeListClass> codes_;
    std::unique_ptr<DorvDimensionsCollectionClass> dimensions_;
    DorvLink<TimberGradeClass> defaultGrade_;
    DorvLink<TimberGradeClass> currentGrade_;
    DorvLink<ManufacturedCodeClass> defaultCode_;
    DorvLink<ManufacturedCodeClass> currentCode_;
    DorvLink<DorvTimberProfileClass> timberProfile_;
};

class TimberMaterialListClass : public DorvOwnedList<TimberMaterialClass>
{
public:
    using DorvOwnedList<TimberMaterialClass>::DorvOwnedList;
};
