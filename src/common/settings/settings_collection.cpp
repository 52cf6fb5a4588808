#include "common/settings/settings_collection.h"

#include "common/settings/printer_list_update.h"
#include "common/settings/system_file_reading.h"

#include "common/core/dorv_stream.h"
#include "common/core/file_helpers.h"
#include "common/core/file_open_error.h"
#include "common/core/natural_sort.h"
#include "common/core/object_reader.h"
#include "common/core/progress.h"
#include "common/core/save_record.h"
#include "common/core/text_helpers.h"
#include "common/core/user_messages.h"
#include "common/core/xml_values.h"
#include "common/core/xml_writer.h"
#include "common/settings/module_settings.h"
#include "common/settings/printer_records.h"
#include "common/settings/settings_elements.h"
#include "common/settings/settings_record_operations.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <array>

namespace {

using User = DorvUsersDataSaveDataType;
using Collection = DorvSystemDataCollectionSaveDataType;

// Users write every attribute, empty texts included.
constexpr std::array<DorvFieldRow<User>, 6> userFields{{
    {"Initials", nullptr, dfr_File, dcr_Copy, DorvField<&User::Initials, 4>()},
    {"RegNumber", nullptr, dfr_File, dcr_Copy, DorvField<&User::RegNumber, 20>()},
    {"Qualification", nullptr, dfr_File, dcr_Copy, DorvField<&User::Qualification, 80>()},
    {"EmailAddress", nullptr, dfr_File, dcr_Copy, DorvField<&User::EmailAddress, 128>()},
    {"SortNumber", nullptr, dfr_File, dcr_Keep, DorvField<&User::SortNumber>()},
    {"UniqueNumber", nullptr, dfr_File, dcr_Keep, DorvField<&User::UniqueNumber>()},
}};

// In record order; the file holds every field but UpdatePrinters, always.
constexpr std::array<DorvFieldRow<Collection>, 7> collectionFields{{
    {"ButtonsAlignType", nullptr, dfr_File, dcr_Copy, DorvField<&Collection::ButtonsAlignType>()},
    {"ShowButtons", nullptr, dfr_File, dcr_Copy, DorvField<&Collection::ShowButtons>()},
    {"ShowBackgroundImage", nullptr, dfr_File, dcr_Copy, DorvField<&Collection::ShowBackgroundImage>()},
    {"UpdatePrinters", nullptr, dfr_RunTime, dcr_Keep, DorvField<&Collection::UpdatePrinters>()},
    {"currentCompanyIndex", nullptr, dfr_File, dcr_Copy, DorvField<&Collection::CurrentCompanyIndex>()},
    {"SelectedUserIndex", nullptr, dfr_File, dcr_Copy, DorvField<&Collection::SelectedUserIndex>()},
    {"UserCounter", nullptr, dfr_File, dcr_Copy, DorvField<&Collection::UserCounter>()},
}};

constexpr std::array<const char*, 6> collectionAttributeOrder{"ButtonsAlignType",    "ShowButtons",
                                                              "ShowBackgroundImage", "SelectedUserIndex",
                                                              "currentCompanyIndex", "UserCounter"};

// Each owned list of the file, with the caption its writer shows.
struct DorvCollectionListEntry
{
    const char* caption;
    const DorvOwnedListBase* list;
};

template <class T>
T* Appended(DorvOwnedList<T>& list, std::unique_ptr<T> object)
{
    T* added = object.get();
    list.Add(std::move(object));
    return added;
}

} // namespace

// -------------------- DorvUserDataClass --------------------

const DorvFieldTable<User>& DorvUsersDataSaveDataType::Fields()
{
    static const DorvFieldTable<User> table("DorvUserDataClass", userFields);
    return table;
}

void DorvUserDataClass::SetText(QString R::*field, const QString& text)
{
    if (StoreCutText(data_.*field, text, R::Fields().TextWidth(field))) {
        SetModified();
    }
}

void DorvUserDataClass::SetsortNumber(int32_t number)
{
    if (data_.SortNumber == number) {
        return;
    }
    data_.SortNumber = number;
    SetModified();
}

void DorvUserDataClass::SetuniqueNumber(int32_t number)
{
    if (data_.UniqueNumber == number) {
        return;
    }
    data_.UniqueNumber = number;
    SetModified();
}

void DorvUserDataClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    DorvObjectClass::PastePropertiesTo(target, copyName);
    if (PasteFields(target)) {
        target.SetModified();
    }
}

// -------------------- DorvSystemDataCollectionClass --------------------

const QString DorvSystemDataCollectionClass::FileName = QStringLiteral("DorvSystemData.3sys");
const QString DorvSystemDataCollectionClass::FallbackFileName = QStringLiteral("DorvSystemDataC.3sys");
const QString DorvSystemDataCollectionClass::DefaultCompanyName = QStringLiteral("Default company");

const DorvFieldTable<Collection>& DorvSystemDataCollectionSaveDataType::Fields()
{
    static const DorvFieldTable<Collection> table("DorvSystemDataCollectionClass", collectionFields,
                                                  collectionAttributeOrder);
    return table;
}

DorvSystemDataCollectionClass::DorvSystemDataCollectionClass(DorvCreateKey key, DorvObjectClass* parent)
    : Declared(key, parent)
{
    SetOwned(applicationSettings_, DorvCreate<DorvApplicationSettingsClass>(nullptr));
}

DorvSystemDataCollectionClass::~DorvSystemDataCollectionClass() = default;

void DorvSystemDataCollectionClass::AfterCreate()
{
    DorvBaseModelClass::AfterCreate();
    // The settings file carries no data version. Read as version 0, every version-keyed upgrade of the
    // readers would run again at each start and undo the user's later changes (report selections reset
    // to their defaults, among others); a file without a version is therefore taken as current.
    SetversionNumber(CurrentDataVersion);
}

void DorvSystemDataCollectionClass::CreateLists()
{
    DorvBaseModelClass::CreateLists();
    systemDataList_ = std::make_unique<DorvSystemDataListClass>(this);
    userList_ = std::make_unique<DorvUserDataListClass>(this);
    buttonPositionList_ = std::make_unique<DorvButtonPositionListClass>(this);
    printerList_ = std::make_unique<DorvPrinterListClass>(this);
}

void DorvSystemDataCollectionClass::ClearLists()
{
    DorvBaseModelClass::ClearLists();
    systemDataList_->Clear();
    userList_->Clear();
    buttonPositionList_->Clear();
    printerList_->Clear();
}

// ---- Records ----

DorvSystemDataClass* DorvSystemDataCollectionClass::CreateAndAddDorvSystemData()
{
    return Appended(*systemDataList_, DorvCreate<DorvSystemDataClass>(this));
}

void DorvSystemDataCollectionClass::RemoveDorvSystemData(DorvSystemDataClass* record)
{
    systemDataList_->Remove(record);
}

DorvSystemDataClass* DorvSystemDataCollectionClass::GetcurrentSystemData() const
{
    if (currentSystemData_) {
        return currentSystemData_;
    }
    return systemDataList_->isEmpty() ? nullptr : systemDataList_->GetItem(1);
}

DorvSystemDataClass*
DorvSystemDataCollectionClass::FindSystemDataByCompanyNameAndUser(const QString& companyName,
                                                                  const DorvUserDataClass* user) const
{
    for (DorvObjectClass* item : *systemDataList_) {
        auto* record = static_cast<DorvSystemDataClass*>(item);
        if (record->Getuser() == user &&
            record->GetcompanyName().compare(companyName, Qt::CaseInsensitive) == 0) {
            return record;
        }
    }
    return nullptr;
}

void DorvSystemDataCollectionClass::UpdateSystemDataList(const QStringList& companyNames)
{
    SortUsers(uso_UniqueNumber);
    for (DorvObjectClass* record : *systemDataList_) {
        record->Setselected(false);
    }
    if (!systemDataList_->isEmpty()) {
        systemDataList_->GetItem(1)->Setselected(true);
    }
    for (const QString& companyName : companyNames) {
        for (int i = 1; i <= userList_->count(); ++i) {
            DorvUserDataClass* user = userList_->GetItem(i);
            DorvSystemDataClass* record = FindSystemDataByCompanyNameAndUser(companyName, user);
            if (!record) {
                record = CreateAndAddDorvSystemData();
                if (DorvSystemDataClass* original =
                        user->GetcopyUser()
                            ? FindSystemDataByCompanyNameAndUser(companyName, user->GetcopyUser())
                            : nullptr) {
                    original->PastePropertiesTo(*record, true);
                }
                record->SetcompanyName(companyName);
                record->Setuser(user);
            }
            record->Setselected(true);
        }
    }
    for (int i = systemDataList_->count(); i >= 1; --i) {
        if (!systemDataList_->GetItem(i)->Getselected()) {
            RemoveDorvSystemData(systemDataList_->GetItem(i));
        }
    }
    for (DorvObjectClass* user : *userList_) {
        static_cast<DorvUserDataClass*>(user)->SetcopyUser(nullptr);
    }
    for (DorvObjectClass* record : *systemDataList_) {
        record->FixUp();
    }
    SortUsers(uso_SortNumber);
}

// ---- Users ----

DorvUserDataClass* DorvSystemDataCollectionClass::CreateAndAddUserData()
{
    auto user = DorvCreate<DorvUserDataClass>(this);
    ++data_.UserCounter;
    user->SetuniqueNumber(data_.UserCounter);
    return Appended(*userList_, std::move(user));
}

void DorvSystemDataCollectionClass::RemoveUserData(DorvUserDataClass* user)
{
    // Freeing the user empties every link to it: the records keep their user name and read as unlinked.
    userList_->Remove(user);
}

DorvUserDataClass* DorvSystemDataCollectionClass::GetselectedUser() const
{
    if (selectedUser_) {
        return selectedUser_;
    }
    return userList_->isEmpty() ? nullptr : userList_->GetItem(1);
}

DorvUserDataClass* DorvSystemDataCollectionClass::FindUserByName(const QString& name) const
{
    const QString wanted = AsciiUpperCase(name);
    for (DorvObjectClass* user : *userList_) {
        if (AsciiUpperCase(user->Getname()) == wanted) {
            return static_cast<DorvUserDataClass*>(user);
        }
    }
    return nullptr;
}

bool DorvSystemDataCollectionClass::UserDataNameAlreadyExists(const QString& name,
                                                              const DorvUserDataClass* skip) const
{
    for (DorvObjectClass* user : *userList_) {
        if (user != skip && user->Getname() == name) {
            return true;
        }
    }
    return false;
}

QString DorvSystemDataCollectionClass::GetNextUserDataName(const QString& baseName) const
{
    for (int number = 1;; ++number) {
        const QString name = baseName + u'_' + QString::number(number);
        if (!UserDataNameAlreadyExists(name, nullptr)) {
            return name;
        }
    }
}

void DorvSystemDataCollectionClass::SortUsers(int32_t index)
{
    const auto user = [](const DorvObjectClass* item) { return static_cast<const DorvUserDataClass*>(item); };
    switch (index) {
    case uso_NameAscending:
        userList_->Sort([](const DorvObjectClass* a, const DorvObjectClass* b) {
            return MarkNameGreater(b->Getname(), a->Getname());
        });
        break;
    case uso_NameDescending:
        userList_->Sort([](const DorvObjectClass* a, const DorvObjectClass* b) {
            return MarkNameGreater(a->Getname(), b->Getname());
        });
        break;
    case uso_SortNumber:
        userList_->Sort([&user](const DorvObjectClass* a, const DorvObjectClass* b) {
            return user(a)->GetsortNumber() < user(b)->GetsortNumber();
        });
        break;
    case uso_UniqueNumber:
        userList_->Sort([&user](const DorvObjectClass* a, const DorvObjectClass* b) {
            return user(a)->GetuniqueNumber() < user(b)->GetuniqueNumber();
        });
        break;
    default:
        break;
    }
}

void DorvSystemDataCollectionClass::SaveItUndoRedoUsers(DorvStream& stream)
{
    SaveItUndoRedoItems(stream, *userList_);
}

void DorvSystemDataCollectionClass::RestoreItUndoRedoUsers(DorvStream& stream)
{
    // The records, the selection and the user being edited lose their links as the users are freed: they
    // are linked again by name, position and not at all.
    const int selectedIndex = selectedUser_ ? userList_->IndexOf(selectedUser_) : 0;
    userList_->Clear();
    RestoreItUndoRedoItems(stream);
    if (selectedIndex >= 1 && selectedIndex <= userList_->count()) {
        selectedUser_ = userList_->GetItem(selectedIndex);
    }
    for (DorvObjectClass* record : *systemDataList_) {
        record->FixUp();
    }
}

// ---- Button positions and printers ----

DorvButtonPositionClass* DorvSystemDataCollectionClass::CreateAndAddDorvButtonPosition()
{
    return Appended(*buttonPositionList_, DorvCreate<DorvButtonPositionClass>(this));
}

DorvButtonPositionClass*
DorvSystemDataCollectionClass::FindDorvButtonPosition(const QString& buttonName) const
{
    for (DorvObjectClass* item : *buttonPositionList_) {
        auto* position = static_cast<DorvButtonPositionClass*>(item);
        if (position->GetbtnName().compare(buttonName, Qt::CaseInsensitive) == 0) {
            return position;
        }
    }
    return nullptr;
}

int DorvSystemDataCollectionClass::GetnumberOfButtonPositions() const
{
    return buttonPositionList_->count();
}

DorvPrinterClass* DorvSystemDataCollectionClass::CreateAndAddPrinter()
{
    return Appended(*printerList_, DorvCreate<DorvPrinterClass>(this));
}

DorvPrinterClass* DorvSystemDataCollectionClass::GetPrinter(int index) const
{
    return printerList_->GetItem(index);
}

DorvPrinterClass* DorvSystemDataCollectionClass::GetPrinterByName(const QString& name) const
{
    for (DorvObjectClass* printer : *printerList_) {
        if (printer->Getname().compare(name, Qt::CaseInsensitive) == 0) {
            return static_cast<DorvPrinterClass*>(printer);
        }
    }
    return nullptr;
}

int DorvSystemDataCollectionClass::GetnumberOfPrinters() const
{
    return printerList_->count();
}

void DorvSystemDataCollectionClass::RemovePrinter(DorvPrinterClass* printer)
{
    printerList_->Remove(printer);
}

// ---- Persistence ----

void DorvSystemDataCollectionClass::StoreSaveData()
{
    DorvBaseModelClass::StoreSaveData();
    data_.SelectedUserIndex = selectedUser_ ? userList_->IndexOf(selectedUser_) : 0;
}

void DorvSystemDataCollectionClass::RenumberComponents()
{
    DorvBaseModelClass::RenumberComponents();
    buttonPositionList_->RenumberItems();
    systemDataList_->RenumberItems();
    userList_->RenumberItems();
}

void DorvSystemDataCollectionClass::SaveObjects(DorvStream& stream)
{
    for (const DorvOwnedListBase* list : {static_cast<const DorvOwnedListBase*>(buttonPositionList_.get()),
                                          static_cast<const DorvOwnedListBase*>(systemDataList_.get()),
                                          static_cast<const DorvOwnedListBase*>(userList_.get()),
                                          static_cast<const DorvOwnedListBase*>(printerList_.get())}) {
        for (DorvObjectClass* item : *list) {
            item->SaveIt(stream);
        }
    }
    applicationSettings_->SaveIt(stream);
    DorvBaseModelClass::SaveObjects(stream);
}

void DorvSystemDataCollectionClass::SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress)
{
    Declared::SaveXMLObjects(writer, progress);
    const std::array<DorvCollectionListEntry, 4> lists{{
        {"Saving button position data", buttonPositionList_.get()},
        {"Saving system data", systemDataList_.get()},
        {"Saving user data", userList_.get()},
        {"Saving printer data", printerList_.get()},
    }};
    for (const DorvCollectionListEntry& row : lists) {
        StartProgress(progress, QString::fromLatin1(row.caption), 0, row.list->count());
        int32_t written = 0;
        for (DorvObjectClass* item : *row.list) {
            item->SaveToXML(writer);
            if (progress) {
                progress->SetPosition(++written);
            }
        }
    }
    applicationSettings_->SaveToXML(writer);
}

void DorvSystemDataCollectionClass::RestoreObject(std::unique_ptr<DorvObjectClass> object)
{
    if (buttonPositionList_->TakeIfOfClass(object) || systemDataList_->TakeIfOfClass(object) ||
        userList_->TakeIfOfClass(object) || printerList_->TakeIfOfClass(object)) {
        return;
    }
    if (TakeChildOfClass(applicationSettings_, object)) {
        return;
    }
    DorvBaseModelClass::RestoreObject(std::move(object));
}

void DorvSystemDataCollectionClass::FixUp()
{
    DorvBaseModelClass::FixUp();
    const int32_t index = data_.SelectedUserIndex;
    if (index >= 1 && index <= userList_->count()) {
        selectedUser_ = userList_->GetItem(index);
    } else {
        selectedUser_ = userList_->isEmpty() ? nullptr : userList_->GetItem(1);
    }
    if (systemDataList_->isEmpty()) {
        CreateAndAddDorvSystemData()->SetcompanyName(DefaultCompanyName);
    }
    for (DorvObjectClass* record : *systemDataList_) {
        record->FixUp();
    }
}

// -------------------- Loading and saving --------------------

namespace {

enum DorvSettingsFileState
{
    sfs_Read,    // read and used as it stands
    sfs_Damaged, // empty or not a settings file: told, and to be replaced
    sfs_CannotOpen
};

struct DorvSettingsFileRead
{
    DorvSettingsFileState state = sfs_CannotOpen;
    std::unique_ptr<DorvSystemDataCollectionClass> collection;
};

bool CanOpenForReading(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly);
}

// Reads one settings file. An empty file and one that is no settings document are told (codes 6 and 7)
// and reported as damaged; a file that cannot be opened is told (code 3) and raises, and so does any
// error raised while the content is read (code 5 for a newer version, else 3).
DorvSettingsFileRead ReadSettingsFile(const QString& fileName, DorvProgressClass* progress)
{
    StartProgress(progress, QStringLiteral("Loading System model data"), 0, 0);
    if (!CanOpenForReading(fileName)) {
        ShowFileOpenError(fileName, foeSystemFileCannotOpen);
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\".").arg(fileName));
    }
    if (QFileInfo(fileName).size() == 0) {
        ShowFileOpenError(fileName, foeSettingsFileEmpty);
        return {sfs_Damaged, nullptr};
    }
    DorvReadResult result = ReadSystemFile(fileName, progress);
    std::unique_ptr<DorvObjectClass> top = result.reader ? result.reader->TakeTopObject() : nullptr;
    auto* collection = dynamic_cast<DorvSystemDataCollectionClass*>(top.get());
    if (!collection) {
        ShowFileOpenError(fileName, foeSettingsFileCorrupt);
        return {sfs_Damaged, nullptr};
    }
    top.release();
    return {sfs_Read, std::unique_ptr<DorvSystemDataCollectionClass>(collection)};
}

// The first free name beside `fileName` for keeping a damaged copy: ".bad", else ".bad" with the date
// and time, else with a running number as well.
QString KeptFileName(const QString& fileName)
{
    const QString bad = fileName + QStringLiteral(".bad");
    if (!QFileInfo::exists(bad)) {
        return bad;
    }
    const QString dated = fileName +
                          QDateTime::currentDateTime().toString(QStringLiteral(".yyyyMMdd-HHmmss")) +
                          QStringLiteral(".bad");
    QString candidate = dated;
    for (int number = 2; QFileInfo::exists(candidate); ++number) {
        candidate = dated + QString::number(number);
    }
    return candidate;
}

// Moves a damaged settings file aside so that the user can still send it in or restore from it; true
// when the name of the file is free again.
bool KeepDamagedFile(const QString& fileName)
{
    const QString kept = KeptFileName(fileName);
    if (!QFile::rename(fileName, kept)) {
        ShowDorvMessage(
            QStringLiteral("The damaged settings file \"%1\" could not be kept under another name. "
                           "It is left as it is and the settings of this run will not be saved "
                           "over it.")
                .arg(fileName),
            mtWarning);
        return false;
    }
    ShowDorvMessage(QStringLiteral("The damaged settings file has been kept as \"%1\".").arg(kept),
                    mtInformation);
    return true;
}

std::unique_ptr<DorvSystemDataCollectionClass> CollectionFromLegacyFiles(const QString& folder,
                                                                         DorvProgressClass* progress)
{
    auto collection = DorvCreate<DorvSystemDataCollectionClass>(nullptr);
    const std::unique_ptr<DorvSystemDataClass> imported = CreateLegacySystemData(folder, progress);
    DorvSystemDataClass* record = collection->CreateAndAddDorvSystemData();
    record->SetcompanyName(DorvSystemDataCollectionClass::DefaultCompanyName);
    imported->PastePropertiesTo(*record, true);
    // The copy takes the company name too; the record stays the default company's.
    record->SetcompanyName(DorvSystemDataCollectionClass::DefaultCompanyName);
    return collection;
}

std::unique_ptr<DorvSystemDataCollectionClass>
UseAsRead(std::unique_ptr<DorvSystemDataCollectionClass> collection)
{
    collection->FixUp();
    collection->ReSetModified();
    return collection;
}

} // namespace

std::unique_ptr<DorvSystemDataCollectionClass> LoadSystemDataCollection(const QString& folder,
                                                                        DorvProgressClass* progress)
{
    const QString primary = folder + DorvSystemDataCollectionClass::FileName;
    const QString fallback = folder + DorvSystemDataCollectionClass::FallbackFileName;
    bool mayReplacePrimary = true;
    bool fileWasThere = false;
    if (QFileInfo::exists(primary)) {
        fileWasThere = true;
        DorvSettingsFileRead read = ReadSettingsFile(primary, progress);
        if (read.state == sfs_Read) {
            return UseAsRead(std::move(read.collection));
        }
        mayReplacePrimary = KeepDamagedFile(primary);
    }
    // The fallback stands in whenever the primary file is not there, and also when a damaged one is:
    // its settings are better than defaults.
    if (QFileInfo::exists(fallback)) {
        fileWasThere = true;
        DorvSettingsFileRead read = ReadSettingsFile(fallback, progress);
        if (read.state == sfs_Read) {
            return UseAsRead(std::move(read.collection));
        }
    }
    std::unique_ptr<DorvSystemDataCollectionClass> collection =
        fileWasThere ? DorvCreate<DorvSystemDataCollectionClass>(nullptr)
                     : CollectionFromLegacyFiles(folder, progress);
    collection->FixUp();
    if (mayReplacePrimary && !IsDirectoryReadOnly(folder)) {
        try {
            SaveCollection(*collection, folder, progress);
        } catch (...) {
            ShowFileOpenError(primary, foeSystemFileCannotOpen);
            throw;
        }
    }
    return collection;
}

void SaveCollection(DorvSystemDataCollectionClass& collection, const QString& folder,
                    DorvProgressClass* progress)
{
    collection.SaveToFile(folder + DorvSystemDataCollectionClass::FileName, progress);
}

void DorvSystemDataCollectionClass::UpdatePrintersList(DorvInstalledPrinters& installed,
                                                       DorvProgressClass* progress)
{
    ::UpdatePrintersList(*printerList_, this, installed, progress);
    SetupdatePrinters(false);
}
