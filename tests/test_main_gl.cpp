#include <gtest/gtest.h>

#include <QSurfaceFormat>

#include "all_classes.h"
#include "common/forms/application.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>

namespace {

// Mesa's driver is unloaded when the application closes its display, and what it keeps for the whole
// process would then be reported as leaks of an unknown module that no suppression can name. Keeping
// the loaded driver resident lets the leak check name it (tests/lsan.supp).
int KeepDriverLoaded(dl_phdr_info* info, size_t, void*)
{
    if (info->dlpi_name && std::strstr(info->dlpi_name, "_dri.so")) {
        dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
    return 0;
}

} // namespace

// Suites that draw with OpenGL run under a QApplication on the xcb platform of a virtual X server
// (xvfb-run), where Mesa gives a compatibility context. Without an X display the application falls back
// to the offscreen platform, which has no OpenGL, and the tests that need a context skip saying so.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    }
    // Tests have no desktop session; the xcb platform would otherwise try the session bus and leave libdbus's
    // allocations behind.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    }
    // llvmpipe's rasteriser threads may still be winding down when the leak check stops the world at exit,
    // which crashes the check now and then; one rendering thread draws these small scenes just as well.
    if (qEnvironmentVariableIsEmpty("LP_NUM_THREADS")) {
        qputenv("LP_NUM_THREADS", "0");
    }
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    QSurfaceFormat::setDefaultFormat(format);
    TDorvApplication app(argc, argv);
    RegisterAllClasses();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    dl_iterate_phdr(KeepDriverLoaded, nullptr);
    return result;
}
