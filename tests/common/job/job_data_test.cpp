#include <gtest/gtest.h>

#include "base/dorv_exception.h"
#include "common/core/date_helpers.h"
#include "common/core/file_open_error.h"
#include "common/job/job_data.h"
#include "model_files_test_support.h"
#include "support/model_round_trips.h"
#include "support/recording_message_sink.h"

#include <QDate>
#include <QDir>

#include <memory>

namespace {

class JobDataTest : public DatabaseFolderFixture
{
protected:
    void SetUp() override
    {
        ResetFileOpenErrors();
        ASSERT_TRUE(QDir().mkpath(Data()));
    }

    // The job folder, beside the database folder's own files.
    QString Data() const { return Path(QStringLiteral("jobs/")); }
    QString JobFile(const QString& name) const { return Data() + name + QStringLiteral(".3DJB"); }

    RecordingMessageSink messages_;
};

void SetAddress(DorvClientDataClass& contact, const QString& address, const QString& address2,
                const QString& suburb, const QString& state, const QString& postCode)
{
    contact.Setaddress(address);
    contact.Setaddress2(address2);
    contact.Setsuburb(suburb);
    contact.Setstate(state);
    contact.SetpostCode(postCode);
}

struct JobStrCase
{
    const char* label;
    const char* name;
    bool addressAsClients;
    const char* expected;
};

TEST(JobData, JobStrJoinsTheSiteAddressWithoutItsCommas)
{
    // The client lives at one address and the site is at another; the flag picks which one shows.
    const JobStrCase cases[] = {
        {"client's address", "Smith House", true,
         "Smith House at 12 Main St Rear, Lot 3 DP 1234, Carina, QLD, 4152"},
        {"site's address", "Smith House", false, "Smith House at 7 Hill Rd, Bardon, 4065"},
        {"blank name", "   ", true, ""},
    };
    for (const JobStrCase& c : cases) {
        SCOPED_TRACE(c.label);
        auto job = DorvCreate<DorvJobClass>(nullptr);
        job->Setname(QString::fromLatin1(c.name));
        job->SetaddressAsClients(c.addressAsClients);
        SetAddress(*job->Getclient(), QStringLiteral("12 Main St, Rear"), QStringLiteral("Lot 3, DP 1234"),
                   QStringLiteral("Carina"), QStringLiteral("QLD"), QStringLiteral("4152"));
        SetAddress(*job->GetjobData(), QStringLiteral("7 Hill Rd"), QStringLiteral("  "),
                   QStringLiteral("Bardon"), QString(), QStringLiteral("4065"));

        EXPECT_EQ(job->GetjobStr(), QString::fromLatin1(c.expected));
    }
}

TEST(JobData, ANameWithoutAnyAddressIsTheWholeDescription)
{
    auto job = DorvCreate<DorvJobClass>(nullptr);
    job->Setname(QStringLiteral("Shed"));

    EXPECT_EQ(job->GetjobStr(), QStringLiteral("Shed"));
}

TEST(JobData, TextSettersCutToTheirWidthAndMarkOnlyAChange)
{
    struct TextCase
    {
        const char* label;
        void (DorvJobClass::*set)(const QString&);
        QString (DorvJobClass::*get)() const;
        int width;
    };
    const TextCase cases[] = {
        {"RefNo", &DorvJobClass::SetrefNo, &DorvJobClass::GetrefNo, 16},
        {"Brief", &DorvJobClass::Setbrief, &DorvJobClass::Getbrief, 500},
        {"Status", &DorvJobClass::Setstatus, &DorvJobClass::Getstatus, 16},
        {"InvoiceNumber", &DorvJobClass::SetinvoiceNumber, &DorvJobClass::GetinvoiceNumber, 30},
        {"ProjectType", &DorvJobClass::SetprojectType, &DorvJobClass::GetprojectType, 40},
        {"PhotoPath", &DorvJobClass::SetphotoPath, &DorvJobClass::GetphotoPath, 255},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.label);
        auto job = DorvCreate<DorvJobClass>(nullptr);
        job->ReSetModified();
        const QString longText(c.width + 5, QLatin1Char('x'));

        (job.get()->*c.set)(longText);
        EXPECT_EQ((job.get()->*c.get)(), longText.left(c.width));
        EXPECT_TRUE(job->Getmodified());

        job->ReSetModified();
        (job.get()->*c.set)(longText.left(c.width));
        EXPECT_FALSE(job->Getmodified());
    }
}

// A job with every field and contact filled, as the job details editor would leave it.
std::unique_ptr<DorvJobClass> FilledJob()
{
    auto job = DorvCreate<DorvJobClass>(nullptr);
    job->Setname(QStringLiteral("Smith House"));
    job->SetrefNo(QStringLiteral("J-2024-17"));
    job->Setbrief(QStringLiteral("Extension to the rear.\r\nNew deck & \"pergola\" <timber>."));
    job->Setbrief2(QStringLiteral("Second line one\r\nSecond line two"));
    job->Setstatus(QStringLiteral("Current"));
    job->SetinvoiceNumber(QStringLiteral("INV 0042"));
    job->SetprojectType(QStringLiteral("Residential"));
    job->SetphotoPath(QStringLiteral("/photos/smith"));
    job->SetcreationDate(DateTimeFromQDateTime(QDate(2024, 3, 5)));
    job->SetcompletionDate(DateTimeFromQDateTime(QDate(2024, 6, 30)));
    job->SetdueDate(DateTimeFromQDateTime(QDate(2024, 5, 1)));
    job->SetsavedDateTime(DateTimeFromQDateTime(QDate(2024, 4, 2), QTime(13, 45, 10)));
    job->SetaddressAsClients(false);
    job->SetzipJobFiles(false);
    job->SetuseAsTemplate(true);
    job->SetuserPageCount(12);
    job->SetuseUserPageCount(true);
    job->Getclient()->Setname(QStringLiteral("J. Smith"));
    job->Getclient()->Setphone(QStringLiteral("07 3333 1111"));
    job->Getarchitect()->SetcompanyName(QStringLiteral("Jones Design"));
    job->Getgeologist()->Setname(QStringLiteral("Rock Solid"));
    job->Getbuilder()->SetemailAddress(QStringLiteral("hammer@homes.example"));
    job->GetbuildingSurveyor()->Setstate(QStringLiteral("QLD"));
    job->GetjobData()->Setaddress(QStringLiteral("7 Hill Rd"));
    return job;
}

void ExpectSameJob(const DorvJobClass& read, const DorvJobClass& written)
{
    EXPECT_EQ(read.Getname(), written.Getname());
    EXPECT_EQ(read.GetrefNo(), written.GetrefNo());
    EXPECT_EQ(read.Getbrief(), written.Getbrief());
    EXPECT_EQ(read.Getbrief2(), written.Getbrief2());
    EXPECT_EQ(read.Getstatus(), written.Getstatus());
    EXPECT_EQ(read.GetinvoiceNumber(), written.GetinvoiceNumber());
    EXPECT_EQ(read.GetprojectType(), written.GetprojectType());
    EXPECT_EQ(read.GetphotoPath(), written.GetphotoPath());
    EXPECT_DOUBLE_EQ(read.GetcreationDate(), written.GetcreationDate());
    EXPECT_DOUBLE_EQ(read.GetcompletionDate(), written.GetcompletionDate());
    EXPECT_DOUBLE_EQ(read.GetdueDate(), written.GetdueDate());
    EXPECT_NEAR(read.GetsavedDateTime(), written.GetsavedDateTime(), 1.0 / 86400);
    EXPECT_EQ(read.GetaddressAsClients(), written.GetaddressAsClients());
    EXPECT_EQ(read.GetzipJobFiles(), written.GetzipJobFiles());
    EXPECT_EQ(read.GetuseAsTemplate(), written.GetuseAsTemplate());
    EXPECT_EQ(read.GetuserPageCount(), written.GetuserPageCount());
    EXPECT_EQ(read.GetuseUserPageCount(), written.GetuseUserPageCount());
    EXPECT_EQ(read.Getclient()->Getname(), written.Getclient()->Getname());
    EXPECT_EQ(read.Getclient()->Getphone(), written.Getclient()->Getphone());
    EXPECT_EQ(read.Getarchitect()->GetcompanyName(), written.Getarchitect()->GetcompanyName());
    EXPECT_EQ(read.Getgeologist()->Getname(), written.Getgeologist()->Getname());
    EXPECT_EQ(read.Getbuilder()->GetemailAddress(), written.Getbuilder()->GetemailAddress());
    EXPECT_EQ(read.GetbuildingSurveyor()->Getstate(), written.GetbuildingSurveyor()->Getstate());
    EXPECT_EQ(read.GetjobData()->Getaddress(), written.GetjobData()->Getaddress());
}

TEST_F(JobDataTest, ASavedJobLoadsBackWithItsTwoLineBriefs)
{
    const auto job = FilledJob();
    job->SaveToFile(Data() + QStringLiteral("Smith"), nullptr);

    const auto read = LoadJob(Database(), Data(), QStringLiteral("Smith"), nullptr);

    ExpectSameJob(*read, *job);
    EXPECT_FALSE(read->Getmodified());
    EXPECT_TRUE(messages_.messages.isEmpty());
}

TEST(JobData, TheFileHoldsTheBriefsFirstBooleansAsNumbersAndTheVersionLast)
{
    const auto job = FilledJob();
    job->SetdataBasePath(QStringLiteral("/database/"));
    const QString xml = XmlOf(*job);

    const qsizetype brief = xml.indexOf(QStringLiteral(" Brief=\""));
    const qsizetype refNo = xml.indexOf(QStringLiteral(" RefNo=\""));
    const qsizetype saved = xml.indexOf(QStringLiteral(" SavedDateTime=\""));
    const qsizetype version = xml.indexOf(QStringLiteral(" VersionNumber=\"3064\""));
    ASSERT_GE(brief, 0);
    EXPECT_LT(brief, refNo);
    EXPECT_LT(saved, version);
    EXPECT_TRUE(xml.contains(QStringLiteral("Brief=\"Extension to the rear.@^1^New deck")))
        << qPrintable(xml);
    EXPECT_TRUE(xml.contains(QStringLiteral("AddressAsClients=\"0\"")));
    EXPECT_TRUE(xml.contains(QStringLiteral("UseAsTemplate=\"-1\"")));
    EXPECT_FALSE(xml.contains(QStringLiteral("/database/")));
    // The six contacts in their order, before anything else the job holds.
    const QStringList contacts{
        QStringLiteral("<DorvClientClass"),           QStringLiteral("<DorvArchitectClass"),
        QStringLiteral("<DorvGeologistClass"),        QStringLiteral("<DorvBuilderClass"),
        QStringLiteral("<DorvBuildingSurveyorClass"), QStringLiteral("<DorvJobDataClass")};
    qsizetype previous = -1;
    for (const QString& contact : contacts) {
        const qsizetype at = xml.indexOf(contact);
        EXPECT_GT(at, previous) << qPrintable(contact);
        previous = at;
    }
    EXPECT_FALSE(xml.contains(QStringLiteral("DorvClientCollectionClass")));
}

TEST(JobData, WordBooleansAreReadAsWell)
{
    const auto job = ReadXml<DorvJobClass>(
        QStringLiteral("<DorvJobClass AddressAsClients=\"False\" ZipJobFiles=\"True\" useastemplate=\"-1\" "
                       "VersionNumber=\"3064\"/>"));
    ASSERT_TRUE(job);

    EXPECT_FALSE(job->GetaddressAsClients());
    EXPECT_TRUE(job->GetzipJobFiles());
    EXPECT_TRUE(job->GetuseAsTemplate());
}

TEST(JobData, ASnapshotKeepsContactsClientDatabaseAndDatabaseFolder)
{
    const auto job = FilledJob();
    job->SetdataBasePath(QStringLiteral("/database/"));
    job->GetclientCollection()->CreateAndAddClientData(cdt_Builder)->Setname(QStringLiteral("Hammer Homes"));

    const auto copy = SnapshotRoundTrip(*job);
    ASSERT_TRUE(copy);

    ExpectSameJob(*copy, *job);
    EXPECT_EQ(copy->GetdataBasePath(), QStringLiteral("/database/"));
    ASSERT_EQ(copy->GetclientCollection()->GetNumberOfClientData(cdt_Builder), 1);
    EXPECT_EQ(copy->GetclientCollection()->Getparent(), nullptr);
    EXPECT_EQ(copy->Getclient()->Getparent(), copy.get());
}

TEST(JobData, APasteLeavesTheJobsOwnFlagsAndTakesTheContacts)
{
    const auto source = FilledJob();
    auto target = DorvCreate<DorvJobClass>(nullptr);
    target->ReSetModified();

    source->PastePropertiesTo(*target, true);

    EXPECT_EQ(target->Getbrief(), source->Getbrief());
    EXPECT_FALSE(target->GetaddressAsClients());
    EXPECT_EQ(target->Getclient()->Getphone(), QStringLiteral("07 3333 1111"));
    EXPECT_EQ(target->GetjobData()->Getaddress(), QStringLiteral("7 Hill Rd"));
    EXPECT_TRUE(target->GetzipJobFiles());
    EXPECT_FALSE(target->GetuseAsTemplate());
    EXPECT_EQ(target->GetuserPageCount(), 0);
    EXPECT_TRUE(target->Getmodified());
}

TEST_F(JobDataTest, TheOlderIniJobFileFillsFieldsAndContacts)
{
    WriteTextFile(Data() + QStringLiteral("Old.DJB"), QStringLiteral("[ClientData]\r\n"
                                                                     "Job=Old House\r\n"
                                                                     "RefNo=R17\r\n"
                                                                     "JobInvoiceNumber=77\r\n"
                                                                     "JobCreated=5/03/2001\r\n"
                                                                     "JobDueDate=not a date\r\n"
                                                                     "ClientName=Brown\r\n"
                                                                     "ClientSuburb=Carina\r\n"
                                                                     "JobSuburb=Bardon\r\n"
                                                                     "ArchitectEmailAddress=a@b.example\r\n"
                                                                     "BuildingSurveyorPostCode=4000\r\n"
                                                                     "GeologistMobile=0400 000 000\r\n"
                                                                     "BuilderCompanyName=Hammer Homes\r\n"));

    const auto job = LoadJob(Database(), Data(), QStringLiteral("Old"), nullptr);

    EXPECT_EQ(job->Getname(), QStringLiteral("Old House"));
    EXPECT_EQ(job->GetrefNo(), QStringLiteral("R17"));
    EXPECT_EQ(job->GetinvoiceNumber(), QStringLiteral("77"));
    // Neither the status nor the address flag is in the file.
    EXPECT_EQ(job->Getstatus(), QStringLiteral("Not Started"));
    EXPECT_TRUE(job->GetaddressAsClients());
    EXPECT_EQ(job->Getsuburb(), QStringLiteral("Carina"));
    EXPECT_DOUBLE_EQ(job->GetcreationDate(), DateTimeFromQDateTime(QDate(2001, 3, 5)));
    EXPECT_EQ(job->GetdueDate(), 0.0);
    EXPECT_EQ(job->Getclient()->Getname(), QStringLiteral("Brown"));
    EXPECT_EQ(job->GetjobData()->Getsuburb(), QStringLiteral("Bardon"));
    EXPECT_EQ(job->Getarchitect()->GetemailAddress(), QStringLiteral("a@b.example"));
    EXPECT_EQ(job->GetbuildingSurveyor()->GetpostCode(), QStringLiteral("4000"));
    EXPECT_EQ(job->Getgeologist()->Getmobile(), QStringLiteral("0400 000 000"));
    EXPECT_EQ(job->Getbuilder()->GetcompanyName(), QStringLiteral("Hammer Homes"));
    EXPECT_TRUE(messages_.messages.isEmpty());
}

TEST_F(JobDataTest, AnIniJobFileWithoutDatesIsCreatedTodayAndAnUnreadableOneIsTold)
{
    WriteTextFile(Data() + QStringLiteral("Plain.DJB"), QStringLiteral("[ClientData]\r\nJob=Plain\r\n"));
    WriteTextFile(Data() + QStringLiteral("Zeroed.DJB"), QString(QChar(0)) + QStringLiteral("\r\n"));

    const auto plain = LoadJob(Database(), Data(), QStringLiteral("Plain"), nullptr);
    const auto zeroed = LoadJob(Database(), Data(), QStringLiteral("Zeroed"), nullptr);

    EXPECT_DOUBLE_EQ(plain->GetcreationDate(), DateTimeFromQDateTime(QDate::currentDate()));
    EXPECT_EQ(messages_.messages, QStringList{QStringLiteral("Error reading job Zeroed.")});
}

TEST_F(JobDataTest, NoJobFileGivesEmptyJobDataAtItsDefaults)
{
    const auto job = LoadJob(Database(), Data(), QStringLiteral("Missing"), nullptr);

    EXPECT_TRUE(job->GetzipJobFiles());
    EXPECT_TRUE(job->GetaddressAsClients());
    EXPECT_EQ(job->Getstatus(), QString());
    EXPECT_FALSE(QFileInfo::exists(JobFile(QStringLiteral("Missing"))));
}

TEST_F(JobDataTest, ANewerOrDamagedJobFileIsToldAndNeverWrittenOver)
{
    struct RefusedJob
    {
        const char* label;
        QString text;
        const char* message;
    };
    const RefusedJob cases[] = {
        {"newer", DataFileText(QStringLiteral("DorvJobClass"), 3065, QString()), "newer version"},
        {"damaged", QStringLiteral("<DorvJobClass VersionNumber=\"3064\"><DorvClientClass"),
         "cannot be opened"},
        {"another kind of file", DataFileText(QStringLiteral("DorvRevisionClass"), 3064, QString()),
         "cannot be opened"},
    };
    for (const RefusedJob& c : cases) {
        SCOPED_TRACE(c.label);
        ResetFileOpenErrors();
        messages_.messages.clear();
        const QString file = JobFile(QStringLiteral("Refused"));
        WriteTextFile(file, c.text);
        const QByteArray before = FileBytes(file);

        EXPECT_THROW(LoadJob(Database(), Data(), QStringLiteral("Refused"), nullptr), EDorvException);

        EXPECT_EQ(FileBytes(file), before);
        ASSERT_EQ(messages_.messages.size(), 1);
        EXPECT_TRUE(messages_.messages.first().contains(QLatin1StringView(c.message)));
        EXPECT_TRUE(messages_.messages.first().contains(QStringLiteral("Refused.3DJB")));
    }
}

TEST_F(JobDataTest, AJobFileNameLeadingOutOfTheFolderIsRefused)
{
    // A job file beside the job folder that a name from job data could reach.
    const auto outside = FilledJob();
    outside->SaveToFile(Path(QStringLiteral("Outside")), nullptr);

    EXPECT_THROW(LoadJob(Database(), Data(), QStringLiteral("../Outside"), nullptr), EDorvException);
    EXPECT_EQ(messages_.messages.size(), 1);
}

TEST(JobData, RevisionsOfOlderJobFilesAreHandedToTheTopModelInOrder)
{
    const auto job = ReadXml<DorvJobClass>(
        QStringLiteral("<DorvJobClass VersionNumber=\"3048\">"
                       "<DorvRevisionClass Description=\"First issue\" UserInitials=\"AB\"/>"
                       "<DorvRevisionClass Description=\"Beam B2 resized\" UserInitials=\"CD\"/>"
                       "</DorvJobClass>"));
    ASSERT_TRUE(job);
    DorvRevisionListClass model(nullptr);

    job->UpdateDataVer50([&model] {
        auto revision = DorvCreate<DorvRevisionClass>(nullptr);
        DorvRevisionClass* added = revision.get();
        model.Add(std::move(revision));
        return added;
    });

    ASSERT_EQ(model.count(), 2);
    EXPECT_EQ(model.GetItem(1)->Getdescription(), QStringLiteral("First issue"));
    EXPECT_EQ(model.GetItem(2)->GetuserInitials(), QStringLiteral("CD"));
    EXPECT_FALSE(XmlOf(*job).contains(QStringLiteral("DorvRevisionClass")));
}

} // namespace
