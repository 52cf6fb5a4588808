#pragma once

// DorvJobClass, the job's own data: reference, briefs, status, dates, the contacts of the job by role,
// the job site, whether the module files are packed in the job's zip archive, and the client database
// from which contacts are picked. It is the first file of a job to be read (".3DJB"); jobs of older
// releases kept it as an INI file (".DJB"), which is imported.

#include "common/core/base_model.h"
#include "common/core/object_reader.h"
#include "common/core/owned_parts.h"
#include "common/job/client_database.h"
#include "common/job/contacts.h"
#include "common/job/revision.h"

#include <QString>

#include <functional>
#include <memory>

class DorvProgressClass;

struct DorvJobSaveDataType
{
    static constexpr int RefNoLength = 16;
    static constexpr int BriefLength = 500;
    static constexpr int StatusLength = 16;
    static constexpr int InvoiceNumberLength = 30;
    static constexpr int ProjectTypeLength = 40;
    static constexpr int PathLength = 255;

    QString RefNo;
    QString Brief;
    QString Brief2;
    QString Status;
    QString InvoiceNumber;
    QString ProjectType;
    QString PhotoPath;
    QString DataBasePath; // snapshots only
    double CreationDate = 0;
    double CompletionDate = 0;
    double DueDate = 0;
    double DesignTime = 0;
    bool AddressAsClients = true;
    bool ZipJobFiles = true;
    bool UseAsTemplate = false;
    int32_t UserPageCount = 0;
    bool UseUserPageCount = false;
    double SavedDateTime = 0;

    static const DorvFieldTable<DorvJobSaveDataType>& Fields();
};

class DorvJobClass : public DorvDeclaredFields<DorvBaseModelClass, DorvJobSaveDataType, DorvJobClass>
{
public:
    using Declared::Declared;
    ~DorvJobClass() override;

    static constexpr const char* DataExtension = ".3DJB";
    static constexpr const char* LegacyExtension = ".DJB";

    QString GetrefNo() const { return data_.RefNo; }
    QString Getbrief() const { return data_.Brief; }
    QString Getbrief2() const { return data_.Brief2; }
    QString Getstatus() const { return data_.Status; }
    QString GetinvoiceNumber() const { return data_.InvoiceNumber; }
    QString GetprojectType() const { return data_.ProjectType; }
    QString GetphotoPath() const { return data_.PhotoPath; }
    QString GetdataBasePath() const { return data_.DataBasePath; }
    double GetcreationDate() const { return data_.CreationDate; }
    double GetcompletionDate() const { return data_.CompletionDate; }
    double GetdueDate() const { return data_.DueDate; }
    double GetdesignTime() const { return data_.DesignTime; }
    double GetsavedDateTime() const { return data_.SavedDateTime; }
    bool GetaddressAsClients() const { return data_.AddressAsClients; }
    bool GetzipJobFiles() const { return data_.ZipJobFiles; }
    bool GetuseAsTemplate() const { return data_.UseAsTemplate; }
    int32_t GetuserPageCount() const { return data_.UserPageCount; }
    bool GetuseUserPageCount() const { return data_.UseUserPageCount; }

    // Texts are stored cut to their widths when they differ letter for letter; every setter marks the
    // job modified on a change.
    void SetrefNo(const QString& text);
    void Setbrief(const QString& text);
    void Setbrief2(const QString& text);
    void Setstatus(const QString& text);
    void SetinvoiceNumber(const QString& text);
    void SetprojectType(const QString& text);
    void SetphotoPath(const QString& text);
    void SetdataBasePath(const QString& text);
    void SetcreationDate(double date);
    void SetcompletionDate(double date);
    void SetdueDate(double date);
    void SetdesignTime(double date);
    void SetsavedDateTime(double date);
    void SetaddressAsClients(bool state);
    void SetzipJobFiles(bool state);
    void SetuseAsTemplate(bool state);
    void SetuserPageCount(int32_t count);
    void SetuseUserPageCount(bool state);

    DorvClientClass* Getclient() const { return p_Client.get(); }
    DorvArchitectClass* Getarchitect() const { return p_Architect.get(); }
    DorvGeologistClass* Getgeologist() const { return p_Geologist.get(); }
    DorvBuilderClass* Getbuilder() const { return p_Builder.get(); }
    DorvBuildingSurveyorClass* GetbuildingSurveyor() const { return p_BuildingSurveyor.get(); }
    DorvJobDataClass* GetjobData() const { return p_JobData.get(); }
    DorvClientCollectionClass* GetclientCollection() const { return p_ClientCollection.get(); }
    // Revisions read from job files older than 3049; never written again.
    const DorvRevisionListClass& GetrevisionList() const { return *p_RevisionList; }

    // The site address: the client's when AddressAsClients is set, else the job site's.
    QString Getaddress() const { return SiteAddress().Getaddress(); }
    QString Getaddress2() const { return SiteAddress().Getaddress2(); }
    QString Getsuburb() const { return SiteAddress().Getsuburb(); }
    QString Getstate() const { return SiteAddress().Getstate(); }
    QString GetpostCode() const { return SiteAddress().GetpostCode(); }
    QString GetaddressMap() const { return SiteAddress().GetaddressMap(); }
    // The job on one line: "name at address, address 2, suburb, state, post code", the blank parts
    // left out and commas inside the address lines removed; blank when the name is blank.
    QString GetjobStr() const;

    QString GetdataExtensionXML() const override { return QString::fromLatin1(DataExtension); }
    // Writes `fileName` + ".3DJB"; the file that was there is replaced only by a complete one.
    void SaveToFile(const QString& fileName, DorvProgressClass* progress) override;

    // Replaces the held client database by the one of `databasePath` (read, or built from the older
    // contact file and, with `autoSave`, saved); it raises as LoadClientCollection does.
    void ReadClientCollection(const QString& databasePath, bool autoSave, DorvProgressClass* progress);
    // Saves the client database into `databasePath`; false, the user told, when it could not be written.
    bool SaveCommonCollections(const QString& databasePath, DorvProgressClass* progress);
    // Takes the client database of `sourceDatabasePath` as it is and saves it into `targetDatabasePath`.
    bool UpdateCommonCollections(const QString& sourceDatabasePath, const QString& targetDatabasePath,
                                 DorvProgressClass* progress);
    // Reads the older INI job file of the folder into this job through the setters. False when it is
    // missing; when it cannot be read the user is told and what was read stays.
    bool ImportOldJobFile(const QString& dataPath, const QString& fileName, DorvProgressClass* progress);
    // Hands each revision read from an older job file, in order, to the top model: `createAndAdd`
    // makes the model's new revision, onto which the old one is pasted.
    void UpdateDataVer50(const std::function<DorvRevisionClass*()>& createAndAdd) const;

    void SaveXMLAttributes(DorvXmlAttributes& attributes) override;
    void RestoreObject(std::unique_ptr<DorvObjectClass> object) override;
    void CreateOwnedObjects() override;
    void CreateLists() override;
    void RenumberComponents() override;

    static const DorvOwnedParts<DorvJobClass>& Parts();

protected:
    void AfterCreate() override;

private:
    const DorvClientDataClass& SiteAddress() const;
    void SetTextField(QString DorvJobSaveDataType::*field, int width, const QString& text);
    template <class T>
    void SetValueField(T DorvJobSaveDataType::*field, T value);

    std::unique_ptr<DorvClientClass> p_Client;
    std::unique_ptr<DorvArchitectClass> p_Architect;
    std::unique_ptr<DorvGeologistClass> p_Geologist;
    std::unique_ptr<DorvBuilderClass> p_Builder;
    std::unique_ptr<DorvBuildingSurveyorClass> p_BuildingSurveyor;
    std::unique_ptr<DorvJobDataClass> p_JobData;
    std::unique_ptr<DorvClientCollectionClass> p_ClientCollection;
    std::unique_ptr<DorvRevisionListClass> p_RevisionList;
};

// The job data of `fileName` in `dataPath`: its ".3DJB" file, or else its older INI file, or else empty
// job data; with the client database of `databasePath`. A file made by a newer version, or one that
// cannot be read, is told (once per file) and raises; nothing is written over it. A file name that
// would lead outside the folder is refused the same way.
std::unique_ptr<DorvJobClass> LoadJob(const QString& databasePath, const QString& dataPath,
                                      const QString& fileName, DorvProgressClass* progress);
// Reads a file of the job folder with `readerFactory` and gives its top object, of class `type`. A file
// made by a newer version is told as such, one that cannot be read or holds another kind of model as a
// job file that cannot be opened (each once per file); each raises, and nothing is written over it.
std::unique_ptr<DorvObjectClass> DorvReadJobFile(const QString& path, const DorvReaderFactory& readerFactory,
                                                 const DorvClassType& type, DorvProgressClass* progress);

template <class T>
std::unique_ptr<T> DorvReadJobFile(const QString& path, const DorvReaderFactory& readerFactory,
                                   DorvProgressClass* progress)
{
    return std::unique_ptr<T>(
        static_cast<T*>(DorvReadJobFile(path, readerFactory, DorvClassOf<T>(), progress).release()));
}

// Empty job data with the client database of `databasePath`.
std::unique_ptr<DorvJobClass> NewJob(const QString& databasePath, DorvProgressClass* progress);

// Registers DorvJobClass.
void RegisterJobDataClasses();
