#pragma once

// Change markers: two tiny files stamped with the date and time whenever the settings
// ("DorvSystemDataChange.3sys", beside the settings file) or the common data ("DorvCommonDataChange.3sys",
// in the database folder) are saved. The shell compares a folder's marker with the one in its newest
// backup to decide whether a backup is due; markers never cause anything to be reloaded.

#include "common/core/base_model.h"
#include "common/core/declared_fields.h"
#include "common/core/field_table.h"

#include <QString>

#include <memory>

class DorvProgressClass;

struct DorvSystemDataChangeSaveDataType
{
    double SavedDateTime = 0; // days since 30/12/1899; 0 in a marker never stamped

    static const DorvFieldTable<DorvSystemDataChangeSaveDataType>& Fields();
};

class DorvSystemDataChangeClass
    : public DorvDeclaredFields<DorvBaseModelClass, DorvSystemDataChangeSaveDataType>
{
public:
    using Declared::Declared;

    static const QString SystemDataFileName; // "DorvSystemDataChange.3sys"
    static const QString CommonDataFileName; // "DorvCommonDataChange.3sys"

    double GetsavedDateTime() const { return data_.SavedDateTime; }
    void SetsavedDateTime(double dateTime) { data_.SavedDateTime = dateTime; }
    // Stamps the marker with the current date and time.
    void DoBackUpNextTime();

protected:
    void AfterCreate() override;
};

// The marker of "DorvSystemDataChange.3sys" or "DorvCommonDataChange.3sys" in `folder` (ending with a
// separator); a new marker when the folder has none or the file holds no marker. A file that cannot be
// read is told to the user (the system file cannot be opened) and raises.
std::unique_ptr<DorvSystemDataChangeClass> LoadSystemDataChange(const QString& folder,
                                                                DorvProgressClass* progress);
std::unique_ptr<DorvSystemDataChangeClass> LoadCommonDataChange(const QString& folder,
                                                                DorvProgressClass* progress);

// Loads the marker `fileName` of `folder`, stamps it and writes it back (through a temporary file).
void StampDataChangeMarker(const QString& folder, const QString& fileName);
