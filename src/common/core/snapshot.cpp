// Binary snapshots of model objects: the class ID, the children's snapshots, a terminating 0, then the
// save record of each class level from the base down. Snapshots live in memory only, for undo, redo and
// copying.

#include "base/dorv_exception.h"
#include "common/core/dorv_stream.h"
#include "common/core/object.h"
#include "common/core/object_list.h"
#include "common/core/save_record.h"

void DorvObjectClass::SaveIt(DorvStream& stream)
{
    stream.writeInt32(GetClassID());
    RenumberComponents();
    SaveObjects(stream);
    StoreSaveData();
    WriteSaveRecord(stream, [this](DorvRecordIo& io) { data_.Transfer(io); });
}

namespace {

// How deep the snapshot being read is nested at the moment: a damaged snapshot that nests deeper than a
// model can hold is refused before its objects exhaust the stack.
thread_local int snapshotDepth = 0;

struct SnapshotLevel
{
    SnapshotLevel()
    {
        if (++snapshotDepth > DorvMaxNestingDepth) {
            --snapshotDepth;
            throw EReadError(QStringLiteral("Snapshot nested more than %1 deep").arg(DorvMaxNestingDepth));
        }
    }
    ~SnapshotLevel() { --snapshotDepth; }
    SnapshotLevel(const SnapshotLevel&) = delete;
    SnapshotLevel& operator=(const SnapshotLevel&) = delete;
};

} // namespace

std::unique_ptr<DorvObjectClass> DorvObjectClass::ReadSnapshotChild(DorvStream& stream,
                                                                    DorvObjectClass* parent)
{
    const int32_t classID = stream.readInt32();
    if (classID == 0) {
        return nullptr;
    }
    const SnapshotLevel level;
    const DorvClassType* type = GetClassReferenceByID(classID);
    if (!type) {
        // Cannot come from a snapshot of this build; the stream is damaged.
        throw EReadError(QStringLiteral("Snapshot names unknown class ID %1").arg(classID));
    }
    std::unique_ptr<DorvObjectClass> object = type->createBare(parent);
    object->RestoreIt(parent, stream);
    return object;
}

void DorvObjectClass::RestoreIt(DorvObjectClass* parent, DorvStream& stream)
{
    parent_ = parent;
    CreateLists();
    CreateOwnedObjects();
    while (std::unique_ptr<DorvObjectClass> child = ReadSnapshotChild(stream, this)) {
        RestoreObject(std::move(child));
    }
    ReadSaveRecord(stream, "DorvObjectClass", [this](DorvRecordIo& io) { data_.Transfer(io); });
}

std::unique_ptr<DorvObjectClass>
DorvObjectClass::RestoreFromStream(DorvStream& stream, DorvObjectClass* newParent, bool performFixUp)
{
    stream.seek(0);
    std::unique_ptr<DorvObjectClass> object = ReadSnapshotChild(stream, newParent);
    if (!object) {
        throw EReadError(QStringLiteral("Snapshot holds no object"));
    }
    object->RenumberComponents();
    if (performFixUp) {
        object->FixUp();
    }
    return object;
}

void DorvObjectClass::RestoreItUndoRedo(DorvStream& stream)
{
    stream.seek(0);
    stream.readInt32(); // the class ID; not compared with this object's class
    RestoreIt(parent_, stream);
    RenumberComponents();
    FixUp();
    SetToRedraw();
    SetToCalculate();
}

void DorvObjectClass::RestoreItUndoRedoItems(DorvStream& stream)
{
    stream.seek(0);
    while (std::unique_ptr<DorvObjectClass> child = ReadSnapshotChild(stream, this)) {
        RestoreObject(std::move(child));
    }
}

void DorvObjectClass::SaveItUndoRedoItems(DorvStream& stream, const DorvOwnedListBase& items)
{
    DoBeforeUndoRedo();
    for (DorvObjectClass* item : items) {
        item->SaveIt(stream);
    }
    stream.writeInt32(0);
}
