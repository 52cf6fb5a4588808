#pragma once

// Undo of the plan model's drawing planes. The drawing-plane dialog snapshots the plan model's whole
// drawing-plane list before the user edits it; undoing restores that list, freeing the planes added
// since and bringing back the ones removed, and redoing puts the edited list back.

#include "common/core/undo_commands.h"

class DorvDrawingPlaneListClass;
class DorvObjectClass;
class DorvStream;

// The plan model as the undo of its drawing planes sees it. The planes are children of the owner
// object; a plane rebuilt from a snapshot is handed to the owner object's RestoreObject, which puts it
// in the drawing-plane list, and the owner's FixUp re-links the planes afterwards.
class DorvDrawingPlaneOwner
{
public:
    virtual ~DorvDrawingPlaneOwner() = default;

    virtual DorvDrawingPlaneListClass& GetdrawingPlanes() = 0;
    // The model object that owns the planes: their parent.
    virtual DorvObjectClass& GetdrawingPlaneOwnerObject() = 0;

    // Replaces the content of `stream` with the snapshot of the whole drawing-plane list.
    void SaveItUndoRedoDrawingPlanes(DorvStream& stream);
    // Replaces the planes by those of a snapshot of the list; false, and nothing changed, when the
    // stream holds no snapshot.
    bool RestoreItUndoRedoDrawingPlanes(DorvStream& stream);
};

// The undo command of the bracing and drafting editors. With the kind urest_DrawingPlanes, given a model
// that owns drawing planes, its snapshot is the whole drawing-plane list; other kinds, and models
// without drawing planes, are left to the editors' command.
class DorvBracingEditorsCommand : public DorvEditorsCommand
{
public:
    DorvBracingEditorsCommand(DorvObjectClass* model, DorvUndoRedoEditorsTypeSet kind);

    // Takes the undo snapshot.
    void SetUndoValue(DorvObjectClass* model) override;
    // Keeps the list as it is now for redo, then restores the undo snapshot.
    void Reverse(DorvObjectClass* model) override;
    // Puts back the list kept by the last Reverse.
    void Execute(DorvObjectClass* model) override;

private:
    // The drawing-plane owner this command works on: `model` when the kind is urest_DrawingPlanes and
    // it owns drawing planes.
    DorvDrawingPlaneOwner* PlaneOwner(DorvObjectClass* model) const;
};
