#pragma once

// SteelMaterialClass: one section family of the steel catalogue (the universal beams, the square hollow
// sections, a range of cold-formed Z sections). Its shape decides the class its sizes are made of and so
// the properties, checks and outline each size has; the material owns the sizes, names a default and the
// size last selected in the editor, keeps the order its sizes are shown in and the residual stress
// category of the family.
// The size class of each shape is the one the shapes name (steel_shapes.h); SP and NotDef make plain
// SteelMaterialSizeClass sizes.

#include "common/core/declared_fields.h"
#include "common/core/material_types.h"
#include "common/core/object_link.h"
#include "common/core/object_list.h"
#include "materials/catalogue_material.h"
#include "materials/steel_grade.h"
#include "materials/steel_size.h"

#include <QString>

#include <cstdint>
#include <memory>

// --- Shapes and residual stress categories as the user sees them ---

// The short code of a shape ("PFC" for CH, "CFZS" for ZPR).
QString SteelTypeCode(SteelType type);
// The caption of a shape in lists and dialogs ("Parallel Flange Channel").
QString SteelTypeCaption(SteelType type);
// The shapes the material dialog offers, EA to TH; NotDef never is.
inline constexpr int SteelTypesOffered = TH + 1;
QString ResidualStressCaption(ResidualStressTypeSet type);

// A new size of the shape's class (SteelSizeClassOf, steel_shapes.h) under `parent`.
std::unique_ptr<SteelMaterialSizeClass> CreateSteelSize(SteelType type, DorvObjectClass* parent);

// --- The material ---

struct SteelMaterialSaveDataType
{
    static constexpr int NameLength = 80;
    static constexpr int32_t DefaultDisplayOrder = 3;

    SteelType TypeOfSteel = EA;
    ResidualStressTypeSet ResidualStressType = rst_HR;
    QString DefaultSteelMaterialSizeName;
    QString CurrentSteelMaterialSizeName;
    int32_t DisplayMaterialSizeInOrder = DefaultDisplayOrder;

    static const DorvFieldTable<SteelMaterialSaveDataType>& Fields();
};

class SteelMaterialSizeListClass : public DorvOwnedList<SteelMaterialSizeClass>
{
public:
    using DorvOwnedList<SteelMaterialSizeClass>::DorvOwnedList;
};

class SteelMaterialClass
    : public DorvDeclaredFields<DorvMaterialClass, SteelMaterialSaveDataType, SteelMaterialClass>,
      public DorvSteelFamily
{
public:
    using Record = SteelMaterialSaveDataType;

    // The validation-error code of a steel material's dynamic factors.
    static constexpr int32_t DynamicFactorsValidationCode = 27;
    // Orders of SortSizes beyond the property keys: shallowest first, narrower first at equal depths.
    static constexpr int32_t ActualDepthOrder = 80;

    SteelMaterialClass(DorvCreateKey key, DorvObjectClass* parent);
    ~SteelMaterialClass() override;

    const Record& GetsaveData() const { return data_; }

    // A different shape rebuilds the default size formats; the sizes stay until UpdateSizes.
    SteelType GettypeOfSteel() const;
    void SettypeOfSteel(SteelType value);
    ResidualStressTypeSet GetresidualStressType() const { return data_.ResidualStressType; }
    void SetresidualStressType(ResidualStressTypeSet value);
    int32_t GetdisplaySizeInOrder() const { return data_.DisplayMaterialSizeInOrder; }
    void SetdisplaySizeInOrder(int32_t value);

    // The default size, else the first size, else nullptr.
    SteelMaterialSizeClass* GetdefaultSize() const;
    void SetdefaultSize(SteelMaterialSizeClass* size);
    // Set by the editors directly; marks nothing.
    SteelMaterialSizeClass* GetcurrentSize() const { return currentSize_.Get(); }
    void SetcurrentSize(SteelMaterialSizeClass* size) { currentSize_.Set(size); }

    // --- Sizes ---

    int GetnumberOfSizes() const { return sizes_.count(); }
    // 1-based; nullptr outside the list.
    SteelMaterialSizeClass* GetSize(int index) const;
    SteelMaterialSizeClass* CreateAndAddSize();
    // A size of the shape's class under `parent`, in no list.
    std::unique_ptr<SteelMaterialSizeClass> CreateMaterialSize(DorvObjectClass* parent) const;
    // The first size of that name, letters compared without regard to case.
    SteelMaterialSizeClass* GetSizeByName(const QString& name) const;
    // Whether a size other than `except` has exactly that name.
    bool SizeNameAlreadyExists(const QString& name, const SteelMaterialSizeClass* except) const;
    // The size whose depth lies nearest the value, the earlier of equals; nullptr when none lies within
    // 10000.
    SteelMaterialSizeClass* GetClosestSize(double depth) const;
    // nullptr for the last size and for one not in the list.
    SteelMaterialSizeClass* GetNextSize(const SteelMaterialSizeClass* size) const;
    void RemoveSize(SteelMaterialSizeClass* size);
    // Even orders sort a key ascending, the odd order after each the same key descending; see the
    // key table in the source. An order that names no key leaves the list as it is.
    void SortSizes(int32_t order);
    // Makes every size anew as the current shape's class, keeping order, names, values and links.
    void UpdateSizes();

    // --- Checks ---

    // The material record has no checks of its own.
    QString GetValidationMessage() const { return {}; }
    bool Validate(bool /*showError*/) const { return true; }
    // Every size's full check in order, stopping at the first failure.
    bool ValidateAllData(bool showError);
    bool ValidateSizes(bool showError);
    bool ValidateDynamicFactors(bool showError) const override;

    // Writes the names of the linked default and current sizes (the stored names where none is linked)
    // into `record`.
    void StoreSizeNames(Record& record) const;

    // --- The family the sizes see ---

    SteelType SteelFamilyType() const override { return GettypeOfSteel(); }
    double SteelFamilyCostPerTonne() const override { return GetcostPerTonne(); }
    double SteelFamilyEmbodiedEnergy() const override { return GetembodiedEnergy(); }

    // --- Overrides ---

    void CreateLists() override;
    void ClearLists() override;
    void StoreSaveData() override;
    void RenumberComponents() override;
    void FixUp() override;
    void PastePropertiesTo(DorvObjectClass& target, bool copyName) override;
    void SetToRedraw() override;
    void ResetImportFlag(ResetImportFlagTypeSet kind, bool state) override;
    void SetDefaultSizeFormatList() override;
    void PastePropertiesToImport(DorvMaterialClass& target, bool copyName) override;
    // The formats a file brings take the place of those made with the material.
    void RestoreObject(std::unique_ptr<DorvObjectClass> object) override;

protected:
    void AfterCreate() override;

private:
    friend Declared;
    // The sizes, before the base class's children in files.
    static const DorvOwnedParts<SteelMaterialClass>& Parts();

    template <class T>
    void SetValue(T Record::*field, T value);
    // The default and current links found again by the stored names.
    void ResolveSizeLinks();

    SteelMaterialSizeListClass sizes_{this};
    DorvLink<SteelMaterialSizeClass> defaultSize_{this};
    DorvLink<SteelMaterialSizeClass> currentSize_{this};
    // The size formats are still the three made with the material.
    bool formatsAsCreated_ = false;
};
