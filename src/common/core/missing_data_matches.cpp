#include "common/core/missing_data_matches.h"

#include "common/core/save_record.h"
#include "common/core/xml_values.h"
#include "common/core/xml_writer.h"

namespace {

const char* const RecordClassName = "MatchMissingClass";

// Stores the first 80 characters of `name` in `field`; true when that changed the field.
bool StoreName(QString& field, const QString& name)
{
    // Compared after the cut, so that setting the same over-long name again is no change.
    const QString stored = name.left(TMatchMissingSaveDataType::NameLength);
    if (stored == field) {
        return false;
    }
    field = stored;
    return true;
}

} // namespace

void TMatchMissingSaveDataType::Transfer(DorvRecordIo& io)
{
    io.Text(origName, NameLength);
    io.Text(replName, NameLength);
}

void MatchMissingClass::SetorigName(const QString& name)
{
    if (StoreName(matchData_.origName, name)) {
        SetModified();
    }
}

void MatchMissingClass::SetreplName(const QString& name)
{
    if (StoreName(matchData_.replName, name)) {
        SetModified();
    }
}

int32_t MatchMissingClass::RecordSize()
{
    TMatchMissingSaveDataType record;
    return SaveRecordSize([&record](DorvRecordIo& io) { record.Transfer(io); });
}

void MatchMissingClass::SaveIt(DorvStream& stream)
{
    DorvObjectClass::SaveIt(stream);
    WriteSaveRecord(stream, [this](DorvRecordIo& io) { matchData_.Transfer(io); });
}

void MatchMissingClass::RestoreIt(DorvObjectClass* parent, DorvStream& stream)
{
    DorvObjectClass::RestoreIt(parent, stream);
    ReadSaveRecord(stream, RecordClassName, [this](DorvRecordIo& io) { matchData_.Transfer(io); });
}

void MatchMissingClass::SaveXMLAttributes(DorvXmlAttributes& attributes)
{
    DorvObjectClass::SaveXMLAttributes(attributes);
    attributes.setAttribute(QStringLiteral("OrigName"), XmlTextValue(matchData_.origName));
    attributes.setAttribute(QStringLiteral("ReplName"), XmlTextValue(matchData_.replName));
}

void MatchMissingClass::RestoreAttribute(const QString& name, const QString& value)
{
    if (SameXmlName(name, QLatin1StringView("OrigName"))) {
        matchData_.origName = XmlToText(value, TMatchMissingSaveDataType::NameLength);
        return;
    }
    if (SameXmlName(name, QLatin1StringView("ReplName"))) {
        matchData_.replName = XmlToText(value, TMatchMissingSaveDataType::NameLength);
        return;
    }
    DorvObjectClass::RestoreAttribute(name, value);
}

void RegisterMissingDataMatchClasses()
{
    DorvObjectClass::RegisterClass<MatchMissingClass>();
}
