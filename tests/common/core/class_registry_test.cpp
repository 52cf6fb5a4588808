#include <gtest/gtest.h>

#include "base/dorv_exception.h"
#include "common/core/class_registry.h"
#include "common/core/object.h"
#include "common/core/object_list.h"
#include "test_classes.h"

namespace {

// A registry of its own, so that the IDs do not depend on what the program registered.
struct FreshRegistry : ::testing::Test
{
    TClassRegistryListClass registry;

    void SetUp() override
    {
        registry.Add(DorvClassOf<TestNodeClass>());
        registry.Add(DorvClassOf<TestLeafClass>());
        registry.Add(DorvClassOf<DorvObjectClass>());
    }
};

} // namespace

TEST_F(FreshRegistry, GivesIDsFromOneInRegistrationOrder)
{
    EXPECT_EQ(registry.Find(1), &DorvClassOf<TestNodeClass>());
    EXPECT_EQ(registry.Find(2), &DorvClassOf<TestLeafClass>());
    EXPECT_EQ(registry.Find(3), &DorvClassOf<DorvObjectClass>());
    EXPECT_EQ(registry.FindID(typeid(TestLeafClass)), 2);
    EXPECT_EQ(registry.Add(DorvClassOf<TestSubNodeClass>()), 4);
}

TEST_F(FreshRegistry, FindsByNameWhateverTheCaseAndStoresUpperCase)
{
    EXPECT_EQ(registry.Find(QStringLiteral("testleafclass")), &DorvClassOf<TestLeafClass>());
    EXPECT_EQ(registry.Find(QStringLiteral("TESTLEAFCLASS")), &DorvClassOf<TestLeafClass>());
    EXPECT_EQ(registry.Find(QStringLiteral("DorvObjectClass")), &DorvClassOf<DorvObjectClass>());
    EXPECT_EQ(registry.Find(QStringLiteral("NoSuchClass")), nullptr);
}

TEST_F(FreshRegistry, ListsInEitherOrderWithoutDisturbingLookups)
{
    registry.setSortOrder(_soName);
    const char* const byName[] = {"DORVOBJECTCLASS", "TESTLEAFCLASS", "TESTNODECLASS"};
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(registry.GetItem(index).classText, byName[index]) << index;
    }
    EXPECT_EQ(registry.Find(1), &DorvClassOf<TestNodeClass>()) << "the listing order is not the ID index";
    EXPECT_EQ(registry.sortOrder(), _soName) << "a lookup leaves the listing order alone";
    registry.setSortOrder(_soID);
    EXPECT_EQ(registry.GetItem(0).classID, 1);
    EXPECT_EQ(registry.GetItem(2).classID, 3);
}

TEST_F(FreshRegistry, AlternatingLookupsStayCorrect)
{
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(registry.Find(QStringLiteral("TestNodeClass")), &DorvClassOf<TestNodeClass>());
        EXPECT_EQ(registry.Find(1), &DorvClassOf<TestNodeClass>());
        EXPECT_EQ(registry.Find(QStringLiteral("dorvobjectclass")), &DorvClassOf<DorvObjectClass>());
        EXPECT_EQ(registry.Find(3), &DorvClassOf<DorvObjectClass>());
    }
    // A class registered after lookups and listings have begun (as a test registers its own after the
    // program's) is indexed at once: found by every key and listed in its place.
    registry.setSortOrder(_soName);
    registry.Add(DorvClassOf<TestSubNodeClass>());
    EXPECT_EQ(registry.Find(QStringLiteral("testsubnodeclass")), &DorvClassOf<TestSubNodeClass>());
    EXPECT_EQ(registry.Find(4), &DorvClassOf<TestSubNodeClass>());
    EXPECT_EQ(registry.FindID(typeid(TestSubNodeClass)), 4);
    EXPECT_EQ(registry.GetItem(3).classText, "TESTSUBNODECLASS");
}

TEST_F(FreshRegistry, UnknownIDsFindNothing)
{
    for (const int32_t id : {0, -1, 4, 1000}) {
        EXPECT_EQ(registry.Find(id), nullptr) << id;
    }
}

TEST_F(FreshRegistry, AClassRegisteredTwiceIsFoundByEitherID)
{
    registry.Add(DorvClassOf<TestLeafClass>());
    EXPECT_EQ(registry.Find(2), &DorvClassOf<TestLeafClass>());
    EXPECT_EQ(registry.Find(4), &DorvClassOf<TestLeafClass>());
    EXPECT_EQ(registry.Find(QStringLiteral("TestLeafClass")), &DorvClassOf<TestLeafClass>());
    registry.setSortOrder(_soName);
    EXPECT_EQ(registry.FindID(typeid(TestLeafClass)), 2) << "the first entry, whatever the listing order";
    EXPECT_EQ(registry.GetItem(1).classID, 2) << "entries of one name listed in ID order";
    EXPECT_EQ(registry.GetItem(2).classID, 4);
}

TEST(ClassRegistry, TheProgramsRegistryKnowsTheCoreAndCanMakeItsClasses)
{
    const DorvClassType* type = DorvObjectClass::GetClassReferenceByName(QStringLiteral("testnodeclass"));
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->name, "TestNodeClass");
    const auto parent = DorvCreate<TestNodeClass>(nullptr);
    const std::unique_ptr<DorvObjectClass> made = type->create(parent.get());
    EXPECT_EQ(made->Getparent(), parent.get());
    EXPECT_NE(dynamic_cast<TestNodeClass*>(made.get()), nullptr);
    EXPECT_EQ(made->ClassName(), "TestNodeClass");

    EXPECT_EQ(DorvObjectClass::GetClassReferenceByID(DorvObjectClass::GetClassID<TestLeafClass>()),
              &DorvClassOf<TestLeafClass>());
    EXPECT_GE(DorvObjectClass::GetClassID<DorvObjectClass>(), 1);
}

TEST(ClassRegistry, AnUnregisteredClassRaisesWithItsName)
{
    try {
        DorvObjectClass::GetClassID<TestUnregisteredClass>();
        FAIL() << "expected an exception";
    } catch (const EDorvException& e) {
        EXPECT_EQ(e.message(), "Class TestUnregisteredClass not registered");
    }
}

// ---------------------------------------------------------------------------------------------------

TEST(DorvObjectList, IsOneBasedAndFreesWhatItOwns)
{
    DorvObjectListClass list;
    auto first = DorvCreate<TestLeafClass>(nullptr);
    DorvObjectClass* firstRaw = first.get();
    EXPECT_EQ(list.Add(std::move(first)), 1);
    EXPECT_EQ(list.Add(DorvCreate<TestLeafClass>(nullptr)), 2);
    EXPECT_EQ(list.GetItem(1), firstRaw);
    EXPECT_EQ(list.IndexOf(firstRaw), 1);
    EXPECT_THROW(list.GetItem(0), EListError);
    EXPECT_THROW(list.GetItem(3), EListError);

    list.Exchange(1, 2);
    EXPECT_EQ(list.IndexOf(firstRaw), 2);
    list.RenumberItems(true);
    EXPECT_EQ(firstRaw->Getnumber(), 2);
    EXPECT_EQ(firstRaw->GetsaveNumber(), 2);

    std::unique_ptr<DorvObjectClass> extracted = list.Extract(firstRaw);
    EXPECT_EQ(extracted.get(), firstRaw);
    EXPECT_EQ(list.count(), 1);
    list.Delete(1); // freed by the list; the sanitizer reports a leak otherwise
    EXPECT_TRUE(list.isEmpty());
}

TEST(DorvObjectList, ANonOwningListLeavesItsItemsAlive)
{
    auto item = DorvCreate<TestLeafClass>(nullptr);
    {
        DorvObjectListClass links(false);
        links.AddLink(item.get());
        EXPECT_EQ(links.Remove(item.get()), 1);
        links.AddLink(item.get());
    }
    item->Setname(QStringLiteral("still alive"));
    EXPECT_EQ(item->Getname(), "still alive");
}

TEST(ObjectList, IndexesAreOneBasedAndCheckedAgainstTheCount)
{
    ObjectListClass list;
    auto a = DorvCreate<TestLeafClass>(nullptr);
    auto b = DorvCreate<TestLeafClass>(nullptr);
    EXPECT_EQ(list.Add(a.get()), 1);
    EXPECT_EQ(list.Add(b.get()), 2);
    EXPECT_EQ(list.Get(2), b.get());
    for (const int32_t index : {0, 3, -1}) {
        try {
            list.Get(index);
            FAIL() << index;
        } catch (const EListError& e) {
            EXPECT_EQ(e.message(), "List index out of range error");
        }
    }
    EXPECT_EQ(list.IndexOf(nullptr), -1);
    EXPECT_EQ(list.Remove(a.get()), 1);
    EXPECT_EQ(list.Get(1), b.get());
    EXPECT_EQ(list.Remove(a.get()), -1);
}

TEST(ObjectList, RemoveLeavesAnOwnedItemAliveWhileDeleteFreesIt)
{
    ObjectListClass list(true);
    auto kept = DorvCreate<TestLeafClass>(nullptr);
    list.Add(kept.get());
    list.Add(DorvCreate<TestLeafClass>(nullptr).release());
    EXPECT_EQ(list.Remove(kept.get()), 1);
    kept->Setname(QStringLiteral("alive")); // the sanitizer reports a use after free otherwise
    EXPECT_EQ(kept->Getname(), "alive");
    list.Delete(1);
    EXPECT_EQ(list.Count(), 0);
}

TEST(ObjectList, ChecksTheClassOfEveryItemButLetsNilPass)
{
    ObjectListClass list(DorvClassOf<TestNodeClass>(), false);
    auto node = DorvCreate<TestNodeClass>(nullptr);
    auto sub = DorvCreate<TestSubNodeClass>(nullptr);
    auto leaf = DorvCreate<TestLeafClass>(nullptr);
    EXPECT_EQ(list.Add(node.get()), 1);
    EXPECT_EQ(list.Add(sub.get()), 2) << "a subclass is of the class";
    EXPECT_EQ(list.Add(nullptr), 3);
    try {
        list.Add(leaf.get());
        FAIL();
    } catch (const EListError& e) {
        EXPECT_EQ(e.message(), "Adding object of incorrect class to list");
    }
    EXPECT_THROW(list.Put(1, leaf.get()), EListError);
    EXPECT_EQ(list.Count(), 3);
}

TEST(ObjectList, GrowsByFourThenSixteenThenAQuarter)
{
    // Below 9 the capacity grows by 4, from 9 to 64 by 16, above 64 by a quarter.
    const int32_t expected[] = {4, 8, 12, 28, 44, 60, 76, 95};
    ObjectListClass list;
    std::vector<int32_t> seen;
    for (int i = 0; i < 95; ++i) {
        const int32_t before = list.Capacity();
        list.Add(nullptr);
        if (list.Capacity() != before) {
            seen.push_back(list.Capacity());
        }
    }
    EXPECT_EQ(seen, std::vector<int32_t>(std::begin(expected), std::end(expected)));
}

TEST(ObjectList, CountAndCapacityFollowTheirRules)
{
    ObjectListClass list(true);
    list.Add(DorvCreate<TestLeafClass>(nullptr).release());
    list.Add(DorvCreate<TestLeafClass>(nullptr).release());
    list.SetCount(4);
    EXPECT_EQ(list.Get(3), nullptr) << "new positions hold nil";
    EXPECT_THROW(list.SetCapacity(3), EListError) << "a capacity below the count is refused";
    EXPECT_THROW(list.SetCount(-1), EListError);
    EXPECT_THROW(list.SetCount(ObjectListClass::MaxListSize + 1), EListError);
    list.SetCount(1); // frees the dropped owned item
    EXPECT_EQ(list.Count(), 1);
    list.Clear();
    EXPECT_EQ(list.Capacity(), 0);
}
