#include "common/forms/gl/gl_view_fixture.h"

#include "common/geometry/gl_camera.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QOpenGLContext>

#include <cmath>

QString WhyNoFixedFunctionGL(const QOpenGLContext* context)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return QStringLiteral("no X display: the OpenGL tests need a virtual X server (Debian package xvfb); "
                              "the offscreen platform has no OpenGL");
    }
    if (!context) {
        return {};
    }
    if (!context->isValid()) {
        return QStringLiteral("no OpenGL context on this display (Mesa's libgl1-mesa-dri missing?)");
    }
    if (context->format().profile() == QSurfaceFormat::CoreProfile) {
        return QStringLiteral("only a core-profile context: fixed-function GL is not available");
    }
    return {};
}

void GLViewTest::LookAt(const TPoint3Dd& eye, const TPoint3Dd& viewPoint)
{
    GLCameraClass& camera = view->Camera();
    camera.Eye.SetPoint(eye);
    camera.ViewPoint.SetPoint(viewPoint);
    camera.SetViewAngle(90);
}

void GLViewTest::ShowView(int width, int height)
{
    if (const QString why = WhyNoFixedFunctionGL(nullptr); !why.isEmpty()) {
        GTEST_SKIP() << why.toStdString();
    }
    view = std::make_unique<TDorvOpenGL>();
    view->resize(width, height);
    view->SetBackgroundColour(0);
    view->show();
    QCoreApplication::processEvents();
    // The first grab makes the context.
    view->grabFramebuffer();
    if (!view->context()) {
        GTEST_SKIP() << "no OpenGL context on this display (Mesa's libgl1-mesa-dri missing?)";
    }
    if (const QString why = WhyNoFixedFunctionGL(view->context()); !why.isEmpty()) {
        GTEST_SKIP() << why.toStdString();
    }
    view->FlatLighting = true;
    view->SetdrawSolid(true);
    view->numberOfLists = 0;
}

void GLContextTest::MakeCurrent(int side)
{
    if (const QString why = WhyNoFixedFunctionGL(nullptr); !why.isEmpty()) {
        GTEST_SKIP() << why.toStdString();
    }
    surface.create();
    context.create();
    if (const QString why = WhyNoFixedFunctionGL(&context); !why.isEmpty()) {
        GTEST_SKIP() << why.toStdString();
    }
    if (!context.makeCurrent(&surface)) {
        GTEST_SKIP() << "the OpenGL context cannot draw on this display";
    }
    framebuffer = std::make_unique<QOpenGLFramebufferObject>(side, side, QOpenGLFramebufferObject::Depth);
    framebuffer->bind();
}

void GLContextTest::TearDown()
{
    if (framebuffer) {
        framebuffer->release();
        framebuffer.reset();
    }
    context.doneCurrent();
}

void GLViewTest::TearDown()
{
    if (hooked_) {
        SetGLCompileHook(previousHook_);
        hooked_ = false;
    }
    view.reset();
}

void GLViewTest::HookCompiles(GLCompileHook hook)
{
    GLCompileHook previous = SetGLCompileHook(std::move(hook));
    if (!hooked_) {
        previousHook_ = std::move(previous);
        hooked_ = true;
    }
}

QPoint GLViewTest::PixelOf(const TPoint3Dd& point) const
{
    const int width = view->width();
    const int height = view->height();
    const GLViewport viewport{1, 1, width - 2, height - 2};
    const GLCameraClass& camera = view->Camera();
    const TPoint3Dd window = GLProjectToWindow(camera.ProjectionMatrix(double(viewport[2]) / viewport[3]),
                                               camera.ModelViewMatrix(view->dX, view->dY), viewport, point);
    return {int(std::floor(window.X)), height - 1 - int(std::floor(window.Y))};
}

TColor GLViewTest::ColourAt(const QImage& image, QPoint pixel)
{
    return QColorToColor(image.pixelColor(pixel));
}

void GLViewTest::SendMouse(QEvent::Type type, QPoint position, Qt::MouseButton button,
                           Qt::KeyboardModifiers modifiers)
{
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(position), view->mapToGlobal(QPointF(position)), button, buttons,
                      modifiers);
    QCoreApplication::sendEvent(view.get(), &event);
}
