#pragma once

// The column layouts of printed and exported tables (schedules). Widths are fractions of the width of
// the area the table is drawn in (the page's working area when printed). A layout owns the four pens of
// its table, told apart by their marker classes. Each owner keeps one layout for the screen and print
// and one of the CAD subclass for CAD output.
//
// The widths' defaults depend on the layout's class, so that a layout of a subclass compares with (and
// writes against) its own defaults; setters bound the widths, values read from a file are taken as they
// stand.

#include "common/core/declared_fields.h"
#include "common/core/field_table.h"
#include "common/core/object.h"
#include "common/core/owned_parts.h"
#include "common/settings/settings_elements.h"

#include <cstdint>
#include <memory>

// Two widths closer than this are the same.
constexpr double ViewWidthTolerance = 1e-6;

struct DorvViewSaveDataType
{
    double FirstColWidth = 0.1;
    double SecondColWidth = 0.6;
    double ThirdColWidth = 0.1;
    double TotalWidth = 0.9;

    static const DorvFieldTable<DorvViewSaveDataType>& Fields();
    // The widths a layout of the class of `layout` (a DorvViewDataClass) starts with.
    static const DorvViewSaveDataType& DefaultsFor(const DorvObjectClass& layout);
};

// The column layout and the four table pens of one table. Each width is written only when more than
// 1e-6 from its default, each pen only when it has changed (horizontal, vertical, outside, header). A
// paste passes the widths through the target's setters (so bounded), then pastes the four pens with
// their names; a restored pen of one of the four marker classes replaces the pen of its class.
class DorvViewDataClass : public DorvDeclaredFields<DorvObjectClass, DorvViewSaveDataType, DorvViewDataClass>
{
public:
    // The narrowest column the setters allow.
    static constexpr double MinimumColWidth = 0.02;

    DorvViewDataClass(DorvCreateKey key, DorvObjectClass* parent);
    ~DorvViewDataClass() override;

    double GetfirstColWidth() const { return data_.FirstColWidth; }
    double GetsecondColWidth() const { return data_.SecondColWidth; }
    double GetthirdColWidth() const { return data_.ThirdColWidth; }
    double GettotalWidth() const { return data_.TotalWidth; }
    // Nothing happens within 1e-6 of the stored width; otherwise a width below 0.02 (or not a number)
    // is stored as 0.02, and the layout is marked modified.
    void SetfirstColWidth(double width);
    void SetsecondColWidth(double width);
    void SetthirdColWidth(double width);
    // Nothing happens within 1e-6; above 1 (or not a number) stores 1; marks the layout modified.
    void SettotalWidth(double width);

    DorvHorizontalPenClass* GethorizontalLinePen() const { return horizontalLinePen_.get(); }
    DorvVerticalPenClass* GetverticalLinePen() const { return verticalLinePen_.get(); }
    DorvOutsidePenClass* GetoutsideLinePen() const { return outsideLinePen_.get(); }
    DorvHeaderPenClass* GetheaderLinePen() const { return headerLinePen_.get(); }

    // The widths this layout's class starts with.
    virtual const DorvViewSaveDataType& LayoutDefaults() const;
    double DefaultFirstColWidth() const { return LayoutDefaults().FirstColWidth; }
    double DefaultSecondColWidth() const { return LayoutDefaults().SecondColWidth; }
    double DefaultThirdColWidth() const { return LayoutDefaults().ThirdColWidth; }
    double DefaultTotalWidth() const { return LayoutDefaults().TotalWidth; }

protected:
    void AfterCreate() override;
    // The defaults of the schedule layouts, whose second column starts narrow.
    static const DorvViewSaveDataType& NarrowSecondColumnDefaults();

private:
    friend Declared;
    static const DorvOwnedParts<DorvViewDataClass>& Parts();

    std::unique_ptr<DorvHorizontalPenClass> horizontalLinePen_;
    std::unique_ptr<DorvVerticalPenClass> verticalLinePen_;
    std::unique_ptr<DorvOutsidePenClass> outsideLinePen_;
    std::unique_ptr<DorvHeaderPenClass> headerLinePen_;
};

// The same layout, kept for CAD output.
class DorvViewDataCADClass : public DorvViewDataClass
{
public:
    using DorvViewDataClass::DorvViewDataClass;
};

// The fourth column of a schedule layout: the narrowest width its setter allows and its default.
constexpr double MinimumFourtColWidth = 0.2;
constexpr double DefaultFourtColWidthValue = 0.3;

struct DorvScheduleViewSaveDataType
{
    bool ShowScheduleNote = false;
    bool ShowCrossSections = false;
    bool ShowRevisions = false;
    bool ShowWeights = true;
    bool ShowMaterialCost = false;
    bool ShowTreatmentCost = false;
    bool ShowEmbodiedEnergy = false;
    double FourtColWidth = DefaultFourtColWidthValue;
    double DefaultFourtColWidth = 0; // reserved
    bool ShowCriticalOnly = false;
    int32_t MinimumWeightToShow = 1;

    static const DorvFieldTable<DorvScheduleViewSaveDataType>& Fields();
};

// The layout of a member schedule: five columns (the fifth takes what the others leave), the column
// switches, and the weight filter. Switches, the fourth width and the weight filter are written only
// when they differ from their defaults; a paste passes them through the target's setters.
class DorvScheduleViewDataClass : public DorvDeclaredFields<DorvViewDataClass, DorvScheduleViewSaveDataType>
{
public:
    using Declared::Declared;

    bool GetshowScheduleNote() const { return data_.ShowScheduleNote; }
    void SetshowScheduleNote(bool show);
    bool GetshowCrossSections() const { return data_.ShowCrossSections; }
    void SetshowCrossSections(bool show);
    bool GetshowRevisions() const { return data_.ShowRevisions; }
    void SetshowRevisions(bool show);
    bool GetshowWeights() const { return data_.ShowWeights; }
    void SetshowWeights(bool show);
    bool GetshowMaterialCost() const { return data_.ShowMaterialCost; }
    void SetshowMaterialCost(bool show);
    bool GetshowTreatmentCost() const { return data_.ShowTreatmentCost; }
    void SetshowTreatmentCost(bool show);
    bool GetshowEmbodiedEnergy() const { return data_.ShowEmbodiedEnergy; }
    void SetshowEmbodiedEnergy(bool show);
    bool GetshowCriticalOnly() const { return data_.ShowCriticalOnly; }
    void SetshowCriticalOnly(bool show);
    // A member's weight is shown only when it exceeds this many kilograms.
    int32_t GetminimumWeightToShow() const { return data_.MinimumWeightToShow; }
    void SetminimumWeightToShow(int32_t kilograms);
    double GetfourtColWidth() const { return data_.FourtColWidth; }
    // Nothing within 1e-6; below 0.2 (or not a number) stores 0.2; marks the layout modified.
    void SetfourtColWidth(double width);
    // 1 less the first four widths; not stored.
    double GetfifthColWidth() const;

    const DorvViewSaveDataType& LayoutDefaults() const override { return NarrowSecondColumnDefaults(); }
};

// The member schedule's layout for CAD output.
class DorvScheduleViewDataCADClass : public DorvScheduleViewDataClass
{
public:
    using DorvScheduleViewDataClass::DorvScheduleViewDataClass;
};

struct TavioConnectionScheduleViewSaveDataType
{
    bool ShowScheduleNote = false;
    bool ShowPicture = false;
    double FourtColWidth = DefaultFourtColWidthValue;
    double DefaultFourtColWidth = 0; // reserved

    static const DorvFieldTable<TavioConnectionScheduleViewSaveDataType>& Fields();
};

// The layout of the connection schedule of the Tavio product features; kept so that files holding it
// can be read. The switches are written only when on, the width only when it differs from its default;
// a paste passes all three through the target's setters.
class TavioConnectionScheduleViewDataClass
    : public DorvDeclaredFields<DorvViewDataClass, TavioConnectionScheduleViewSaveDataType>
{
public:
    using Declared::Declared;

    bool GetshowScheduleNote() const { return data_.ShowScheduleNote; }
    void SetshowScheduleNote(bool show);
    bool GetshowPicture() const { return data_.ShowPicture; }
    void SetshowPicture(bool show);
    double GetfourtColWidth() const { return data_.FourtColWidth; }
    // Bounded as the member schedule's fourth width.
    void SetfourtColWidth(double width);

    const DorvViewSaveDataType& LayoutDefaults() const override { return NarrowSecondColumnDefaults(); }
};

// The layout of the fixing schedule of the Tavio product features.
class TavioFixingScheduleViewDataClass : public TavioConnectionScheduleViewDataClass
{
public:
    using TavioConnectionScheduleViewDataClass::TavioConnectionScheduleViewDataClass;
};
