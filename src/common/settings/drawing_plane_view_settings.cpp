#include "common/settings/drawing_plane_view_settings.h"

#include <iterator>

namespace {

using Data = DorvDrawingPlaneSystemSaveDataType;
using Settings = DorvDrawingPlaneSystemDataClass;

// One switch: its name in records and data files, its field, and the setter through which a paste
// passes it; written only when it differs from its default.
template <bool Data::*Field, void (Settings::*Setter)(bool)>
constexpr DorvFieldRow<Data> Flag(const char* name)
{
    return {name,
            nullptr,
            dfr_File,
            dcr_Setter,
            DorvField<Field>(),
            dww_NotDefault,
            DorvPasteBy<Settings, Setter, Field>()};
}

// In record order.
constexpr DorvFieldRow<Data> FlagFields[] = {
    Flag<&Data::ShowWall, &Settings::SetshowWall>("ShowWall"),
    Flag<&Data::FillWallsColor, &Settings::SetfillWallsColor>("FillWallsColor"),
    Flag<&Data::ShowWallNumber, &Settings::SetshowWallNumber>("ShowWallNumber"),
    Flag<&Data::ShowNodeNumber, &Settings::SetshowNodeNumber>("ShowNodeNumber"),
    Flag<&Data::ShowNode, &Settings::SetshowNode>("ShowNode"),
    Flag<&Data::ShowWallNodesOnly, &Settings::SetshowWallNodesOnly>("ShowWallNodesOnly"),
    Flag<&Data::ShowDraftSpan, &Settings::SetshowDraftSpan>("ShowDraftSpan"),
    Flag<&Data::ShowDraftSpanLabel, &Settings::SetshowDraftSpanLabel>("ShowDraftSpanLabel"),
    Flag<&Data::ShowDraftSpanOutline, &Settings::SetshowDraftSpanOutline>("ShowDraftSpanOutline"),
    Flag<&Data::ShowDraftSpanEndCut, &Settings::SetshowDraftSpanEndCut>("ShowDraftSpanEndCut"),
    Flag<&Data::ShowDraftSpanSupport, &Settings::SetshowDraftSpanSupport>("ShowDraftSpanSupport"),
    Flag<&Data::ShowDraftSpanCrossSection, &Settings::SetshowDraftSpanCrossSection>(
        "ShowDraftSpanCrossSection"),
    Flag<&Data::ShowDraftSpanSectionLabel, &Settings::SetshowDraftSpanSectionLabel>(
        "ShowDraftSpanSectionLabel"),
    Flag<&Data::ShowBlocking, &Settings::SetshowBlocking>("ShowBlocking"),
    Flag<&Data::ShowBlockingLabel, &Settings::SetshowBlockingLabel>("ShowBlockingLabel"),
    Flag<&Data::ShowBlockingEndCut, &Settings::SetshowBlockingEndCut>("ShowBlockingEndCut"),
    Flag<&Data::ShowConstructionLine, &Settings::SetshowConstructionLine>("ShowConstructionLine"),
    Flag<&Data::ShowPipe, &Settings::SetshowPipe>("ShowPipe"),
    Flag<&Data::ShowPipeLabel, &Settings::SetshowPipeLabel>("ShowPipeLabel"),
    Flag<&Data::ShowDraftNotes, &Settings::SetshowDraftNotes>("ShowDraftNotes"),
    Flag<&Data::ShowDraftLeader, &Settings::SetShowDraftLeader>("ShowDraftLeader"),
    Flag<&Data::ShowDraftDimension, &Settings::SetshowDraftDimension>("ShowDraftDimension"),
    Flag<&Data::ShowBracingLabel, &Settings::SetshowBracingLabel>("ShowBracingLabel"),
    Flag<&Data::ShowBracingLengthLabel, &Settings::SetshowBracingLengthLabel>("ShowBracingLengthLabel"),
    Flag<&Data::ShowOpeningLabel, &Settings::SetshowOpeningLabel>("ShowOpeningLabel"),
    Flag<&Data::ShowBracingNumber, &Settings::SetshowBracingNumber>("ShowBracingNumber"),
    Flag<&Data::ShowOpeningNumber, &Settings::SetshowOpeningNumber>("ShowOpeningNumber"),
    Flag<&Data::ShowFastenerLabel, &Settings::SetshowFastenerLabel>("ShowFastenerLabel"),
    Flag<&Data::ShowFastenerLogo, &Settings::SetshowFastenerLogo>("ShowFastenerLogo"),
};
// Every field of the record is one switch, and each has its row.
static_assert(std::size(FlagFields) == sizeof(Data));

} // namespace

const DorvFieldTable<Data>& DorvDrawingPlaneSystemSaveDataType::Fields()
{
    static const DorvFieldTable<Data> table("DorvDrawingPlaneSystemDataClass", FlagFields);
    return table;
}

int32_t DorvDrawingPlaneSystemDataClass::RecordSize()
{
    return Data::Fields().RecordSize();
}

void DorvDrawingPlaneSystemDataClass::ChangeFlag(bool& flag, bool value)
{
    if (flag == value) {
        return;
    }
    flag = value;
    SetModified();
}
