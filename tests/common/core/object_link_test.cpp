#include <gtest/gtest.h>

#include "base/dorv_exception.h"
#include "common/core/object.h"
#include "common/core/object_link.h"
#include "test_classes.h"

#include <utility>
#include <vector>

namespace {

// Counts the links cleared under it, and which.
struct ClearedRecorder final : DorvLinkObserver
{
    std::vector<const DorvLinkBase*> cleared;
    void LinkCleared(DorvLinkBase& link) override { cleared.push_back(&link); }
};

} // namespace

TEST(DorvLink, ReadsEmptyOnceItsObjectIsFreedAndTellsItsObserver)
{
    ClearedRecorder recorder;
    auto leaf = DorvCreate<TestLeafClass>(nullptr);
    DorvLink<TestLeafClass> watched(nullptr, &recorder);
    DorvLink<TestLeafClass> plain;
    watched = leaf.get();
    plain = leaf.get();
    EXPECT_EQ(watched.Get(), leaf.get());
    EXPECT_EQ(plain->Getname(), "Leaf");

    leaf.reset();
    EXPECT_TRUE(watched.isEmpty());
    EXPECT_EQ(plain.Get(), nullptr);
    ASSERT_EQ(recorder.cleared.size(), 1U);
    EXPECT_EQ(recorder.cleared[0], &watched);
}

TEST(DorvLink, ARelinkedLinkIsClearedOnlyByItsNewObject)
{
    auto first = DorvCreate<TestLeafClass>(nullptr);
    auto second = DorvCreate<TestLeafClass>(nullptr);
    DorvLink<TestLeafClass> link;
    link = first.get();
    link = second.get();
    first.reset();
    EXPECT_EQ(link.Get(), second.get());
    link.Clear();
    second.reset(); // the cleared link is no longer registered: nothing is written through it
    EXPECT_TRUE(link.isEmpty());
}

TEST(DorvLink, SurvivesMovesOfItsHolder)
{
    auto leaf = DorvCreate<TestLeafClass>(nullptr);
    auto other = DorvCreate<TestLeafClass>(nullptr);
    DorvLink<TestLeafClass> original;
    original = leaf.get();

    DorvLink<TestLeafClass> moved(std::move(original));
    EXPECT_TRUE(original.isEmpty());
    EXPECT_EQ(moved.Get(), leaf.get());

    DorvLink<TestLeafClass> assigned;
    assigned = other.get();
    assigned = std::move(moved);
    EXPECT_EQ(assigned.Get(), leaf.get());

    // Holders kept in a vector are moved as it grows; every link stays registered where it lives.
    std::vector<DorvLink<TestLeafClass>> holders;
    for (int i = 0; i < 20; ++i) {
        holders.emplace_back();
        holders.back() = (i % 2 == 0) ? leaf.get() : other.get();
    }
    std::swap(holders[0], holders[1]);
    EXPECT_EQ(holders[0].Get(), other.get());

    leaf.reset();
    EXPECT_TRUE(assigned.isEmpty());
    for (size_t i = 0; i < holders.size(); ++i) {
        const bool linkedToOther = (i == 0) || (i > 1 && i % 2 == 1);
        EXPECT_EQ(holders[i].Get(), linkedToOther ? other.get() : nullptr) << i;
    }
    other.reset();
    for (const DorvLink<TestLeafClass>& link : holders) {
        EXPECT_TRUE(link.isEmpty());
    }
}

TEST(DorvLink, TheHoldersOfTheLinksAreTheReferringObjectsEachListedOnce)
{
    const auto node = DorvCreate<TestNodeClass>(nullptr);
    const auto first = DorvCreate<TestLeafClass>(nullptr);
    const auto second = DorvCreate<TestLeafClass>(nullptr);

    // Two links of one holder (both ends of a span at one node) make one referring object.
    DorvLink<TestNodeClass> firstA(first.get());
    DorvLink<TestNodeClass> firstB(first.get());
    firstA = node.get();
    firstB = node.get();
    EXPECT_EQ(node->GetnumberOfReferences(), 1);
    EXPECT_TRUE(node->GethasReference());

    // A link without a holder does not refer.
    DorvLink<TestNodeClass> anonymous;
    anonymous = node.get();
    EXPECT_EQ(node->GetnumberOfReferences(), 1);

    DorvLink<TestNodeClass> secondLink(second.get());
    secondLink = node.get();
    EXPECT_EQ(node->GetReference(2), second.get());
    EXPECT_TRUE(node->HasAsReference(first.get()));

    firstA.Clear();
    EXPECT_TRUE(node->HasAsReference(first.get())) << "its other link still refers";
    firstB.Clear();
    EXPECT_FALSE(node->HasAsReference(first.get()));
    EXPECT_EQ(node->GetReference(1), second.get());
    EXPECT_THROW(node->GetReference(2), EListError);
    secondLink.Clear();
    EXPECT_FALSE(node->GethasReference());
    EXPECT_THROW(node->GetReference(1), EListError);
}

TEST(DorvLinkList, DropsAFreedItemAndLeavesTheOthersAlive)
{
    auto holder = DorvCreate<TestNodeClass>(nullptr);
    auto a = DorvCreate<TestLeafClass>(nullptr);
    auto b = DorvCreate<TestLeafClass>(nullptr);
    auto c = DorvCreate<TestLeafClass>(nullptr);
    {
        DorvLinkList<TestLeafClass> links(holder.get());
        for (TestLeafClass* item : {a.get(), b.get(), a.get(), c.get()}) {
            links.Add(item);
        }
        EXPECT_TRUE(a->HasAsReference(holder.get()));
        EXPECT_EQ(links.Remove(c.get()), 4);
        links.Add(c.get());

        a.reset(); // listed twice: both entries go
        ASSERT_EQ(links.count(), 2);
        EXPECT_EQ(links.GetItem(1), b.get());
        EXPECT_EQ(links.GetItem(2), c.get());
        EXPECT_THROW(links.GetItem(3), EListError);

        links.Exchange(1, 2);
        links.Move(2, 1);
        EXPECT_EQ(links.IndexOf(b.get()), 1);
        c.reset();
        ASSERT_EQ(links.count(), 1);
        for (TestLeafClass* item : links) {
            EXPECT_EQ(item, b.get());
        }
    }
    // The list is gone and its items live on, no longer referred to.
    b->Setname(QStringLiteral("still alive"));
    EXPECT_EQ(b->Getname(), "still alive");
    EXPECT_FALSE(b->GethasReference());
}
