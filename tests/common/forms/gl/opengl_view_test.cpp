#include <gtest/gtest.h>

#include "base/dorv_exception.h"
#include "common/forms/gl/gl_view_fixture.h"
#include "common/geometry/gl_draw.h"
#include "support/recording_message_sink.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <GL/gl.h>

#include <deque>
#include <optional>
#include <vector>

namespace {

constexpr int ViewWidth = 120;
constexpr int ViewHeight = 100;
constexpr TColor Red = 0x0000FF;
constexpr TColor Green = 0x00FF00;
constexpr TColor White = 0xFFFFFF;

// A box of the test scene: drawn with its own display list and, when it has one, its own name.
struct Box
{
    TPoint3D Centre;
    TColor Colour = Red;
    std::optional<GLuint> Name;
    GLDisplayListClass List;
};

class GLView : public GLViewTest
{
protected:
    void SetUp() override
    {
        ShowView(ViewWidth, ViewHeight);
        if (IsSkipped()) {
            return;
        }
        LookAt({0, 0, 6}, {0, 0, 0});
        view->OnMakeModel = [this](int32_t, int32_t&, int32_t&) { DrawBoxes(); };
    }

    void DrawBoxes()
    {
        glEnable(GL_COLOR_MATERIAL);
        glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
        for (Box& box : boxes) {
            glLoadName(box.Name.value_or(0));
            box.List.BuildAndCall([&box] {
                GLSetColor(box.Colour);
                glPushMatrix();
                glTranslatef(box.Centre.X, box.Centre.Y, box.Centre.Z);
                MakeSolidCuboid(2, 2, 2);
                glPopMatrix();
            });
        }
    }

    Box& AddBox(TPoint3D centre, TColor colour, std::optional<GLuint> name)
    {
        boxes.push_back(Box{centre, colour, name, GLDisplayListClass{}});
        return boxes.back();
    }

    std::deque<Box> boxes;
};

TEST_F(GLView, ShowsEachObjectsColourWhereTheCameraPutsIt)
{
    AddBox({2, 0, 0}, Red, 7);
    AddBox({-2, 0, 0}, Green, 8);
    const QImage image = view->grabFramebuffer();
    ASSERT_EQ(image.size(), QSize(ViewWidth, ViewHeight));
    // The centres of the boxes' front faces (z = 1).
    EXPECT_EQ(ColourAt(image, PixelOf({2, 0, 1})), Red);
    EXPECT_EQ(ColourAt(image, PixelOf({-2, 0, 1})), Green);
    // Between them and in the corners: the background.
    EXPECT_EQ(ColourAt(image, PixelOf({0, 0, 1})), 0);
    EXPECT_EQ(ColourAt(image, QPoint(3, 3)), 0);
    EXPECT_EQ(ColourAt(image, QPoint(ViewWidth - 4, ViewHeight - 4)), 0);
}

TEST_F(GLView, BackgroundColourFillsTheView)
{
    view->SetBackgroundColour(QColor(0, 0, 255));
    const QImage image = view->grabFramebuffer();
    EXPECT_EQ(ColourAt(image, QPoint(ViewWidth / 2, ViewHeight / 2)), 0xFF0000);
}

TEST_F(GLView, PanMovesThePicture)
{
    AddBox({0, 0, 0}, Red, 7);
    // A pan of one eye unit moves the box (-1 .. 1 across) to 0 .. 2 in eye space: where its left part
    // was, the background shows; the shifted centre is red.
    const QPoint leftPart = PixelOf({-0.75, 0, 1});
    EXPECT_EQ(ColourAt(view->grabFramebuffer(), leftPart), Red);
    view->dX = 1;
    view->update();
    const QImage image = view->grabFramebuffer();
    EXPECT_EQ(ColourAt(image, PixelOf({0, 0, 1})), Red);
    EXPECT_EQ(ColourAt(image, leftPart), 0);
}

TEST_F(GLView, PickReportsTheNameUnderTheMouseOrNone)
{
    AddBox({2, 0, 0}, Red, 7);
    AddBox({-2, 0, 0}, Green, 8);
    AddBox({0, 2.5, 0}, White, std::nullopt);
    view->grabFramebuffer();
    const QPoint red = PixelOf({2, 0, 1});
    const QPoint green = PixelOf({-2, 0, 1});
    EXPECT_EQ(view->GetObjectAt(red.x(), red.y()), 7);
    EXPECT_EQ(view->GetObjectAt(green.x(), green.y()), 8);
    // Drawn without a name of its own: the name the view pushed.
    const QPoint unnamed = PixelOf({0, 2.5, 1});
    EXPECT_EQ(view->GetObjectAt(unnamed.x(), unnamed.y()), 0);
    EXPECT_EQ(view->GetObjectAt(3, 3), -1);
}

TEST_F(GLView, PickReportsTheNearestOfObjectsBehindEachOther)
{
    AddBox({0, 0, -3}, Green, 8);
    AddBox({0, 0, 0}, Red, 7);
    AddBox({0, 0, -6}, White, 9);
    const QPoint centre = PixelOf({0, 0, 1});
    EXPECT_EQ(view->GetObjectAt(centre.x(), centre.y()), 7);
    // Picking with hidden surfaces switched off still finds the nearest, and keeps the view's setting.
    view->HiddenSurfaceRemoval = false;
    EXPECT_EQ(view->GetObjectAt(centre.x(), centre.y()), 7);
    EXPECT_FALSE(view->HiddenSurfaceRemoval);
}

TEST_F(GLView, CallsTheOwnersListsFromTheStartTheOwnerSets)
{
    int compiles = 0;
    view->OnMakeModel = [&](int32_t, int32_t& listStart, int32_t& count) {
        listStart = 50;
        count = 1;
        if (compiles++ == 0) {
            GLCompileList(50, [] {
                glEnable(GL_COLOR_MATERIAL);
                GLSetColor(Green);
                MakeSolidCuboid(2, 2, 2);
            });
        }
    };
    const QImage image = view->grabFramebuffer();
    EXPECT_EQ(view->PictureStart, 50);
    EXPECT_EQ(ColourAt(image, PixelOf({0, 0, 1})), Green);
    const QPoint centre = PixelOf({0, 0, 1});
    EXPECT_EQ(view->GetObjectAt(centre.x(), centre.y()), 0);
}

TEST_F(GLView, DisplayListsAreCompiledOnlyForChangedObjects)
{
    Box& first = AddBox({2, 0, 0}, Red, 7);
    Box& second = AddBox({-2, 0, 0}, Green, 8);
    std::vector<uint32_t> compiled;
    HookCompiles([&](uint32_t list) { compiled.push_back(list); });
    view->grabFramebuffer();
    ASSERT_EQ(compiled.size(), 2u);
    const std::vector<uint32_t> both = compiled;
    compiled.clear();
    view->update();
    view->grabFramebuffer();
    const QPoint point = PixelOf({2, 0, 1});
    view->GetObjectAt(point.x(), point.y());
    EXPECT_TRUE(compiled.empty());
    second.Colour = Red;
    second.List.Invalidate();
    view->update();
    const QImage image = view->grabFramebuffer();
    EXPECT_EQ(compiled, std::vector<uint32_t>{second.List.ListName()});
    EXPECT_NE(first.List.ListName(), second.List.ListName());
    EXPECT_EQ(ColourAt(image, PixelOf({-2, 0, 1})), Red);
}

// The inked pixels of an image on a black background, and their box.
struct Ink
{
    int count = 0;
    QRect box;
};

Ink InkOf(const QImage& image)
{
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (QColorToColor(image.pixelColor(x, y)) != 0) {
                ++ink.count;
                ink.box |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

TEST_F(GLView, TextFacesTheCameraCentredOnItsOrigin)
{
    view->OnMakeModel = [this](int32_t, int32_t&, int32_t&) {
        glEnable(GL_COLOR_MATERIAL);
        GLSetColor(White);
        glFrontFace(GL_CW);
        view->DrawString(QStringLiteral("H"), nullptr, 2);
        glFrontFace(GL_CCW);
    };
    // The glyph is built at its first use, with its advance and inked height recorded.
    const Ink front = InkOf(view->grabFramebuffer());
    EXPECT_GT(view->StringWidth(QStringLiteral("H")), 0.5);
    EXPECT_GT(view->StringHeight(QStringLiteral("H")), 0.5);
    // About 0.7 em = 1.4 units square at distance 6: tens of pixels of ink, centred in the view.
    const QPoint centre = PixelOf({0, 0, 0});
    EXPECT_GT(front.count, 50);
    EXPECT_LE(std::abs(front.box.center().x() - centre.x()), 2);
    EXPECT_LE(std::abs(front.box.center().y() - centre.y()), 2);
    // Seen from the side (looking along -x) the text turns with the camera and keeps its size.
    view->Camera().Eye.SetPoint({6, 0, 0});
    const Ink side = InkOf(view->grabFramebuffer());
    EXPECT_GT(side.count, front.count * 8 / 10);
    EXPECT_LE(std::abs(side.box.width() - front.box.width()), 2);
    // From above, over the pole, it still faces the eye.
    view->Camera().Eye.SetPoint({0.01, 6, 0});
    EXPECT_GT(InkOf(view->grabFramebuffer()).count, front.count * 8 / 10);
}

TEST_F(GLView, ClickInNoMoveModeSelectsAtThePressPointEvenAfterDragging)
{
    AddBox({2, 0, 0}, Red, 7);
    std::vector<int32_t> selected;
    view->OnSelect = [&](Qt::KeyboardModifiers, int32_t name) { selected.push_back(name); };
    const QPoint red = PixelOf({2, 0, 1});
    SendMouse(QEvent::MouseButtonPress, red, Qt::LeftButton);
    SendMouse(QEvent::MouseMove, QPoint(3, 3), Qt::LeftButton);
    SendMouse(QEvent::MouseButtonRelease, QPoint(3, 3), Qt::LeftButton);
    EXPECT_EQ(selected, std::vector<int32_t>{7});
    SendMouse(QEvent::MouseButtonPress, QPoint(3, 3), Qt::LeftButton);
    SendMouse(QEvent::MouseButtonRelease, QPoint(3, 3), Qt::LeftButton);
    EXPECT_EQ(selected, (std::vector<int32_t>{7, -1}));
}

TEST_F(GLView, SpinReleaseFiveOrMorePixelsAwayIsNoClick)
{
    AddBox({2, 0, 0}, Red, 7);
    view->Camera().SetMoveMode(mSpin);
    std::vector<int32_t> selected;
    view->OnSelect = [&](Qt::KeyboardModifiers, int32_t name) { selected.push_back(name); };
    const QPoint red = PixelOf({2, 0, 1});
    const TPoint3Dd eye = view->Camera().Eye.AsPoint();
    SendMouse(QEvent::MouseButtonPress, red, Qt::LeftButton);
    SendMouse(QEvent::MouseMove, red + QPoint(5, 0), Qt::LeftButton);
    SendMouse(QEvent::MouseButtonRelease, red + QPoint(5, 0), Qt::LeftButton);
    EXPECT_TRUE(selected.empty());
    // The drag turned the camera: 5 pixels of 120 are 7.5 degrees about the vertical.
    EXPECT_NE(view->Camera().Eye.AsPoint().X, eye.X);
    view->Camera().Eye.SetPoint(eye);
    SendMouse(QEvent::MouseButtonPress, red, Qt::LeftButton);
    SendMouse(QEvent::MouseMove, red + QPoint(4, -4), Qt::LeftButton);
    view->Camera().Eye.SetPoint(eye);
    SendMouse(QEvent::MouseButtonRelease, red + QPoint(4, -4), Qt::LeftButton);
    EXPECT_EQ(selected.size(), 1u);
}

TEST_F(GLView, ShiftDragPansOnlyOutsideTheDeadBand)
{
    view->Camera().SetMoveMode(mSpin);
    const QPoint start(60, 50);
    SendMouse(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::ShiftModifier);
    SendMouse(QEvent::MouseMove, start + QPoint(4, 4), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(view->dX, 0);
    // Leaving the band shows the pan cursor and only records the position; the next move pans.
    SendMouse(QEvent::MouseMove, start + QPoint(10, 0), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(view->dX, 0);
    EXPECT_EQ(view->cursor().shape(), TDorvOpenGL::CursorShape(TDorvOpenGL::crHandMove));
    // 30 pixels of a 120-pixel view at 4 units per width: 1 unit; 25 pixels up of 100: 1 unit.
    SendMouse(QEvent::MouseMove, start + QPoint(40, -25), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_DOUBLE_EQ(view->dX, 1);
    EXPECT_DOUBLE_EQ(view->dY, 1);
    SendMouse(QEvent::MouseButtonRelease, start + QPoint(40, -25), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_FALSE(view->GestureRunning());
    EXPECT_EQ(view->cursor().shape(), TDorvOpenGL::ModeCursorShape(mSpin));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(GLView, ThePressOfADoubleClickStartsNothing)
{
    AddBox({2, 0, 0}, Red, 7);
    int doubleClicks = 0;
    std::vector<int32_t> selected;
    view->OnDblClick = [&] { ++doubleClicks; };
    view->OnSelect = [&](Qt::KeyboardModifiers, int32_t name) { selected.push_back(name); };
    const QPoint red = PixelOf({2, 0, 1});
    SendMouse(QEvent::MouseButtonPress, red, Qt::LeftButton);
    SendMouse(QEvent::MouseButtonRelease, red, Qt::LeftButton);
    SendMouse(QEvent::MouseButtonDblClick, red, Qt::LeftButton);
    EXPECT_FALSE(view->GestureRunning());
    SendMouse(QEvent::MouseButtonRelease, red, Qt::LeftButton);
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_EQ(selected, std::vector<int32_t>{7});
    // The next single press starts a gesture again.
    SendMouse(QEvent::MouseButtonPress, red, Qt::LeftButton);
    EXPECT_TRUE(view->GestureRunning());
    SendMouse(QEvent::MouseButtonRelease, red, Qt::LeftButton);
}

TEST_F(GLView, RightButtonStartsNoGesture)
{
    SendMouse(QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton);
    EXPECT_FALSE(view->GestureRunning());
}

TEST_F(GLView, DumpCopiesTheViewOrTheSelectionRectangle)
{
    AddBox({0, 0, 0}, Red, 7);
    QImage bitmap;
    view->DumpToBitmap(&bitmap);
    EXPECT_EQ(bitmap.size(), QSize(ViewWidth, ViewHeight));
    EXPECT_EQ(ColourAt(bitmap, PixelOf({0, 0, 1})), Red);
    view->DumpToBitmap(nullptr);

    // A rectangle running past the right edge is clipped to the view.
    QWidget bevel(view.get());
    bevel.setGeometry(100, 10, 40, 30);
    view->SelectionBevel = &bevel;
    view->DumpToBitmap(&bitmap);
    EXPECT_EQ(bitmap.size(), QSize(20, 30));
    const QPoint centre = PixelOf({0, 0, 1});
    bevel.setGeometry(centre.x() - 2, centre.y() - 2, 5, 5);
    view->DumpToBitmap(&bitmap);
    EXPECT_EQ(ColourAt(bitmap, QPoint(2, 2)), Red);
}

TEST_F(GLView, TextureFromAPictureFileOrAMessage)
{
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("brick.png"));
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture));
    RecordingMessageSink recorder;
    view->makeCurrent();
    uint32_t texture = 0;
    EXPECT_TRUE(view->LoadTexture(picture, texture, false));
    EXPECT_NE(texture, 0u);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<uint32_t>(bound), texture);
    uint32_t untouched = 0;
    const QString missing = folder.filePath(QStringLiteral("missing.jpg"));
    EXPECT_FALSE(view->LoadTexture(missing, untouched, false));
    view->doneCurrent();
    EXPECT_EQ(untouched, 0u);
    ASSERT_EQ(recorder.messages.size(), 1);
    EXPECT_EQ(recorder.messages[0],
              QStringLiteral("Couldn't load JPG - \"") + missing + QStringLiteral("\""));
}

TEST_F(GLView, SizesOfAScreenMillimetreFollowTheCamera)
{
    const double dot = view->GetDotSize();
    view->Camera().SetDistance(12);
    EXPECT_NEAR(view->GetDotSize(), dot * 2, 1e-9);
    EXPECT_GT(view->GetRealSizeByPoint(12), 0);
}

// The owner's scene fails while a box's display list is being compiled, in the paint or in the pick.
class GLViewFault : public GLView, public ::testing::WithParamInterface<GLenum>
{
protected:
    void SetUp() override
    {
        GLView::SetUp();
        if (IsSkipped()) {
            return;
        }
        AddBox({0, 0, 0}, Red, 7);
        view->OnMakeModel = [this](int32_t mode, int32_t&, int32_t&) {
            if (failing && GLenum(mode) == GetParam()) {
                boxes.front().List.Invalidate();
                boxes.front().List.BuildAndCall([] {
                    MakeSolidCuboid(2, 2, 2);
                    throw EDorvException(QStringLiteral("The span has no nodes."));
                });
            }
            DrawBoxes();
        };
    }

    // Paints the view, or clicks the box; then lets queued messages through.
    void PaintOrClick()
    {
        if (GetParam() == GL_RENDER) {
            view->grabFramebuffer();
        } else {
            const QPoint centre = PixelOf({0, 0, 1});
            SendMouse(QEvent::MouseButtonPress, centre, Qt::LeftButton);
            SendMouse(QEvent::MouseButtonRelease, centre, Qt::LeftButton);
        }
        QCoreApplication::processEvents();
    }

    GLint ContextState(GLenum what)
    {
        view->makeCurrent();
        GLint value = 0;
        glGetIntegerv(what, &value);
        view->doneCurrent();
        return value;
    }

    RecordingMessageSink sink;
    bool failing = true;
};

TEST_P(GLViewFault, IsShownOnceAndLeavesTheContextAsItWas)
{
    std::vector<int32_t> selected;
    view->OnSelect = [&](Qt::KeyboardModifiers, int32_t name) { selected.push_back(name); };
    PaintOrClick();
    PaintOrClick();
    // A failing paint is shown once until a paint succeeds; each failed click is shown.
    EXPECT_EQ(sink.messages.size(), GetParam() == GL_RENDER ? 1 : 2);
    EXPECT_EQ(sink.messages.value(0), QStringLiteral("The span has no nodes."));
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(ContextState(GL_RENDER_MODE), GL_RENDER);
    EXPECT_EQ(ContextState(GL_PROJECTION_STACK_DEPTH), 1);
    EXPECT_EQ(ContextState(GL_MATRIX_MODE), GL_MODELVIEW);
    EXPECT_EQ(ContextState(GL_LIST_INDEX), 0) << "no display list is left open";

    // Once the owner's scene builds again, the view paints and picks it.
    failing = false;
    view->update();
    const QImage image = view->grabFramebuffer();
    EXPECT_EQ(ColourAt(image, PixelOf({0, 0, 1})), Red);
    const QPoint centre = PixelOf({0, 0, 1});
    EXPECT_EQ(view->GetObjectAt(centre.x(), centre.y()), 7);
}

INSTANTIATE_TEST_SUITE_P(Passes, GLViewFault, ::testing::Values(GLenum(GL_RENDER), GLenum(GL_SELECT)),
                         [](const ::testing::TestParamInfo<GLenum>& pass) {
                             return std::string(pass.param == GL_RENDER ? "Paint" : "Pick");
                         });

TEST(GLViewWithoutContext, PickingBeforeTheFirstShowFindsNothing)
{
    TDorvOpenGL view;
    EXPECT_EQ(view.GetObjectAt(1, 1), -1);
    EXPECT_TRUE(view.Initialize);
    view.SetViewingPositionForVolume(TDorvVolumeF::Create(0, 1, 1, 1, 0, 0));
    EXPECT_FALSE(view.Initialize);
    view.Reset();
    EXPECT_TRUE(view.Initialize);
}

} // namespace
