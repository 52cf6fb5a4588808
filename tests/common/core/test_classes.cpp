#include <gtest/gtest.h>

#include "test_classes.h"

namespace {

// The test classes are registered once, after the program's own classes, before any test runs.
class TestClassesEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { RegisterTestClasses(); }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new TestClassesEnvironment);

} // namespace
