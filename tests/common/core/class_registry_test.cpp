#include <gtest/gtest.h>

#include "base/dorv_exception.h"
#include "common/core/class_registry.h"
#include "common/core/object.h"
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
