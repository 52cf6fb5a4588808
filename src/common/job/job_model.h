#pragma once

// DorvModelClass, the top model of a job: the job's revisions and the eight module models, and the file
// set of a job - which files are read in what order and from where (the job folder, or the crash-recovery
// folder for module files), the upgrade of older top model files, and which files a save writes.
// Module models come through the loaders that the modules register (module_registry.h).

#include "common/core/base_model.h"
#include "common/core/material_types.h"
#include "common/core/owned_parts.h"
#include "common/job/common_model.h"
#include "common/job/member.h"
#include "common/job/module_registry.h"
#include "common/job/revision.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>

class DorvJobClass;
class DorvProgressClass;
class DorvSystemDataClass;

struct DorvModelSystemDataSaveDataType
{
    static constexpr int ProfileNameLength = 80;

    MaterialCodeTypeSet MaterialCodeType = mct_Australia;
    double AllowableStress = 1.0;
    StateTypeSet StateType = st_Vic;
    bool UseClientProfile = false;
    TavioProfileTypeSet ClientProfileType = spt_Tavio;
    QString ClientProfileName;
    bool UserTimberProfileDefault = false;
    double TimberLastUpdated = 0;
    double ConnectionLastUpdated = 0;

    static const DorvFieldTable<DorvModelSystemDataSaveDataType>& Fields();
};

// The job's own model settings, which override the suite's for this job: a new job copies them from the
// settings, a loaded job keeps its own.
class DorvModelSystemDataClass : public DorvDeclaredFields<DorvObjectClass, DorvModelSystemDataSaveDataType>
{
public:
    using Declared::Declared;

    MaterialCodeTypeSet GetmaterialCodeType() const { return data_.MaterialCodeType; }
    double GetallowableStress() const { return data_.AllowableStress; }
    StateTypeSet GetstateType() const { return data_.StateType; }
    QString GetclientProfileName() const { return data_.ClientProfileName; }
    TavioProfileTypeSet GetclientProfileType() const { return data_.ClientProfileType; }

    // A changed code also sets the state: New Zealand for the New Zealand code, Victoria for the
    // Australian one. Each setter marks a change.
    void SetmaterialCodeType(MaterialCodeTypeSet code);
    // Values within 1e-6 of the one held are no change.
    void SetallowableStress(double stress);
    void SetstateType(StateTypeSet state);
    // Takes the code and the allowable stress of the settings.
    void UpdateDefaultData(const DorvSystemDataClass& systemData);
};

struct DorvModelSaveDataType
{
    static constexpr int UserNameLength = 80;

    QString CurrentUserName; // snapshots only

    static const DorvFieldTable<DorvModelSaveDataType>& Fields();
};

class DorvModelClass : public DorvDeclaredFields<DorvBaseModelClass, DorvModelSaveDataType, DorvModelClass>,
                       public DorvMemberJobModel,
                       public DorvJobCatalogueOwner
{
public:
    using Declared::Declared;
    ~DorvModelClass() override;

    static constexpr const char* DataExtension = ".3MOD";
    // Top model files older than this hold no revisions of their own: the job data's are taken.
    static constexpr int32_t RevisionsInModelVersion = 3049;

    // -------------------- Revisions --------------------

    int GetnumberOfRevisions() const { return p_RevisionList->count(); }
    // 1-based.
    DorvRevisionClass* GetRevision(int index) const { return p_RevisionList->GetItem(index); }
    const DorvRevisionListClass& GetrevisionList() const { return *p_RevisionList; }
    // A new revision at the end, numbered with the new count; the model is marked modified.
    DorvRevisionClass* CreateAndAddRevision();
    void RemoveRevision(const DorvRevisionClass* revision);
    // The first revision named exactly `name`, letter case included; nullptr when none is.
    DorvRevisionClass* GetRevisionByName(const QString& name) const override;
    // Whether a revision other than `revision` has the name, letter case aside.
    bool RevisionNameAlreadyExists(const QString& name, const DorvRevisionClass* revision) const;
    // name + "_" + the smallest n from 1 that no revision uses (letter case aside).
    QString GetNextRevisionName(const QString& name) const;
    // 0: by name in natural order; 1: the reverse; any other value leaves the order.
    void SortRevisions(int sortIndex);

    // -------------------- Modules --------------------

    // nullptr while the module has no model (no loader registered, or a job not loaded).
    DorvCommonBaseModelClass* GetModule(DorvJobModule module) const { return modules_[module].get(); }
    // Replaces the module's model (freeing the one held); the top model becomes its parent. A replaced
    // current model hands that role to its successor.
    void SetModule(DorvJobModule module, std::unique_ptr<DorvCommonBaseModelClass> model);
    // The model of the module window that is open; nullptr when none is.
    DorvCommonBaseModelClass* GetcurrentModel() const;
    // A model that is none of the job's modules clears the current model.
    void SetcurrentModel(const DorvCommonBaseModelClass* model);
    // Reads the module files of `dataPath` again (the re-reading order) - every module's, or with
    // `allModels` false the current model's only - each replacing its module's model, marked modified.
    // A backup folder (its name holds "(backup") that keeps the job in its archive is unpacked first
    // and packed again afterwards. A file that cannot be read is told by its loader and raises.
    void RestoreModels(bool allModels, const QString& databasePath, const QString& fileName,
                       const QString& dataPath, DorvProgressClass* progress);
    // Saves each modified module model to fileName + its extension, in the save order. The first file
    // that cannot be written stops the save: the user is told which file failed, the files written
    // before it are complete and that module keeps its change mark. False then.
    bool SaveToFileAll(const QString& fileName, DorvProgressClass* progress);

    // -------------------- Catalogues --------------------

    // The material library of the database folder; nullptr while none is loaded.
    DorvObjectClass* GetmaterialCollection() const { return p_MaterialCollection.get(); }
    // Replaces the material library by the one of `databasePath` for the job's design code (through the
    // registered loader; without one the job holds none).
    void LoadCommonCollections(const QString& databasePath, bool autoSave, DorvProgressClass* progress);

    // -------------------- What members and modules ask --------------------

    QString GetcurrentUserName() const override { return data_.CurrentUserName; }
    // Stores up to 80 characters; marks nothing.
    void SetcurrentUserName(const QString& name);
    DorvModelSystemDataClass& GetmodelSystemData() const { return *p_ModelSystemData; }
    MaterialCodeTypeSet GetmodelMaterialCodeType() const override
    {
        return p_ModelSystemData->GetmaterialCodeType();
    }
    double GetmodelAllowableStress() const override { return p_ModelSystemData->GetallowableStress(); }
    // The job's bolt catalogue; none is kept yet.
    DorvObjectClass* GetboltCollection() const override { return nullptr; }

    // -------------------- File --------------------

    QString GetdataExtensionXML() const override { return QString::fromLatin1(DataExtension); }
    // Writes fileName + ".3MOD"; the file that was there is replaced only by a complete one.
    void SaveToFile(const QString& fileName, DorvProgressClass* progress) override;

    void CreateLists() override;
    void CreateOwnedObjects() override;
    void SaveXMLAttributes(DorvXmlAttributes& attributes) override;
    void RenumberComponents() override;
    void FixUp() override;

    static const DorvOwnedParts<DorvModelClass>& Parts();

private:
    std::unique_ptr<DorvRevisionListClass> p_RevisionList;
    std::unique_ptr<DorvModelSystemDataClass> p_ModelSystemData;
    // Loaded from the database folder, never written into the job's files.
    std::unique_ptr<DorvObjectClass> p_MaterialCollection;
    std::array<std::unique_ptr<DorvCommonBaseModelClass>, DorvJobModuleCount> modules_;
    // Held as the module, so that a freed model never leaves a dangling current model.
    std::optional<DorvJobModule> currentModule_;
};

// What a job load is given. `job` is the job data loaded before (its revisions go to top model files
// older than 3049). With `recover`, a module file present in `recoveryPath` is read from there.
struct DorvJobModelLoad
{
    QString databasePath;
    QString dataPath;
    QString fileName;
    const DorvJobClass* job = nullptr;
    bool recover = false;
    QString recoveryPath;
    QString currentUserName;
    DorvProgressClass* progress = nullptr;
};

// Loads the job's top model and its modules (the module load order). A top model file made by a newer
// version or one that cannot be read is told once and raises before anything else is read; so does a
// file name that would lead outside the job folder, and a module file its loader cannot read. A top model
// older than 3049, or none at all, takes the job data's revisions and is written again unless the job
// folder is read-only.
std::unique_ptr<DorvModelClass> LoadJobModel(const DorvJobModelLoad& load);

// Registers the model settings and the top model.
void RegisterJobModelClasses();
