#pragma once

// Which kinds of plan item a drawing plane shows: one switch per kind, all on for a new plane except
// "only the nodes that belong to walls". Every drawing plane of the plan model owns one, and the bracing
// settings section owns one more; the plan editor's view options switch them and the plan drawing code
// reads them.

#include "common/core/declared_fields.h"
#include "common/core/field_table.h"
#include "common/core/object.h"

// The save record of DorvDrawingPlaneSystemDataClass: the switches in record order, one byte each. The
// member initialisers are the class defaults.
struct DorvDrawingPlaneSystemSaveDataType
{
    bool ShowWall = true;
    bool FillWallsColor = true;
    bool ShowWallNumber = true;
    bool ShowNodeNumber = true;
    bool ShowNode = true;
    bool ShowWallNodesOnly = false;
    bool ShowDraftSpan = true;
    bool ShowDraftSpanLabel = true;
    bool ShowDraftSpanOutline = true;
    bool ShowDraftSpanEndCut = true;
    bool ShowDraftSpanSupport = true;
    bool ShowDraftSpanCrossSection = true;
    bool ShowDraftSpanSectionLabel = true;
    bool ShowBlocking = true;
    bool ShowBlockingLabel = true;
    bool ShowBlockingEndCut = true;
    bool ShowConstructionLine = true;
    bool ShowPipe = true;
    bool ShowPipeLabel = true;
    bool ShowDraftNotes = true;
    bool ShowDraftLeader = true;
    bool ShowDraftDimension = true;
    bool ShowBracingLabel = true;
    bool ShowBracingLengthLabel = true;
    bool ShowOpeningLabel = true;
    bool ShowBracingNumber = true;
    bool ShowOpeningNumber = true;
    bool ShowFastenerLabel = true;
    bool ShowFastenerLogo = true;

    static const DorvFieldTable<DorvDrawingPlaneSystemSaveDataType>& Fields();
};

// After the base attributes, each switch that differs from its default, in record order; a paste passes
// every switch through the target's setters.
class DorvDrawingPlaneSystemDataClass
    : public DorvDeclaredFields<DorvObjectClass, DorvDrawingPlaneSystemSaveDataType>
{
public:
    using Declared::Declared;

    // The size of the save record, as its layout gives it.
    static int32_t RecordSize();

    // Each setter stores a changed value and marks the object modified; the same value is no change.
    bool GetshowWall() const { return data_.ShowWall; }
    void SetshowWall(bool value) { ChangeFlag(data_.ShowWall, value); }
    bool GetfillWallsColor() const { return data_.FillWallsColor; }
    void SetfillWallsColor(bool value) { ChangeFlag(data_.FillWallsColor, value); }
    bool GetshowWallNumber() const { return data_.ShowWallNumber; }
    void SetshowWallNumber(bool value) { ChangeFlag(data_.ShowWallNumber, value); }
    bool GetshowNodeNumber() const { return data_.ShowNodeNumber; }
    void SetshowNodeNumber(bool value) { ChangeFlag(data_.ShowNodeNumber, value); }
    bool GetshowNode() const { return data_.ShowNode; }
    void SetshowNode(bool value) { ChangeFlag(data_.ShowNode, value); }
    bool GetshowWallNodesOnly() const { return data_.ShowWallNodesOnly; }
    void SetshowWallNodesOnly(bool value) { ChangeFlag(data_.ShowWallNodesOnly, value); }
    bool GetshowDraftSpan() const { return data_.ShowDraftSpan; }
    void SetshowDraftSpan(bool value) { ChangeFlag(data_.ShowDraftSpan, value); }
    bool GetshowDraftSpanLabel() const { return data_.ShowDraftSpanLabel; }
    void SetshowDraftSpanLabel(bool value) { ChangeFlag(data_.ShowDraftSpanLabel, value); }
    bool GetshowDraftSpanOutline() const { return data_.ShowDraftSpanOutline; }
    void SetshowDraftSpanOutline(bool value) { ChangeFlag(data_.ShowDraftSpanOutline, value); }
    bool GetshowDraftSpanEndCut() const { return data_.ShowDraftSpanEndCut; }
    void SetshowDraftSpanEndCut(bool value) { ChangeFlag(data_.ShowDraftSpanEndCut, value); }
    bool GetshowDraftSpanSupport() const { return data_.ShowDraftSpanSupport; }
    void SetshowDraftSpanSupport(bool value) { ChangeFlag(data_.ShowDraftSpanSupport, value); }
    bool GetshowDraftSpanCrossSection() const { return data_.ShowDraftSpanCrossSection; }
    void SetshowDraftSpanCrossSection(bool value) { ChangeFlag(data_.ShowDraftSpanCrossSection, value); }
    bool GetshowDraftSpanSectionLabel() const { return data_.ShowDraftSpanSectionLabel; }
    void SetshowDraftSpanSectionLabel(bool value) { ChangeFlag(data_.ShowDraftSpanSectionLabel, value); }
    bool GetshowBlocking() const { return data_.ShowBlocking; }
    void SetshowBlocking(bool value) { ChangeFlag(data_.ShowBlocking, value); }
    bool GetshowBlockingLabel() const { return data_.ShowBlockingLabel; }
    void SetshowBlockingLabel(bool value) { ChangeFlag(data_.ShowBlockingLabel, value); }
    bool GetshowBlockingEndCut() const { return data_.ShowBlockingEndCut; }
    void SetshowBlockingEndCut(bool value) { ChangeFlag(data_.ShowBlockingEndCut, value); }
    bool GetshowConstructionLine() const { return data_.ShowConstructionLine; }
    void SetshowConstructionLine(bool value) { ChangeFlag(data_.ShowConstructionLine, value); }
    bool GetshowPipe() const { return data_.ShowPipe; }
    void SetshowPipe(bool value) { ChangeFlag(data_.ShowPipe, value); }
    bool GetshowPipeLabel() const { return data_.ShowPipeLabel; }
    void SetshowPipeLabel(bool value) { ChangeFlag(data_.ShowPipeLabel, value); }
    bool GetshowDraftNotes() const { return data_.ShowDraftNotes; }
    void SetshowDraftNotes(bool value) { ChangeFlag(data_.ShowDraftNotes, value); }
    bool GetShowDraftLeader() const { return data_.ShowDraftLeader; }
    void SetShowDraftLeader(bool value) { ChangeFlag(data_.ShowDraftLeader, value); }
    bool GetshowDraftDimension() const { return data_.ShowDraftDimension; }
    void SetshowDraftDimension(bool value) { ChangeFlag(data_.ShowDraftDimension, value); }
    bool GetshowBracingLabel() const { return data_.ShowBracingLabel; }
    void SetshowBracingLabel(bool value) { ChangeFlag(data_.ShowBracingLabel, value); }
    bool GetshowBracingLengthLabel() const { return data_.ShowBracingLengthLabel; }
    void SetshowBracingLengthLabel(bool value) { ChangeFlag(data_.ShowBracingLengthLabel, value); }
    bool GetshowOpeningLabel() const { return data_.ShowOpeningLabel; }
    void SetshowOpeningLabel(bool value) { ChangeFlag(data_.ShowOpeningLabel, value); }
    bool GetshowBracingNumber() const { return data_.ShowBracingNumber; }
    void SetshowBracingNumber(bool value) { ChangeFlag(data_.ShowBracingNumber, value); }
    bool GetshowOpeningNumber() const { return data_.ShowOpeningNumber; }
    void SetshowOpeningNumber(bool value) { ChangeFlag(data_.ShowOpeningNumber, value); }
    bool GetshowFastenerLabel() const { return data_.ShowFastenerLabel; }
    void SetshowFastenerLabel(bool value) { ChangeFlag(data_.ShowFastenerLabel, value); }
    bool GetshowFastenerLogo() const { return data_.ShowFastenerLogo; }
    void SetshowFastenerLogo(bool value) { ChangeFlag(data_.ShowFastenerLogo, value); }

private:
    void ChangeFlag(bool& flag, bool value);
};
