#include "common/job/member_schedule.h"

#include "common/core/text_helpers.h"
#include "common/core/xml_writer.h"
#include "common/job/member.h"
#include "common/settings/report_selections.h"
#include "common/settings/view_settings.h"

// -------------------- Common schedule --------------------

namespace {

using C = DorvMemberCommonScheduleSaveDataType;

// A caption is written whenever it is not exactly its default: a caption changed only in letter case
// is a change the user made and must survive a save.
// clang-format off
constexpr DorvFieldRow<C> commonScheduleFields[] = {
    {"CaptionMark", nullptr, dfr_File, dcr_Keep, DorvField<&C::CaptionMark, C::CaptionLength>(), dww_NotDefault},
    {"CaptionAlignment", nullptr, dfr_File, dcr_Keep, DorvField<&C::CaptionAlignment>(), dww_NotDefault},
    {"SaveToCAD", nullptr, dfr_File, dcr_Keep, DorvField<&C::SaveToCAD>(), dww_NotDefault},
    {"CADFileName", nullptr, dfr_File, dcr_Keep, DorvField<&C::CADFileName, C::CADFileNameLength>(), dww_NotDefault},
    {"PrintToReport", nullptr, dfr_File, dcr_Copy, DorvField<&C::PrintToReport>(), dww_NotDefault},
    {"Note", nullptr, dfr_File, dcr_Keep, DorvField<&C::Note, C::NoteLength>(DorvMultiLineTextField{}), dww_NotDefault},
    {"Expanded", nullptr, dfr_RunTime, dcr_Keep, DorvField<&C::Expanded>()},
};
// clang-format on

} // namespace

const DorvFieldTable<C>& C::Fields()
{
    static const DorvFieldTable<C> table("DorvMemberCommonScheduleClass", commonScheduleFields);
    return table;
}

void DorvMemberCommonScheduleClass::SetcaptionMark(const QString& caption)
{
    StoreTextMarkingModified(*this, data_.CaptionMark, caption, C::CaptionLength);
}

void DorvMemberCommonScheduleClass::SetCADFileName(const QString& fileName)
{
    StoreTextMarkingModified(*this, data_.CADFileName, fileName, C::CADFileNameLength);
}

QString DorvMemberCommonScheduleClass::GetCADFileName() const
{
    return data_.CADFileName.trimmed().isEmpty() ? Getname() : data_.CADFileName;
}

void DorvMemberCommonScheduleClass::Setnote(const QString& note)
{
    StoreTextMarkingModified(*this, data_.Note, note, C::NoteLength);
}

void DorvMemberCommonScheduleClass::SetcaptionAlignment(TAlignment alignment)
{
    SetValue(&C::CaptionAlignment, alignment);
}

void DorvMemberCommonScheduleClass::SetsaveToCAD(bool value)
{
    SetValue(&C::SaveToCAD, value);
}

QString DorvMemberCommonScheduleClass::GetDecodedNotes(const QString& notes) const
{
    return DecodeStandardNotes(notes, GetParent<DorvMemberOwnerModel>());
}

void DorvMemberCommonScheduleClass::SaveXMLAttributes(DorvXmlAttributes& attributes)
{
    Declared::SaveXMLAttributes(attributes);
    if (Getcolor() != GetDefaultColor()) {
        attributes.setInteger(QStringLiteral("Color"), static_cast<int32_t>(Getcolor()));
    }
}

void DorvMemberCommonScheduleClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    Declared::PastePropertiesTo(target, copyName);
    auto* schedule = dynamic_cast<DorvMemberCommonScheduleClass*>(&target);
    if (!schedule) {
        return;
    }
    schedule->SetcaptionMark(data_.CaptionMark);
    schedule->SetcaptionAlignment(data_.CaptionAlignment);
    schedule->Setcolor(Getcolor());
    schedule->SetsaveToCAD(data_.SaveToCAD);
    schedule->Setnote(data_.Note);
}

// -------------------- Member schedule --------------------

namespace {

using S = DorvMemberScheduleSaveDataType;
using MS = DorvMemberScheduleClass;

// clang-format off
constexpr DorvFieldRow<S> memberScheduleFields[] = {
    {"CaptionSection", nullptr, dfr_File, dcr_Setter, DorvField<&S::CaptionSection, S::CaptionLength>(), dww_NotDefault,
     DorvPasteBy<MS, &MS::SetcaptionSection, &S::CaptionSection>()},
    {"CaptionRevision", nullptr, dfr_File, dcr_Setter, DorvField<&S::CaptionRevision, S::CaptionLength>(), dww_NotDefault,
     DorvPasteBy<MS, &MS::SetcaptionRevision, &S::CaptionRevision>()},
    {"CaptionSize", nullptr, dfr_File, dcr_Setter, DorvField<&S::CaptionSize, S::CaptionLength>(), dww_NotDefault,
     DorvPasteBy<MS, &MS::SetcaptionSize, &S::CaptionSize>()},
    {"CaptionDescription", nullptr, dfr_File, dcr_Setter, DorvField<&S::CaptionDescription, S::CaptionLength>(),
     dww_NotDefault, DorvPasteBy<MS, &MS::SetcaptionDescription, &S::CaptionDescription>()},
};
// clang-format on

} // namespace

const DorvFieldTable<S>& S::Fields()
{
    static const DorvFieldTable<S> table("DorvMemberScheduleClass", memberScheduleFields);
    return table;
}

DorvMemberScheduleClass::DorvMemberScheduleClass(DorvCreateKey key, DorvObjectClass* parent)
    : Declared(key, parent)
{}

DorvMemberScheduleClass::~DorvMemberScheduleClass() = default;

const DorvOwnedParts<DorvMemberScheduleClass>& DorvMemberScheduleClass::Parts()
{
    // File order; the CAD layout is a screen layout too, so its slot is tried first.
    static constexpr DorvOwnedPart<DorvMemberScheduleClass> parts[] = {
        DorvOwnedSlot<&MS::viewDataCAD_>("viewDataCAD", dow_Always, true, dop_Child, don_Always),
        DorvOwnedSlot<&MS::viewData_>("viewData", dow_Always, true, dop_Child, don_Always),
        DorvOwnedSlot<&MS::STDSelection_>("STDSelection", dow_WhenChanged, true, dop_Child, don_Always),
    };
    static constexpr DorvOwnedParts<DorvMemberScheduleClass> table(parts, dpl_BeforeBase, doc_Uncounted);
    return table;
}

void DorvMemberScheduleClass::CreateLists()
{
    Declared::CreateLists();
    // Made here rather than once at creation, so that a snapshot missing one still leaves all three.
    SetOwned(viewData_, DorvCreate<DorvScheduleViewDataClass>(this));
    SetOwned(viewDataCAD_, DorvCreate<DorvScheduleViewDataCADClass>(this));
    SetOwned(STDSelection_, DorvCreate<DorvReportSTDSelectionCollectionClass>(this));
}

void DorvMemberScheduleClass::SetcaptionSection(const QString& caption)
{
    StoreTextMarkingModified(*this, data_.CaptionSection, caption, S::CaptionLength);
}

void DorvMemberScheduleClass::SetcaptionRevision(const QString& caption)
{
    StoreTextMarkingModified(*this, data_.CaptionRevision, caption, S::CaptionLength);
}

void DorvMemberScheduleClass::SetcaptionSize(const QString& caption)
{
    StoreTextMarkingModified(*this, data_.CaptionSize, caption, S::CaptionLength);
}

void DorvMemberScheduleClass::SetcaptionDescription(const QString& caption)
{
    StoreTextMarkingModified(*this, data_.CaptionDescription, caption, S::CaptionLength);
}

void DorvMemberScheduleClass::SetDefaultViewData(DorvScheduleViewDataClass& viewData)
{
    viewData.PastePropertiesTo(*viewData_, true);
    viewData.PastePropertiesTo(*viewDataCAD_, true);
}

void DorvMemberScheduleClass::Setcolor(TColor color)
{
    if (color != Getcolor()) {
        Declared::Setcolor(color);
        SetModified();
    }
}

void DorvMemberScheduleClass::SaveObjects(DorvStream& stream)
{
    viewData_->SaveIt(stream);
    viewDataCAD_->SaveIt(stream);
    STDSelection_->SaveIt(stream);
    // Past this level, whose parts would write the layouts again in file order.
    DorvMemberCommonScheduleClass::SaveObjects(stream);
}

void DorvMemberScheduleClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    Declared::PastePropertiesTo(target, copyName);
    auto* schedule = dynamic_cast<DorvMemberScheduleClass*>(&target);
    if (!schedule) {
        return;
    }
    schedule->Setcolor(Getcolor());
}

// -------------------- Undo holder --------------------

namespace {

using U = DorvMemberScheduleUndoRedoSaveDataType;

constexpr DorvFieldRow<U> undoFields[] = {
    {"MarkName", nullptr, dfr_RunTime, dcr_Copy, DorvField<&U::MarkName, U::MarkNameLength>()},
    {"PrintToSched", nullptr, dfr_RunTime, dcr_Copy, DorvField<&U::PrintToSched>()},
    {"MemberScheduleIndex", nullptr, dfr_RunTime, dcr_Copy, DorvField<&U::MemberScheduleIndex>()},
};

} // namespace

const DorvFieldTable<U>& U::Fields()
{
    static const DorvFieldTable<U> table("DorvMemberScheduleUndoRedoClass", undoFields);
    return table;
}

void DorvMemberScheduleUndoRedoClass::SetmarkName(const QString& markName)
{
    StoreTextMarkingModified(*this, data_.MarkName, markName, U::MarkNameLength);
}

namespace {

using V = DorvMemberRevisionUndoRedoSaveDataType;

constexpr DorvFieldRow<V> revisionUndoFields[] = {
    {"MarkName", nullptr, dfr_RunTime, dcr_Copy, DorvField<&V::MarkName, V::MarkNameLength>()},
    {"RevisionName", nullptr, dfr_RunTime, dcr_Copy, DorvField<&V::RevisionName, V::RevisionNameLength>()},
};

} // namespace

const DorvFieldTable<V>& V::Fields()
{
    static const DorvFieldTable<V> table("DorvMemberRevisionUndoRedoClass", revisionUndoFields);
    return table;
}

void DorvMemberRevisionUndoRedoClass::SetmarkName(const QString& markName)
{
    StoreTextMarkingModified(*this, data_.MarkName, markName, V::MarkNameLength);
}

void DorvMemberRevisionUndoRedoClass::SetrevisionName(const QString& revisionName)
{
    StoreTextMarkingModified(*this, data_.RevisionName, revisionName, V::RevisionNameLength);
}
