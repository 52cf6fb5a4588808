#include <gtest/gtest.h>

#include "common/core/object.h"
#include "common/core/object_list.h"
#include "common/core/undo_commands.h"
#include "common/core/undo_controller.h"
#include "test_classes.h"

#include <functional>
#include <memory>

namespace {

// A node that counts the re-linking runs that follow a restore.
class UndoCountingNodeClass : public TestNodeClass
{
public:
    using TestNodeClass::TestNodeClass;

    int afterRestoreCalls = 0;

    void DoAfterRestoreItUndoRedo() override
    {
        TestNodeClass::DoAfterRestoreItUndoRedo();
        ++afterRestoreCalls;
    }
};

DorvObjectClass* Itself(DorvObjectClass& object)
{
    return &object;
}

DorvOwnedListBase* ItemsOf(DorvObjectClass& owner)
{
    auto* node = dynamic_cast<TestNodeClass*>(&owner);
    return node ? node->items.get() : nullptr;
}

DorvObjectClass* FirstItemOf(DorvObjectClass& object)
{
    DorvOwnedListBase* items = ItemsOf(object);
    return items && !items->isEmpty() ? items->GetItem(1) : nullptr;
}

// The scopes the tests use, as a subsystem registers those of its own classes at start-up.
class UndoScopesEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        RegisterTestClasses();
        static const int32_t countingID = DorvObjectClass::RegisterClass<UndoCountingNodeClass>();
        (void)countingID;
        const DorvClassType& node = DorvClassOf<TestNodeClass>();
        const DorvClassType& counting = DorvClassOf<UndoCountingNodeClass>();
        DorvRegisterEditorsScope(DorvWholeObjectScope<DorvEditorsCommand>(urest_DorvModel, node, Itself));
        DorvRegisterEditorsScope(
            DorvItemListScope<DorvEditorsCommand>(urest_DorvMembers, node, Itself, ItemsOf));
        DorvRegisterEditorsScope(
            DorvWholeObjectScope<DorvEditorsCommand>(urest_DorvMember, node, FirstItemOf));
        DorvRegisterEditorsScope(
            DorvWholeObjectScope<DorvEditorsCommand>(urest_BoltCollection, counting, Itself, true));
        DorvRegisterSystemEditorsScope(
            DorvItemListScope<DorvSystemEditorsCommand>(urest_DorvUsers, counting, Itself, ItemsOf, true));
    }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new UndoScopesEnvironment);

QByteArray SnapshotOf(DorvObjectClass& object)
{
    DorvStream stream;
    object.SaveIt(stream);
    return stream.data();
}

// A floor with two joists and a loose leaf: J1 holds two leaves, the loose leaf sits between the joists.
template <class Root = TestNodeClass>
std::unique_ptr<Root> MakeFloor()
{
    auto root = DorvCreate<Root>(nullptr);
    root->Setname(QStringLiteral("Floor"));
    root->count = 3;
    root->label = QStringLiteral("joists");
    root->flag = true;
    auto* j1 = root->template AddItem<TestNodeClass>();
    j1->Setname(QStringLiteral("J1"));
    j1->template AddItem<TestLeafClass>()->value = 2.5;
    j1->template AddItem<TestLeafClass>()->value = -1.25;
    root->template AddItem<TestLeafClass>()->value = 7.0;
    auto* j2 = root->template AddItem<TestNodeClass>();
    j2->Setname(QStringLiteral("J2"));
    j2->Setcolor(0x00123456);
    return root;
}

// The edits a dialog makes, in three groups that the snapshot scopes cover differently.
void EditOwnFields(TestNodeClass& root)
{
    root.Setname(QStringLiteral("Roof"));
    root.count = 9;
    root.label = QStringLiteral("rafters");
    root.flag = false;
}

void EditFirstItem(TestNodeClass& root)
{
    auto* j1 = static_cast<TestNodeClass*>(root.items->GetItem(1));
    static_cast<TestLeafClass*>(j1->items->GetItem(1))->value = 99.0;
    j1->items->Delete(2);
    j1->count = 4;
}

void EditOtherItems(TestNodeClass& root)
{
    root.items->Delete(2); // the loose leaf, freed
    auto* j2 = static_cast<TestNodeClass*>(root.items->GetItem(2));
    j2->AddItem<TestLeafClass>()->value = 1.5;
    root.AddItem<TestNodeClass>()->Setname(QStringLiteral("J3"));
}

struct ScopeCase
{
    const char* name;
    DorvUndoRedoEditorsTypeSet editorsType;
    bool restoresOwnFields;
    bool restoresFirstItem;
    bool restoresOtherItems;
};

class UndoEditorsScope : public ::testing::TestWithParam<ScopeCase>
{};

} // namespace

// A dialog's cycle: clear, push the snapshot command, take the snapshot, edit, cancel (undo once). The
// covered part returns to its bytes at opening; the rest keeps the edits.
TEST_P(UndoEditorsScope, CancelRestoresExactlyTheCoveredPart)
{
    const ScopeCase& scope = GetParam();
    auto root = MakeFloor();
    const QByteArray opening = SnapshotOf(*root);

    TController controller;
    controller.Clear();
    auto* command =
        controller.DoCommand(std::make_unique<DorvEditorsCommand>(root.get(), scope.editorsType), 6);
    command->SetUndoValue(root.get());
    EditOwnFields(*root);
    EditFirstItem(*root);
    EditOtherItems(*root);
    ASSERT_NE(SnapshotOf(*root), opening);

    controller.Undo(root.get());

    // What the model must be: the opening tree with the edits the scope does not cover.
    auto expected = MakeFloor();
    if (!scope.restoresOwnFields) {
        EditOwnFields(*expected);
    }
    if (!scope.restoresFirstItem) {
        EditFirstItem(*expected);
    }
    if (!scope.restoresOtherItems) {
        EditOtherItems(*expected);
    }
    const QByteArray restored = SnapshotOf(*root);
    EXPECT_EQ(restored, SnapshotOf(*expected));
    EXPECT_EQ(static_cast<TestNodeClass*>(root->items->GetItem(1))->Getparent(), root.get())
        << "restored children hang under the model";

    // Redo of a snapshot command does nothing, and the command goes back on the undo stack.
    ASSERT_TRUE(controller.CanRedo());
    controller.Redo(root.get());
    EXPECT_EQ(SnapshotOf(*root), restored);
    EXPECT_EQ(controller.NextUndo(), command);
    EXPECT_FALSE(controller.CanRedo());
}

INSTANTIATE_TEST_SUITE_P(Scopes, UndoEditorsScope,
                         ::testing::Values(ScopeCase{"WholeModel", urest_DorvModel, true, true, true},
                                           ScopeCase{"MemberList", urest_DorvMembers, false, true, true},
                                           ScopeCase{"CurrentMember", urest_DorvMember, false, true, false},
                                           ScopeCase{"NoRow", urest_TimberData, false, false, false}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(UndoEditorsCommand, TypeWithoutRowTakesNoSnapshot)
{
    auto root = MakeFloor();
    DorvEditorsCommand command(root.get(), urest_TimberData);
    command.SetUndoValue(root.get());
    EXPECT_EQ(command.p_UndoStream.size(), 0);
    EXPECT_EQ(command.p_EditorsType, urest_TimberData);
}

TEST(UndoEditorsCommand, OutlivesTheModelItWasMadeForAndRestoresByTheObjectGiven)
{
    TController controller;
    QByteArray opening;
    {
        auto root = MakeFloor();
        opening = SnapshotOf(*root);
        auto* command =
            controller.DoCommand(std::make_unique<DorvEditorsCommand>(root.get(), urest_DorvModel), 6);
        command->SetUndoValue(root.get());
    } // the model is freed while its command is on the stack

    auto leaf = DorvCreate<TestLeafClass>(nullptr);
    const QByteArray leafBytes = SnapshotOf(*leaf);
    controller.Undo(leaf.get()); // no row for a leaf: nothing happens to it
    EXPECT_EQ(SnapshotOf(*leaf), leafBytes);
    controller.Redo(nullptr);
    auto replacement = DorvCreate<TestNodeClass>(nullptr);
    controller.Undo(replacement.get()); // the snapshot is restored into the model given now
    EXPECT_EQ(SnapshotOf(*replacement), opening);
    controller.Clear();
}

TEST(UndoEditorsCommand, SnapshotOfAnotherClassIsNotRestored)
{
    // The whole-model row accepts any node; a snapshot of a sub-node must still not be read as a node.
    auto subNode = MakeFloor<TestSubNodeClass>();
    DorvEditorsCommand command(subNode.get(), urest_DorvModel);
    command.SetUndoValue(subNode.get());
    ASSERT_GT(command.p_UndoStream.size(), 0);

    auto node = MakeFloor();
    EditOwnFields(*node);
    const QByteArray before = SnapshotOf(*node);
    command.Reverse(node.get());
    EXPECT_EQ(SnapshotOf(*node), before);
}

TEST(UndoEditorsCommand, PartGoneAtUndoIsLeftAlone)
{
    auto root = MakeFloor();
    DorvEditorsCommand command(root.get(), urest_DorvMember);
    command.SetUndoValue(root.get());
    root->items->Clear(); // the member the snapshot came from is freed
    command.Reverse(root.get());
    EXPECT_TRUE(root->items->isEmpty());
}

TEST(UndoEditorsCommand, AfterRestoreRunsOnlyWhenSomethingWasRestored)
{
    auto collection = MakeFloor<UndoCountingNodeClass>();
    DorvEditorsCommand notTaken(collection.get(), urest_BoltCollection);
    notTaken.Reverse(collection.get());
    EXPECT_EQ(collection->afterRestoreCalls, 0);

    const QByteArray opening = SnapshotOf(*collection);
    DorvEditorsCommand command(collection.get(), urest_BoltCollection);
    command.SetUndoValue(collection.get());
    EditOwnFields(*collection);
    EditOtherItems(*collection);
    command.Reverse(collection.get());
    EXPECT_EQ(SnapshotOf(*collection), opening);
    EXPECT_EQ(collection->afterRestoreCalls, 1);
}

TEST(UndoSystemEditorsCommand, RestoresTheCoveredListAndReLinksTheCollection)
{
    auto collection = MakeFloor<UndoCountingNodeClass>();
    TController controller;
    auto* command = controller.DoCommand(
        std::make_unique<DorvSystemEditorsCommand>(collection.get(), urest_DorvUsers), 6);
    command->SetUndoValue(collection.get());
    EditFirstItem(*collection);
    EditOtherItems(*collection);
    EditOwnFields(*collection);

    controller.Undo(collection.get());
    auto expected = MakeFloor<UndoCountingNodeClass>();
    EditOwnFields(*expected);
    const QByteArray restored = SnapshotOf(*collection);
    EXPECT_EQ(restored, SnapshotOf(*expected));
    EXPECT_EQ(collection->afterRestoreCalls, 1);

    controller.Redo(collection.get());
    EXPECT_EQ(SnapshotOf(*collection), restored);
}

TEST(UndoScopeTable, NewestRowForTheObjectWinsAndReRegisteringReplaces)
{
    QStringList calls;
    auto counter = [&calls](const char* name) {
        return [&calls, name](DorvEditorsCommand&, DorvObjectClass&) { calls << QString::fromLatin1(name); };
    };
    DorvRegisterEditorsScope({urest_FrameModels, &DorvClassOf<TestNodeClass>(), counter("node"), {}});
    DorvRegisterEditorsScope({urest_FrameModels, &DorvClassOf<TestSubNodeClass>(), counter("sub"), {}});

    auto node = DorvCreate<TestNodeClass>(nullptr);
    auto subNode = DorvCreate<TestSubNodeClass>(nullptr);
    DorvEditorsCommand(node.get(), urest_FrameModels).SetUndoValue(node.get());
    DorvEditorsCommand(subNode.get(), urest_FrameModels).SetUndoValue(subNode.get());
    DorvRegisterEditorsScope({urest_FrameModels, &DorvClassOf<TestNodeClass>(), counter("node again"), {}});
    DorvEditorsCommand(node.get(), urest_FrameModels).SetUndoValue(node.get());
    DorvEditorsCommand(node.get(), urest_FrameModels).Reverse(node.get()); // no restore step: nothing
    EXPECT_EQ(calls, QStringList({"node", "sub", "node again"}));
}

// -------------------- Snapshot helpers --------------------

TEST(UndoCommandSnapshots, EmptyOrForeignSnapshotsChangeNothing)
{
    auto node = MakeFloor();
    const QByteArray before = SnapshotOf(*node);

    DorvStream empty;
    EXPECT_FALSE(DorvCommand::RestoreWhole(*node, empty));
    EXPECT_FALSE(DorvCommand::RestoreItems(*node, *node->items, empty));

    DorvStream leafSnapshot;
    DorvCommand::SaveWhole(*DorvCreate<TestLeafClass>(nullptr), leafSnapshot);
    EXPECT_FALSE(DorvCommand::RestoreWhole(*node, leafSnapshot));

    DorvStream threeBytes(QByteArray(3, '\0'));
    EXPECT_FALSE(DorvCommand::RestoreWhole(*node, threeBytes));
    EXPECT_EQ(SnapshotOf(*node), before);
}

TEST(UndoCommandSnapshots, SavingAgainReplacesTheEarlierSnapshot)
{
    auto node = MakeFloor();
    DorvStream stream;
    DorvCommand::SaveWhole(*node, stream);
    EditOwnFields(*node);
    DorvCommand::SaveWhole(*node, stream);
    EXPECT_EQ(stream.data(), SnapshotOf(*node));

    DorvCommand::SaveItems(*node, *node->items, stream);
    DorvStream itemsOnce;
    node->SaveItUndoRedoItems(itemsOnce, *node->items);
    EXPECT_EQ(stream.data(), itemsOnce.data());
}

// -------------------- The current member --------------------

namespace {

struct MemberCase
{
    const char* name;
    std::optional<DorvUndoCurrentMember> member;
    QString markName;
    QString markNameS;
};

class UndoCurrentMember : public ::testing::TestWithParam<MemberCase>
{
protected:
    void TearDown() override { DorvSetUndoCurrentMemberLookup({}); }
};

} // namespace

TEST_P(UndoCurrentMember, CommandsRecordTheCurrentMemberWhenMade)
{
    const MemberCase& current = GetParam();
    auto model = DorvCreate<TestNodeClass>(nullptr);
    DorvObjectClass* askedFor = nullptr;
    DorvSetUndoCurrentMemberLookup([&](DorvObjectClass& given) {
        askedFor = &given;
        return current.member;
    });

    const DorvEditorsCommand editors(model.get(), urest_DorvMember);
    EXPECT_EQ(askedFor, model.get());
    EXPECT_EQ(editors.p_MarkName, current.markName);
    EXPECT_EQ(editors.p_MarkNameS, current.markNameS);

    const DorvEditStringCommand edit(model.get(), uret_Description);
    EXPECT_EQ(edit.p_MarkName, current.markName);
    EXPECT_EQ(edit.editType, uret_Description);

    const DorvEditObjectCommand object(model.get(), uret_AddMember);
    EXPECT_EQ(object.p_MarkName, current.markName);
    EXPECT_EQ(object.editType, uret_AddMember);
    EXPECT_EQ(object.p_MemberType, mt_None);
    EXPECT_TRUE(object.p_MarkNameA.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Members, UndoCurrentMember,
    ::testing::Values(MemberCase{"NoMember", std::nullopt, {}, {}},
                      MemberCase{"PlainMember", DorvUndoCurrentMember{"B1", mt_Comp, {}}, "B1", {}},
                      MemberCase{"FrameMember", DorvUndoCurrentMember{"PF1", mt_CompFrame, {}}, "PF1", "PF1"},
                      MemberCase{"FrameGeometryAlternative",
                                 DorvUndoCurrentMember{"PF1-A", mt_CompFrameAltGeo, "PF1"}, "PF1-A", "PF1"},
                      MemberCase{"SizeAlternativeIsNoFrame",
                                 DorvUndoCurrentMember{"B1-A", mt_CompAltSize, "B1"},
                                 "B1-A",
                                 {}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(UndoCurrentMemberLookup, WithoutLookupOrModelNoMemberIsRecorded)
{
    DorvSetUndoCurrentMemberLookup({});
    auto model = DorvCreate<TestNodeClass>(nullptr);
    EXPECT_FALSE(DorvUndoCurrentMemberOf(model.get()).has_value());
    EXPECT_TRUE(DorvEditIntegerCommand(model.get(), uret_MemberSchedule).p_MarkName.isEmpty());

    DorvSetUndoCurrentMemberLookup([](DorvObjectClass&) { return DorvUndoCurrentMember{"B1", mt_Comp, {}}; });
    EXPECT_FALSE(DorvUndoCurrentMemberOf(nullptr).has_value());
    EXPECT_EQ(DorvEditorsCommand(nullptr, urest_DorvMember).p_MarkName, QString());
    DorvSetUndoCurrentMemberLookup({});
}

// -------------------- Typed edits --------------------

namespace {

// A module's typed command: writes the node's count back.
class NodeCountCommand : public DorvEditIntegerCommand
{
public:
    using DorvEditIntegerCommand::DorvEditIntegerCommand;

    void Execute(DorvObjectClass* model) override { Apply(model, p_Redo); }
    void Reverse(DorvObjectClass* model) override { Apply(model, p_Undo); }

private:
    static void Apply(DorvObjectClass* model, int32_t value)
    {
        if (auto* node = dynamic_cast<TestNodeClass*>(model)) {
            node->count = value;
        }
    }
};

} // namespace

TEST(UndoEditCommands, TypedCommandUndoesAndRedoesItsField)
{
    auto node = DorvCreate<TestNodeClass>(nullptr);
    node->count = 3;
    TController controller;
    for (const int32_t newCount : {5, 8}) {
        auto* command =
            controller.DoCommand(std::make_unique<NodeCountCommand>(node.get(), uret_MemberSchedule), 6);
        command->SetUndoValue(node->count);
        node->count = newCount;
        command->SetRedoValue(newCount);
    }
    controller.Undo(node.get());
    EXPECT_EQ(node->count, 5);
    controller.Undo(node.get());
    EXPECT_EQ(node->count, 3);
    controller.Redo(node.get());
    EXPECT_EQ(node->count, 5);
    controller.Undo(nullptr); // no model: the command does nothing
    EXPECT_EQ(node->count, 5);
}

TEST(UndoEditCommands, ValuesStartEmptyAndKeepWhatIsStored)
{
    DorvEditDoubleCommand length(nullptr, uret_lengthXAxis);
    DorvEditStringCommand name(nullptr, uret_MarkName);
    DorvEditBooleanCommand flag(nullptr, uret_IsColumn);
    EXPECT_EQ(length.p_Undo, 0.0);
    EXPECT_TRUE(name.p_Redo.isEmpty());
    EXPECT_FALSE(flag.p_Undo);

    length.SetUndoValue(4.2);
    length.SetRedoValue(-0.5);
    name.SetUndoValue(QStringLiteral("B1"));
    name.SetRedoValue(QStringLiteral("B2"));
    flag.SetRedoValue(true);
    EXPECT_EQ(length.p_Undo, 4.2);
    EXPECT_EQ(length.p_Redo, -0.5);
    EXPECT_EQ(name.p_Undo, QStringLiteral("B1"));
    EXPECT_EQ(name.p_Redo, QStringLiteral("B2"));
    EXPECT_TRUE(flag.p_Redo);
    EXPECT_EQ(flag.editType, uret_IsColumn);
}

// -------------------- Member schedule indexes --------------------

namespace {

struct ScheduleCase
{
    const char* name;
    QStringList lines;
    int memberCount;
    QList<std::pair<int, int32_t>> applied; // (member, schedule index)
};

class UndoScheduleIndexes : public ::testing::TestWithParam<ScheduleCase>
{};

} // namespace

TEST_P(UndoScheduleIndexes, OnlyExistingMembersWithAnIntegerLineAreSet)
{
    const ScheduleCase& schedule = GetParam();
    DorvEditorsCommand command(nullptr, urest_DorvModelSchedules);
    command.p_List = schedule.lines;
    QList<std::pair<int, int32_t>> applied;
    command.ForEachStoredScheduleIndex(schedule.memberCount, [&applied](int member, int32_t index) {
        applied.append({member, index});
    });
    EXPECT_EQ(applied, schedule.applied);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, UndoScheduleIndexes,
    ::testing::Values(ScheduleCase{"OneLineEachMember", {"2", "0", "5"}, 3, {{1, 2}, {2, 0}, {3, 5}}},
                      ScheduleCase{"MoreLinesThanMembers", {"2", "0", "5", "7"}, 2, {{1, 2}, {2, 0}}},
                      ScheduleCase{"FewerLinesThanMembers", {"4"}, 3, {{1, 4}}},
                      ScheduleCase{"FirstWordOnly", {"  3 Roof beams", "-1\tx"}, 2, {{1, 3}}},
                      ScheduleCase{"NoIntegerIsSkipped", {"abc", "", "6"}, 3, {{3, 6}}},
                      ScheduleCase{"NoMembers", {"1", "2"}, 0, {}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(UndoScheduleIndexes, StoredIndexesReadBackInMemberOrder)
{
    DorvEditorsCommand command(nullptr, urest_DorvModelSchedules);
    const std::vector<int32_t> indexes{3, 0, -2, 11};
    command.StoreScheduleIndexes(indexes);
    EXPECT_EQ(command.p_List, QStringList({"3", "0", "-2", "11"}));
    std::vector<int32_t> readBack;
    command.ForEachStoredScheduleIndex(4, [&readBack](int, int32_t index) { readBack.push_back(index); });
    EXPECT_EQ(readBack, indexes);
}
