#include "common/job/job_data.h"

#include "base/dorv_exception.h"
#include "common/core/date_helpers.h"
#include "common/core/field_table.h"
#include "common/core/file_helpers.h"
#include "common/core/file_open_error.h"
#include "common/core/module_readers.h"
#include "common/core/object_reader.h"
#include "common/core/progress.h"
#include "common/core/text_helpers.h"
#include "common/core/user_messages.h"
#include "common/job/member_models.h"
#include "platform/legacy_ini.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <array>

namespace {

using R = DorvJobSaveDataType;
using J = DorvJobClass;

// clang-format off
// The database folder stays out of the file; the page-count choice, the zip flag and the template flag
// belong to this job and are not pasted.
constexpr std::array<DorvFieldRow<R>, 18> jobFields{{
    {"RefNo", nullptr, dfr_File, dcr_Setter, DorvField<&R::RefNo, R::RefNoLength>(), dww_Always,
     DorvPasteBy<J, &J::SetrefNo, &R::RefNo>()},
    {"Brief", nullptr, dfr_File, dcr_Setter, DorvField<&R::Brief, R::BriefLength>(DorvMultiLineTextField{}),
     dww_Always, DorvPasteBy<J, &J::Setbrief, &R::Brief>()},
    {"Brief2", nullptr, dfr_File, dcr_Setter, DorvField<&R::Brief2, R::BriefLength>(DorvMultiLineTextField{}),
     dww_Always, DorvPasteBy<J, &J::Setbrief2, &R::Brief2>()},
    {"Status", nullptr, dfr_File, dcr_Setter, DorvField<&R::Status, R::StatusLength>(), dww_Always,
     DorvPasteBy<J, &J::Setstatus, &R::Status>()},
    {"InvoiceNumber", nullptr, dfr_File, dcr_Setter, DorvField<&R::InvoiceNumber, R::InvoiceNumberLength>(),
     dww_Always, DorvPasteBy<J, &J::SetinvoiceNumber, &R::InvoiceNumber>()},
    {"ProjectType", nullptr, dfr_File, dcr_Setter, DorvField<&R::ProjectType, R::ProjectTypeLength>(),
     dww_Always, DorvPasteBy<J, &J::SetprojectType, &R::ProjectType>()},
    {"PhotoPath", nullptr, dfr_File, dcr_Setter, DorvField<&R::PhotoPath, R::PathLength>(), dww_Always,
     DorvPasteBy<J, &J::SetphotoPath, &R::PhotoPath>()},
    {"DataBasePath", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::DataBasePath, R::PathLength>()},
    {"CreationDate", nullptr, dfr_File, dcr_Setter, DorvField<&R::CreationDate>(DorvDateTimeField{}),
     dww_Always, DorvPasteBy<J, &J::SetcreationDate, &R::CreationDate>()},
    {"CompletionDate", nullptr, dfr_File, dcr_Setter, DorvField<&R::CompletionDate>(DorvDateTimeField{}),
     dww_Always, DorvPasteBy<J, &J::SetcompletionDate, &R::CompletionDate>()},
    {"DueDate", nullptr, dfr_File, dcr_Setter, DorvField<&R::DueDate>(DorvDateTimeField{}), dww_Always,
     DorvPasteBy<J, &J::SetdueDate, &R::DueDate>()},
    {"DesignTime", nullptr, dfr_File, dcr_Setter, DorvField<&R::DesignTime>(DorvDateTimeField{}), dww_Always,
     DorvPasteBy<J, &J::SetdesignTime, &R::DesignTime>()},
    {"AddressAsClients", nullptr, dfr_File, dcr_Setter, DorvField<&R::AddressAsClients>(), dww_Always,
     DorvPasteBy<J, &J::SetaddressAsClients, &R::AddressAsClients>()},
    {"ZipJobFiles", nullptr, dfr_File, dcr_Keep, DorvField<&R::ZipJobFiles>()},
    {"UseAsTemplate", nullptr, dfr_File, dcr_Keep, DorvField<&R::UseAsTemplate>()},
    {"UserPageCount", nullptr, dfr_File, dcr_Keep, DorvField<&R::UserPageCount>()},
    {"UseUserPageCount", nullptr, dfr_File, dcr_Keep, DorvField<&R::UseUserPageCount>()},
    {"SavedDateTime", nullptr, dfr_File, dcr_Setter, DorvField<&R::SavedDateTime>(DorvDateTimeField{}),
     dww_Always, DorvPasteBy<J, &J::SetsavedDateTime, &R::SavedDateTime>()},
}};
// clang-format on

// The briefs lead the attributes in the file.
constexpr std::array<const char*, 17> jobFileOrder{
    "Brief",       "Brief2",        "RefNo",          "Status",           "InvoiceNumber", "ProjectType",
    "PhotoPath",   "CreationDate",  "CompletionDate", "DueDate",          "DesignTime",    "AddressAsClients",
    "ZipJobFiles", "UseAsTemplate", "UserPageCount",  "UseUserPageCount", "SavedDateTime"};

// -------------------- The older INI job file --------------------

const QString legacySection = QStringLiteral("ClientData");

struct LegacyContactKey
{
    const char* suffix;
    void (DorvClientDataClass::*setter)(const QString&);
};

// After the role word: the twelve fields of a contact; the job site's keys are the six address ones.
constexpr std::array<LegacyContactKey, 12> legacyContactKeys{{
    {"Name", &DorvClientDataClass::Setname},
    {"Address", &DorvClientDataClass::Setaddress},
    {"Address2", &DorvClientDataClass::Setaddress2},
    {"Suburb", &DorvClientDataClass::Setsuburb},
    {"State", &DorvClientDataClass::Setstate},
    {"PostCode", &DorvClientDataClass::SetpostCode},
    {"AddressMap", &DorvClientDataClass::SetaddressMap},
    {"Phone", &DorvClientDataClass::Setphone},
    {"Fax", &DorvClientDataClass::Setfax},
    {"Mobile", &DorvClientDataClass::Setmobile},
    {"EmailAddress", &DorvClientDataClass::SetemailAddress},
    {"CompanyName", &DorvClientDataClass::SetcompanyName},
}};
constexpr size_t siteAddressKeys = 7; // Address to AddressMap, after the name

struct LegacyTextKey
{
    const char* key;
    void (DorvJobClass::*setter)(const QString&);
};
constexpr std::array<LegacyTextKey, 6> legacyTextKeys{{
    {"RefNo", &DorvJobClass::SetrefNo},
    {"Brief", &DorvJobClass::Setbrief},
    {"Brief2", &DorvJobClass::Setbrief2},
    {"JobInvoiceNumber", &DorvJobClass::SetinvoiceNumber},
    {"ProjectType", &DorvJobClass::SetprojectType},
    {"JobPhotoPath", &DorvJobClass::SetphotoPath},
}};

struct LegacyDateKey
{
    const char* key;
    void (DorvJobClass::*setter)(double);
};
// "JobCreated" is read apart: it defaults to today.
constexpr std::array<LegacyDateKey, 4> legacyDateKeys{{
    {"JobCompletionDate", &DorvJobClass::SetcompletionDate},
    {"JobDueDate", &DorvJobClass::SetdueDate},
    {"DesignTime", &DorvJobClass::SetdesignTime},
    {"SavedDateTime", &DorvJobClass::SetsavedDateTime},
}};

void ReadLegacyContact(const TDrvIniFile& file, const QString& role, DorvClientDataClass& contact,
                       size_t firstKey, size_t lastKey)
{
    for (size_t i = firstKey; i < lastKey; ++i) {
        const LegacyContactKey& entry = legacyContactKeys[i];
        (contact.*
         entry.setter)(file.ReadString(legacySection, role + QString::fromLatin1(entry.suffix), QString()));
    }
}

QString WithoutCommas(QString text)
{
    return text.remove(QLatin1Char(','));
}

bool IsBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

} // namespace

const DorvFieldTable<R>& R::Fields()
{
    static const DorvFieldTable<R> table("DorvJobClass", jobFields, jobFileOrder);
    return table;
}

// -------------------- DorvJobClass --------------------

DorvJobClass::~DorvJobClass() = default;

const DorvOwnedParts<DorvJobClass>& DorvJobClass::Parts()
{
    static constexpr DorvOwnedPart<J> parts[] = {
        DorvOwnedSlot<&J::p_Client>("client", dow_Always, true),
        DorvOwnedSlot<&J::p_Architect>("architect", dow_Always, true),
        DorvOwnedSlot<&J::p_Geologist>("geologist", dow_Always, true),
        DorvOwnedSlot<&J::p_Builder>("builder", dow_Always, true),
        DorvOwnedSlot<&J::p_BuildingSurveyor>("buildingSurveyor", dow_Always, true),
        DorvOwnedSlot<&J::p_JobData>("jobData", dow_Always, true),
        DorvOwnedSlot<&J::p_ClientCollection>("clientCollection", dow_SnapshotOnly, false, dop_Unparented),
    };
    static constexpr DorvOwnedParts<J> table(parts, dpl_BeforeBase, doc_Counted, dto_ExactClassFirst);
    return table;
}

void DorvJobClass::CreateLists()
{
    Declared::CreateLists();
    p_RevisionList = std::make_unique<DorvRevisionListClass>(this);
}

void DorvJobClass::CreateOwnedObjects()
{
    Declared::CreateOwnedObjects();
    SetOwned(p_Client, DorvCreate<DorvClientClass>(this));
    SetOwned(p_Architect, DorvCreate<DorvArchitectClass>(this));
    SetOwned(p_Geologist, DorvCreate<DorvGeologistClass>(this));
    SetOwned(p_Builder, DorvCreate<DorvBuilderClass>(this));
    SetOwned(p_BuildingSurveyor, DorvCreate<DorvBuildingSurveyorClass>(this));
    SetOwned(p_JobData, DorvCreate<DorvJobDataClass>(this));
    SetOwnedUnparented(p_ClientCollection, DorvCreate<DorvClientCollectionClass>(nullptr));
}

void DorvJobClass::AfterCreate()
{
    Declared::AfterCreate();
    data_.CreationDate = DateTimeFromQDateTime(QDate::currentDate());
}

void DorvJobClass::SaveXMLAttributes(DorvXmlAttributes& attributes)
{
    Declared::SaveXMLAttributes(attributes);
    AddVersionNumber(attributes);
}

void DorvJobClass::RestoreObject(std::unique_ptr<DorvObjectClass> object)
{
    if (auto* revision = DorvCast<DorvRevisionClass>(object.get())) {
        object.release();
        p_RevisionList->Add(std::unique_ptr<DorvRevisionClass>(revision));
        return;
    }
    Declared::RestoreObject(std::move(object));
}

void DorvJobClass::RenumberComponents()
{
    Declared::RenumberComponents();
    p_RevisionList->RenumberItems();
    if (p_ClientCollection) {
        p_ClientCollection->RenumberComponents();
    }
}

void DorvJobClass::SaveToFile(const QString& fileName, DorvProgressClass* progress)
{
    Declared::SaveToFile(fileName + GetdataExtensionXML(), progress);
}

// -------------------- Fields --------------------

void DorvJobClass::SetTextField(QString R::*field, int width, const QString& text)
{
    if (StoreCutText(data_.*field, text, width)) {
        SetModified();
    }
}

template <class T>
void DorvJobClass::SetValueField(T R::*field, T value)
{
    if (data_.*field != value) {
        data_.*field = value;
        SetModified();
    }
}

void DorvJobClass::SetrefNo(const QString& text)
{
    SetTextField(&R::RefNo, R::RefNoLength, text);
}
void DorvJobClass::Setbrief(const QString& text)
{
    SetTextField(&R::Brief, R::BriefLength, text);
}
void DorvJobClass::Setbrief2(const QString& text)
{
    SetTextField(&R::Brief2, R::BriefLength, text);
}
void DorvJobClass::Setstatus(const QString& text)
{
    SetTextField(&R::Status, R::StatusLength, text);
}
void DorvJobClass::SetinvoiceNumber(const QString& text)
{
    SetTextField(&R::InvoiceNumber, R::InvoiceNumberLength, text);
}
void DorvJobClass::SetprojectType(const QString& text)
{
    SetTextField(&R::ProjectType, R::ProjectTypeLength, text);
}
void DorvJobClass::SetphotoPath(const QString& text)
{
    SetTextField(&R::PhotoPath, R::PathLength, text);
}
void DorvJobClass::SetdataBasePath(const QString& text)
{
    SetTextField(&R::DataBasePath, R::PathLength, text);
}
void DorvJobClass::SetcreationDate(double date)
{
    SetValueField(&R::CreationDate, date);
}
void DorvJobClass::SetcompletionDate(double date)
{
    SetValueField(&R::CompletionDate, date);
}
void DorvJobClass::SetdueDate(double date)
{
    SetValueField(&R::DueDate, date);
}
void DorvJobClass::SetdesignTime(double date)
{
    SetValueField(&R::DesignTime, date);
}
void DorvJobClass::SetsavedDateTime(double date)
{
    SetValueField(&R::SavedDateTime, date);
}
void DorvJobClass::SetaddressAsClients(bool state)
{
    SetValueField(&R::AddressAsClients, state);
}
void DorvJobClass::SetzipJobFiles(bool state)
{
    SetValueField(&R::ZipJobFiles, state);
}
void DorvJobClass::SetuseAsTemplate(bool state)
{
    SetValueField(&R::UseAsTemplate, state);
}
void DorvJobClass::SetuserPageCount(int32_t count)
{
    SetValueField(&R::UserPageCount, count);
}
void DorvJobClass::SetuseUserPageCount(bool state)
{
    SetValueField(&R::UseUserPageCount, state);
}

const DorvClientDataClass& DorvJobClass::SiteAddress() const
{
    if (data_.AddressAsClients) {
        return *p_Client;
    }
    return *p_JobData;
}

QString DorvJobClass::GetjobStr() const
{
    const QString name = Getname();
    if (IsBlank(name)) {
        return {};
    }
    QStringList parts;
    for (const QString& part : {WithoutCommas(Getaddress()), WithoutCommas(Getaddress2()), Getsuburb(),
                                Getstate(), GetpostCode()}) {
        if (!IsBlank(part)) {
            parts << part;
        }
    }
    if (parts.isEmpty()) {
        return name;
    }
    return name + QStringLiteral(" at ") + parts.join(QStringLiteral(", "));
}

// -------------------- Client database --------------------

void DorvJobClass::ReadClientCollection(const QString& databasePath, bool autoSave,
                                        DorvProgressClass* progress)
{
    SetOwnedUnparented(p_ClientCollection, LoadClientCollection(databasePath, progress, autoSave));
    p_ClientCollection->FixUp();
}

bool DorvJobClass::SaveCommonCollections(const QString& databasePath, DorvProgressClass* progress)
{
    return p_ClientCollection->SaveCollection(databasePath, progress);
}

bool DorvJobClass::UpdateCommonCollections(const QString& sourceDatabasePath,
                                           const QString& targetDatabasePath, DorvProgressClass* progress)
{
    ReadClientCollection(sourceDatabasePath, false, progress);
    return SaveCommonCollections(targetDatabasePath, progress);
}

// -------------------- Older files --------------------

bool DorvJobClass::ImportOldJobFile(const QString& dataPath, const QString& fileName,
                                    DorvProgressClass* progress)
{
    const QString path = DorvMemberModelFilePath(dataPath, fileName, QString::fromLatin1(LegacyExtension));
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        return false;
    }
    StartProgress(progress, QStringLiteral("Loading Job data"), 0, 100);
    if (!DorvIsReadableLegacyText(path)) {
        // The job has no name of its own yet: the file's stands for it.
        ShowDorvMessage(QStringLiteral("Error reading job ") + fileName + QStringLiteral("."), mtError);
        return true;
    }
    const TDrvIniFile file(path);
    Setname(file.ReadString(legacySection, QStringLiteral("Job"), QString()));
    for (const LegacyTextKey& entry : legacyTextKeys) {
        (this->*entry.setter)(file.ReadString(legacySection, QString::fromLatin1(entry.key), QString()));
    }
    Setstatus(file.ReadString(legacySection, QStringLiteral("JobStatus"), QStringLiteral("Not Started")));
    const QString today = DateTimeToText(DateTimeFromQDateTime(QDate::currentDate()));
    SetcreationDate(TextToDate(file.ReadString(legacySection, QStringLiteral("JobCreated"), today)));
    for (const LegacyDateKey& entry : legacyDateKeys) {
        (this->*entry.setter)(
            TextToDate(file.ReadString(legacySection, QString::fromLatin1(entry.key), QString())));
    }
    SetaddressAsClients(file.ReadBool(legacySection, QStringLiteral("ClientJobSameAddress"), true));
    ReadLegacyContact(file, QStringLiteral("Client"), *p_Client, 0, legacyContactKeys.size());
    ReadLegacyContact(file, QStringLiteral("Job"), *p_JobData, 1, siteAddressKeys);
    ReadLegacyContact(file, QStringLiteral("Builder"), *p_Builder, 0, legacyContactKeys.size());
    ReadLegacyContact(file, QStringLiteral("BuildingSurveyor"), *p_BuildingSurveyor, 0,
                      legacyContactKeys.size());
    ReadLegacyContact(file, QStringLiteral("Geologist"), *p_Geologist, 0, legacyContactKeys.size());
    ReadLegacyContact(file, QStringLiteral("Architect"), *p_Architect, 0, legacyContactKeys.size());
    return true;
}

void DorvJobClass::UpdateDataVer50(const std::function<DorvRevisionClass*()>& createAndAdd) const
{
    for (DorvRevisionClass* revision : *p_RevisionList) {
        if (DorvRevisionClass* added = createAndAdd()) {
            revision->PastePropertiesTo(*added, true);
        }
    }
}

// -------------------- Loading --------------------

std::unique_ptr<DorvObjectClass> DorvReadJobFile(const QString& path, const DorvReaderFactory& readerFactory,
                                                 const DorvClassType& type, DorvProgressClass* progress)
{
    DorvReadResult result;
    try {
        result = ReadObjectFile(path, readerFactory, nullptr, nullptr, progress);
    } catch (const EWrongVersionNumberException&) {
        ShowFileOpenError(path, foeJobFileNewerVersion);
        throw;
    } catch (...) {
        ShowFileOpenError(path, foeJobFileCannotOpen);
        throw;
    }
    if (!result.reader || !type.isInstance(result.reader->topObject())) {
        ShowFileOpenError(path, foeJobFileCannotOpen);
        throw EFOpenError(result.message.isEmpty()
                              ? QStringLiteral("\"%1\" holds no %2.").arg(path, type.name)
                              : result.message);
    }
    return result.reader->TakeTopObject();
}

std::unique_ptr<DorvJobClass> LoadJob(const QString& databasePath, const QString& dataPath,
                                      const QString& fileName, DorvProgressClass* progress)
{
    const QString path =
        DorvMemberModelFilePath(dataPath, fileName, QString::fromLatin1(DorvJobClass::DataExtension));
    if (path.isEmpty()) {
        const QString refused = dataPath + fileName + QString::fromLatin1(DorvJobClass::DataExtension);
        ShowFileOpenError(refused, foeJobFileCannotOpen);
        throw EFOpenError(QStringLiteral("\"%1\" is no file of the job folder.").arg(refused));
    }
    std::unique_ptr<DorvJobClass> job;
    if (QFileInfo(path).isFile()) {
        StartProgress(progress, QStringLiteral("Loading Job data"), 0, 100);
        job = DorvReadJobFile<DorvJobClass>(path, DorvReaderFactoryOf<DorvReadJobModelClass>(), progress);
        job->FixUp();
    } else {
        job = DorvCreate<DorvJobClass>(nullptr);
        job->ImportOldJobFile(dataPath, fileName, progress);
    }
    job->SetDataPaths(databasePath, dataPath, fileName);
    job->ReadClientCollection(databasePath, true, progress);
    job->RenumberComponents();
    job->FixUp();
    job->ReSetModified();
    return job;
}

std::unique_ptr<DorvJobClass> NewJob(const QString& databasePath, DorvProgressClass* progress)
{
    auto job = DorvCreate<DorvJobClass>(nullptr);
    job->ReadClientCollection(databasePath, true, progress);
    job->RenumberComponents();
    job->FixUp();
    return job;
}

void RegisterJobDataClasses()
{
    DorvObjectClass::RegisterClass<DorvJobClass>();
}
