#include "common/settings/schedule_settings.h"

#include "common/core/dorv_stream.h"
#include "common/core/save_record.h"
#include "common/core/xml_values.h"
#include "common/core/xml_writer.h"
#include "common/settings/view_settings.h"

#include <array>

namespace {

// The treatment layouts start with a narrow first column and a wide description column.
constexpr double TreatmentFirstColWidth = 0.1;
constexpr double TreatmentSecondColWidth = 0.9;

} // namespace

// -------------------- DorvScheduleHeaderClass --------------------

void DorvScheduleHeaderSaveDataType::Transfer(DorvRecordIo& io)
{
    io.Text(CaptionText, CaptionTextLength);
    io.Enum8(CaptionAlignment);
}

void DorvScheduleHeaderClass::SetcaptionText(const QString& caption)
{
    const QString stored = caption.left(DorvScheduleHeaderSaveDataType::CaptionTextLength);
    if (stored != header_.CaptionText) {
        header_.CaptionText = stored;
        SetModified();
    }
}

void DorvScheduleHeaderClass::SetcaptionAlignment(TAlignment alignment)
{
    if (alignment != header_.CaptionAlignment) {
        header_.CaptionAlignment = alignment;
        SetModified();
    }
}

void DorvScheduleHeaderClass::RestoreIt(DorvObjectClass* parent, DorvStream& stream)
{
    DorvObjectClass::RestoreIt(parent, stream);
    ReadSaveRecord(stream, "DorvScheduleHeaderClass", [this](DorvRecordIo& io) { header_.Transfer(io); });
}

void DorvScheduleHeaderClass::SaveIt(DorvStream& stream)
{
    DorvObjectClass::SaveIt(stream);
    WriteSaveRecord(stream, [this](DorvRecordIo& io) { header_.Transfer(io); });
}

void DorvScheduleHeaderClass::SaveXMLAttributes(DorvXmlAttributes& attributes)
{
    DorvObjectClass::SaveXMLAttributes(attributes);
    attributes.setAttribute(QStringLiteral("CaptionText"), XmlTextValue(header_.CaptionText));
    attributes.setAttribute(QStringLiteral("CaptionAlignment"), EnumName(header_.CaptionAlignment));
}

void DorvScheduleHeaderClass::RestoreAttribute(const QString& name, const QString& value)
{
    if (SameXmlName(name, QLatin1StringView("CaptionText"))) {
        header_.CaptionText = XmlToText(value, DorvScheduleHeaderSaveDataType::CaptionTextLength);
    } else if (SameXmlName(name, QLatin1StringView("CaptionAlignment"))) {
        // An unknown name (a damaged or newer file) keeps the alignment.
        if (const std::optional<TAlignment> alignment = EnumFromName<TAlignment>(value)) {
            header_.CaptionAlignment = *alignment;
        }
    } else {
        DorvObjectClass::RestoreAttribute(name, value);
    }
}

void DorvScheduleHeaderClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    DorvObjectClass::PastePropertiesTo(target, copyName);
    if (auto* header = dynamic_cast<DorvScheduleHeaderClass*>(&target)) {
        header->SetcaptionText(header_.CaptionText);
        header->SetcaptionAlignment(header_.CaptionAlignment);
    }
}

// -------------------- DorvScheduleSystemDataClass --------------------

DorvScheduleSystemDataClass::DorvScheduleSystemDataClass(DorvCreateKey key, DorvObjectClass* parent)
    : DorvSystemCommonDataClass(key, parent), viewData_(DorvCreate<DorvViewDataClass>(this)),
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

void DorvScheduleSystemDataClass::CreateLists()
{
    DorvSystemCommonDataClass::CreateLists();
    headers_ = std::make_unique<DorvScheduleHeaderListClass>(this);
}

void DorvScheduleSystemDataClass::RenumberComponents()
{
    DorvSystemCommonDataClass::RenumberComponents();
    headers_->RenumberItems();
}

void DorvScheduleSystemDataClass::SaveObjects(DorvStream& stream)
{
    viewData_->SaveIt(stream);
    viewDataCAD_->SaveIt(stream);
    for (DorvObjectClass* header : *headers_) {
        header->SaveIt(stream);
    }
    DorvSystemCommonDataClass::SaveObjects(stream);
}

void DorvScheduleSystemDataClass::SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress)
{
    viewData_->SaveToXML(writer);
    viewDataCAD_->SaveToXML(writer);
    for (DorvObjectClass* header : *headers_) {
        header->SaveToXML(writer);
    }
    DorvSystemCommonDataClass::SaveXMLObjects(writer, progress);
}

void DorvScheduleSystemDataClass::RestoreObject(std::unique_ptr<DorvObjectClass> object)
{
    if (TakeChildOfKind(viewDataCAD_, object) || TakeChildOfKind(viewData_, object)) {
        return;
    }
    if (headers_->TakeIfOfClass(object)) {
        return;
    }
    DorvSystemCommonDataClass::RestoreObject(std::move(object));
}

void DorvScheduleSystemDataClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    DorvSystemCommonDataClass::PastePropertiesTo(target, copyName);
    auto* schedule = dynamic_cast<DorvScheduleSystemDataClass*>(&target);
    if (!schedule) {
        return;
    }
    viewData_->PastePropertiesTo(*schedule->viewData_, true);
    viewDataCAD_->PastePropertiesTo(*schedule->viewDataCAD_, true);
    for (int index = 1; index <= headers_->count(); ++index) {
        DorvScheduleHeaderClass* targetHeader = index <= schedule->headers_->count()
                                                    ? schedule->headers_->GetItem(index)
                                                    : schedule->CreateAndAddScheduleHeader();
        headers_->GetItem(index)->PastePropertiesTo(*targetHeader, true);
    }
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
