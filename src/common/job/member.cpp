#include "common/job/member.h"

#include "common/core/date_helpers.h"
#include "common/core/text_helpers.h"
#include "common/job/member_schedule.h"
#include "common/settings/report_selections.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>

// -------------------- Member type groups --------------------

namespace {

template <size_t N>
bool IsOneOf(MemberTypeSet type, const MemberTypeSet (&group)[N])
{
    return std::find(std::begin(group), std::end(group), type) != std::end(group);
}

constexpr MemberTypeSet alternativeTypes[] = {mt_CompAltSize,      mt_CompAltGeo,      mt_CompFrameAltGeo,
                                              mt_CompDraftAltSize, mt_CompDraftAltGeo, mt_FootAltSize,
                                              mt_WindAltSize};
constexpr MemberTypeSet baseMemberTypes[] = {mt_Comp, mt_CompFrame, mt_CompDraft, mt_CompAnc, mt_Foot,
                                             mt_Wind, mt_Load,      mt_Rorero,    mt_Connect};
constexpr MemberTypeSet narrowHeadTypes[] = {mt_Comp, mt_CompFrame, mt_CompDraft, mt_Foot};
constexpr MemberTypeSet wideHeadTypes[] = {mt_Comp, mt_CompFrame, mt_CompDraft, mt_Foot, mt_Wind};
constexpr MemberTypeSet optionTypes[] = {mt_CompAltSize, mt_CompDraftAltSize, mt_FootAltSize, mt_WindAltSize};
constexpr MemberTypeSet caseTypes[] = {mt_CompAltGeo, mt_CompFrameAltGeo};
constexpr MemberTypeSet notImportableTypes[] = {mt_CompFrame, mt_CompFrameAltGeo, mt_CompDraft,
                                                mt_CompDraftAltSize, mt_CompDraftAltGeo};
// The alternatives whose results are governed by their narrow family head's critical member.
constexpr MemberTypeSet criticalFollowerTypes[] = {mt_CompAltSize,     mt_CompAltGeo,
                                                   mt_CompFrameAltGeo, mt_CompDraftAltSize,
                                                   mt_CompDraftAltGeo, mt_FootAltSize};

} // namespace

bool IsAlternativeMemberType(MemberTypeSet type)
{
    return IsOneOf(type, alternativeTypes);
}

bool IsBaseMemberType(MemberTypeSet type)
{
    return IsOneOf(type, baseMemberTypes);
}

bool IsNarrowFamilyHeadType(MemberTypeSet type)
{
    return IsOneOf(type, narrowHeadTypes);
}

bool IsWideFamilyHeadType(MemberTypeSet type)
{
    return IsOneOf(type, wideHeadTypes);
}

bool IsOptionAlternativeType(MemberTypeSet type)
{
    return IsOneOf(type, optionTypes);
}

bool IsCaseAlternativeType(MemberTypeSet type)
{
    return IsOneOf(type, caseTypes);
}

bool IsImportableMemberType(MemberTypeSet type)
{
    return !IsOneOf(type, notImportableTypes);
}

// -------------------- Mark names --------------------

QString MarkNameRefusal(const QString& name)
{
    if (name.isEmpty()) {
        return QStringLiteral("No mark name has been entered");
    }
    QChar offending;
    if (!CheckMarkNameCharacters(name, &offending)) {
        return QStringLiteral("The character '") + offending +
               QStringLiteral("' is not allowed to be in the mark name.\r\n"
                              "Enter a new mark name without this character.");
    }
    return {};
}

void StoreTextMarkingModified(DorvObjectClass& owner, QString& field, const QString& text, int width)
{
    if (StoreCutText(field, text, width)) {
        owner.SetModified();
    }
}

// -------------------- Standard notes --------------------

namespace {

const QString lineBreak = QStringLiteral("\r\n");

bool IsBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// The lines of a notes text: each part before a line break trimmed, the part after the last one kept
// when it is not blank.
QStringList SplitNoteLines(const QString& notes)
{
    if (!notes.contains(lineBreak)) {
        return {notes};
    }
    QStringList parts = notes.split(lineBreak);
    const QString last = parts.takeLast();
    for (QString& part : parts) {
        part = part.trimmed();
    }
    if (!IsBlank(last)) {
        parts.append(last);
    }
    return parts;
}

// Works off one line holding references, inserting its lines at `position` (0-based), which it moves on.
void ExpandReferences(QString text, QStringList& lines, qsizetype& position,
                      const DorvMemberOwnerModel* model)
{
    const auto insert = [&](const QString& line) {
        lines.insert(std::min(position, lines.size()), line);
        ++position;
    };
    while (text.contains(u'~')) {
        const qsizetype open = text.indexOf(u'~');
        const qsizetype close = text.indexOf(u'~', open + 1);
        if (close < 0) {
            insert(text);
            text.clear();
            break;
        }
        const QString name = text.mid(open + 1, close - open - 1);
        const QString prefix = text.left(open);
        text.remove(0, close + 1);
        const QString noteText = model ? model->GetStandardNoteText(name) : QString();
        if (!noteText.contains(lineBreak) || IsBlank(noteText)) {
            insert(prefix + noteText);
            continue;
        }
        QStringList parts = noteText.split(lineBreak);
        // The part after the note's last line break is a line of its own, on which the text after the
        // reference continues.
        const QString last = parts.takeLast();
        bool first = true;
        for (const QString& part : parts) {
            if (IsBlank(part)) {
                continue;
            }
            insert(first ? prefix + part : part);
            first = false;
        }
        if (!IsBlank(last)) {
            insert(last);
        }
    }
    if (IsBlank(text)) {
        return;
    }
    if (position > 0 && !lines.isEmpty()) {
        lines[std::min(position, lines.size()) - 1] += text;
    } else {
        lines.append(text);
    }
}

} // namespace

QString DecodeStandardNotes(const QString& notes, const DorvMemberOwnerModel* model)
{
    QStringList lines = SplitNoteLines(notes);
    if (notes.contains(u'~')) {
        qsizetype position = 0;
        while (position < lines.size()) {
            if (!lines[position].contains(u'~')) {
                ++position;
                continue;
            }
            ExpandReferences(lines.takeAt(position), lines, position, model);
        }
    }
    qsizetype end = lines.size();
    while (end > 0 && IsBlank(lines[end - 1])) {
        --end;
    }
    QStringList kept;
    for (qsizetype i = 0; i < end; ++i) {
        kept.append(IsBlank(lines[i]) ? QStringLiteral(" ") : lines[i]);
    }
    return kept.join(lineBreak);
}

// -------------------- Save record --------------------

namespace {

using R = DorvMemberSaveDataType;
using M = DorvMemberClass;

constexpr bool DatePositive(const R& r, double R::*field)
{
    return r.*field > 0;
}

// Only what the file holds is written, most of it only away from its default; the member type against
// the class's primary type. Pasting goes through the target's setters for the user's texts and switches;
// the schedule, revision and mark are pasted by the class's own code.
// clang-format off
constexpr DorvFieldRow<R> memberFields[] = {
    {"MarkName", nullptr, dfr_File, dcr_Special, DorvField<&R::MarkName, R::MarkNameLength>(), dww_NotDefault},
    {"Description", nullptr, dfr_File, dcr_Setter, DorvField<&R::Description, R::DescriptionLength>(), dww_NotDefault,
     DorvPasteBy<M, &M::Setdescription, &R::Description>()},
    {"Note", nullptr, dfr_File, dcr_Setter, DorvField<&R::Note, R::NoteLength>(DorvMultiLineTextField{}), dww_NotDefault,
     DorvPasteBy<M, &M::Setnote, &R::Note>()},
    {"MemberBitmap", nullptr, dfr_File, dcr_Setter, DorvField<&R::MemberBitmap, R::MemberBitmapLength>(), dww_NotDefault,
     DorvPasteBy<M, &M::SetmemberBitmap, &R::MemberBitmap>()},
    {"MemberType", nullptr, dfr_File, dcr_Keep, DorvField<&R::MemberType>(), dww_When, nullptr,
     [](const R& r) { return r.MemberType != r.PrimaryMemberType; }},
    {"TemporaryDeleted", nullptr, dfr_File, dcr_Keep, DorvField<&R::TemporaryDeleted>(), dww_NotDefault},
    {"PrintToSched", nullptr, dfr_File, dcr_Setter, DorvField<&R::PrintToSched>(), dww_NotDefault,
     DorvPasteBy<M, &M::SetprintToSched, &R::PrintToSched>()},
    {"PrintToComps", nullptr, dfr_File, dcr_Setter, DorvField<&R::PrintToComps>(), dww_NotDefault,
     DorvPasteBy<M, &M::SetprintToComps, &R::PrintToComps>()},
    {"ShowWeights", nullptr, dfr_File, dcr_Setter, DorvField<&R::ShowWeights>(), dww_NotDefault,
     DorvPasteBy<M, &M::SetshowWeights, &R::ShowWeights>()},
    {"ShowMaterialCost", nullptr, dfr_File, dcr_Setter, DorvField<&R::ShowMaterialCost>(), dww_NotDefault,
     DorvPasteBy<M, &M::SetshowMaterialCost, &R::ShowMaterialCost>()},
    {"ShowTreatmentCost", nullptr, dfr_File, dcr_Setter, DorvField<&R::ShowTreatmentCost>(), dww_NotDefault,
     DorvPasteBy<M, &M::SetshowTreatmentCost, &R::ShowTreatmentCost>()},
    {"ShowEmbodiedEnergy", nullptr, dfr_File, dcr_Setter, DorvField<&R::ShowEmbodiedEnergy>(), dww_NotDefault,
     DorvPasteBy<M, &M::SetshowEmbodiedEnergy, &R::ShowEmbodiedEnergy>()},
    {"CurrPrintToSched", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::CurrPrintToSched>()},
    {"CurrPrintToComps", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::CurrPrintToComps>()},
    {"Locked", nullptr, dfr_File, dcr_Setter, DorvField<&R::Locked>(), dww_NotDefault,
     DorvPasteBy<M, &M::Setlocked, &R::Locked>()},
    {"SourceMemberIndex", nullptr, dfr_File, dcr_Keep, DorvField<&R::SourceMemberIndex>(), dww_NotDefault},
    {"MemberScheduleIndex", nullptr, dfr_File, dcr_Special, DorvField<&R::MemberScheduleIndex>(), dww_NotDefault},
    {"InputIndex", nullptr, dfr_File, dcr_Keep, DorvField<&R::InputIndex>(), dww_When, nullptr,
     [](const R& r) { return r.InputIndex > 0; }},
    {"SourceIndex", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::SourceIndex>()},
    {"AlternativeIndex", nullptr, dfr_File, dcr_Keep, DorvField<&R::AlternativeIndex>(), dww_When, nullptr,
     [](const R& r) { return r.AlternativeIndex > 0; }},
    {"ModelGroupName", nullptr, dfr_File, dcr_Keep, DorvField<&R::ModelGroupName, R::NameLength>(), dww_NotDefault},
    {"RevisionName", nullptr, dfr_File, dcr_Special, DorvField<&R::RevisionName, R::NameLength>(), dww_NotDefault},
    {"DateCreated", nullptr, dfr_File, dcr_Keep, DorvField<&R::DateCreated>(DorvDateTimeField{}), dww_When, nullptr,
     [](const R& r) { return DatePositive(r, &R::DateCreated); }},
    {"DateEdited", nullptr, dfr_File, dcr_Keep, DorvField<&R::DateEdited>(DorvDateTimeField{}), dww_When, nullptr,
     [](const R& r) { return DatePositive(r, &R::DateEdited); }},
    {"UserNameCreated", nullptr, dfr_File, dcr_Keep, DorvField<&R::UserNameCreated, R::NameLength>(), dww_NotDefault},
    {"UserNameEdited", nullptr, dfr_File, dcr_Keep, DorvField<&R::UserNameEdited, R::NameLength>(), dww_NotDefault},
    {"CalculationStatus", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::CalculationStatus>()},
    {"CalculationStatusSave", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::CalculationStatusSave>()},
    {"ValidateEntries", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::ValidateEntries>()},
    {"MarkNameR", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::MarkNameR, R::MarkNameLength>()},
    {"StatusType", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::StatusType>()},
    {"ValidToDraw", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::ValidToDraw>()},
    {"ValidToDraw3D", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::ValidToDraw3D>()},
    {"Import", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::Import>()},
    {"Applied", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::Applied>()},
    {"oldMarkName", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::oldMarkName, R::MarkNameLength>()},
    {"MaterialCodeType", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::MaterialCodeType>()},
    {"AllowableStress", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::AllowableStress>()},
    {"Expanded", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::Expanded>()},
};
// clang-format on

constexpr const char* memberFileOrder[] = {
    "MarkName",          "Description",        "Note",
    "MemberBitmap",      "ModelGroupName",     "RevisionName",
    "MemberType",        "SourceMemberIndex",  "MemberScheduleIndex",
    "TemporaryDeleted",  "DateCreated",        "DateEdited",
    "UserNameCreated",   "UserNameEdited",     "PrintToSched",
    "PrintToComps",      "ShowWeights",        "ShowMaterialCost",
    "ShowTreatmentCost", "ShowEmbodiedEnergy", "Locked",
    "InputIndex",        "AlternativeIndex",
};

} // namespace

const DorvFieldTable<R>& R::Fields()
{
    static const DorvFieldTable<R> table("DorvMemberClass", memberFields, memberFileOrder);
    return table;
}

// -------------------- Lifetime --------------------

DorvMemberClass::DorvMemberClass(DorvCreateKey key, DorvObjectClass* parent) : Declared(key, parent)
{}

DorvMemberClass::~DorvMemberClass() = default;

void DorvMemberClass::AfterCreate()
{
    Declared::AfterCreate();
    data_.MemberType = GetPrimaryMemberType();
    data_.PrimaryMemberType = data_.MemberType;
}

const DorvOwnedParts<DorvMemberClass>& DorvMemberClass::Parts()
{
    static constexpr DorvOwnedPart<DorvMemberClass> parts[] = {
        DorvOwnedSlot<&DorvMemberClass::STDSelection_>("STDSelection", dow_WhenChanged, false),
    };
    static constexpr DorvOwnedParts<DorvMemberClass> table(parts, dpl_BeforeBase, doc_Uncounted);
    return table;
}

void DorvMemberClass::CreateLists()
{
    Declared::CreateLists();
    SetOwned(STDSelection_, DorvCreate<DorvReportSTDSelectionCollectionClass>(this));
}

// -------------------- Texts and switches --------------------

void DorvMemberClass::SetmarkName(const QString& markName)
{
    const QString previous = data_.MarkName;
    if (StoreCutText(data_.MarkName, markName, Record::MarkNameLength)) {
        data_.oldMarkName = previous;
        SetModified();
    }
}

void DorvMemberClass::Setdescription(const QString& description)
{
    if (StoreCutText(data_.Description, description, Record::DescriptionLength)) {
        UpdateAlternativeProperties(1);
        SetModified();
    }
}

void DorvMemberClass::Setnote(const QString& note)
{
    StoreTextMarkingModified(*this, data_.Note, note, Record::NoteLength);
}

void DorvMemberClass::SetmemberBitmap(const QString& fileName)
{
    StoreTextMarkingModified(*this, data_.MemberBitmap, fileName, Record::MemberBitmapLength);
}

void DorvMemberClass::SetmodelGroupName(const QString& name)
{
    StoreCutText(data_.ModelGroupName, name, Record::NameLength);
}

void DorvMemberClass::SetuserNameCreated(const QString& name)
{
    StoreTextMarkingModified(*this, data_.UserNameCreated, name, Record::NameLength);
}

void DorvMemberClass::SetuserNameEdited(const QString& name)
{
    StoreCutText(data_.UserNameEdited, name, Record::NameLength);
}

void DorvMemberClass::SetmarkNameR(const QString& name)
{
    StoreTextMarkingModified(*this, data_.MarkNameR, name, Record::MarkNameLength);
}

void DorvMemberClass::SetoldMarkName(const QString& name)
{
    StoreTextMarkingModified(*this, data_.oldMarkName, name, Record::MarkNameLength);
}

QString DorvMemberClass::GetrevisionName() const
{
    return revision_ ? revision_->Getname() : QString();
}

void DorvMemberClass::SetrevisionName(const QString& name)
{
    StoreCutText(data_.RevisionName, name, Record::NameLength);
}

int32_t DorvMemberClass::GetalternativeIndex() const
{
    return GetisBaseMember() ? 0 : data_.AlternativeIndex;
}

// -------------------- Links --------------------

const DorvMemberOwnerModel* DorvMemberClass::GetownerModel() const
{
    return GetParent<DorvMemberOwnerModel>();
}

const DorvMemberJobModel* DorvMemberClass::GetjobModel() const
{
    return GetParent<DorvMemberJobModel>();
}

DorvMemberScheduleClass* DorvMemberClass::GetmemberSchedule() const
{
    return memberSchedule_.Get();
}

void DorvMemberClass::SetmemberSchedule(DorvMemberScheduleClass* schedule)
{
    if (schedule == memberSchedule_.Get()) {
        return;
    }
    memberSchedule_ = schedule;
    data_.MemberScheduleIndex = schedule ? schedule->Getnumber() : -1;
    UpdateAlternativeProperties(2);
    SetModified();
}

void DorvMemberClass::SetMemberScheduleIndex(int32_t index)
{
    data_.MemberScheduleIndex = index;
    const DorvMemberOwnerModel* model = GetownerModel();
    const bool inList = model && index > 0 && index <= model->GetnumberOfMemberSchedules();
    SetmemberSchedule(inList ? model->GetMemberSchedule(index) : nullptr);
}

void DorvMemberClass::StoreScheduleSaveData()
{
    data_.MemberScheduleIndex = memberSchedule_ ? memberSchedule_->Getnumber() : -1;
}

void DorvMemberClass::SetsourceMember(DorvMemberClass* member)
{
    if (member == sourceMember_.Get()) {
        return;
    }
    sourceMember_ = member;
    data_.SourceMemberIndex = member ? member->Getnumber() : -1;
    SetModified();
}

void DorvMemberClass::Setrevision(DorvObjectClass* revision)
{
    if (revision == revision_.Get()) {
        return;
    }
    revision_ = revision;
    data_.RevisionName = revision ? revision->Getname().left(Record::NameLength) : QString();
    SetModified();
}

void DorvMemberClass::LinkCleared(DorvLinkBase& link)
{
    if (&link == &sourceMember_) {
        data_.SourceMemberIndex = -1;
    } else if (&link == &memberSchedule_) {
        data_.MemberScheduleIndex = -1;
    }
}

void DorvMemberClass::FixUpRevision()
{
    const DorvMemberJobModel* job = GetjobModel();
    revision_ = job ? job->GetRevisionByName(data_.RevisionName) : nullptr;
}

DorvMemberClass* DorvMemberClass::GetcriticalMember() const
{
    if (IsNarrowFamilyHeadType(data_.MemberType)) {
        return criticalMember_.Get();
    }
    const DorvMemberClass* source = sourceMember_.Get();
    if (IsOneOf(data_.MemberType, criticalFollowerTypes) && source &&
        IsNarrowFamilyHeadType(source->GetmemberType())) {
        return source->GetcriticalMember();
    }
    return nullptr;
}

// -------------------- Family and alternatives --------------------

template <class F>
void DorvMemberClass::ForEachOfFamily(const DorvMemberClass* head, F&& visit) const
{
    const DorvMemberOwnerModel* model = GetownerModel();
    if (!model || !head) {
        return;
    }
    for (DorvMemberClass* member : model->GetmemberList()) {
        if (member != head && member->GetsourceMember() == head) {
            visit(*member);
        }
    }
}

const DorvMemberClass* DorvMemberClass::NarrowHead() const
{
    return IsNarrowFamilyHeadType(data_.MemberType) ? this : sourceMember_.Get();
}

QString DorvMemberClass::GetmarkGroupName() const
{
    const DorvMemberClass* source = sourceMember_.Get();
    return GetisAlternative() && source ? source->GetmarkName() : data_.MarkName;
}

QString DorvMemberClass::GetmarkNameOptional() const
{
    const auto shown = [this](const char* kind) {
        return GetmarkGroupName() + QLatin1StringView(kind) + QString::number(GetalternativeIndex()) + u')';
    };
    if (IsOptionAlternativeType(data_.MemberType)) {
        return shown(" (Option ");
    }
    if (IsCaseAlternativeType(data_.MemberType)) {
        return shown(" (Case ");
    }
    return data_.MarkName;
}

bool DorvMemberClass::GethasAlternative() const
{
    if (data_.MemberType == mt_CompAnc) {
        return false;
    }
    if (GetisAlternative()) {
        return true;
    }
    const DorvMemberClass* head = IsWideFamilyHeadType(data_.MemberType) ? this : sourceMember_.Get();
    bool found = false;
    ForEachOfFamily(head, [&](const DorvMemberClass&) { found = true; });
    return found;
}

int DorvMemberClass::GetnumberOfAlternative() const
{
    int count = 0;
    if (IsNarrowFamilyHeadType(data_.MemberType)) {
        ForEachOfFamily(this, [&](const DorvMemberClass&) { ++count; });
    }
    return count;
}

int DorvMemberClass::GetnumberOfAlternativeToPrint() const
{
    int count = 0;
    if (IsNarrowFamilyHeadType(data_.MemberType)) {
        ForEachOfFamily(this,
                        [&](const DorvMemberClass& member) { count += member.GetprintToSched() ? 1 : 0; });
    }
    return count;
}

int DorvMemberClass::GetNumberOfAllAlternativeByType(MemberTypeSet type) const
{
    const DorvMemberOwnerModel* model = GetownerModel();
    const DorvMemberClass* head = NarrowHead();
    if (!model || !head) {
        return 0;
    }
    int count = 0;
    for (const DorvMemberListClass* list : {&model->GetmemberList(), &model->GetdeletedMemberList()}) {
        for (const DorvMemberClass* member : *list) {
            count += member != head && member->GetsourceMember() == head && member->GetmemberType() == type
                         ? 1
                         : 0;
        }
    }
    return count;
}

int DorvMemberClass::GetNumberOfAllAlternativeToPrintByType(MemberTypeSet type) const
{
    int count = 0;
    ForEachOfFamily(NarrowHead(), [&](const DorvMemberClass& member) {
        count += member.GetmemberType() == type && member.GetprintToSched() ? 1 : 0;
    });
    return count;
}

bool DorvMemberClass::ProcessAlternative(const DorvMemberClass* other) const
{
    if (!other || other == this) {
        return false;
    }
    const DorvMemberClass* source = sourceMember_.Get();
    return other->GetsourceMember() == this ||
           (source && (other == source || other->GetsourceMember() == source));
}

bool DorvMemberClass::GetcanConvert() const
{
    return GetisBaseMember() && GetnumberOfAlternative() == 0;
}

void DorvMemberClass::UpdateAlternativeLock()
{
    const DorvMemberOwnerModel* model = GetownerModel();
    if (!model) {
        return;
    }
    const bool locked = data_.Locked;
    const DorvMemberClass* source = sourceMember_.Get();
    const bool wideHead = IsWideFamilyHeadType(data_.MemberType);
    const bool caseAlternative = IsCaseAlternativeType(data_.MemberType) && source;
    for (DorvMemberClass* member : model->GetmemberList()) {
        if (member == this) {
            continue;
        }
        const bool follows = (wideHead && member->GetsourceMember() == this && member->GetisAlternative()) ||
                             (caseAlternative && (member == source || member->GetsourceMember() == source));
        if (follows) {
            member->data_.Locked = locked;
        }
    }
}

// -------------------- Status for the mark lists --------------------

bool DorvMemberClass::GetcalculatedOkAll() const
{
    bool ok =
        data_.MemberType == mt_CompFrame ? !GetisAnyHeld() : data_.CalculationStatus == cst_CalculationPass;
    ForEachOfFamily(this, [&](const DorvMemberClass& member) {
        ok = ok && member.GetcalculationStatus() == cst_CalculationPass;
    });
    return ok;
}

bool DorvMemberClass::GetisAnyHeld() const
{
    bool held = data_.CalculationStatus == cst_CalculationHeld;
    if (held) {
        ForEachOfFamily(this, [&](const DorvMemberClass& member) {
            held = held && member.GetcalculationStatus() == cst_CalculationHeld;
        });
    }
    return held;
}

int DorvMemberClass::GetStateIndex(const DorvMemberClass* currentMember, bool nodeIsExpanded)
{
    bool ok = false;
    bool held = false;
    if (data_.MemberType == mt_CompFrame) {
        UpdateCalculationQueryStatus();
        ok = GetcalculatedOkAll();
        held = GetisAnyHeld();
    } else if (nodeIsExpanded) {
        ok = data_.CalculationStatus == cst_CalculationPass;
        held = data_.CalculationStatus == cst_CalculationHeld;
    } else {
        ok = GetcalculatedOkAll();
        held = GetisAnyHeld();
    }

    const DorvMemberScheduleClass* schedule = memberSchedule_.Get();
    const DorvMemberScheduleClass* currentSchedule =
        currentMember ? currentMember->GetmemberSchedule() : nullptr;
    const DorvMemberOwnerModel* model = GetownerModel();
    const DorvMemberScheduleClass* allSchedules =
        model && model->GetnumberOfMemberSchedules() > 0 ? model->GetMemberSchedule(1) : nullptr;
    const bool isScheduleOne = model ? schedule == allSchedules : schedule && schedule->Getnumber() == 1;
    const bool otherSchedule = schedule && currentSchedule && schedule != currentSchedule && !isScheduleOne;
    const int base = otherSchedule ? 6 : 1;

    int offset = 0;
    if (data_.CalculationStatus == cst_CalculationQuery) {
        offset = 2;
    } else if (held) {
        offset = 3;
    } else if (!ok) {
        offset = 1;
    } else if (data_.CalculationStatus == cst_CalculationRefreshQuery) {
        offset = 4;
    }
    return base + offset + (data_.Locked ? 10 : 0);
}

QString DorvMemberClass::GetDecodedNotes(const QString& notes) const
{
    return DecodeStandardNotes(notes, GetownerModel());
}

// -------------------- Calculation --------------------

void DorvMemberClass::ApplySystemSettings(const DorvSystemDataClass* /*systemData*/)
{
    if (const DorvMemberJobModel* job = GetjobModel()) {
        data_.MaterialCodeType = job->GetmodelMaterialCodeType();
        data_.AllowableStress = job->GetmodelAllowableStress();
    }
}

void DorvMemberClass::Calculate(bool /*full*/, bool /*validate*/, DorvProgressClass* /*progress*/,
                                const DorvSystemDataClass* systemData, bool /*showErrors*/)
{
    ApplySystemSettings(systemData);
}

// -------------------- Persistence --------------------

void DorvMemberClass::StoreSaveData()
{
    Declared::StoreSaveData();
    if (const DorvMemberClass* source = sourceMember_.Get()) {
        data_.SourceMemberIndex = source->Getnumber();
    }
    if (const DorvMemberScheduleClass* schedule = memberSchedule_.Get()) {
        data_.MemberScheduleIndex = schedule->Getnumber();
    }
    if (const DorvObjectClass* revision = revision_.Get()) {
        data_.RevisionName = revision->Getname().left(Record::NameLength);
    }
}

void DorvMemberClass::SaveXMLAttributes(DorvXmlAttributes& attributes)
{
    data_.PrimaryMemberType = GetPrimaryMemberType();
    Declared::SaveXMLAttributes(attributes);
}

void DorvMemberClass::FixUp()
{
    Declared::FixUp();
    memberSchedule_.Clear();
    sourceMember_.Clear();
    if (const DorvMemberOwnerModel* model = GetownerModel()) {
        const int schedules = model->GetnumberOfMemberSchedules();
        const int32_t scheduleIndex = data_.MemberScheduleIndex;
        if (scheduleIndex >= 1 && scheduleIndex <= schedules) {
            memberSchedule_ = model->GetMemberSchedule(scheduleIndex);
        } else if (schedules > 0) {
            memberSchedule_ = model->GetMemberSchedule(1);
        }
        const DorvMemberListClass& sources =
            data_.TemporaryDeleted ? model->GetdeletedMemberList() : model->GetmemberList();
        const int32_t sourceIndex = data_.SourceMemberIndex;
        if (sourceIndex >= 1 && sourceIndex <= sources.count()) {
            sourceMember_ = sources.GetItem(sourceIndex);
        }
    }
    FixUpRevision();
}

void DorvMemberClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    DorvSelectableObjectClass::PastePropertiesTo(target, copyName);
    auto* member = dynamic_cast<DorvMemberClass*>(&target);
    if (!member) {
        return;
    }
    const DorvMemberScheduleClass* schedule = memberSchedule_.Get();
    member->data_.MemberScheduleIndex = schedule ? schedule->Getnumber() : data_.MemberScheduleIndex;
    member->data_.RevisionName = revision_ ? GetrevisionName().left(Record::NameLength) : data_.RevisionName;
    if (copyName) {
        member->SetmarkName(data_.MarkName);
    }
    PasteFields(target);
    if (STDSelection_ && member->STDSelection_) {
        STDSelection_->PastePropertiesTo(*member->STDSelection_, true);
    }
}

void DorvMemberClass::SetModified()
{
    if (!GetmodifySelf()) {
        return;
    }
    Declared::SetModified();
    data_.DateEdited = DateTimeFromQDateTime(QDateTime::currentDateTime());
    if (const DorvMemberJobModel* job = GetjobModel()) {
        SetuserNameEdited(job->GetcurrentUserName());
    }
}

void DorvMemberClass::SetToCalculate()
{
    if (!GetmodifySelf()) {
        return;
    }
    Declared::SetToCalculate();
    data_.ValidateEntries = true;
    data_.CalculationStatus = cst_CalculationHeld;
}
