#include <gtest/gtest.h>

#include "common/core/class_registry.h"
#include "common/core/dorv_exception.h"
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
    EXPECT_EQ(registry.GetItem(0).classText, "DORVOBJECTCLASS") << "sorted by name after a name lookup";
}

TEST_F(FreshRegistry, AlternatingLookupsStayCorrect)
{
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(registry.Find(QStringLiteral("TestNodeClass")), &DorvClassOf<TestNodeClass>());
        EXPECT_EQ(registry.Find(1), &DorvClassOf<TestNodeClass>());
        EXPECT_EQ(registry.Find(QStringLiteral("dorvobjectclass")), &DorvClassOf<DorvObjectClass>());
        EXPECT_EQ(registry.Find(3), &DorvClassOf<DorvObjectClass>());
    }
    // A class added after the registry was sorted is found by both keys.
    registry.Add(DorvClassOf<TestSubNodeClass>());
    EXPECT_EQ(registry.Find(QStringLiteral("TestSubNodeClass")), &DorvClassOf<TestSubNodeClass>());
    EXPECT_EQ(registry.Find(4), &DorvClassOf<TestSubNodeClass>());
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
    registry.setSortOrder(_soID);
    EXPECT_EQ(registry.FindID(typeid(TestLeafClass)), 2) << "the first entry in ID order";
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
