#include <gtest/gtest.h>

#include "common/core/declared_fields.h"
#include "support/model_round_trips.h"
#include "test_classes.h"

#include <array>

// Owners of the tests' own, each showing rules of the owned-parts table.

using TestLeafList = DorvOwnedList<TestLeafClass>;

// One list of leaves per paste rule. The reset makes the fourth list hold one leaf named "R", as an
// owner that makes such a list anew would.
class TestListPasteOwnerClass : public DorvDeclaredParts<DorvObjectClass, TestListPasteOwnerClass>
{
public:
    using Declared::Declared;

    std::unique_ptr<TestLeafList> shared;
    std::unique_ptr<TestLeafList> extended;
    std::unique_ptr<TestLeafList> appended;
    std::unique_ptr<TestLeafList> replaced;
    std::unique_ptr<TestLeafList> reset;

    std::array<TestLeafList*, 5> Lists() const
    {
        return {shared.get(), extended.get(), appended.get(), replaced.get(), reset.get()};
    }
    TestLeafClass* AddTo(TestLeafList& list, const QString& name)
    {
        auto leaf = DorvCreate<TestLeafClass>(this);
        leaf->Setname(name);
        TestLeafClass* added = leaf.get();
        list.Add(std::move(leaf));
        return added;
    }
    TestLeafClass* AddToExtended() { return AddTo(*extended, QStringLiteral("new")); }
    TestLeafClass* AddToAppended() { return AddTo(*appended, QStringLiteral("new")); }
    TestLeafClass* AddToReplaced() { return AddTo(*replaced, QStringLiteral("new")); }
    void ResetFourth()
    {
        reset->Clear();
        AddTo(*reset, QStringLiteral("R"));
    }

    static const DorvOwnedParts<TestListPasteOwnerClass>& Parts();

    void CreateLists() override
    {
        Declared::CreateLists();
        for (auto* list : {&shared, &extended, &appended, &replaced, &reset}) {
            *list = std::make_unique<TestLeafList>(this);
        }
    }
};

// Parts by role, made when first asked for: the leaves of roles 1 and 0 in arrival order, the node of
// role 2 (of its class or a subclass) and the sub-node of role 3 (snapshots only). The snapshot holds
// them in that order, the file the node first, then the leaves. A child of exactly a part's class goes
// there before any part of a class it derives from.
class TestRolesOwnerClass : public DorvDeclaredParts<DorvObjectClass, TestRolesOwnerClass>
{
public:
    using Declared::Declared;

    mutable std::array<std::unique_ptr<DorvObjectClass>, 4> byRole;
    int leavesRestored = 0;

    // The object of a role, made (a leaf with its role as its value) when first asked for.
    DorvObjectClass* Slot(int role) const
    {
        auto& slot = byRole[static_cast<size_t>(role)];
        if (!slot) {
            std::unique_ptr<DorvObjectClass> object;
            if (role < 2) {
                auto leaf = DorvCreate<TestLeafClass>(nullptr);
                leaf->value = role;
                object = std::move(leaf);
            } else if (role == 2) {
                object = DorvCreate<TestNodeClass>(nullptr);
            } else {
                object = DorvCreate<TestSubNodeClass>(nullptr);
            }
            const_cast<TestRolesOwnerClass*>(this)->SetOwned(slot, std::move(object));
        }
        return slot.get();
    }

    static const DorvOwnedParts<TestRolesOwnerClass>& Parts();
};

// Two lists of one class, told apart by the sign of the leaf's value.
class TestSignedListsOwnerClass : public DorvDeclaredParts<DorvObjectClass, TestSignedListsOwnerClass>
{
public:
    using Declared::Declared;

    std::unique_ptr<TestLeafList> positive;
    std::unique_ptr<TestLeafList> negative;

    static const DorvOwnedParts<TestSignedListsOwnerClass>& Parts();

    void CreateLists() override
    {
        Declared::CreateLists();
        positive = std::make_unique<TestLeafList>(this);
        negative = std::make_unique<TestLeafList>(this);
    }
};

namespace {

using P = TestListPasteOwnerClass;
using RO = TestRolesOwnerClass;
using SO = TestSignedListsOwnerClass;

bool IsPositive(const TestLeafClass& leaf)
{
    return leaf.value >= 0;
}

constexpr DorvOwnedPart<P> pasteParts[] = {
    DorvOwnedItems<&P::shared, dlp_Shared>("shared", dow_Always, don_Always),
    DorvOwnedItems<&P::extended, dlp_Extend, &P::AddToExtended>("extended", dow_Always, don_Always),
    DorvOwnedItems<&P::appended, dlp_Append, &P::AddToAppended>("appended", dow_Always, don_Always),
    DorvOwnedItems<&P::replaced, dlp_Replace, &P::AddToReplaced>("replaced", dow_Always, don_Always),
    DorvOwnedItems<&P::reset, dlp_SharedOntoReset, &P::ResetFourth>("reset", dow_Always, don_Always),
};

constexpr DorvOwnedPart<RO> roleParts[] = {
    DorvInFileAt(1, DorvOwnedRoles<TestLeafClass, &RO::byRole, &RO::Slot, &RO::leavesRestored, 1, 0>(
                        "leaves", dow_Always, true)),
    DorvInFileAt(0,
                 DorvOwnedRoles<TestNodeClass, &RO::byRole, &RO::Slot, nullptr, 2>("node", dow_Always, true)),
    DorvOwnedRoles<TestSubNodeClass, &RO::byRole, &RO::Slot, nullptr, 3>("subNode", dow_SnapshotOnly, false),
};

constexpr DorvOwnedPart<SO> signedParts[] = {
    DorvOwnedItems<&SO::positive, dlp_None, nullptr, &IsPositive>("positive", dow_Always),
    DorvOwnedItems<&SO::negative>("negative", dow_Always),
};

} // namespace

const DorvOwnedParts<P>& P::Parts()
{
    static constexpr DorvOwnedParts<P> parts(pasteParts);
    return parts;
}

const DorvOwnedParts<RO>& RO::Parts()
{
    static constexpr DorvOwnedParts<RO> parts(roleParts, dpl_AfterBase, doc_Counted, dto_ExactClassFirst);
    return parts;
}

const DorvOwnedParts<SO>& SO::Parts()
{
    static constexpr DorvOwnedParts<SO> parts(signedParts);
    return parts;
}

namespace {

class OwnedParts : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        DorvObjectClass::RegisterClass<TestListPasteOwnerClass>();
        DorvObjectClass::RegisterClass<TestRolesOwnerClass>();
        DorvObjectClass::RegisterClass<TestSignedListsOwnerClass>();
    }

    static QStringList Names(const TestLeafList& list)
    {
        QStringList names;
        for (const TestLeafClass* leaf : list) {
            names << leaf->Getname();
        }
        return names;
    }
};

TEST_F(OwnedParts, EachListPasteRule)
{
    auto source = DorvCreate<P>(nullptr);
    auto target = DorvCreate<P>(nullptr);
    for (TestLeafList* list : source->Lists()) {
        for (const char* name : {"A", "B", "C"}) {
            source->AddTo(*list, QString::fromLatin1(name));
        }
    }
    for (TestLeafList* list : target->Lists()) {
        for (const char* name : {"x", "y"}) {
            target->AddTo(*list, QString::fromLatin1(name));
        }
    }
    source->PastePropertiesTo(*target, false);

    // Three source leaves A, B, C onto a target list of x, y.
    const QStringList expected[] = {
        {"A", "B"},                // onto the two positions both hold
        {"A", "B", "C"},           // the third added
        {"x", "y", "A", "B", "C"}, // all three added after the target's own
        {"A", "B", "C"},           // the target's own freed first
        {"A"},                     // onto the one leaf the reset leaves
    };
    for (size_t index = 0; index < std::size(expected); ++index) {
        SCOPED_TRACE(index);
        const TestLeafList& list = *target->Lists()[index];
        EXPECT_EQ(Names(list), expected[index]);
        for (const TestLeafClass* leaf : list) {
            EXPECT_EQ(leaf->Getparent(), target.get());
        }
    }
}

TEST_F(OwnedParts, RolesAreMadeWhenFirstNeededAndWrittenInTheirFileOrder)
{
    const auto owner = DorvCreate<RO>(nullptr);
    const QString xml = XmlOf(*owner);
    EXPECT_EQ(ElementNames(xml),
              (QStringList{"TestRolesOwnerClass", "TestNodeClass", "TestLeafClass", "TestLeafClass"}));
    // Writing the file makes the parts it holds and no other.
    for (size_t role = 0; role < 3; ++role) {
        ASSERT_TRUE(owner->byRole[role]) << role;
        EXPECT_EQ(owner->byRole[role]->Getparent(), owner.get());
    }
    EXPECT_FALSE(owner->byRole[3]);
    // Leaves in role order 1, 0, then the node and the sub-node.
    const QByteArray snapshot = SnapshotOf(*owner);
    ASSERT_TRUE(owner->byRole[3]);
    const QByteArray head =
        SnapshotHead(owner->GetClassID(), {owner->byRole[1].get(), owner->byRole[0].get(),
                                           owner->byRole[2].get(), owner->byRole[3].get()});
    EXPECT_EQ(snapshot.left(head.size()), head);
}

TEST_F(OwnedParts, RestoredChildrenFindTheirRoles)
{
    auto owner = DorvCreate<RO>(nullptr);
    static_cast<TestLeafClass*>(owner->Slot(1))->value = 1.5;
    static_cast<TestLeafClass*>(owner->Slot(0))->value = 2.5;
    static_cast<TestNodeClass*>(owner->Slot(2))->count = 7;
    static_cast<TestSubNodeClass*>(owner->Slot(3))->count = 9;

    const auto restored = SnapshotRoundTrip(*owner);
    ASSERT_TRUE(restored);
    EXPECT_EQ(static_cast<TestLeafClass*>(restored->Slot(1))->value, 1.5);
    EXPECT_EQ(static_cast<TestLeafClass*>(restored->Slot(0))->value, 2.5);
    // The sub-node is also of the node's class; it still goes to its own role.
    EXPECT_EQ(typeid(*restored->Slot(2)), typeid(TestNodeClass));
    EXPECT_EQ(static_cast<TestNodeClass*>(restored->Slot(2))->count, 7);
    EXPECT_EQ(static_cast<TestSubNodeClass*>(restored->Slot(3))->count, 9);

    // A file of three leaves: the first two fill roles 1 and 0, the third is dropped.
    const auto read = ReadXml<RO>(XmlDocument(
        QStringLiteral("<TestRolesOwnerClass><TestLeafClass Value=\"5\"/><TestLeafClass Value=\"6\"/>"
                       "<TestLeafClass Value=\"7\"/></TestRolesOwnerClass>")));
    ASSERT_TRUE(read);
    EXPECT_EQ(static_cast<TestLeafClass*>(read->Slot(1))->value, 5);
    EXPECT_EQ(static_cast<TestLeafClass*>(read->Slot(0))->value, 6);
}

TEST_F(OwnedParts, ItemsOfOneClassReturnToTheListTheirValueNames)
{
    auto owner = DorvCreate<SO>(nullptr);
    for (const double value : {1.0, -2.0, 3.0, -4.0}) {
        auto leaf = DorvCreate<TestLeafClass>(owner.get());
        leaf->value = value;
        (value >= 0 ? *owner->positive : *owner->negative).Add(std::move(leaf));
    }
    const auto fromSnapshot = SnapshotRoundTrip(*owner);
    const auto fromFile = XmlRoundTrip(*owner);
    for (const SO* copy : {fromSnapshot.get(), fromFile.get()}) {
        ASSERT_TRUE(copy);
        ASSERT_EQ(copy->positive->count(), 2);
        ASSERT_EQ(copy->negative->count(), 2);
        EXPECT_EQ(copy->positive->GetItem(2)->value, 3);
        EXPECT_EQ(copy->negative->GetItem(1)->value, -2);
    }
}

} // namespace
