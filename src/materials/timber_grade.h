#pragma once

// A timber grade: one strength class of a timber material (an F-grade such as F17, a stress grade of a
// product family, or an in-grade class tested by size). It keeps the timber's stiffness, density and
// moisture, its strength and joint groups, and six sets of the seven design values: the working stresses,
// the limit-state characteristic values for softwood and for hardwood, and the capacity factors of the
// three application categories. Member design picks the sets it needs; the grade only keeps them.

#include "common/core/declared_fields.h"
#include "common/core/material_types.h"
#include "common/core/object_link.h"
#include "common/core/object_list.h"
#include "materials/dimensions.h"
#include "materials/timber_grade_tables.h"
#include "materials/timber_size.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class DorvIniFile;
class TimberGradeClass;

// What grades, their sizes and a dimensions collection ask of the timber material above them: its
// dimensions, whether it is round timber, whether it works with in-grade grades, and its grades.
class DorvTimberGradeMaterial
{
public:
    virtual DorvDimensionsCollectionClass* GetdimensionsCollection() const = 0;
    virtual bool GetroundTimber() const = 0;
    virtual bool GetmaterialUsesInGrade() const = 0;
    virtual int GetnumberOfGrades() const = 0;
    virtual TimberGradeClass* GetGrade(int index) const = 0;

protected:
    DorvTimberGradeMaterial() = default;
    ~DorvTimberGradeMaterial() = default;
    DorvTimberGradeMaterial(const DorvTimberGradeMaterial&) = default;
    DorvTimberGradeMaterial& operator=(const DorvTimberGradeMaterial&) = default;
};

// One set of the seven design values: strengths in MPa, or dimensionless factors.
struct GradePropertiesSaveDataType
{
    double Fb = 1.0;
    double Ft = 1.0;
    double Fs = 1.0;
    double Fc = 1.0;
    double Fp = 1.0;
    double Fsj = 1.0;
    double Ftp = 0.5;

    static const DorvFieldTable<GradePropertiesSaveDataType>& Fields();
};

class GradePropertiesClass : public DorvDeclaredFields<DorvObjectClass, GradePropertiesSaveDataType>
{
public:
    using Declared::Declared;

    double GetFb() const { return data_.Fb; }
    void SetFb(double value) { SetValue(&Record::Fb, value); }
    double GetFt() const { return data_.Ft; }
    void SetFt(double value) { SetValue(&Record::Ft, value); }
    double GetFs() const { return data_.Fs; }
    void SetFs(double value) { SetValue(&Record::Fs, value); }
    double GetFc() const { return data_.Fc; }
    void SetFc(double value) { SetValue(&Record::Fc, value); }
    double GetFp() const { return data_.Fp; }
    void SetFp(double value) { SetValue(&Record::Fp, value); }
    double GetFsj() const { return data_.Fsj; }
    void SetFsj(double value) { SetValue(&Record::Fsj, value); }
    double GetFtp() const { return data_.Ftp; }
    void SetFtp(double value) { SetValue(&Record::Ftp, value); }

    // The seven values of a table row, through the setters.
    void SetDataFromRecord(const FGradeRecord& record);
    // Writes `value` into all seven fields, marking nothing.
    void SetDefaultData(double value);

private:
    using Record = GradePropertiesSaveDataType;

    void SetValue(double Record::*field, double value);
};

// The size factors of one depth or width dimension of an in-grade grade's material: the seven inherited
// values are the factors of Fb .. Ftp, E and G those of the moduli.
struct NormalisationSaveDataType
{
    double E = 1.0;
    double G = 1.0;
    // The number of the linked dimension at the last save; 0 none.
    int32_t DimensionIndex = 0;

    static const DorvFieldTable<NormalisationSaveDataType>& Fields();
};

class NormalisationClass : public DorvDeclaredFields<GradePropertiesClass, NormalisationSaveDataType>
{
public:
    using Declared::Declared;

    double GetE() const { return data_.E; }
    void SetE(double value) { SetFactor(&NormalisationSaveDataType::E, value); }
    double GetG() const { return data_.G; }
    void SetG(double value) { SetFactor(&NormalisationSaveDataType::G, value); }
    int32_t GetdimensionIndex() const { return data_.DimensionIndex; }

    // The dimension the factors belong to; not saved, found again from DimensionIndex after loading.
    DimensionClass* Getdimension() const { return dimension_.Get(); }
    // Links the dimension and takes its number as DimensionIndex (0 for none).
    void Setdimension(DimensionClass* dimension);
    // DimensionIndex follows the linked dimension's number; an entry not linked keeps the number it was
    // read with, so that saving an entry before it is resolved does not lose its dimension.
    void StoreSaveData() override;

private:
    void SetFactor(double NormalisationSaveDataType::*field, double value);

    DorvLink<DimensionClass> dimension_;
};

// The entry of a depth dimension.
class DepthNormalisationClass : public NormalisationClass
{
public:
    using NormalisationClass::NormalisationClass;
};

// The entry of a width dimension.
class WidthNormalisationClass : public NormalisationClass
{
public:
    using NormalisationClass::NormalisationClass;
};

// Each list holds the entries of its own kind only, so that a file's entries return to the list they
// came from.
using DepthNormalisationListClass = DorvOwnedList<DepthNormalisationClass>;
using WidthNormalisationListClass = DorvOwnedList<WidthNormalisationClass>;

// Records and groups of a grade; `Import` lives in snapshots only.
struct TimberGradeSaveDataType
{
    double E = 0;
    double G = 0;
    double Gr = 0;
    int32_t Density = 500;
    int32_t Moisture = 12;
    bool UseInGrade = false;
    bool Preference = true;
    bool Import = false;
    double CostPer = 0;
    double EmbodiedEnergy = 0;
    int32_t SortingIndex = 0;
    StrengthGroupTypeSet StrengthGroupWS = sgt_SD3;
    StrengthGroupTypeSet StrengthGroupLSSW = sgt_SD3;
    StrengthGroupTypeSet StrengthGroupLSHW = sgt_SD3;
    JointGroupTypeSet JointGroupWS = jgt_JD4;
    JointGroupTypeSet JointGroupLSSW = jgt_JD4;
    JointGroupTypeSet JointGroupLSHW = jgt_JD4;

    static const DorvFieldTable<TimberGradeSaveDataType>& Fields();
};

class TimberGradeClass : public DorvDeclaredFields<DorvObjectClass, TimberGradeSaveDataType, TimberGradeClass>
{
public:
    // The validation-error code of timber grades.
    static constexpr int32_t ValidationCode = 20;

    TimberGradeClass(DorvCreateKey key, DorvObjectClass* parent);
    ~TimberGradeClass() override;

    double GetE() const { return data_.E; }
    void SetE(double value) { SetCalculated(&Record::E, value); }
    double GetG() const { return data_.G; }
    void SetG(double value) { SetCalculated(&Record::G, value); }
    double GetGr() const { return data_.Gr; }
    void SetGr(double value) { SetCalculated(&Record::Gr, value); }
    int32_t Getdensity() const { return data_.Density; }
    void Setdensity(int32_t value) { SetCalculated(&Record::Density, value); }
    int32_t Getmoisture() const { return data_.Moisture; }
    void Setmoisture(int32_t value) { SetCalculated(&Record::Moisture, value); }
    bool GetuseInGrade() const { return data_.UseInGrade; }
    void SetuseInGrade(bool value) { SetCalculated(&Record::UseInGrade, value); }
    StrengthGroupTypeSet GetstrengthGroupWS() const { return data_.StrengthGroupWS; }
    void SetstrengthGroupWS(StrengthGroupTypeSet value) { SetCalculated(&Record::StrengthGroupWS, value); }
    StrengthGroupTypeSet GetstrengthGroupLSSW() const { return data_.StrengthGroupLSSW; }
    void SetstrengthGroupLSSW(StrengthGroupTypeSet value)
    {
        SetCalculated(&Record::StrengthGroupLSSW, value);
    }
    StrengthGroupTypeSet GetstrengthGroupLSHW() const { return data_.StrengthGroupLSHW; }
    void SetstrengthGroupLSHW(StrengthGroupTypeSet value)
    {
        SetCalculated(&Record::StrengthGroupLSHW, value);
    }
    JointGroupTypeSet GetjointGroupWS() const { return data_.JointGroupWS; }
    void SetjointGroupWS(JointGroupTypeSet value) { SetCalculated(&Record::JointGroupWS, value); }
    JointGroupTypeSet GetjointGroupLSSW() const { return data_.JointGroupLSSW; }
    void SetjointGroupLSSW(JointGroupTypeSet value) { SetCalculated(&Record::JointGroupLSSW, value); }
    JointGroupTypeSet GetjointGroupLSHW() const { return data_.JointGroupLSHW; }
    void SetjointGroupLSHW(JointGroupTypeSet value) { SetCalculated(&Record::JointGroupLSHW, value); }

    bool Getpreference() const { return data_.Preference; }
    void Setpreference(bool value) { SetMarked(&Record::Preference, value); }
    int32_t GetsortingIndex() const { return data_.SortingIndex; }
    void SetsortingIndex(int32_t value) { SetMarked(&Record::SortingIndex, value); }
    double GetcostPer() const { return data_.CostPer; }
    void SetcostPer(double value) { SetMarked(&Record::CostPer, value); }
    double GetembodiedEnergy() const { return data_.EmbodiedEnergy; }
    void SetembodiedEnergy(double value) { SetMarked(&Record::EmbodiedEnergy, value); }

    bool Getimport() const { return data_.Import; }
    void Setimport(bool value) { data_.Import = value; }

    GradePropertiesClass* GetworkingStress() const { return sets_[0].get(); }
    GradePropertiesClass* GetlimitStateSW() const { return sets_[1].get(); }
    GradePropertiesClass* GetlimitStateHW() const { return sets_[2].get(); }
    GradePropertiesClass* GetchiCase1() const { return sets_[3].get(); }
    GradePropertiesClass* GetchiCase2() const { return sets_[4].get(); }
    GradePropertiesClass* GetchiCase3() const { return sets_[5].get(); }

    // Size normalisation of an in-grade grade; entries are 1-based, nullptr outside the list.
    int GetnumberOfDepthNormalisation() const { return depthNormalisation_.count(); }
    int GetnumberOfWidthNormalisation() const { return widthNormalisation_.count(); }
    DepthNormalisationClass* GetDepthNormalisation(int index) const;
    WidthNormalisationClass* GetWidthNormalisation(int index) const;
    void ClearNormalisationLists();
    // The entry linked to exactly that dimension; nullptr when none.
    DepthNormalisationClass* GetDepthNormalisationForDimension(const DimensionClass* dimension) const;
    WidthNormalisationClass* GetWidthNormalisationForDimension(const DimensionClass* dimension) const;
    // In-grade grades only: adding re-links the entry whose dimension has the same size, or appends a new
    // entry of factors 1; removing frees the entry linked to exactly the dimension.
    void UpdateNormalisationList(DimensionClass* dimension, bool toAdd, bool setDepth);
    // By the size of the linked dimensions; entries without one keep their places.
    void SortDepthNormalisationList();
    void SortWidthNormalisationList();
    // Drops every entry linked to no dimension.
    void CheckNormalisationData();
    // For older data: resolves the entries, drops later entries of a dimension already served, and adds
    // an entry for every dimension of the material that has none.
    void FixUpDuplicates();

    // --- Sizes ---

    TimberSizeClass* CreateAndAddTimberSize();
    void RemoveTimberSize(TimberSizeClass* size);
    // 1-based; nullptr outside the list.
    TimberSizeClass* GetTimberSize(int index) const;
    int GetnumberOfTimberSizes() const { return timberSizes_.count(); }
    void ClearTimberSizes() { timberSizes_.Clear(); }
    // The first size of that width and depth (each within 1e-6); nullptr when none.
    TimberSizeClass* FindTimberSize(double width, double depth) const;
    // Makes the list the pairs of the material's depths with their preferred widths (or every width),
    // keeping the sizes that still match with their user costs, then sorts it.
    void UpdateTimberSizes();
    // Keeps `order` as the sorting index; 0 sorts by depth then width, 1 by width then depth, any other
    // order leaves the list as it is.
    void SortTimberSizes(int32_t order);

    // Fills the design values, stiffness and groups from the built-in tables' row of `grade`.
    void SetDefaults(FGradeTypeSet grade);

    void SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress) override;
    // Re-links the normalisation entries to the material's dimensions by their numbers, then sorts them.
    void FixUp() override;
    void RenumberComponents() override;
    // The values, groups and sets; an in-grade grade of an in-grade material also gives the target an
    // entry for each dimension of the source's material, position by position.
    void PastePropertiesTo(DorvObjectClass& target, bool copyName) override;

    // Reads the grade's values from the legacy timber data file: an F-grade (named "F...") from the
    // F-grade sections, any other grade from its material's in-grade sections. A list item that is not a
    // number raises EConvertError; a list shorter than its items leaves the missing values as they are.
    void LoadFromFile(const QString& fileName);
    void LoadFromFile(const DorvIniFile& file);
    // Reads the factors of the entries of the material's dimensions from the same file.
    void LoadNormalisationDataFromFile(const QString& fileName);
    void LoadNormalisationDataFromFile(const DorvIniFile& file);

    // Checks that the design values the rules need are positive. On a failure records the validation
    // error, shows "Timber grade <name> - <text>" when `showError` is set and answers false.
    bool Validate(bool showError);
    // The text of the first failure Validate would report; empty when the grade is valid.
    QString ValidationFailure() const;

private:
    friend Declared;
    using Record = TimberGradeSaveDataType;

    static const DorvOwnedParts<TimberGradeClass>& Parts();

    template <class T>
    bool Store(T Record::*field, T value)
    {
        if (field_table_detail::Same(data_.*field, value)) {
            return false;
        }
        data_.*field = value;
        return true;
    }
    template <class T>
    void SetMarked(T Record::*field, T value)
    {
        if (Store(field, value)) {
            SetModified();
        }
    }
    template <class T>
    void SetCalculated(T Record::*field, T value)
    {
        if (Store(field, value)) {
            SetModified();
            SetToCalculate();
        }
    }

    // The name of the material the grade lies in; empty outside one.
    QString MaterialName() const;
    // The dimensions of the material the grade lies in; nullptr outside one.
    DorvDimensionsCollectionClass* MaterialDimensions() const;
    // Links each entry of the list to the dimension at its DimensionIndex.
    void RelinkNormalisation();

    DepthNormalisationListClass depthNormalisation_{this};
    WidthNormalisationListClass widthNormalisation_{this};
    TimberSizeListClass timberSizes_{this};
    // workingStress, limitStateSW, limitStateHW, chiCase1, chiCase2, chiCase3: told apart in files and
    // snapshots by the order they arrive in.
    std::array<std::unique_ptr<GradePropertiesClass>, 6> sets_;
    int setCount_ = 0; // sets restored so far; not saved
};
