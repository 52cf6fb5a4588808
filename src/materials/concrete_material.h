#pragma once

// ConcreteMaterialClass, one section family of the concrete catalogue (equal angles, universal beams,
// user-defined outlines, ...) with the sizes it is offered in. The family decides the class each size is
// made of; sizes are made through the family's factory, so that a family whose class lives elsewhere
// (the user-defined outline) plugs in by registering its factory when its classes are registered.

#include "materials/catalogue_material.h"
#include "materials/concrete_size.h"

#include <QString>

#include <cstdint>
#include <memory>

// --- Size classes by family ---

using ConcreteSizeFactory = std::unique_ptr<ConcreteMaterialSizeClass> (*)(DorvObjectClass* parent);

template <class T>
std::unique_ptr<ConcreteMaterialSizeClass> DorvCreateConcreteSize(DorvObjectClass* parent)
{
    return DorvCreate<T>(parent);
}

// Makes `factory` the maker of the sizes of `family`, in place of the one there (the shape classes of
// concrete_shapes.h by default; ct_SP, ct_NotDef and, until registered, ct_UDO make the base size).
// Returns the factory it replaces.
ConcreteSizeFactory RegisterConcreteSizeFactory(ConcreteType family, ConcreteSizeFactory factory);
// A new size of the class of `family`, under `parent`.
std::unique_ptr<ConcreteMaterialSizeClass> CreateConcreteMaterialSize(ConcreteType family,
                                                                      DorvObjectClass* parent);

// Whether name `a` comes before `b` in natural order (numbers by value), or after it when `descending`;
// identical names are equal.
bool NameOrderedBefore(const QString& a, const QString& b, bool descending);

// --- Material ---

struct ConcreteMaterialSaveDataType
{
    static constexpr int NameLength = 80;

    ConcreteType TypeOfConcrete = ct_EA;
    QString DefaultConcreteMaterialSizeName;
    QString CurrentConcreteMaterialSizeName;
    // The size sort order the editors apply (an order of SortSizes).
    int32_t DisplayMaterialSizeInOrder = 0;

    static const DorvFieldTable<ConcreteMaterialSaveDataType>& Fields();
};

class ConcreteMaterialClass
    : public DorvDeclaredFields<DorvMaterialClass, ConcreteMaterialSaveDataType, ConcreteMaterialClass>,
      public DorvConcreteSizeMaterial
{
public:
    using Declared::Declared;

    static constexpr int32_t DynamicFactorsValidationCode = 31;
    // The SortSizes order of member design's automatic size selection: actual depth, then actual width.
    static constexpr int SortByActualSize = 80;

    // A new material with its default size formats, under `parent` (not added to it).
    static std::unique_ptr<ConcreteMaterialClass> CreateMaterial(DorvObjectClass* parent);

    ConcreteType GetTypeOfConcrete() const override { return data_.TypeOfConcrete; }
    ConcreteType GettypeOfConcrete() const { return data_.TypeOfConcrete; }
    // A change starts the size formats again from the family's defaults; the sizes stay as they are
    // (UpdateSizes converts them).
    void SettypeOfConcrete(ConcreteType family);
    int32_t GetdisplaySizeInOrder() const { return data_.DisplayMaterialSizeInOrder; }
    void SetdisplaySizeInOrder(int32_t order);

    // --- Sizes (1-based) ---

    int GetnumberOfSizes() const { return sizes_->count(); }
    ConcreteMaterialSizeClass* GetSize(int index) const { return sizes_->GetItem(index); }
    // The default size when set, else the first size, else nullptr.
    ConcreteMaterialSizeClass* GetdefaultSize() const;
    void SetdefaultSize(ConcreteMaterialSizeClass* size);
    ConcreteMaterialSizeClass* GetcurrentSize() const { return currentSize_.Get(); }
    void SetcurrentSize(ConcreteMaterialSizeClass* size) { currentSize_.Set(size); }

    // A size of the family's class, appended; marks the material modified.
    ConcreteMaterialSizeClass* CreateAndAddSize();
    // Remakes every size as the class of the present family, keeping its values, name and grades.
    void UpdateSizes();
    void RemoveSize(ConcreteMaterialSizeClass* size);
    // Compared without regard to case; nullptr when absent.
    ConcreteMaterialSizeClass* GetSizeByName(const QString& name) const;
    // The size after `size`; nullptr after the last or for a size not in the list.
    ConcreteMaterialSizeClass* GetNextSize(const ConcreteMaterialSizeClass* size) const;
    // Whether a size other than `except` has exactly the name, letter case included.
    bool SizeNameAlreadyExists(const QString& name, const ConcreteMaterialSizeClass* except) const;
    // The size whose depth is nearest `depth`, the first of equally near ones, among those less than
    // 10000 mm away; nullptr when none is.
    ConcreteMaterialSizeClass* GetClosestSize(double depth) const;
    // Even orders sort a key ascending, the odd order after each the same key descending (0..63);
    // SortByActualSize; any other order leaves the list as it is.
    void SortSizes(int order);

    // --- Checks ---

    bool Validate(bool /*showError*/) const { return true; }
    // Every size in order, stopping at the first that fails.
    bool ValidateAllData(bool showError);
    // Records code 31 when a factor fails; tells no one, whatever `showError` says.
    bool ValidateDynamicFactors(bool showError) const override;

    // --- Overrides ---

    void SetDefaultSizeFormatList() override;
    void ResetImportFlag(ResetImportFlagTypeSet kind, bool state) override;
    void PastePropertiesToImport(DorvMaterialClass& target, bool copyName) override;
    void CreateLists() override;
    void ClearLists() override;
    void StoreSaveData() override;
    void RestoreAttribute(const QString& name, const QString& value) override;
    void RenumberComponents() override;
    void FixUp() override;
    void PastePropertiesTo(DorvObjectClass& target, bool copyName) override;
    void SetToRedraw() override;

private:
    friend Declared;
    using Record = ConcreteMaterialSaveDataType;

    // The sizes, before the base's size formats, treatment links and revisions.
    static const DorvOwnedParts<ConcreteMaterialClass>& Parts();
    // The target takes this material's size names, family and display order.
    void PasteOwnFieldsTo(ConcreteMaterialClass& target);

    std::unique_ptr<ConcreteMaterialSizeListClass> sizes_;
    DorvLink<ConcreteMaterialSizeClass> defaultSize_{this};
    DorvLink<ConcreteMaterialSizeClass> currentSize_{this};
};

class ConcreteMaterialListClass : public DorvOwnedList<ConcreteMaterialClass>
{
public:
    using DorvOwnedList<ConcreteMaterialClass>::DorvOwnedList;
};
