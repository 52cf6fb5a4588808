#include "common/settings/module_settings.h"

#include "common/core/dorv_stream.h"
#include "common/core/save_record.h"
#include "common/core/xml_values.h"
#include "common/core/xml_writer.h"
#include "common/settings/view_settings.h"
#include "platform/legacy_ini.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The older INI settings files.
const QString SystemIniFile = QStringLiteral("Dorvsys.sys");
const QString ProgramIniFile = QStringLiteral("Dorvprogram.sys");
const QString SystemIniSection = QStringLiteral("SysData");

// The INI file `name` in `folder`, found without regard to the case of its name (the older files were
// written on a system that ignores it). A file that is not there gives an empty INI file, whose reads
// give their defaults.
TDrvIniFile OpenLegacyIniFile(const QString& folder, const QString& name)
{
    const QDir directory(folder);
    QString path = directory.filePath(name);
    if (!QFileInfo::exists(path)) {
        const QStringList matches = directory.entryList({name}, QDir::Files);
        if (!matches.isEmpty()) {
            path = directory.filePath(matches.first());
        }
    }
    return TDrvIniFile(path);
}

// The attribute names of the floating mark list settings, in record order.
constexpr std::array<const char*, fmi_Count> FloatingIntegerNames{
    "ListLeft",     "ListTop",      "ListWidth",    "ListHeight",   "DependencyType",
    "ColumnWidth0", "ColumnWidth1", "ColumnWidth2", "ColumnWidth3", "ColumnWidth4",
    "ColumnWidth5", "ColumnWidth6", "ColumnWidth7", "ColumnWidth8",
};
constexpr std::array<const char*, fms_Count> FloatingSwitchNames{
    "ListVisible",   "ShowSize",     "ShowDescription", "ShowReactions",
    "ShowFrameSets", "ShowEngineer", "ShowDate",
};

// The integers' defaults before the column widths, which are all the same.
constexpr std::array<int32_t, fmi_ColumnWidth0> FloatingPlacementDefaults{100, 10, 500, 500, 0};
constexpr int32_t FloatingColumnWidthDefault = 120;
constexpr std::array<bool, fms_Count> FloatingSwitchDefaults{false, true, true, false, false, false, false};

} // namespace

// -------------------- DorvApplicationSettingsClass --------------------

namespace {

using AppSettings = DorvApplicationSettingsSaveDataType;

constexpr std::array<DorvFieldSpec<AppSettings>, 4> appSettingsFields{{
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

DorvApplicationSettingsClass::DorvApplicationSettingsClass(DorvCreateKey key, DorvObjectClass* parent)
    : Declared(key, parent), lastScreenPosition_(DorvCreate<DorvLastScreenPositionClass>(this)),
      lastSchedulePosition_(DorvCreate<DorvLastScreenPositionClass>(this))
{}

DorvApplicationSettingsClass::~DorvApplicationSettingsClass() = default;

void DorvApplicationSettingsClass::LoadFromIniFiles(const QString& folder, DorvProgressClass* /*progress*/)
{
    const TDrvIniFile system = OpenLegacyIniFile(folder, SystemIniFile);
    DorvLastScreenPositionClass& window = *lastScreenPosition_;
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

void DorvApplicationSettingsClass::SaveObjects(DorvStream& stream)
{
    lastScreenPosition_->SaveIt(stream);
    lastSchedulePosition_->SaveIt(stream);
    DorvObjectClass::SaveObjects(stream);
}

void DorvApplicationSettingsClass::RestoreIt(DorvObjectClass* parent, DorvStream& stream)
{
    // The restored placements are counted afresh, also when a snapshot is restored into an object that
    // has already taken its placements (undo in place); otherwise both would be discarded.
    positionCount_ = 0;
    Declared::RestoreIt(parent, stream);
}

void DorvApplicationSettingsClass::SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress)
{
    Declared::SaveXMLObjects(writer, progress);
    lastScreenPosition_->SaveToXML(writer);
    lastSchedulePosition_->SaveToXML(writer);
}

void DorvApplicationSettingsClass::RestoreObject(std::unique_ptr<DorvObjectClass> object)
{
    std::unique_ptr<DorvLastScreenPositionClass>* const fields[] = {&lastScreenPosition_,
                                                                    &lastSchedulePosition_};
    if (positionCount_ < 2 && TakeChildOfKind(*fields[positionCount_], object)) {
        ++positionCount_;
        return;
    }
    DorvObjectClass::RestoreObject(std::move(object));
}

void DorvApplicationSettingsClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    Declared::PastePropertiesTo(target, copyName);
    auto* settings = dynamic_cast<DorvApplicationSettingsClass*>(&target);
    if (!settings) {
        return;
    }
    lastScreenPosition_->PastePropertiesTo(*settings->lastScreenPosition_, true);
    lastSchedulePosition_->PastePropertiesTo(*settings->lastSchedulePosition_, true);
}

// -------------------- DorvFloatingMarkViewerClass --------------------

std::array<int32_t, fmi_Count> DorvFloatingMarkViewerSaveDataType::DefaultIntegers()
{
    std::array<int32_t, fmi_Count> integers{};
    integers.fill(FloatingColumnWidthDefault);
    std::copy(FloatingPlacementDefaults.begin(), FloatingPlacementDefaults.end(), integers.begin());
    return integers;
}

std::array<bool, fms_Count> DorvFloatingMarkViewerSaveDataType::DefaultSwitches()
{
    return FloatingSwitchDefaults;
}

void DorvFloatingMarkViewerSaveDataType::Transfer(DorvRecordIo& io)
{
    for (int32_t& value : Integers) {
        io.Int32(value);
    }
    for (bool& value : Switches) {
        io.Bool(value);
    }
}

int32_t DorvFloatingMarkViewerClass::GetcolumnWidth(int column) const
{
    if (column < 0 || column >= DorvFloatingMarkViewerSaveDataType::ColumnCount) {
        return 0;
    }
    return viewer_.Integers[static_cast<size_t>(fmi_ColumnWidth0 + column)];
}

void DorvFloatingMarkViewerClass::SetcolumnWidth(int column, int32_t width)
{
    if (column >= 0 && column < DorvFloatingMarkViewerSaveDataType::ColumnCount) {
        viewer_.Integers[static_cast<size_t>(fmi_ColumnWidth0 + column)] = width;
    }
}

bool DorvFloatingMarkViewerClass::GethasChanged() const
{
    return DorvObjectClass::GethasChanged() ||
           viewer_.Integers != DorvFloatingMarkViewerSaveDataType::DefaultIntegers() ||
           viewer_.Switches != DorvFloatingMarkViewerSaveDataType::DefaultSwitches();
}

void DorvFloatingMarkViewerClass::SaveIt(DorvStream& stream)
{
    DorvObjectClass::SaveIt(stream);
    WriteSaveRecord(stream, [this](DorvRecordIo& io) { viewer_.Transfer(io); });
}

void DorvFloatingMarkViewerClass::RestoreIt(DorvObjectClass* parent, DorvStream& stream)
{
    DorvObjectClass::RestoreIt(parent, stream);
    ReadSaveRecord(stream, "DorvFloatingMarkViewerClass", [this](DorvRecordIo& io) { viewer_.Transfer(io); });
}

void DorvFloatingMarkViewerClass::SaveXMLAttributes(DorvXmlAttributes& attributes)
{
    DorvObjectClass::SaveXMLAttributes(attributes);
    const auto integerDefaults = DorvFloatingMarkViewerSaveDataType::DefaultIntegers();
    for (size_t i = 0; i < FloatingIntegerNames.size(); ++i) {
        if (viewer_.Integers[i] != integerDefaults[i]) {
            attributes.setAttribute(QLatin1StringView(FloatingIntegerNames[i]),
                                    XmlIntegerText(viewer_.Integers[i]));
        }
    }
    for (size_t i = 0; i < FloatingSwitchNames.size(); ++i) {
        if (viewer_.Switches[i] != FloatingSwitchDefaults[i]) {
            attributes.setAttribute(QLatin1StringView(FloatingSwitchNames[i]),
                                    XmlBooleanText(viewer_.Switches[i]));
        }
    }
}

void DorvFloatingMarkViewerClass::RestoreAttribute(const QString& name, const QString& value)
{
    for (size_t i = 0; i < FloatingIntegerNames.size(); ++i) {
        if (SameXmlName(name, QLatin1StringView(FloatingIntegerNames[i]))) {
            viewer_.Integers[i] = XmlToInteger(value);
            return;
        }
    }
    for (size_t i = 0; i < FloatingSwitchNames.size(); ++i) {
        if (SameXmlName(name, QLatin1StringView(FloatingSwitchNames[i]))) {
            viewer_.Switches[i] = XmlToBoolean(value);
            return;
        }
    }
    DorvObjectClass::RestoreAttribute(name, value);
}

void DorvFloatingMarkViewerClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    DorvObjectClass::PastePropertiesTo(target, copyName);
    if (auto* viewer = dynamic_cast<DorvFloatingMarkViewerClass*>(&target)) {
        viewer->viewer_ = viewer_;
    }
}

// -------------------- DorvSystemCommonDataClass --------------------

void DorvSystemCommonSaveDataType::Transfer(DorvRecordIo& io)
{
    io.Bool(Show3DView);
    io.Bool(ShowBitmapView);
    io.Text(BeforePageNumber, PageTextLength);
    io.Text(AfterPageNumber, PageTextLength);
    io.Int32(StartPageNumber);
    io.Int32(CurrentPageNumber);
    io.Int32(TotalPageCount);
}

DorvSystemCommonDataClass::DorvSystemCommonDataClass(DorvCreateKey key, DorvObjectClass* parent)
    : DorvObjectClass(key, parent), applicationSettings_(DorvCreate<DorvApplicationSettingsClass>(this))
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
    if (stored != section_.BeforePageNumber) {
        section_.BeforePageNumber = stored;
        SetModified();
    }
}

void DorvSystemCommonDataClass::SetafterPageNumber(const QString& text)
{
    const QString stored = text.left(DorvSystemCommonSaveDataType::PageTextLength);
    if (stored != section_.AfterPageNumber) {
        section_.AfterPageNumber = stored;
        SetModified();
    }
}

QString DorvSystemCommonDataClass::GetpageString() const
{
    return section_.BeforePageNumber + QString::number(section_.CurrentPageNumber) + section_.AfterPageNumber;
}

void DorvSystemCommonDataClass::UpdatePrintingCounters()
{
    ++section_.TotalPageCount;
    ++section_.CurrentPageNumber;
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
    section_.Show3DView = system.ReadBool(SystemIniSection, QStringLiteral("Show3DView"), true);
    const TDrvIniFile program = OpenLegacyIniFile(folder, ProgramIniFile);
    section_.BeforePageNumber = program
                                    .ReadString(QStringLiteral("SysData_PageLetter"),
                                                QStringLiteral("BeforePageNumber"), QStringLiteral("C"))
                                    .left(DorvSystemCommonSaveDataType::PageTextLength);
    applicationSettings_->LoadFromIniFiles(folder, progress);
}

void DorvSystemCommonDataClass::SetscheduleViewData(std::unique_ptr<DorvScheduleViewDataClass> viewData)
{
    scheduleViewData_ = std::move(viewData);
}

void DorvSystemCommonDataClass::CreateLists()
{
    DorvObjectClass::CreateLists();
    positionCount_ = 0;
}

void DorvSystemCommonDataClass::SaveObjects(DorvStream& stream)
{
    applicationSettings_->SaveIt(stream);
    for (const auto& position : positions_) {
        position->SaveIt(stream);
    }
    if (scheduleViewData_) {
        scheduleViewData_->SaveIt(stream);
    }
    floatingMarkViewer_->SaveIt(stream);
    DorvObjectClass::SaveObjects(stream);
}

void DorvSystemCommonDataClass::RestoreIt(DorvObjectClass* parent, DorvStream& stream)
{
    DorvObjectClass::RestoreIt(parent, stream);
    ReadSaveRecord(stream, "DorvSystemCommonDataClass", [this](DorvRecordIo& io) { section_.Transfer(io); });
}

void DorvSystemCommonDataClass::SaveIt(DorvStream& stream)
{
    DorvObjectClass::SaveIt(stream);
    WriteSaveRecord(stream, [this](DorvRecordIo& io) { section_.Transfer(io); });
}

void DorvSystemCommonDataClass::SaveXMLAttributes(DorvXmlAttributes& attributes)
{
    DorvObjectClass::SaveXMLAttributes(attributes);
    attributes.setAttribute(QStringLiteral("Show3DView"), XmlBooleanText(section_.Show3DView));
    attributes.setAttribute(QStringLiteral("ShowBitmapView"), XmlBooleanText(section_.ShowBitmapView));
    attributes.setAttribute(QStringLiteral("BeforePageNumber"), XmlTextValue(section_.BeforePageNumber));
    attributes.setAttribute(QStringLiteral("AfterPageNumber"), XmlTextValue(section_.AfterPageNumber));
    attributes.setAttribute(QStringLiteral("StartPageNumber"), XmlIntegerText(section_.StartPageNumber));
}

void DorvSystemCommonDataClass::SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress)
{
    DorvObjectClass::SaveXMLObjects(writer, progress);
    applicationSettings_->SaveToXML(writer);
    for (const auto& position : positions_) {
        position->SaveToXML(writer);
    }
    if (scheduleViewData_) {
        scheduleViewData_->SaveToXML(writer);
    }
    if (floatingMarkViewer_->GethasChanged()) {
        floatingMarkViewer_->SaveToXML(writer);
    }
}

void DorvSystemCommonDataClass::RestoreAttribute(const QString& name, const QString& value)
{
    constexpr int pageTextLength = DorvSystemCommonSaveDataType::PageTextLength;
    if (SameXmlName(name, QLatin1StringView("Show3DView"))) {
        section_.Show3DView = XmlToBoolean(value);
    } else if (SameXmlName(name, QLatin1StringView("ShowBitmapView"))) {
        section_.ShowBitmapView = XmlToBoolean(value);
    } else if (SameXmlName(name, QLatin1StringView("BeforePageNumber"))) {
        section_.BeforePageNumber = XmlToText(value, pageTextLength);
    } else if (SameXmlName(name, QLatin1StringView("AfterPageNumber"))) {
        section_.AfterPageNumber = XmlToText(value, pageTextLength);
    } else if (SameXmlName(name, QLatin1StringView("StartPageNumber"))) {
        section_.StartPageNumber = XmlToInteger(value);
    } else {
        DorvObjectClass::RestoreAttribute(name, value);
    }
}

void DorvSystemCommonDataClass::RestoreObject(std::unique_ptr<DorvObjectClass> object)
{
    if (TakeChildOfKind(applicationSettings_, object)) {
        return;
    }
    if (dynamic_cast<DorvLastScreenPositionClass*>(object.get())) {
        // Placements beyond the five are discarded.
        if (positionCount_ < pi_Count) {
            TakeChildOfKind(positions_[static_cast<size_t>(positionCount_++)], object);
        }
        return;
    }
    if (TakeChildOfKind(scheduleViewData_, object) || TakeChildOfKind(floatingMarkViewer_, object)) {
        return;
    }
    DorvObjectClass::RestoreObject(std::move(object));
}

void DorvSystemCommonDataClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    DorvObjectClass::PastePropertiesTo(target, copyName);
    auto* section = dynamic_cast<DorvSystemCommonDataClass*>(&target);
    if (!section) {
        return;
    }
    section->section_.Show3DView = section_.Show3DView;
    section->section_.ShowBitmapView = section_.ShowBitmapView;
    section->SetbeforePageNumber(section_.BeforePageNumber);
    section->SetafterPageNumber(section_.AfterPageNumber);
    section->section_.StartPageNumber = section_.StartPageNumber;
    section->section_.CurrentPageNumber = section_.CurrentPageNumber;
    section->section_.TotalPageCount = section_.TotalPageCount;

    applicationSettings_->PastePropertiesTo(*section->applicationSettings_, true);
    for (size_t i = 0; i < positions_.size(); ++i) {
        positions_[i]->PastePropertiesTo(*section->positions_[i], true);
    }
    // Sections of one class both have a schedule layout or both lack one; a target of another kind
    // without one keeps having none.
    if (scheduleViewData_ && section->scheduleViewData_) {
        scheduleViewData_->PastePropertiesTo(*section->scheduleViewData_, true);
    }
    floatingMarkViewer_->PastePropertiesTo(*section->floatingMarkViewer_, true);
}
