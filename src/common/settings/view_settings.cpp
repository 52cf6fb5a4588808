#include "common/settings/view_settings.h"

#include "common/core/dorv_stream.h"
#include "common/core/save_record.h"
#include "common/core/xml_values.h"
#include "common/core/xml_writer.h"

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

// The writing and reading of one width attribute, written only when it differs from its default.
void AddWidthAttribute(DorvXmlAttributes& attributes, const char* name, double width, double defaultWidth)
{
    if (!SameWidth(width, defaultWidth)) {
        attributes.setAttribute(QLatin1StringView(name), XmlRealText(width));
    }
}

// The column switches of a member schedule layout, in the order they are written, with their defaults.
struct ScheduleSwitch
{
    const char* name;
    bool DorvScheduleViewSaveDataType::*field;
    bool defaultValue;
};
constexpr std::array<ScheduleSwitch, 7> ScheduleColumnSwitches{{
    {"ShowScheduleNote", &DorvScheduleViewSaveDataType::ShowScheduleNote, false},
    {"ShowCrossSections", &DorvScheduleViewSaveDataType::ShowCrossSections, false},
    {"ShowRevisions", &DorvScheduleViewSaveDataType::ShowRevisions, false},
    {"ShowWeights", &DorvScheduleViewSaveDataType::ShowWeights, true},
    {"ShowMaterialCost", &DorvScheduleViewSaveDataType::ShowMaterialCost, false},
    {"ShowTreatmentCost", &DorvScheduleViewSaveDataType::ShowTreatmentCost, false},
    {"ShowEmbodiedEnergy", &DorvScheduleViewSaveDataType::ShowEmbodiedEnergy, false},
}};
constexpr int32_t DefaultMinimumWeightToShow = 1;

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

void DorvViewSaveDataType::Transfer(DorvRecordIo& io)
{
    io.Double(FirstColWidth);
    io.Double(SecondColWidth);
    io.Double(ThirdColWidth);
    io.Double(TotalWidth);
}

DorvViewDataClass::DorvViewDataClass(DorvCreateKey key, DorvObjectClass* parent)
    : DorvObjectClass(key, parent), horizontalLinePen_(DorvCreate<DorvHorizontalPenClass>(this)),
      verticalLinePen_(DorvCreate<DorvVerticalPenClass>(this)),
      outsideLinePen_(DorvCreate<DorvOutsidePenClass>(this)),
      headerLinePen_(DorvCreate<DorvHeaderPenClass>(this))
{}

DorvViewDataClass::~DorvViewDataClass() = default;

void DorvViewDataClass::AfterCreate()
{
    DorvObjectClass::AfterCreate();
    view_.FirstColWidth = DefaultFirstColWidth();
    view_.SecondColWidth = DefaultSecondColWidth();
    view_.ThirdColWidth = DefaultThirdColWidth();
    view_.TotalWidth = DefaultTotalWidth();
}

void DorvViewDataClass::SetfirstColWidth(double width)
{
    if (StoreWidthAtLeast(view_.FirstColWidth, width, MinimumColWidth)) {
        SetModified();
    }
}

void DorvViewDataClass::SetsecondColWidth(double width)
{
    if (StoreWidthAtLeast(view_.SecondColWidth, width, MinimumColWidth)) {
        SetModified();
    }
}

void DorvViewDataClass::SetthirdColWidth(double width)
{
    if (StoreWidthAtLeast(view_.ThirdColWidth, width, MinimumColWidth)) {
        SetModified();
    }
}

void DorvViewDataClass::SettotalWidth(double width)
{
    if (SameWidth(width, view_.TotalWidth)) {
        return;
    }
    view_.TotalWidth = std::isnan(width) || width > 1 ? 1 : width;
    SetModified();
}

void DorvViewDataClass::SaveObjects(DorvStream& stream)
{
    horizontalLinePen_->SaveIt(stream);
    verticalLinePen_->SaveIt(stream);
    outsideLinePen_->SaveIt(stream);
    headerLinePen_->SaveIt(stream);
    DorvObjectClass::SaveObjects(stream);
}

bool DorvViewDataClass::GethasChanged() const
{
    return DorvObjectClass::GethasChanged() || horizontalLinePen_->GethasChanged() ||
           verticalLinePen_->GethasChanged() || outsideLinePen_->GethasChanged() ||
           headerLinePen_->GethasChanged() || !SameWidth(view_.FirstColWidth, DefaultFirstColWidth()) ||
           !SameWidth(view_.SecondColWidth, DefaultSecondColWidth()) ||
           !SameWidth(view_.ThirdColWidth, DefaultThirdColWidth()) ||
           !SameWidth(view_.TotalWidth, DefaultTotalWidth());
}

void DorvViewDataClass::RestoreIt(DorvObjectClass* parent, DorvStream& stream)
{
    DorvObjectClass::RestoreIt(parent, stream);
    ReadSaveRecord(stream, "DorvViewDataClass", [this](DorvRecordIo& io) { view_.Transfer(io); });
}

void DorvViewDataClass::SaveIt(DorvStream& stream)
{
    DorvObjectClass::SaveIt(stream);
    WriteSaveRecord(stream, [this](DorvRecordIo& io) { view_.Transfer(io); });
}

void DorvViewDataClass::SaveXMLAttributes(DorvXmlAttributes& attributes)
{
    DorvObjectClass::SaveXMLAttributes(attributes);
    AddWidthAttribute(attributes, "FirstColWidth", view_.FirstColWidth, DefaultFirstColWidth());
    AddWidthAttribute(attributes, "SecondColWidth", view_.SecondColWidth, DefaultSecondColWidth());
    AddWidthAttribute(attributes, "ThirdColWidth", view_.ThirdColWidth, DefaultThirdColWidth());
    AddWidthAttribute(attributes, "TotalWidth", view_.TotalWidth, DefaultTotalWidth());
}

void DorvViewDataClass::SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress)
{
    DorvObjectClass::SaveXMLObjects(writer, progress);
    for (DorvPenClass* pen : {static_cast<DorvPenClass*>(horizontalLinePen_.get()),
                              static_cast<DorvPenClass*>(verticalLinePen_.get()),
                              static_cast<DorvPenClass*>(outsideLinePen_.get()),
                              static_cast<DorvPenClass*>(headerLinePen_.get())}) {
        if (pen->GethasChanged()) {
            pen->SaveToXML(writer);
        }
    }
}

void DorvViewDataClass::RestoreAttribute(const QString& name, const QString& value)
{
    if (SameXmlName(name, QLatin1StringView("FirstColWidth"))) {
        view_.FirstColWidth = XmlToReal(value);
    } else if (SameXmlName(name, QLatin1StringView("SecondColWidth"))) {
        view_.SecondColWidth = XmlToReal(value);
    } else if (SameXmlName(name, QLatin1StringView("ThirdColWidth"))) {
        view_.ThirdColWidth = XmlToReal(value);
    } else if (SameXmlName(name, QLatin1StringView("TotalWidth"))) {
        view_.TotalWidth = XmlToReal(value);
    } else {
        DorvObjectClass::RestoreAttribute(name, value);
    }
}

void DorvViewDataClass::RestoreObject(std::unique_ptr<DorvObjectClass> object)
{
    if (TakeChildOfClass(horizontalLinePen_, object) || TakeChildOfClass(verticalLinePen_, object) ||
        TakeChildOfClass(outsideLinePen_, object) || TakeChildOfClass(headerLinePen_, object)) {
        return;
    }
    DorvObjectClass::RestoreObject(std::move(object));
}

void DorvViewDataClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    DorvObjectClass::PastePropertiesTo(target, copyName);
    auto* view = dynamic_cast<DorvViewDataClass*>(&target);
    if (!view) {
        return;
    }
    view->SetfirstColWidth(view_.FirstColWidth);
    view->SetsecondColWidth(view_.SecondColWidth);
    view->SetthirdColWidth(view_.ThirdColWidth);
    view->SettotalWidth(view_.TotalWidth);
    horizontalLinePen_->PastePropertiesTo(*view->horizontalLinePen_, true);
    verticalLinePen_->PastePropertiesTo(*view->verticalLinePen_, true);
    outsideLinePen_->PastePropertiesTo(*view->outsideLinePen_, true);
    headerLinePen_->PastePropertiesTo(*view->headerLinePen_, true);
}

// -------------------- DorvScheduleViewDataClass --------------------

void DorvScheduleViewSaveDataType::Transfer(DorvRecordIo& io)
{
    io.Bool(ShowScheduleNote);
    io.Bool(ShowCrossSections);
    io.Bool(ShowRevisions);
    io.Bool(ShowWeights);
    io.Bool(ShowMaterialCost);
    io.Bool(ShowTreatmentCost);
    io.Bool(ShowEmbodiedEnergy);
    io.Double(FourtColWidth);
    io.Double(DefaultFourtColWidth);
    io.Bool(ShowCriticalOnly);
    io.Int32(MinimumWeightToShow);
}

void DorvScheduleViewDataClass::SetshowScheduleNote(bool show)
{
    StoreMarked(*this, schedule_, &DorvScheduleViewSaveDataType::ShowScheduleNote, show);
}

void DorvScheduleViewDataClass::SetshowCrossSections(bool show)
{
    StoreMarked(*this, schedule_, &DorvScheduleViewSaveDataType::ShowCrossSections, show);
}

void DorvScheduleViewDataClass::SetshowRevisions(bool show)
{
    StoreMarked(*this, schedule_, &DorvScheduleViewSaveDataType::ShowRevisions, show);
}

void DorvScheduleViewDataClass::SetshowWeights(bool show)
{
    StoreMarked(*this, schedule_, &DorvScheduleViewSaveDataType::ShowWeights, show);
}

void DorvScheduleViewDataClass::SetshowMaterialCost(bool show)
{
    StoreMarked(*this, schedule_, &DorvScheduleViewSaveDataType::ShowMaterialCost, show);
}

void DorvScheduleViewDataClass::SetshowTreatmentCost(bool show)
{
    StoreMarked(*this, schedule_, &DorvScheduleViewSaveDataType::ShowTreatmentCost, show);
}

void DorvScheduleViewDataClass::SetshowEmbodiedEnergy(bool show)
{
    StoreMarked(*this, schedule_, &DorvScheduleViewSaveDataType::ShowEmbodiedEnergy, show);
}

void DorvScheduleViewDataClass::SetshowCriticalOnly(bool show)
{
    StoreMarked(*this, schedule_, &DorvScheduleViewSaveDataType::ShowCriticalOnly, show);
}

void DorvScheduleViewDataClass::SetminimumWeightToShow(int32_t kilograms)
{
    StoreMarked(*this, schedule_, &DorvScheduleViewSaveDataType::MinimumWeightToShow, kilograms);
}

void DorvScheduleViewDataClass::SetfourtColWidth(double width)
{
    if (StoreWidthAtLeast(schedule_.FourtColWidth, width, MinimumFourtColWidth)) {
        SetModified();
    }
}

double DorvScheduleViewDataClass::GetfifthColWidth() const
{
    return 1 - GetfirstColWidth() - GetsecondColWidth() - GetthirdColWidth() - schedule_.FourtColWidth;
}

bool DorvScheduleViewDataClass::GethasChanged() const
{
    if (DorvViewDataClass::GethasChanged() ||
        !SameWidth(schedule_.FourtColWidth, DefaultFourtColWidthValue)) {
        return true;
    }
    for (const ScheduleSwitch& column : ScheduleColumnSwitches) {
        if (schedule_.*column.field != column.defaultValue) {
            return true;
        }
    }
    return false;
}

void DorvScheduleViewDataClass::RestoreIt(DorvObjectClass* parent, DorvStream& stream)
{
    DorvViewDataClass::RestoreIt(parent, stream);
    ReadSaveRecord(stream, "DorvScheduleViewDataClass", [this](DorvRecordIo& io) { schedule_.Transfer(io); });
}

void DorvScheduleViewDataClass::SaveIt(DorvStream& stream)
{
    DorvViewDataClass::SaveIt(stream);
    WriteSaveRecord(stream, [this](DorvRecordIo& io) { schedule_.Transfer(io); });
}

void DorvScheduleViewDataClass::SaveXMLAttributes(DorvXmlAttributes& attributes)
{
    DorvViewDataClass::SaveXMLAttributes(attributes);
    for (const ScheduleSwitch& column : ScheduleColumnSwitches) {
        if (schedule_.*column.field != column.defaultValue) {
            attributes.setAttribute(QLatin1StringView(column.name), XmlBooleanText(schedule_.*column.field));
        }
    }
    AddWidthAttribute(attributes, "FourtColWidth", schedule_.FourtColWidth, DefaultFourtColWidthValue);
    if (schedule_.ShowCriticalOnly) {
        attributes.setAttribute(QStringLiteral("ShowCriticalOnly"), XmlBooleanText(true));
    }
    if (schedule_.MinimumWeightToShow != DefaultMinimumWeightToShow) {
        attributes.setAttribute(QStringLiteral("MinimumWeightToShow"),
                                XmlIntegerText(schedule_.MinimumWeightToShow));
    }
}

void DorvScheduleViewDataClass::RestoreAttribute(const QString& name, const QString& value)
{
    for (const ScheduleSwitch& column : ScheduleColumnSwitches) {
        if (SameXmlName(name, QLatin1StringView(column.name))) {
            schedule_.*column.field = XmlToBoolean(value);
            return;
        }
    }
    if (SameXmlName(name, QLatin1StringView("FourtColWidth"))) {
        schedule_.FourtColWidth = XmlToReal(value);
    } else if (SameXmlName(name, QLatin1StringView("ShowCriticalOnly"))) {
        schedule_.ShowCriticalOnly = XmlToBoolean(value);
    } else if (SameXmlName(name, QLatin1StringView("MinimumWeightToShow"))) {
        schedule_.MinimumWeightToShow = XmlToInteger(value);
    } else {
        DorvViewDataClass::RestoreAttribute(name, value);
    }
}

void DorvScheduleViewDataClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    DorvViewDataClass::PastePropertiesTo(target, copyName);
    auto* schedule = dynamic_cast<DorvScheduleViewDataClass*>(&target);
    if (!schedule) {
        return;
    }
    schedule->SetshowScheduleNote(schedule_.ShowScheduleNote);
    schedule->SetshowCrossSections(schedule_.ShowCrossSections);
    schedule->SetshowRevisions(schedule_.ShowRevisions);
    schedule->SetshowWeights(schedule_.ShowWeights);
    schedule->SetshowMaterialCost(schedule_.ShowMaterialCost);
    schedule->SetshowTreatmentCost(schedule_.ShowTreatmentCost);
    schedule->SetshowEmbodiedEnergy(schedule_.ShowEmbodiedEnergy);
    schedule->SetfourtColWidth(schedule_.FourtColWidth);
    schedule->SetshowCriticalOnly(schedule_.ShowCriticalOnly);
    schedule->SetminimumWeightToShow(schedule_.MinimumWeightToShow);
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

using Tavio = TavioConnectionScheduleViewSaveDataType;
using TavioView = TavioConnectionScheduleViewDataClass;

constexpr std::array<DorvFieldSpec<Tavio>, 4> tavioFields{{
    {"ShowScheduleNote", nullptr, dfr_File, dcr_Setter, DorvField<&Tavio::ShowScheduleNote>(), dww_NotDefault,
     DorvPasteBy<TavioView, &TavioView::SetshowScheduleNote, &Tavio::ShowScheduleNote>()},
    {"ShowPicture", nullptr, dfr_File, dcr_Setter, DorvField<&Tavio::ShowPicture>(), dww_NotDefault,
     DorvPasteBy<TavioView, &TavioView::SetshowPicture, &Tavio::ShowPicture>()},
    {"FourtColWidth", nullptr, dfr_File, dcr_Setter, DorvField<&Tavio::FourtColWidth>(), dww_NotDefault,
     DorvPasteBy<TavioView, &TavioView::SetfourtColWidth, &Tavio::FourtColWidth>()},
    {"DefaultFourtColWidth", nullptr, dfr_RunTime, dcr_Keep, DorvField<&Tavio::DefaultFourtColWidth>()},
}};

} // namespace

const DorvFieldTable<Tavio>& TavioConnectionScheduleViewSaveDataType::Fields()
{
    static const DorvFieldTable<Tavio> table("TavioConnectionScheduleViewDataClass", tavioFields);
    return table;
}
