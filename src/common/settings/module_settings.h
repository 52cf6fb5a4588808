#pragma once

// The settings section that every module keeps in the settings record (DorvSystemCommonDataClass), with
// the parts every section has: the module's application settings (mark ordering, main and schedule
// window placement), five remembered window placements, and the settings of the floating mark list.
//
// A section and its application settings create all their children with defaults when they are made,
// so they always have them; a data file or a snapshot replaces them by the restored ones. Several
// children of one class (the window placements) are told apart by the order they arrive in.

#include "common/core/declared_fields.h"
#include "common/core/editing_types.h"
#include "common/core/field_table.h"
#include "common/core/object.h"
#include "common/core/owned_parts.h"
#include "common/settings/settings_elements.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class DorvProgressClass;
class DorvScheduleViewDataClass;

// -------------------- Application settings of a module --------------------

// The order in which a module lists, schedules or prints its marks.
enum DorvMarkOrder : int32_t
{
    mo_AsEntered = 0,
    mo_Alphabetical = 1,
    mo_DateAndTime = 2
};

struct DorvApplicationSettingsSaveDataType
{
    int32_t DisplayInOrder = mo_AsEntered;
    int32_t ScheduleInOrder = mo_AsEntered;
    int32_t PrintInOrder = mo_AsEntered;
    bool FullExpandMarks = false;

    static const DorvFieldTable<DorvApplicationSettingsSaveDataType>& Fields();
};

// The mark ordering of one module and the placements of its main window (lastScreenPosition) and of its
// schedule viewer (lastSchedulePosition). Restored placements fill the main window first, then the
// schedule viewer; later ones are discarded. All four attributes are always written, then both
// placements. A paste copies the four fields, then both placements with their names.
class DorvApplicationSettingsClass
    : public DorvDeclaredFields<DorvObjectClass, DorvApplicationSettingsSaveDataType,
                                DorvApplicationSettingsClass>
{
public:
    DorvApplicationSettingsClass(DorvCreateKey key, DorvObjectClass* parent);
    ~DorvApplicationSettingsClass() override;

    // The orders take the values of DorvMarkOrder; the properties write without change marks.
    int32_t GetdisplayInOrder() const { return data_.DisplayInOrder; }
    void SetdisplayInOrder(int32_t order) { data_.DisplayInOrder = order; }
    int32_t GetscheduleInOrder() const { return data_.ScheduleInOrder; }
    void SetscheduleInOrder(int32_t order) { data_.ScheduleInOrder = order; }
    int32_t GetprintInOrder() const { return data_.PrintInOrder; }
    void SetprintInOrder(int32_t order) { data_.PrintInOrder = order; }
    bool GetfullExpandMarks() const { return data_.FullExpandMarks; }
    void SetfullExpandMarks(bool expand) { data_.FullExpandMarks = expand; }

    DorvLastScreenPositionClass* GetlastScreenPosition() const { return positions_[0].get(); }
    DorvLastScreenPositionClass* GetlastSchedulePosition() const { return positions_[1].get(); }

    // Imports the main window placement and the display and print orders from the older INI settings
    // files "Dorvsys.sys" and "Dorvprogram.sys" in `folder`; a missing file or key gives its default.
    void LoadFromIniFiles(const QString& folder, DorvProgressClass* progress);

private:
    friend Declared;
    static const DorvOwnedParts<DorvApplicationSettingsClass>& Parts();

    // The main window's placement, then the schedule viewer's.
    std::array<std::unique_ptr<DorvLastScreenPositionClass>, 2> positions_;
    int positionCount_ = 0; // placements restored so far; not saved
};

// The application settings of the front-page module's page (STD form) editor: its placement is the
// editor's window and its display order the order of the STD forms. A class of its own so that it is
// restored into its own field.
class DorvApplicationSettingsSTDClass : public DorvApplicationSettingsClass
{
public:
    using DorvApplicationSettingsClass::DorvApplicationSettingsClass;
};

// -------------------- Floating mark list --------------------

// The integer settings of the floating mark list, in record order.
enum DorvFloatingMarkInteger : uint8_t
{
    fmi_ListLeft,
    fmi_ListTop,
    fmi_ListWidth,
    fmi_ListHeight,
    fmi_DependencyType,
    fmi_ColumnWidth0, // ... to fmi_ColumnWidth0 + 8
    fmi_Count = fmi_ColumnWidth0 + 9
};

// The switches of the floating mark list, in record order.
enum DorvFloatingMarkSwitch : uint8_t
{
    fms_ListVisible,
    fms_ShowSize,
    fms_ShowDescription,
    fms_ShowReactions,
    fms_ShowFrameSets,
    fms_ShowEngineer,
    fms_ShowDate,
    fms_Count
};

struct DorvFloatingMarkViewerSaveDataType
{
    static constexpr int ColumnCount = 9;

    int32_t ListLeft = 100;
    int32_t ListTop = 10;
    int32_t ListWidth = 500;
    int32_t ListHeight = 500;
    int32_t DependencyType = 0;
    int32_t ColumnWidth0 = 120;
    int32_t ColumnWidth1 = 120;
    int32_t ColumnWidth2 = 120;
    int32_t ColumnWidth3 = 120;
    int32_t ColumnWidth4 = 120;
    int32_t ColumnWidth5 = 120;
    int32_t ColumnWidth6 = 120;
    int32_t ColumnWidth7 = 120;
    int32_t ColumnWidth8 = 120;
    bool ListVisible = false;
    bool ShowSize = true;
    bool ShowDescription = true;
    bool ShowReactions = false;
    bool ShowFrameSets = false;
    bool ShowEngineer = false;
    bool ShowDate = false;

    static const DorvFieldTable<DorvFloatingMarkViewerSaveDataType>& Fields();
    // The fields by DorvFloatingMarkInteger and DorvFloatingMarkSwitch.
    static int32_t DorvFloatingMarkViewerSaveDataType::*IntegerField(DorvFloatingMarkInteger field);
    static bool DorvFloatingMarkViewerSaveDataType::*SwitchField(DorvFloatingMarkSwitch field);
};

// The settings of a module's floating mark list: window placement, what column 3 lists (0 the marks the
// reactions are applied to, 1 the marks the mark depends on), nine column widths and what is shown.
// Properties read and write the fields without change marks; each attribute is written only when it
// differs from its default. A paste copies every field directly.
class DorvFloatingMarkViewerClass
    : public DorvDeclaredFields<DorvObjectClass, DorvFloatingMarkViewerSaveDataType>
{
public:
    using Declared::Declared;

    int32_t GetInteger(DorvFloatingMarkInteger field) const { return data_.*Record::IntegerField(field); }
    void SetInteger(DorvFloatingMarkInteger field, int32_t value)
    {
        data_.*Record::IntegerField(field) = value;
    }
    bool GetSwitch(DorvFloatingMarkSwitch field) const { return data_.*Record::SwitchField(field); }
    void SetSwitch(DorvFloatingMarkSwitch field, bool value) { data_.*Record::SwitchField(field) = value; }

    int32_t GetlistLeft() const { return GetInteger(fmi_ListLeft); }
    void SetlistLeft(int32_t value) { SetInteger(fmi_ListLeft, value); }
    int32_t GetlistTop() const { return GetInteger(fmi_ListTop); }
    void SetlistTop(int32_t value) { SetInteger(fmi_ListTop, value); }
    int32_t GetlistWidth() const { return GetInteger(fmi_ListWidth); }
    void SetlistWidth(int32_t value) { SetInteger(fmi_ListWidth, value); }
    int32_t GetlistHeight() const { return GetInteger(fmi_ListHeight); }
    void SetlistHeight(int32_t value) { SetInteger(fmi_ListHeight, value); }
    int32_t GetdependencyType() const { return GetInteger(fmi_DependencyType); }
    void SetdependencyType(int32_t value) { SetInteger(fmi_DependencyType, value); }
    // Column 0 to 8; any other column reads 0 and is not written.
    int32_t GetcolumnWidth(int column) const;
    void SetcolumnWidth(int column, int32_t width);
    bool GetlistVisible() const { return GetSwitch(fms_ListVisible); }
    void SetlistVisible(bool value) { SetSwitch(fms_ListVisible, value); }
    bool GetshowSize() const { return GetSwitch(fms_ShowSize); }
    void SetshowSize(bool value) { SetSwitch(fms_ShowSize, value); }
    bool GetshowDescription() const { return GetSwitch(fms_ShowDescription); }
    void SetshowDescription(bool value) { SetSwitch(fms_ShowDescription, value); }
    bool GetshowReactions() const { return GetSwitch(fms_ShowReactions); }
    void SetshowReactions(bool value) { SetSwitch(fms_ShowReactions, value); }
    bool GetshowFrameSets() const { return GetSwitch(fms_ShowFrameSets); }
    void SetshowFrameSets(bool value) { SetSwitch(fms_ShowFrameSets, value); }
    bool GetshowEngineer() const { return GetSwitch(fms_ShowEngineer); }
    void SetshowEngineer(bool value) { SetSwitch(fms_ShowEngineer, value); }
    bool GetshowDate() const { return GetSwitch(fms_ShowDate); }
    void SetshowDate(bool value) { SetSwitch(fms_ShowDate, value); }

private:
    using Record = DorvFloatingMarkViewerSaveDataType;
};

// -------------------- Module settings section --------------------

struct DorvSystemCommonSaveDataType
{
    static constexpr int PageTextLength = 5;

    bool Show3DView = false;
    bool ShowBitmapView = false;
    QString BeforePageNumber = QStringLiteral("C");
    QString AfterPageNumber;
    int32_t StartPageNumber = 1;
    int32_t CurrentPageNumber = 0;
    int32_t TotalPageCount = 0;

    static const DorvFieldTable<DorvSystemCommonSaveDataType>& Fields();
};

// The base of every module's settings section: view switches, page-number texts and print counters,
// the application settings, five window placements, the floating mark list settings and, in the
// sections whose modules schedule members, the schedule layout.
//
// The five attributes are always written; the page number and count are kept in snapshots only. The
// children follow in the order below, the floating list settings only when they differ from their
// defaults. Restored children go by class: application settings replace applicationSettings; window
// placements fill, in the order they arrive, viewBitmapPosition, viewMemDetPositionS,
// viewMemDetPositionD, viewModDetPositionS and viewModDetPositionD (a sixth is discarded); a schedule
// layout replaces scheduleViewData; floating list settings replace floatingMarkViewer; anything else is
// discarded. Subclasses take their own children first and pass the others here. A paste passes the page
// texts through the target's setters and copies the other fields, then pastes every child with its name
// (the schedule layout when both have one).
class DorvSystemCommonDataClass
    : public DorvDeclaredFields<DorvObjectClass, DorvSystemCommonSaveDataType, DorvSystemCommonDataClass>
{
public:
    // The window placements of a section, in the order they are written and restored.
    enum PositionIndex
    {
        pi_ViewBitmap,
        pi_ViewMemDetS,
        pi_ViewMemDetD,
        pi_ViewModDetS,
        pi_ViewModDetD,
        pi_Count
    };

    DorvSystemCommonDataClass(DorvCreateKey key, DorvObjectClass* parent);
    ~DorvSystemCommonDataClass() override;

    bool Getshow3DView() const { return data_.Show3DView; }
    void Setshow3DView(bool show) { data_.Show3DView = show; }
    bool GetshowBitmapView() const { return data_.ShowBitmapView; }
    void SetshowBitmapView(bool show) { data_.ShowBitmapView = show; }
    QString GetbeforePageNumber() const { return data_.BeforePageNumber; }
    // Keeps the first 5 characters; marks the section modified on a change only.
    void SetbeforePageNumber(const QString& text);
    QString GetafterPageNumber() const { return data_.AfterPageNumber; }
    void SetafterPageNumber(const QString& text);
    int32_t GetstartPageNumber() const { return data_.StartPageNumber; }
    void SetstartPageNumber(int32_t page) { data_.StartPageNumber = page; }
    int32_t GetcurrentPageNumber() const { return data_.CurrentPageNumber; }
    void SetcurrentPageNumber(int32_t page) { data_.CurrentPageNumber = page; }
    int32_t GettotalPageCount() const { return data_.TotalPageCount; }
    void SettotalPageCount(int32_t count) { data_.TotalPageCount = count; }

    // The before-text, the current page number in decimal and the after-text, with nothing between.
    QString GetpageString() const;
    // One more page printed: the page number and the page count go up by 1.
    void UpdatePrintingCounters();
    // How many of the three hot-key commands the module offers.
    int GetnumberOfHotKeys() const;

    DorvApplicationSettingsClass* GetapplicationSettings() const { return applicationSettings_.get(); }
    DorvLastScreenPositionClass* GetPosition(PositionIndex index) const { return positions_[index].get(); }
    DorvLastScreenPositionClass* GetviewBitmapPosition() const { return GetPosition(pi_ViewBitmap); }
    DorvLastScreenPositionClass* GetviewMemDetPositionS() const { return GetPosition(pi_ViewMemDetS); }
    DorvLastScreenPositionClass* GetviewMemDetPositionD() const { return GetPosition(pi_ViewMemDetD); }
    DorvLastScreenPositionClass* GetviewModDetPositionS() const { return GetPosition(pi_ViewModDetS); }
    DorvLastScreenPositionClass* GetviewModDetPositionD() const { return GetPosition(pi_ViewModDetD); }
    DorvFloatingMarkViewerClass* GetfloatingMarkViewer() const { return floatingMarkViewer_.get(); }
    // nullptr unless the module's section made one.
    DorvScheduleViewDataClass* GetscheduleViewData() const { return scheduleViewData_.get(); }

    // The hot-key commands the module offers; the base offers none.
    virtual HotKeySetType GethotKeySet() const { return {}; }
    // Imports the section from the older INI settings files in `folder`: Show3DView from "Dorvsys.sys",
    // BeforePageNumber from "Dorvprogram.sys", then the application settings. Missing files and keys
    // give their defaults; nothing raises. Sections that read more keys extend it and call this.
    virtual void LoadFromFile(const QString& folder, DorvProgressClass* progress);

protected:
    // For the sections whose modules schedule members: gives the section its schedule layout.
    void SetscheduleViewData(std::unique_ptr<DorvScheduleViewDataClass> viewData);

private:
    friend Declared;
    static const DorvOwnedParts<DorvSystemCommonDataClass>& Parts();

    std::unique_ptr<DorvApplicationSettingsClass> applicationSettings_;
    std::array<std::unique_ptr<DorvLastScreenPositionClass>, pi_Count> positions_;
    std::unique_ptr<DorvFloatingMarkViewerClass> floatingMarkViewer_;
    std::unique_ptr<DorvScheduleViewDataClass> scheduleViewData_;
    int positionCount_ = 0; // placements restored so far; not saved
};
