#pragma once

// The concrete catalogue: the file "DorvConcreteMaterial.3dta" ("...NZ.3dta" for New Zealand codes) in
// the database folder, holding the concrete materials with their sizes, the concrete treatments, the
// support grades that bearings take, and the replacements the user chose for missing concrete materials
// and support grades. A file that cannot be read, or that a newer program wrote, is told to the user and
// raises, so that nobody saves an empty catalogue over it.

#include "common/core/base_model.h"
#include "common/core/material_types.h"
#include "common/core/module_readers.h"
#include "materials/concrete_material.h"
#include "materials/missing_entries.h"
#include "materials/treatments.h"

#include <QString>

#include <memory>
#include <vector>

class DorvStream;

struct DorvConcreteMaterialCollectionSaveDataType
{
    static constexpr int NameLength = 80;

    QString CurrentMaterialName;

    static const DorvFieldTable<DorvConcreteMaterialCollectionSaveDataType>& Fields();
};

class DorvConcreteMaterialCollectionClass
    : public DorvDeclaredFields<DorvBaseModelClass, DorvConcreteMaterialCollectionSaveDataType,
                                DorvConcreteMaterialCollectionClass>,
      public DorvTreatmentCatalogue,
      public DorvTreatmentLibrary
{
public:
    using Declared::Declared;

    // The file of the catalogue in the database folder for the material code.
    static QString FileNameFor(MaterialCodeTypeSet materialCode);

    // --- Materials, treatments, support grades (1-based; names compared without regard to case) ---

    int GetnumberOfMaterials() const { return materials_->count(); }
    int GetnumberOfTreatments() const { return treatments_->count(); }
    int GetnumberOfGrades() const { return grades_->count(); }
    // Materials whose import mark is set.
    int GetnumberOfMaterialsToImport() const;
    ConcreteMaterialClass* GetcurrentMaterial() const { return currentMaterial_.Get(); }
    void SetcurrentMaterial(ConcreteMaterialClass* material) { currentMaterial_.Set(material); }

    // Each appends, numbers a material by the new count and marks the catalogue modified.
    ConcreteMaterialClass* CreateAndAddMaterial();
    DorvConcreteTreatmentClass* CreateAndAddTreatment();
    ConcreteMaterialGradeClass* CreateAndAddGrade();
    void RemoveMaterial(ConcreteMaterialClass* material);
    void RemoveTreatment(DorvConcreteTreatmentClass* treatment);
    void RemoveGrade(ConcreteMaterialGradeClass* grade);
    ConcreteMaterialClass* GetMaterial(int index) const { return materials_->GetItem(index); }
    DorvConcreteTreatmentClass* GetTreatment(int index) const { return treatments_->GetItem(index); }
    ConcreteMaterialGradeClass* GetGrade(int index) const { return grades_->GetItem(index); }
    ConcreteMaterialClass* GetMaterialByName(const QString& name) const;
    DorvConcreteTreatmentClass* GetTreatmentByName(const QString& name) const;
    ConcreteMaterialGradeClass* GetGradeByName(const QString& name) const;
    // Whether an item other than `except` has the name.
    bool MaterialNameAlreadyExists(const QString& name, const ConcreteMaterialClass* except) const;
    bool TreatmentNameAlreadyExists(const QString& name, const DorvConcreteTreatmentClass* except) const;
    bool GradeNameAlreadyExists(const QString& name, const ConcreteMaterialGradeClass* except) const;
    // The name, a blank and the smallest free number from 1.
    QString GetNextGradeName(const QString& name) const;
    // The name, "_" and the smallest free number from 1.
    QString GetNextTreatmentName(const QString& name) const;

    // --- Missing entries ---

    MatchMissingMaterialClass* FindMatchMissingMaterial(const QString& missingName, bool createNew);
    MatchMissingMaterialClass* CreateAndAddMatchMissingMaterial(const QString& missingName);
    MatchMissingMaterialClass* FindMatchMissingSupportMaterial(const QString& missingName, bool createNew);
    int GetnumberOfMatchMissingMaterials() const { return missingMaterials_->count(); }
    int GetnumberOfMatchMissingSupportMaterials() const { return missingSupportMaterials_->count(); }

    // --- Whole-catalogue operations ---

    // 0 name ascending, 1 descending (natural order), 2 sort number; others leave the order.
    void SortMaterials(int order);
    // 0 name ascending, 1 descending; others leave the order.
    void SortTreatments(int order);
    void ResetImportFlag(ResetImportFlagTypeSet kind, bool state);
    void FixUpTreatmentData();
    void StoreSaveTreatmentData();
    void UpdateMaterialsTreatmentList();
    // Every support grade in order, stopping at the first that fails.
    bool ValidateGrades(bool showError);

    // Undo snapshots of one list, and their restore.
    void SaveItUndoRedoMaterials(DorvStream& stream) { SaveItUndoRedoItems(stream, *materials_); }
    void SaveItUndoRedoTreatments(DorvStream& stream) { SaveItUndoRedoItems(stream, *treatments_); }
    void SaveItUndoRedoGrades(DorvStream& stream) { SaveItUndoRedoItems(stream, *grades_); }
    void RestoreItUndoRedoMaterials(DorvStream& stream);
    void RestoreItUndoRedoTreatments(DorvStream& stream);
    void RestoreItUndoRedoGrades(DorvStream& stream);

    // Writes the catalogue to its file in `folder` (ending with a separator); the old file is replaced
    // only by a complete one. Raises when it cannot be written.
    void SaveCollection(const QString& folder, MaterialCodeTypeSet materialCode, DorvProgressClass* progress);

    // --- What the materials and treatment links ask ---

    std::vector<DorvTreatmentClass*> GetCatalogueTreatments() const override;
    SpanMaterialTypeSet GettreatmentKind() const override { return smt_Concrete; }
    // Concrete treatments here; other kinds from the library above, when there is one.
    DorvTreatmentClass* FindTreatment(SpanMaterialTypeSet kind, const QString& name) const override;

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
    using Record = DorvConcreteMaterialCollectionSaveDataType;

    static const DorvOwnedParts<DorvConcreteMaterialCollectionClass>& Parts();
    void RestoreItUndoRedoList(DorvOwnedListBase& list, DorvStream& stream);

    std::unique_ptr<ConcreteMaterialListClass> materials_;
    std::unique_ptr<DorvConcreteTreatmentListClass> treatments_;
    std::unique_ptr<ConcreteMaterialGradeListClass> grades_;
    std::unique_ptr<MatchMissingMaterialListClass> missingMaterials_;
    std::unique_ptr<MatchMissingMaterialListClass> missingSupportMaterials_;
    DorvLink<ConcreteMaterialClass> currentMaterial_{this};
};

// Loads the concrete catalogue of `folder` (ending with a separator) under `parent`: its own file for the
// material code, else the older combined library. No file at all gives an empty catalogue without data
// paths. A file that cannot be read or that a newer program wrote is told to the user and raises.
std::unique_ptr<DorvConcreteMaterialCollectionClass>
LoadConcreteMaterialCollection(DorvObjectClass* parent, const QString& folder,
                               const LoadMaterialCollectionRecord& options, DorvProgressClass* progress);

// What the material reader does for the concrete catalogue: the combined library read as a concrete
// catalogue, and the upgrades of older concrete data.
const DorvReaderTables& ConcreteCatalogueReaderTables();
