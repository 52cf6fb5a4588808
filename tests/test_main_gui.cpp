#include <gtest/gtest.h>

#include <QGuiApplication>

#include "all_classes.h"

// Model drawing code measures and draws text through the font database, which only a GUI
// application has; the offscreen platform gives one without a display.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    RegisterAllClasses();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
