#include "common/settings/view_settings.h"

#include <array>
#include <cmath>

namespace {

bool SameWidth(double a, double b)
{
    return std::abs(a - b) <= ViewWidthTolerance;
}

// Stores `width` into `field` unless it is within the tolerance of the stored one; a width below
// `minimum`, or one that is not a number, is stored as `minimum`. True when something was stored.
bool StoreWidthAtLeast(double& field, double width, double minimum)
{
    if (SameWidth(width, field)) {
        return false;
    }
    field = std::isnan(width) || width < minimum ? minimum : width;
    return true;
}

template <class Record, class Value>
void StoreMarked(DorvObjectClass& object, Record& record, Value Record::*field, Value value)
{
    if (record.*field != value) {
        record.*field = value;
        object.SetModified();
    }
}

} // namespace

// -------------------- DorvViewDataClass --------------------

DorvViewDataClass::DorvViewDataClass(DorvCreateKey key, DorvObjectClass* parent)
    : Declared(key, parent), horizontalLinePen_(DorvCreate<DorvHorizontalPenClass>(this)),
      verticalLinePen_(DorvCreate<DorvVerticalPenClass>(this)),
      outsideLinePen_(DorvCreate<DorvOutsidePenClass>(this)),
      headerLinePen_(DorvCreate<DorvHeaderPenClass>(this))
{}

DorvViewDataClass::~DorvViewDataClass() = default;

const DorvViewSaveDataType& DorvViewDataClass::LayoutDefaults() const
{
    return DorvViewSaveDataType::Fields().defaults();
}

const DorvViewSaveDataType& DorvViewDataClass::NarrowSecondColumnDefaults()
{
    static const DorvViewSaveDataType defaults = [] {
        DorvViewSaveDataType narrow;
        narrow.SecondColWidth = 0.1;
        return narrow;
    }();
    return defaults;
}

const DorvViewSaveDataType& DorvViewSaveDataType::DefaultsFor(const DorvObjectClass& layout)
{
    return static_cast<const DorvViewDataClass&>(layout).LayoutDefaults();
}

void DorvViewDataClass::AfterCreate()
{
    Declared::AfterCreate();
    data_ = LayoutDefaults();
}

void DorvViewDataClass::SetfirstColWidth(double width)
{
    if (StoreWidthAtLeast(data_.FirstColWidth, width, MinimumColWidth)) {
        SetModified();
    }
}

void DorvViewDataClass::SetsecondColWidth(double width)
{
    if (StoreWidthAtLeast(data_.SecondColWidth, width, MinimumColWidth)) {
        SetModified();
    }
}

void DorvViewDataClass::SetthirdColWidth(double width)
{
    if (StoreWidthAtLeast(data_.ThirdColWidth, width, MinimumColWidth)) {
        SetModified();
    }
}

void DorvViewDataClass::SettotalWidth(double width)
{
    if (SameWidth(width, data_.TotalWidth)) {
        return;
    }
    data_.TotalWidth = std::isnan(width) || width > 1 ? 1 : width;
    SetModified();
}

// -------------------- DorvScheduleViewDataClass --------------------

void DorvScheduleViewDataClass::SetshowScheduleNote(bool show)
{
    StoreMarked(*this, data_, &DorvScheduleViewSaveDataType::ShowScheduleNote, show);
}

void DorvScheduleViewDataClass::SetshowCrossSections(bool show)
{
    StoreMarked(*this, data_, &DorvScheduleViewSaveDataType::ShowCrossSections, show);
}

void DorvScheduleViewDataClass::SetshowRevisions(bool show)
{
    StoreMarked(*this, data_, &DorvScheduleViewSaveDataType::ShowRevisions, show);
}

void DorvScheduleViewDataClass::SetshowWeights(bool show)
{
    StoreMarked(*this, data_, &DorvScheduleViewSaveDataType::ShowWeights, show);
}

void DorvScheduleViewDataClass::SetshowMaterialCost(bool show)
{
    StoreMarked(*this, data_, &DorvScheduleViewSaveDataType::ShowMaterialCost, show);
}

void DorvScheduleViewDataClass::SetshowTreatmentCost(bool show)
{
    StoreMarked(*this, data_, &DorvScheduleViewSaveDataType::ShowTreatmentCost, show);
}

void DorvScheduleViewDataClass::SetshowEmbodiedEnergy(bool show)
{
    StoreMarked(*this, data_, &DorvScheduleViewSaveDataType::ShowEmbodiedEnergy, show);
}

void DorvScheduleViewDataClass::SetshowCriticalOnly(bool show)
{
    StoreMarked(*this, data_, &DorvScheduleViewSaveDataType::ShowCriticalOnly, show);
}

void DorvScheduleViewDataClass::SetminimumWeightToShow(int32_t kilograms)
{
    StoreMarked(*this, data_, &DorvScheduleViewSaveDataType::MinimumWeightToShow, kilograms);
}

void DorvScheduleViewDataClass::SetfourtColWidth(double width)
{
    if (StoreWidthAtLeast(data_.FourtColWidth, width, MinimumFourtColWidth)) {
        SetModified();
    }
}

double DorvScheduleViewDataClass::GetfifthColWidth() const
{
    return 1 - GetfirstColWidth() - GetsecondColWidth() - GetthirdColWidth() - data_.FourtColWidth;
}

// -------------------- TavioConnectionScheduleViewDataClass --------------------

void TavioConnectionScheduleViewDataClass::SetshowScheduleNote(bool show)
{
    StoreMarked(*this, data_, &TavioConnectionScheduleViewSaveDataType::ShowScheduleNote, show);
}

void TavioConnectionScheduleViewDataClass::SetshowPicture(bool show)
{
    StoreMarked(*this, data_, &TavioConnectionScheduleViewSaveDataType::ShowPicture, show);
}

void TavioConnectionScheduleViewDataClass::SetfourtColWidth(double width)
{
    if (StoreWidthAtLeast(data_.FourtColWidth, width, MinimumFourtColWidth)) {
        SetModified();
    }
}

namespace {

using View = DorvViewSaveDataType;
using ViewClass = DorvViewDataClass;

constexpr std::array<DorvFieldRow<View>, 4> viewFields{{
    {"FirstColWidth", nullptr, dfr_File, dcr_Setter, DorvField<&View::FirstColWidth>(), dww_NotDefault,
     DorvPasteBy<ViewClass, &ViewClass::SetfirstColWidth, &View::FirstColWidth>()},
    {"SecondColWidth", nullptr, dfr_File, dcr_Setter, DorvField<&View::SecondColWidth>(), dww_NotDefault,
     DorvPasteBy<ViewClass, &ViewClass::SetsecondColWidth, &View::SecondColWidth>()},
    {"ThirdColWidth", nullptr, dfr_File, dcr_Setter, DorvField<&View::ThirdColWidth>(), dww_NotDefault,
     DorvPasteBy<ViewClass, &ViewClass::SetthirdColWidth, &View::ThirdColWidth>()},
    {"TotalWidth", nullptr, dfr_File, dcr_Setter, DorvField<&View::TotalWidth>(), dww_NotDefault,
     DorvPasteBy<ViewClass, &ViewClass::SettotalWidth, &View::TotalWidth>()},
}};

using Schedule = DorvScheduleViewSaveDataType;
using ScheduleView = DorvScheduleViewDataClass;

// What the schedule shows of the members (critical only, the weight filter) leaves the layout unchanged.
constexpr std::array<DorvFieldRow<Schedule>, 11> scheduleFields{{
    {"ShowScheduleNote", nullptr, dfr_File, dcr_Setter, DorvField<&Schedule::ShowScheduleNote>(),
     dww_NotDefault,
     DorvPasteBy<ScheduleView, &ScheduleView::SetshowScheduleNote, &Schedule::ShowScheduleNote>()},
    {"ShowCrossSections", nullptr, dfr_File, dcr_Setter, DorvField<&Schedule::ShowCrossSections>(),
     dww_NotDefault,
     DorvPasteBy<ScheduleView, &ScheduleView::SetshowCrossSections, &Schedule::ShowCrossSections>()},
    {"ShowRevisions", nullptr, dfr_File, dcr_Setter, DorvField<&Schedule::ShowRevisions>(), dww_NotDefault,
     DorvPasteBy<ScheduleView, &ScheduleView::SetshowRevisions, &Schedule::ShowRevisions>()},
    {"ShowWeights", nullptr, dfr_File, dcr_Setter, DorvField<&Schedule::ShowWeights>(), dww_NotDefault,
     DorvPasteBy<ScheduleView, &ScheduleView::SetshowWeights, &Schedule::ShowWeights>()},
    {"ShowMaterialCost", nullptr, dfr_File, dcr_Setter, DorvField<&Schedule::ShowMaterialCost>(),
     dww_NotDefault,
     DorvPasteBy<ScheduleView, &ScheduleView::SetshowMaterialCost, &Schedule::ShowMaterialCost>()},
    {"ShowTreatmentCost", nullptr, dfr_File, dcr_Setter, DorvField<&Schedule::ShowTreatmentCost>(),
     dww_NotDefault,
     DorvPasteBy<ScheduleView, &ScheduleView::SetshowTreatmentCost, &Schedule::ShowTreatmentCost>()},
    {"ShowEmbodiedEnergy", nullptr, dfr_File, dcr_Setter, DorvField<&Schedule::ShowEmbodiedEnergy>(),
     dww_NotDefault,
     DorvPasteBy<ScheduleView, &ScheduleView::SetshowEmbodiedEnergy, &Schedule::ShowEmbodiedEnergy>()},
    {"FourtColWidth", nullptr, dfr_File, dcr_Setter, DorvField<&Schedule::FourtColWidth>(), dww_NotDefault,
     DorvPasteBy<ScheduleView, &ScheduleView::SetfourtColWidth, &Schedule::FourtColWidth>()},
    {"DefaultFourtColWidth", nullptr, dfr_RunTime, dcr_Keep, DorvField<&Schedule::DefaultFourtColWidth>()},
    {"ShowCriticalOnly", nullptr, dfr_File, dcr_Setter, DorvField<&Schedule::ShowCriticalOnly>(),
     dww_NotDefault,
     DorvPasteBy<ScheduleView, &ScheduleView::SetshowCriticalOnly, &Schedule::ShowCriticalOnly>(), nullptr,
     dff_NotChanging},
    {"MinimumWeightToShow", nullptr, dfr_File, dcr_Setter, DorvField<&Schedule::MinimumWeightToShow>(),
     dww_NotDefault,
     DorvPasteBy<ScheduleView, &ScheduleView::SetminimumWeightToShow, &Schedule::MinimumWeightToShow>(),
     nullptr, dff_NotChanging},
}};

using Tavio = TavioConnectionScheduleViewSaveDataType;
using TavioView = TavioConnectionScheduleViewDataClass;

constexpr std::array<DorvFieldRow<Tavio>, 4> tavioFields{{
    {"ShowScheduleNote", nullptr, dfr_File, dcr_Setter, DorvField<&Tavio::ShowScheduleNote>(), dww_NotDefault,
     DorvPasteBy<TavioView, &TavioView::SetshowScheduleNote, &Tavio::ShowScheduleNote>()},
    {"ShowPicture", nullptr, dfr_File, dcr_Setter, DorvField<&Tavio::ShowPicture>(), dww_NotDefault,
     DorvPasteBy<TavioView, &TavioView::SetshowPicture, &Tavio::ShowPicture>()},
    {"FourtColWidth", nullptr, dfr_File, dcr_Setter, DorvField<&Tavio::FourtColWidth>(), dww_NotDefault,
     DorvPasteBy<TavioView, &TavioView::SetfourtColWidth, &Tavio::FourtColWidth>()},
    {"DefaultFourtColWidth", nullptr, dfr_RunTime, dcr_Keep, DorvField<&Tavio::DefaultFourtColWidth>()},
}};

} // namespace

const DorvFieldTable<View>& DorvViewSaveDataType::Fields()
{
    static const DorvFieldTable<View> table("DorvViewDataClass", viewFields);
    return table;
}

const DorvOwnedParts<DorvViewDataClass>& DorvViewDataClass::Parts()
{
    // Pens have no name of their own to keep: a paste copies them whole.
    static constexpr DorvOwnedPart<ViewClass> parts[] = {
        DorvOwnedSlot<&ViewClass::horizontalLinePen_>("horizontalLinePen", dow_WhenChanged, true, dop_Child,
                                                      don_Always),
        DorvOwnedSlot<&ViewClass::verticalLinePen_>("verticalLinePen", dow_WhenChanged, true, dop_Child,
                                                    don_Always),
        DorvOwnedSlot<&ViewClass::outsideLinePen_>("outsideLinePen", dow_WhenChanged, true, dop_Child,
                                                   don_Always),
        DorvOwnedSlot<&ViewClass::headerLinePen_>("headerLinePen", dow_WhenChanged, true, dop_Child,
                                                  don_Always),
    };
    static constexpr DorvOwnedParts<ViewClass> table(parts);
    return table;
}

const DorvFieldTable<Schedule>& DorvScheduleViewSaveDataType::Fields()
{
    static const DorvFieldTable<Schedule> table("DorvScheduleViewDataClass", scheduleFields);
    return table;
}

const DorvFieldTable<Tavio>& TavioConnectionScheduleViewSaveDataType::Fields()
{
    static const DorvFieldTable<Tavio> table("TavioConnectionScheduleViewDataClass", tavioFields);
    return table;
}
