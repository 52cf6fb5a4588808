#include "common/settings/drawing_plane_view_settings.h"

#include "common/core/save_record.h"
#include "common/core/xml_values.h"
#include "common/core/xml_writer.h"

#include <iterator>

namespace {

using Data = DorvDrawingPlaneSystemSaveDataType;
using Settings = DorvDrawingPlaneSystemDataClass;

// One switch: its name in records and data files, its field, and the setter through which a paste
// passes it.
struct FlagField
{
    QLatin1StringView name;
    bool Data::*field;
    void (Settings::*setter)(bool);
};

// In record order.
constexpr FlagField FlagFields[] = {
    {QLatin1StringView("ShowWall"), &Data::ShowWall, &Settings::SetshowWall},
    {QLatin1StringView("FillWallsColor"), &Data::FillWallsColor, &Settings::SetfillWallsColor},
    {QLatin1StringView("ShowWallNumber"), &Data::ShowWallNumber, &Settings::SetshowWallNumber},
    {QLatin1StringView("ShowNodeNumber"), &Data::ShowNodeNumber, &Settings::SetshowNodeNumber},
    {QLatin1StringView("ShowNode"), &Data::ShowNode, &Settings::SetshowNode},
    {QLatin1StringView("ShowWallNodesOnly"), &Data::ShowWallNodesOnly, &Settings::SetshowWallNodesOnly},
    {QLatin1StringView("ShowDraftSpan"), &Data::ShowDraftSpan, &Settings::SetshowDraftSpan},
    {QLatin1StringView("ShowDraftSpanLabel"), &Data::ShowDraftSpanLabel, &Settings::SetshowDraftSpanLabel},
    {QLatin1StringView("ShowDraftSpanOutline"), &Data::ShowDraftSpanOutline,
     &Settings::SetshowDraftSpanOutline},
    {QLatin1StringView("ShowDraftSpanEndCut"), &Data::ShowDraftSpanEndCut, &Settings::SetshowDraftSpanEndCut},
    {QLatin1StringView("ShowDraftSpanSupport"), &Data::ShowDraftSpanSupport,
     &Settings::SetshowDraftSpanSupport},
    {QLatin1StringView("ShowDraftSpanCrossSection"), &Data::ShowDraftSpanCrossSection,
     &Settings::SetshowDraftSpanCrossSection},
    {QLatin1StringView("ShowDraftSpanSectionLabel"), &Data::ShowDraftSpanSectionLabel,
     &Settings::SetshowDraftSpanSectionLabel},
    {QLatin1StringView("ShowBlocking"), &Data::ShowBlocking, &Settings::SetshowBlocking},
    {QLatin1StringView("ShowBlockingLabel"), &Data::ShowBlockingLabel, &Settings::SetshowBlockingLabel},
    {QLatin1StringView("ShowBlockingEndCut"), &Data::ShowBlockingEndCut, &Settings::SetshowBlockingEndCut},
    {QLatin1StringView("ShowConstructionLine"), &Data::ShowConstructionLine,
     &Settings::SetshowConstructionLine},
    {QLatin1StringView("ShowPipe"), &Data::ShowPipe, &Settings::SetshowPipe},
    {QLatin1StringView("ShowPipeLabel"), &Data::ShowPipeLabel, &Settings::SetshowPipeLabel},
    {QLatin1StringView("ShowDraftNotes"), &Data::ShowDraftNotes, &Settings::SetshowDraftNotes},
    {QLatin1StringView("ShowDraftLeader"), &Data::ShowDraftLeader, &Settings::SetShowDraftLeader},
    {QLatin1StringView("ShowDraftDimension"), &Data::ShowDraftDimension, &Settings::SetshowDraftDimension},
    {QLatin1StringView("ShowBracingLabel"), &Data::ShowBracingLabel, &Settings::SetshowBracingLabel},
    {QLatin1StringView("ShowBracingLengthLabel"), &Data::ShowBracingLengthLabel,
     &Settings::SetshowBracingLengthLabel},
    {QLatin1StringView("ShowOpeningLabel"), &Data::ShowOpeningLabel, &Settings::SetshowOpeningLabel},
    {QLatin1StringView("ShowBracingNumber"), &Data::ShowBracingNumber, &Settings::SetshowBracingNumber},
    {QLatin1StringView("ShowOpeningNumber"), &Data::ShowOpeningNumber, &Settings::SetshowOpeningNumber},
    {QLatin1StringView("ShowFastenerLabel"), &Data::ShowFastenerLabel, &Settings::SetshowFastenerLabel},
    {QLatin1StringView("ShowFastenerLogo"), &Data::ShowFastenerLogo, &Settings::SetshowFastenerLogo},
};
// Every field of the record is one switch, and each has its row.
static_assert(std::size(FlagFields) == sizeof(Data));

const char* const RecordClassName = "DorvDrawingPlaneSystemDataClass";

} // namespace

void DorvDrawingPlaneSystemSaveDataType::Transfer(DorvRecordIo& io)
{
    for (const FlagField& flag : FlagFields) {
        io.Bool(this->*flag.field);
    }
}

int32_t DorvDrawingPlaneSystemDataClass::RecordSize()
{
    Data record;
    return SaveRecordSize([&record](DorvRecordIo& io) { record.Transfer(io); });
}

void DorvDrawingPlaneSystemDataClass::ChangeFlag(bool& flag, bool value)
{
    if (flag == value) {
        return;
    }
    flag = value;
    SetModified();
}

void DorvDrawingPlaneSystemDataClass::RestoreIt(DorvObjectClass* parent, DorvStream& stream)
{
    DorvObjectClass::RestoreIt(parent, stream);
    ReadSaveRecord(stream, RecordClassName, [this](DorvRecordIo& io) { data_.Transfer(io); });
}

void DorvDrawingPlaneSystemDataClass::SaveIt(DorvStream& stream)
{
    DorvObjectClass::SaveIt(stream);
    WriteSaveRecord(stream, [this](DorvRecordIo& io) { data_.Transfer(io); });
}

void DorvDrawingPlaneSystemDataClass::SaveXMLAttributes(DorvXmlAttributes& attributes)
{
    DorvObjectClass::SaveXMLAttributes(attributes);
    static const Data defaults;
    for (const FlagField& flag : FlagFields) {
        const bool value = data_.*flag.field;
        if (value != defaults.*flag.field) {
            attributes.setAttribute(flag.name, XmlBooleanText(value));
        }
    }
}

void DorvDrawingPlaneSystemDataClass::RestoreAttribute(const QString& name, const QString& value)
{
    for (const FlagField& flag : FlagFields) {
        if (SameXmlName(name, flag.name)) {
            data_.*flag.field = XmlToBoolean(value);
            return;
        }
    }
    DorvObjectClass::RestoreAttribute(name, value);
}

void DorvDrawingPlaneSystemDataClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    DorvObjectClass::PastePropertiesTo(target, copyName);
    auto* settings = dynamic_cast<DorvDrawingPlaneSystemDataClass*>(&target);
    if (!settings) {
        return;
    }
    for (const FlagField& flag : FlagFields) {
        (settings->*flag.setter)(data_.*flag.field);
    }
}
