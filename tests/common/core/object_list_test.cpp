#include <gtest/gtest.h>

#include "base/dorv_exception.h"
#include "common/core/object.h"
#include "common/core/object_list.h"
#include "test_classes.h"

#include <functional>
#include <vector>

// A list takes its own class and its subclasses, and nothing else: a wrong class does not compile.
static_assert(DorvCanAdd<DorvOwnedList<TestNodeClass>, TestNodeClass>);
static_assert(DorvCanAdd<DorvOwnedList<TestNodeClass>, TestSubNodeClass>);
static_assert(!DorvCanAdd<DorvOwnedList<TestNodeClass>, TestLeafClass>);
static_assert(!DorvCanAdd<DorvOwnedList<TestSubNodeClass>, TestNodeClass>);
static_assert(!DorvCanAdd<DorvOwnedList<TestNodeClass>, DorvObjectClass>);
// The shared base of the owning lists takes nothing; a link list takes links, never ownership.
static_assert(!DorvCanAdd<DorvOwnedListBase, TestLeafClass>);
static_assert(!DorvCanAdd<DorvLinkList<TestLeafClass>, TestLeafClass>);

namespace {

// A free-standing owner and its list of leaves.
struct OwnedLeaves : ::testing::Test
{
    std::unique_ptr<TestNodeClass> owner = DorvCreate<TestNodeClass>(nullptr);
    DorvOwnedList<TestLeafClass> list{owner.get()};

    TestLeafClass* Append(const char* name)
    {
        auto leaf = DorvCreate<TestLeafClass>(nullptr);
        leaf->Setname(QString::fromLatin1(name));
        TestLeafClass* raw = leaf.get();
        list.Add(std::move(leaf));
        return raw;
    }
    QStringList Names() const
    {
        QStringList names;
        for (const TestLeafClass* leaf : list) {
            names << leaf->Getname();
        }
        return names;
    }
};

} // namespace

TEST_F(OwnedLeaves, IsOneBasedAndFreesWhatItOwns)
{
    TestLeafClass* first = Append("a");
    EXPECT_EQ(list.Add(DorvCreate<TestLeafClass>(nullptr)), 2);
    EXPECT_EQ(list.GetItem(1), first);
    EXPECT_EQ(list.IndexOf(first), 1);
    EXPECT_EQ(list.IndexOf(nullptr), -1);

    list.Exchange(1, 2);
    EXPECT_EQ(list.IndexOf(first), 2);
    list.RenumberItems(true);
    EXPECT_EQ(first->Getnumber(), 2);
    EXPECT_EQ(first->GetsaveNumber(), 2);

    list.Delete(1); // freed by the list; the sanitizer reports a leak otherwise
    EXPECT_EQ(list.count(), 1);
    list.Clear();
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(OwnedLeaves, TakingSetsTheParentAndExtractingClearsIt)
{
    TestLeafClass* added = Append("added");
    auto inserted = DorvCreate<TestLeafClass>(nullptr);
    TestLeafClass* insertedRaw = inserted.get();
    list.Insert(1, std::move(inserted));
    EXPECT_EQ(added->Getparent(), owner.get());
    EXPECT_EQ(insertedRaw->Getparent(), owner.get());

    // A change of a child reaches the owner through the parent the list gave it.
    added->Setname(QStringLiteral("renamed"));
    EXPECT_TRUE(owner->Getmodified());

    std::unique_ptr<TestLeafClass> extracted = list.Extract(added);
    ASSERT_EQ(extracted.get(), added);
    EXPECT_EQ(extracted->Getparent(), nullptr);
    EXPECT_EQ(list.Extract(added), nullptr) << "no longer listed";

    // Moved to another owner's list, it takes that owner as its parent.
    auto other = DorvCreate<TestNodeClass>(nullptr);
    DorvOwnedList<TestLeafClass> otherList(other.get());
    otherList.Add(std::move(extracted));
    EXPECT_EQ(added->Getparent(), other.get());

    DorvOwnedList<TestLeafClass> freeStanding(nullptr);
    freeStanding.Add(otherList.Extract(added));
    EXPECT_EQ(added->Getparent(), nullptr);
}

TEST_F(OwnedLeaves, RemoveFreesWhileExtractHandsTheItemBackAlive)
{
    TestLeafClass* kept = Append("kept");
    Append("freed");
    std::unique_ptr<TestLeafClass> alive = list.Extract(kept);
    alive->Setname(QStringLiteral("alive")); // the sanitizer reports a use after free otherwise
    EXPECT_EQ(alive->Getname(), "alive");
    EXPECT_EQ(list.Remove(list.GetItem(1)), 1);
    EXPECT_EQ(list.Remove(alive.get()), -1);
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(OwnedLeaves, IndexesOutsideTheListRaiseTheListError)
{
    Append("a");
    Append("b");
    const std::vector<std::function<void()>> outOfRange = {
        [this] { list.GetItem(0); },
        [this] { list.GetItem(3); },
        [this] { list.GetItem(-1); },
        [this] { list.Delete(3); },
        [this] { list.Insert(4, DorvCreate<TestLeafClass>(nullptr)); },
        [this] { list.Insert(0, DorvCreate<TestLeafClass>(nullptr)); },
        [this] { list.Move(1, 3); },
        [this] { list.Exchange(0, 1); },
    };
    for (size_t i = 0; i < outOfRange.size(); ++i) {
        try {
            outOfRange[i]();
            ADD_FAILURE() << "case " << i;
        } catch (const EListError& e) {
            EXPECT_EQ(e.message(), "List index out of range error") << "case " << i;
        }
    }
    EXPECT_EQ(Names(), QStringList({"a", "b"})) << "a refused change leaves the list as it was";
    list.Insert(3, DorvCreate<TestLeafClass>(nullptr)); // one past the end appends
    EXPECT_EQ(list.count(), 3);
}

TEST_F(OwnedLeaves, GrowsKeepingItsItemsInOrder)
{
    std::vector<TestLeafClass*> added;
    for (int i = 0; i < 95; ++i) {
        added.push_back(Append("x"));
    }
    ASSERT_EQ(list.count(), 95);
    for (int index = 1; index <= 95; ++index) {
        EXPECT_EQ(list.GetItem(index), added[static_cast<size_t>(index - 1)]);
    }
}

TEST_F(OwnedLeaves, MoveAndSortKeepEveryItemAndItsParent)
{
    Append("c");
    Append("a");
    Append("b");
    list.Move(1, 3);
    EXPECT_EQ(Names(), QStringList({"a", "b", "c"}));
    list.Sort([](const DorvObjectClass* x, const DorvObjectClass* y) { return x->Getname() > y->Getname(); });
    EXPECT_EQ(Names(), QStringList({"c", "b", "a"}));
    for (const TestLeafClass* leaf : list) {
        EXPECT_EQ(leaf->Getparent(), owner.get());
    }
}

TEST_F(OwnedLeaves, ReorderPutsEachItemWhereTheOrderSaysOrRefusesNoRearrangement)
{
    Append("a");
    Append("b");
    Append("c");
    const std::vector<int> refused[] = {{0, 1}, {0, 1, 1}, {0, 1, 3}, {2, -1, 0}};
    for (const std::vector<int>& order : refused) {
        EXPECT_THROW(list.Reorder(order), EListError);
        EXPECT_EQ(Names(), QStringList({"a", "b", "c"}));
    }
    const std::vector<int> order = {2, 0, 1};
    list.Reorder(order);
    EXPECT_EQ(Names(), QStringList({"c", "a", "b"}));
    for (const TestLeafClass* leaf : list) {
        EXPECT_EQ(leaf->Getparent(), owner.get());
    }
}

TEST(DorvOwnedList, TakesARestoredObjectOnlyOfItsClass)
{
    DorvOwnedList<TestNodeClass> nodes(nullptr);
    std::unique_ptr<DorvObjectClass> leaf = DorvCreate<TestLeafClass>(nullptr);
    EXPECT_FALSE(nodes.TakeIfOfClass(leaf));
    EXPECT_NE(leaf, nullptr) << "a refused object stays with the caller";
    std::unique_ptr<DorvObjectClass> sub = DorvCreate<TestSubNodeClass>(nullptr);
    EXPECT_TRUE(nodes.TakeIfOfClass(sub));
    EXPECT_EQ(sub, nullptr);
    EXPECT_EQ(nodes.count(), 1);
}
