#include <gtest/gtest.h>

#include "common/core/class_registry.h"
#include "common/forms/application.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TDorvApplication app(argc, argv);
    RegisterAllClasses();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
