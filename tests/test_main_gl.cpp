#include <gtest/gtest.h>

#include <QApplication>
#include <QSurfaceFormat>

#include "common/core/class_registry.h"

// Suites that draw with OpenGL run under a QApplication on the xcb platform of a virtual X server
// (xvfb-run), where Mesa gives a compatibility context. Without an X display the application falls back
// to the offscreen platform, which has no OpenGL, and the tests that need a context skip saying so.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    }
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    QSurfaceFormat::setDefaultFormat(format);
    QApplication app(argc, argv);
    RegisterAllClasses();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
