#include "common/job/common_base_model.h"

#include "common/core/date_helpers.h"
#include "common/core/dorv_stream.h"
#include "common/core/progress.h"
#include "common/core/text_helpers.h"
#include "common/core/xml_writer.h"
#include "common/job/common_data.h"
#include "common/job/member_models.h"
#include "common/settings/settings_record.h"

#include <QDateTime>

#include <unordered_map>

namespace {

using SettingsRecord = DorvCommonModelSystemDataSaveDataType;

constexpr DorvFieldRow<SettingsRecord> modelSettingsFields[] = {
    {"MarkDesignMethod", nullptr, dfr_File, dcr_Copy, DorvField<&SettingsRecord::MarkDesignMethod>(),
     dww_NotDefault},
};

using R = DorvCommonBaseModelSaveDataType;

bool IndexWritten(const R& record, int32_t R::*field)
{
    return record.*field > 0;
}

// The member indexes are written when they name a member; the names are the editors' and live only in
// memory and snapshots.
constexpr DorvFieldRow<R> modelFields[] = {
    {"CurrentMemberIndex", nullptr, dfr_File, dcr_Copy, DorvField<&R::CurrentMemberIndex>(), dww_When,
     nullptr, [](const R& record) { return IndexWritten(record, &R::CurrentMemberIndex); }},
    {"LastMemberIndex", nullptr, dfr_File, dcr_Copy, DorvField<&R::LastMemberIndex>(), dww_When, nullptr,
     [](const R& record) { return IndexWritten(record, &R::LastMemberIndex); }},
    {"CopyFromMemberIndex", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::CopyFromMemberIndex>()},
    {"LastSortingIndex", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::LastSortingIndex>()},
    {"CurrentMemberName", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::CurrentMemberName, R::NameLength>()},
    {"PrintCriticalOnly", nullptr, dfr_File, dcr_Keep, DorvField<&R::PrintCriticalOnly>(), dww_NotDefault},
    {"ModelName", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::ModelName, R::NameLength>()},
    {"TopMarkName", nullptr, dfr_RunTime, dcr_Copy, DorvField<&R::TopMarkName, R::NameLength>()},
    {"LastMarkName", nullptr, dfr_RunTime, dcr_Copy, DorvField<&R::LastMarkName, R::NameLength>()},
};

bool SameMark(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

DorvMemberClass* FindByMark(const DorvMemberListClass& list, const QString& name)
{
    for (DorvMemberClass* member : list) {
        if (SameMark(member->GetmarkName(), name)) {
            return member;
        }
    }
    return nullptr;
}

// An alternative of `source` other than `source` itself.
bool IsAlternativeOf(const DorvMemberClass& member, const DorvMemberClass* source)
{
    return &member != source && member.GetisAlternative() && member.GetsourceMember() == source;
}

template <class Predicate>
int CountMembers(const DorvMemberListClass& list, Predicate&& counts)
{
    int count = 0;
    for (const DorvMemberClass* member : list) {
        if (counts(*member)) {
            ++count;
        }
    }
    return count;
}

template <class Predicate>
DorvMemberClass* FirstMember(const DorvMemberListClass& list, Predicate&& matches)
{
    for (DorvMemberClass* member : list) {
        if (matches(*member)) {
            return member;
        }
    }
    return nullptr;
}

// The member at a stored 1-based number; nullptr outside the list.
DorvMemberClass* MemberAtNumber(const DorvMemberListClass& list, int32_t number)
{
    return number >= 1 && number <= list.count() ? list.GetItem(number) : nullptr;
}

// The member's position in the member list, 0 when it is none or not there (a deleted current member
// must not be saved as the number of another member).
int32_t NumberInList(const DorvMemberListClass& list, const DorvMemberClass* member)
{
    return member ? std::max(list.IndexOf(member), 0) : 0;
}

} // namespace

// --- Model settings ---

const DorvFieldTable<SettingsRecord>& SettingsRecord::Fields()
{
    static const DorvFieldTable<SettingsRecord> table("DorvCommonModelSystemDataClass", modelSettingsFields);
    return table;
}

void DorvCommonModelSystemDataClass::SetmarkDesignMethod(DesignMethodTypeSet method)
{
    if (data_.MarkDesignMethod != method) {
        data_.MarkDesignMethod = method;
        SetModified();
    }
}

// --- Module model base ---

const DorvFieldTable<R>& R::Fields()
{
    static const DorvFieldTable<R> table("DorvCommonBaseModelClass", modelFields);
    return table;
}

DorvCommonBaseModelClass::DorvCommonBaseModelClass(DorvCreateKey key, DorvObjectClass* parent)
    : Declared(key, parent)
{}

DorvCommonBaseModelClass::~DorvCommonBaseModelClass() = default;

DorvSystemDataClass* DorvCommonBaseModelClass::GetdorvSystemData() const
{
    return dorvSystemData_.Get();
}

void DorvCommonBaseModelClass::SetdorvSystemData(DorvSystemDataClass* systemData)
{
    dorvSystemData_ = systemData;
}

void DorvCommonBaseModelClass::CreateLists()
{
    Declared::CreateLists();
    memberList_ = std::make_unique<DorvMemberListClass>(this);
    deletedMemberList_ = std::make_unique<DorvMemberListClass>(this);
    memberScheduleList_ = std::make_unique<DorvMemberScheduleListClass>(this);
}

void DorvCommonBaseModelClass::ClearLists()
{
    Declared::ClearLists();
    memberList_->Clear();
    deletedMemberList_->Clear();
    memberScheduleList_->Clear();
}

void DorvCommonBaseModelClass::ClearAllMembers()
{
    currentMember_.Clear();
    lastMember_.Clear();
    copyFromMember_.Clear();
    memberList_->Clear();
}

void DorvCommonBaseModelClass::SetmodelSystemData(std::unique_ptr<DorvCommonModelSystemDataClass> settings)
{
    SetOwned(modelSystemData_, std::move(settings));
}

void DorvCommonBaseModelClass::ForEachMember(const std::function<void(DorvMemberClass&)>& visit) const
{
    for (DorvMemberClass* member : *memberList_) {
        visit(*member);
    }
    for (DorvMemberClass* member : *deletedMemberList_) {
        visit(*member);
    }
}

// --- Lookups and counts ---

DorvMemberScheduleClass* DorvCommonBaseModelClass::GetMemberSchedule(int index) const
{
    return index >= 1 && index <= memberScheduleList_->count() ? memberScheduleList_->GetItem(index)
                                                               : nullptr;
}

DorvMemberClass* DorvCommonBaseModelClass::GetMemberByMarkName(const QString& name) const
{
    return FindByMark(*memberList_, name);
}

DorvMemberClass* DorvCommonBaseModelClass::GetDeletedMemberByMarkName(const QString& name) const
{
    return FindByMark(*deletedMemberList_, name);
}

DorvMemberClass* DorvCommonBaseModelClass::GetFirstUndeletedMember() const
{
    return memberList_->isEmpty() ? nullptr : memberList_->GetItem(1);
}

DorvMemberClass* DorvCommonBaseModelClass::GetFirstAlternativeMember(const DorvMemberClass* source) const
{
    return FirstMember(
        *memberList_, [source](const DorvMemberClass& member) { return member.GetsourceMember() == source; });
}

DorvMemberClass* DorvCommonBaseModelClass::GetFirstMembersByType(MemberTypeSet memberType,
                                                                 const DorvMemberClass* source) const
{
    return FirstMember(*memberList_, [&](const DorvMemberClass& member) {
        return member.GetsourceMember() == source && member.GetmemberType() == memberType;
    });
}

DorvMemberClass* DorvCommonBaseModelClass::GetLastEditedMember() const
{
    DorvMemberClass* latest = nullptr;
    double latestDate = 0;
    for (DorvMemberClass* member : *memberList_) {
        if (member->GetdateEdited() > latestDate) {
            latest = member;
            latestDate = member->GetdateEdited();
        }
    }
    return latest;
}

int32_t DorvCommonBaseModelClass::GetNextInputIndex() const
{
    int32_t highest = 0;
    for (const DorvMemberClass* member : *memberList_) {
        highest = std::max(highest, member->GetinputIndex());
    }
    return highest + 1;
}

int DorvCommonBaseModelClass::GetnumberOfSelectedMembers() const
{
    return CountMembers(*memberList_, [](const DorvMemberClass& member) { return member.Getselected(); });
}

int DorvCommonBaseModelClass::GetnumberOfSelectedDeletedMembers() const
{
    return CountMembers(*deletedMemberList_,
                        [](const DorvMemberClass& member) { return member.Getselected(); });
}

int DorvCommonBaseModelClass::GetnumberOfSourceMembers() const
{
    return CountMembers(*memberList_, [](const DorvMemberClass& member) {
        return SourceMemberTypes.Contains(member.GetmemberType());
    });
}

int DorvCommonBaseModelClass::GetNumberOfMembersWithStatus(MemberStatusTypeSet status) const
{
    return CountMembers(*memberList_,
                        [status](const DorvMemberClass& member) { return member.GetstatusType() == status; });
}

int DorvCommonBaseModelClass::GetNumberOfDelSourceMembersWithStatus(MemberStatusTypeSet status) const
{
    return CountMembers(*deletedMemberList_, [status](const DorvMemberClass& member) {
        return member.GetisBaseMember() && member.GetstatusType() == status;
    });
}

int DorvCommonBaseModelClass::NumberOfAlternativeMembers(const DorvMemberClass* member, bool deleted) const
{
    return CountMembers(deleted ? *deletedMemberList_ : *memberList_,
                        [member](const DorvMemberClass& other) { return IsAlternativeOf(other, member); });
}

int DorvCommonBaseModelClass::NumberOfAlternativeMembersToPrint(const DorvMemberClass* member) const
{
    return CountMembers(*memberList_, [member](const DorvMemberClass& other) {
        return IsAlternativeOf(other, member) && other.GetprintToSched();
    });
}

int DorvCommonBaseModelClass::NumberOfMembersByType(MemberTypeSet memberType,
                                                    const DorvMemberClass* source) const
{
    return CountMembers(*memberList_, [&](const DorvMemberClass& member) {
        return member.GetsourceMember() == source && member.GetmemberType() == memberType;
    });
}

bool DorvCommonBaseModelClass::MemberMarkNameAlreadyExists(const QString& name, const DorvMemberClass* member,
                                                           bool& isDeleted) const
{
    const auto other = [&](const DorvMemberClass& candidate) {
        return &candidate != member && SameMark(candidate.GetmarkName(), name);
    };
    if (FirstMember(*memberList_, other)) {
        isDeleted = false;
        return true;
    }
    if (FirstMember(*deletedMemberList_, other)) {
        isDeleted = true;
        return true;
    }
    return false;
}

// --- Current member, names and settings ---

bool DorvCommonBaseModelClass::ChangeCurrentMember(DorvMemberClass* member)
{
    if (member == currentMember_.Get()) {
        return false;
    }
    if (DorvMemberClass* old = currentMember_.Get()) {
        old->ClearUnusedResults();
    }
    previousMember_ = currentMember_.Get();
    currentMember_ = member;
    SetModified();
    return true;
}

void DorvCommonBaseModelClass::SetcurrentMember(DorvMemberClass* member)
{
    if (ChangeCurrentMember(member) && member && !member->GetmarkName().isEmpty() &&
        member->GetmemberType() != mt_CompFrame) {
        member->SetToCalculate();
    }
}

namespace {

void StoreName(QString& field, const QString& name)
{
    if (field != name) {
        field = name.left(DorvCommonBaseModelClass::NameLength);
    }
}

} // namespace

void DorvCommonBaseModelClass::SetcurrentMemberName(const QString& name)
{
    StoreName(data_.CurrentMemberName, name);
}

void DorvCommonBaseModelClass::SettopMarkName(const QString& name)
{
    StoreName(data_.TopMarkName, name);
}

void DorvCommonBaseModelClass::SetlastMarkName(const QString& name)
{
    StoreName(data_.LastMarkName, name);
}

void DorvCommonBaseModelClass::SetModelName(const QString& name)
{
    data_.ModelName = name.left(NameLength);
}

void DorvCommonBaseModelClass::SetprintCriticalOnly(bool value)
{
    if (data_.PrintCriticalOnly != value) {
        data_.PrintCriticalOnly = value;
        SetModified();
    }
}

bool DorvCommonBaseModelClass::GetisModified() const
{
    if (Getmodified()) {
        return true;
    }
    const auto modified = [](const DorvMemberClass& member) { return member.Getmodified(); };
    return FirstMember(*memberList_, modified) || FirstMember(*deletedMemberList_, modified);
}

// --- Alternatives ---

QString DorvCommonBaseModelClass::GetNextAlternativeMemberMarkName(const QString& markName,
                                                                   MemberTypeSet memberType) const
{
    QStringList marks;
    marks.reserve(memberList_->count());
    for (const DorvMemberClass* member : *memberList_) {
        marks << member->GetmarkName();
    }
    return NextAlternativeMarkName(markName, memberType, marks);
}

void DorvCommonBaseModelClass::RenameAlternativeMembers(DorvMemberClass* member, const QString& oldName)
{
    const QString newName = member->GetmarkName();
    for (DorvMemberClass* alternative : *memberList_) {
        if (IsAlternativeOf(*alternative, member)) {
            QString mark = alternative->GetmarkName();
            ReplaceSubStrings(mark, oldName, newName);
            alternative->SetmarkName(mark);
        }
    }
}

void DorvCommonBaseModelClass::NumberAlternatives(const DorvMemberClass& head, bool rename)
{
    int32_t number = 1;
    for (DorvMemberClass* alternative : *memberList_) {
        if (!IsAlternativeOf(*alternative, &head)) {
            continue;
        }
        if (rename) {
            alternative->SetmarkName(
                AlternativeMarkName(head.GetmarkName(), alternative->GetmemberType(), number));
        }
        alternative->SetalternativeIndex(number);
        ++number;
    }
}

void DorvCommonBaseModelClass::RefreshAlternativeMembersMarkNames(DorvMemberClass* member)
{
    SortByInputIndex();
    const DorvMemberClass* head = nullptr;
    if (RenamingFamilyHeadTypes.Contains(member->GetmemberType())) {
        head = member;
    } else if (member->GetisAlternative()) {
        head = member->GetsourceMember();
    }
    if (head) {
        NumberAlternatives(*head, true);
    }
    SortMemberList(data_.LastSortingIndex);
}

void DorvCommonBaseModelClass::UpdateAlternativeIndexes(DorvMemberClass* member)
{
    SortByInputIndex();
    DorvMemberClass* head = member->GetisBaseMember() ? member : member->GetsourceMember();
    if (head) {
        head->SetalternativeIndex(0);
        NumberAlternatives(*head, false);
    }
    SortMemberList(data_.LastSortingIndex);
}

void DorvCommonBaseModelClass::UpdateAlternativeIndexesV23()
{
    SortByInputIndex();
    // One walk gathers every family, so that an older file with many marks is not walked once per head.
    std::unordered_map<const DorvMemberClass*, int32_t> nextNumber;
    for (const DorvMemberClass* member : *memberList_) {
        if (RenamingFamilyHeadTypes.Contains(member->GetmemberType())) {
            nextNumber.emplace(member, 1);
        }
    }
    for (DorvMemberClass* alternative : *memberList_) {
        const DorvMemberClass* head = alternative->GetsourceMember();
        const auto found = nextNumber.find(head);
        if (found == nextNumber.end() || !IsAlternativeOf(*alternative, head)) {
            continue;
        }
        const int32_t number = found->second++;
        alternative->SetmarkName(
            AlternativeMarkName(head->GetmarkName(), alternative->GetmemberType(), number));
        alternative->SetalternativeIndex(number);
    }
    SortMemberList(data_.LastSortingIndex);
}

void DorvCommonBaseModelClass::MakePrimaryMember(DorvMemberClass* alternative)
{
    DorvMemberClass* source = alternative ? alternative->GetsourceMember() : nullptr;
    if (!source) {
        return;
    }
    const QString sourceMark = source->GetmarkName();
    const MemberTypeSet sourceType = source->GetmemberType();
    const double sourceCreated = source->GetdateCreated();
    source->SetmarkName(alternative->GetmarkName());
    source->SetmemberType(alternative->GetmemberType());
    source->SetdateCreated(alternative->GetdateCreated());
    alternative->SetmarkName(sourceMark);
    alternative->SetmemberType(sourceType);
    alternative->SetdateCreated(sourceCreated);
    alternative->SetsourceMember(nullptr);
    alternative->UpdateCriticalMember();
    for (DorvMemberClass* member : *memberList_) {
        if (member == source || member->GetsourceMember() == source) {
            member->SetsourceMember(alternative);
        }
    }
}

// --- Lists of members ---

DorvMemberClass* DorvCommonBaseModelClass::AddCreatedMember(std::unique_ptr<DorvMemberClass> member,
                                                            bool deleted)
{
    DorvMemberClass* added = member.get();
    DorvMemberListClass& list = deleted ? *deletedMemberList_ : *memberList_;
    added->Setnumber(list.Add(std::move(member)));
    added->SettemporaryDeleted(deleted);
    added->SetinputIndex(GetNextInputIndex());
    const double now = DateTimeFromQDateTime(QDateTime::currentDateTime());
    added->SetdateCreated(now);
    added->SetdateEdited(now);
    SetcurrentMember(added);
    return added;
}

void DorvCommonBaseModelClass::MoveMembers(DorvMemberClass* member, bool withAlternatives,
                                           DorvMemberListClass& from, DorvMemberListClass& to,
                                           bool temporaryDeleted)
{
    std::vector<DorvMemberClass*> moving;
    if (from.Contains(member)) {
        moving.push_back(member);
    }
    if (withAlternatives) {
        for (DorvMemberClass* other : from) {
            if (IsAlternativeOf(*other, member)) {
                moving.push_back(other);
            }
        }
    }
    for (DorvMemberClass* moved : moving) {
        to.Add(from.Extract(moved));
        moved->SettemporaryDeleted(temporaryDeleted);
    }
    SetModified();
}

void DorvCommonBaseModelClass::DeleteMember(DorvMemberClass* member, bool deleteAlternatives)
{
    MoveMembers(member, deleteAlternatives, *memberList_, *deletedMemberList_, true);
}

void DorvCommonBaseModelClass::RecoverDeletedMember(DorvMemberClass* member, bool recoverAlternatives)
{
    MoveMembers(member, recoverAlternatives, *deletedMemberList_, *memberList_, false);
}

void DorvCommonBaseModelClass::RemoveMember(DorvMemberClass* member, bool incAlternatives)
{
    DorvMemberListClass* list = memberList_->Contains(member)          ? memberList_.get()
                                : deletedMemberList_->Contains(member) ? deletedMemberList_.get()
                                                                       : nullptr;
    if (!list) {
        return;
    }
    std::vector<DorvMemberClass*> removing;
    if (incAlternatives) {
        for (DorvMemberClass* other : *list) {
            if (IsAlternativeOf(*other, member)) {
                removing.push_back(other);
            }
        }
    }
    removing.push_back(member);
    // Freeing a member clears every link to it: the current, last, previous and copy-from members and
    // the source member of alternatives that stay.
    for (DorvMemberClass* removed : removing) {
        removed->RemoveReferences();
        list->Remove(removed);
    }
    SetModified();
}

void DorvCommonBaseModelClass::SetNormalStatusType()
{
    ForEachMember([](DorvMemberClass& member) { member.SetstatusType(mst_Normal); });
}

// --- Sorting ---

void DorvCommonBaseModelClass::SortByInputIndex()
{
    memberList_->Sort([](const DorvObjectClass* a, const DorvObjectClass* b) {
        return static_cast<const DorvMemberClass*>(a)->GetinputIndex() <
               static_cast<const DorvMemberClass*>(b)->GetinputIndex();
    });
}

bool DorvCommonBaseModelClass::SortMemberList(int32_t index)
{
    data_.LastSortingIndex = index;
    // Numbered by position, so that a member's source is found in the list without a search.
    memberList_->RenumberItems();
    const bool byMark = SortOrderComparesMarks(index);
    std::vector<DorvMemberOrderEntry> entries;
    entries.reserve(static_cast<size_t>(memberList_->count()));
    for (const DorvMemberClass* member : *memberList_) {
        const DorvMemberClass* source = member->GetsourceMember();
        const bool sourceListed = source && MemberAtNumber(*memberList_, source->Getnumber()) == source;
        entries.push_back({byMark ? member->GetmarkName() : QString(), member->GetmemberType(),
                           sourceListed ? source->Getnumber() - 1 : -1, member->GetinputIndex(),
                           member->GetmemberScheduleIndex(), member->GetalternativeIndex(),
                           member->GetdateCreated(), member->GetdateEdited()});
    }
    const DorvMemberOrder order = OrderMemberList(entries, index);
    for (size_t i = 0; i < order.sourceIndexes.size(); ++i) {
        memberList_->GetItem(static_cast<int>(i) + 1)->SetsourceIndex(order.sourceIndexes[i]);
    }
    memberList_->Reorder(order.order);
    memberList_->RenumberItems();
    return true;
}

// --- Schedules ---

DorvMemberScheduleClass* DorvCommonBaseModelClass::CreateAndAddMemberSchedule()
{
    auto schedule = DorvCreate<DorvMemberScheduleClass>(this);
    DorvMemberScheduleClass* added = schedule.get();
    added->Setnumber(memberScheduleList_->Add(std::move(schedule)));
    SetModified();
    return added;
}

bool DorvCommonBaseModelClass::RemoveMemberSchedule(DorvMemberScheduleClass* schedule)
{
    if (memberScheduleList_->IndexOf(schedule) <= 1) {
        return false;
    }
    DorvMemberScheduleClass* first = memberScheduleList_->GetItem(1);
    ForEachMember([&](DorvMemberClass& member) {
        if (member.GetmemberSchedule() == schedule) {
            member.SetmemberSchedule(first);
        }
    });
    memberScheduleList_->Remove(schedule);
    SetModified();
    return true;
}

DorvMemberScheduleClass* DorvCommonBaseModelClass::GetmemberAllSchedules() const
{
    for (DorvMemberScheduleClass* schedule : *memberScheduleList_) {
        if (SameMark(schedule->Getname(), QStringLiteral("ALL SCHEDULES"))) {
            return schedule;
        }
    }
    return nullptr;
}

// --- Passed to the members ---

void DorvCommonBaseModelClass::SetToRecalculate()
{
    for (DorvMemberClass* member : *memberList_) {
        member->SetToCalculate();
    }
}

void DorvCommonBaseModelClass::UpdateDefaultDataTemp(const DorvSystemDataClass* systemData)
{
    for (DorvMemberClass* member : *memberList_) {
        member->UpdateDefaultDataTemp(systemData);
    }
}

void DorvCommonBaseModelClass::UpdateTreatmentList()
{
    for (DorvMemberClass* member : *memberList_) {
        member->UpdateTreatmentList();
    }
}

void DorvCommonBaseModelClass::UpdateDefaultModels(const DorvSystemDataClass* systemData,
                                                   DorvProgressClass* progress)
{
    StartProgress(progress, QStringLiteral("Updating ") + GetModelName() + QStringLiteral(" model data"), 0,
                  memberList_->count());
    int position = 0;
    for (DorvMemberClass* member : *memberList_) {
        member->UpdateDefaultModel(systemData);
        StepProgress(progress, ++position);
    }
}

void DorvCommonBaseModelClass::FixUpRevision()
{
    ForEachMember([](DorvMemberClass& member) { member.FixUpRevision(); });
}

void DorvCommonBaseModelClass::ResetOpenGL()
{
    ForEachMember([](DorvMemberClass& member) { member.ResetOpenGL(); });
}

void DorvCommonBaseModelClass::UpdateOnMaterialDataChanged(DorvProgressClass* /*progress*/)
{
    for (DorvMemberClass* member : *memberList_) {
        member->UpdateOnMaterialDataChanged();
    }
}

TDorvVolumeF DorvCommonBaseModelClass::GetBoundingVolumeForSelected(TDorvOpenGLBase& /*view*/,
                                                                    const DorvSystemDataClass& /*systemData*/)
{
    return GetboundingVolume();
}

void DorvCommonBaseModelClass::SetToRedraw()
{
    if (!GetmodifySelf()) {
        return;
    }
    // The members' redraw must not come back up to the model.
    SetmodifySelf(false);
    ForEachMember([](DorvMemberClass& member) { member.SetToRedraw(); });
    SetmodifySelf(true);
}

void DorvCommonBaseModelClass::SetSelectedState(bool state)
{
    Declared::SetSelectedState(state);
    ForEachMember([state](DorvMemberClass& member) { member.SetSelectedState(state); });
}

// --- Persistence ---

void DorvCommonBaseModelClass::RenumberComponents()
{
    Declared::RenumberComponents();
    for (const DorvMemberListClass* list : {memberList_.get(), deletedMemberList_.get()}) {
        list->RenumberItems();
        for (DorvMemberClass* member : *list) {
            member->RenumberComponents();
        }
    }
    memberScheduleList_->RenumberItems();
}

void DorvCommonBaseModelClass::StoreSaveData()
{
    Declared::StoreSaveData();
    data_.CurrentMemberIndex = NumberInList(*memberList_, currentMember_.Get());
    data_.LastMemberIndex = NumberInList(*memberList_, lastMember_.Get());
    data_.CopyFromMemberIndex = NumberInList(*memberList_, copyFromMember_.Get());
}

void DorvCommonBaseModelClass::FixUp()
{
    Declared::FixUp();
    DorvMemberClass* current = MemberAtNumber(*memberList_, data_.CurrentMemberIndex);
    currentMember_ = current ? current : GetFirstUndeletedMember();
    lastMember_ = MemberAtNumber(*memberList_, data_.LastMemberIndex);
    copyFromMember_ = MemberAtNumber(*memberList_, data_.CopyFromMemberIndex);
    ForEachMember([](DorvMemberClass& member) { member.FixUp(); });
    for (DorvMemberScheduleClass* schedule : *memberScheduleList_) {
        schedule->FixUp();
    }
    if (modelSystemData_) {
        modelSystemData_->FixUp();
    }
}

namespace {

bool IsKept(const DorvMemberClass& member)
{
    return !member.GettemporaryDeleted();
}

bool IsDeleted(const DorvMemberClass& member)
{
    return member.GettemporaryDeleted();
}

QString SavingCaption(const DorvCommonBaseModelClass& model)
{
    return QStringLiteral("Saving ") + model.GetModelName() + QStringLiteral(" model data");
}

} // namespace

const DorvOwnedParts<DorvCommonBaseModelClass>& DorvCommonBaseModelClass::Parts()
{
    using M = DorvCommonBaseModelClass;
    static constexpr DorvOwnedPart<M> parts[] = {
        DorvShowingProgress(&SavingCaption, DorvOwnedItems<&M::memberList_, dlp_None, nullptr, &IsKept>(
                                                "members", dow_Always)),
        DorvShowingProgress(&SavingCaption,
                            DorvOwnedItems<&M::deletedMemberList_, dlp_None, nullptr, &IsDeleted>(
                                "deletedMembers", dow_Always)),
        DorvOwnedItems<&M::memberScheduleList_, dlp_Append, &M::CreateAndAddMemberSchedule>(
            "memberSchedules", dow_Always, don_Always),
        DorvOwnedSlot<&M::modelSystemData_>("modelSystemData", dow_Always, true),
    };
    static constexpr DorvOwnedParts<M> table(parts, dpl_AfterBase, doc_Uncounted);
    return table;
}

void DorvCommonBaseModelClass::SaveXMLAttributes(DorvXmlAttributes& attributes)
{
    // The version comes between the base's attributes and this level's.
    DorvBaseModelClass::SaveXMLAttributes(attributes);
    AddVersionNumber(attributes);
    R::Fields().SaveAttributes(data_, attributes);
}

void DorvCommonBaseModelClass::SaveToFile(const QString& fileName, DorvProgressClass* progress)
{
    const QString extension = GetdataExtensionXML();
    if (!extension.trimmed().isEmpty()) {
        Declared::SaveToFile(fileName + extension, progress);
    }
}
