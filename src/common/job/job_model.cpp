#include "common/job/job_model.h"

#include "base/dorv_exception.h"
#include "common/core/field_table.h"
#include "common/core/file_helpers.h"
#include "common/core/file_open_error.h"
#include "common/core/job_archive.h"
#include "common/core/module_readers.h"
#include "common/core/natural_sort.h"
#include "common/core/object_reader.h"
#include "common/core/progress.h"
#include "common/core/text_helpers.h"
#include "common/job/common_base_model.h"
#include "common/job/job_data.h"
#include "common/job/member_models.h"
#include "common/settings/settings_record.h"

#include <QFileInfo>

#include <array>
#include <cmath>

namespace {

using R = DorvModelSaveDataType;
using M = DorvModelClass;

constexpr std::array<DorvFieldRow<R>, 1> modelFields{{
    {"CurrentUserName", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::CurrentUserName, R::UserNameLength>()},
}};

QString ExistingFile(const QString& folder, const QString& name)
{
    return folder.isEmpty() ? QString() : FindFileIgnoringCase(folder, name);
}

using S = DorvModelSystemDataSaveDataType;

// clang-format off
// A paste takes the code, the stress and the state; the profile choice and the update dates stay.
constexpr std::array<DorvFieldRow<S>, 9> modelSystemFields{{
    {"MaterialCodeType", nullptr, dfr_File, dcr_Copy, DorvField<&S::MaterialCodeType>(), dww_NotDefault},
    {"AllowableStress", nullptr, dfr_File, dcr_Copy, DorvField<&S::AllowableStress>(), dww_NotDefault},
    {"StateType", nullptr, dfr_File, dcr_Copy, DorvField<&S::StateType>(), dww_NotDefault},
    {"UseClientProfile", nullptr, dfr_File, dcr_Keep, DorvField<&S::UseClientProfile>(), dww_NotDefault},
    {"ClientProfileType", nullptr, dfr_File, dcr_Keep, DorvField<&S::ClientProfileType>(), dww_NotDefault,
     nullptr, nullptr, dff_ExactCase},
    {"ClientProfileName", nullptr, dfr_File, dcr_Keep, DorvField<&S::ClientProfileName, S::ProfileNameLength>()},
    {"UserTimberProfileDefault", nullptr, dfr_File, dcr_Keep, DorvField<&S::UserTimberProfileDefault>(),
     dww_NotDefault},
    {"TimberLastUpdated", nullptr, dfr_File, dcr_Keep, DorvField<&S::TimberLastUpdated>(DorvDateTimeField{})},
    {"ConnectionLastUpdated", nullptr, dfr_File, dcr_Keep,
     DorvField<&S::ConnectionLastUpdated>(DorvDateTimeField{})},
}};
// clang-format on

} // namespace

const DorvFieldTable<S>& S::Fields()
{
    static const DorvFieldTable<S> table("DorvModelSystemDataClass", modelSystemFields);
    return table;
}

void DorvModelSystemDataClass::SetmaterialCodeType(MaterialCodeTypeSet code)
{
    if (code == data_.MaterialCodeType) {
        return;
    }
    data_.MaterialCodeType = code;
    data_.StateType = code == mct_NewZealand ? st_Nz : st_Vic;
    SetModified();
}

void DorvModelSystemDataClass::SetallowableStress(double stress)
{
    if (std::fabs(stress - data_.AllowableStress) > DorvFieldTolerance) {
        data_.AllowableStress = stress;
        SetModified();
    }
}

void DorvModelSystemDataClass::SetstateType(StateTypeSet state)
{
    if (state != data_.StateType) {
        data_.StateType = state;
        SetModified();
    }
}

void DorvModelSystemDataClass::UpdateDefaultData(const DorvSystemDataClass& systemData)
{
    data_.MaterialCodeType = systemData.GetmaterialCodeType();
    data_.AllowableStress = systemData.GetallowableStress();
}

const DorvFieldTable<R>& R::Fields()
{
    static const DorvFieldTable<R> table("DorvModelClass", modelFields);
    return table;
}

DorvModelClass::~DorvModelClass() = default;

const DorvOwnedParts<DorvModelClass>& DorvModelClass::Parts()
{
    static constexpr DorvOwnedPart<M> parts[] = {
        DorvInFileAt(1, DorvOwnedItems<&M::p_RevisionList, dlp_Append, &M::CreateAndAddRevision>("revisions",
                                                                                                 dow_Always)),
        DorvInFileAt(0, DorvOwnedSlot<&M::p_ModelSystemData>("modelSystemData", dow_Always, true)),
    };
    static constexpr DorvOwnedParts<M> table(parts, dpl_BeforeBase);
    return table;
}

void DorvModelClass::CreateLists()
{
    Declared::CreateLists();
    p_RevisionList = std::make_unique<DorvRevisionListClass>(this);
}

void DorvModelClass::CreateOwnedObjects()
{
    Declared::CreateOwnedObjects();
    SetOwned(p_ModelSystemData, DorvCreate<DorvModelSystemDataClass>(this));
}

void DorvModelClass::SaveXMLAttributes(DorvXmlAttributes& attributes)
{
    Declared::SaveXMLAttributes(attributes);
    AddVersionNumber(attributes);
}

void DorvModelClass::RenumberComponents()
{
    Declared::RenumberComponents();
    p_RevisionList->RenumberItems();
}

void DorvModelClass::FixUp()
{
    Declared::FixUp();
    for (DorvRevisionClass* revision : *p_RevisionList) {
        revision->FixUp();
    }
    p_ModelSystemData->FixUp();
}

void DorvModelClass::SaveToFile(const QString& fileName, DorvProgressClass* progress)
{
    Declared::SaveToFile(fileName + GetdataExtensionXML(), progress);
}

void DorvModelClass::SetcurrentUserName(const QString& name)
{
    StoreCutText(data_.CurrentUserName, name, R::UserNameLength);
}

void DorvModelClass::LoadCommonCollections(const QString& databasePath, bool autoSave,
                                           DorvProgressClass* progress)
{
    const DorvMaterialLibraryLoader* loader = DorvFindMaterialLibraryLoader();
    if (!loader) {
        return;
    }
    SetOwned(p_MaterialCollection,
             (*loader)({this, databasePath, autoSave, p_ModelSystemData->GetmaterialCodeType(), progress}));
}

// -------------------- Revisions --------------------

DorvRevisionClass* DorvModelClass::CreateAndAddRevision()
{
    auto revision = DorvCreate<DorvRevisionClass>(this);
    DorvRevisionClass* added = revision.get();
    p_RevisionList->Add(std::move(revision));
    added->Setnumber(p_RevisionList->count());
    SetModified();
    return added;
}

void DorvModelClass::RemoveRevision(const DorvRevisionClass* revision)
{
    p_RevisionList->Remove(revision);
    SetModified();
}

DorvRevisionClass* DorvModelClass::GetRevisionByName(const QString& name) const
{
    for (DorvRevisionClass* revision : *p_RevisionList) {
        if (revision->Getname() == name) {
            return revision;
        }
    }
    return nullptr;
}

bool DorvModelClass::RevisionNameAlreadyExists(const QString& name, const DorvRevisionClass* revision) const
{
    return std::any_of(p_RevisionList->begin(), p_RevisionList->end(), [&](const DorvRevisionClass* other) {
        return other != revision && other->Getname().compare(name, Qt::CaseInsensitive) == 0;
    });
}

QString DorvModelClass::GetNextRevisionName(const QString& name) const
{
    for (int n = 1;; ++n) {
        const QString candidate = name + u'_' + QString::number(n);
        if (!RevisionNameAlreadyExists(candidate, nullptr)) {
            return candidate;
        }
    }
}

void DorvModelClass::SortRevisions(int sortIndex)
{
    if (sortIndex == 0) {
        p_RevisionList->Sort([](const DorvObjectClass* left, const DorvObjectClass* right) {
            return MarkNameGreater(right->Getname(), left->Getname());
        });
    } else if (sortIndex == 1) {
        p_RevisionList->Sort([](const DorvObjectClass* left, const DorvObjectClass* right) {
            return MarkNameGreater(left->Getname(), right->Getname());
        });
    }
}

// -------------------- Modules --------------------

void DorvModelClass::SetModule(DorvJobModule module, std::unique_ptr<DorvCommonBaseModelClass> model)
{
    SetOwned(modules_[module], std::move(model));
}

DorvCommonBaseModelClass* DorvModelClass::GetcurrentModel() const
{
    return currentModule_ ? modules_[*currentModule_].get() : nullptr;
}

void DorvModelClass::SetcurrentModel(const DorvCommonBaseModelClass* model)
{
    currentModule_.reset();
    for (const DorvJobModule module : DorvModuleSaveOrder) {
        if (model && modules_[module].get() == model) {
            currentModule_ = module;
        }
    }
}

void DorvModelClass::RestoreModels(bool allModels, const QString& databasePath, const QString& fileName,
                                   const QString& dataPath, DorvProgressClass* progress)
{
    const bool packed = dataPath.contains(QStringLiteral("(backup"), Qt::CaseInsensitive) &&
                        QFileInfo(JobArchivePath(dataPath, fileName)).isFile() &&
                        UnzipJobFiles(dataPath, fileName);
    for (const DorvJobModule module : DorvModuleRestoreOrder) {
        const DorvModuleLoader* loader = DorvFindModuleLoader(module);
        if (!loader || (!allModels && currentModule_ != module) ||
            ExistingFile(dataPath, fileName + DorvModuleExtension(module)).isEmpty()) {
            continue;
        }
        std::unique_ptr<DorvCommonBaseModelClass> loaded =
            (*loader)({this, dataPath, fileName, databasePath, progress});
        if (!loaded) {
            continue;
        }
        DorvCommonBaseModelClass* stored = loaded.get();
        SetModule(module, std::move(loaded));
        stored->FixUpAfterLoading(databasePath, progress, false, nullptr);
        stored->SetModified();
    }
    if (packed) {
        ZipJobFileSet(dataPath, fileName, true, false);
    }
}

bool DorvModelClass::SaveToFileAll(const QString& fileName, DorvProgressClass* progress)
{
    for (const DorvJobModule module : DorvModuleSaveOrder) {
        DorvCommonBaseModelClass* model = modules_[module].get();
        if (!model || !model->Getmodified()) {
            continue;
        }
        const QString file = fileName + model->GetdataExtensionXML();
        try {
            // Whoever may write anyway (the administrator) still keeps a file the user made read-only.
            if (FileHasAttributes(file, QStringLiteral("R"))) {
                throw EFCreateError(QStringLiteral("The file is read-only."));
            }
            model->SaveToFile(fileName, progress);
        } catch (const EDorvException& error) {
            // Writing clears the change marks as it goes; the module is still to be saved.
            model->SetModified();
            DorvTellNotWritten(file, error.message());
            return false;
        }
    }
    return true;
}

// -------------------- Loading --------------------

namespace {

// Writes the upgraded top model at once, so that later loads no longer need the job data's revisions.
void SaveUpgradedModel(DorvModelClass& model, const DorvJobModelLoad& load)
{
    if (IsDirectoryReadOnly(load.dataPath)) {
        return;
    }
    const QString file = DorvMemberModelFilePath(load.dataPath, load.fileName, model.GetdataExtensionXML());
    try {
        model.DorvBaseModelClass::SaveToFile(file, load.progress);
    } catch (const EDorvException& error) {
        DorvTellNotWritten(file, error.message());
    }
}

void LoadModules(DorvModelClass& model, const DorvJobModelLoad& load)
{
    for (const DorvJobModule module : DorvModuleLoadOrder) {
        const DorvModuleLoader* loader = DorvFindModuleLoader(module);
        if (!loader) {
            continue;
        }
        const QString fileName = load.fileName + DorvModuleExtension(module);
        const bool recovered = load.recover && !ExistingFile(load.recoveryPath, fileName).isEmpty();
        const QString folder = recovered ? load.recoveryPath : load.dataPath;
        std::unique_ptr<DorvCommonBaseModelClass> loaded =
            (*loader)({&model, folder, load.fileName, load.databasePath, load.progress});
        if (!loaded) {
            continue;
        }
        DorvCommonBaseModelClass* stored = loaded.get();
        model.SetModule(module, std::move(loaded));
        stored->FixUpAfterLoading(load.databasePath, load.progress, true, nullptr);
    }
}

} // namespace

std::unique_ptr<DorvModelClass> LoadJobModel(const DorvJobModelLoad& load)
{
    const QString extension = QString::fromLatin1(DorvModelClass::DataExtension);
    const QString path = DorvMemberModelFilePath(load.dataPath, load.fileName, extension);
    if (path.isEmpty()) {
        const QString refused = load.dataPath + load.fileName + extension;
        ShowFileOpenError(refused, foeJobFileCannotOpen);
        throw EFOpenError(QStringLiteral("\"%1\" is no file of the job folder.").arg(refused));
    }
    std::unique_ptr<DorvModelClass> model;
    if (QFileInfo(path).isFile()) {
        StartProgress(load.progress, QStringLiteral("Loading Model data"), 0, 100);
        model =
            DorvReadJobFile<DorvModelClass>(path, DorvReaderFactoryOf<DorvReadModelClass>(), load.progress);
        model->Setname(load.fileName);
        model->ReSetModified();
    } else {
        model = DorvCreate<DorvModelClass>(nullptr);
    }
    model->SetDataPaths(load.databasePath, load.dataPath, load.fileName);
    model->LoadCommonCollections(load.databasePath, true, load.progress);
    if (model->GetversionNumber() < DorvModelClass::RevisionsInModelVersion) {
        if (load.job) {
            load.job->UpdateDataVer50([&model] { return model->CreateAndAddRevision(); });
        }
        SaveUpgradedModel(*model, load);
    }
    LoadModules(*model, load);
    model->RenumberComponents();
    model->FixUp();
    model->ReSetModified();
    model->SetcurrentUserName(load.currentUserName);
    return model;
}

void RegisterJobModelClasses()
{
    DorvObjectClass::RegisterClass<DorvModelSystemDataClass>();
    DorvObjectClass::RegisterClass<DorvModelClass>();
}
