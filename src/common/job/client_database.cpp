#include "common/job/client_database.h"

#include "common/core/file_helpers.h"
#include "common/core/module_readers.h"
#include "common/core/natural_sort.h"
#include "common/core/progress.h"
#include "common/core/user_messages.h"
#include "common/core/xml_writer.h"
#include "common/job/member_models.h"
#include "platform/legacy_ini.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

template <class T>
std::unique_ptr<DorvClientDataClass> CreateContact(DorvObjectClass* parent)
{
    return DorvCreate<T>(parent);
}

template <class T>
bool IsContactOf(const DorvObjectClass* object)
{
    return dynamic_cast<const T*>(object) != nullptr;
}

// Each role: the class of its contacts, and the section of the older INI file that lists them.
struct ClientRole
{
    std::unique_ptr<DorvClientDataClass> (*create)(DorvObjectClass* parent);
    bool (*isOf)(const DorvObjectClass* object);
    const char* legacySection;
};

// By ClientDataTypeSet. The older program named the architects' section with a trailing blank.
constexpr std::array<ClientRole, AllClientDataTypes.size()> clientRoles{{
    {&CreateContact<DorvClientDataClass>, &IsContactOf<DorvClientDataClass>, "Client"},
    {&CreateContact<DorvArchitectClass>, &IsContactOf<DorvArchitectClass>, "Architect "},
    {&CreateContact<DorvGeologistClass>, &IsContactOf<DorvGeologistClass>, "Geologist"},
    {&CreateContact<DorvBuilderClass>, &IsContactOf<DorvBuilderClass>, "Builder"},
    {&CreateContact<DorvBuildingSurveyorClass>, &IsContactOf<DorvBuildingSurveyorClass>, "BuildingSurveyor"},
}};

const ClientRole& RoleOf(ClientDataTypeSet role)
{
    return clientRoles[static_cast<size_t>(role)];
}

} // namespace

bool DorvIsReadableLegacyText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > TDrvIniFile::MaxFileBytes) {
        return false;
    }
    const QByteArray bytes = file.read(TDrvIniFile::MaxFileBytes + 1);
    return file.error() == QFileDevice::NoError && bytes.size() <= TDrvIniFile::MaxFileBytes &&
           !bytes.contains('\0');
}

DorvClientCollectionClass::~DorvClientCollectionClass() = default;

DorvClientDataListClass* DorvClientCollectionClass::ListOf(ClientDataTypeSet role) const
{
    return IsClientDataType(role) ? lists_[static_cast<size_t>(role)].get() : nullptr;
}

// -------------------- Contacts --------------------

DorvClientDataClass* DorvClientCollectionClass::CreateAndAddClientData(ClientDataTypeSet role)
{
    DorvClientDataListClass* list = ListOf(role);
    if (!list) {
        return nullptr;
    }
    std::unique_ptr<DorvClientDataClass> contact = RoleOf(role).create(this);
    DorvClientDataClass* added = contact.get();
    list->Add(std::move(contact));
    return added;
}

DorvClientDataClass* DorvClientCollectionClass::GetClientData(ClientDataTypeSet role, int index) const
{
    const DorvClientDataListClass* list = ListOf(role);
    return list ? list->GetItem(index) : nullptr;
}

int DorvClientCollectionClass::GetNumberOfClientData(ClientDataTypeSet role) const
{
    const DorvClientDataListClass* list = ListOf(role);
    return list ? list->count() : 0;
}

int DorvClientCollectionClass::GetNumberOfClientDataToImport(ClientDataTypeSet role) const
{
    const DorvClientDataListClass* list = ListOf(role);
    if (!list) {
        return 0;
    }
    return static_cast<int>(std::count_if(
        list->begin(), list->end(), [](const DorvClientDataClass* contact) { return contact->Getimport(); }));
}

DorvClientDataClass* DorvClientCollectionClass::GetClientDataByName(const QString& name,
                                                                    ClientDataTypeSet role) const
{
    if (const DorvClientDataListClass* list = ListOf(role)) {
        for (DorvClientDataClass* contact : *list) {
            if (contact->Getname() == name) {
                return contact;
            }
        }
    }
    return nullptr;
}

bool DorvClientCollectionClass::ClientDataNameAlreadyExists(const QString& name, ClientDataTypeSet role,
                                                            const DorvClientDataClass* skip) const
{
    const DorvClientDataListClass* list = ListOf(role);
    return list && std::any_of(list->begin(), list->end(), [&](const DorvClientDataClass* contact) {
               return contact != skip && contact->Getname() == name;
           });
}

void DorvClientCollectionClass::RemoveClientData(ClientDataTypeSet role, const DorvClientDataClass* contact)
{
    if (DorvClientDataListClass* list = ListOf(role)) {
        list->Remove(contact);
    }
}

void DorvClientCollectionClass::ResetImportFlag()
{
    for (const auto& list : lists_) {
        for (DorvClientDataClass* contact : *list) {
            contact->Setimport(true);
        }
    }
}

void DorvClientCollectionClass::SetClientsSelected(ClientDataTypeSet role, bool state)
{
    if (const DorvClientDataListClass* list = ListOf(role)) {
        for (DorvClientDataClass* contact : *list) {
            contact->Setselected(state);
        }
    }
}

void DorvClientCollectionClass::SetClientsVisible(ClientDataTypeSet role, bool state)
{
    if (const DorvClientDataListClass* list = ListOf(role)) {
        for (DorvClientDataClass* contact : *list) {
            contact->Setvisible(state);
        }
    }
}

bool DorvClientCollectionClass::SortClientList(int order, ClientDataTypeSet role)
{
    DorvClientDataListClass* list = ListOf(role);
    if (order != 0 || !list) {
        return true;
    }
    // Upper case first, so that letter case does not decide the order; names equal but for case keep
    // their order (the sort is stable).
    list->Sort([](const DorvObjectClass* left, const DorvObjectClass* right) {
        return MarkNameGreater(right->Getname().toUpper(), left->Getname().toUpper());
    });
    return true;
}

void DorvClientCollectionClass::SortClients(int order)
{
    for (const ClientDataTypeSet role : AllClientDataTypes) {
        SortClientList(order, role);
    }
}

// -------------------- Files --------------------

bool DorvClientCollectionClass::ImportFromLegacyFile(const QString& folder, DorvProgressClass* progress)
{
    const QString path = FindFileIgnoringCase(folder, QString::fromLatin1(LegacyFileName));
    if (path.isEmpty()) {
        return true;
    }
    if (!DorvIsReadableLegacyText(path)) {
        ShowDorvMessage(QStringLiteral("Error reading Client data."), mtError);
        return false;
    }
    const TDrvIniFile file(path);
    for (const ClientDataTypeSet role : AllClientDataTypes) {
        const QString section = QString::fromLatin1(RoleOf(role).legacySection);
        const QStringList names = file.ReadSection(section);
        StartProgress(progress, QStringLiteral("Loading ") + section + QStringLiteral(" data"), 0,
                      static_cast<int32_t>(names.size()));
        int32_t done = 0;
        for (const QString& name : names) {
            CreateAndAddClientData(role)->SetPropertiesFromFile(file, name);
            StepProgress(progress, ++done);
        }
    }
    return true;
}

bool DorvClientCollectionClass::SaveCollection(const QString& folder, DorvProgressClass* progress)
{
    return DorvSaveModelFile(*this, FindPathIgnoringCase(folder, QString::fromLatin1(FileName)), progress);
}

std::unique_ptr<DorvClientCollectionClass>
LoadClientCollection(const QString& folder, DorvProgressClass* progress, bool saveAfterImport)
{
    const QString file =
        FindFileIgnoringCase(folder, QString::fromLatin1(DorvClientCollectionClass::FileName));
    if (!file.isEmpty()) {
        StartProgress(progress, QStringLiteral("Loading Client data"), 0, 0);
        return DorvReadDatabaseFile<DorvClientCollectionClass>(
            file, DorvReaderFactoryOf<DorvReadClientModelClass>(), progress);
    }
    auto database = DorvCreate<DorvClientCollectionClass>(nullptr);
    const bool complete = database->ImportFromLegacyFile(folder, progress);
    database->RenumberComponents();
    database->FixUp();
    // A partial import written as the database would never be imported again: the contacts not
    // read would be lost for good.
    if (complete && saveAfterImport && QFileInfo(folder).isDir() && !IsDirectoryReadOnly(folder)) {
        database->SaveCollection(folder, progress);
    }
    return database;
}

// -------------------- Persistence --------------------

void DorvClientCollectionClass::CreateLists()
{
    DorvBaseModelClass::CreateLists();
    for (auto& list : lists_) {
        list = std::make_unique<DorvClientDataListClass>(this);
    }
}

void DorvClientCollectionClass::SaveObjects(DorvStream& stream)
{
    for (const auto& list : lists_) {
        for (DorvClientDataClass* contact : *list) {
            contact->SaveIt(stream);
        }
    }
    DorvBaseModelClass::SaveObjects(stream);
}

void DorvClientCollectionClass::SaveXMLAttributes(DorvXmlAttributes& attributes)
{
    DorvBaseModelClass::SaveXMLAttributes(attributes);
    AddVersionNumber(attributes);
}

void DorvClientCollectionClass::SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress)
{
    for (const auto& list : lists_) {
        for (DorvClientDataClass* contact : *list) {
            contact->SaveToXML(writer);
        }
    }
    DorvBaseModelClass::SaveXMLObjects(writer, progress);
}

void DorvClientCollectionClass::RestoreObject(std::unique_ptr<DorvObjectClass> object)
{
    // The clients take every contact class, so the other roles are asked first.
    for (auto role = AllClientDataTypes.rbegin(); role != AllClientDataTypes.rend(); ++role) {
        if (RoleOf(*role).isOf(object.get())) {
            ListOf(*role)->Add(
                std::unique_ptr<DorvClientDataClass>(static_cast<DorvClientDataClass*>(object.release())));
            return;
        }
    }
    DorvBaseModelClass::RestoreObject(std::move(object));
}

void DorvClientCollectionClass::RenumberComponents()
{
    DorvBaseModelClass::RenumberComponents();
    for (const auto& list : lists_) {
        list->RenumberItems();
    }
}
