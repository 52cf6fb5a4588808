#pragma once

// TController: the undo and redo stacks of one editor. Every dialog and main form owns one; the input
// editors of the modules share the process-wide one.
//
// An edit pushes a command (DoCommand) and then lets it take its undo data; Undo reverses the newest
// command against the object it is given and moves it to the redo stack, Redo does the opposite. The
// controller owns every command on its stacks and frees them when they fall off the bottom of the undo
// stack, when a new command ends the redo history, on Clear and when it is freed. Commands hold no plain
// pointers into the model (they are given the model again at every Undo and Redo, and any link they keep
// is a DorvLink), so freeing or replacing the model never leaves a command pointing at freed memory.

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

class DorvObjectClass;
class TCommand;

class TController
{
public:
    // The depth used until the settings give one: the default of the user setting NumberOfUndoRedoCopies.
    static constexpr int32_t DefaultNumberOfUndoRedoCopies = 6;

    TController();
    ~TController();
    TController(const TController&) = delete;
    TController& operator=(const TController&) = delete;

    // Pushes `command` on the undo stack, keeps only the newest `limit` commands there (at least the one
    // just pushed, whatever the limit) and frees the redo stack. Returns the pushed command, still alive,
    // for the caller to fill its undo data; nullptr when no command was given (nothing changes then).
    TCommand* DoCommand(std::unique_ptr<TCommand> command, int32_t limit);
    template <class C>
    C* DoCommand(std::unique_ptr<C> command, int32_t limit)
    {
        return static_cast<C*>(DoCommand(std::unique_ptr<TCommand>(std::move(command)), limit));
    }
    // The same with the controller's own depth (GetnumberOfUndoRedoCopies).
    template <class C>
    C* DoCommand(std::unique_ptr<C> command)
    {
        return DoCommand(std::move(command), numberOfUndoRedoCopies_);
    }

    // The depth used by DoCommand without a limit; the editors set it from the user's settings.
    int32_t GetnumberOfUndoRedoCopies() const { return numberOfUndoRedoCopies_; }
    void SetnumberOfUndoRedoCopies(int32_t copies) { numberOfUndoRedoCopies_ = copies; }

    // Reverses the newest command against `model` and moves it to the redo stack; nothing when the undo
    // stack is empty. When the command raises, it goes back on the undo stack and the error passes on.
    void Undo(DorvObjectClass* model);
    // Executes the newest undone command against `model` and moves it back to the undo stack; nothing
    // when the redo stack is empty.
    void Redo(DorvObjectClass* model);

    bool CanUndo() const { return !undoStack_.empty(); }
    bool CanRedo() const { return !redoStack_.empty(); }
    int undoCount() const { return static_cast<int>(undoStack_.size()); }
    int redoCount() const { return static_cast<int>(redoStack_.size()); }
    // The command the next Undo or Redo would run (for captions and menu state); nullptr when none.
    const TCommand* NextUndo() const { return undoStack_.empty() ? nullptr : undoStack_.back().get(); }
    const TCommand* NextRedo() const { return redoStack_.empty() ? nullptr : redoStack_.back().get(); }

    // Frees every command on both stacks.
    void Clear();

private:
    using Stack = std::deque<std::unique_ptr<TCommand>>;

    // Pops the newest command of `from`, runs `step` on it and pushes it on `to`; on an error the
    // command goes back on `from`.
    template <class Step>
    static void MoveNewest(Stack& from, Stack& to, Step step);

    Stack undoStack_;
    Stack redoStack_;
    int32_t numberOfUndoRedoCopies_ = DefaultNumberOfUndoRedoCopies;
};

// The controller shared by the input editors of all modules: made at first use, freed when the program
// ends. The module main forms clear it whenever a module starts or its data are reloaded.
TController& DorvInputEditorsController();
