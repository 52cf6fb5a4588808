#include <gtest/gtest.h>

#include <QCoreApplication>

#include "all_classes.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    RegisterAllClasses();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
