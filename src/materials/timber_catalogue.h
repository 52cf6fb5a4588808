#pragma once

// The timber catalogue: the file "DorvTimberMaterial.3dta" ("...NZ.3dta" for New Zealand codes) in the
// database folder, holding the timber materials with their grades, dimensions and product codes, the
// timber treatments, the timber profiles the materials name, and the replacements the user chose for
// missing timber materials. A file that cannot be read, or that a newer program wrote, is told to the
// user and raises, so that nobody saves an empty catalogue over it.

#include "common/core/base_model.h"
#include "common/core/material_types.h"
#include "common/core/module_readers.h"
#include "materials/missing_entries.h"
#include "materials/timber_material.h"
#include "materials/treatments.h"

#include <QString>

#include <memory>
#include <vector>

class DorvStream;

struct DorvTimberMaterialCollectionSaveDataType
{
    static constexpr int NameLength = 80;

    QString CurrentMaterialName;
    int32_t LastSortingIndex = 0;

    static const DorvFieldTable<DorvTimberMaterialCollectionSaveDataType>& Fields();
};

class DorvTimberMaterialCollectionClass
    : public DorvDeclaredFields<DorvBaseModelClass, DorvTimberMaterialCollectionSaveDataType,
                                DorvTimberMaterialCollectionClass>,
      public DorvTreatmentCatalogue,
      public DorvTreatmentLibrary,
      public DorvTimberProfileSource
{
public:
    using Declared::Declared;

    // Data versions below these lack what the upgrades of the fix-up add.
    static constexpr int32_t SizesVersion = 3021;
    static constexpr int32_t GradeDataVersion = 3036;

    // The file of the catalogue in the database folder for the material code.
    static QString FileNameFor(MaterialCodeTypeSet materialCode);

    // --- Materials, treatments, profiles (1-based; names compared without regard to case) ---

    int GetnumberOfMaterials() const { return materials_->count(); }
    int GetnumberOfTreatments() const { return treatments_->count(); }
    int GetnumberOfProfiles() const { return profiles_->count(); }
    // Materials whose import mark is set.
    int GetnumberOfMaterialsToImport() const;
    TimberMaterialClass* GetcurrentMaterial() const { return currentMaterial_.Get(); }
    // Keeps the name too; does not mark the catalogue modified.
    void SetcurrentMaterial(TimberMaterialClass* material);
    int32_t GetlastSortingIndex() const { return data_.LastSortingIndex; }

    // A new material numbered by the new count; marks the catalogue modified.
    TimberMaterialClass* CreateAndAddMaterial();
    DorvTimberTreatmentClass* CreateAndAddTreatment();
    DorvTimberProfileClass* CreateAndAddProfile(const QString& name);
    void RemoveMaterial(TimberMaterialClass* material);
    void RemoveTreatment(DorvTimberTreatmentClass* treatment);
    TimberMaterialClass* GetMaterial(int index) const { return materials_->GetItem(index); }
    DorvTimberTreatmentClass* GetTreatment(int index) const { return treatments_->GetItem(index); }
    DorvTimberProfileClass* GetProfile(int index) const { return profiles_->GetItem(index); }
    TimberMaterialClass* GetMaterialByName(const QString& name) const;
    DorvTimberTreatmentClass* GetTreatmentByName(const QString& name) const;
    DorvTimberProfileClass* GetProfileByName(const QString& name) const;
    // Whether an item other than `except` has the name.
    bool MaterialNameAlreadyExists(const QString& name, const TimberMaterialClass* except) const;
    bool TreatmentNameAlreadyExists(const QString& name, const DorvTimberTreatmentClass* except) const;
    // The name, "_" and the smallest free number from 1.
    QString GetNextTreatmentName(const QString& name) const;
    TimberMaterialClass* GetFirstMaterialByType(TimberType type) const;
    // The first sawn, glued, LVL or pole material that is not in-grade; empty when none.
    QString GetFirstSupportMaterialName() const;

    // --- Missing entries ---

    MatchMissingMaterialClass* FindMatchMissingMaterial(const QString& missingName, bool createNew);
    int GetnumberOfMatchMissingMaterials() const { return missingMaterials_->count(); }
    int GetnumberOfMatchMissingSupportMaterials() const { return missingSupportMaterials_->count(); }

    // --- Whole-catalogue operations ---

    // Stores the order; 0/1 name ascending/descending (natural order), 2 sort number, 3/4 product-box
    // materials last/first; others leave the order.
    void SortMaterials(int order);
    // 0 name ascending, 1 descending; others leave the order.
    void SortTreatments(int order);
    void SortTimberSizes(int order);
    // Product-box materials after all others, since they are built from them.
    void RecalculateProperties(const LoadMaterialCollectionRecord& options);
    // The sizes of every modified material.
    void UpdateTimberSizes();
    void ResetImportFlag(ResetImportFlagTypeSet kind, bool state);
    void FixUpTreatmentData();
    void StoreSaveTreatmentData();
    void UpdateMaterialsTreatmentList();

    // Undo snapshots of one list, and their restore.
    void SaveItUndoRedoMaterials(DorvStream& stream) { SaveItUndoRedoItems(stream, *materials_); }
    void SaveItUndoRedoTreatments(DorvStream& stream) { SaveItUndoRedoItems(stream, *treatments_); }
    void RestoreItUndoRedoMaterials(DorvStream& stream);
    void RestoreItUndoRedoTreatments(DorvStream& stream);

    // Writes the catalogue to its file in `folder` (ending with a separator); the old file is replaced
    // only by a complete one. Raises when it cannot be written.
    void SaveCollection(const QString& folder, MaterialCodeTypeSet materialCode, DorvProgressClass* progress);

    // Builds the materials from the older INI timber data file of `folder`: "TimbProp.dta" with the system
    // file, else "Timber.dta"; nothing when it is not there. A grade value that is not a number raises.
    // The data version stays 0, so the next fix-up brings the imported materials up to date.
    void ImportFromLegacyFile(const QString& folder, bool useSystemFile, DorvProgressClass* progress);

    // --- What the materials and treatment links ask ---

    std::vector<DorvTreatmentClass*> GetCatalogueTreatments() const override;
    SpanMaterialTypeSet GettreatmentKind() const override { return smt_Timber; }
    // Timber treatments here; other kinds from the library above, when there is one.
    DorvTreatmentClass* FindTreatment(SpanMaterialTypeSet kind, const QString& name) const override;
    DorvTimberProfileClass* GetTimberProfileByName(const QString& name) const override
    {
        return GetProfileByName(name);
    }

    // --- Overrides ---

    void CreateLists() override;
    void ClearLists() override;
    void StoreSaveData() override;
    void SaveXMLAttributes(DorvXmlAttributes& attributes) override;
    void RenumberComponents() override;
    void FixUp() override;
    void PastePropertiesTo(DorvObjectClass& target, bool copyName) override;

private:
    friend Declared;
    using Record = DorvTimberMaterialCollectionSaveDataType;

    static const DorvOwnedParts<DorvTimberMaterialCollectionClass>& Parts();
    void RestoreItUndoRedoList(DorvOwnedListBase& list, DorvStream& stream);
    void UpgradeOlderData();

    std::unique_ptr<TimberMaterialListClass> materials_;
    std::unique_ptr<DorvTimberTreatmentListClass> treatments_;
    std::unique_ptr<DorvTimberProfileListClass> profiles_;
    std::unique_ptr<MatchMissingMaterialListClass> missingMaterials_;
    std::unique_ptr<MatchMissingMaterialListClass> missingSupportMaterials_;
    DorvLink<TimberMaterialClass> currentMaterial_{this};
};

// Loads the timber catalogue of `folder` (ending with a separator) under `parent`: its own file for the
// material code. No file gives an empty catalogue without data paths. A file that cannot be read or that
// a newer program wrote is told to the user and raises.
std::unique_ptr<DorvTimberMaterialCollectionClass>
LoadTimberMaterialCollection(DorvObjectClass* parent, const QString& folder,
                             const LoadMaterialCollectionRecord& options, DorvProgressClass* progress);
