#pragma once

// DorvMemberClass, the base of every module's member: the "mark" that users name, design, schedule and
// print. It keeps what all modules' members share: the mark name with its description, note and picture,
// the member type that tells a primary member from its alternatives, the link from an alternative to its
// source member, the schedule and job revision it belongs to, its STD-form selection, the printing and
// report-content switches, the lock, the calculation status and the creation and last-edit stamps.
// Module members override the virtual operations through which a member calculates, gives its size text
// and follows catalogue changes.
//
// A member lives in the member list or the deleted-member list of its module model. What it needs of
// the model (the two lists, the schedules, the standard notes) and of the job above it (the current user,
// the revisions, the model settings) it asks through the two small interfaces below, found up the parent
// chain, so that the member does not depend on the classes that implement them.

#include "common/core/declared_fields.h"
#include "common/core/member_types.h"
#include "common/core/object_link.h"
#include "common/core/object_list.h"
#include "common/core/owned_parts.h"
#include "common/geometry/selectable_object.h"

#include <QString>

#include <cstdint>
#include <memory>

class DorvMemberClass;
class DorvMemberScheduleClass;
class DorvProgressClass;
class DorvReportSTDSelectionCollectionClass;
class DorvSystemDataClass;

// The members of a module model, in model order; owns them.
class DorvMemberListClass : public DorvOwnedList<DorvMemberClass>
{
public:
    using DorvOwnedList<DorvMemberClass>::DorvOwnedList;
};

// What a member or a schedule asks of the module model above it. The module model base implements it;
// the members and schedules find it up the parent chain. Indexes are 1-based.
class DorvMemberOwnerModel
{
public:
    virtual const DorvMemberListClass& GetmemberList() const = 0;
    virtual const DorvMemberListClass& GetdeletedMemberList() const = 0;
    virtual int GetnumberOfMemberSchedules() const = 0;
    // The schedule at `index`; nullptr outside 1..GetnumberOfMemberSchedules().
    virtual DorvMemberScheduleClass* GetMemberSchedule(int index) const = 0;
    // The description of the standard note called exactly `name` in the model's common data; empty when
    // there is no such note.
    virtual QString GetStandardNoteText(const QString& name) const = 0;

protected:
    DorvMemberOwnerModel() = default;
    ~DorvMemberOwnerModel() = default;
    DorvMemberOwnerModel(const DorvMemberOwnerModel&) = default;
    DorvMemberOwnerModel& operator=(const DorvMemberOwnerModel&) = default;
};

// What a member asks of the job's top model above it. The top model implements it.
class DorvMemberJobModel
{
public:
    // The name of the user working on the job.
    virtual QString GetcurrentUserName() const = 0;
    // The job revision whose name equals `name` exactly; nullptr when none has it.
    virtual DorvObjectClass* GetRevisionByName(const QString& name) const = 0;
    // The job's model settings that a member takes before it calculates.
    virtual MaterialCodeTypeSet GetmodelMaterialCodeType() const = 0;
    virtual double GetmodelAllowableStress() const = 0;

protected:
    DorvMemberJobModel() = default;
    ~DorvMemberJobModel() = default;
    DorvMemberJobModel(const DorvMemberJobModel&) = default;
    DorvMemberJobModel& operator=(const DorvMemberJobModel&) = default;
};

// The member type groups.
bool IsAlternativeMemberType(MemberTypeSet type);
bool IsBaseMemberType(MemberTypeSet type);
// The heads of a family: narrow (member design and footing) and wide (also wind).
bool IsNarrowFamilyHeadType(MemberTypeSet type);
bool IsWideFamilyHeadType(MemberTypeSet type);
// Alternatives shown as "B1 (Option 2)" and as "B1 (Case 2)".
bool IsOptionAlternativeType(MemberTypeSet type);
bool IsCaseAlternativeType(MemberTypeSet type);
bool IsImportableMemberType(MemberTypeSet type);

// Why a mark name typed by the user is refused: empty, or holding a character that mark names may not
// hold; empty when it is acceptable. A clash with another mark is the model's to tell.
QString MarkNameRefusal(const QString& name);

// Stores `text` cut to `width` characters in `field`; when that changed it, marks `owner` modified.
void StoreTextMarkingModified(DorvObjectClass& owner, QString& field, const QString& text, int width);

// `notes` with each reference to a standard note (its name between two "~") replaced by the note's text
// from `model` (every reference gives an empty text without a model); one reference starts a new line.
QString DecodeStandardNotes(const QString& notes, const DorvMemberOwnerModel* model);

struct DorvMemberSaveDataType
{
    static constexpr int MarkNameLength = 25;
    static constexpr int DescriptionLength = 80;
    static constexpr int NoteLength = 1000;
    static constexpr int MemberBitmapLength = 255;
    static constexpr int NameLength = 80;

    QString MarkName;
    QString Description;
    QString Note;
    QString MemberBitmap;
    MemberTypeSet MemberType = mt_None;
    bool TemporaryDeleted = false;
    bool PrintToSched = true;
    bool PrintToComps = true;
    bool ShowWeights = false;
    bool ShowMaterialCost = false;
    bool ShowTreatmentCost = false;
    bool ShowEmbodiedEnergy = false;
    bool CurrPrintToSched = false;
    bool CurrPrintToComps = false;
    bool Locked = false;
    // Numbers in the model's lists, kept for saving: -1 none.
    int32_t SourceMemberIndex = -1;
    int32_t MemberScheduleIndex = 2;
    int32_t InputIndex = 0;
    int32_t SourceIndex = 0;
    int32_t AlternativeIndex = 0;
    QString ModelGroupName;
    QString RevisionName;
    double DateCreated = 0;
    double DateEdited = 0;
    QString UserNameCreated;
    QString UserNameEdited;
    CalculationStatusTypeSet CalculationStatus = cst_CalculationHeld;
    CalculationStatusTypeSet CalculationStatusSave = cst_CalculationPass;
    bool ValidateEntries = true;
    QString MarkNameR;
    MemberStatusTypeSet StatusType = mst_Normal;
    bool ValidToDraw = false;
    bool ValidToDraw3D = false;
    bool Import = false;
    bool Applied = false;
    QString oldMarkName;
    MaterialCodeTypeSet MaterialCodeType = mct_Australia;
    double AllowableStress = 0;
    bool Expanded = true;

    // Not saved: the member class's primary type, which the file leaves out.
    MemberTypeSet PrimaryMemberType = mt_None;

    static const DorvFieldTable<DorvMemberSaveDataType>& Fields();
};

class DorvMemberClass
    : public DorvDeclaredFields<DorvSelectableObjectClass, DorvMemberSaveDataType, DorvMemberClass>,
      private DorvLinkObserver
{
public:
    DorvMemberClass(DorvCreateKey key, DorvObjectClass* parent);
    ~DorvMemberClass() override;

    // --- The record ---

    const DorvMemberSaveDataType& GetsaveData() const { return data_; }

    QString GetmarkName() const { return data_.MarkName; }
    // On a real (case-sensitive) change: the old mark goes to oldMarkName, the first 25 characters are
    // kept and the member is marked modified.
    void SetmarkName(const QString& markName);
    QString Getdescription() const { return data_.Description; }
    void Setdescription(const QString& description);
    QString Getnote() const { return data_.Note; }
    void Setnote(const QString& note);
    QString GetmemberBitmap() const { return data_.MemberBitmap; }
    void SetmemberBitmap(const QString& fileName);
    QString GetmodelGroupName() const { return data_.ModelGroupName; }
    // Marks nothing.
    void SetmodelGroupName(const QString& name);
    QString GetuserNameCreated() const { return data_.UserNameCreated; }
    void SetuserNameCreated(const QString& name);
    QString GetuserNameEdited() const { return data_.UserNameEdited; }
    // Marks nothing: marking the member modified writes it.
    void SetuserNameEdited(const QString& name);
    QString GetmarkNameR() const { return data_.MarkNameR; }
    void SetmarkNameR(const QString& name);
    QString GetoldMarkName() const { return data_.oldMarkName; }
    void SetoldMarkName(const QString& name);
    // The linked revision's name; empty without a revision, whatever the record keeps.
    QString GetrevisionName() const;
    // Stores the first 80 characters without linking a revision and without a change mark.
    void SetrevisionName(const QString& name);

    MemberTypeSet GetmemberType() const { return data_.MemberType; }
    void SetmemberType(MemberTypeSet type) { SetValue(&Record::MemberType, type); }
    bool GetprintToSched() const { return data_.PrintToSched; }
    void SetprintToSched(bool value) { SetValue(&Record::PrintToSched, value); }
    bool GetprintToComps() const { return data_.PrintToComps; }
    void SetprintToComps(bool value) { SetValue(&Record::PrintToComps, value); }
    bool GetshowWeights() const { return data_.ShowWeights; }
    void SetshowWeights(bool value) { SetValue(&Record::ShowWeights, value); }
    bool GetshowMaterialCost() const { return data_.ShowMaterialCost; }
    void SetshowMaterialCost(bool value) { SetValue(&Record::ShowMaterialCost, value); }
    bool GetshowTreatmentCost() const { return data_.ShowTreatmentCost; }
    void SetshowTreatmentCost(bool value) { SetValue(&Record::ShowTreatmentCost, value); }
    bool GetshowEmbodiedEnergy() const { return data_.ShowEmbodiedEnergy; }
    void SetshowEmbodiedEnergy(bool value) { SetValue(&Record::ShowEmbodiedEnergy, value); }
    bool Getlocked() const { return data_.Locked; }
    void Setlocked(bool value) { SetValue(&Record::Locked, value); }
    double GetdateCreated() const { return data_.DateCreated; }
    void SetdateCreated(double value) { SetValue(&Record::DateCreated, value); }
    double GetdateEdited() const { return data_.DateEdited; }
    void SetdateEdited(double value) { SetValue(&Record::DateEdited, value); }
    CalculationStatusTypeSet GetcalculationStatus() const { return data_.CalculationStatus; }
    // Stores the status as given; no change mark.
    void SetcalculationStatus(CalculationStatusTypeSet status) { data_.CalculationStatus = status; }

    // Fields the module model keeps up to date itself; stored without a change mark.
    bool GettemporaryDeleted() const { return data_.TemporaryDeleted; }
    void SettemporaryDeleted(bool value) { data_.TemporaryDeleted = value; }
    bool GetcurrPrintToSched() const { return data_.CurrPrintToSched; }
    void SetcurrPrintToSched(bool value) { data_.CurrPrintToSched = value; }
    bool GetcurrPrintToComps() const { return data_.CurrPrintToComps; }
    void SetcurrPrintToComps(bool value) { data_.CurrPrintToComps = value; }
    int32_t GetsourceMemberIndex() const { return data_.SourceMemberIndex; }
    void SetsourceMemberIndex(int32_t index) { data_.SourceMemberIndex = index; }
    int32_t GetmemberScheduleIndex() const { return data_.MemberScheduleIndex; }
    int32_t GetinputIndex() const { return data_.InputIndex; }
    void SetinputIndex(int32_t index) { data_.InputIndex = index; }
    int32_t GetsourceIndex() const { return data_.SourceIndex; }
    void SetsourceIndex(int32_t index) { data_.SourceIndex = index; }
    // 0 for a base member, whatever the record keeps.
    int32_t GetalternativeIndex() const;
    void SetalternativeIndex(int32_t index) { data_.AlternativeIndex = index; }
    MemberStatusTypeSet GetstatusType() const { return data_.StatusType; }
    void SetstatusType(MemberStatusTypeSet status) { data_.StatusType = status; }
    bool GetvalidateEntries() const { return data_.ValidateEntries; }
    void SetvalidateEntries(bool value) { data_.ValidateEntries = value; }
    bool GetvalidToDraw3D() const { return data_.ValidToDraw3D; }
    void SetvalidToDraw3D(bool value) { data_.ValidToDraw3D = value; }
    bool Getimport() const { return data_.Import; }
    void Setimport(bool value) { data_.Import = value; }
    bool Getapplied() const { return data_.Applied; }
    void Setapplied(bool value) { data_.Applied = value; }
    bool Getexpanded() const { return data_.Expanded; }
    void Setexpanded(bool value) { data_.Expanded = value; }
    MaterialCodeTypeSet GetmaterialCodeType() const { return data_.MaterialCodeType; }
    double GetallowableStress() const { return data_.AllowableStress; }

    // --- Links ---

    DorvMemberScheduleClass* GetmemberSchedule() const;
    // On a change: links the schedule, MemberScheduleIndex becomes its number (-1 for none), the family
    // is told (UpdateAlternativeProperties(2)) and the member is marked modified.
    void SetmemberSchedule(DorvMemberScheduleClass* schedule);
    // Stores the number, then links the model's schedule of that number (none outside the list).
    void SetMemberScheduleIndex(int32_t index);
    // MemberScheduleIndex becomes the linked schedule's number, -1 without one.
    void StoreScheduleSaveData();
    DorvMemberClass* GetsourceMember() const { return sourceMember_.Get(); }
    // On a change: links the member, SourceMemberIndex becomes its number (-1 for none), marked modified.
    void SetsourceMember(DorvMemberClass* member);
    DorvObjectClass* Getrevision() const { return revision_.Get(); }
    // On a change: links the revision, RevisionName becomes its name (cleared for none), marked modified.
    void Setrevision(DorvObjectClass* revision);
    // Links the job revision called exactly RevisionName; none without a job or such a revision.
    void FixUpRevision();
    // The member whose results govern the family; set by module members.
    void SetcriticalMember(DorvMemberClass* member) { criticalMember_ = member; }
    DorvMemberClass* GetcriticalMember() const;

    DorvReportSTDSelectionCollectionClass* GetSTDSelection() const { return STDSelection_.get(); }

    // --- Family and alternatives ---

    bool GetisAlternative() const { return IsAlternativeMemberType(data_.MemberType); }
    bool GetisBaseMember() const { return IsBaseMemberType(data_.MemberType); }
    // The source member's mark for an alternative, the own mark otherwise.
    QString GetmarkGroupName() const;
    // The name shown in lists and reports: "B1 (Option 2)", "B1 (Case 2)" or the own mark.
    QString GetmarkNameOptional() const;
    bool GethasAlternative() const;
    int GetnumberOfAlternative() const;
    int GetnumberOfAlternativeToPrint() const;
    int GetNumberOfAllAlternativeByType(MemberTypeSet type) const;
    int GetNumberOfAllAlternativeToPrintByType(MemberTypeSet type) const;
    // `other` is another member of this member's family.
    bool ProcessAlternative(const DorvMemberClass* other) const;
    bool GetcanConvert() const;
    bool GetcanImport() const { return IsImportableMemberType(data_.MemberType); }
    // Passes Locked to the family after the lock changed in an editor; marks nothing.
    void UpdateAlternativeLock();

    // --- Status for the mark lists ---

    bool GetcalculatedOkAll() const;
    // The image of the member in the mark trees, 1 to 20.
    int GetStateIndex(const DorvMemberClass* currentMember, bool nodeIsExpanded);

    QString GetDecodedNotes(const QString& notes) const;

    // The module model and the job above the member; nullptr when there is none.
    const DorvMemberOwnerModel* GetownerModel() const;
    const DorvMemberJobModel* GetjobModel() const;

    // --- Slots the module members fill ---

    virtual double GetmemberLength() const { return 0; }
    virtual bool GetvalidToDraw() const { return data_.ValidToDraw; }
    virtual void SetvalidToDraw(bool value) { data_.ValidToDraw = value; }
    virtual MemberTypeSet GetPrimaryMemberType() const { return mt_None; }
    // The member and all its alternatives are held.
    virtual bool GetisAnyHeld() const;
    // Takes the material code and the allowable stress of the job's model settings.
    virtual void ApplySystemSettings(const DorvSystemDataClass* systemData);
    virtual void UpdateDefaultDataTemp(const DorvSystemDataClass* /*systemData*/) {}
    virtual void UpdateDefaultData(const DorvSystemDataClass* /*systemData*/) {}
    // Passes a changed property to the family: 1 the description, 2 the schedule; modules add codes.
    virtual void UpdateAlternativeProperties(int32_t /*code*/) {}
    virtual void Calculate(bool full, bool validate, DorvProgressClass* progress,
                           const DorvSystemDataClass* systemData, bool showErrors);
    virtual QString GetSizeString(const QString& /*separator*/) const { return {}; }
    virtual QString GetSidePlateString(const QString& /*separator*/) const { return {}; }
    virtual void RemoveReferences() {}
    virtual void UpdateCalculationStatus() {}
    virtual void UpdateCalculationQueryStatus() {}
    virtual void ClearUnusedResults() {}
    virtual void UpdateCriticalMember() {}
    virtual void UpdateOnBoltDataChanged() {}
    virtual void UpdateOnWeldDataChanged() {}
    virtual void UpdateOnMaterialDataChanged() {}
    virtual void UpdateOnMaterialDataModified() {}
    virtual void UpdateTreatmentList() {}
    virtual void UpdateDefaultModel(const DorvSystemDataClass* /*systemData*/) {}

    // --- Overrides of the object ---

    void CreateLists() override;
    void StoreSaveData() override;
    void SaveXMLAttributes(DorvXmlAttributes& attributes) override;
    // Re-links the schedule, the source member and the revision from the stored numbers and name.
    void FixUp() override;
    void PastePropertiesTo(DorvObjectClass& target, bool copyName) override;
    // Only while ModifySelf is set: marked modified, stamped with the date and time and the job's user.
    void SetModified() override;
    // Only while ModifySelf is set: to be calculated, entries to be validated, status held.
    void SetToCalculate() override;

protected:
    void AfterCreate() override;

private:
    friend Declared;
    using Record = DorvMemberSaveDataType;

    // The STD-form selection: in snapshots before the inherited children, in files (when it differs from
    // its defaults) before them too; a member's "has changed" is its fields' alone.
    static const DorvOwnedParts<DorvMemberClass>& Parts();

    // Stores a changed value (a real only when it differs by more than the field tolerance) and marks the
    // member modified.
    template <class T>
    void SetValue(T Record::*field, T value)
    {
        if (!field_table_detail::Same(data_.*field, value)) {
            data_.*field = value;
            SetModified();
        }
    }
    // The members of the model's list other than this one whose source member is `head`.
    template <class F>
    void ForEachOfFamily(const DorvMemberClass* head, F&& visit) const;
    // The family head of the narrow group rule: this member when it heads one, else its source member.
    const DorvMemberClass* NarrowHead() const;

    // A schedule or source member freed under the member leaves no number behind that a later load
    // would link to whatever then holds that place.
    void LinkCleared(DorvLinkBase& link) override;

    DorvLink<DorvMemberScheduleClass> memberSchedule_{this, this};
    DorvLink<DorvObjectClass> revision_{this};
    DorvLink<DorvMemberClass> sourceMember_{this, this};
    DorvLink<DorvMemberClass> criticalMember_{this};
    std::unique_ptr<DorvReportSTDSelectionCollectionClass> STDSelection_;
};
