#pragma once

// The undo commands every editor pushes on its TController, and from which the modules derive their
// typed commands.
//
// TCommand                       Execute (redo) and Reverse (undo) against the model they are given
//   DorvCommand                  + an undo and a redo snapshot stream
//     DorvEditObjectCommand      + a member operation (modules fill and restore the snapshots)
//     DorvEditorsCommand         + the part of the model a dialog covers, snapshotted whole
//     DorvSystemEditorsCommand   + the same for the settings collection
//   DorvEditCommand              + the field one edit changes
//     DorvEditIntegerCommand, DorvEditDoubleCommand, DorvEditStringCommand, DorvEditBooleanCommand
//
// A command keeps no plain pointer into the model: it is handed the model at every Undo and Redo and
// finds the part it restores again from there (by class, by list, by mark name). A command that must
// remember one object holds a DorvLink, which reads empty once that object is freed. A command outlives
// the model it was made for without harm, and restores nothing into an object of another class than the
// one its snapshot came from.
//
// What a snapshot command covers depends on classes of the higher subsystems (catalogues, the job
// model, the settings collection). Those subsystems register one scope row per pair of object class and
// editors type at start-up, beside their classes; a pair with no row saves and restores nothing.

#include "common/core/dorv_stream.h"
#include "common/core/editing_types.h"
#include "common/core/member_types.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

class DorvObjectClass;
class DorvOwnedListBase;
struct DorvClassType;

class TCommand
{
public:
    TCommand() = default;
    virtual ~TCommand();
    TCommand(const TCommand&) = delete;
    TCommand& operator=(const TCommand&) = delete;

    // Applies the change again (redo). Does nothing here.
    virtual void Execute(DorvObjectClass* /*model*/) {}
    // Takes the change back (undo). Does nothing here.
    virtual void Reverse(DorvObjectClass* /*model*/) {}

    // The mark name of the member that was current when the command was made.
    QString p_MarkName;
};

// A command holding binary snapshots. The helpers below take and restore them; each checks the
// snapshot before it touches the model, so an empty stream or one taken from an object of another class
// restores nothing.
class DorvCommand : public TCommand
{
public:
    DorvStream p_UndoStream;
    DorvStream p_RedoStream;

    // Replaces the stream's content with the whole snapshot of `object`.
    static void SaveWhole(DorvObjectClass& object, DorvStream& stream);
    // Restores `object` in place from a whole snapshot of an object of its class; false (and nothing
    // changed) when the stream is empty or holds an object of another class.
    static bool RestoreWhole(DorvObjectClass& object, DorvStream& stream);
    // Replaces the stream's content with the item-list snapshot of `items`, owned by `owner`.
    static void SaveItems(DorvObjectClass& owner, const DorvOwnedListBase& items, DorvStream& stream);
    // Empties `items` and gives the owner the items of an item-list snapshot back, then renumbers the
    // owner's children and re-links them (FixUp); false (and nothing changed) when the stream is empty.
    static bool RestoreItems(DorvObjectClass& owner, DorvOwnedListBase& items, DorvStream& stream);
};

// --------------------------------------------------------------------------------------------------
// The current member of the job, as the commands record it when they are made.

struct DorvUndoCurrentMember
{
    QString markName;
    MemberTypeSet memberType = mt_None;
    // The mark name of the member this one was copied from; empty when it is no copy.
    QString sourceMarkName;
};

// Given the model a command is made for, the current member of the job model's current module model,
// or nothing when there is none. The job model installs it at start-up; until then no command records a
// member.
using DorvUndoCurrentMemberLookup =
    std::function<std::optional<DorvUndoCurrentMember>(DorvObjectClass& model)>;
void DorvSetUndoCurrentMemberLookup(DorvUndoCurrentMemberLookup lookup);
std::optional<DorvUndoCurrentMember> DorvUndoCurrentMemberOf(DorvObjectClass* model);

// --------------------------------------------------------------------------------------------------
// Single-field edits.

class DorvEditCommand : public TCommand
{
public:
    // Stores the edit type and the mark name of the current member, when there is one.
    DorvEditCommand(DorvObjectClass* model, DorvUndoRedoEditTypeSet editType);

    DorvUndoRedoEditTypeSet editType;
};

// The old and the new value of one field. The modules' commands write the value back into the member
// field that editType names in their Execute and Reverse.
template <class V>
class DorvEditValueCommand : public DorvEditCommand
{
public:
    using DorvEditCommand::DorvEditCommand;

    void SetUndoValue(const V& value) { p_Undo = value; }
    void SetRedoValue(const V& value) { p_Redo = value; }

    V p_Undo{};
    V p_Redo{};
};

class DorvEditIntegerCommand : public DorvEditValueCommand<int32_t>
{
public:
    using DorvEditValueCommand::DorvEditValueCommand;
};

class DorvEditDoubleCommand : public DorvEditValueCommand<double>
{
public:
    using DorvEditValueCommand::DorvEditValueCommand;
};

class DorvEditStringCommand : public DorvEditValueCommand<QString>
{
public:
    using DorvEditValueCommand::DorvEditValueCommand;
};

class DorvEditBooleanCommand : public DorvEditValueCommand<bool>
{
public:
    using DorvEditValueCommand::DorvEditValueCommand;
};

// --------------------------------------------------------------------------------------------------
// Member operations (adding, erasing, deleting, whole members). The modules' commands take and restore
// the snapshots; here the command only holds what they need.

class DorvEditObjectCommand : public DorvCommand
{
public:
    // Stores the edit type and the mark name of the current member, when there is one.
    DorvEditObjectCommand(DorvObjectClass* model, DorvUndoRedoEditTypeSet editType);

    // Take the undo snapshot before the change and the redo snapshot (or the names) after it.
    virtual void SetUndoValue(DorvObjectClass* /*model*/) {}
    virtual void SetRedoValue(DorvObjectClass* /*model*/) {}

    QString p_MarkNameA;
    DorvUndoRedoEditTypeSet editType;
    MemberTypeSet p_MemberType = mt_None;
    QStringList p_List;
};

// --------------------------------------------------------------------------------------------------
// Snapshot commands of the dialogs.

// What a snapshot command of type Command covers for an object of `objectClass` (or a subclass) and
// `editorsType`: how the undo snapshot is taken and how Reverse restores it. Both are given the object
// the command is used with at that moment, and find the part they work on from it.
template <class Command>
struct DorvUndoScope
{
    using Step = std::function<void(Command& command, DorvObjectClass& object)>;

    DorvUndoRedoEditorsTypeSet editorsType{};
    const DorvClassType* objectClass = nullptr;
    Step save;
    Step restore;
};

// A part of the model found from the object given; nullptr when it is not there (nothing is saved or
// restored then).
using DorvUndoLocate = std::function<DorvObjectClass*(DorvObjectClass& object)>;
// An item list of an owner found by a DorvUndoLocate.
using DorvUndoLocateList = std::function<DorvOwnedListBase*(DorvObjectClass& owner)>;

// The scope row "the part, whole; restored in place". `afterRestore` runs DoAfterRestoreItUndoRedo on the
// object given once the part is restored.
template <class Command>
DorvUndoScope<Command> DorvWholeObjectScope(DorvUndoRedoEditorsTypeSet editorsType,
                                            const DorvClassType& objectClass, DorvUndoLocate locate,
                                            bool afterRestore = false);
// The scope row "a list of the part: its item-list snapshot; the list restored".
template <class Command>
DorvUndoScope<Command> DorvItemListScope(DorvUndoRedoEditorsTypeSet editorsType,
                                         const DorvClassType& objectClass, DorvUndoLocate locateOwner,
                                         DorvUndoLocateList locateList, bool afterRestore = false);

class DorvEditorsCommand : public DorvCommand
{
public:
    // Stores the editors type. With a current member: p_MarkName is its mark name, and p_MarkNameS its own
    // mark name when it is a frame member, or that of the member it was copied from when it is a frame
    // member's geometry alternative.
    DorvEditorsCommand(DorvObjectClass* model, DorvUndoRedoEditorsTypeSet editorsType);

    // Takes the undo snapshot of the part of `model` that the editors type covers.
    virtual void SetUndoValue(DorvObjectClass* model);
    // Restores that part from the undo snapshot.
    void Reverse(DorvObjectClass* model) override;
    // The dialogs use these commands only to go back: redo does nothing.
    void Execute(DorvObjectClass* /*model*/) override {}

    // The schedule snapshot's member part: p_List becomes one decimal schedule index a line, in member
    // order.
    void StoreScheduleIndexes(std::span<const int32_t> indexes);
    // Hands back the stored index of each member (1-based) that has a line, for the first `memberCount`
    // members only. A line whose first blank-separated word is no integer is skipped, leaving that
    // member's index as it is.
    void
    ForEachStoredScheduleIndex(int memberCount,
                               const std::function<void(int member, int32_t scheduleIndex)>& apply) const;

    QString p_MarkNameS;
    DorvUndoRedoEditorsTypeSet p_EditorsType;
    QStringList p_List;
};

class DorvSystemEditorsCommand : public DorvCommand
{
public:
    DorvSystemEditorsCommand(DorvObjectClass* collection, DorvUndoRedoEditorsTypeSet editorsType);

    virtual void SetUndoValue(DorvObjectClass* collection);
    void Reverse(DorvObjectClass* collection) override;
    void Execute(DorvObjectClass* /*collection*/) override {}

    DorvUndoRedoEditorsTypeSet p_EditorsType;
    QStringList p_List;
};

using DorvEditorsScope = DorvUndoScope<DorvEditorsCommand>;
using DorvSystemEditorsScope = DorvUndoScope<DorvSystemEditorsCommand>;

// Adds a row to the table of the snapshot commands; a row for a pair already in the table replaces it.
void DorvRegisterEditorsScope(DorvEditorsScope scope);
void DorvRegisterSystemEditorsScope(DorvSystemEditorsScope scope);
