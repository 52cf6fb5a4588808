#include "common/geometry/drawing_plane_undo.h"

#include "common/core/object.h"
#include "common/geometry/drawing_plane.h"

void DorvDrawingPlaneOwner::SaveItUndoRedoDrawingPlanes(DorvStream& stream)
{
    DorvCommand::SaveItems(GetdrawingPlaneOwnerObject(), GetdrawingPlanes(), stream);
}

bool DorvDrawingPlaneOwner::RestoreItUndoRedoDrawingPlanes(DorvStream& stream)
{
    return DorvCommand::RestoreItems(GetdrawingPlaneOwnerObject(), GetdrawingPlanes(), stream);
}

DorvBracingEditorsCommand::DorvBracingEditorsCommand(DorvObjectClass* model, DorvUndoRedoEditorsTypeSet kind)
    : DorvEditorsCommand(model, kind)
{}

DorvDrawingPlaneOwner* DorvBracingEditorsCommand::PlaneOwner(DorvObjectClass* model) const
{
    if (p_EditorsType != urest_DrawingPlanes) {
        return nullptr;
    }
    return dynamic_cast<DorvDrawingPlaneOwner*>(model);
}

void DorvBracingEditorsCommand::SetUndoValue(DorvObjectClass* model)
{
    if (p_EditorsType != urest_DrawingPlanes) {
        DorvEditorsCommand::SetUndoValue(model);
        return;
    }
    p_UndoStream.clear();
    if (DorvDrawingPlaneOwner* owner = PlaneOwner(model)) {
        owner->SaveItUndoRedoDrawingPlanes(p_UndoStream);
    }
}

void DorvBracingEditorsCommand::Reverse(DorvObjectClass* model)
{
    if (p_EditorsType != urest_DrawingPlanes) {
        DorvEditorsCommand::Reverse(model);
        return;
    }
    DorvDrawingPlaneOwner* owner = PlaneOwner(model);
    // Without an undo snapshot there is nothing to go back to, and so nothing to redo either.
    if (!owner || p_UndoStream.size() == 0) {
        return;
    }
    owner->SaveItUndoRedoDrawingPlanes(p_RedoStream);
    owner->RestoreItUndoRedoDrawingPlanes(p_UndoStream);
}

void DorvBracingEditorsCommand::Execute(DorvObjectClass* model)
{
    if (DorvDrawingPlaneOwner* owner = PlaneOwner(model)) {
        owner->RestoreItUndoRedoDrawingPlanes(p_RedoStream);
    }
}
