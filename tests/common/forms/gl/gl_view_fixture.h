#pragma once

// What the OpenGL suites share: the check that this process can draw with fixed-function OpenGL, and a
// fixture holding a shown 3D view.

#include <gtest/gtest.h>

#include "common/core/dorv_color.h"
#include "common/forms/opengl_view.h"
#include "common/geometry/gl_display_lists.h"

#include <QEvent>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPoint>
#include <QString>

#include <memory>

// Why a test cannot draw with fixed-function OpenGL in `context`, or empty when it can. With no context
// (nullptr) only the platform is checked: the offscreen platform has no OpenGL, the suites need the X
// display of a virtual X server.
QString WhyNoFixedFunctionGL(const QOpenGLContext* context);

// A 3D view shown at the size the test asks for on a black background, drawing solid with flat light and
// no lists of its own to call; the test places the camera and sets the owner's scene.
class GLViewTest : public ::testing::Test
{
protected:
    // Call first in SetUp; the test is skipped, saying why, where there is no usable context.
    void ShowView(int width, int height);
    void TearDown() override;

    // Passes every compiled display list to `hook` until the test ends.
    void HookCompiles(GLCompileHook hook);

    // Puts the eye at `eye` looking at `viewPoint` with a 90-degree view angle, the view the suites'
    // worked pixels assume.
    void LookAt(const TPoint3Dd& eye, const TPoint3Dd& viewPoint);

    // The widget pixel (y down) where the camera puts a model point (metres).
    QPoint PixelOf(const TPoint3Dd& point) const;
    static TColor ColourAt(const QImage& image, QPoint pixel);
    // A mouse event sent to the view as the window system would.
    void SendMouse(QEvent::Type type, QPoint position, Qt::MouseButton button,
                   Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    std::unique_ptr<TDorvOpenGL> view;

private:
    GLCompileHook previousHook_;
    bool hooked_ = false;
};

// A current OpenGL context drawing into a square framebuffer, for tests that compile and call display
// lists without a view widget.
class GLContextTest : public ::testing::Test
{
protected:
    // Call first in SetUp; the test is skipped, saying why, where there is no usable context.
    void MakeCurrent(int side);
    void TearDown() override;

    QOffscreenSurface surface;
    QOpenGLContext context;
    std::unique_ptr<QOpenGLFramebufferObject> framebuffer;
};
