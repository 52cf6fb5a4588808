#include "common/settings/change_markers.h"

#include "common/settings/system_file_reading.h"

#include "common/core/date_helpers.h"
#include "common/core/file_open_error.h"
#include "common/core/object_reader.h"

#include <QDateTime>
#include <QFileInfo>

#include <array>

namespace {

using Marker = DorvSystemDataChangeSaveDataType;

// A marker is stamped, never pasted.
constexpr std::array<DorvFieldRow<Marker>, 1> markerFields{{
    {"SavedDateTime", nullptr, dfr_File, dcr_Keep, DorvField<&Marker::SavedDateTime>(DorvDateTimeField{})},
}};

} // namespace

const DorvFieldTable<Marker>& DorvSystemDataChangeSaveDataType::Fields()
{
    static const DorvFieldTable<Marker> table("DorvSystemDataChangeClass", markerFields);
    return table;
}

const QString DorvSystemDataChangeClass::SystemDataFileName = QStringLiteral("DorvSystemDataChange.3sys");
const QString DorvSystemDataChangeClass::CommonDataFileName = QStringLiteral("DorvCommonDataChange.3sys");

void DorvSystemDataChangeClass::AfterCreate()
{
    Declared::AfterCreate();
    // Markers are written without a data version; one read without it is of the current version, so
    // that no upgrade step of the readers applies to it.
    SetversionNumber(CurrentDataVersion);
}

void DorvSystemDataChangeClass::DoBackUpNextTime()
{
    data_.SavedDateTime = DateTimeFromQDateTime(QDateTime::currentDateTime());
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
