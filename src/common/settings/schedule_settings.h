#pragma once

// The settings sections of the schedules that the settings record keeps beside the module sections:
// a screen layout, a CAD layout and the list of column headers (DorvScheduleSystemDataClass), and its
// two kinds in the record, the revision schedule and the treatment schedule, each of which makes sure
// that its standard headers exist after loading.

#include "common/core/declared_fields.h"
#include "common/core/enum_names.h"
#include "common/core/field_table.h"
#include "common/core/object.h"
#include "common/core/object_list.h"
#include "common/settings/module_settings.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <span>

class DorvRecordIo;
class DorvViewDataClass;
class DorvViewDataCADClass;

// The alignment of a header caption.
enum TAlignment : uint8_t
{
    taLeftJustify,
    taRightJustify,
    taCenter
};
template <>
struct DorvEnumInfo<TAlignment>
{
    static constexpr auto names = DorvSplitNames<taCenter + 1>("taLeftJustify taRightJustify taCenter");
};

struct DorvScheduleHeaderSaveDataType
{
    static constexpr int CaptionTextLength = 60;

    QString CaptionText;
    TAlignment CaptionAlignment = taCenter;

    static const DorvFieldTable<DorvScheduleHeaderSaveDataType>& Fields();
};

// One column header of a schedule: the object's name is the header's long description, the caption is
// what the table prints. Both attributes are always written.
// A paste passes caption text and alignment through the target's setters.
class DorvScheduleHeaderClass : public DorvDeclaredFields<DorvObjectClass, DorvScheduleHeaderSaveDataType>
{
public:
    using Declared::Declared;

    QString GetcaptionText() const { return data_.CaptionText; }
    // Keeps the first 60 characters; marks the header modified on a change only.
    void SetcaptionText(const QString& caption);
    TAlignment GetcaptionAlignment() const { return data_.CaptionAlignment; }
    void SetcaptionAlignment(TAlignment alignment);
};

class DorvScheduleHeaderListClass : public DorvOwnedList<DorvScheduleHeaderClass>
{
public:
    using DorvOwnedList<DorvScheduleHeaderClass>::DorvOwnedList;
};

// The settings of one schedule of the settings record: a section (no record of its own) with the
// screen and print layout, the CAD layout and the column headers, written in that order before the
// section's own children. Restored children: a CAD layout replaces viewDataCAD, a plain layout viewData,
// a header is appended; the rest goes to the section.
class DorvScheduleSystemDataClass
    : public DorvDeclaredParts<DorvSystemCommonDataClass, DorvScheduleSystemDataClass>
{
public:
    DorvScheduleSystemDataClass(DorvCreateKey key, DorvObjectClass* parent);
    ~DorvScheduleSystemDataClass() override;

    DorvViewDataClass* GetviewData() const { return viewData_.get(); }
    DorvViewDataCADClass* GetviewDataCAD() const { return viewDataCAD_.get(); }

    int GetnumberOfScheduleHeaders() const { return headers_->count(); }
    // 1-based; raises EListError outside 1..numberOfScheduleHeaders.
    DorvScheduleHeaderClass* GetScheduleHeader(int index) const { return headers_->GetItem(index); }
    // Appends a header with its defaults and returns it; marks nothing.
    DorvScheduleHeaderClass* CreateAndAddScheduleHeader();

    // Re-creates the header list empty.
    void CreateLists() override;
    void RenumberComponents() override;

protected:
    // A standard header of a schedule: its long description and its caption.
    struct StandardHeader
    {
        const char* name;
        const char* caption;
    };
    // Appends standard headers while there are fewer than `standard` lists, each named and captioned
    // after the row of its new position. Headers already there are left as they are.
    void EnsureStandardHeaders(std::span<const StandardHeader> standard);

private:
    friend Declared;
    // Both layouts, then the headers; a paste puts each of the source's headers onto the target's of
    // the same position (appended when the target has fewer), and further headers of the target stay.
    static const DorvOwnedParts<DorvScheduleSystemDataClass>& Parts();

    std::unique_ptr<DorvViewDataClass> viewData_;
    std::unique_ptr<DorvViewDataCADClass> viewDataCAD_;
    std::unique_ptr<DorvScheduleHeaderListClass> headers_;
};

// The revision-schedule settings; FixUp makes sure of the headers "Revision name", "Revision
// description", "Revision date" and "User Initials".
class DorvRevisionSystemDataClass : public DorvScheduleSystemDataClass
{
public:
    using DorvScheduleSystemDataClass::DorvScheduleSystemDataClass;

    void FixUp() override;
};

// The treatment-schedule settings: both layouts start with the first column 0.1 and the second 0.9
// wide; FixUp makes sure of the headers "Treatment name" and "Treatment description".
class DorvTreatmentSystemDataClass : public DorvScheduleSystemDataClass
{
public:
    DorvTreatmentSystemDataClass(DorvCreateKey key, DorvObjectClass* parent);

    void FixUp() override;
};
