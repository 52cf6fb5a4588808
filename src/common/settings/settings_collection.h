#pragma once

// The settings file "DorvSystemData.3sys" as a model: one settings record for every pair of company and
// user, the users, the positions of the main window's module buttons, the printers with their paper
// sizes and the main window's application settings. The shell loads it once at start-up, takes the
// record of the chosen company and user as the settings of the run, and writes it back after each
// settings dialog and on closing.

#include "common/core/base_model.h"
#include "common/core/declared_fields.h"
#include "common/core/editing_types.h"
#include "common/core/field_table.h"
#include "common/core/object_list.h"
#include "common/settings/settings_record.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <span>

class DorvApplicationSettingsClass;
class DorvButtonPositionClass;
class DorvButtonPositionListClass;
class DorvPrinterClass;
class DorvPrinterListClass;
class DorvInstalledPrinters;
class DorvProgressClass;

// -------------------- Users --------------------

struct DorvUsersDataSaveDataType
{
    QString Initials;
    QString RegNumber;
    QString Qualification;
    QString EmailAddress;
    int32_t SortNumber = 0;
    int32_t UniqueNumber = 0;

    static const DorvFieldTable<DorvUsersDataSaveDataType>& Fields();
};

// A user of the settings file; the object's name is the user name. Every attribute is always written.
class DorvUserDataClass : public DorvDeclaredFields<DorvObjectClass, DorvUsersDataSaveDataType>
{
    using R = DorvUsersDataSaveDataType;

public:
    using Declared::Declared;

    QString Getinitials() const { return data_.Initials; }
    QString GetregNumber() const { return data_.RegNumber; }
    QString Getqualification() const { return data_.Qualification; }
    QString GetemailAddress() const { return data_.EmailAddress; }
    int32_t GetsortNumber() const { return data_.SortNumber; }
    int32_t GetuniqueNumber() const { return data_.UniqueNumber; }
    // The texts are stored cut to their widths and mark the user modified, only on an exact change.
    void Setinitials(const QString& text) { SetText(&R::Initials, text); }
    void SetregNumber(const QString& text) { SetText(&R::RegNumber, text); }
    void Setqualification(const QString& text) { SetText(&R::Qualification, text); }
    void SetemailAddress(const QString& text) { SetText(&R::EmailAddress, text); }
    // Stores the number; a changed one marks the user modified.
    void SetsortNumber(int32_t number);
    void SetuniqueNumber(int32_t number);

    // The user this one was copied from in the user list editor; never saved, nil after construction.
    DorvUserDataClass* GetcopyUser() const { return copyUser_; }
    void SetcopyUser(DorvUserDataClass* user) { copyUser_ = user; }

    // The base part and the four texts, a changed text marking the target modified; the sort and unique
    // numbers stay the target's.
    void PastePropertiesTo(DorvObjectClass& target, bool copyName) override;

private:
    void SetText(QString R::*field, const QString& text);

    DorvLink<DorvUserDataClass> copyUser_;
};

class DorvUserDataListClass : public DorvOwnedList<DorvUserDataClass>
{
public:
    using DorvOwnedList<DorvUserDataClass>::DorvOwnedList;
};

class DorvSystemDataListClass : public DorvOwnedList<DorvSystemDataClass>
{
public:
    using DorvOwnedList<DorvSystemDataClass>::DorvOwnedList;
};

// -------------------- The collection --------------------

struct DorvSystemDataCollectionSaveDataType
{
    ButtonsAlignementTypeSet ButtonsAlignType = ba_Center;
    bool ShowButtons = true;
    bool ShowBackgroundImage = true;
    // The printer list still has to be brought up to date in this run; never in the file.
    bool UpdatePrinters = true;
    // 1-based position of the company chosen last among those the shell offers; 0 for none.
    int32_t CurrentCompanyIndex = 0;
    // The list position of the selected user when the file was written; 0 for none.
    int32_t SelectedUserIndex = 0;
    // The last unique number given to a user.
    int32_t UserCounter = 0;

    static const DorvFieldTable<DorvSystemDataCollectionSaveDataType>& Fields();
};

// How the users are sorted (SortUsers).
enum DorvUserSortOrder : int32_t
{
    uso_NameAscending = 0,
    uso_NameDescending = 1,
    uso_SortNumber = 2,
    uso_UniqueNumber = 3
};

class DorvSystemDataCollectionClass
    : public DorvDeclaredFields<DorvBaseModelClass, DorvSystemDataCollectionSaveDataType>,
      public DorvSettingsUserLookup
{
    using R = DorvSystemDataCollectionSaveDataType;

public:
    DorvSystemDataCollectionClass(DorvCreateKey key, DorvObjectClass* parent);
    ~DorvSystemDataCollectionClass() override;

    static const QString FileName;         // "DorvSystemData.3sys"
    static const QString FallbackFileName; // "DorvSystemDataC.3sys"
    static const QString DefaultCompanyName;

    // --- Fields ---

    ButtonsAlignementTypeSet GetbuttonsAlignType() const { return data_.ButtonsAlignType; }
    void SetbuttonsAlignType(ButtonsAlignementTypeSet align) { data_.ButtonsAlignType = align; }
    bool GetshowButtons() const { return data_.ShowButtons; }
    void SetshowButtons(bool show) { data_.ShowButtons = show; }
    bool GetshowBackgroundImage() const { return data_.ShowBackgroundImage; }
    void SetshowBackgroundImage(bool show) { data_.ShowBackgroundImage = show; }
    bool GetupdatePrinters() const { return data_.UpdatePrinters; }
    // Brings the printer records in line with the installed printers and clears UpdatePrinters, so the
    // shell runs it once per run.
    void UpdatePrintersList(DorvInstalledPrinters& installed, DorvProgressClass* progress);
    void SetupdatePrinters(bool update) { data_.UpdatePrinters = update; }
    int32_t GetcurrentCompanyIndex() const { return data_.CurrentCompanyIndex; }
    void SetcurrentCompanyIndex(int32_t index) { data_.CurrentCompanyIndex = index; }
    int32_t GetselectedUserIndex() const { return data_.SelectedUserIndex; }
    int32_t GetuserCounter() const { return data_.UserCounter; }

    // --- Records ---

    DorvSystemDataClass* CreateAndAddDorvSystemData();
    void RemoveDorvSystemData(DorvSystemDataClass* record);
    int GetnumberOfSystemData() const { return systemDataList_->count(); }
    // 1-based.
    DorvSystemDataClass* GetSystemData(int index) const { return systemDataList_->GetItem(index); }
    const DorvSystemDataListClass& GetsystemDataList() const { return *systemDataList_; }
    // The record chosen for this run; until one is chosen the first record; nullptr without records.
    DorvSystemDataClass* GetcurrentSystemData() const;
    void SetcurrentSystemData(DorvSystemDataClass* record) { currentSystemData_ = record; }
    // The first record of the company (name compared without regard to case) that is linked to that
    // very user; nullptr when there is none.
    DorvSystemDataClass* FindSystemDataByCompanyNameAndUser(const QString& companyName,
                                                            const DorvUserDataClass* user) const;
    // Brings the records in line with the companies (in their list order) and the users: one record
    // per company and user, the first record always kept, a new user's record copied from the user it
    // was copied from.
    void UpdateSystemDataList(const QStringList& companyNames);

    // --- Users ---

    // Appends a user with the next unique number.
    DorvUserDataClass* CreateAndAddUserData();
    // 1-based.
    DorvUserDataClass* GetUser(int index) const { return userList_->GetItem(index); }
    int GetnumberOfUsers() const { return userList_->count(); }
    void RemoveUserData(DorvUserDataClass* user);
    // The selected user; until one is selected the first user; nullptr without users.
    DorvUserDataClass* GetselectedUser() const;
    void SetselectedUser(DorvUserDataClass* user) { selectedUser_ = user; }
    DorvUserDataClass* GetcurrentUser() const { return currentUser_; }
    void SetcurrentUser(DorvUserDataClass* user) { currentUser_ = user; }
    // The first user whose name equals `name`, ASCII letters compared without regard to case.
    DorvUserDataClass* FindUserByName(const QString& name) const;
    // Whether a user other than `skip` has exactly this name (letter case counts).
    bool UserDataNameAlreadyExists(const QString& name, const DorvUserDataClass* skip) const;
    // `baseName`, "_" and the smallest number from 1 that no user has as its name.
    QString GetNextUserDataName(const QString& baseName) const;
    // 0 and 1 by name (natural order) ascending and descending, 2 by sort number, 3 by unique number;
    // other indexes leave the list as it is.
    void SortUsers(int32_t index);
    // The undo snapshot of the user dialogs: the users in list order.
    void SaveItUndoRedoUsers(DorvStream& stream);
    // Rebuilds the user list from such a snapshot.
    void RestoreItUndoRedoUsers(DorvStream& stream);

    DorvObjectClass* FindSettingsUser(const QString& name) const override { return FindUserByName(name); }

    // --- Button positions ---

    DorvButtonPositionClass* CreateAndAddDorvButtonPosition();
    // The position of the button of that name (without regard to case); nullptr when none.
    DorvButtonPositionClass* FindDorvButtonPosition(const QString& buttonName) const;
    int GetnumberOfButtonPositions() const;

    // --- Printers ---

    DorvPrinterClass* CreateAndAddPrinter();
    // 1-based.
    DorvPrinterClass* GetPrinter(int index) const;
    // Without regard to case; nullptr when none.
    DorvPrinterClass* GetPrinterByName(const QString& name) const;
    int GetnumberOfPrinters() const;
    void RemovePrinter(DorvPrinterClass* printer);

    DorvApplicationSettingsClass* GetapplicationSettings() const { return applicationSettings_.get(); }

    // --- Virtual operations ---

    void CreateLists() override;
    void ClearLists() override;
    void StoreSaveData() override;
    void SaveObjects(DorvStream& stream) override;
    void SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress) override;
    void RestoreObject(std::unique_ptr<DorvObjectClass> object) override;
    void RenumberComponents() override;
    // Selects the user of SelectedUserIndex (else the first), makes sure there is a record, and links
    // every record to its user.
    void FixUp() override;

protected:
    void AfterCreate() override;

private:
    std::unique_ptr<DorvSystemDataListClass> systemDataList_;
    std::unique_ptr<DorvUserDataListClass> userList_;
    std::unique_ptr<DorvButtonPositionListClass> buttonPositionList_;
    std::unique_ptr<DorvPrinterListClass> printerList_;
    std::unique_ptr<DorvApplicationSettingsClass> applicationSettings_;
    // Links, emptied when the record or user they point at is freed.
    DorvLink<DorvSystemDataClass> currentSystemData_;
    DorvLink<DorvUserDataClass> selectedUser_;
    DorvLink<DorvUserDataClass> currentUser_;
};

// Loads the settings file of `folder` (ending with a separator), "DorvSystemData.3sys" or, when that is
// missing, "DorvSystemDataC.3sys"; with neither, a collection made from the older INI settings files or
// from defaults. A file that is empty or does not parse is told to the user, kept beside itself under
// another name, and replaced by defaults. A file that cannot be opened, or whose content fails to read,
// is told to the user and raises: it is never replaced.
std::unique_ptr<DorvSystemDataCollectionClass> LoadSystemDataCollection(const QString& folder,
                                                                        DorvProgressClass* progress);

// Writes the collection to `folder` followed by "DorvSystemData.3sys"; raises when it cannot be written
// (the file that was there stays).
void SaveCollection(DorvSystemDataCollectionClass& collection, const QString& folder,
                    DorvProgressClass* progress);
