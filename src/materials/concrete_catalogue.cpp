#include "materials/concrete_catalogue.h"

#include "base/dorv_exception.h"
#include "common/core/field_table.h"
#include "common/core/file_helpers.h"
#include "common/core/file_open_error.h"
#include "common/core/progress.h"
#include "common/core/xml_writer.h"
#include "common/settings/system_file_reading.h"
#include "materials/catalogue_file.h"
#include "materials/catalogue_lists.h"

#include <array>

namespace {

using namespace catalogue_lists;
using R = DorvConcreteMaterialCollectionSaveDataType;
using C = DorvConcreteMaterialCollectionClass;

// The current material's name lives in snapshots only; the file does not keep it.
const DorvFieldRow<R> collectionFields[] = {
    {"CurrentMaterialName", nullptr, dfr_RunTime, dcr_Keep,
     DorvField<&R::CurrentMaterialName, R::NameLength>()},
};

QString MaterialsCaption(const C&)
{
    return QStringLiteral("Saving Concrete material data");
}
QString TreatmentsCaption(const C&)
{
    return QStringLiteral("Saving Concrete treatment data");
}
QString GradesCaption(const C&)
{
    return QStringLiteral("Saving Concrete support grade data");
}

// The two record lists hold classes of one line of descent: each takes only its own kind.
bool IsMissingMaterial(const MatchMissingMaterialClass& record)
{
    return dynamic_cast<const MatchMissingConcreteMaterialClass*>(&record) != nullptr;
}
bool IsMissingSupportMaterial(const MatchMissingMaterialClass& record)
{
    return dynamic_cast<const MatchMissingSupportMaterialClass*>(&record) != nullptr;
}

// The older single library, then the oldest, stand in when the catalogue's own file is not there.
constexpr std::array<const char*, 2> combinedLibraryNames{"DorvMaterial.3dta", "DorvMaterial.3dt"};

// Before 3054 a concrete size could hold grades without names.
constexpr DorvUpgradeStep concreteSteps[] = {
    {3054, "ConcreteMaterialSizeClass",
     &DorvUpgradeWith<ConcreteMaterialSizeClass, &ConcreteMaterialSizeClass::UpdateModelVersion54>},
};
constexpr DorvRootSubstitution concreteRoots[] = {
    {"DorvMaterialCollectionClass", "DorvConcreteMaterialCollectionClass"},
    {"DorvCompMaterialCollectionClass", "DorvConcreteMaterialCollectionClass"},
};
constexpr DorvReaderTables concreteTables{.roots = concreteRoots, .steps = concreteSteps};

} // namespace

const DorvFieldTable<R>& R::Fields()
{
    static const DorvFieldTable<R> table("DorvConcreteMaterialCollectionClass", collectionFields);
    return table;
}

const DorvReaderTables& ConcreteCatalogueReaderTables()
{
    return concreteTables;
}

const DorvOwnedParts<C>& C::Parts()
{
    static constexpr DorvOwnedPart<C> parts[] = {
        DorvShowingProgress(&MaterialsCaption, DorvOwnedItems<&C::materials_>("materials", dow_Always)),
        DorvShowingProgress(&TreatmentsCaption, DorvOwnedItems<&C::treatments_>("treatments", dow_Always)),
        DorvShowingProgress(&GradesCaption, DorvOwnedItems<&C::grades_>("grades", dow_Always)),
        DorvOwnedItems<&C::missingMaterials_, dlp_None, nullptr, &IsMissingMaterial>("missingMaterials",
                                                                                     dow_Always),
        DorvOwnedItems<&C::missingSupportMaterials_, dlp_None, nullptr, &IsMissingSupportMaterial>(
            "missingSupportMaterials", dow_Always),
    };
    static constexpr DorvOwnedParts<C> table(parts, dpl_BeforeBase);
    return table;
}

QString C::FileNameFor(MaterialCodeTypeSet materialCode)
{
    return materialCode == mct_NewZealand ? QStringLiteral("DorvConcreteMaterialNZ.3dta")
                                          : QStringLiteral("DorvConcreteMaterial.3dta");
}

void C::CreateLists()
{
    Declared::CreateLists();
    currentMaterial_.Clear();
    materials_ = std::make_unique<ConcreteMaterialListClass>(this);
    treatments_ = std::make_unique<DorvConcreteTreatmentListClass>(this);
    grades_ = std::make_unique<ConcreteMaterialGradeListClass>(this);
    missingMaterials_ = std::make_unique<MatchMissingMaterialListClass>(this);
    missingSupportMaterials_ = std::make_unique<MatchMissingMaterialListClass>(this);
}

void C::ClearLists()
{
    Declared::ClearLists();
    currentMaterial_.Clear();
    // The replacements the user chose stay.
    for (DorvOwnedListBase* list : {static_cast<DorvOwnedListBase*>(materials_.get()),
                                    static_cast<DorvOwnedListBase*>(treatments_.get()),
                                    static_cast<DorvOwnedListBase*>(grades_.get())}) {
        if (list) {
            list->Clear();
        }
    }
}

int C::GetnumberOfMaterialsToImport() const
{
    int count = 0;
    for (const ConcreteMaterialClass* material : *materials_) {
        count += material->Getimport() ? 1 : 0;
    }
    return count;
}

ConcreteMaterialClass* C::CreateAndAddMaterial()
{
    std::unique_ptr<ConcreteMaterialClass> material = ConcreteMaterialClass::CreateMaterial(this);
    ConcreteMaterialClass* added = material.get();
    added->SetsortNumber(materials_->Add(std::move(material)));
    SetModified();
    return added;
}

DorvConcreteTreatmentClass* C::CreateAndAddTreatment()
{
    SetModified();
    return AddNew(*treatments_, this);
}

ConcreteMaterialGradeClass* C::CreateAndAddGrade()
{
    SetModified();
    return AddNew(*grades_, this);
}

void C::RemoveMaterial(ConcreteMaterialClass* material)
{
    RemoveFrom(*materials_, material);
    SetModified();
}

void C::RemoveTreatment(DorvConcreteTreatmentClass* treatment)
{
    RemoveFrom(*treatments_, treatment);
    SetModified();
}

void C::RemoveGrade(ConcreteMaterialGradeClass* grade)
{
    RemoveFrom(*grades_, grade);
    SetModified();
}

ConcreteMaterialClass* C::GetMaterialByName(const QString& name) const
{
    return FindByName(*materials_, name);
}

DorvConcreteTreatmentClass* C::GetTreatmentByName(const QString& name) const
{
    return FindByName(*treatments_, name);
}

ConcreteMaterialGradeClass* C::GetGradeByName(const QString& name) const
{
    return FindByName(*grades_, name);
}

bool C::MaterialNameAlreadyExists(const QString& name, const ConcreteMaterialClass* except) const
{
    return NameTakenBesides(*materials_, name, except);
}

bool C::TreatmentNameAlreadyExists(const QString& name, const DorvConcreteTreatmentClass* except) const
{
    return NameTakenBesides(*treatments_, name, except);
}

bool C::GradeNameAlreadyExists(const QString& name, const ConcreteMaterialGradeClass* except) const
{
    return NameTakenBesides(*grades_, name, except);
}

QString C::GetNextGradeName(const QString& name) const
{
    return NextFreeName(*grades_, name, u' ');
}

QString C::GetNextTreatmentName(const QString& name) const
{
    return NextFreeName(*treatments_, name, u'_');
}

MatchMissingMaterialClass* C::FindMatchMissingMaterial(const QString& missingName, bool createNew)
{
    return FindMatchMissingIn<MatchMissingConcreteMaterialClass>(*missingMaterials_, missingName, createNew);
}

MatchMissingMaterialClass* C::CreateAndAddMatchMissingMaterial(const QString& missingName)
{
    return AddMatchMissingTo<MatchMissingConcreteMaterialClass>(*missingMaterials_, missingName);
}

MatchMissingMaterialClass* C::FindMatchMissingSupportMaterial(const QString& missingName, bool createNew)
{
    return FindMatchMissingIn<MatchMissingSupportMaterialClass>(*missingSupportMaterials_, missingName,
                                                                createNew);
}

void C::SortMaterials(int order)
{
    if (order == 2) {
        materials_->Sort([](const DorvObjectClass* a, const DorvObjectClass* b) {
            return static_cast<const ConcreteMaterialClass*>(a)->GetsortNumber() <
                   static_cast<const ConcreteMaterialClass*>(b)->GetsortNumber();
        });
        return;
    }
    SortByName(*materials_, order);
}

void C::SortTreatments(int order)
{
    SortByName(*treatments_, order);
}

void C::ResetImportFlag(ResetImportFlagTypeSet kind, bool state)
{
    for (ConcreteMaterialClass* material : *materials_) {
        if (kind == rift_All) {
            material->Setimport(state);
        }
        material->ResetImportFlag(kind, state);
    }
}

void C::FixUpTreatmentData()
{
    CallOnEach(*materials_, &ConcreteMaterialClass::FixUpTreatmentData);
}

void C::StoreSaveTreatmentData()
{
    CallOnEach(*materials_, &ConcreteMaterialClass::StoreSaveTreatmentData);
}

void C::UpdateMaterialsTreatmentList()
{
    CallOnEach(*materials_, &ConcreteMaterialClass::UpdateTreatmentList);
}

bool C::ValidateGrades(bool showError)
{
    for (ConcreteMaterialGradeClass* grade : *grades_) {
        if (!grade->ValidateAllData(showError)) {
            return false;
        }
    }
    return true;
}

void C::RestoreItUndoRedoList(DorvOwnedListBase& list, DorvStream& stream)
{
    list.Clear();
    RestoreItUndoRedoItems(stream);
    DoAfterRestoreItUndoRedo();
}

void C::RestoreItUndoRedoMaterials(DorvStream& stream)
{
    RestoreItUndoRedoList(*materials_, stream);
    for (ConcreteMaterialClass* material : *materials_) {
        material->SetToRedraw();
    }
}

void C::RestoreItUndoRedoTreatments(DorvStream& stream)
{
    RestoreItUndoRedoList(*treatments_, stream);
}

void C::RestoreItUndoRedoGrades(DorvStream& stream)
{
    RestoreItUndoRedoList(*grades_, stream);
}

std::vector<DorvTreatmentClass*> C::GetCatalogueTreatments() const
{
    return {treatments_->begin(), treatments_->end()};
}

DorvTreatmentClass* C::FindTreatment(SpanMaterialTypeSet kind, const QString& name) const
{
    if (kind == smt_Concrete) {
        return GetTreatmentByName(name);
    }
    const auto* library = GetParent<DorvTreatmentLibrary>();
    return library ? library->FindTreatment(kind, name) : nullptr;
}

void C::StoreSaveData()
{
    Declared::StoreSaveData();
    // The name itself: a name that reads like an escape ("&amp;") must find its material again.
    if (const ConcreteMaterialClass* material = currentMaterial_.Get()) {
        data_.CurrentMaterialName = material->Getname().left(Record::NameLength);
    }
}

void C::SaveXMLAttributes(DorvXmlAttributes& attributes)
{
    Declared::SaveXMLAttributes(attributes);
    AddVersionNumber(attributes);
}

void C::RenumberComponents()
{
    Declared::RenumberComponents();
    materials_->RenumberItems();
    for (ConcreteMaterialClass* material : *materials_) {
        material->RenumberComponents();
    }
    treatments_->RenumberItems();
    grades_->RenumberItems();
}

void C::FixUp()
{
    Declared::FixUp();
    for (ConcreteMaterialClass* material : *materials_) {
        material->FixUp();
    }
    currentMaterial_.Set(GetMaterialByName(data_.CurrentMaterialName));
}

void C::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    Declared::PastePropertiesTo(target, copyName);
    auto* catalogue = dynamic_cast<C*>(&target);
    if (!catalogue) {
        return;
    }
    for (ConcreteMaterialClass* material : *materials_) {
        material->PastePropertiesTo(*catalogue->CreateAndAddMaterial(), true);
    }
}

void C::SaveCollection(const QString& folder, MaterialCodeTypeSet materialCode, DorvProgressClass* progress)
{
    SaveToFile(folder + FileNameFor(materialCode), progress);
}

// -------------------- Loading --------------------

namespace {

// The file the catalogue is read from: its own, else the combined library; empty when neither is there.
QString CatalogueSourceFile(const QString& folder, const QString& ownName)
{
    QString found = FindFileIgnoringCase(folder, ownName);
    for (const char* combined : combinedLibraryNames) {
        if (!found.isEmpty()) {
            break;
        }
        found = FindFileIgnoringCase(folder, QString::fromLatin1(combined));
    }
    return found;
}

} // namespace

std::unique_ptr<C> LoadConcreteMaterialCollection(DorvObjectClass* parent, const QString& folder,
                                                  const LoadMaterialCollectionRecord& options,
                                                  DorvProgressClass* progress)
{
    auto catalogue = DorvCreate<C>(parent);
    const QString ownName = C::FileNameFor(options.MaterialCodeType);
    const QString fileName = CatalogueSourceFile(folder, ownName);
    if (fileName.isEmpty()) {
        // There is no older concrete data to import: an empty catalogue, not written.
        return catalogue;
    }
    if (progress) {
        progress->SetCaption(QStringLiteral("Loading Concrete Material data"));
    }
    std::unique_ptr<C> read =
        ReadCatalogueFile(fileName, *catalogue, parent, progress, QStringLiteral("concrete catalogue"));
    read->RenumberComponents();
    read->SetDataPaths(folder, folder, ownName);
    read->ReSetModified();
    return read;
}
