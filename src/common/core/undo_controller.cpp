#include "common/core/undo_controller.h"

#include "common/core/undo_commands.h"

#include <algorithm>

TController::TController() = default;

TController::~TController() = default;

TCommand* TController::DoCommand(std::unique_ptr<TCommand> command, int32_t limit)
{
    if (!command) {
        return nullptr;
    }
    TCommand* pushed = command.get();
    undoStack_.push_back(std::move(command));
    // A depth of 0 or less would free the command the caller is about to fill.
    const auto kept = static_cast<size_t>(std::max<int32_t>(limit, 1));
    while (undoStack_.size() > kept) {
        undoStack_.pop_front();
    }
    redoStack_.clear();
    return pushed;
}

template <class Step>
void TController::MoveNewest(Stack& from, Stack& to, Step step)
{
    if (from.empty()) {
        return;
    }
    // Taken off the stack first, so that a command which clears its controller while it runs is not
    // freed under itself.
    std::unique_ptr<TCommand> command = std::move(from.back());
    from.pop_back();
    try {
        step(*command);
    } catch (...) {
        from.push_back(std::move(command));
        throw;
    }
    to.push_back(std::move(command));
}

void TController::Undo(DorvObjectClass* model)
{
    MoveNewest(undoStack_, redoStack_, [model](TCommand& command) { command.Reverse(model); });
}

void TController::Redo(DorvObjectClass* model)
{
    MoveNewest(redoStack_, undoStack_, [model](TCommand& command) { command.Execute(model); });
}

void TController::Clear()
{
    // Moved out first: a command's destructor then sees consistent, empty stacks.
    Stack undone = std::move(undoStack_);
    Stack redone = std::move(redoStack_);
    undoStack_.clear();
    redoStack_.clear();
}

TController& DorvInputEditorsController()
{
    static TController controller;
    return controller;
}
