#include "common/settings/schedule_settings.h"

#include "common/settings/view_settings.h"

#include <array>

namespace {

// The treatment layouts start with a narrow first column and a wide description column.
constexpr double TreatmentFirstColWidth = 0.1;
constexpr double TreatmentSecondColWidth = 0.9;

using Header = DorvScheduleHeaderSaveDataType;

constexpr std::array<DorvFieldRow<Header>, 2> headerFields{{
    {"CaptionText", nullptr, dfr_File, dcr_Setter,
     DorvField<&Header::CaptionText, Header::CaptionTextLength>(), dww_Always,
     DorvPasteBy<DorvScheduleHeaderClass, &DorvScheduleHeaderClass::SetcaptionText, &Header::CaptionText>()},
    {"CaptionAlignment", nullptr, dfr_File, dcr_Setter, DorvField<&Header::CaptionAlignment>(), dww_Always,
     DorvPasteBy<DorvScheduleHeaderClass, &DorvScheduleHeaderClass::SetcaptionAlignment,
                 &Header::CaptionAlignment>()},
}};

} // namespace

// -------------------- DorvScheduleHeaderClass --------------------

const DorvFieldTable<Header>& DorvScheduleHeaderSaveDataType::Fields()
{
    static const DorvFieldTable<Header> table("DorvScheduleHeaderClass", headerFields);
    return table;
}

void DorvScheduleHeaderClass::SetcaptionText(const QString& caption)
{
    const QString stored = caption.left(DorvScheduleHeaderSaveDataType::CaptionTextLength);
    if (stored != data_.CaptionText) {
        data_.CaptionText = stored;
        SetModified();
    }
}

void DorvScheduleHeaderClass::SetcaptionAlignment(TAlignment alignment)
{
    if (alignment != data_.CaptionAlignment) {
        data_.CaptionAlignment = alignment;
        SetModified();
    }
}

// -------------------- DorvScheduleSystemDataClass --------------------

DorvScheduleSystemDataClass::DorvScheduleSystemDataClass(DorvCreateKey key, DorvObjectClass* parent)
    : Declared(key, parent), viewData_(DorvCreate<DorvViewDataClass>(this)),
      viewDataCAD_(DorvCreate<DorvViewDataCADClass>(this)),
      headers_(std::make_unique<DorvScheduleHeaderListClass>(this))
{}

DorvScheduleSystemDataClass::~DorvScheduleSystemDataClass() = default;

DorvScheduleHeaderClass* DorvScheduleSystemDataClass::CreateAndAddScheduleHeader()
{
    auto header = DorvCreate<DorvScheduleHeaderClass>(this);
    DorvScheduleHeaderClass* added = header.get();
    headers_->Add(std::move(header));
    return added;
}

const DorvOwnedParts<DorvScheduleSystemDataClass>& DorvScheduleSystemDataClass::Parts()
{
    using Schedule = DorvScheduleSystemDataClass;
    // The plain layout's slot takes only its own class, so that a CAD layout goes to the CAD slot. The
    // layouts and the headers are pasted with their names; each header onto the target's of its
    // position, added where the target has fewer.
    static constexpr DorvOwnedPart<Schedule> parts[] = {
        DorvOwnedSlot<&Schedule::viewData_>("viewData", dow_Always, true, dop_Child, don_Always,
                                            dot_ExactClass),
        DorvOwnedSlot<&Schedule::viewDataCAD_>("viewDataCAD", dow_Always, true, dop_Child, don_Always),
        DorvOwnedItems<&Schedule::headers_, dlp_Extend, &Schedule::CreateAndAddScheduleHeader>(
            "headers", dow_Always, don_Always),
    };
    static constexpr DorvOwnedParts<Schedule> table(parts, dpl_BeforeBase);
    return table;
}

void DorvScheduleSystemDataClass::CreateLists()
{
    Declared::CreateLists();
    headers_ = std::make_unique<DorvScheduleHeaderListClass>(this);
}

void DorvScheduleSystemDataClass::RenumberComponents()
{
    Declared::RenumberComponents();
    headers_->RenumberItems();
}

void DorvScheduleSystemDataClass::EnsureStandardHeaders(std::span<const StandardHeader> standard)
{
    while (headers_->count() < static_cast<int>(standard.size())) {
        DorvScheduleHeaderClass* header = CreateAndAddScheduleHeader();
        const StandardHeader& row = standard[static_cast<size_t>(headers_->count() - 1)];
        header->Setname(QString::fromLatin1(row.name));
        header->SetcaptionText(QString::fromLatin1(row.caption));
    }
}

// -------------------- Revision and treatment settings --------------------

void DorvRevisionSystemDataClass::FixUp()
{
    DorvScheduleSystemDataClass::FixUp();
    static constexpr std::array<StandardHeader, 4> rows{{
        {"Revision name", "Name"},
        {"Revision description", "Description"},
        {"Revision date", "Date"},
        {"User Initials", "User Init"},
    }};
    EnsureStandardHeaders(rows);
}

DorvTreatmentSystemDataClass::DorvTreatmentSystemDataClass(DorvCreateKey key, DorvObjectClass* parent)
    : DorvScheduleSystemDataClass(key, parent)
{
    // The section's own starting values, not a change: the layouts are not marked.
    for (DorvViewDataClass* layout : {GetviewData(), static_cast<DorvViewDataClass*>(GetviewDataCAD())}) {
        layout->SetmodifySelf(false);
        layout->SetfirstColWidth(TreatmentFirstColWidth);
        layout->SetsecondColWidth(TreatmentSecondColWidth);
        layout->SetmodifySelf(true);
    }
}

void DorvTreatmentSystemDataClass::FixUp()
{
    DorvScheduleSystemDataClass::FixUp();
    static constexpr std::array<StandardHeader, 2> rows{{
        {"Treatment name", "Name"},
        {"Treatment description", "Description"},
    }};
    EnsureStandardHeaders(rows);
}
