#pragma once

// DorvClientCollectionClass, the client database: the address book of the whole suite, from which a job
// takes its client, architect, geologist, builder and building surveyor. It is a file of its own,
// "DorvClientData.3dta" in the database folder, shared by every job, and holds one list of contacts per
// role. Where that file is missing it is built once from the older INI front-page database
// "DORVFrontDataBase.dta".
//
// Names are compared exactly here, letter case included: two contacts whose names differ only in case
// are two contacts.

#include "common/core/base_model.h"
#include "common/core/object_list.h"
#include "common/job/contacts.h"

#include <QString>

#include <array>
#include <memory>

class DorvProgressClass;

class DorvClientDataListClass : public DorvOwnedList<DorvClientDataClass>
{
public:
    using DorvOwnedList<DorvClientDataClass>::DorvOwnedList;
};

class DorvClientCollectionClass : public DorvBaseModelClass
{
public:
    using DorvBaseModelClass::DorvBaseModelClass;
    ~DorvClientCollectionClass() override;

    static constexpr const char* FileName = "DorvClientData.3dta";
    static constexpr const char* LegacyFileName = "DORVFrontDataBase.dta";

    // A new contact of the role's class under the database, appended to the role's list; nullptr for a
    // value outside the five roles. The database is not marked modified.
    DorvClientDataClass* CreateAndAddClientData(ClientDataTypeSet role);
    // 1-based; nullptr for a value outside the five roles, the list error for an index outside the list.
    DorvClientDataClass* GetClientData(ClientDataTypeSet role, int index) const;
    // 0 for a value outside the five roles.
    int GetNumberOfClientData(ClientDataTypeSet role) const;
    // The contacts of the role marked for import.
    int GetNumberOfClientDataToImport(ClientDataTypeSet role) const;
    // The first contact of the role of exactly this name; nullptr when there is none.
    DorvClientDataClass* GetClientDataByName(const QString& name, ClientDataTypeSet role) const;
    // Whether a contact of the role other than `skip` has exactly this name.
    bool ClientDataNameAlreadyExists(const QString& name, ClientDataTypeSet role,
                                     const DorvClientDataClass* skip) const;
    // Frees the contact, when it is one of the role's; the database is not marked modified.
    void RemoveClientData(ClientDataTypeSet role, const DorvClientDataClass* contact);
    // Marks every contact of every role for import.
    void ResetImportFlag();
    void SetClientsSelected(ClientDataTypeSet role, bool state);
    void SetClientsVisible(ClientDataTypeSet role, bool state);
    // Order 0 sorts the role's contacts by name in natural order, letter case aside; any other order
    // leaves them. Always true.
    bool SortClientList(int order, ClientDataTypeSet role);
    void SortClients(int order);

    // Builds contacts from the older INI file of `folder`, when there is one, role by role. False when
    // that file cannot be read or is damaged: the user is told, and what was built before stays.
    bool ImportFromLegacyFile(const QString& folder, DorvProgressClass* progress);
    // Writes the database as the file of `folder`; the file that was there is replaced only by a
    // complete one. A failure is told and gives false.
    bool SaveCollection(const QString& folder, DorvProgressClass* progress);

    void CreateLists() override;
    // The contacts of the five roles in role order, then the inherited children.
    void SaveObjects(DorvStream& stream) override;
    void SaveXMLAttributes(DorvXmlAttributes& attributes) override;
    void SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress) override;
    // A contact goes to the list of its role: architects, geologists, builders and building surveyors
    // to theirs, every other contact class to the clients.
    void RestoreObject(std::unique_ptr<DorvObjectClass> object) override;
    void RenumberComponents() override;

private:
    DorvClientDataListClass* ListOf(ClientDataTypeSet role) const;

    std::array<std::unique_ptr<DorvClientDataListClass>, AllClientDataTypes.size()> lists_;
};

// Reads the client database of `folder`. When its file is missing the database is built from the
// older INI file there and, with `saveAfterImport` in a folder that is writable, written at once - but
// only when the import was complete, so that an import that failed is tried again the next time.
// A file that cannot be read, is damaged or was made by a newer version is told and raises; it is
// never replaced.
std::unique_ptr<DorvClientCollectionClass>
LoadClientCollection(const QString& folder, DorvProgressClass* progress, bool saveAfterImport);
