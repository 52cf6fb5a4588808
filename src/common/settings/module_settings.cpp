#include "common/settings/module_settings.h"

#include "common/core/file_helpers.h"
#include "common/settings/view_settings.h"
#include "platform/legacy_ini.h"

namespace {

// The older INI settings files.
const QString SystemIniFile = QStringLiteral("Dorvsys.sys");
const QString ProgramIniFile = QStringLiteral("Dorvprogram.sys");
const QString SystemIniSection = QStringLiteral("SysData");

} // namespace

// -------------------- DorvApplicationSettingsClass --------------------

namespace {

using AppSettings = DorvApplicationSettingsSaveDataType;

constexpr std::array<DorvFieldRow<AppSettings>, 4> appSettingsFields{{
    {"DisplayInOrder", nullptr, dfr_File, dcr_Copy, DorvField<&AppSettings::DisplayInOrder>()},
    {"ScheduleInOrder", nullptr, dfr_File, dcr_Copy, DorvField<&AppSettings::ScheduleInOrder>()},
    {"PrintInOrder", nullptr, dfr_File, dcr_Copy, DorvField<&AppSettings::PrintInOrder>()},
    {"FullExpandMarks", nullptr, dfr_File, dcr_Copy, DorvField<&AppSettings::FullExpandMarks>()},
}};

} // namespace

const DorvFieldTable<AppSettings>& DorvApplicationSettingsSaveDataType::Fields()
{
    static const DorvFieldTable<AppSettings> table("DorvApplicationSettingsClass", appSettingsFields);
    return table;
}

const DorvOwnedParts<DorvApplicationSettingsClass>& DorvApplicationSettingsClass::Parts()
{
    // The placements are told apart by the order they arrive in, the main window's first.
    static constexpr DorvOwnedPart<DorvApplicationSettingsClass> parts[] = {
        DorvOwnedInOrder<&DorvApplicationSettingsClass::positions_,
                         &DorvApplicationSettingsClass::positionCount_>("positions", dow_Always, true,
                                                                        don_Always),
    };
    static constexpr DorvOwnedParts<DorvApplicationSettingsClass> table(parts);
    return table;
}

DorvApplicationSettingsClass::DorvApplicationSettingsClass(DorvCreateKey key, DorvObjectClass* parent)
    : Declared(key, parent), positions_{DorvCreate<DorvLastScreenPositionClass>(this),
                                        DorvCreate<DorvLastScreenPositionClass>(this)}
{}

DorvApplicationSettingsClass::~DorvApplicationSettingsClass() = default;

void DorvApplicationSettingsClass::LoadFromIniFiles(const QString& folder, DorvProgressClass* /*progress*/)
{
    const TDrvIniFile system = OpenLegacyIniFile(folder, SystemIniFile);
    DorvLastScreenPositionClass& window = *GetlastScreenPosition();
    window.SetformMaximized(system.ReadBool(SystemIniSection, QStringLiteral("MainFormMaximized"), false));
    window.SetformHeight(system.ReadInteger(SystemIniSection, QStringLiteral("MainFormHeight"), 855));
    window.SetformWidth(system.ReadInteger(SystemIniSection, QStringLiteral("MainFormWidth"), 1008));
    window.SetformLeft(system.ReadInteger(SystemIniSection, QStringLiteral("MainFormLeft"), 400));
    window.SetformTop(system.ReadInteger(SystemIniSection, QStringLiteral("MainFormTop"), 220));

    const TDrvIniFile program = OpenLegacyIniFile(folder, ProgramIniFile);
    data_.DisplayInOrder = program.ReadInteger(QStringLiteral("SysData_DisplaySetInOrder"),
                                               QStringLiteral("DisplaySetInOrder"), mo_AsEntered);
    data_.PrintInOrder = program.ReadInteger(QStringLiteral("SysData_PrintSetInOrder"),
                                             QStringLiteral("PrintSetInOrder"), mo_AsEntered);
}

// -------------------- DorvFloatingMarkViewerClass --------------------

namespace {

using Floating = DorvFloatingMarkViewerSaveDataType;

constexpr std::array<DorvFieldRow<Floating>, size_t{fmi_Count} + fms_Count> floatingFields{{
    {"ListLeft", nullptr, dfr_File, dcr_Copy, DorvField<&Floating::ListLeft>(), dww_NotDefault},
    {"ListTop", nullptr, dfr_File, dcr_Copy, DorvField<&Floating::ListTop>(), dww_NotDefault},
    {"ListWidth", nullptr, dfr_File, dcr_Copy, DorvField<&Floating::ListWidth>(), dww_NotDefault},
    {"ListHeight", nullptr, dfr_File, dcr_Copy, DorvField<&Floating::ListHeight>(), dww_NotDefault},
    {"DependencyType", nullptr, dfr_File, dcr_Copy, DorvField<&Floating::DependencyType>(), dww_NotDefault},
    {"ColumnWidth0", nullptr, dfr_File, dcr_Copy, DorvField<&Floating::ColumnWidth0>(), dww_NotDefault},
    {"ColumnWidth1", nullptr, dfr_File, dcr_Copy, DorvField<&Floating::ColumnWidth1>(), dww_NotDefault},
    {"ColumnWidth2", nullptr, dfr_File, dcr_Copy, DorvField<&Floating::ColumnWidth2>(), dww_NotDefault},
    {"ColumnWidth3", nullptr, dfr_File, dcr_Copy, DorvField<&Floating::ColumnWidth3>(), dww_NotDefault},
    {"ColumnWidth4", nullptr, dfr_File, dcr_Copy, DorvField<&Floating::ColumnWidth4>(), dww_NotDefault},
    {"ColumnWidth5", nullptr, dfr_File, dcr_Copy, DorvField<&Floating::ColumnWidth5>(), dww_NotDefault},
    {"ColumnWidth6", nullptr, dfr_File, dcr_Copy, DorvField<&Floating::ColumnWidth6>(), dww_NotDefault},
    {"ColumnWidth7", nullptr, dfr_File, dcr_Copy, DorvField<&Floating::ColumnWidth7>(), dww_NotDefault},
    {"ColumnWidth8", nullptr, dfr_File, dcr_Copy, DorvField<&Floating::ColumnWidth8>(), dww_NotDefault},
    {"ListVisible", nullptr, dfr_File, dcr_Copy, DorvField<&Floating::ListVisible>(), dww_NotDefault},
    {"ShowSize", nullptr, dfr_File, dcr_Copy, DorvField<&Floating::ShowSize>(), dww_NotDefault},
    {"ShowDescription", nullptr, dfr_File, dcr_Copy, DorvField<&Floating::ShowDescription>(), dww_NotDefault},
    {"ShowReactions", nullptr, dfr_File, dcr_Copy, DorvField<&Floating::ShowReactions>(), dww_NotDefault},
    {"ShowFrameSets", nullptr, dfr_File, dcr_Copy, DorvField<&Floating::ShowFrameSets>(), dww_NotDefault},
    {"ShowEngineer", nullptr, dfr_File, dcr_Copy, DorvField<&Floating::ShowEngineer>(), dww_NotDefault},
    {"ShowDate", nullptr, dfr_File, dcr_Copy, DorvField<&Floating::ShowDate>(), dww_NotDefault},
}};

// The fields in the order of DorvFloatingMarkInteger and of DorvFloatingMarkSwitch.
constexpr std::array<int32_t Floating::*, fmi_Count> floatingIntegers{
    &Floating::ListLeft,       &Floating::ListTop,      &Floating::ListWidth,    &Floating::ListHeight,
    &Floating::DependencyType, &Floating::ColumnWidth0, &Floating::ColumnWidth1, &Floating::ColumnWidth2,
    &Floating::ColumnWidth3,   &Floating::ColumnWidth4, &Floating::ColumnWidth5, &Floating::ColumnWidth6,
    &Floating::ColumnWidth7,   &Floating::ColumnWidth8,
};
constexpr std::array<bool Floating::*, fms_Count> floatingSwitches{
    &Floating::ListVisible,   &Floating::ShowSize,     &Floating::ShowDescription, &Floating::ShowReactions,
    &Floating::ShowFrameSets, &Floating::ShowEngineer, &Floating::ShowDate,
};

} // namespace

const DorvFieldTable<Floating>& DorvFloatingMarkViewerSaveDataType::Fields()
{
    static const DorvFieldTable<Floating> table("DorvFloatingMarkViewerClass", floatingFields);
    return table;
}

int32_t Floating::*DorvFloatingMarkViewerSaveDataType::IntegerField(DorvFloatingMarkInteger field)
{
    return floatingIntegers[field];
}

bool Floating::*DorvFloatingMarkViewerSaveDataType::SwitchField(DorvFloatingMarkSwitch field)
{
    return floatingSwitches[field];
}

int32_t DorvFloatingMarkViewerClass::GetcolumnWidth(int column) const
{
    if (column < 0 || column >= Floating::ColumnCount) {
        return 0;
    }
    return GetInteger(static_cast<DorvFloatingMarkInteger>(fmi_ColumnWidth0 + column));
}

void DorvFloatingMarkViewerClass::SetcolumnWidth(int column, int32_t width)
{
    if (column >= 0 && column < Floating::ColumnCount) {
        SetInteger(static_cast<DorvFloatingMarkInteger>(fmi_ColumnWidth0 + column), width);
    }
}

// -------------------- DorvSystemCommonDataClass --------------------

namespace {

using Section = DorvSystemCommonSaveDataType;
using SectionClass = DorvSystemCommonDataClass;
constexpr int pageTextLength = Section::PageTextLength;

constexpr std::array<DorvFieldRow<Section>, 7> sectionFields{{
    {"Show3DView", nullptr, dfr_File, dcr_Copy, DorvField<&Section::Show3DView>()},
    {"ShowBitmapView", nullptr, dfr_File, dcr_Copy, DorvField<&Section::ShowBitmapView>()},
    {"BeforePageNumber", nullptr, dfr_File, dcr_Setter,
     DorvField<&Section::BeforePageNumber, pageTextLength>(), dww_Always,
     DorvPasteBy<SectionClass, &SectionClass::SetbeforePageNumber, &Section::BeforePageNumber>()},
    {"AfterPageNumber", nullptr, dfr_File, dcr_Setter, DorvField<&Section::AfterPageNumber, pageTextLength>(),
     dww_Always, DorvPasteBy<SectionClass, &SectionClass::SetafterPageNumber, &Section::AfterPageNumber>()},
    {"StartPageNumber", nullptr, dfr_File, dcr_Copy, DorvField<&Section::StartPageNumber>()},
    {"CurrentPageNumber", nullptr, dfr_RunTime, dcr_Copy, DorvField<&Section::CurrentPageNumber>()},
    {"TotalPageCount", nullptr, dfr_RunTime, dcr_Copy, DorvField<&Section::TotalPageCount>()},
}};

} // namespace

const DorvFieldTable<Section>& DorvSystemCommonSaveDataType::Fields()
{
    static const DorvFieldTable<Section> table("DorvSystemCommonDataClass", sectionFields);
    return table;
}

const DorvOwnedParts<DorvSystemCommonDataClass>& DorvSystemCommonDataClass::Parts()
{
    // Every child is pasted with its name.
    static constexpr DorvOwnedPart<SectionClass> parts[] = {
        DorvOwnedSlot<&SectionClass::applicationSettings_>("applicationSettings", dow_Always, true, dop_Child,
                                                           don_Always),
        DorvOwnedInOrder<&SectionClass::positions_, &SectionClass::positionCount_>("positions", dow_Always,
                                                                                   true, don_Always),
        DorvOwnedSlot<&SectionClass::scheduleViewData_>("scheduleViewData", dow_Always, true, dop_Child,
                                                        don_Always),
        DorvOwnedSlot<&SectionClass::floatingMarkViewer_>("floatingMarkViewer", dow_WhenChanged, true,
                                                          dop_Child, don_Always),
    };
    static constexpr DorvOwnedParts<SectionClass> table(parts);
    return table;
}

DorvSystemCommonDataClass::DorvSystemCommonDataClass(DorvCreateKey key, DorvObjectClass* parent)
    : Declared(key, parent), applicationSettings_(DorvCreate<DorvApplicationSettingsClass>(this))
{
    for (auto& position : positions_) {
        position = DorvCreate<DorvLastScreenPositionClass>(this);
    }
    floatingMarkViewer_ = DorvCreate<DorvFloatingMarkViewerClass>(this);
}

DorvSystemCommonDataClass::~DorvSystemCommonDataClass() = default;

void DorvSystemCommonDataClass::SetbeforePageNumber(const QString& text)
{
    const QString stored = text.left(DorvSystemCommonSaveDataType::PageTextLength);
    if (stored != data_.BeforePageNumber) {
        data_.BeforePageNumber = stored;
        SetModified();
    }
}

void DorvSystemCommonDataClass::SetafterPageNumber(const QString& text)
{
    const QString stored = text.left(DorvSystemCommonSaveDataType::PageTextLength);
    if (stored != data_.AfterPageNumber) {
        data_.AfterPageNumber = stored;
        SetModified();
    }
}

QString DorvSystemCommonDataClass::GetpageString() const
{
    return data_.BeforePageNumber + QString::number(data_.CurrentPageNumber) + data_.AfterPageNumber;
}

void DorvSystemCommonDataClass::UpdatePrintingCounters()
{
    ++data_.TotalPageCount;
    ++data_.CurrentPageNumber;
}

int DorvSystemCommonDataClass::GetnumberOfHotKeys() const
{
    const HotKeySetType offered = GethotKeySet();
    int count = 0;
    for (int ordinal = 0; ordinal < DorvEnumCount<HotKeyTypeSet>; ++ordinal) {
        count += offered.Contains(static_cast<HotKeyTypeSet>(ordinal)) ? 1 : 0;
    }
    return count;
}

void DorvSystemCommonDataClass::LoadFromFile(const QString& folder, DorvProgressClass* progress)
{
    const TDrvIniFile system = OpenLegacyIniFile(folder, SystemIniFile);
    data_.Show3DView = system.ReadBool(SystemIniSection, QStringLiteral("Show3DView"), true);
    const TDrvIniFile program = OpenLegacyIniFile(folder, ProgramIniFile);
    data_.BeforePageNumber = program
                                 .ReadString(QStringLiteral("SysData_PageLetter"),
                                             QStringLiteral("BeforePageNumber"), QStringLiteral("C"))
                                 .left(DorvSystemCommonSaveDataType::PageTextLength);
    applicationSettings_->LoadFromIniFiles(folder, progress);
}

void DorvSystemCommonDataClass::SetscheduleViewData(std::unique_ptr<DorvScheduleViewDataClass> viewData)
{
    scheduleViewData_ = std::move(viewData);
}
