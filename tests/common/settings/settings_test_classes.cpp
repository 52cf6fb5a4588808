#include <gtest/gtest.h>

#include "common/core/object.h"
#include "common/settings/settings_record.h"

namespace {

// The settings record's classes are registered once before any test runs, unless the program's own
// registration already did.
class SettingsRecordClassesEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (!DorvObjectClass::GetClassReferenceByName(QStringLiteral("DorvSystemDataClass"))) {
            RegisterSettingsRecordClasses();
        }
    }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new SettingsRecordClassesEnvironment);

} // namespace
