#include "common/core/common_data.h"

#include "common/core/save_record.h"
#include "common/core/xml_values.h"
#include "common/core/xml_writer.h"

namespace {

const char* const RecordClassName = "DorvCommonDataClass";

} // namespace

void DorvCommonSaveDataType::Transfer(DorvRecordIo& io)
{
    io.Text(Description, DescriptionLength);
    io.Bool(Import);
}

void DorvCommonDataClass::Setdescription(const QString& description)
{
    // Compared after the cut, so that setting the same over-long text again is no change.
    const QString stored = description.left(DorvCommonSaveDataType::DescriptionLength);
    if (stored == commonData_.Description) {
        return;
    }
    commonData_.Description = stored;
    SetModified();
}

int32_t DorvCommonDataClass::RecordSize()
{
    DorvCommonSaveDataType record;
    return SaveRecordSize([&record](DorvRecordIo& io) { record.Transfer(io); });
}

void DorvCommonDataClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    DorvObjectClass::PastePropertiesTo(target, copyName);
    if (auto* commonTarget = dynamic_cast<DorvCommonDataClass*>(&target)) {
        commonTarget->Setdescription(Getdescription());
    }
}

void DorvCommonDataClass::SaveIt(DorvStream& stream)
{
    DorvObjectClass::SaveIt(stream);
    WriteSaveRecord(stream, [this](DorvRecordIo& io) { commonData_.Transfer(io); });
}

void DorvCommonDataClass::RestoreIt(DorvObjectClass* parent, DorvStream& stream)
{
    DorvObjectClass::RestoreIt(parent, stream);
    ReadSaveRecord(stream, RecordClassName, [this](DorvRecordIo& io) { commonData_.Transfer(io); });
}

void DorvCommonDataClass::SaveXMLAttributes(DorvXmlAttributes& attributes)
{
    DorvObjectClass::SaveXMLAttributes(attributes);
    attributes.setAttribute(QStringLiteral("Description"), XmlTextValue(commonData_.Description));
}

void DorvCommonDataClass::RestoreAttribute(const QString& name, const QString& value)
{
    if (name.compare(QLatin1StringView("Description"), Qt::CaseInsensitive) == 0) {
        commonData_.Description = XmlToText(value, DorvCommonSaveDataType::DescriptionLength);
        return;
    }
    DorvObjectClass::RestoreAttribute(name, value);
}

void RegisterCommonDataClasses()
{
    DorvObjectClass::RegisterClass<DorvDescriptionClass>();
    DorvObjectClass::RegisterClass<DorvNotesClass>();
}
