#include <gtest/gtest.h>

#include "common/core/date_helpers.h"
#include "common/core/dorv_stream.h"
#include "common/settings/module_sections.h"
#include "common/settings/report_selections.h"
#include "common/settings/settings_elements.h"
#include "common/settings/settings_record.h"
#include "common/settings/settings_record_operations.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

namespace {

std::unique_ptr<DorvSystemDataClass> NewRecord()
{
    return DorvCreate<DorvSystemDataClass>(nullptr);
}

DorvSystemCommonDataClass& Section(const DorvSystemDataClass& record, DorvSystemDataObject role)
{
    return *dynamic_cast<DorvSystemCommonDataClass*>(record.GetOwned(role));
}

// Prints `pages` pages of `kind`.
void PrintPages(DorvSystemDataClass& record, ReportTypeSet kind, int pages)
{
    record.SetcurrentReportType(kind);
    for (int page = 0; page < pages; ++page) {
        record.UpdatePrintingCounters();
    }
}

void WriteTextFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Points the program folder at `folder` while it lives, so that a blank database path reads there.
class ProgramFolderGuard
{
public:
    explicit ProgramFolderGuard(const QString& folder) { qputenv("DORV_PROGRAM_DIR", folder.toUtf8()); }
    ~ProgramFolderGuard() { qunsetenv("DORV_PROGRAM_DIR"); }
    ProgramFolderGuard(const ProgramFolderGuard&) = delete;
    ProgramFolderGuard& operator=(const ProgramFolderGuard&) = delete;
};

QStringList ProjectTypeNames(const DorvSystemDataClass& record)
{
    QStringList names;
    for (int i = 1; i <= record.GetnumberOfProjectTypes(); ++i) {
        names << record.GetProjectType(i)->Getname();
    }
    return names;
}

QStringList RecentJobs(const DorvSystemDataClass& record)
{
    QStringList jobs;
    for (int i = 1; i <= record.GetfileDataList().count(); ++i) {
        jobs << record.GetfileDataList().GetItem(i)->GetlastFileName();
    }
    return jobs;
}

} // namespace

// -------------------- Page numbering --------------------

TEST(SettingsRecordPages, SingleReportAndJobPrintWithCommonCounters)
{
    // Start page 1: the reset leaves 0, and three printed pages give page 3.
    const auto record = NewRecord();
    record->ResetPrintingCounters();
    PrintPages(*record, rt_WindCalculation, 3);
    EXPECT_EQ(record->GetpageNumber(), 3);
    EXPECT_EQ(record->GetpageString(), QStringLiteral("3")); // a single report shows no texts
    EXPECT_EQ(record->GettotalPageCount(), 3);

    record->SetprintingJobSummary(true);
    EXPECT_EQ(record->GetpageString(), QStringLiteral("C3"));
    record->SetafterPageNumber(QStringLiteral("/x"));
    EXPECT_EQ(record->GetpageString(), QStringLiteral("C3/x"));

    // Start page 5: the reset leaves 4; two more pages give 6, and the count starts again at 0.
    record->SetstartPageNumber(5);
    record->ResetPrintingCounters();
    EXPECT_EQ(record->GetcurrentPageNumber(), 4);
    EXPECT_EQ(record->GettotalPageCount(), 0);
    PrintPages(*record, rt_Wind, 2);
    EXPECT_EQ(record->GetpageNumber(), 6);
    EXPECT_EQ(record->GetpageString(), QStringLiteral("C6/x"));
    EXPECT_EQ(record->GettotalPageCount(), 2);
}

TEST(SettingsRecordPages, UpdateCurrentPageNumberMovesOnlyThePageNumber)
{
    const auto record = NewRecord();
    record->SetresetPageNumber(true);
    record->ResetPrintingCounters();
    record->SetcurrentReportType(rt_LoadCalculation);
    record->UpdateCurrentPageNumber();
    EXPECT_EQ(record->GetcurrentPageNumber(), 1);
    EXPECT_EQ(record->GettotalPageCount(), 0);
    EXPECT_EQ(Section(*record, sdo_loadSystemData).GetcurrentPageNumber(), 0);
}

namespace {

struct SectionCase
{
    ReportTypeSet kind;
    DorvSystemDataObject role; // sdo_Count: the kind has no section
};

// Each kind of the ranges, both ends of each range and kinds just outside them.
constexpr SectionCase sectionCases[] = {
    {rt_WindCalculation, sdo_windSystemData},
    {rt_LoadCalculation, sdo_loadSystemData},
    {rt_CompSchedule, sdo_compSystemData},
    {rt_CompCalculation, sdo_compSystemData},
    {rt_CompReactions, sdo_compSystemData},
    {rt_BracingFloorLayout, sdo_bracingSystemData},
    {rt_BracingStudDetails, sdo_bracingSystemData},
    {rt_RoreroCalculation, sdo_roreroSystemData},
    {rt_FootSchedule, sdo_footSystemData},
    {rt_FootAllCalculation, sdo_footSystemData},
    {rt_ConnectCalculation, sdo_connectSystemData},
    {rt_STDStandard, sdo_frontSystemData},
    {rt_STDExtra, sdo_frontSystemData},
    {rt_AppendixList, sdo_frontSystemData},
    {rt_Wind, sdo_Count},
    {rt_Comp, sdo_Count},
    {rt_CompReactionsF, sdo_Count},
    {rt_Bracing, sdo_Count},
    {rt_EarthCalculation, sdo_Count},
    {rt_BrickCalculation, sdo_Count},
    {rt_Foot, sdo_Count},
    {rt_STD, sdo_Count},
    {rt_ReportContents, sdo_Count},
    {rt_RevisionsSchedule, sdo_Count},
    {rt_None, sdo_Count},
};

constexpr DorvSystemDataObject numberingRoles[] = {
    sdo_windSystemData,   sdo_loadSystemData, sdo_compSystemData,    sdo_bracingSystemData,
    sdo_roreroSystemData, sdo_footSystemData, sdo_connectSystemData, sdo_frontSystemData,
};

// A record whose sections each number from their own start page (10, 20, 30 ...) with their own texts
// ("W0", "W1" ... before, "a0", "a1" ... after).
std::unique_ptr<DorvSystemDataClass> RecordWithSectionNumbering()
{
    auto record = NewRecord();
    record->SetprintingJobSummary(true);
    record->SetresetPageNumber(true);
    record->SetstartPageNumber(100);
    int index = 0;
    for (const DorvSystemDataObject role : numberingRoles) {
        DorvSystemCommonDataClass& section = Section(*record, role);
        section.SetstartPageNumber(10 * (index + 1));
        section.SetbeforePageNumber(QStringLiteral("W%1").arg(index));
        section.SetafterPageNumber(QStringLiteral("a%1").arg(index));
        ++index;
    }
    return record;
}

int RoleIndex(DorvSystemDataObject role)
{
    for (int i = 0; i < static_cast<int>(std::size(numberingRoles)); ++i) {
        if (numberingRoles[i] == role) {
            return i;
        }
    }
    return -1;
}

} // namespace

TEST(SettingsRecordPages, JobPrintWithResetNumbersEachKindInItsSection)
{
    for (const SectionCase& test : sectionCases) {
        SCOPED_TRACE(EnumName(test.kind).toStdString());
        const auto record = RecordWithSectionNumbering();
        record->ResetPrintingCounters();
        PrintPages(*record, test.kind, 2);
        // The common counters run whatever the kind: 100 - 1 + 2.
        EXPECT_EQ(record->GetcurrentPageNumber(), 101);
        EXPECT_EQ(record->GettotalPageCount(), 2);
        if (test.role == sdo_Count) {
            EXPECT_EQ(record->GetReportSection(test.kind), nullptr);
            EXPECT_EQ(record->GetpageNumber(), 0);
            EXPECT_EQ(record->GetpageString(), QString());
            EXPECT_EQ(record->FindBeforePageNumber(test.kind), QString());
            EXPECT_EQ(record->FindStartPageNumber(test.kind), 0);
            continue;
        }
        const int index = RoleIndex(test.role);
        const int start = 10 * (index + 1);
        EXPECT_EQ(record->GetReportSection(test.kind), record->GetOwned(test.role));
        // The section's start page minus 1 plus two pages.
        EXPECT_EQ(record->GetpageNumber(), start + 1);
        EXPECT_EQ(record->GetpageString(), QStringLiteral("W%1%2a%1").arg(index).arg(start + 1));
        EXPECT_EQ(record->FindBeforePageNumber(test.kind), QStringLiteral("W%1").arg(index));
        EXPECT_EQ(record->FindStartPageNumber(test.kind), start);
        EXPECT_EQ(Section(*record, test.role).GettotalPageCount(), 2);
    }
}

TEST(SettingsRecordPages, OnlyTheSectionOfThePrintedKindCounts)
{
    const auto record = RecordWithSectionNumbering();
    record->ResetPrintingCounters();
    PrintPages(*record, rt_WindCalculation, 2);
    PrintPages(*record, rt_LoadCalculation, 3);
    PrintPages(*record, rt_Comp, 1);
    // Wind starts at 10 (9 after the reset), load at 20 (19 after it).
    EXPECT_EQ(Section(*record, sdo_windSystemData).GetcurrentPageNumber(), 11);
    EXPECT_EQ(Section(*record, sdo_windSystemData).GettotalPageCount(), 2);
    EXPECT_EQ(Section(*record, sdo_loadSystemData).GetcurrentPageNumber(), 22);
    EXPECT_EQ(Section(*record, sdo_loadSystemData).GettotalPageCount(), 3);
    EXPECT_EQ(Section(*record, sdo_compSystemData).GetcurrentPageNumber(), 29);
    EXPECT_EQ(Section(*record, sdo_compSystemData).GettotalPageCount(), 0);
    EXPECT_EQ(record->GetcurrentPageNumber(), 105); // 99 + 6 pages
    EXPECT_EQ(record->GettotalPageCount(), 6);
}

TEST(SettingsRecordPages, WithoutResetTheSectionsStartAtZeroAndTheCommonTextsApply)
{
    const auto record = RecordWithSectionNumbering();
    record->SetresetPageNumber(false);
    for (const DorvSystemDataObject role : numberingRoles) {
        Section(*record, role).SetcurrentPageNumber(77);
        Section(*record, role).SettotalPageCount(5);
    }
    record->ResetPrintingCounters();
    for (const DorvSystemDataObject role : numberingRoles) {
        EXPECT_EQ(Section(*record, role).GetcurrentPageNumber(), 0);
        EXPECT_EQ(Section(*record, role).GettotalPageCount(), 0);
    }
    PrintPages(*record, rt_FootSchedule, 3);
    EXPECT_EQ(record->GetpageNumber(), 102);
    EXPECT_EQ(record->GetpageString(), QStringLiteral("C102"));
    EXPECT_EQ(record->FindBeforePageNumber(rt_FootSchedule), QStringLiteral("C"));
    EXPECT_EQ(record->FindBeforePageNumber(rt_Wind), QStringLiteral("C"));
    EXPECT_EQ(record->FindStartPageNumber(rt_Wind), 100);
    // The foot section counted its pages from 0 all the same.
    EXPECT_EQ(Section(*record, sdo_footSystemData).GetcurrentPageNumber(), 3);
}

TEST(SettingsRecordPages, ActualTotalPageCount)
{
    const auto record = NewRecord();
    record->SettotalPageCount(12);
    record->SetuserPageCount(40);
    EXPECT_EQ(record->GetactualTotalPageCount(), 12);
    record->SetuseUserPageCount(true);
    EXPECT_EQ(record->GetactualTotalPageCount(), 40);
}

TEST(SettingsRecordPages, ContentsArePrintedWhenTheirItemIsSelected)
{
    const auto record = NewRecord();
    auto& selection = *dynamic_cast<DorvReportSelectClass*>(record->GetOwned(sdo_reportSelect));
    selection.SetDefaults();
    selection.UpdateReportItemList();
    EXPECT_FALSE(record->GethasToPrintReportContents());

    DorvReportSelectItemClass* contents = selection.FindItemByType(rt_ReportContents);
    ASSERT_NE(contents, nullptr);
    contents->SetactiveItem(true);
    contents->Setselected(true);
    selection.UpdateReportItemList();
    EXPECT_TRUE(record->GethasToPrintReportContents());
}

// -------------------- Scales --------------------

TEST(SettingsRecordScales, ResetStoresEachScalesResetValue)
{
    struct Case
    {
        ScaleType kind;
        double DorvSystemDataSaveDataType::*field;
        double reset;
    };
    using R = DorvSystemDataSaveDataType;
    constexpr Case cases[] = {
        {sct_SpanDepth, &R::SpanDepthCoefficient, 1.0},
        {sct_LoadDepth, &R::LoadDepthCoefficient, 1.0},
        {sct_ArrowDepth, &R::ArrowDepthCoefficient, 1.0},
        {sct_ArrowWidth, &R::ArrowWidthCoefficient, 1.0},
        {sct_NodeSize, &R::NodeSize, 6.0},
        {sct_PictureSizeScr, &R::PictureSizeScr, 1.0},
        {sct_PictureSizeRep, &R::PictureSizeRep, 0.35},
        {sct_LabelSize, &R::LabelSize, 8.0},
        {sct_FastenerLogoSize, &R::FastenerLogoSize, 1.0},
        {sct_LineDiameter, &R::LineDiameter, 1.0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(EnumName(test.kind).toStdString());
        const auto record = NewRecord();
        record->data().*test.field = 1.75; // inside every range but the report picture's
        record->ReSetModified();
        record->ResetScale(test.kind);
        EXPECT_EQ(record->Getdata().*test.field, test.reset);
        EXPECT_FALSE(record->Getmodified());
        // The other scales are left alone.
        for (const Case& other : cases) {
            if (other.field != test.field) {
                EXPECT_EQ(record->Getdata().*other.field, NewRecord()->Getdata().*other.field);
            }
        }
    }
}

TEST(SettingsRecordScales, ReportPictureResetDiffersFromTheNewRecordsValue)
{
    const auto record = NewRecord();
    EXPECT_EQ(record->Getdata().PictureSizeRep, 1.0);
    record->ResetScale(sct_PictureSizeRep);
    EXPECT_EQ(record->Getdata().PictureSizeRep, 0.35);
    EXPECT_EQ(record->GetpictureSizeRep(), 0.35);
}

TEST(SettingsRecordScales, DeflectionRatioIsResetByTheMemberDesignSection)
{
    const auto record = NewRecord();
    auto& comp = *dynamic_cast<DorvCompSystemDataClass*>(record->GetOwned(sdo_compSystemData));
    comp.data().DeflectionDiagramScale = 35;
    record->SetnodeSize(9);
    record->ResetScale(sct_DeflectionRatio);
    EXPECT_EQ(comp.data().DeflectionDiagramScale, 10);
    EXPECT_EQ(record->Getdata().NodeSize, 9);
}

TEST(SettingsRecordScales, ResetAllResetsTheKindsOfTheSetOnly)
{
    const auto record = NewRecord();
    auto& comp = *dynamic_cast<DorvCompSystemDataClass*>(record->GetOwned(sdo_compSystemData));
    comp.data().DeflectionDiagramScale = 35;
    record->SetnodeSize(9);
    record->SetlabelSize(12);
    record->SetpictureSizeRep(0.8);

    record->ResetAllScales({sct_NodeSize, sct_PictureSizeRep});
    EXPECT_EQ(record->Getdata().NodeSize, 6);
    EXPECT_EQ(record->Getdata().PictureSizeRep, 0.35);
    EXPECT_EQ(record->Getdata().LabelSize, 12);
    EXPECT_EQ(comp.data().DeflectionDiagramScale, 35);

    record->ResetAllScales(ScaleSetType::All());
    EXPECT_EQ(record->Getdata().LabelSize, 8);
    EXPECT_EQ(comp.data().DeflectionDiagramScale, 10);
}

// -------------------- Hot keys --------------------

TEST(SettingsRecordHotKeys, KeyPressMatchesKeyAndExactModifiers)
{
    const auto record = NewRecord();
    record->ClearHotKeys();
    record->UpdateHotKeys();
    ASSERT_EQ(record->GetnumberOfHotKeys(), 3);
    constexpr int32_t keyD = 0x44; // the virtual key code of the letter D
    constexpr int32_t keyInsert = 0x2D;
    DorvHotKeyClass* copy = record->FindHotKey(hkt_Copy);
    copy->Setkey(keyD);
    copy->Setctrl(true);
    DorvHotKeyClass* add = record->FindHotKey(hkt_Add);
    add->Setkey(keyInsert);
    DorvHotKeyClass* remove = record->FindHotKey(hkt_Delete);
    remove->Setkey(keyD);
    remove->Setctrl(true);
    remove->Setshift(true);

    struct Case
    {
        int32_t key;
        TShiftState shift;
        DorvHotKeyClass* expected;
    };
    const Case cases[] = {
        {keyD, {ssCtrl}, copy},    {keyD, {ssCtrl, ssShift}, remove},
        {keyD, {}, nullptr},       {keyD, {ssCtrl, ssAlt}, nullptr},
        {keyInsert, {}, add},      {keyInsert, {ssShift}, nullptr},
        {0x45, {ssCtrl}, nullptr},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(record->FindHotKey(test.key, test.shift), test.expected) << test.key;
    }
}

TEST(SettingsRecordHotKeys, TheFirstMatchingHotKeyIsFound)
{
    const auto record = NewRecord();
    record->UpdateHotKeys();
    for (int i = 1; i <= record->GetnumberOfHotKeys(); ++i) {
        record->GetHotKey(i)->Setkey(0x70);
    }
    EXPECT_EQ(record->FindHotKey(0x70, {}), record->GetHotKey(1));
    record->ClearHotKeys();
    EXPECT_EQ(record->GetnumberOfHotKeys(), 0);
    EXPECT_EQ(record->FindHotKey(0x70, {}), nullptr);
}

// -------------------- Project types --------------------

TEST(SettingsRecordProjectTypes, NextNameTakesTheSmallestFreeNumber)
{
    const auto record = NewRecord();
    EXPECT_EQ(record->GetNextProjectTypeName(QStringLiteral("Type")), QStringLiteral("Type 1"));
    for (const char* name : {"Residential 1", "Residential 3", "residential 2"}) {
        record->CreateAndAddProjectType()->Setname(QString::fromLatin1(name));
    }
    // The name compares with letter case, so "residential 2" does not take 2.
    EXPECT_EQ(record->GetNextProjectTypeName(QStringLiteral("Residential")), QStringLiteral("Residential 2"));
    record->CreateAndAddProjectType()->Setname(QStringLiteral("Residential 2"));
    EXPECT_EQ(record->GetNextProjectTypeName(QStringLiteral("Residential")), QStringLiteral("Residential 4"));
}

TEST(SettingsRecordProjectTypes, NameExistsOnlyForAnotherTypeWithTheSameLetterCase)
{
    const auto record = NewRecord();
    ProjectTypeClass* house = record->CreateAndAddProjectType();
    house->Setname(QStringLiteral("House"));
    ProjectTypeClass* shed = record->CreateAndAddProjectType();
    shed->Setname(QStringLiteral("Shed"));
    EXPECT_EQ(house->Getparent(), record.get());
    EXPECT_TRUE(record->ProjectTypeNameAlreadyExists(QStringLiteral("House"), nullptr));
    EXPECT_TRUE(record->ProjectTypeNameAlreadyExists(QStringLiteral("House"), shed));
    EXPECT_FALSE(record->ProjectTypeNameAlreadyExists(QStringLiteral("House"), house));
    EXPECT_FALSE(record->ProjectTypeNameAlreadyExists(QStringLiteral("HOUSE"), nullptr));

    record->RemoveProjectType(house);
    EXPECT_EQ(record->GetnumberOfProjectTypes(), 1);
    EXPECT_EQ(record->GetProjectType(1), shed);
    EXPECT_FALSE(record->ProjectTypeNameAlreadyExists(QStringLiteral("House"), nullptr));
    record->ClearProjectTypes();
    EXPECT_EQ(record->GetnumberOfProjectTypes(), 0);
}

TEST(SettingsRecordProjectTypes, SortsNaturallyWithAnEmptyNameFirst)
{
    const QStringList names{"B10", "B2", "", "Garage", "2A", "A~2", "A-1"};
    // Number parts by value (B2 before B10), a number part before a text part (2A first), '~' read as
    // '-' (A-1 before A~2), and the empty name before all.
    const QStringList ascending{"", "2A", "A-1", "A~2", "B2", "B10", "Garage"};
    struct Case
    {
        int order;
        QStringList expected;
    };
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());
    const Case cases[] = {{0, ascending}, {1, descending}, {2, names}, {-1, names}};
    for (const Case& test : cases) {
        const auto record = NewRecord();
        for (const QString& name : names) {
            record->CreateAndAddProjectType()->Setname(name);
        }
        record->SortProjectTypes(test.order);
        EXPECT_EQ(ProjectTypeNames(*record), test.expected) << test.order;
    }
}

TEST(SettingsRecordProjectTypes, UndoSnapshotRestoresTheListInOrder)
{
    const auto record = NewRecord();
    for (const char* name : {"Residential", "Commercial", "Farm"}) {
        record->CreateAndAddProjectType()->Setname(QString::fromLatin1(name));
    }
    DorvStream stream;
    record->SaveItUndoRedoProjects(stream);

    record->RemoveProjectType(record->GetProjectType(2));
    record->GetProjectType(1)->Setname(QStringLiteral("Changed"));
    record->CreateAndAddProjectType()->Setname(QStringLiteral("Extra"));

    DorvStream restore(stream.data());
    record->RestoreItUndoRedoProjects(restore);
    EXPECT_EQ(ProjectTypeNames(*record), (QStringList{"Residential", "Commercial", "Farm"}));
    for (int i = 1; i <= record->GetnumberOfProjectTypes(); ++i) {
        EXPECT_EQ(record->GetProjectType(i)->Getparent(), record.get());
    }
    EXPECT_TRUE(restore.atEnd());
}

// -------------------- Previous job, printers and view state --------------------

TEST(SettingsRecordState, PastFileDataIsCutAndLeavesTheRecordUnmodified)
{
    const auto record = NewRecord();
    record->ReSetModified();
    const QString folder = QStringLiteral("/jobs/") + QString(300, u'f') + u'/';
    const QString name = QString(260, u'n');
    record->SetPastFileData(folder, name);
    EXPECT_EQ(record->GetpastDataPath(), folder.left(255));
    EXPECT_EQ(record->GetpastFileName(), name.left(255));
    EXPECT_FALSE(record->Getmodified());
    record->SetPastFileData(QStringLiteral("/jobs/"), QStringLiteral("House"));
    EXPECT_EQ(record->GetpastDataPath(), QStringLiteral("/jobs/"));
    EXPECT_EQ(record->GetpastFileName(), QStringLiteral("House"));
}

TEST(SettingsRecordState, BothSidesOfThePageWithDuplexOrAlternateMargins)
{
    struct Case
    {
        bool duplex;
        bool alternate;
        bool expected;
    };
    constexpr Case cases[] = {
        {false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
    for (const Case& test : cases) {
        const auto record = NewRecord();
        record->SetprintDuplex(test.duplex);
        record->SetprintAlternateMargins(test.alternate);
        EXPECT_EQ(record->GetprintBothSideOfPage(), test.expected) << test.duplex << test.alternate;
    }
    const auto record = NewRecord();
    EXPECT_FALSE(record->GetopenInViewMode());
    record->SetjobInUse(true);
    EXPECT_TRUE(record->GetopenInViewMode());
    EXPECT_TRUE(record->GetcanPrintToPrinter());
    EXPECT_TRUE(record->GetcanPrintToCADPrinter());
}

TEST(SettingsRecordState, FocusAttributesTakeTheSixValues)
{
    const auto record = NewRecord();
    record->SetshowFocusColor(false);
    record->SetshowFocusBorder(true);
    record->SetshowFocusLabel(false);
    record->SetfocusColor(0x00112233);
    record->SetfocusFontColor(0x00445566);
    record->SetfocusBorderColor(0x00778899);
    TFocusAttributes attributes;
    attributes.ShowFocusColor = true;
    attributes.ShowFocusLabel = true;
    record->SetFocusAttributes(attributes);
    EXPECT_FALSE(attributes.ShowFocusColor);
    EXPECT_TRUE(attributes.ShowFocusBorder);
    EXPECT_FALSE(attributes.ShowFocusLabel);
    EXPECT_EQ(attributes.FocusColor, 0x00112233);
    EXPECT_EQ(attributes.FocusFontColor, 0x00445566);
    EXPECT_EQ(attributes.FocusBorderColor, 0x00778899);
}

// -------------------- Import from the older settings files --------------------

namespace {

// An older settings folder with both files, four recent jobs (job 2's file is gone) and a database
// folder with the front-page catalogue.
class LegacyImportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        root = folder.path() + u'/';
        ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("jobs")));
        ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("db")));
        jobs = root + QStringLiteral("jobs/");
        for (const char* job : {"Job1.DJB", "Job3.DJB", "Job4.djb"}) {
            WriteTextFile(jobs + QString::fromLatin1(job), "job");
        }
        WriteTextFile(
            root + QStringLiteral("db/DORVFrontDataBase.dta"),
            "[Project Type]\r\nResidential=\r\nCommercial=1\r\nFarm=\r\n[Other]\r\nNot a type=\r\n");
        WriteTextFile(root + QStringLiteral("Dorvsys.sys"),
                      "[SysData]\r\nPrintBorderAroundSched=1\r\nShowIntroductionScreen=0\r\n"
                      "LineStyleName=Dashed\r\nShow3DView=0\r\n");
        const QByteArray jobsFolder = jobs.toUtf8();
        // The job folder is split between the two path keys.
        const QByteArray firstPart = jobsFolder.left(5);
        const QByteArray secondPart = jobsFolder.mid(5);
        QByteArray program =
            "[SysData_PageLetter]\r\nBeforePageNumber=Page No\r\n"
            "[SysData_SD]\r\nPrintColor=1\r\nPageNumbers=0\r\n"
            "[SysData_SD_FontRec]\r\nFR_name=Courier New\r\nFR_size=11\r\nFR_Color=255\r\n"
            "FR_style0=0\r\nFR_style1=5\r\nFR_style2=2\r\n"
            "[SysData_UD]\r\nSubHeading=Structural Engineers\r\nPractNumber=BP 1234\r\n"
            "[SysData]\r\nCompanyBMP=logo.bmp\r\n"
            "[SysData_NSISPath]\r\nNSISPath=/opt/nsis/\r\n"
            "[SysData_RoundBorders]\r\nRoundBorders=0\r\n"
            "[SysData_PrintBothSideOfPage]\r\nPrintBothSideOfPage=0\r\n"
            "[SysData_ShowRammedEarthEquation]\r\nShowRammedEarthEquation=1\r\n"
            "[SysData_ShowDateOnPrintOuts]\r\nShowDateOnPrintOuts=1\r\n"
            "[SysData_ShowTimeOnPrintOuts]\r\nShowTimeOnPrintOuts=1\r\n"
            "[SysData_DoSpellCheck]\r\nDoSpellCheck=0\r\n"
            "[SysData_SaveMarkNameInUC]\r\nSaveMarkNameInUC=0\r\n"
            "[SysData_LeftMargin]\r\nLeftMargin=25\r\n"
            "[SysData_RightMargin]\r\nRightMargin=7\r\n"
            "[SysData_TopMargin]\r\nTopMargin=12\r\n"
            "[SysData_BottomMargin]\r\nBottomMargin=14\r\n"
            "[SysData_PrintDate]\r\nPrintDate=15/03/2019\r\n"
            "[SysData_ForceRound]\r\nSignficantDigits1=3\r\nSignficantDigits2=2\r\nRoundUpTo=100.5\r\n"
            "[SysData_MomentRound]\r\nRoundUpTo=abc\r\n"
            "[SysData_DataBaseSystemPath1]\r\nDataBaseSystemPath1=" +
            root.toUtf8() + "db/\r\n[SysData_LF_FileName]\r\n";
        for (int n = 1; n <= 4; ++n) {
            const QByteArray number = QByteArray::number(n);
            program += "FilePath1" + number + "=" + firstPart + "\r\nFilePath2" + number + "=" + secondPart +
                       "\r\nFileName" + number + "=Job" + number + "\r\n";
        }
        WriteTextFile(root + QStringLiteral("Dorvprogram.sys"), program);
    }

    QTemporaryDir folder;
    QString root;
    QString jobs;
};

} // namespace

TEST_F(LegacyImportTest, ReadsTheRecordsKeys)
{
    const auto record = NewRecord();
    record->GetRounding(sdo_momentRound)->SetroundUpTo(25);
    record->LoadFromFile(root, nullptr);
    const DorvSystemDataSaveDataType& data = record->Getdata();

    EXPECT_TRUE(data.PrintBorderAroundSched);
    EXPECT_FALSE(data.ShowIntroductionScreen);
    EXPECT_EQ(data.LineStyleName, QStringLiteral("Dashed"));
    EXPECT_EQ(data.BeforePageNumber, QStringLiteral("Page ")); // cut to 5 characters
    EXPECT_TRUE(data.PrintColor);
    EXPECT_FALSE(data.PrintPageNumbers);
    EXPECT_EQ(data.SubHeading, QStringLiteral("Structural Engineers"));
    EXPECT_EQ(data.PractNumber, QStringLiteral("BP 1234"));
    EXPECT_EQ(data.CompanyBMP, QStringLiteral("logo.bmp"));
    EXPECT_EQ(data.NSISPath, QStringLiteral("/opt/nsis/"));
    EXPECT_EQ(record->GetdataBaseSystemPath(), root + QStringLiteral("db/"));
    EXPECT_FALSE(data.DBSystemPathChanged);
    EXPECT_FALSE(data.PrintRoundBorders);
    EXPECT_FALSE(data.PrintAlternateMargins);
    EXPECT_TRUE(data.ShowRammedEarthEquation);
    EXPECT_TRUE(data.PrintDate);
    EXPECT_TRUE(data.PrintTime);
    EXPECT_FALSE(data.DoSpellCheck);
    EXPECT_FALSE(data.SaveMarkNameInUC);
    EXPECT_EQ(data.LeftMargin, 25);
    EXPECT_EQ(data.RightMargin, 7);
    EXPECT_EQ(data.TopMargin, 12);
    EXPECT_EQ(data.BottomMargin, 14);
    // 1 January 2019 is day 43466; 15 March is 31 + 28 + 14 days later.
    EXPECT_EQ(data.PrintDateTime, 43539);

    const auto& font = *static_cast<DorvFontClass*>(record->GetOwned(sdo_systemFont));
    EXPECT_EQ(font.Getname(), QStringLiteral("Courier New"));
    EXPECT_EQ(font.Getsize(), 11);
    EXPECT_EQ(font.Getcolor(), 255);
    // Index 1 holds 5, not 1, and index 3 is missing: bold and underline only.
    EXPECT_EQ(font.Getstyle(), (TFontStyles{fsBold, fsUnderline}));

    const DorvRoundingClass& force = *record->GetRounding(sdo_forceRound);
    EXPECT_EQ(force.GetsignficantDigits1(), 3);
    EXPECT_EQ(force.GetsignficantDigits2(), 2);
    EXPECT_EQ(force.GetroundUpTo(), 100.5);
    // An unreadable threshold leaves the one the record had.
    EXPECT_EQ(record->GetRounding(sdo_momentRound)->GetroundUpTo(), 25);
    EXPECT_EQ(record->GetRounding(sdo_momentRound)->GetsignficantDigits1(), 2);

    EXPECT_EQ(ProjectTypeNames(*record), (QStringList{"Residential", "Commercial", "Farm"}));
    EXPECT_EQ(record->GetProjectType(1)->Getparent(), record.get());
}

TEST_F(LegacyImportTest, RecentJobsKeepTheirOrderAndAMissingJobIsSkipped)
{
    const auto record = NewRecord();
    record->LoadFromFile(root, nullptr);
    EXPECT_EQ(RecentJobs(*record), (QStringList{"Job1", "Job3", "Job4"}));
    EXPECT_EQ(record->GetfileDataList().GetItem(1)->GetlastDataPath(), jobs);
}

TEST_F(LegacyImportTest, ModuleSectionsImportTheirOwnKeys)
{
    const auto record = NewRecord();
    record->LoadFromFile(root, nullptr);
    for (const DorvSystemDataObject role : numberingRoles) {
        EXPECT_FALSE(Section(*record, role).Getshow3DView()) << role;
        EXPECT_EQ(Section(*record, role).GetbeforePageNumber(), QStringLiteral("Page ")) << role;
    }
    // Drafting does not import.
    EXPECT_TRUE(Section(*record, sdo_draftSystemData).GetbeforePageNumber() == QStringLiteral("C"));
}

TEST_F(LegacyImportTest, CreateLegacySystemDataImportsOnlyWhenTheSystemFileIsThere)
{
    const auto imported = CreateLegacySystemData(root, nullptr);
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(imported->Getparent(), nullptr);
    EXPECT_EQ(imported->Getdata().TopMargin, 12);

    ASSERT_TRUE(QFile::remove(root + QStringLiteral("Dorvsys.sys")));
    const ProgramFolderGuard program(root);
    const auto fresh = CreateLegacySystemData(root, nullptr);
    // Nothing was read although "Dorvprogram.sys" is still there.
    EXPECT_EQ(fresh->Getdata().TopMargin, 5);
    EXPECT_EQ(fresh->GetnumberOfProjectTypes(), 0);
    EXPECT_TRUE(fresh->GetfileDataList().isEmpty());
}

TEST(SettingsRecordImport, MissingFilesGiveTheImportDefaults)
{
    QTemporaryDir folder;
    const QString root = folder.path() + u'/';
    const ProgramFolderGuard program(root);
    const auto record = NewRecord();
    record->SetbeforePageNumber(QStringLiteral("X"));
    record->SetprintDateTime(1);
    record->LoadFromFile(root, nullptr);
    const DorvSystemDataSaveDataType& data = record->Getdata();
    // The import's defaults, some of which differ from a new record's.
    EXPECT_FALSE(data.PrintBorderAroundSched);
    EXPECT_TRUE(data.ShowIntroductionScreen);
    EXPECT_EQ(data.BeforePageNumber, QStringLiteral("C"));
    EXPECT_TRUE(data.PrintAlternateMargins);
    EXPECT_TRUE(data.PrintRoundBorders);
    EXPECT_TRUE(data.PrintPageNumbers);
    EXPECT_EQ(data.LeftMargin, 20);
    EXPECT_EQ(data.RightMargin, 5);
    EXPECT_EQ(data.TopMargin, 10);
    EXPECT_EQ(data.BottomMargin, 10);
    EXPECT_EQ(data.PrintDateTime, DateTimeFromQDateTime(QDate::currentDate()));
    EXPECT_EQ(record->GetRounding(sdo_distanceRound)->GetsignficantDigits1(), 1);
    EXPECT_EQ(record->GetRounding(sdo_distanceRound)->GetroundUpTo(), 10);
    // A blank database path reads as the program folder's database folder.
    EXPECT_EQ(record->GetdataBaseSystemPath(), root + QStringLiteral("database/"));
    EXPECT_EQ(record->GetnumberOfProjectTypes(), 0);
    EXPECT_TRUE(record->GetfileDataList().isEmpty());
}
