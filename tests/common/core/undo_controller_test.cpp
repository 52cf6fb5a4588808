#include <gtest/gtest.h>

#include "common/core/object.h"
#include "common/core/undo_commands.h"
#include "common/core/undo_controller.h"
#include "test_classes.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

// A command that writes what happens to it into a log the test owns: "undo N", "redo N", "free N".
class LoggedCommand : public TCommand
{
public:
    LoggedCommand(int id, QStringList& log) : id_(id), log_(log) {}
    ~LoggedCommand() override { log_ << QStringLiteral("free %1").arg(id_); }

    void Reverse(DorvObjectClass* model) override
    {
        lastModel = model;
        log_ << QStringLiteral("undo %1").arg(id_);
        if (onReverse) {
            onReverse();
        }
    }
    void Execute(DorvObjectClass* model) override
    {
        lastModel = model;
        log_ << QStringLiteral("redo %1").arg(id_);
    }

    int id() const { return id_; }

    DorvObjectClass* lastModel = nullptr;
    std::function<void()> onReverse;

private:
    int id_;
    QStringList& log_;
};

class UndoController : public ::testing::Test
{
protected:
    LoggedCommand* Push(int id, int32_t limit)
    {
        return controller.DoCommand(std::make_unique<LoggedCommand>(id, log), limit);
    }
    // The ids of the undo stack, oldest first, read by undoing everything and redoing it again.
    QList<int> UndoStackIds()
    {
        QList<int> ids;
        while (controller.CanUndo()) {
            ids.prepend(static_cast<const LoggedCommand*>(controller.NextUndo())->id());
            controller.Undo(nullptr);
        }
        while (controller.CanRedo()) {
            controller.Redo(nullptr);
        }
        return ids;
    }

    QStringList log; // declared first: the commands write into it until the controller is gone
    TController controller;
};

} // namespace

TEST_F(UndoController, StartsEmptyAndIgnoresUndoAndRedoThen)
{
    EXPECT_FALSE(controller.CanUndo());
    EXPECT_FALSE(controller.CanRedo());
    EXPECT_EQ(controller.NextUndo(), nullptr);
    EXPECT_EQ(controller.NextRedo(), nullptr);
    controller.Undo(nullptr);
    controller.Redo(nullptr);
    EXPECT_FALSE(controller.CanUndo());
    EXPECT_FALSE(controller.CanRedo());
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(UndoController, LimitThreeKeepsTheLastThreeAndFreesTheOldest)
{
    for (int id = 1; id <= 5; ++id) {
        Push(id, 3);
    }
    EXPECT_EQ(log, QStringList({"free 1", "free 2"}));
    EXPECT_EQ(controller.undoCount(), 3);

    log.clear();
    for (int i = 0; i < 3; ++i) {
        controller.Undo(nullptr);
    }
    EXPECT_EQ(log, QStringList({"undo 5", "undo 4", "undo 3"}));
    EXPECT_FALSE(controller.CanUndo());
    EXPECT_EQ(controller.redoCount(), 3);

    controller.Undo(nullptr); // a fourth undo finds nothing
    EXPECT_EQ(log.size(), 3);
    EXPECT_EQ(controller.redoCount(), 3);
}

// The depth rule: the newest max(limit, 1) commands stay, in their order.
struct DepthCase
{
    int32_t limit;
    int pushes;
    QList<int> kept;
};

class UndoControllerDepth : public UndoController, public ::testing::WithParamInterface<DepthCase>
{};

TEST_P(UndoControllerDepth, KeepsTheNewestCommandsInOrder)
{
    const DepthCase& depth = GetParam();
    for (int id = 1; id <= depth.pushes; ++id) {
        Push(id, depth.limit);
    }
    EXPECT_EQ(UndoStackIds(), depth.kept);
    int freed = 0;
    for (const QString& entry : log) {
        freed += entry.startsWith(QStringLiteral("free")) ? 1 : 0;
    }
    EXPECT_EQ(freed, depth.pushes - depth.kept.size());
}

INSTANTIATE_TEST_SUITE_P(
    Limits, UndoControllerDepth,
    ::testing::Values(DepthCase{0, 3, {3}}, DepthCase{-4, 2, {2}}, DepthCase{1, 4, {4}},
                      DepthCase{2, 5, {4, 5}}, DepthCase{6, 4, {1, 2, 3, 4}}, DepthCase{4, 4, {1, 2, 3, 4}}),
    [](const auto& caseInfo) {
        const DepthCase& depth = caseInfo.param;
        const QString limit =
            depth.limit < 0 ? QStringLiteral("Minus%1").arg(-depth.limit) : QString::number(depth.limit);
        return QStringLiteral("Limit%1Pushes%2").arg(limit).arg(depth.pushes).toStdString();
    });

TEST_F(UndoController, LimitZeroKeepsThePushedCommandAliveToBeFilledAndUndone)
{
    auto model = DorvCreate<TestNodeClass>(nullptr);
    Push(1, 0);
    LoggedCommand* second = Push(2, 0);
    EXPECT_EQ(log, QStringList({"free 1"}));
    ASSERT_EQ(controller.NextUndo(), second);

    second->p_MarkName = QStringLiteral("B12"); // filling the command right after the push
    controller.Undo(model.get());
    EXPECT_EQ(second->lastModel, model.get());
    EXPECT_EQ(static_cast<const TCommand*>(controller.NextRedo())->p_MarkName, QStringLiteral("B12"));
}

TEST_F(UndoController, NewCommandAfterUndosEmptiesTheRedoStack)
{
    for (int id = 1; id <= 3; ++id) {
        Push(id, 6);
    }
    controller.Undo(nullptr);
    controller.Undo(nullptr);
    ASSERT_TRUE(controller.CanRedo());

    log.clear();
    Push(4, 6);
    EXPECT_EQ(log, QStringList({"free 3", "free 2"}));
    EXPECT_FALSE(controller.CanRedo());
    EXPECT_EQ(UndoStackIds(), QList<int>({1, 4}));
}

TEST_F(UndoController, UndoAndRedoMoveTheCommandBetweenStacksWithTheModelGiven)
{
    auto model = DorvCreate<TestNodeClass>(nullptr);
    LoggedCommand* first = Push(1, 6);
    LoggedCommand* second = Push(2, 6);

    controller.Undo(model.get());
    EXPECT_EQ(controller.NextUndo(), first);
    EXPECT_EQ(controller.NextRedo(), second);
    EXPECT_EQ(second->lastModel, model.get());

    controller.Redo(nullptr);
    EXPECT_EQ(controller.NextUndo(), second);
    EXPECT_FALSE(controller.CanRedo());
    EXPECT_EQ(second->lastModel, nullptr);
    EXPECT_EQ(log, QStringList({"undo 2", "redo 2"}));
}

TEST_F(UndoController, ClearAndDestructionFreeEveryCommandOnBothStacks)
{
    Push(1, 6);
    Push(2, 6);
    Push(3, 6);
    controller.Undo(nullptr);
    log.clear();
    controller.Clear();
    EXPECT_EQ(log.size(), 3);
    EXPECT_TRUE(log.contains("free 1") && log.contains("free 2") && log.contains("free 3"));
    EXPECT_FALSE(controller.CanUndo());
    EXPECT_FALSE(controller.CanRedo());

    QStringList ownLog;
    {
        TController local;
        local.DoCommand(std::make_unique<LoggedCommand>(7, ownLog), 6);
        local.DoCommand(std::make_unique<LoggedCommand>(8, ownLog), 6);
        local.Undo(nullptr);
        ownLog.clear();
    }
    EXPECT_EQ(ownLog.size(), 2);
    EXPECT_TRUE(ownLog.contains("free 7") && ownLog.contains("free 8"));
}

TEST_F(UndoController, NoCommandPushesNothingAndKeepsTheRedoHistory)
{
    Push(1, 6);
    controller.Undo(nullptr);
    EXPECT_EQ(controller.DoCommand(std::unique_ptr<TCommand>(), 6), nullptr);
    EXPECT_TRUE(controller.CanRedo());
    EXPECT_FALSE(controller.CanUndo());
}

TEST_F(UndoController, DepthWithoutLimitIsTheSettingDefaultSixUntilSet)
{
    EXPECT_EQ(controller.GetnumberOfUndoRedoCopies(), 6);
    for (int id = 1; id <= 8; ++id) {
        controller.DoCommand(std::make_unique<LoggedCommand>(id, log));
    }
    EXPECT_EQ(UndoStackIds(), QList<int>({3, 4, 5, 6, 7, 8}));

    controller.SetnumberOfUndoRedoCopies(2);
    controller.DoCommand(std::make_unique<LoggedCommand>(9, log));
    EXPECT_EQ(UndoStackIds(), QList<int>({8, 9}));
}

TEST_F(UndoController, CommandThatRaisesStaysOnItsStack)
{
    Push(1, 6);
    LoggedCommand* failing = Push(2, 6);
    failing->onReverse = [] { throw std::runtime_error("restore failed"); };

    EXPECT_THROW(controller.Undo(nullptr), std::runtime_error);
    EXPECT_EQ(controller.NextUndo(), failing);
    EXPECT_EQ(controller.undoCount(), 2);
    EXPECT_FALSE(controller.CanRedo());
}

TEST_F(UndoController, CommandThatClearsItsControllerWhileRunningIsNotFreedUnderItself)
{
    Push(1, 6);
    LoggedCommand* clearing = Push(2, 6);
    clearing->onReverse = [this] { controller.Clear(); };

    controller.Undo(nullptr); // AddressSanitizer reports a use after free if the command was freed
    EXPECT_EQ(log, QStringList({"undo 2", "free 1"}));
    EXPECT_FALSE(controller.CanUndo());
    EXPECT_EQ(controller.NextRedo(), clearing);
}

TEST(UndoInputEditorsController, IsOneControllerForTheWholeProcess)
{
    TController& controller = DorvInputEditorsController();
    EXPECT_EQ(&controller, &DorvInputEditorsController());
    controller.Clear();
    EXPECT_FALSE(controller.CanUndo());
}
