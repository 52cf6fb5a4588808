#include <gtest/gtest.h>

#include "base/dorv_exception.h"
#include "common/core/dorv_stream.h"
#include "common/core/file_open_error.h"
#include "common/core/object_reader.h"
#include "common/core/xml_values.h"
#include "common/settings/module_settings.h"
#include "common/settings/printer_list_update.h"
#include "common/settings/printer_records.h"
#include "common/settings/schedule_settings.h"
#include "common/settings/settings_collection.h"
#include "common/settings/settings_elements.h"
#include "common/settings/view_settings.h"
#include "settings_test_helpers.h"
#include "support/recording_message_sink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using Collection = DorvSystemDataCollectionClass;

const QString primaryName = QStringLiteral("DorvSystemData.3sys");
const QString fallbackName = QStringLiteral("DorvSystemDataC.3sys");

void WriteFile(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << fileName.toStdString();
    file.write(bytes);
}

void WriteText(const QString& fileName, const QString& text)
{
    WriteFile(fileName, text.toUtf8());
}

QByteArray ReadFileBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A program folder of its own for each test, with a clean slate of shown file errors.
class SettingsFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ResetFileOpenErrors();
    }

    QString Folder() const { return dir.path() + u'/'; }
    QString PathOf(const QString& name) const { return Folder() + name; }
    QStringList FilesInFolder() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir dir;
    RecordingMessageSink sink;
};

// Two companies and three users, with something of everything the file holds.
std::unique_ptr<Collection> TwoCompaniesThreeUsers()
{
    auto collection = DorvCreate<Collection>(nullptr);
    collection->FixUp(); // the "Default company" record
    const struct
    {
        const char* name;
        const char* initials;
        int32_t sortNumber;
    } users[] = {{"Smith", "JS", 2}, {"Jones", "AJ", 1}, {"Brown", "KB", 3}};
    for (const auto& u : users) {
        DorvUserDataClass* user = collection->CreateAndAddUserData();
        user->Setname(QString::fromLatin1(u.name));
        user->Setinitials(QString::fromLatin1(u.initials));
        user->SetregNumber(QStringLiteral("RPEQ 1234"));
        user->SetsortNumber(u.sortNumber);
    }
    collection->UpdateSystemDataList({QStringLiteral("Alpha Engineers"), QStringLiteral("Beta & Co")});
    collection->SetselectedUser(collection->FindUserByName(QStringLiteral("Brown")));
    collection->SetcurrentCompanyIndex(2);
    collection->SetbuttonsAlignType(ba_Custom);
    collection->SetshowBackgroundImage(false);
    DorvButtonPositionClass* button = collection->CreateAndAddDorvButtonPosition();
    button->SetbtnName(QStringLiteral("btnComp"));
    button->SetbtnLeft(120);
    DorvPrinterClass* printer = collection->CreateAndAddPrinter();
    printer->Setname(QStringLiteral("Office laser"));
    printer->CreateAndAddPaperSize()->Setname(QStringLiteral("A4"));
    collection->GetapplicationSettings()->SetdisplayInOrder(mo_Alphabetical);
    DorvSystemDataClass* record = collection->GetSystemData(3);
    record->SetlastFileCount(6);
    record->SetLastFileData(QStringLiteral("/jobs/2024/"), QStringLiteral("House"));
    record->GetRounding(sdo_forceRound)->SetRounding(3, 2, 100);
    return collection;
}

// -------------------- The file --------------------

TEST_F(SettingsFolder, TwoCompaniesAndThreeUsersSaveAndLoadBackEqual)
{
    const auto original = TwoCompaniesThreeUsers();
    // The default company's record and one for each of two companies times three users.
    ASSERT_EQ(original->GetnumberOfSystemData(), 7);
    SaveCollection(*original, Folder(), nullptr);
    EXPECT_EQ(FilesInFolder(), QStringList{primaryName});

    const auto loaded = LoadSystemDataCollection(Folder(), nullptr);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(sink.messages.isEmpty()) << sink.messages.join(u'\n').toStdString();
    EXPECT_FALSE(loaded->Getmodified());
    EXPECT_EQ(XmlOf(*loaded), XmlOf(*original));
    EXPECT_EQ(loaded->GetuserCounter(), 3);
    EXPECT_EQ(loaded->GetcurrentCompanyIndex(), 2);
    EXPECT_EQ(loaded->GetbuttonsAlignType(), ba_Custom);
    ASSERT_TRUE(loaded->GetselectedUser());
    EXPECT_EQ(loaded->GetselectedUser()->Getname(), QStringLiteral("Brown"));
    // Every record is linked to a user of the loaded collection, by the name it stored.
    for (int i = 2; i <= loaded->GetnumberOfSystemData(); ++i) {
        const DorvSystemDataClass* record = loaded->GetSystemData(i);
        ASSERT_TRUE(record->Getuser()) << i;
        EXPECT_EQ(loaded->FindUserByName(record->GetuserName()), record->Getuser()) << i;
    }
    const DorvSystemDataClass* beta = loaded->FindSystemDataByCompanyNameAndUser(
        QStringLiteral("BETA & CO"), loaded->FindUserByName(QStringLiteral("jones")));
    ASSERT_TRUE(beta);
    EXPECT_EQ(beta->GetcompanyName(), QStringLiteral("Beta & Co"));
    // The printer list is brought up to date in every run; that is not kept in the file.
    EXPECT_TRUE(loaded->GetupdatePrinters());
    // The file was read, not written back.
    EXPECT_EQ(FilesInFolder(), QStringList{primaryName});
}

TEST_F(SettingsFolder, FileCarriesNoVersionAndReadsAsTheCurrentOne)
{
    auto collection = DorvCreate<Collection>(nullptr);
    collection->FixUp();
    SaveCollection(*collection, Folder(), nullptr);
    const QString text = DocumentText(ReadFileBytes(PathOf(primaryName)));
    EXPECT_FALSE(text.contains(QStringLiteral("VersionNumber")));
    EXPECT_TRUE(text.contains(QStringLiteral("<DorvSystemDataCollectionClass ButtonsAlignType=\"ba_Center\" "
                                             "ShowButtons=\"-1\" ShowBackgroundImage=\"-1\" "
                                             "SelectedUserIndex=\"0\" currentCompanyIndex=\"0\" "
                                             "UserCounter=\"0\">")))
        << text.toStdString();

    // Taken as version 0, every upgrade step keyed on an older version would run again at each start.
    const auto loaded = LoadSystemDataCollection(Folder(), nullptr);
    EXPECT_EQ(loaded->GetversionNumber(), CurrentDataVersion);
}

TEST_F(SettingsFolder, OlderFilesAreBroughtUpToDateAsTheyAreRead)
{
    // The page letter was renamed in 3019, and a schedule's view told its pens apart by their order
    // until 3050: five plain pens are its row, column, outside and header lines and one more.
    QString pens;
    for (int width = 2; width <= 6; ++width) {
        pens += QStringLiteral("<DorvPenClass Width=\"%1\"/>").arg(width);
    }
    const QString record =
        QStringLiteral("<DorvSystemDataClass CompanyName=\"Old\" PageLetter=\"Z\">"
                       "<DorvRevisionSystemDataClass><DorvViewDataClass>%1</DorvViewDataClass>"
                       "</DorvRevisionSystemDataClass></DorvSystemDataClass>")
            .arg(pens);
    struct Case
    {
        const char* version; // the root's attribute
        const char* beforePageNumber;
    };
    // The oldest files stated no version; a current file never holds these names.
    for (const Case& c :
         {Case{"VersionNumber=\"3018\"", "Z"}, Case{"VersionNumber=\"3040\"", "C"}, Case{"", "Z"}}) {
        SCOPED_TRACE(c.version);
        WriteFile(PathOf(primaryName), ElementDocument(QStringLiteral("DorvSystemDataCollectionClass"),
                                                       QString::fromLatin1(c.version), record));
        const auto collection = LoadSystemDataCollection(Folder(), nullptr);
        ASSERT_EQ(collection->GetnumberOfSystemData(), 1);
        const DorvSystemDataClass* read = collection->GetSystemData(1);
        EXPECT_EQ(read->GetcompanyName(), QStringLiteral("Old"));
        EXPECT_EQ(read->GetbeforePageNumber(), QString::fromLatin1(c.beforePageNumber));
        const auto* revision =
            dynamic_cast<const DorvScheduleSystemDataClass*>(read->GetOwned(sdo_revisionSystemData));
        ASSERT_NE(revision, nullptr);
        const DorvViewDataClass* view = revision->GetviewData();
        EXPECT_EQ(view->GethorizontalLinePen()->Getwidth(), 2);
        EXPECT_EQ(view->GetverticalLinePen()->Getwidth(), 3);
        EXPECT_EQ(view->GetoutsideLinePen()->Getwidth(), 4);
        EXPECT_EQ(view->GetheaderLinePen()->Getwidth(), 5);
    }
}

// The names of the elements directly inside the root element, in the order they open.
QStringList TopLevelChildren(const QString& xml)
{
    QStringList names;
    int depth = 0;
    for (qsizetype at = xml.indexOf(u'<'); at >= 0; at = xml.indexOf(u'<', at + 1)) {
        if (xml[at + 1] == u'?') {
            continue;
        }
        const qsizetype close = xml.indexOf(u'>', at);
        if (xml[at + 1] == u'/') {
            --depth;
            continue;
        }
        if (depth == 1) {
            qsizetype end = at + 1;
            while (xml[end] != u' ' && xml[end] != u'>' && xml[end] != u'/') {
                ++end;
            }
            names << xml.mid(at + 1, end - at - 1);
        }
        if (xml[close - 1] != u'/') {
            ++depth;
        }
    }
    return names;
}

TEST_F(SettingsFolder, ChildrenAreWrittenInTheirListOrder)
{
    const auto collection = TwoCompaniesThreeUsers();
    QStringList expected{"DorvButtonPositionClass"};
    for (int i = 0; i < 7; ++i) {
        expected << "DorvSystemDataClass";
    }
    expected << "DorvUserDataClass"
             << "DorvUserDataClass"
             << "DorvUserDataClass"
             << "DorvPrinterClass"
             << "DorvApplicationSettingsClass";
    EXPECT_EQ(TopLevelChildren(XmlOf(*collection)), expected);
}

TEST_F(SettingsFolder, WithoutAnyFileAFreshCollectionIsWritten)
{
    const auto collection = LoadSystemDataCollection(Folder(), nullptr);
    ASSERT_TRUE(collection);
    EXPECT_TRUE(sink.messages.isEmpty());
    ASSERT_EQ(collection->GetnumberOfSystemData(), 1);
    const DorvSystemDataClass* record = collection->GetSystemData(1);
    EXPECT_EQ(record->GetcompanyName(), QStringLiteral("Default company"));
    EXPECT_EQ(record->GetcurrentUserName(), QStringLiteral("Default user"));
    EXPECT_EQ(record->GetlastFileCount(), 4);
    EXPECT_EQ(record->GetnumberOfLastFiles(), 0);
    EXPECT_EQ(collection->GetcurrentSystemData(), record);
    EXPECT_EQ(collection->GetnumberOfUsers(), 0);
    EXPECT_EQ(collection->GetselectedUser(), nullptr);
    EXPECT_EQ(collection->GetbuttonsAlignType(), ba_Center);
    EXPECT_TRUE(collection->GetshowButtons());
    EXPECT_TRUE(collection->GetshowBackgroundImage());
    EXPECT_EQ(collection->GetuserCounter(), 0);
    EXPECT_EQ(FilesInFolder(), QStringList{primaryName});
    const auto again = LoadSystemDataCollection(Folder(), nullptr);
    EXPECT_EQ(XmlOf(*again), XmlOf(*collection));
}

TEST_F(SettingsFolder, OnlyTheFallbackFileIsReadAndNotWrittenBack)
{
    auto collection = DorvCreate<Collection>(nullptr);
    collection->CreateAndAddDorvSystemData()->SetcompanyName(QStringLiteral("Installer's company"));
    collection->SaveToFile(PathOf(fallbackName), nullptr);

    const auto loaded = LoadSystemDataCollection(Folder(), nullptr);
    ASSERT_EQ(loaded->GetnumberOfSystemData(), 1);
    EXPECT_EQ(loaded->GetSystemData(1)->GetcompanyName(), QStringLiteral("Installer's company"));
    EXPECT_EQ(FilesInFolder(), QStringList{fallbackName});
}

// Damaged settings files: the user is told which trouble, the file is kept beside itself, and a fresh
// collection is written in its place.
// A settings file whose first record holds a report selection tree nested `depth` items deep.
QByteArray NestedReportSelections(int depth)
{
    QByteArray xml("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DorvSystemDataCollectionClass>"
                   "<DorvSystemDataClass CompanyName=\"Deep\"><DorvReportSelectClass>");
    const QByteArray open("<DorvReportSelectItemClass ReportType=\"rt_Wind\">");
    const QByteArray close("</DorvReportSelectItemClass>");
    xml.reserve(xml.size() + depth * (open.size() + close.size()) + 200);
    for (int i = 0; i < depth; ++i) {
        xml += open;
    }
    for (int i = 0; i < depth; ++i) {
        xml += close;
    }
    return xml + "</DorvReportSelectClass></DorvSystemDataClass></DorvSystemDataCollectionClass>";
}

TEST_F(SettingsFolder, DamagedFileIsToldKeptAndReplacedByDefaults)
{
    const struct
    {
        const char* label;
        QByteArray content;
        int32_t code;
    } cases[] = {
        {"empty", QByteArray(), foeSettingsFileEmpty},
        {"not XML", QByteArray("this is not a settings file\n\x01\x02"), foeSettingsFileCorrupt},
        {"cut short", QByteArray("<?xml version=\"1.0\"?><DorvSystemDataCollectionClass><DorvSystemData"),
         foeSettingsFileCorrupt},
        {"another kind of file", ElementDocument(QStringLiteral("DorvRoundingClass"), QStringLiteral("")),
         foeSettingsFileCorrupt},
        // Freeing a tree this deep would overflow the stack at every start; the reader stops at the
        // deepest nesting a model holds.
        {"nested 100,000 deep", NestedReportSelections(100000), foeSettingsFileCorrupt},
        // Its entity would put a record into the file that its text does not show.
        {"document type",
         QByteArray("<?xml version=\"1.0\"?><!DOCTYPE s [<!ENTITY r \"<DorvSystemDataClass "
                    "CompanyName='Injected'/>\">]><DorvSystemDataCollectionClass>&r;"
                    "</DorvSystemDataCollectionClass>"),
         foeSettingsFileCorrupt},
        {"version that is no number",
         ElementDocument(QStringLiteral("DorvSystemDataCollectionClass"),
                         QStringLiteral("MVersionNumber=\"INF\"")),
         foeSettingsFileCorrupt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QTemporaryDir caseDir;
        const QString folder = caseDir.path() + u'/';
        const QString primary = folder + primaryName;
        WriteFile(primary, c.content);
        ResetFileOpenErrors();
        sink.messages.clear();

        const auto collection = LoadSystemDataCollection(folder, nullptr);
        ASSERT_TRUE(collection);
        ASSERT_EQ(sink.messages.size(), 2);
        EXPECT_EQ(sink.messages[0], FileOpenErrorMessage(primary, c.code));
        EXPECT_TRUE(sink.messages[1].contains(primary + QStringLiteral(".bad")));
        ASSERT_EQ(collection->GetnumberOfSystemData(), 1);
        EXPECT_EQ(collection->GetSystemData(1)->GetcompanyName(), QStringLiteral("Default company"));
        // The damaged file is kept as it was; the new file reads back as the defaults.
        EXPECT_EQ(ReadFileBytes(primary + QStringLiteral(".bad")), c.content);
        const auto reread = LoadSystemDataCollection(folder, nullptr);
        EXPECT_EQ(XmlOf(*reread), XmlOf(*collection));
    }
}

TEST_F(SettingsFolder, ASecondDamagedFileDoesNotOverwriteTheFirstKeptOne)
{
    WriteFile(PathOf(primaryName + QStringLiteral(".bad")), "first damaged file");
    WriteFile(PathOf(primaryName), "second damaged file");
    LoadSystemDataCollection(Folder(), nullptr);
    EXPECT_EQ(ReadFileBytes(PathOf(primaryName + QStringLiteral(".bad"))), QByteArray("first damaged file"));
    const QStringList kept =
        QDir(dir.path()).entryList({primaryName + QStringLiteral(".*.bad")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(ReadFileBytes(PathOf(kept.first())), QByteArray("second damaged file"));
}

TEST_F(SettingsFolder, DamagedFileGivesWayToTheFallbackFile)
{
    auto fallback = DorvCreate<Collection>(nullptr);
    fallback->CreateAndAddDorvSystemData()->SetcompanyName(QStringLiteral("Installer's company"));
    fallback->SaveToFile(PathOf(fallbackName), nullptr);
    WriteFile(PathOf(primaryName), "garbage");

    const auto collection = LoadSystemDataCollection(Folder(), nullptr);
    ASSERT_FALSE(sink.messages.isEmpty());
    EXPECT_EQ(sink.messages.first(), FileOpenErrorMessage(PathOf(primaryName), foeSettingsFileCorrupt));
    EXPECT_EQ(collection->GetSystemData(1)->GetcompanyName(), QStringLiteral("Installer's company"));
    EXPECT_EQ(ReadFileBytes(PathOf(primaryName + QStringLiteral(".bad"))), QByteArray("garbage"));
    EXPECT_FALSE(QFileInfo::exists(PathOf(primaryName)));
}

// Files that must never be replaced: the error reaches the caller and the file stays as it was.
TEST_F(SettingsFolder, FileThatFailsToReadIsToldAndLeftAlone)
{
    const struct
    {
        const char* label;
        QByteArray content;
        int32_t code;
    } cases[] = {
        {"newer version",
         ElementDocument(QStringLiteral("DorvSystemDataCollectionClass"),
                         QStringLiteral("VersionNumber=\"3065\""),
                         QStringLiteral("<DorvSystemDataClass CompanyName=\"Kept\"/>")),
         foeSystemFileNewerVersion},
        // Refused at its root: read, it would be saved over by the next save.
        {"newer version without children",
         ElementDocument(QStringLiteral("DorvSystemDataCollectionClass"),
                         QStringLiteral("VersionNumber=\"3065\"")),
         foeSystemFileNewerVersion},
        {"value that does not convert",
         ElementDocument(QStringLiteral("DorvSystemDataCollectionClass"),
                         QStringLiteral("UserCounter=\"many\"")),
         foeSystemFileCannotOpen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        WriteFile(PathOf(primaryName), c.content);
        ResetFileOpenErrors();
        sink.messages.clear();
        EXPECT_ANY_THROW(LoadSystemDataCollection(Folder(), nullptr));
        ASSERT_EQ(sink.messages.size(), 1);
        EXPECT_EQ(sink.messages[0], FileOpenErrorMessage(PathOf(primaryName), c.code));
        EXPECT_EQ(ReadFileBytes(PathOf(primaryName)), c.content);
        EXPECT_EQ(FilesInFolder(), QStringList{primaryName});
    }
}

TEST_F(SettingsFolder, SettingsNameThatCannotBeOpenedAsAFileIsLeftAlone)
{
    // A folder in the file's place opens as no file, whatever the rights of the program.
    ASSERT_TRUE(QDir().mkpath(PathOf(primaryName)));
    EXPECT_THROW(LoadSystemDataCollection(Folder(), nullptr), EFOpenError);
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0], FileOpenErrorMessage(PathOf(primaryName), foeSystemFileCannotOpen));
    EXPECT_TRUE(QFileInfo(PathOf(primaryName)).isDir());
    EXPECT_TRUE(FilesInFolder().isEmpty());
}

TEST_F(SettingsFolder, FileThatCannotBeOpenedIsNeverReplaced)
{
    const QByteArray content("<DorvSystemDataCollectionClass/>");
    WriteFile(PathOf(primaryName), content);
    QFile::setPermissions(PathOf(primaryName), QFileDevice::Permissions());
    if (QFile file(PathOf(primaryName)); file.open(QIODevice::ReadOnly)) {
        QFile::setPermissions(PathOf(primaryName), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        GTEST_SKIP() << "running with rights that read any file";
    }
    EXPECT_THROW(LoadSystemDataCollection(Folder(), nullptr), EFOpenError);
    QFile::setPermissions(PathOf(primaryName), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0], FileOpenErrorMessage(PathOf(primaryName), foeSystemFileCannotOpen));
    EXPECT_EQ(ReadFileBytes(PathOf(primaryName)), content);
    EXPECT_EQ(FilesInFolder(), QStringList{primaryName});
}

TEST_F(SettingsFolder, ReadOnlyFolderIsUsedButNotWritten)
{
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const auto collection = LoadSystemDataCollection(Folder(), nullptr);
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_EQ(collection->GetnumberOfSystemData(), 1);
    EXPECT_TRUE(FilesInFolder().isEmpty());
}

// -------------------- The import of the older settings files --------------------

TEST_F(SettingsFolder, OlderSettingsFilesAreImportedWhenNoSettingsFileExists)
{
    // Jobs 1, 3 and 4 of the old recent-job list still exist; job 2 was removed.
    const QString jobs = Folder() + QStringLiteral("jobs/");
    const QString database = Folder() + QStringLiteral("base/");
    ASSERT_TRUE(QDir().mkpath(jobs));
    ASSERT_TRUE(QDir().mkpath(database));
    for (const char* job : {"Job One", "Job Three", "Job Four"}) {
        WriteFile(jobs + QString::fromLatin1(job) + QStringLiteral(".DJB"), "job");
    }
    WriteText(PathOf(QStringLiteral("Dorvsys.sys")), QStringLiteral("[SysData]\r\n"
                                                                    "PrintBorderAroundSched=1\r\n"
                                                                    "ShowIntroductionScreen=0\r\n"
                                                                    "LineStyleName=Dashed\r\n"));
    WriteText(PathOf(QStringLiteral("Dorvprogram.sys")),
              QStringLiteral(
                  "[SysData_PageLetter]\r\nBeforePageNumber=Page \r\n"
                  "[SysData_SD]\r\nPrintColor=1\r\nPageNumbers=0\r\n"
                  "[SysData_LF_FileName]\r\n"
                  "FilePath11=%1\r\nFileName1=Job One\r\n"
                  "FilePath12=%1\r\nFileName2=Job Two\r\n"
                  "FilePath13=%1\r\nFileName3=Job Three\r\n"
                  "FilePath14=%1\r\nFileName4=Job Four\r\n"
                  "[SysData_SD_FontRec]\r\nFR_name=Courier New\r\nFR_size=11\r\nFR_Color=255\r\n"
                  "FR_style0=0\r\nFR_style1=-1\r\nFR_style2=2\r\n"
                  "[SysData_UD]\r\nSubHeading=Structural design\r\nPractNumber=P-77\r\n"
                  "[SysData_DataBaseSystemPath1]\r\nDataBaseSystemPath1=%2\r\n"
                  "[SysData_RoundBorders]\r\nRoundBorders=0\r\n"
                  "[SysData_ShowDateOnPrintOuts]\r\nShowDateOnPrintOuts=1\r\n"
                  "[SysData_LeftMargin]\r\nLeftMargin=25\r\n"
                  "[SysData_PrintDate]\r\nPrintDate=15/03/2004\r\n"
                  "[SysData_ForceRound]\r\nSignficantDigits1=3\r\nSignficantDigits2=2\r\nRoundUpTo=100\r\n"
                  "[SysData_Stress_ratoiRound]\r\nSignficantDigits1=4\r\nRoundUpTo=not a number\r\n")
                  .arg(jobs, database));
    WriteText(database + QStringLiteral("DORVFrontDataBase.dta"),
              QStringLiteral("[Project Type]\r\nResidential=1\r\nCommercial=1\r\n"));

    const auto collection = LoadSystemDataCollection(Folder(), nullptr);
    EXPECT_TRUE(sink.messages.isEmpty());
    ASSERT_EQ(collection->GetnumberOfSystemData(), 1);
    const DorvSystemDataClass* record = collection->GetSystemData(1);
    EXPECT_EQ(record->GetcompanyName(), QStringLiteral("Default company"));
    const DorvSystemDataSaveDataType& data = record->Getdata();
    EXPECT_TRUE(data.PrintBorderAroundSched);
    EXPECT_FALSE(data.ShowIntroductionScreen);
    EXPECT_EQ(data.LineStyleName, QStringLiteral("Dashed"));
    EXPECT_EQ(data.BeforePageNumber, QStringLiteral("Page")); // blanks around INI values are dropped
    EXPECT_TRUE(data.PrintColor);
    EXPECT_FALSE(data.PrintPageNumbers);
    EXPECT_EQ(data.SubHeading, QStringLiteral("Structural design"));
    EXPECT_EQ(data.PractNumber, QStringLiteral("P-77"));
    EXPECT_FALSE(data.PrintRoundBorders);
    EXPECT_TRUE(data.PrintDate);
    EXPECT_EQ(data.LeftMargin, 25);
    EXPECT_EQ(data.TopMargin, 10); // the old files' default, not the record's
    // 15/03/2004 is 38061 days after 30/12/1899: 2 days to 1/1/1900, 104 years of 365 days, 25 leap days
    // (1904 to 2000), and 74 days into 2004 (31 + 29 + 14).
    EXPECT_EQ(data.PrintDateTime, 38061.0);
    EXPECT_EQ(data.DataBaseSystemPath1, database);
    // The recent jobs keep the old order, without the job that is gone.
    ASSERT_EQ(record->GetnumberOfLastFiles(), 3);
    EXPECT_EQ(record->GetLastFile(1)->GetlastFileName(), QStringLiteral("Job One"));
    EXPECT_EQ(record->GetLastFile(2)->GetlastFileName(), QStringLiteral("Job Three"));
    EXPECT_EQ(record->GetLastFile(3)->GetlastFileName(), QStringLiteral("Job Four"));
    EXPECT_EQ(record->GetlastDataPath(), jobs);
    const auto* font = dynamic_cast<const DorvFontClass*>(record->GetOwned(sdo_systemFont));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->Getname(), QStringLiteral("Courier New"));
    EXPECT_EQ(font->Getsize(), 11);
    EXPECT_EQ(font->Getcolor(), 255);
    EXPECT_EQ(font->Getstyle(), (TFontStyles{fsBold, fsUnderline}));
    const DorvRoundingClass* force = record->GetRounding(sdo_forceRound);
    EXPECT_EQ(force->GetsignficantDigits1(), 3);
    EXPECT_EQ(force->GetsignficantDigits2(), 2);
    EXPECT_EQ(force->GetroundUpTo(), 100.0);
    // An unreadable threshold leaves the rounding's own.
    const DorvRoundingClass* stressRatio = record->GetRounding(sdo_stressRatioRound);
    EXPECT_EQ(stressRatio->GetsignficantDigits1(), 4);
    EXPECT_EQ(stressRatio->GetsignficantDigits2(), 0);
    EXPECT_EQ(stressRatio->GetroundUpTo(), 0.0);
    ASSERT_EQ(record->GetprojectTypeList().count(), 2);
    EXPECT_EQ(record->GetprojectTypeList().GetItem(1)->Getname(), QStringLiteral("Residential"));
    EXPECT_EQ(record->GetprojectTypeList().GetItem(2)->Getname(), QStringLiteral("Commercial"));

    // What was imported is in the new settings file.
    ASSERT_TRUE(QFileInfo::exists(PathOf(primaryName)));
    const auto reread = LoadSystemDataCollection(Folder(), nullptr);
    EXPECT_EQ(XmlOf(*reread), XmlOf(*collection));
}

TEST_F(SettingsFolder, OlderFilesAreNotReadWhileASettingsFileExists)
{
    SaveCollection(*TwoCompaniesThreeUsers(), Folder(), nullptr);
    WriteText(PathOf(QStringLiteral("Dorvsys.sys")), QStringLiteral("[SysData]\r\nLineStyleName=Dashed\r\n"));
    const auto collection = LoadSystemDataCollection(Folder(), nullptr);
    for (int i = 1; i <= collection->GetnumberOfSystemData(); ++i) {
        EXPECT_TRUE(collection->GetSystemData(i)->GetlineStyleName().isEmpty());
    }
}

// -------------------- Fix-up --------------------

TEST(SettingsCollection, FixUpLinksUsersByNameAndFallsBackForWhatIsMissing)
{
    const QByteArray document =
        ElementDocument(QStringLiteral("DorvSystemDataCollectionClass"),
                        QStringLiteral("SelectedUserIndex=\"5\" UserCounter=\"2\""),
                        QStringLiteral("<DorvSystemDataClass CompanyName=\"A\" UserName=\"SMITH\"/>"
                                       "<DorvSystemDataClass CompanyName=\"A\" UserName=\"Gone\"/>"
                                       "<DorvUserDataClass Name=\"Jones\" UniqueNumber=\"1\"/>"
                                       "<DorvUserDataClass Name=\"Smith\" UniqueNumber=\"2\"/>"));
    auto collection = ReadXmlBytes<Collection>(document);
    ASSERT_TRUE(collection);
    collection->FixUp();
    // A selected user beyond the list (users removed by hand) gives the first.
    EXPECT_EQ(collection->GetselectedUser(), collection->GetUser(1));
    EXPECT_EQ(collection->GetSystemData(1)->Getuser(), collection->GetUser(2));
    EXPECT_EQ(collection->GetSystemData(2)->Getuser(), nullptr);
    EXPECT_EQ(collection->GetSystemData(2)->GetcurrentUserName(), QStringLiteral("Default user"));
    EXPECT_EQ(collection->GetnumberOfSystemData(), 2); // records there: no default one added
}

TEST(SettingsCollection, SnapshotRestoresTheWholeCollection)
{
    const auto collection = TwoCompaniesThreeUsers();
    const auto restored = SnapshotRoundTrip(*collection);
    ASSERT_TRUE(restored);
    EXPECT_EQ(SnapshotOf(*restored), SnapshotOf(*collection));
    EXPECT_EQ(restored->GetnumberOfPrinters(), 1);
    EXPECT_EQ(restored->GetapplicationSettings()->GetdisplayInOrder(), mo_Alphabetical);
    EXPECT_EQ(restored->GetapplicationSettings()->Getparent(), restored.get());
    EXPECT_EQ(restored->GetselectedUser()->Getname(), QStringLiteral("Brown"));
}

// -------------------- Records and users --------------------

TEST(SettingsCollection, UpdateSystemDataListKeepsOneRecordPerCompanyAndUser)
{
    auto collection = TwoCompaniesThreeUsers();
    const QStringList companies{QStringLiteral("Alpha Engineers"), QStringLiteral("Beta & Co")};
    collection->UpdateSystemDataList(companies);
    EXPECT_EQ(collection->GetnumberOfSystemData(), 7); // nothing added the second time
    // The users go back to their sort order.
    EXPECT_EQ(collection->GetUser(1)->Getname(), QStringLiteral("Jones"));
    EXPECT_EQ(collection->GetUser(3)->Getname(), QStringLiteral("Brown"));

    // A removed user's records go, but the first record always stays.
    DorvUserDataClass* smith = collection->FindUserByName(QStringLiteral("Smith"));
    collection->GetSystemData(1)->Setuser(smith);
    collection->RemoveUserData(smith);
    EXPECT_EQ(collection->GetSystemData(1)->Getuser(), nullptr);
    collection->UpdateSystemDataList(companies);
    EXPECT_EQ(collection->GetnumberOfSystemData(), 5);
    EXPECT_EQ(collection->GetSystemData(1)->GetcompanyName(), QStringLiteral("Default company"));
}

TEST(SettingsCollection, NewUserCopiedFromAnotherTakesItsSettings)
{
    auto collection = TwoCompaniesThreeUsers();
    DorvUserDataClass* jones = collection->FindUserByName(QStringLiteral("Jones"));
    collection->FindSystemDataByCompanyNameAndUser(QStringLiteral("Beta & Co"), jones)
        ->SetlineStyleName(QStringLiteral("Dotted"));
    DorvUserDataClass* copy = collection->CreateAndAddUserData();
    copy->Setname(collection->GetNextUserDataName(QStringLiteral("Jones")));
    copy->SetcopyUser(jones);
    collection->UpdateSystemDataList({QStringLiteral("Alpha Engineers"), QStringLiteral("Beta & Co")});
    const DorvSystemDataClass* copied =
        collection->FindSystemDataByCompanyNameAndUser(QStringLiteral("Beta & Co"), copy);
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->GetlineStyleName(), QStringLiteral("Dotted"));
    EXPECT_EQ(copied->GetcompanyName(), QStringLiteral("Beta & Co"));
    EXPECT_EQ(copied->GetuserName(), QStringLiteral("Jones_1"));
    EXPECT_EQ(copy->GetcopyUser(), nullptr);
    EXPECT_EQ(copy->GetuniqueNumber(), 4);
    EXPECT_EQ(collection->GetuserCounter(), 4);
}

TEST(SettingsCollection, UserNamesAreFoundAndNumbered)
{
    auto collection = DorvCreate<Collection>(nullptr);
    for (const char* name : {"Smith", "USER", "USER_1", "USER_3"}) {
        collection->CreateAndAddUserData()->Setname(QString::fromLatin1(name));
    }
    EXPECT_EQ(collection->FindUserByName(QStringLiteral("smith")), collection->GetUser(1));
    EXPECT_EQ(collection->FindUserByName(QStringLiteral("Smyth")), nullptr);
    EXPECT_FALSE(collection->UserDataNameAlreadyExists(QStringLiteral("smith"), nullptr));
    EXPECT_TRUE(collection->UserDataNameAlreadyExists(QStringLiteral("Smith"), nullptr));
    EXPECT_FALSE(collection->UserDataNameAlreadyExists(QStringLiteral("Smith"), collection->GetUser(1)));
    EXPECT_EQ(collection->GetNextUserDataName(QStringLiteral("USER")), QStringLiteral("USER_2"));
    EXPECT_EQ(collection->GetNextUserDataName(QStringLiteral("Smith")), QStringLiteral("Smith_1"));
}

TEST(SettingsCollection, UsersSortByNameNumberOrIdentity)
{
    auto collection = DorvCreate<Collection>(nullptr);
    const struct
    {
        const char* name;
        int32_t sortNumber;
    } users[] = {{"B10", 3}, {"B2", 1}, {"A", 2}}; // unique numbers 1, 2, 3 in this order
    for (const auto& u : users) {
        DorvUserDataClass* user = collection->CreateAndAddUserData();
        user->Setname(QString::fromLatin1(u.name));
        user->SetsortNumber(u.sortNumber);
    }
    const struct
    {
        int32_t index;
        QStringList expected;
    } cases[] = {
        {uso_NameAscending, {"A", "B2", "B10"}}, // natural order: 2 before 10
        {uso_NameDescending, {"B10", "B2", "A"}}, {uso_SortNumber, {"B2", "A", "B10"}},
        {uso_UniqueNumber, {"B10", "B2", "A"}},   {7, {"B10", "B2", "A"}}, // not an order: unchanged
    };
    for (const auto& c : cases) {
        collection->SortUsers(c.index);
        QStringList names;
        for (int i = 1; i <= collection->GetnumberOfUsers(); ++i) {
            names << collection->GetUser(i)->Getname();
        }
        EXPECT_EQ(names, c.expected) << c.index;
    }
}

TEST(SettingsCollection, UserUndoSnapshotRebuildsTheUsersAndRelinksTheRecords)
{
    auto collection = TwoCompaniesThreeUsers();
    DorvStream stream;
    collection->SaveItUndoRedoUsers(stream);
    collection->GetUser(1)->Setinitials(QStringLiteral("XX"));
    collection->CreateAndAddUserData()->Setname(QStringLiteral("Extra"));

    collection->RestoreItUndoRedoUsers(stream);
    ASSERT_EQ(collection->GetnumberOfUsers(), 3);
    EXPECT_EQ(collection->GetUser(1)->Getinitials(), QStringLiteral("AJ"));
    EXPECT_EQ(collection->GetselectedUser()->Getname(), QStringLiteral("Brown"));
    for (int i = 2; i <= collection->GetnumberOfSystemData(); ++i) {
        const DorvSystemDataClass* record = collection->GetSystemData(i);
        EXPECT_EQ(record->Getuser(), collection->FindUserByName(record->GetuserName())) << i;
        EXPECT_NE(record->Getuser(), nullptr) << i;
    }
}

TEST(SettingsCollection, UserWritesEveryAttributeAndCopiesItsTexts)
{
    auto user = DorvCreate<DorvUserDataClass>(nullptr);
    EXPECT_EQ(AttributeNames(*user), (QStringList{"Initials", "RegNumber", "Qualification", "EmailAddress",
                                                  "SortNumber", "UniqueNumber"}));
    user->Setinitials(QStringLiteral("ABCDEF"));
    EXPECT_EQ(user->Getinitials(), QStringLiteral("ABCD")); // four characters
    user->ReSetModified();
    user->Setinitials(QStringLiteral("ABCDEF"));
    EXPECT_FALSE(user->Getmodified()) << "the same over-long text again is no change";
    user->Setqualification(QStringLiteral("BE (Civil) <hons>"));
    user->SetsortNumber(4);
    user->SetuniqueNumber(9);
    const auto read = XmlRoundTrip(*user);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Getqualification(), QStringLiteral("BE (Civil) <hons>"));
    EXPECT_EQ(read->GetuniqueNumber(), 9);
    const auto restored = SnapshotRoundTrip(*user);
    ASSERT_TRUE(restored);
    EXPECT_EQ(SnapshotOf(*restored), SnapshotOf(*user));
    // A copy takes the texts but keeps its own place and identity.
    auto copy = DorvCreate<DorvUserDataClass>(nullptr);
    copy->SetuniqueNumber(2);
    user->PastePropertiesTo(*copy, false);
    EXPECT_EQ(copy->Getinitials(), QStringLiteral("ABCD"));
    EXPECT_EQ(copy->GetsortNumber(), 0);
    EXPECT_EQ(copy->GetuniqueNumber(), 2);
    EXPECT_THROW(ReadXmlBytes<DorvUserDataClass>(ElementDocument(QStringLiteral("DorvUserDataClass"),
                                                                 QStringLiteral("SortNumber=\"first\""))),
                 EConvertError);
}

TEST(SettingsCollection, ButtonsAndPrintersAreFoundWithoutRegardToCase)
{
    auto collection = DorvCreate<Collection>(nullptr);
    collection->CreateAndAddDorvButtonPosition()->SetbtnName(QStringLiteral("btnFoot"));
    collection->CreateAndAddPrinter()->Setname(QStringLiteral("Plotter"));
    EXPECT_EQ(collection->FindDorvButtonPosition(QStringLiteral("BTNFOOT")),
              collection->FindDorvButtonPosition(QStringLiteral("btnFoot")));
    EXPECT_NE(collection->FindDorvButtonPosition(QStringLiteral("BTNFOOT")), nullptr);
    EXPECT_EQ(collection->FindDorvButtonPosition(QStringLiteral("btnWind")), nullptr);
    EXPECT_EQ(collection->GetPrinterByName(QStringLiteral("plotter")), collection->GetPrinter(1));
    collection->RemovePrinter(collection->GetPrinter(1));
    EXPECT_EQ(collection->GetnumberOfPrinters(), 0);
}

TEST(SettingsCollection, CurrentRecordIsTheChosenOneOrTheFirst)
{
    auto collection = DorvCreate<Collection>(nullptr);
    EXPECT_EQ(collection->GetcurrentSystemData(), nullptr);
    DorvSystemDataClass* first = collection->CreateAndAddDorvSystemData();
    DorvSystemDataClass* second = collection->CreateAndAddDorvSystemData();
    EXPECT_EQ(collection->GetcurrentSystemData(), first);
    collection->SetcurrentSystemData(second);
    EXPECT_EQ(collection->GetcurrentSystemData(), second);
    collection->RemoveDorvSystemData(second);
    EXPECT_EQ(collection->GetcurrentSystemData(), first);
}

} // namespace

// -------------------- Users and printers seen from a record --------------------

namespace {

// A printing system without printers.
class NoInstalledPrinters : public DorvInstalledPrinters
{
public:
    QStringList InstalledPrinterNames() override { return {}; }
    std::vector<TDorvDriverPaper> DriverPapers(const QString&) override { return {}; }
    bool CanAccessPrinterByName(const QString&) override { return false; }
    void SelectDefaultPrinter() override {}
};

} // namespace

TEST(SettingsCollectionUsers, ARecordFindsQualificationAndNumberOfAUserOfItsCollection)
{
    auto collection = TwoCompaniesThreeUsers();
    collection->FindUserByName(QStringLiteral("Jones"))->Setqualification(QStringLiteral("BE (Civil)"));
    const DorvSystemDataClass* record = collection->GetSystemData(1);
    EXPECT_EQ(record->FindUserQualification(QStringLiteral("JONES")), "BE (Civil)")
        << "names without regard to case";
    EXPECT_EQ(record->FindUserRegNumber(QStringLiteral("jones")), "RPEQ 1234");
    EXPECT_EQ(record->FindUserQualification(QStringLiteral("Nobody")), "");

    const auto loose = DorvCreate<DorvSystemDataClass>(nullptr);
    EXPECT_EQ(loose->FindUserRegNumber(QStringLiteral("Jones")), "") << "a record outside a collection";
}

TEST(SettingsCollectionPrinters, WithNoPrinterInstalledTheUpdateEmptiesTheListOncePerRun)
{
    auto collection = TwoCompaniesThreeUsers();
    ASSERT_EQ(collection->GetnumberOfPrinters(), 1);
    EXPECT_TRUE(collection->GetupdatePrinters());
    NoInstalledPrinters none;
    collection->UpdatePrintersList(none, nullptr);
    EXPECT_EQ(collection->GetnumberOfPrinters(), 0);
    EXPECT_FALSE(collection->GetupdatePrinters()) << "the shell runs the update once per run";
}

TEST(SettingsCollectionUsers, FreeingAUserEmptiesEveryLinkToIt)
{
    auto collection = TwoCompaniesThreeUsers();
    DorvUserDataClass* smith = collection->FindUserByName(QStringLiteral("Smith"));
    DorvUserDataClass* jones = collection->FindUserByName(QStringLiteral("Jones"));
    ASSERT_NE(smith, nullptr);
    DorvSystemDataClass* first = collection->GetSystemData(1);
    DorvSystemDataClass* second = collection->GetSystemData(2);
    first->Setuser(smith);
    second->Setuser(smith);
    jones->SetcopyUser(smith);
    collection->SetselectedUser(smith);
    collection->SetcurrentUser(smith);
    EXPECT_TRUE(smith->HasAsReference(first));
    EXPECT_TRUE(smith->HasAsReference(second));

    collection->RemoveUserData(smith);
    for (const DorvSystemDataClass* record : {first, second}) {
        EXPECT_EQ(record->Getuser(), nullptr);
        EXPECT_EQ(record->GetuserName(), QStringLiteral("Smith")) << "the record keeps the name it took";
    }
    EXPECT_EQ(jones->GetcopyUser(), nullptr);
    EXPECT_EQ(collection->GetcurrentUser(), nullptr);
    EXPECT_NE(collection->GetselectedUser(), nullptr) << "the selection falls back to the first user";
    EXPECT_NE(collection->GetselectedUser()->Getname(), QStringLiteral("Smith"));
}
