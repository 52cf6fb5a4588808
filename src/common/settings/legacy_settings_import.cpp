#include "common/settings/legacy_settings_import.h"

#include "common/core/date_helpers.h"
#include "common/core/number_format.h"
#include "common/settings/module_settings.h"
#include "common/settings/settings_elements.h"
#include "common/settings/settings_record.h"
#include "platform/legacy_ini.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <array>

namespace {

using R = DorvSystemDataSaveDataType;

const QString systemIniFile = QStringLiteral("Dorvsys.sys");
const QString programIniFile = QStringLiteral("Dorvprogram.sys");

// The file `name` in `folder`, found without regard to the case of its name (the older files come from
// a system that ignores it); the exact path when there is none.
QString FindFileIgnoringCase(const QString& folder, const QString& name)
{
    const QDir directory(folder);
    const QString exact = directory.filePath(name);
    if (QFileInfo::exists(exact)) {
        return exact;
    }
    const QStringList matches = directory.entryList({name}, QDir::Files); // name filters ignore case
    return matches.isEmpty() ? exact : directory.filePath(matches.first());
}

TDrvIniFile OpenIni(const QString& folder, const QString& name)
{
    return TDrvIniFile(FindFileIgnoringCase(folder, name));
}

struct DorvLegacyBool
{
    const char* section;
    const char* key;
    bool R::*field;
    bool defaultValue;
};

struct DorvLegacyInteger
{
    const char* section;
    const char* key;
    int32_t R::*field;
    int32_t defaultValue;
};

constexpr std::array<DorvLegacyBool, 2> systemBools{{
    {"SysData", "PrintBorderAroundSched", &R::PrintBorderAroundSched, false},
    {"SysData", "ShowIntroductionScreen", &R::ShowIntroductionScreen, true},
}};

// Each print option of the program file sits in a section of its own, "SysData_" and its key.
constexpr std::array<DorvLegacyBool, 9> programBools{{
    {"SysData_SD", "PrintColor", &R::PrintColor, false},
    {"SysData_SD", "PageNumbers", &R::PrintPageNumbers, true},
    {"SysData_RoundBorders", "RoundBorders", &R::PrintRoundBorders, true},
    {"SysData_PrintBothSideOfPage", "PrintBothSideOfPage", &R::PrintAlternateMargins, true},
    {"SysData_ShowRammedEarthEquation", "ShowRammedEarthEquation", &R::ShowRammedEarthEquation, false},
    {"SysData_ShowDateOnPrintOuts", "ShowDateOnPrintOuts", &R::PrintDate, false},
    {"SysData_ShowTimeOnPrintOuts", "ShowTimeOnPrintOuts", &R::PrintTime, false},
    {"SysData_DoSpellCheck", "DoSpellCheck", &R::DoSpellCheck, true},
    {"SysData_SaveMarkNameInUC", "SaveMarkNameInUC", &R::SaveMarkNameInUC, true},
}};

constexpr std::array<DorvLegacyInteger, 4> programIntegers{{
    {"SysData_LeftMargin", "LeftMargin", &R::LeftMargin, 20},
    {"SysData_RightMargin", "RightMargin", &R::RightMargin, 5},
    {"SysData_TopMargin", "TopMargin", &R::TopMargin, 10},
    {"SysData_BottomMargin", "BottomMargin", &R::BottomMargin, 10},
}};

struct DorvLegacyRounding
{
    const char* section;
    DorvSystemDataObject role;
    int32_t digits1;
    int32_t digits2;
};

// The angle rounding came later and keeps its defaults.
constexpr std::array<DorvLegacyRounding, 9> legacyRoundings{{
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

// The module sections that read keys of their own, in the order they read them.
constexpr std::array<DorvSystemDataObject, 8> legacySections{
    sdo_roreroSystemData, sdo_bracingSystemData, sdo_connectSystemData, sdo_footSystemData,
    sdo_frontSystemData,  sdo_loadSystemData,    sdo_windSystemData,    sdo_compSystemData};

QString L1(const char* text)
{
    return QString::fromLatin1(text);
}

template <std::size_t N>
void ReadBools(const TDrvIniFile& file, const std::array<DorvLegacyBool, N>& table, R& record)
{
    for (const DorvLegacyBool& entry : table) {
        record.*entry.field = file.ReadBool(L1(entry.section), L1(entry.key), entry.defaultValue);
    }
}

// Recent jobs 4 down to 1, each put first, so that the old first job ends first; a job whose file is
// gone is skipped.
void ReadRecentJobs(const TDrvIniFile& file, DorvSystemDataClass& record)
{
    const QString section = QStringLiteral("SysData_LF_FileName");
    for (int n = 4; n >= 1; --n) {
        const QString number = QString::number(n);
        const QString folder = file.ReadString(section, QStringLiteral("FilePath1") + number, QString()) +
                               file.ReadString(section, QStringLiteral("FilePath2") + number, QString());
        const QString name = file.ReadString(section, QStringLiteral("FileName") + number, QString());
        if (name.isEmpty() ||
            !QFileInfo::exists(FindFileIgnoringCase(folder, name + QStringLiteral(".DJB")))) {
            continue;
        }
        record.SetLastFileData(folder, name);
    }
}

void ReadSystemFont(const TDrvIniFile& file, DorvSystemDataClass& record)
{
    auto* font = dynamic_cast<DorvFontClass*>(record.GetOwned(sdo_systemFont));
    if (!font) {
        return;
    }
    const QString section = QStringLiteral("SysData_SD_FontRec");
    font->Setname(file.ReadString(section, QStringLiteral("FR_name"), QStringLiteral("Arial")));
    font->Setsize(file.ReadInteger(section, QStringLiteral("FR_size"), DorvFontClass::DefaultSize));
    font->Setcolor(static_cast<TColor>(file.ReadInteger(section, QStringLiteral("FR_Color"), 0)));
    TFontStyles style;
    for (int i = fsBold; i <= fsStrikeOut; ++i) {
        if (file.ReadInteger(section, QStringLiteral("FR_style") + QString::number(i), -1) == i) {
            style.Include(static_cast<TFontStyle>(i));
        }
    }
    font->Setstyle(style);
}

void ReadRoundings(const TDrvIniFile& file, DorvSystemDataClass& record)
{
    for (const DorvLegacyRounding& entry : legacyRoundings) {
        DorvRoundingClass* rounding = record.GetRounding(entry.role);
        const QString section = L1(entry.section);
        rounding->SetsignficantDigits1(
            file.ReadInteger(section, QStringLiteral("SignficantDigits1"), entry.digits1));
        rounding->SetsignficantDigits2(
            file.ReadInteger(section, QStringLiteral("SignficantDigits2"), entry.digits2));
        double roundUpTo = 0;
        if (TryTextToFloat(file.ReadString(section, QStringLiteral("RoundUpTo"), QStringLiteral("10")),
                           roundUpTo)) {
            rounding->SetroundUpTo(roundUpTo);
        }
    }
}

void ReadTextsAndPaths(const TDrvIniFile& file, DorvSystemDataClass& record)
{
    R& data = record.data();
    data.BeforePageNumber = file.ReadString(QStringLiteral("SysData_PageLetter"),
                                            QStringLiteral("BeforePageNumber"), QStringLiteral("C"))
                                .left(5);
    record.SetsubHeading(
        file.ReadString(QStringLiteral("SysData_UD"), QStringLiteral("SubHeading"), QString()));
    record.SetpractNumber(
        file.ReadString(QStringLiteral("SysData_UD"), QStringLiteral("PractNumber"), QString()));
    record.SetcompanyBMP(file.ReadString(QStringLiteral("SysData"), QStringLiteral("CompanyBMP"), QString()));
    record.SetnsisPath(
        file.ReadString(QStringLiteral("SysData_NSISPath"), QStringLiteral("NSISPath"), QString()));
    // The two halves of the database folder as they stand; the folder has not changed in this run.
    data.DataBaseSystemPath1 = file.ReadString(QStringLiteral("SysData_DataBaseSystemPath1"),
                                               QStringLiteral("DataBaseSystemPath1"), QString())
                                   .left(DorvSystemDataClass::PathWidth);
    data.DataBaseSystemPath2 = file.ReadString(QStringLiteral("SysData_DataBaseSystemPath2"),
                                               QStringLiteral("DataBaseSystemPath2"), QString())
                                   .left(DorvSystemDataClass::PathWidth);
    const double printDate = TextToDate(
        file.ReadString(QStringLiteral("SysData_PrintDate"), QStringLiteral("PrintDate"), QString()));
    data.PrintDateTime = printDate != 0 ? printDate : DateTimeFromQDateTime(QDate::currentDate());
}

void ReadProjectTypes(DorvSystemDataClass& record)
{
    const TDrvIniFile database =
        OpenIni(record.GetdataBaseSystemPath(), QStringLiteral("DORVFrontDataBase.dta"));
    for (const QString& key : database.ReadSection(QStringLiteral("Project Type"))) {
        auto projectType = DorvCreate<ProjectTypeClass>(&record);
        projectType->Setname(key);
        record.GetprojectTypeList().Add(std::move(projectType));
    }
}

} // namespace

void LoadSystemDataFromLegacyFiles(DorvSystemDataClass& record, const QString& folder,
                                   DorvProgressClass* progress)
{
    const TDrvIniFile system = OpenIni(folder, systemIniFile);
    ReadBools(system, systemBools, record.data());
    record.SetlineStyleName(
        system.ReadString(QStringLiteral("SysData"), QStringLiteral("LineStyleName"), QString()));

    const TDrvIniFile program = OpenIni(folder, programIniFile);
    ReadTextsAndPaths(program, record);
    ReadBools(program, programBools, record.data());
    for (const DorvLegacyInteger& entry : programIntegers) {
        record.data().*entry.field =
            program.ReadInteger(L1(entry.section), L1(entry.key), entry.defaultValue);
    }
    ReadRecentJobs(program, record);
    ReadSystemFont(program, record);
    ReadRoundings(program, record);
    ReadProjectTypes(record);
    for (const DorvSystemDataObject role : legacySections) {
        if (auto* section = dynamic_cast<DorvSystemCommonDataClass*>(record.GetOwned(role))) {
            section->LoadFromFile(folder, progress);
        }
    }
}

std::unique_ptr<DorvSystemDataClass> CreateSystemDataFromLegacyFiles(const QString& folder,
                                                                     DorvProgressClass* progress)
{
    auto record = DorvCreate<DorvSystemDataClass>(nullptr);
    if (QFileInfo::exists(FindFileIgnoringCase(folder, systemIniFile))) {
        LoadSystemDataFromLegacyFiles(*record, folder, progress);
    }
    return record;
}
