#include <gtest/gtest.h>

#include "settings_test_support.h"

namespace {

// The test classes are registered once, after the program's own classes, before any test runs.
class SettingsTestEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { RegisterSettingsTestClasses(); }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new SettingsTestEnvironment);

} // namespace
