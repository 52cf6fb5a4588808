#include "common/settings/change_markers.h"

#include "common/settings/system_file_reading.h"

#include "common/core/date_helpers.h"
#include "common/core/dorv_stream.h"
#include "common/core/file_open_error.h"
#include "common/core/object_reader.h"
#include "common/core/save_record.h"
#include "common/core/xml_values.h"
#include "common/core/xml_writer.h"

#include <QDateTime>
#include <QFileInfo>

const QString DorvSystemDataChangeClass::SystemDataFileName = QStringLiteral("DorvSystemDataChange.3sys");
const QString DorvSystemDataChangeClass::CommonDataFileName = QStringLiteral("DorvCommonDataChange.3sys");

void DorvSystemDataChangeClass::AfterCreate()
{
    DorvBaseModelClass::AfterCreate();
    // Markers are written without a data version; one read without it is of the current version, so
    // that no upgrade step of the readers applies to it.
    SetversionNumber(CurrentDataVersion);
}

void DorvSystemDataChangeClass::DoBackUpNextTime()
{
    savedDateTime_ = DateTimeFromQDateTime(QDateTime::currentDateTime());
}

void DorvSystemDataChangeClass::RestoreIt(DorvObjectClass* parent, DorvStream& stream)
{
    DorvBaseModelClass::RestoreIt(parent, stream);
    ReadSaveRecord(stream, "DorvSystemDataChangeClass",
                   [this](DorvRecordIo& io) { io.Double(savedDateTime_); });
}

void DorvSystemDataChangeClass::SaveIt(DorvStream& stream)
{
    DorvBaseModelClass::SaveIt(stream);
    WriteSaveRecord(stream, [this](DorvRecordIo& io) { io.Double(savedDateTime_); });
}

void DorvSystemDataChangeClass::SaveXMLAttributes(DorvXmlAttributes& attributes)
{
    DorvBaseModelClass::SaveXMLAttributes(attributes);
    attributes.setAttribute(QStringLiteral("SavedDateTime"), DateTimeToFileText(savedDateTime_));
}

void DorvSystemDataChangeClass::RestoreAttribute(const QString& name, const QString& value)
{
    if (SameXmlName(name, QLatin1StringView("SavedDateTime"))) {
        savedDateTime_ = TextToDateTime(value);
    } else {
        DorvBaseModelClass::RestoreAttribute(name, value);
    }
}

namespace {

std::unique_ptr<DorvSystemDataChangeClass> NewMarker()
{
    auto marker = DorvCreate<DorvSystemDataChangeClass>(nullptr);
    marker->FixUp();
    return marker;
}

std::unique_ptr<DorvSystemDataChangeClass> LoadMarker(const QString& fileName, DorvProgressClass* progress)
{
    if (!QFileInfo::exists(fileName)) {
        return NewMarker();
    }
    DorvReadResult result = ReadSystemFile(fileName, progress);
    std::unique_ptr<DorvObjectClass> top = result.reader ? result.reader->TakeTopObject() : nullptr;
    auto* marker = dynamic_cast<DorvSystemDataChangeClass*>(top.get());
    if (!marker) {
        // A marker that does not read only makes the next backup due.
        return NewMarker();
    }
    top.release();
    marker->FixUp();
    marker->ReSetModified();
    return std::unique_ptr<DorvSystemDataChangeClass>(marker);
}

} // namespace

std::unique_ptr<DorvSystemDataChangeClass> LoadSystemDataChange(const QString& folder,
                                                                DorvProgressClass* progress)
{
    return LoadMarker(folder + DorvSystemDataChangeClass::SystemDataFileName, progress);
}

std::unique_ptr<DorvSystemDataChangeClass> LoadCommonDataChange(const QString& folder,
                                                                DorvProgressClass* progress)
{
    return LoadMarker(folder + DorvSystemDataChangeClass::CommonDataFileName, progress);
}

void StampDataChangeMarker(const QString& folder, const QString& fileName)
{
    const std::unique_ptr<DorvSystemDataChangeClass> marker = LoadMarker(folder + fileName, nullptr);
    marker->DoBackUpNextTime();
    marker->SaveToFile(folder + fileName, nullptr);
}
