// The operations of a module model over all its marks: schedules and which marks they print, the flags
// that select marks for the next print run, undo snapshots of the lists, and calculating every mark.

#include "base/dorv_exception.h"
#include "common/core/calculation_errors.h"
#include "common/core/dorv_stream.h"
#include "common/core/file_helpers.h"
#include "common/core/progress.h"
#include "common/core/progress_window.h"
#include "common/core/user_messages.h"
#include "common/job/common_base_model.h"
#include "common/job/common_data.h"
#include "common/settings/report_selections.h"
#include "common/settings/settings_record.h"

#include <unordered_set>
#include <vector>

namespace {

const QString AllSchedulesName = QStringLiteral("ALL SCHEDULES");

bool SameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The types a schedule lists; alternatives and the other modules' marks never belong to one.
constexpr MemberSetType ScheduledMemberTypes{mt_Comp,    mt_CompFrame, mt_CompDraft,
                                             mt_CompAnc, mt_Foot,      zmt_Design};
// Marks whose own schedule flag is counted: the source members, anchors and earth-wall designs.
constexpr MemberSetType SchedulePrintingSourceTypes{mt_Comp,    mt_CompFrame, mt_CompDraft, mt_Foot,
                                                    mt_Wind,    mt_Load,      mt_Rorero,    mt_Connect,
                                                    mt_CompAnc, zmt_Design};
// Not calculated by the loop: frames follow their frame members, anchors their member.
constexpr MemberSetType SkippedByCalculationTypes{mt_CompFrame, mt_CompAnc, mt_None};
// A validation error of these stops the whole calculation: member design works mark after mark on
// results of the marks before.
constexpr MemberSetType StoppingOnErrorTypes{
    mt_Comp,      mt_CompAltSize,      mt_CompAltGeo,     mt_CompFrameAltGeo,
    mt_CompDraft, mt_CompDraftAltSize, mt_CompDraftAltGeo};
constexpr MemberSetType CriticalMemberTypes{mt_Comp, mt_CompFrame, mt_CompDraft, mt_Foot};

template <class Predicate>
int CountIn(const DorvMemberListClass& list, Predicate&& counts)
{
    int count = 0;
    for (const DorvMemberClass* member : list) {
        count += counts(*member) ? 1 : 0;
    }
    return count;
}

template <class Predicate>
bool AnyIn(const DorvMemberListClass& list, Predicate&& matches)
{
    return CountIn(list, matches) > 0;
}

// Restores the member list's order when the calculation leaves, however it leaves.
class SortOrderRestorer
{
public:
    SortOrderRestorer(DorvCommonBaseModelClass& model, int32_t index) : model_(model), index_(index) {}
    ~SortOrderRestorer()
    {
        if (index_ != mso_InputOrder) {
            model_.SortMemberList(index_);
        }
    }
    SortOrderRestorer(const SortOrderRestorer&) = delete;
    SortOrderRestorer& operator=(const SortOrderRestorer&) = delete;

private:
    DorvCommonBaseModelClass& model_;
    int32_t index_;
};

// Hides the window when the calculation leaves, however it leaves.
class WindowHider
{
public:
    explicit WindowHider(DorvCalculationProgressWindow* window) : window_(window) {}
    ~WindowHider()
    {
        if (window_) {
            window_->Hide();
        }
    }
    WindowHider(const WindowHider&) = delete;
    WindowHider& operator=(const WindowHider&) = delete;

private:
    DorvCalculationProgressWindow* window_;
};

} // namespace

// --- Set-up for a job ---

void DorvCommonBaseModelClass::SetUpDorvModel(bool zip, DorvSystemDataClass* systemData,
                                              DorvProgressClass* progress, const QString& fileName,
                                              const QString& dataPath, const QString& databasePath)
{
    CreateDefaultSchedules(systemData);
    SetDataPaths(databasePath, dataPath, fileName);
    dorvSystemData_ = systemData;
    LoadCommonData(Getparent(), databasePath, true, zip, systemData, progress);
    currentMember_.Clear();
    if (modelSystemData_) {
        modelSystemData_->UpdateDefaultData(systemData);
    }
}

void DorvCommonBaseModelClass::SetUpDorvModel3D(bool zip, DorvSystemDataClass* systemData,
                                                DorvProgressClass* progress, const QString& databasePath)
{
    LoadCommonData(Getparent(), databasePath, true, zip, systemData, progress);
    currentMember_.Clear();
}

// --- Common data ---

QString DorvCommonBaseModelClass::GetStandardNoteText(const QString& name) const
{
    const DorvNotesClass* note = commonDataCollection_ ? commonDataCollection_->GetNoteByName(name) : nullptr;
    return note ? note->Getdescription() : QString();
}

bool DorvCommonBaseModelClass::SaveCommonDataCollection(const QString& databasePath,
                                                        DorvProgressClass* progress)
{
    const QString fileName = GetCommonDataFileName();
    if (fileName.trimmed().isEmpty() || !commonDataCollection_) {
        return true;
    }
    return DorvSaveModelFile(*commonDataCollection_, FindPathIgnoringCase(databasePath, fileName), progress);
}

void DorvCommonBaseModelClass::UpdateCommonCollections(DorvObjectClass* parent,
                                                       const QString& sourceDatabasePath, bool zip,
                                                       DorvSystemDataClass* systemData,
                                                       DorvProgressClass* progress)
{
    LoadCommonData(parent, sourceDatabasePath, false, zip, systemData, progress);
    if (systemData) {
        SaveCommonDataCollection(systemData->GetdataBaseSystemPath(), progress);
    }
    RenumberComponents();
    FixUp();
}

// --- Schedules ---

void DorvCommonBaseModelClass::CreateAllAndDefaultSchedule(DorvScheduleViewDataClass* defaultView)
{
    if (!memberScheduleList_->isEmpty()) {
        return;
    }
    const bool modifySelf = GetmodifySelf();
    SetmodifySelf(false);
    CreateAndAddMemberSchedule()->Setname(AllSchedulesName);
    DorvMemberScheduleClass* schedule = CreateAndAddMemberSchedule();
    schedule->Setname(QStringLiteral("SCHEDULE"));
    if (defaultView) {
        schedule->SetDefaultViewData(*defaultView);
    }
    SetmodifySelf(modifySelf);
}

void DorvCommonBaseModelClass::MoveMemberSchedule(DorvMemberScheduleClass* schedule, bool moveUp)
{
    const int index = memberScheduleList_->IndexOf(schedule);
    if (index > 0) {
        const int other = moveUp ? index - 1 : index + 1;
        if (other >= 1 && other <= memberScheduleList_->count()) {
            memberScheduleList_->Exchange(index, other);
        }
    }
    SetModified();
}

bool DorvCommonBaseModelClass::MemberScheduleNameAlreadyExists(const QString& name,
                                                               const DorvMemberScheduleClass* schedule) const
{
    for (const DorvMemberScheduleClass* other : *memberScheduleList_) {
        if (other != schedule && SameText(other->Getname(), name)) {
            return true;
        }
    }
    return false;
}

bool DorvCommonBaseModelClass::MemberScheduleFileNameAlreadyExists(
    const QString& fileName, const DorvMemberScheduleClass* schedule) const
{
    for (const DorvMemberScheduleClass* other : *memberScheduleList_) {
        if (other != schedule && SameText(other->GetCADFileName(), fileName)) {
            return true;
        }
    }
    return false;
}

QString DorvCommonBaseModelClass::GetNextMemberScheduleName(const QString& name) const
{
    for (int number = 1;; ++number) {
        const QString candidate = name + QLatin1Char(' ') + QString::number(number);
        if (!MemberScheduleNameAlreadyExists(candidate, nullptr)) {
            return candidate;
        }
    }
}

bool DorvCommonBaseModelClass::MemberBelongsToSchedule(const DorvMemberClass& member,
                                                       const DorvMemberScheduleClass* schedule,
                                                       const DorvSystemDataClass* systemData) const
{
    const bool printing = systemData && systemData->GetprintingJobSummary() ? member.GetcurrPrintToSched()
                                                                            : member.GetprintToSched();
    if (!printing) {
        return false;
    }
    const DorvMemberScheduleClass* own = member.GetmemberSchedule();
    if (!own || (own != schedule && own != GetmemberAllSchedules())) {
        return false;
    }
    return ScheduledMemberTypes.Contains(member.GetmemberType());
}

DorvMemberScheduleClass*
DorvCommonBaseModelClass::GetFirstUsedSchedule(const DorvSystemDataClass* systemData) const
{
    return GetNextUsedSchedule(nullptr, systemData);
}

DorvMemberScheduleClass*
DorvCommonBaseModelClass::GetNextUsedSchedule(const DorvMemberScheduleClass* schedule,
                                              const DorvSystemDataClass* systemData) const
{
    const int start = std::max(memberScheduleList_->IndexOf(schedule) + 1, 2);
    for (int index = start; index <= memberScheduleList_->count(); ++index) {
        DorvMemberScheduleClass* candidate = memberScheduleList_->GetItem(index);
        if (AnyIn(*memberList_, [&](const DorvMemberClass& member) {
                return MemberBelongsToSchedule(member, candidate, systemData);
            })) {
            return candidate;
        }
    }
    return nullptr;
}

DorvMemberScheduleClass*
DorvCommonBaseModelClass::GetPreviousUsedSchedule(const DorvMemberScheduleClass* schedule,
                                                  const DorvSystemDataClass* systemData) const
{
    const int position = memberScheduleList_->IndexOf(schedule);
    const int start = position > 0 ? position - 1 : memberScheduleList_->count();
    for (int index = start; index >= 2; --index) {
        DorvMemberScheduleClass* candidate = memberScheduleList_->GetItem(index);
        if (AnyIn(*memberList_, [&](const DorvMemberClass& member) {
                return MemberBelongsToSchedule(member, candidate, systemData);
            })) {
            return candidate;
        }
    }
    return nullptr;
}

int DorvCommonBaseModelClass::GetnumberOfActiveMemberSchedules() const
{
    int count = 0;
    for (const DorvMemberScheduleClass* schedule : *memberScheduleList_) {
        count += AnyIn(*memberList_,
                       [schedule](const DorvMemberClass& member) {
                           return member.GetmemberSchedule() == schedule;
                       })
                     ? 1
                     : 0;
    }
    return count;
}

bool DorvCommonBaseModelClass::MemberScheduleIsUsed(const DorvMemberScheduleClass* schedule) const
{
    const DorvMemberScheduleClass* first = GetMemberSchedule(1);
    return AnyIn(*memberList_, [&](const DorvMemberClass& member) {
        const DorvMemberScheduleClass* own = member.GetmemberSchedule();
        return member.GetprintToSched() && own && (own == schedule || own == first);
    });
}

bool DorvCommonBaseModelClass::IsThereMemberInScheduleToPrint(const DorvMemberScheduleClass* schedule) const
{
    const DorvMemberScheduleClass* all = GetmemberAllSchedules();
    return AnyIn(*memberList_, [&](const DorvMemberClass& member) {
        const DorvMemberScheduleClass* own = member.GetmemberSchedule();
        return member.GetcurrPrintToSched() && own && (own == schedule || own == all);
    });
}

bool DorvCommonBaseModelClass::GethasMemberPrintToSched() const
{
    return NumberOfMembersPrintToSched() > 0;
}

void DorvCommonBaseModelClass::RenumberAndStoreScheduleSaveData()
{
    memberScheduleList_->RenumberItems();
    ForEachMember([](DorvMemberClass& member) { member.StoreScheduleSaveData(); });
}

void DorvCommonBaseModelClass::SetMemberSchedulePrintToReport(ReportTypeSet reportType, bool state)
{
    for (DorvMemberScheduleClass* schedule : *memberScheduleList_) {
        schedule->SetprintToReportField(state);
        if (DorvReportSTDSelectionCollectionClass* selection = schedule->GetSTDSelection()) {
            selection->SelectReportSTDSelections(reportType, state);
        }
    }
}

// --- Print flags ---

int DorvCommonBaseModelClass::NumberOfMembersPrintToSched() const
{
    return CountIn(*memberList_, [](const DorvMemberClass& member) { return member.GetprintToSched(); });
}

int DorvCommonBaseModelClass::NumberOfMembersCurrentPrintToSched() const
{
    return CountIn(*memberList_, [](const DorvMemberClass& member) { return member.GetcurrPrintToSched(); });
}

int DorvCommonBaseModelClass::NumberOfMembersCurrentPrintToComps() const
{
    return CountIn(*memberList_, [](const DorvMemberClass& member) { return member.GetcurrPrintToComps(); });
}

int DorvCommonBaseModelClass::NumberOfSourceMembersPrintToComps() const
{
    return CountIn(*memberList_, [](const DorvMemberClass& member) {
        return member.GetprintToComps() && SourceMemberTypes.Contains(member.GetmemberType());
    });
}

int DorvCommonBaseModelClass::NumberOfSourceMembersPrintToSched() const
{
    return CountIn(*memberList_, [](const DorvMemberClass& member) {
        return member.GetprintToSched() && SchedulePrintingSourceTypes.Contains(member.GetmemberType());
    });
}

namespace {

bool EditedSince(const DorvMemberClass& member, double checkDate)
{
    return member.GetdateEdited() >= checkDate;
}

bool RevisionSelected(const DorvMemberClass& member)
{
    const DorvObjectClass* revision = member.Getrevision();
    return revision && revision->Getselected();
}

void SelectForComps(DorvMemberClass& member, ReportTypeSet reportType, bool state)
{
    const bool selected = member.GetprintToComps() && state;
    member.SetcurrPrintToComps(selected);
    if (DorvReportSTDSelectionCollectionClass* selection = member.GetSTDSelection()) {
        selection->SelectReportSTDSelections(reportType, selected);
    }
}

void SelectForSched(DorvMemberClass& member, bool state)
{
    member.SetcurrPrintToSched(member.GetprintToSched() && state);
}

} // namespace

void DorvCommonBaseModelClass::SetMembersCurrentPrintToComps(ReportTypeSet reportType, bool state,
                                                             double checkDate, bool /*selectCriticalOnly*/)
{
    for (DorvMemberClass* member : *memberList_) {
        if (EditedSince(*member, checkDate)) {
            SelectForComps(*member, reportType, state);
        }
    }
}

void DorvCommonBaseModelClass::SetMembersCurrentPrintToCompsRev(ReportTypeSet reportType, bool state,
                                                                bool /*selectCriticalOnly*/)
{
    for (DorvMemberClass* member : *memberList_) {
        if (RevisionSelected(*member)) {
            SelectForComps(*member, reportType, state);
        }
    }
}

void DorvCommonBaseModelClass::SetMembersCurrentPrintToSched(ReportTypeSet /*reportType*/, bool state,
                                                             double checkDate)
{
    for (DorvMemberClass* member : *memberList_) {
        if (EditedSince(*member, checkDate)) {
            SelectForSched(*member, state);
        }
    }
}

void DorvCommonBaseModelClass::SetMembersCurrentPrintToSchedRev(ReportTypeSet /*reportType*/, bool state)
{
    for (DorvMemberClass* member : *memberList_) {
        if (RevisionSelected(*member)) {
            SelectForSched(*member, state);
        }
    }
}

void DorvCommonBaseModelClass::SetMembersForRevision(bool state, const DorvObjectClass* revision)
{
    for (DorvMemberClass* member : *memberList_) {
        if (member->Getrevision() == revision) {
            member->SetcurrPrintToComps(state);
        }
    }
}

void DorvCommonBaseModelClass::SetMembersForRevisions(bool state, bool /*selectCriticalOnly*/,
                                                      double checkDate)
{
    for (DorvMemberClass* member : *memberList_) {
        if (EditedSince(*member, checkDate)) {
            member->SetcurrPrintToComps(state);
        }
    }
}

void DorvCommonBaseModelClass::UpdateCurrentPrintingProperties()
{
    for (DorvMemberClass* member : *memberList_) {
        const DorvMemberScheduleClass* schedule = member->GetmemberSchedule();
        member->SetcurrPrintToSched(schedule && schedule->GetprintToReport() && member->GetprintToSched());
        member->SetcurrPrintToComps(member->GetprintToComps());
    }
}

// --- Undo and redo ---

namespace {

template <class Visit>
void WriteUndoSnapshot(DorvCommonBaseModelClass& model, DorvStream& stream, Visit&& writeObjects)
{
    model.DoBeforeUndoRedo();
    writeObjects();
    stream.writeInt32(0);
}

template <class Keeps>
void WriteMemberSnapshot(DorvCommonBaseModelClass& model, DorvStream& stream, const DorvMemberListClass& list,
                         Keeps&& keeps)
{
    WriteUndoSnapshot(model, stream, [&] {
        for (DorvMemberClass* member : list) {
            if (keeps(*member)) {
                member->SaveIt(stream);
            }
        }
    });
}

// One holder of class Holder per member, with the member's mark and what `fill` takes of it.
template <class Holder, class Fill>
void WriteHolderSnapshot(DorvCommonBaseModelClass& model, DorvStream& stream, const DorvMemberListClass& list,
                         Fill&& fill)
{
    WriteUndoSnapshot(model, stream, [&] {
        for (const DorvMemberClass* member : list) {
            std::unique_ptr<Holder> holder = DorvCreate<Holder>(nullptr);
            holder->SetmarkName(member->GetmarkName());
            fill(*holder, *member);
            holder->SaveIt(stream);
        }
    });
}

} // namespace

void DorvCommonBaseModelClass::SaveItUndoRedoMembers(DorvStream& stream)
{
    WriteMemberSnapshot(*this, stream, *memberList_, [](const DorvMemberClass&) { return true; });
}

void DorvCommonBaseModelClass::SaveItUndoRedoAddEraseMembers(DorvStream& stream)
{
    WriteMemberSnapshot(*this, stream, *memberList_, [](const DorvMemberClass& member) {
        return member.GetstatusType() == mst_Add || member.GetstatusType() == mst_Erase;
    });
}

void DorvCommonBaseModelClass::SaveItUndoRedoEraseMember(DorvStream& stream, bool includeAlternatives)
{
    DorvMemberClass* current = currentMember_.Get();
    if (!current) {
        throw EDorvException(QStringLiteral("No current member to keep for undo"));
    }
    WriteUndoSnapshot(*this, stream, [&] {
        current->SaveIt(stream);
        if (!includeAlternatives) {
            return;
        }
        for (DorvMemberClass* member : *memberList_) {
            if (member != current && member->GetisAlternative() && member->GetsourceMember() == current) {
                member->SaveIt(stream);
            }
        }
    });
}

void DorvCommonBaseModelClass::SaveItUndoRedoCompMFMembers(DorvStream& stream)
{
    DorvMemberClass* current = currentMember_.Get();
    DorvMemberClass* frame = nullptr;
    if (current && current->GetmemberType() == mt_CompFrame) {
        frame = current;
    } else if (current && current->GetmemberType() == mt_CompFrameAltGeo) {
        frame = current->GetsourceMember();
    }
    WriteUndoSnapshot(*this, stream, [&] {
        if (!frame) {
            return;
        }
        frame->SaveIt(stream);
        for (DorvMemberClass* member : *memberList_) {
            if (member->GetmemberType() == mt_CompFrameAltGeo && member->GetsourceMember() == frame) {
                member->SaveIt(stream);
            }
        }
    });
}

void DorvCommonBaseModelClass::SaveItUndoRedoSchedules(DorvStream& stream)
{
    WriteUndoSnapshot(*this, stream, [&] {
        for (DorvMemberScheduleClass* schedule : *memberScheduleList_) {
            schedule->SaveIt(stream);
        }
    });
}

void DorvCommonBaseModelClass::SaveItUndoRedoMemberSchedule(DorvStream& stream)
{
    WriteHolderSnapshot<DorvMemberScheduleUndoRedoClass>(
        *this, stream, *memberList_,
        [](DorvMemberScheduleUndoRedoClass& holder, const DorvMemberClass& member) {
            holder.SetprintToSched(member.GetprintToSched());
            holder.SetmemberScheduleIndex(member.GetmemberScheduleIndex());
        });
}

void DorvCommonBaseModelClass::SaveItUndoRedoMemberRevision(DorvStream& stream)
{
    WriteHolderSnapshot<DorvMemberRevisionUndoRedoClass>(
        *this, stream, *memberList_,
        [](DorvMemberRevisionUndoRedoClass& holder, const DorvMemberClass& member) {
            holder.SetrevisionName(member.GetsaveData().RevisionName);
        });
}

void DorvCommonBaseModelClass::RestoreItUndoRedoMembers(DorvStream& stream)
{
    currentMember_.Clear();
    lastMember_.Clear();
    copyFromMember_.Clear();
    memberList_->Clear();
    RestoreItUndoRedoItems(stream);
    for (DorvMemberClass* member : *memberList_) {
        member->SetToRedraw();
        member->SetToCalculate();
    }
    DoAfterRestoreMembersUndoRedo();
}

void DorvCommonBaseModelClass::RestoreItUndoRedoAddEraseMembers(DorvStream& stream)
{
    // The members there before are told apart from the restored ones by who they are: a restored member
    // brings back whatever Process flag it was saved with.
    std::unordered_set<const DorvMemberClass*> present;
    for (DorvMemberClass* member : *memberList_) {
        member->Setprocess(true);
        present.insert(member);
    }
    RestoreItUndoRedoItems(stream);
    for (DorvMemberClass* member : *memberList_) {
        if (!present.contains(member)) {
            member->SetToRedraw();
            member->SetToCalculate();
        }
    }
    DoAfterRestoreMembersUndoRedo();
}

void DorvCommonBaseModelClass::RestoreItUndoRedoEraseMember(DorvStream& stream, bool /*includeAlternatives*/)
{
    // The snapshot holds the alternatives when they were kept; there is nothing more to choose here.
    RestoreItUndoRedoAddEraseMembers(stream);
}

void DorvCommonBaseModelClass::RestoreItUndoRedoCompMFMembers(DorvStream& stream)
{
    RestoreItUndoRedoAddEraseMembers(stream);
}

void DorvCommonBaseModelClass::RestoreItUndoRedoSchedules(DorvStream& stream)
{
    // Freeing a schedule clears the number its members keep of it; they take their numbers back into
    // the rebuilt list.
    std::vector<std::pair<DorvMemberClass*, int32_t>> assignments;
    RenumberAndStoreScheduleSaveData();
    ForEachMember(
        [&](DorvMemberClass& member) { assignments.emplace_back(&member, member.GetmemberScheduleIndex()); });
    memberScheduleList_->Clear();
    RestoreItUndoRedoItems(stream);
    memberScheduleList_->RenumberItems();
    for (const auto& [member, number] : assignments) {
        member->SetMemberScheduleIndex(number);
    }
    DoAfterRestoreItUndoRedo();
}

namespace {

// Reads the holders of a by-mark snapshot one by one and hands each to `apply` with the member of that
// mark; a holder whose mark names no member is skipped.
template <class Holder, class Apply>
void RestoreByMark(DorvCommonBaseModelClass& model, DorvStream& stream, Apply&& apply)
{
    stream.seek(0);
    while (std::unique_ptr<DorvObjectClass> object = DorvObjectClass::ReadSnapshotChild(stream, nullptr)) {
        const auto* holder = dynamic_cast<const Holder*>(object.get());
        if (!holder) {
            continue;
        }
        if (DorvMemberClass* member = model.GetMemberByMarkName(holder->GetmarkName())) {
            apply(*member, *holder);
        }
    }
    model.DoAfterRestoreItUndoRedo();
}

} // namespace

void DorvCommonBaseModelClass::RestoreItUndoRedoMemberSchedule(DorvStream& stream)
{
    RestoreByMark<DorvMemberScheduleUndoRedoClass>(
        *this, stream, [](DorvMemberClass& member, const DorvMemberScheduleUndoRedoClass& holder) {
            member.SetprintToSched(holder.GetprintToSched());
            member.SetMemberScheduleIndex(holder.GetmemberScheduleIndex());
        });
}

void DorvCommonBaseModelClass::RestoreItUndoRedoMemberRevision(DorvStream& stream)
{
    RestoreByMark<DorvMemberRevisionUndoRedoClass>(
        *this, stream, [](DorvMemberClass& member, const DorvMemberRevisionUndoRedoClass& holder) {
            member.SetrevisionName(holder.GetrevisionName());
        });
}

void DorvCommonBaseModelClass::DoBeforeUndoRedo()
{
    const int32_t sortIndex = data_.LastSortingIndex;
    SortByInputIndex();
    Declared::DoBeforeUndoRedo();
    ForEachMember([](DorvMemberClass& member) { member.DoBeforeUndoRedo(); });
    SortMemberList(sortIndex);
}

void DorvCommonBaseModelClass::DoAfterRestoreItUndoRedo()
{
    const int32_t sortIndex = data_.LastSortingIndex;
    ForEachMember([](DorvMemberClass& member) { member.DoAfterRestoreItUndoRedo(); });
    SortByInputIndex();
    Declared::DoAfterRestoreItUndoRedo();
    SortMemberList(sortIndex);
}

void DorvCommonBaseModelClass::DoAfterRestoreMembersUndoRedo()
{
    const int32_t sortIndex = data_.LastSortingIndex;
    // The stored numbers of sources and schedules are positions in the order the snapshot was written
    // in: the members are linked by them before the list is put in input order.
    RenumberComponents();
    ForEachMember([](DorvMemberClass& member) { member.FixUp(); });
    SortByInputIndex();
    RenumberComponents();
    StoreSaveData();
    ForEachMember([](DorvMemberClass& member) {
        member.DoBeforeUndoRedo();
        member.DoAfterRestoreItUndoRedo();
    });
    FixUp();
    SortMemberList(sortIndex);
}

// --- Calculation ---

void DorvCommonBaseModelClass::CalculateMember(DorvObjectClass* /*owner*/, DorvMemberClass& member,
                                               DorvProgressClass* progress,
                                               const DorvSystemDataClass* systemData, bool showErrors,
                                               bool full)
{
    member.Calculate(full, true, progress, systemData, showErrors);
}

bool DorvCommonBaseModelClass::CalculateAllMembers(bool full, bool validate,
                                                   DorvCalculationProgressWindow* progressWindow,
                                                   const DorvSystemDataClass* systemData, bool showErrors)
{
    const int32_t lastSortingIndex = data_.LastSortingIndex;
    if (!SortMemberList(mso_InputOrder)) {
        return false;
    }
    const SortOrderRestorer restoreOrder(*this, lastSortingIndex);
    const WindowHider hideWindow(progressWindow);
    if (progressWindow) {
        progressWindow->SetMax(memberList_->count());
        progressWindow->Show();
        progressWindow->ProcessMessages();
        progressWindow->SetStatusText(1, QStringLiteral("Calculating : "));
        progressWindow->StartBar(QStringLiteral("Calculating"), 0, 100);
    }
    // Whatever the user does while messages are processed (removing or deleting a mark) clears these
    // links, so that the loop never reaches a freed member and skips one that left the list.
    std::vector<DorvLink<DorvMemberClass>> order;
    order.reserve(static_cast<size_t>(memberList_->count()));
    for (DorvMemberClass* member : *memberList_) {
        order.emplace_back().Set(member);
    }
    bool result = true;
    for (const DorvLink<DorvMemberClass>& link : order) {
        DorvMemberClass* member = link.Get();
        if (!member || !memberList_->Contains(member) ||
            SkippedByCalculationTypes.Contains(member->GetmemberType())) {
            continue;
        }
        const QString markName = member->GetmarkName();
        try {
            if (progressWindow) {
                progressWindow->SetStatusText(2, markName);
            }
            member->Calculate(full, validate, progressWindow ? progressWindow->Progress() : nullptr,
                              systemData, showErrors);
            if (member != currentMember_.Get()) {
                member->ClearUnusedResults();
            }
            if (progressWindow) {
                progressWindow->SetPosition(memberList_->IndexOf(member));
                progressWindow->ProcessMessages();
                if (progressWindow->Aborted()) {
                    progressWindow->Close();
                    result = false;
                    break;
                }
            }
            if (!ValidationErrors().IsEmpty()) {
                result = false;
                // The messages processed above may have freed the member.
                if (link.Get() && memberList_->Contains(member)) {
                    // Not through SetcurrentMember: that sets the member to be calculated again and would
                    // hide the error it was just found with.
                    ChangeCurrentMember(member);
                    if (StoppingOnErrorTypes.Contains(member->GetmemberType())) {
                        break;
                    }
                }
            }
        } catch (const std::exception&) {
            // A member that could not be calculated is not calculated: the result says so.
            result = false;
            ShowDorvMessage(QStringLiteral("Failed to calculate member ") + markName, mtError);
        }
    }
    for (DorvMemberClass* member : *memberList_) {
        if (member->GetmemberType() == mt_CompFrame) {
            member->UpdateCalculationStatus();
        }
        if (CriticalMemberTypes.Contains(member->GetmemberType())) {
            member->UpdateCriticalMember();
        }
    }
    return result;
}

bool DorvCommonBaseModelClass::GethasMemberToCalculate() const
{
    return AnyIn(*memberList_, [](const DorvMemberClass& member) {
        return member.GetmemberType() != mt_CompFrame &&
               (!member.Getcalculated() || member.GetcalculationStatus() == cst_CalculationQuery);
    });
}
