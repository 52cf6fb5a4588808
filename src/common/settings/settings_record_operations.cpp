// The settings record's operations beyond storing values: page numbering during a print, scale resets,
// hot-key and project-type lists, the previous job, and the import from the older INI settings files.

#include "common/settings/settings_record_operations.h"
#include "common/settings/print_target.h"
#include "common/settings/settings_collection.h"

#include "common/core/date_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/natural_sort.h"
#include "common/core/number_format.h"
#include "common/settings/module_sections.h"
#include "common/settings/report_selections.h"
#include "common/settings/settings_elements.h"
#include "common/settings/settings_record.h"
#include "platform/legacy_ini.h"

#include <QDate>

#include <array>

namespace {

using R = DorvSystemDataSaveDataType;

// -------------------- Page numbering --------------------

// The report kinds from `first` to `last` are numbered by the module section of `role`.
struct ReportSectionRange
{
    ReportTypeSet first;
    ReportTypeSet last;
    DorvSystemDataObject role;
};

constexpr std::array<ReportSectionRange, 9> reportSections{{
    {rt_WindCalculation, rt_WindCalculation, sdo_windSystemData},
    {rt_LoadCalculation, rt_LoadCalculation, sdo_loadSystemData},
    {rt_CompSchedule, rt_CompReactions, sdo_compSystemData},
    {rt_BracingFloorLayout, rt_BracingStudDetails, sdo_bracingSystemData},
    {rt_RoreroCalculation, rt_RoreroCalculation, sdo_roreroSystemData},
    {rt_FootSchedule, rt_FootAllCalculation, sdo_footSystemData},
    {rt_ConnectCalculation, rt_ConnectCalculation, sdo_connectSystemData},
    {rt_STDStandard, rt_STDExtra, sdo_frontSystemData},
    {rt_AppendixList, rt_AppendixList, sdo_frontSystemData},
}};

// The sections whose page counters a print starts again.
constexpr std::array<DorvSystemDataObject, 8> numberingSections{
    sdo_frontSystemData,   sdo_footSystemData, sdo_bracingSystemData, sdo_roreroSystemData,
    sdo_connectSystemData, sdo_windSystemData, sdo_loadSystemData,    sdo_compSystemData};

// -------------------- Import from the older settings files --------------------

enum LegacyFile : uint8_t
{
    lf_System,
    lf_Program
};

// A switch of the record read from one key (an integer, non-zero for true).
struct LegacySwitch
{
    LegacyFile file;
    const char* section;
    const char* key;
    bool defaultValue;
    bool R::*field;
};

constexpr std::array<LegacySwitch, 11> legacySwitches{{
    {lf_System, "SysData", "PrintBorderAroundSched", false, &R::PrintBorderAroundSched},
    {lf_System, "SysData", "ShowIntroductionScreen", true, &R::ShowIntroductionScreen},
    {lf_Program, "SysData_SD", "PrintColor", false, &R::PrintColor},
    {lf_Program, "SysData_SD", "PageNumbers", true, &R::PrintPageNumbers},
    {lf_Program, "SysData_RoundBorders", "RoundBorders", true, &R::PrintRoundBorders},
    {lf_Program, "SysData_PrintBothSideOfPage", "PrintBothSideOfPage", true, &R::PrintAlternateMargins},
    {lf_Program, "SysData_ShowRammedEarthEquation", "ShowRammedEarthEquation", false,
     &R::ShowRammedEarthEquation},
    {lf_Program, "SysData_ShowDateOnPrintOuts", "ShowDateOnPrintOuts", false, &R::PrintDate},
    {lf_Program, "SysData_ShowTimeOnPrintOuts", "ShowTimeOnPrintOuts", false, &R::PrintTime},
    {lf_Program, "SysData_DoSpellCheck", "DoSpellCheck", true, &R::DoSpellCheck},
    {lf_Program, "SysData_SaveMarkNameInUC", "SaveMarkNameInUC", true, &R::SaveMarkNameInUC},
}};

struct LegacyMargin
{
    const char* key; // also the section name after "SysData_"
    int32_t defaultValue;
    int32_t R::*field;
};

constexpr std::array<LegacyMargin, 4> legacyMargins{{
    {"LeftMargin", 20, &R::LeftMargin},
    {"RightMargin", 5, &R::RightMargin},
    {"TopMargin", 10, &R::TopMargin},
    {"BottomMargin", 10, &R::BottomMargin},
}};

// A text of the record; stored cut to its field's width.
struct LegacyText
{
    LegacyFile file;
    const char* section;
    const char* key;
    const char* defaultValue;
    QString R::*field;
};

constexpr std::array<LegacyText, 8> legacyTexts{{
    {lf_System, "SysData", "LineStyleName", "", &R::LineStyleName},
    {lf_Program, "SysData_PageLetter", "BeforePageNumber", "C", &R::BeforePageNumber},
    {lf_Program, "SysData_UD", "SubHeading", "", &R::SubHeading},
    {lf_Program, "SysData_UD", "PractNumber", "", &R::PractNumber},
    {lf_Program, "SysData", "CompanyBMP", "", &R::CompanyBMP},
    {lf_Program, "SysData_NSISPath", "NSISPath", "", &R::NSISPath},
    {lf_Program, "SysData_DataBaseSystemPath1", "DataBaseSystemPath1", "", &R::DataBaseSystemPath1},
    {lf_Program, "SysData_DataBaseSystemPath2", "DataBaseSystemPath2", "", &R::DataBaseSystemPath2},
}};

struct LegacyRounding
{
    const char* section;
    DorvSystemDataObject role;
    int32_t digits1;
    int32_t digits2;
};

// The angle rounding was not kept in the older files.
constexpr std::array<LegacyRounding, 9> legacyRoundings{{
    {"SysData_ForceRound", sdo_forceRound, 2, 1},
    {"SysData_MomentRound", sdo_momentRound, 2, 1},
    {"SysData_PressureRound", sdo_pressureRound, 2, 1},
    {"SysData_DistanceRound", sdo_distanceRound, 1, 0},
    {"SysData_AreaRound", sdo_areaRound, 1, 0},
    {"SysData_InertiaRound", sdo_inertiaRound, 2, 1},
    {"SysData_Stress_ratoiRound", sdo_stressRatioRound, 2, 0},
    {"SysData_StressRound", sdo_stressRound, 1, 0},
    {"SysData_VolumeRound", sdo_volumeRound, 1, 0},
}};

// The module sections that import their own keys, in the order they do.
constexpr std::array<DorvSystemDataObject, 8> legacySections{
    sdo_roreroSystemData, sdo_bracingSystemData, sdo_connectSystemData, sdo_footSystemData,
    sdo_frontSystemData,  sdo_loadSystemData,    sdo_windSystemData,    sdo_compSystemData};

constexpr int legacyRecentJobs = 4;

QString Latin(const char* text)
{
    return QString::fromLatin1(text);
}

// The recent-job list of the older files: jobs 4 down to 1 are each put first, so that job 1 ends
// first; a job whose file is gone is skipped.
struct LegacyRecentJob
{
    QString folder;
    QString name;
};

std::array<LegacyRecentJob, legacyRecentJobs> ReadLegacyRecentJobs(const TDrvIniFile& program)
{
    const QString section = QStringLiteral("SysData_LF_FileName");
    std::array<LegacyRecentJob, legacyRecentJobs> jobs;
    for (int n = 1; n <= legacyRecentJobs; ++n) {
        const QString number = QString::number(n);
        LegacyRecentJob& job = jobs[static_cast<size_t>(n - 1)];
        job.folder = program.ReadString(section, QStringLiteral("FilePath1") + number, {}) +
                     program.ReadString(section, QStringLiteral("FilePath2") + number, {});
        job.name = program.ReadString(section, QStringLiteral("FileName") + number, {});
    }
    return jobs;
}

bool LegacyJobExists(const LegacyRecentJob& job)
{
    // A job without a name would name the folder's bare ".DJB" file; none was ever written that way.
    return !job.name.trimmed().isEmpty() && !job.folder.trimmed().isEmpty() &&
           !FindFileIgnoringCase(job.folder, job.name + QStringLiteral(".DJB")).isEmpty();
}

void ReadLegacyFont(const TDrvIniFile& program, DorvFontClass& font)
{
    const QString section = QStringLiteral("SysData_SD_FontRec");
    font.Setname(program.ReadString(section, QStringLiteral("FR_name"), QStringLiteral("Arial")));
    font.Setsize(program.ReadInteger(section, QStringLiteral("FR_size"), 8));
    font.Setcolor(program.ReadInteger(section, QStringLiteral("FR_Color"), 0));
    TFontStyles style;
    for (int i = fsBold; i <= fsStrikeOut; ++i) {
        if (program.ReadInteger(section, QStringLiteral("FR_style") + QString::number(i), -1) == i) {
            style.Include(static_cast<TFontStyle>(i));
        }
    }
    font.Setstyle(style);
}

void ReadLegacyRounding(const TDrvIniFile& program, const LegacyRounding& row, DorvRoundingClass& rounding)
{
    const QString section = Latin(row.section);
    rounding.SetsignficantDigits1(
        program.ReadInteger(section, QStringLiteral("SignficantDigits1"), row.digits1));
    rounding.SetsignficantDigits2(
        program.ReadInteger(section, QStringLiteral("SignficantDigits2"), row.digits2));
    double roundUpTo = 0;
    if (TryTextToFloat(program.ReadString(section, QStringLiteral("RoundUpTo"), QStringLiteral("10")),
                       roundUpTo)) {
        rounding.SetroundUpTo(roundUpTo);
    }
}

// The project types of the database's front-page catalogue: one per key of its "Project Type" section.
QStringList ReadLegacyProjectTypes(const QString& databaseFolder)
{
    const TDrvIniFile catalogue = OpenLegacyIniFile(databaseFolder, QStringLiteral("DORVFrontDataBase.dta"));
    return catalogue.ReadSection(QStringLiteral("Project Type"));
}

} // namespace

// -------------------- Scales --------------------

void DorvSystemDataClass::ResetScale(ScaleType kind)
{
    if (kind == sct_DeflectionRatio) {
        if (auto* comp = dynamic_cast<DorvCompSystemDataClass*>(GetOwned(sdo_compSystemData))) {
            comp->ResetScale(kind);
        }
        return;
    }
    SetScale(kind, ScaleResetValue(kind));
}

void DorvSystemDataClass::ResetAllScales(ScaleSetType kinds)
{
    for (int kind = sct_SpanDepth; kind <= sct_DeflectionRatio; ++kind) {
        if (kinds.Contains(static_cast<ScaleType>(kind))) {
            ResetScale(static_cast<ScaleType>(kind));
        }
    }
}

// -------------------- Page numbering --------------------

DorvSystemCommonDataClass* DorvSystemDataClass::GetReportSection(ReportTypeSet kind) const
{
    for (const auto& range : reportSections) {
        if (kind >= range.first && kind <= range.last) {
            return dynamic_cast<DorvSystemCommonDataClass*>(GetOwned(range.role));
        }
    }
    return nullptr;
}

void DorvSystemDataClass::ResetPrintingCounters()
{
    data_.CurrentPageNumber = data_.StartPageNumber - 1;
    data_.TotalPageCount = 0;
    for (const DorvSystemDataObject role : numberingSections) {
        auto* section = dynamic_cast<DorvSystemCommonDataClass*>(GetOwned(role));
        if (!section) {
            continue;
        }
        section->SetcurrentPageNumber(data_.ResetPageNumber ? section->GetstartPageNumber() - 1 : 0);
        section->SettotalPageCount(0);
    }
}

void DorvSystemDataClass::UpdatePrintingCounters()
{
    ++data_.CurrentPageNumber;
    ++data_.TotalPageCount;
    if (DorvSystemCommonDataClass* section = GetReportSection(data_.CurrentReportType)) {
        section->UpdatePrintingCounters();
    }
}

int32_t DorvSystemDataClass::GetpageNumber() const
{
    if (!(data_.PrintingJobSummary && data_.ResetPageNumber)) {
        return data_.CurrentPageNumber;
    }
    const DorvSystemCommonDataClass* section = GetReportSection(data_.CurrentReportType);
    return section ? section->GetcurrentPageNumber() : 0;
}

QString DorvSystemDataClass::GetpageString() const
{
    if (!data_.PrintingJobSummary) {
        return QString::number(data_.CurrentPageNumber);
    }
    if (data_.ResetPageNumber) {
        const DorvSystemCommonDataClass* section = GetReportSection(data_.CurrentReportType);
        return section ? section->GetpageString() : QString();
    }
    return data_.BeforePageNumber + QString::number(data_.CurrentPageNumber) + data_.AfterPageNumber;
}

QString DorvSystemDataClass::FindBeforePageNumber(ReportTypeSet kind) const
{
    if (!data_.ResetPageNumber) {
        return data_.BeforePageNumber;
    }
    const DorvSystemCommonDataClass* section = GetReportSection(kind);
    return section ? section->GetbeforePageNumber() : QString();
}

int32_t DorvSystemDataClass::FindStartPageNumber(ReportTypeSet kind) const
{
    if (!data_.ResetPageNumber) {
        return data_.StartPageNumber;
    }
    const DorvSystemCommonDataClass* section = GetReportSection(kind);
    return section ? section->GetstartPageNumber() : 0;
}

int32_t DorvSystemDataClass::GetactualTotalPageCount() const
{
    return data_.UseUserPageCount ? data_.UserPageCount : data_.TotalPageCount;
}

bool DorvSystemDataClass::GethasToPrintReportContents() const
{
    const auto* selection = dynamic_cast<const DorvReportSelectClass*>(GetOwned(sdo_reportSelect));
    return selection && selection->ReportItemSelected(rt_ReportContents);
}

// -------------------- Paths and view state --------------------

void DorvSystemDataClass::SetPastFileData(const QString& dataPath, const QString& fileName)
{
    data_.PastFileName = fileName.left(PathWidth);
    data_.PastDataPath = dataPath.left(PathWidth);
}

void DorvSystemDataClass::SetFocusAttributes(TFocusAttributes& attributes) const
{
    attributes.ShowFocusColor = data_.ShowFocusColor;
    attributes.ShowFocusBorder = data_.ShowFocusBorder;
    attributes.ShowFocusLabel = data_.ShowFocusLabel;
    attributes.FocusColor = data_.FocusColor;
    attributes.FocusFontColor = data_.FocusFontColor;
    attributes.FocusBorderColor = data_.FocusBorderColor;
}

// -------------------- Hot keys --------------------

DorvHotKeyClass* DorvSystemDataClass::FindHotKey(int32_t key, TShiftState shift) const
{
    for (int i = 1; i <= hotKeyList_->count(); ++i) {
        DorvHotKeyClass* hotKey = hotKeyList_->GetItem(i);
        if (hotKey->Getkey() == key && hotKey->Getshift() == shift.Contains(ssShift) &&
            hotKey->Getctrl() == shift.Contains(ssCtrl) && hotKey->Getalt() == shift.Contains(ssAlt)) {
            return hotKey;
        }
    }
    return nullptr;
}

DorvHotKeyClass* DorvSystemDataClass::GetHotKey(int index) const
{
    return hotKeyList_->GetItem(index);
}

int DorvSystemDataClass::GetnumberOfHotKeys() const
{
    return hotKeyList_->count();
}

void DorvSystemDataClass::ClearHotKeys()
{
    hotKeyList_->Clear();
}

// -------------------- Project types --------------------

ProjectTypeClass* DorvSystemDataClass::CreateAndAddProjectType()
{
    auto projectType = DorvCreate<ProjectTypeClass>(this);
    ProjectTypeClass* added = projectType.get();
    projectTypeList_->Add(std::move(projectType));
    return added;
}

void DorvSystemDataClass::RemoveProjectType(ProjectTypeClass* projectType)
{
    projectTypeList_->Remove(projectType);
}

bool DorvSystemDataClass::ProjectTypeNameAlreadyExists(const QString& name,
                                                       const ProjectTypeClass* skip) const
{
    for (int i = 1; i <= projectTypeList_->count(); ++i) {
        const ProjectTypeClass* projectType = projectTypeList_->GetItem(i);
        if (projectType != skip && projectType->Getname() == name) {
            return true;
        }
    }
    return false;
}

QString DorvSystemDataClass::GetNextProjectTypeName(const QString& baseName) const
{
    // At most count() numbers are taken, so one of the first count() + 1 is free.
    for (int number = 1;; ++number) {
        const QString name = baseName + u' ' + QString::number(number);
        if (!ProjectTypeNameAlreadyExists(name, nullptr)) {
            return name;
        }
    }
}

void DorvSystemDataClass::SortProjectTypes(int order)
{
    if (order != 0 && order != 1) {
        return;
    }
    // Ascending in natural order with an empty name first (the natural order alone puts it last).
    const auto before = [](const DorvObjectClass* a, const DorvObjectClass* b) {
        const QString nameA = a->Getname();
        const QString nameB = b->Getname();
        if (nameA.isEmpty() || nameB.isEmpty()) {
            return nameA.isEmpty() && !nameB.isEmpty();
        }
        return MarkNameGreater(nameB, nameA);
    };
    if (order == 0) {
        projectTypeList_->Sort(before);
    } else {
        projectTypeList_->Sort(
            [&before](const DorvObjectClass* a, const DorvObjectClass* b) { return before(b, a); });
    }
}

void DorvSystemDataClass::SaveItUndoRedoProjects(DorvStream& stream)
{
    SaveItUndoRedoItems(stream, *projectTypeList_);
}

void DorvSystemDataClass::RestoreItUndoRedoProjects(DorvStream& stream)
{
    projectTypeList_->Clear();
    RestoreItUndoRedoItems(stream);
}

// -------------------- Import from the older settings files --------------------

void DorvSystemDataClass::LoadFromFile(const QString& folder, DorvProgressClass* progress)
{
    const std::array<TDrvIniFile, 2> files{OpenLegacyIniFile(folder, Latin(LegacySystemFileName)),
                                           OpenLegacyIniFile(folder, Latin(LegacyProgramFileName))};
    const TDrvIniFile& program = files[lf_Program];
    for (const auto& row : legacySwitches) {
        data_.*row.field = files[row.file].ReadBool(Latin(row.section), Latin(row.key), row.defaultValue);
    }
    for (const auto& row : legacyTexts) {
        SetText(row.field,
                files[row.file].ReadString(Latin(row.section), Latin(row.key), Latin(row.defaultValue)));
    }
    for (const auto& row : legacyMargins) {
        const QString key = Latin(row.key);
        data_.*row.field = program.ReadInteger(QStringLiteral("SysData_") + key, key, row.defaultValue);
    }

    const auto jobs = ReadLegacyRecentJobs(program);
    for (auto job = jobs.rbegin(); job != jobs.rend(); ++job) {
        if (LegacyJobExists(*job)) {
            SetLastFileData(job->folder, job->name);
        }
    }

    ReadLegacyFont(program, *static_cast<DorvFontClass*>(GetOwned(sdo_systemFont)));

    const double printDate =
        TextToDate(program.ReadString(QStringLiteral("SysData_PrintDate"), QStringLiteral("PrintDate"), {}));
    data_.PrintDateTime = printDate != 0 ? printDate : DateTimeFromQDateTime(QDate::currentDate());

    for (const auto& row : legacyRoundings) {
        ReadLegacyRounding(program, row, *GetRounding(row.role));
    }

    for (const QString& name : ReadLegacyProjectTypes(GetdataBaseSystemPath())) {
        CreateAndAddProjectType()->Setname(name);
    }

    for (const DorvSystemDataObject role : legacySections) {
        if (auto* section = dynamic_cast<DorvSystemCommonDataClass*>(GetOwned(role))) {
            section->LoadFromFile(folder, progress);
        }
    }
}

std::unique_ptr<DorvSystemDataClass> CreateLegacySystemData(const QString& folder,
                                                            DorvProgressClass* progress)
{
    auto record = DorvCreate<DorvSystemDataClass>(nullptr);
    if (!FindFileIgnoringCase(folder, Latin(LegacySystemFileName)).isEmpty()) {
        record->LoadFromFile(folder, progress);
    }
    return record;
}

namespace {

const DorvUserDataClass* UserOfCollection(const DorvSystemDataClass& record, const QString& userName)
{
    const auto* collection = record.GetParent<DorvSystemDataCollectionClass>();
    return collection ? collection->FindUserByName(userName) : nullptr;
}

} // namespace

QString DorvSystemDataClass::FindUserQualification(const QString& userName) const
{
    const DorvUserDataClass* user = UserOfCollection(*this, userName);
    return user ? user->Getqualification() : QString();
}

QString DorvSystemDataClass::FindUserRegNumber(const QString& userName) const
{
    const DorvUserDataClass* user = UserOfCollection(*this, userName);
    return user ? user->GetregNumber() : QString();
}

bool DorvSystemDataClass::GetcanPrintToPDFPrinter() const
{
    DorvPrintTarget* printer = GetPrintTarget();
    return printer &&
           printer->InstalledPrinterNames().contains(GetselectedPDFPrinterName(), Qt::CaseInsensitive);
}
