#include "common/core/undo_commands.h"

#include "common/core/class_registry.h"
#include "common/core/object.h"
#include "common/core/object_list.h"

#include <algorithm>
#include <vector>

TCommand::~TCommand() = default;

// -------------------- Snapshots --------------------

void DorvCommand::SaveWhole(DorvObjectClass& object, DorvStream& stream)
{
    stream.clear();
    object.SaveIt(stream);
}

bool DorvCommand::RestoreWhole(DorvObjectClass& object, DorvStream& stream)
{
    // Restoring reads records in the layout of the object's own class; a snapshot of another class
    // would fail half-way and leave the object half rebuilt, so it is refused before anything changes.
    if (stream.size() < static_cast<qsizetype>(sizeof(int32_t))) {
        return false;
    }
    stream.seek(0);
    if (stream.readInt32() != object.GetClassID()) {
        return false;
    }
    object.RestoreItUndoRedo(stream);
    return true;
}

void DorvCommand::SaveItems(DorvObjectClass& owner, const DorvOwnedListBase& items, DorvStream& stream)
{
    stream.clear();
    owner.SaveItUndoRedoItems(stream, items);
}

bool DorvCommand::RestoreItems(DorvObjectClass& owner, DorvOwnedListBase& items, DorvStream& stream)
{
    if (stream.size() == 0) {
        return false;
    }
    items.Clear();
    owner.RestoreItUndoRedoItems(stream);
    owner.RenumberComponents();
    owner.FixUp();
    owner.SetToRedraw();
    owner.SetToCalculate();
    return true;
}

// -------------------- The current member --------------------

namespace {

DorvUndoCurrentMemberLookup& CurrentMemberLookup()
{
    static DorvUndoCurrentMemberLookup lookup;
    return lookup;
}

} // namespace

void DorvSetUndoCurrentMemberLookup(DorvUndoCurrentMemberLookup lookup)
{
    CurrentMemberLookup() = std::move(lookup);
}

std::optional<DorvUndoCurrentMember> DorvUndoCurrentMemberOf(DorvObjectClass* model)
{
    const DorvUndoCurrentMemberLookup& lookup = CurrentMemberLookup();
    if (!model || !lookup) {
        return std::nullopt;
    }
    return lookup(*model);
}

namespace {

QString CurrentMarkName(DorvObjectClass* model)
{
    const std::optional<DorvUndoCurrentMember> member = DorvUndoCurrentMemberOf(model);
    return member ? member->markName : QString();
}

// The frame member a frame dialog covers: the member itself, or the frame it is a geometry
// alternative of.
QString FrameMarkName(const DorvUndoCurrentMember& member)
{
    switch (member.memberType) {
    case mt_CompFrame:
        return member.markName;
    case mt_CompFrameAltGeo:
        return member.sourceMarkName;
    default:
        return {};
    }
}

} // namespace

// -------------------- Edit commands --------------------

DorvEditCommand::DorvEditCommand(DorvObjectClass* model, DorvUndoRedoEditTypeSet type) : editType(type)
{
    p_MarkName = CurrentMarkName(model);
}

DorvEditObjectCommand::DorvEditObjectCommand(DorvObjectClass* model, DorvUndoRedoEditTypeSet type)
    : editType(type)
{
    p_MarkName = CurrentMarkName(model);
}

// -------------------- Scope tables --------------------

namespace {

template <class Command>
std::vector<DorvUndoScope<Command>>& ScopeTable()
{
    static std::vector<DorvUndoScope<Command>> table;
    return table;
}

template <class Command>
void RegisterScope(DorvUndoScope<Command> scope)
{
    auto& table = ScopeTable<Command>();
    for (DorvUndoScope<Command>& row : table) {
        if (row.editorsType == scope.editorsType && row.objectClass == scope.objectClass) {
            row = std::move(scope);
            return;
        }
    }
    table.push_back(std::move(scope));
}

// The row for `object` and `editorsType`. Rows are searched newest first: a subsystem registers after
// the ones below it, so a row for a subclass wins over one for its base class.
template <class Command>
const DorvUndoScope<Command>* FindScope(DorvUndoRedoEditorsTypeSet editorsType, const DorvObjectClass& object)
{
    const auto& table = ScopeTable<Command>();
    for (auto row = table.rbegin(); row != table.rend(); ++row) {
        if (row->editorsType == editorsType && row->objectClass && row->objectClass->isInstance(&object)) {
            return &*row;
        }
    }
    return nullptr;
}

template <class Command>
void RunScope(Command& command, DorvObjectClass* object,
              typename DorvUndoScope<Command>::Step DorvUndoScope<Command>::*step)
{
    if (!object) {
        return;
    }
    const DorvUndoScope<Command>* scope = FindScope<Command>(command.p_EditorsType, *object);
    if (scope && scope->*step) {
        (scope->*step)(command, *object);
    }
}

} // namespace

void DorvRegisterEditorsScope(DorvEditorsScope scope)
{
    RegisterScope(std::move(scope));
}

void DorvRegisterSystemEditorsScope(DorvSystemEditorsScope scope)
{
    RegisterScope(std::move(scope));
}

template <class Command>
DorvUndoScope<Command> DorvWholeObjectScope(DorvUndoRedoEditorsTypeSet editorsType,
                                            const DorvClassType& objectClass, DorvUndoLocate locate,
                                            bool afterRestore)
{
    DorvUndoScope<Command> scope;
    scope.editorsType = editorsType;
    scope.objectClass = &objectClass;
    scope.save = [locate](Command& command, DorvObjectClass& object) {
        command.p_UndoStream.clear();
        if (DorvObjectClass* part = locate(object)) {
            DorvCommand::SaveWhole(*part, command.p_UndoStream);
        }
    };
    scope.restore = [locate, afterRestore](Command& command, DorvObjectClass& object) {
        DorvObjectClass* part = locate(object);
        if (part && DorvCommand::RestoreWhole(*part, command.p_UndoStream) && afterRestore) {
            object.DoAfterRestoreItUndoRedo();
        }
    };
    return scope;
}

template <class Command>
DorvUndoScope<Command> DorvItemListScope(DorvUndoRedoEditorsTypeSet editorsType,
                                         const DorvClassType& objectClass, DorvUndoLocate locateOwner,
                                         DorvUndoLocateList locateList, bool afterRestore)
{
    DorvUndoScope<Command> scope;
    scope.editorsType = editorsType;
    scope.objectClass = &objectClass;
    scope.save = [locateOwner, locateList](Command& command, DorvObjectClass& object) {
        command.p_UndoStream.clear();
        DorvObjectClass* owner = locateOwner(object);
        DorvOwnedListBase* items = owner ? locateList(*owner) : nullptr;
        if (items) {
            DorvCommand::SaveItems(*owner, *items, command.p_UndoStream);
        }
    };
    scope.restore = [locateOwner, locateList, afterRestore](Command& command, DorvObjectClass& object) {
        DorvObjectClass* owner = locateOwner(object);
        DorvOwnedListBase* items = owner ? locateList(*owner) : nullptr;
        if (items && DorvCommand::RestoreItems(*owner, *items, command.p_UndoStream) && afterRestore) {
            object.DoAfterRestoreItUndoRedo();
        }
    };
    return scope;
}

template DorvEditorsScope DorvWholeObjectScope<DorvEditorsCommand>(DorvUndoRedoEditorsTypeSet,
                                                                   const DorvClassType&, DorvUndoLocate,
                                                                   bool);
template DorvSystemEditorsScope DorvWholeObjectScope<DorvSystemEditorsCommand>(DorvUndoRedoEditorsTypeSet,
                                                                               const DorvClassType&,
                                                                               DorvUndoLocate, bool);
template DorvEditorsScope DorvItemListScope<DorvEditorsCommand>(DorvUndoRedoEditorsTypeSet,
                                                                const DorvClassType&, DorvUndoLocate,
                                                                DorvUndoLocateList, bool);
template DorvSystemEditorsScope DorvItemListScope<DorvSystemEditorsCommand>(DorvUndoRedoEditorsTypeSet,
                                                                            const DorvClassType&,
                                                                            DorvUndoLocate,
                                                                            DorvUndoLocateList, bool);

// -------------------- Snapshot commands --------------------

DorvEditorsCommand::DorvEditorsCommand(DorvObjectClass* model, DorvUndoRedoEditorsTypeSet editorsType)
    : p_EditorsType(editorsType)
{
    const std::optional<DorvUndoCurrentMember> member = DorvUndoCurrentMemberOf(model);
    if (!member) {
        return;
    }
    p_MarkName = member->markName;
    p_MarkNameS = FrameMarkName(*member);
}

void DorvEditorsCommand::SetUndoValue(DorvObjectClass* model)
{
    RunScope(*this, model, &DorvEditorsScope::save);
}

void DorvEditorsCommand::Reverse(DorvObjectClass* model)
{
    RunScope(*this, model, &DorvEditorsScope::restore);
}

void DorvEditorsCommand::StoreScheduleIndexes(std::span<const int32_t> indexes)
{
    p_List.clear();
    for (const int32_t index : indexes) {
        p_List << QString::number(index);
    }
}

void DorvEditorsCommand::ForEachStoredScheduleIndex(
    int memberCount, const std::function<void(int member, int32_t scheduleIndex)>& apply) const
{
    const int lines = std::min(memberCount, static_cast<int>(p_List.size()));
    for (int member = 1; member <= lines; ++member) {
        const QString line = p_List.at(member - 1);
        const QString firstWord = line.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        bool isNumber = false;
        const int32_t scheduleIndex = firstWord.toInt(&isNumber);
        if (isNumber) {
            apply(member, scheduleIndex);
        }
    }
}

DorvSystemEditorsCommand::DorvSystemEditorsCommand(DorvObjectClass* /*collection*/,
                                                   DorvUndoRedoEditorsTypeSet editorsType)
    : p_EditorsType(editorsType)
{}

void DorvSystemEditorsCommand::SetUndoValue(DorvObjectClass* collection)
{
    RunScope(*this, collection, &DorvSystemEditorsScope::save);
}

void DorvSystemEditorsCommand::Reverse(DorvObjectClass* collection)
{
    RunScope(*this, collection, &DorvSystemEditorsScope::restore);
}
