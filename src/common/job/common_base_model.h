#pragma once

// DorvCommonBaseModelClass, the base of the eight module models of a job. A module model is one file of
// the job and owns the module's members ("marks"): the member list in display order, the deleted members
// that can be recovered, and the member schedules. It keeps the current member of the module's editor,
// names and numbers the alternatives of a member, moves members between the member list and the deleted
// list, sorts the member list with every alternative behind its primary member, and writes itself to
// data files and snapshots. Every other link to a member (current, last, previous, copy-from) is a
// DorvLink, so a member freed anywhere leaves none of them dangling.
//
// DorvCommonModelSystemDataClass is a module's own model settings.

#include "common/core/base_model.h"
#include "common/core/declared_fields.h"
#include "common/core/editing_types.h"
#include "common/core/member_types.h"
#include "common/core/object_link.h"
#include "common/core/owned_parts.h"
#include "common/job/member.h"
#include "common/job/member_ordering.h"
#include "common/job/member_schedule.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class DorvCalculationProgressWindow;
class DorvCommonDataCollectionClass;
class DorvCommonModelCollectionClass;
class DorvProgressClass;
class DorvScheduleViewDataClass;
class DorvSystemDataClass;
class TDorvOpenGLBase;

struct DorvCommonModelSystemDataSaveDataType
{
    DesignMethodTypeSet MarkDesignMethod = dmt_PermissibleStress;

    static const DorvFieldTable<DorvCommonModelSystemDataSaveDataType>& Fields();
};

class DorvCommonModelSystemDataClass
    : public DorvDeclaredFields<DorvObjectClass, DorvCommonModelSystemDataSaveDataType>
{
public:
    using Declared::Declared;

    DesignMethodTypeSet GetmarkDesignMethod() const { return data_.MarkDesignMethod; }
    // Stores a changed method and marks the settings modified.
    void SetmarkDesignMethod(DesignMethodTypeSet method);
    // Takes the defaults of a new job's settings; modules fill it.
    virtual void UpdateDefaultData(const DorvSystemDataClass* /*systemData*/) {}
};

struct DorvCommonBaseModelSaveDataType
{
    static constexpr int NameLength = 25;

    int32_t CurrentMemberIndex = 0;
    int32_t LastMemberIndex = 0;
    int32_t CopyFromMemberIndex = 0;
    int32_t LastSortingIndex = 0;
    QString CurrentMemberName;
    bool PrintCriticalOnly = false;
    QString ModelName;
    QString TopMarkName;
    QString LastMarkName;

    static const DorvFieldTable<DorvCommonBaseModelSaveDataType>& Fields();
};

class DorvCommonBaseModelClass
    : public DorvDeclaredFields<DorvBaseModelClass, DorvCommonBaseModelSaveDataType,
                                DorvCommonBaseModelClass>,
      public DorvMemberOwnerModel
{
public:
    DorvCommonBaseModelClass(DorvCreateKey key, DorvObjectClass* parent);
    ~DorvCommonBaseModelClass() override;

    static constexpr int NameLength = DorvCommonBaseModelSaveDataType::NameLength;

    // --- Lists and lookups ---

    const DorvMemberListClass& GetmemberList() const override { return *memberList_; }
    const DorvMemberListClass& GetdeletedMemberList() const override { return *deletedMemberList_; }
    const DorvMemberScheduleListClass& GetmemberScheduleList() const { return *memberScheduleList_; }
    // 1-based; outside the list they raise the list error.
    DorvMemberClass* GetMember(int index) const { return memberList_->GetItem(index); }
    DorvMemberClass* GetDeletedMember(int index) const { return deletedMemberList_->GetItem(index); }
    // 1-based; nullptr outside the list, as the members asking for their schedule expect.
    DorvMemberScheduleClass* GetMemberSchedule(int index) const override;
    int GetnumberOfMembers() const { return memberList_->count(); }
    int GetnumberOfDeletedMembers() const { return deletedMemberList_->count(); }
    int GetnumberOfMemberSchedules() const override { return memberScheduleList_->count(); }
    // The text of the note of the common data called exactly `name`; empty without common data or note.
    QString GetStandardNoteText(const QString& name) const override;

    // The module's common data and default member models as loaded; nullptr until the module loads them.
    DorvCommonDataCollectionClass* GetcommonDataCollection() const { return commonDataCollection_.get(); }
    DorvCommonModelCollectionClass* GetcommonModelCollection() const { return commonModelCollection_.get(); }
    // Writes the common data to databasePath + GetCommonDataFileName; nothing for a module without a
    // common data file or without common data loaded. False when the write failed (it was told).
    bool SaveCommonDataCollection(const QString& databasePath, DorvProgressClass* progress);
    // Copies the module's common data from another database folder into the settings' one.
    void UpdateCommonCollections(DorvObjectClass* parent, const QString& sourceDatabasePath, bool zip,
                                 DorvSystemDataClass* systemData, DorvProgressClass* progress);

    // The first member whose mark equals `name` without regard to case; nullptr when none does.
    DorvMemberClass* GetMemberByMarkName(const QString& name) const;
    DorvMemberClass* GetDeletedMemberByMarkName(const QString& name) const;
    DorvMemberClass* GetFirstUndeletedMember() const;
    DorvMemberClass* GetFirstAlternativeMember(const DorvMemberClass* source) const;
    DorvMemberClass* GetFirstMembersByType(MemberTypeSet memberType, const DorvMemberClass* source) const;
    // The member edited last; of equal dates the first; members never edited are not taken.
    DorvMemberClass* GetLastEditedMember() const;
    // One more than the highest input index of the member list; 1 for an empty list.
    int32_t GetNextInputIndex() const;

    int GetnumberOfSelectedMembers() const;
    int GetnumberOfSelectedDeletedMembers() const;
    int GetnumberOfSourceMembers() const;
    int GetNumberOfMembersWithStatus(MemberStatusTypeSet status) const;
    int GetNumberOfDelSourceMembersWithStatus(MemberStatusTypeSet status) const;
    // The alternatives of `member`, in the deleted list when `deleted`, else in the member list.
    int NumberOfAlternativeMembers(const DorvMemberClass* member, bool deleted) const;
    int NumberOfAlternativeMembersToPrint(const DorvMemberClass* member) const;
    int NumberOfMembersByType(MemberTypeSet memberType, const DorvMemberClass* source) const;

    // --- Current member, names and settings ---

    DorvMemberClass* GetcurrentMember() const { return currentMember_.Get(); }
    // A different member: the old one drops the results it no longer needs and becomes the previous
    // member, the model is marked modified, and a named member that is no frame is to be calculated.
    void SetcurrentMember(DorvMemberClass* member);
    DorvMemberClass* GetlastMember() const { return lastMember_.Get(); }
    DorvMemberClass* GetpreviousMember() const { return previousMember_.Get(); }
    DorvMemberClass* GetcopyFromMember() const { return copyFromMember_.Get(); }
    void SetcopyFromMember(DorvMemberClass* member) { copyFromMember_ = member; }
    bool GetcanCopyFrom() const { return !copyFromMember_.isEmpty(); }

    // The three names keep their first 25 characters and mark nothing.
    QString GetcurrentMemberName() const { return data_.CurrentMemberName; }
    void SetcurrentMemberName(const QString& name);
    QString GettopMarkName() const { return data_.TopMarkName; }
    void SettopMarkName(const QString& name);
    QString GetlastMarkName() const { return data_.LastMarkName; }
    void SetlastMarkName(const QString& name);
    QString GetModelName() const { return data_.ModelName; }
    void SetModelName(const QString& name);
    bool GetprintCriticalOnly() const { return data_.PrintCriticalOnly; }
    // Stores a changed value and marks the model modified.
    void SetprintCriticalOnly(bool value);
    int32_t GetlastSortingIndex() const { return data_.LastSortingIndex; }
    // The model or any of its members, deleted ones included, is modified.
    bool GetisModified() const;

    DorvCommonModelSystemDataClass* GetmodelSystemData() const { return modelSystemData_.get(); }
    // The settings handed over when the model was made for a job; a link, never owned.
    DorvSystemDataClass* GetdorvSystemData() const;
    void SetdorvSystemData(DorvSystemDataClass* systemData);

    // True when another member of the member list (isDeleted false) or else of the deleted list
    // (isDeleted true) has the mark without regard to case; `isDeleted` is left alone otherwise.
    bool MemberMarkNameAlreadyExists(const QString& name, const DorvMemberClass* member,
                                     bool& isDeleted) const;

    // --- Alternatives ---

    QString GetNextAlternativeMemberMarkName(const QString& markName, MemberTypeSet memberType) const;
    // After `member` was renamed from `oldName`, its alternatives take the new name in theirs.
    void RenameAlternativeMembers(DorvMemberClass* member, const QString& oldName);
    // Names and numbers the family's alternatives from 1 in input order.
    void RefreshAlternativeMembersMarkNames(DorvMemberClass* member);
    // Numbers the family's alternatives from 1 in input order, names unchanged.
    void UpdateAlternativeIndexes(DorvMemberClass* member);
    // Names and numbers the alternatives of every family (files of older versions).
    void UpdateAlternativeIndexesV23();
    // The alternative and its source member change places: mark, type and creation date.
    void MakePrimaryMember(DorvMemberClass* alternative);

    // --- Lists of members ---

    // Makes a member of the module's class and adds it; the base makes none.
    virtual DorvMemberClass* CreateAndAddMember(bool /*deleted*/) { return nullptr; }
    // Moves the member (and its alternatives) to the end of the deleted list. The current member is
    // left as it is: the caller chooses the next one.
    virtual void DeleteMember(DorvMemberClass* member, bool deleteAlternatives);
    // Moves a deleted member (and its deleted alternatives) back to the end of the member list.
    void RecoverDeletedMember(DorvMemberClass* member, bool recoverAlternatives);
    // Frees the member (its alternatives first when asked) from whichever list holds it.
    virtual void RemoveMember(DorvMemberClass* member, bool incAlternatives);
    // Sets no current, last or copy-from member and frees every member of the member list.
    void ClearAllMembers();
    void SetNormalStatusType();

    // Sorts by one of the sort orders (DorvMemberSortOrder); modules add orders of their own.
    virtual bool SortMemberList(int32_t index);
    void SortByInputIndex();

    // --- Schedules ---

    DorvMemberScheduleClass* CreateAndAddMemberSchedule();
    // Moves the schedule's members and deleted members to schedule 1 and frees the schedule. Schedule 1,
    // the entry every member can fall back on, is refused (false), as is a schedule not in the list.
    bool RemoveMemberSchedule(DorvMemberScheduleClass* schedule);
    // The "ALL SCHEDULES" entry; nullptr when there is none.
    DorvMemberScheduleClass* GetmemberAllSchedules() const;
    // Exchanges the schedule with its predecessor (moveUp) or successor where there is one; the model is
    // marked modified in every case.
    void MoveMemberSchedule(DorvMemberScheduleClass* schedule, bool moveUp);
    // Another schedule than `schedule` has the name, respectively the CAD file name, without regard to
    // case.
    bool MemberScheduleNameAlreadyExists(const QString& name, const DorvMemberScheduleClass* schedule) const;
    bool MemberScheduleFileNameAlreadyExists(const QString& fileName,
                                             const DorvMemberScheduleClass* schedule) const;
    // name + " " + the smallest number from 1 that no schedule's name uses.
    QString GetNextMemberScheduleName(const QString& name) const;
    // The member prints in `schedule`: its print flag for the run (the job summary's or its own), its
    // schedule or the all-schedules entry, and a type that schedules list.
    bool MemberBelongsToSchedule(const DorvMemberClass& member, const DorvMemberScheduleClass* schedule,
                                 const DorvSystemDataClass* systemData) const;
    // Schedules from position 2 on that some member belongs to; schedule 1 is never given.
    DorvMemberScheduleClass* GetFirstUsedSchedule(const DorvSystemDataClass* systemData) const;
    DorvMemberScheduleClass* GetNextUsedSchedule(const DorvMemberScheduleClass* schedule,
                                                 const DorvSystemDataClass* systemData) const;
    DorvMemberScheduleClass* GetPreviousUsedSchedule(const DorvMemberScheduleClass* schedule,
                                                     const DorvSystemDataClass* systemData) const;
    // Schedules that are the schedule of at least one member of the member list.
    int GetnumberOfActiveMemberSchedules() const;
    // Some member printed in schedules has this schedule or schedule 1.
    bool MemberScheduleIsUsed(const DorvMemberScheduleClass* schedule) const;
    // Some member selected for this run's schedules has this schedule or the all-schedules entry.
    bool IsThereMemberInScheduleToPrint(const DorvMemberScheduleClass* schedule) const;
    bool GethasMemberPrintToSched() const;
    // Numbers the schedules in list order and has every member store its schedule's number.
    void RenumberAndStoreScheduleSaveData();
    void SetMemberSchedulePrintToReport(ReportTypeSet reportType, bool state);

    // --- Print flags of the next print run ---

    int NumberOfMembersPrintToSched() const;
    int NumberOfMembersCurrentPrintToSched() const;
    int NumberOfMembersCurrentPrintToComps() const;
    int NumberOfSourceMembersPrintToComps() const;
    int NumberOfSourceMembersPrintToSched() const;
    // `checkDate` in days since 30/12/1899: members edited on or after it are selected.
    virtual void SetMembersCurrentPrintToComps(ReportTypeSet reportType, bool state, double checkDate,
                                               bool selectCriticalOnly);
    virtual void SetMembersCurrentPrintToCompsRev(ReportTypeSet reportType, bool state,
                                                  bool selectCriticalOnly);
    void SetMembersCurrentPrintToSched(ReportTypeSet reportType, bool state, double checkDate);
    void SetMembersCurrentPrintToSchedRev(ReportTypeSet reportType, bool state);
    void SetMembersForRevision(bool state, const DorvObjectClass* revision);
    virtual void SetMembersForRevisions(bool state, bool selectCriticalOnly, double checkDate);
    void UpdateCurrentPrintingProperties();

    // --- Undo and redo snapshots of the lists ---

    void SaveItUndoRedoMembers(DorvStream& stream);
    void SaveItUndoRedoAddEraseMembers(DorvStream& stream);
    // Requires a current member (raises without one).
    void SaveItUndoRedoEraseMember(DorvStream& stream, bool includeAlternatives);
    void SaveItUndoRedoCompMFMembers(DorvStream& stream);
    void SaveItUndoRedoSchedules(DorvStream& stream);
    void SaveItUndoRedoMemberSchedule(DorvStream& stream);
    void SaveItUndoRedoMemberRevision(DorvStream& stream);
    void RestoreItUndoRedoMembers(DorvStream& stream);
    void RestoreItUndoRedoAddEraseMembers(DorvStream& stream);
    void RestoreItUndoRedoEraseMember(DorvStream& stream, bool includeAlternatives);
    void RestoreItUndoRedoCompMFMembers(DorvStream& stream);
    void RestoreItUndoRedoSchedules(DorvStream& stream);
    void RestoreItUndoRedoMemberSchedule(DorvStream& stream);
    void RestoreItUndoRedoMemberRevision(DorvStream& stream);
    void DoBeforeUndoRedo() override;
    void DoAfterRestoreItUndoRedo() override;
    void DoAfterRestoreMembersUndoRedo();

    // --- Calculation ---

    virtual void CalculateMember(DorvObjectClass* owner, DorvMemberClass& member, DorvProgressClass* progress,
                                 const DorvSystemDataClass* systemData, bool showErrors, bool full);
    // Calculates the members in calculation order; false at the first validation error of a member-design
    // mark (left current), on an abort, or when the order cannot be made.
    bool CalculateAllMembers(bool full, bool validate, DorvCalculationProgressWindow* progressWindow,
                             const DorvSystemDataClass* systemData, bool showErrors);
    bool GethasMemberToCalculate() const;

    // --- Set-up for a job ---

    // What makes a module model a job's (DorvCreateDorvModel): default schedules, the data paths, the
    // settings kept as a link, the common data, no current member and the model settings' defaults.
    void SetUpDorvModel(bool zip, DorvSystemDataClass* systemData, DorvProgressClass* progress,
                        const QString& fileName, const QString& dataPath, const QString& databasePath);
    // The same for a model only shown in 3D: the common data and no current member.
    void SetUpDorvModel3D(bool zip, DorvSystemDataClass* systemData, DorvProgressClass* progress,
                          const QString& databasePath);

    // --- Passed to the members ---

    void SetToRecalculate();
    void UpdateDefaultDataTemp(const DorvSystemDataClass* systemData);
    void UpdateTreatmentList();
    void UpdateDefaultModels(const DorvSystemDataClass* systemData, DorvProgressClass* progress);
    void FixUpRevision();

    // --- Slots the module models fill ---

    virtual bool GetuseMemberList() const { return false; }
    virtual bool GethasMissingData() const { return false; }
    virtual QString GetCommonDataFileName() const { return {}; }
    virtual bool GetcanTranslate3D() const { return false; }
    virtual void CreateDefaultSchedules(const DorvSystemDataClass* /*systemData*/) {}
    // Loads the module's common data and default member models from `databasePath`; the modules fill it.
    virtual void LoadCommonData(DorvObjectClass* /*parent*/, const QString& /*databasePath*/,
                                bool /*autoSave*/, bool /*zip*/, const DorvSystemDataClass* /*systemData*/,
                                DorvProgressClass* /*progress*/)
    {}
    virtual void ResetOpenGL();
    virtual void FixUpMaterialData(DorvProgressClass* /*progress*/) {}
    virtual void StoreSaveTreatmentData() {}
    virtual void FixUpTreatmentData() {}
    virtual void StoreSaveMaterialData() {}
    virtual void ClearImages() {}
    virtual void FixUpImages() {}
    virtual void UpdateOnMaterialDataChanged(DorvProgressClass* progress);
    virtual void BuildOpenGL(TDorvOpenGLBase& /*view*/, const DorvSystemDataClass& /*systemData*/) {}
    virtual TDorvVolumeF GetBoundingVolumeForSelected(TDorvOpenGLBase& view,
                                                      const DorvSystemDataClass& systemData);
    virtual void FixUpAfterLoading(const QString& /*databasePath*/, DorvProgressClass* /*progress*/,
                                   bool /*autoSave*/, const DorvSystemDataClass* /*systemData*/)
    {}

    // --- Overrides of the object ---

    void CreateLists() override;
    void ClearLists() override;
    void StoreSaveData() override;
    void SaveXMLAttributes(DorvXmlAttributes& attributes) override;
    void RenumberComponents() override;
    void FixUp() override;
    void SetToRedraw() override;
    void SetSelectedState(bool state) override;
    // Writes fileName + the data extension; nothing for a class without one.
    void SaveToFile(const QString& fileName, DorvProgressClass* progress) override;

protected:
    // What the modules with schedules do in CreateDefaultSchedules: on a model without schedules,
    // "ALL SCHEDULES" and then "SCHEDULE" with the settings' schedule layout, made without marking the
    // model, so that the all-schedules entry is schedule 1.
    void CreateAllAndDefaultSchedule(DorvScheduleViewDataClass* defaultView);
    // What a module's CreateAndAddMember does with the member it made under this model: adds it to the
    // member list (the deleted list when `deleted`), numbers it, gives it the next input index and the
    // present time as creation and edit time, and makes it current.
    DorvMemberClass* AddCreatedMember(std::unique_ptr<DorvMemberClass> member, bool deleted);
    // Where a module's LoadCommonData puts what it loaded (DorvLoadCommonData, DorvLoadModelCollection).
    std::unique_ptr<DorvCommonDataCollectionClass>& CommonDataCollectionSlot()
    {
        return commonDataCollection_;
    }
    std::unique_ptr<DorvCommonModelCollectionClass>& CommonModelCollectionSlot()
    {
        return commonModelCollection_;
    }
    // Puts the module's settings in the model (a module's set-up); the old ones are freed.
    void SetmodelSystemData(std::unique_ptr<DorvCommonModelSystemDataClass> settings);

private:
    // The members, the deleted members (a rebuilt member goes to the list its TemporaryDeleted flag
    // names; saving each list is shown), the schedules and the model settings: in snapshots before the
    // base's children, in the file after them. A paste adds a copy of each schedule after the target's
    // and pastes the settings onto the target's; members are not pasted and count in "has changed" on
    // their own.
    friend Declared;
    static const DorvOwnedParts<DorvCommonBaseModelClass>& Parts();
    // A different member becomes current: the old one drops the results it no longer needs and becomes
    // the previous member, the model is marked modified. False when it was current already.
    bool ChangeCurrentMember(DorvMemberClass* member);
    // Calls `visit` for every member and then every deleted member.
    void ForEachMember(const std::function<void(DorvMemberClass&)>& visit) const;
    // Moves `member` and, when asked, its alternatives of `from` to the end of `to`, in list order.
    void MoveMembers(DorvMemberClass* member, bool withAlternatives, DorvMemberListClass& from,
                     DorvMemberListClass& to, bool temporaryDeleted);
    // Numbers from 1, in input order, the alternatives of `head` in the member list; renames them after
    // the head when asked.
    void NumberAlternatives(const DorvMemberClass& head, bool rename);

    // Declared before the lists, so that the lists free the members while the links still exist.
    DorvLink<DorvMemberClass> currentMember_{this};
    DorvLink<DorvMemberClass> lastMember_{this};
    DorvLink<DorvMemberClass> previousMember_{this};
    DorvLink<DorvMemberClass> copyFromMember_{this};
    DorvLink<DorvSystemDataClass> dorvSystemData_{this};
    std::unique_ptr<DorvCommonModelSystemDataClass> modelSystemData_;
    // Loaded from the database folder and never part of the module's file or snapshots.
    std::unique_ptr<DorvCommonDataCollectionClass> commonDataCollection_;
    std::unique_ptr<DorvCommonModelCollectionClass> commonModelCollection_;
    std::unique_ptr<DorvMemberScheduleListClass> memberScheduleList_;
    std::unique_ptr<DorvMemberListClass> deletedMemberList_;
    std::unique_ptr<DorvMemberListClass> memberList_;
};

// Makes a job's module model of class T under `parent` (the job's top model).
template <class T>
std::unique_ptr<T> DorvCreateDorvModel(DorvObjectClass* parent, bool zip, DorvSystemDataClass* systemData,
                                       DorvProgressClass* progress, const QString& fileName,
                                       const QString& dataPath, const QString& databasePath)
{
    std::unique_ptr<T> model = DorvCreate<T>(parent);
    model->SetUpDorvModel(zip, systemData, progress, fileName, dataPath, databasePath);
    return model;
}

// Makes a module model of class T used only for 3D display.
template <class T>
std::unique_ptr<T> DorvCreateDorvModel3D(DorvObjectClass* parent, bool zip, DorvSystemDataClass* systemData,
                                         DorvProgressClass* progress, const QString& databasePath)
{
    std::unique_ptr<T> model = DorvCreate<T>(parent);
    model->SetUpDorvModel3D(zip, systemData, progress, databasePath);
    return model;
}
