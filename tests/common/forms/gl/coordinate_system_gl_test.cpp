// Coordinate systems and drawing planes drawn in the 3D view widget: the axes appear in their colours
// where the camera puts them, the display lists are compiled again only after a change, and a drawing
// plane adds its transparent yellow slab behind its axes.
//
// The picture (worked by hand): a 120 x 100 view whose viewport is (1, 1, 118, 98); the camera looks
// from (0, 0, 3) at the origin with a vertical view angle of 90 degrees, so at z = 0 the viewport's half
// height of 49 pixels spans tan 45 x 3 = 3 m: 49 / 3 = 16.33 pixels a metre, the same across (the
// aspect ratio keeps pixels square). The origin falls on the viewport centre, window (60, 50), which is
// widget pixel (60, 99 - 50 = 49) (rows counted from the top).
//   (1, 0, 0): window x = 60 + 16.33 = 76.33 -> widget pixel (76, 49), on the x axis
//   (0, 1, 0): window y = 50 + 16.33 = 66.33 -> widget pixel (60, 99 - 66 = 33), on the y axis
//   (-1, -1, 0): window (43.67, 33.67) -> widget pixel (43, 99 - 33 = 66), away from every axis
// A system with x along global x, y along global y and z towards the camera shows its red x axis to the
// right of the centre and its blue y axis above it; its z axis is seen end-on in the centre, under its
// black "z" label, so the z axis is checked on a turned system. The bars are
// 2000 x the view's dot size wide: some 0.2 m, over 3 pixels here, so each sampled pixel lies inside.

#include <gtest/gtest.h>

#include "common/core/dorv_color.h"
#include "common/forms/gl/gl_view_fixture.h"
#include "common/geometry/coordinate_system.h"
#include "common/geometry/drawing_plane.h"
#include "common/geometry/gl_camera.h"
#include "common/geometry/solid_line.h"
#include "common/settings/settings_record.h"

#include <QImage>

#include <cstdlib>
#include <memory>

namespace {

constexpr int ViewWidth = 120;
constexpr int ViewHeight = 100;

// TColor is 0x00BBGGRR.
constexpr TColor Red = 0x0000FF;
constexpr TColor Blue = 0xFF0000;

struct Rgb
{
    int r, g, b;
};

Rgb RgbOf(TColor colour)
{
    return {static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
            static_cast<int>((colour >> 16) & 0xFF)};
}

// Teal (0, 128, 128) lit by the flat light: no red, green and blue equal and clearly lit (the scene's
// ambient light adds to the light's own, so the level is 128 or brighter, not exactly 128).
bool IsTeal(TColor colour)
{
    const Rgb rgb = RgbOf(colour);
    return rgb.r < 16 && std::abs(rgb.g - rgb.b) <= 2 && rgb.g >= 120;
}

class CoordinateSystemGL : public GLViewTest
{
protected:
    void SetUp() override
    {
        ShowView(ViewWidth, ViewHeight);
        if (IsSkipped()) {
            return;
        }
        LookAt({0, 0, 3}, {0, 0, 0});
        view->OnMakeModel = [this](int32_t, int32_t&, int32_t&) {
            if (drawn) {
                drawn->BuildOpenGL(*view, *settings);
            }
        };
        HookCompiles([this](uint32_t listName) {
            for (int axis = 0; axis < 3 && system; ++axis) {
                if (listName == system->GetaxisLine(axis).GetGLListName()) {
                    ++compiles[axis];
                }
            }
        });
    }

    // A system with x, y and z along the global axes, 2 m, 2 m and 1 m long.
    void MakeSystem(std::unique_ptr<DorvCoordinateSystemClass> made)
    {
        made->Setnormal({0, 0, 1});
        made->SetyAxisAlignment({0, 1, 0});
        made->SetlengthX(2000);
        made->SetlengthY(2000);
        made->SetlengthZ(1000);
        system = made.get();
        drawn = std::move(made);
    }

    std::unique_ptr<DorvSystemDataClass> settings = DorvCreate<DorvSystemDataClass>(nullptr);
    std::unique_ptr<DorvSelectableObjectClass> drawn;
    DorvCoordinateSystemClass* system = nullptr;
    int compiles[3] = {0, 0, 0};
};

} // namespace

TEST_F(CoordinateSystemGL, TheCameraPutsThePixelsWhereWorkedByHand)
{
    EXPECT_EQ(PixelOf({0, 0, 0}), QPoint(60, 49));
    EXPECT_EQ(PixelOf({1, 0, 0}), QPoint(76, 49));
    EXPECT_EQ(PixelOf({0, 1, 0}), QPoint(60, 33));
    EXPECT_EQ(PixelOf({-1, -1, 0}), QPoint(43, 66));
}

TEST_F(CoordinateSystemGL, AxesShowInTheirColoursAlongTheirDirections)
{
    MakeSystem(DorvCreate<DorvCoordinateSystemClass>(nullptr));
    const QImage image = view->grabFramebuffer();
    ASSERT_EQ(image.size(), QSize(ViewWidth, ViewHeight));
    EXPECT_EQ(ColourAt(image, PixelOf({1, 0, 0})), Red);
    EXPECT_EQ(ColourAt(image, PixelOf({0, 1, 0})), Blue);
    // No axis runs to negative x or y.
    EXPECT_EQ(ColourAt(image, PixelOf({-1, 0, 0})), 0);
    EXPECT_EQ(ColourAt(image, PixelOf({0, -1, 0})), 0);
    EXPECT_EQ(ColourAt(image, PixelOf({-1, -1, 0})), 0);
}

// Turned about the global y axis by 90 degrees (normal along global -x, y alignment global y): local x
// = y x z = (0, 1, 0) x (-1, 0, 0) = (0, 0, 1), towards the camera; the origin is moved to (-1, 0, 0).
// The red x axis is then seen end-on at the origin's pixel, the blue y axis runs up from it, and the
// teal z axis runs along global -x (to the left).
TEST_F(CoordinateSystemGL, AxesFollowTheSystemsPlaneAndOrigin)
{
    auto made = DorvCreate<DorvCoordinateSystemClass>(nullptr);
    MakeSystem(std::move(made));
    system->Setnormal({-1, 0, 0});
    system->Setorigin({-1000, 0, 0});
    system->SetlengthX(1000);
    const QImage image = view->grabFramebuffer();
    EXPECT_EQ(ColourAt(image, PixelOf({-1, 0, 0})), Red);
    EXPECT_EQ(ColourAt(image, PixelOf({-1, 1, 0})), Blue);
    const TColor alongZ = ColourAt(image, PixelOf({-1.5, 0, 0}));
    EXPECT_TRUE(IsTeal(alongZ)) << std::hex << alongZ;
    EXPECT_EQ(ColourAt(image, PixelOf({1, 0, 0})), 0) << "nothing is left at the old x axis";
}

TEST_F(CoordinateSystemGL, DisplayListsAreCompiledAgainOnlyAfterAChange)
{
    MakeSystem(DorvCreate<DorvCoordinateSystemClass>(nullptr));
    view->grabFramebuffer();
    EXPECT_EQ(compiles[0], 1);
    EXPECT_EQ(compiles[1], 1);
    EXPECT_EQ(compiles[2], 1);

    // Another frame with nothing changed calls the lists compiled before.
    QImage image = view->grabFramebuffer();
    EXPECT_EQ(compiles[0], 1);
    EXPECT_EQ(compiles[1], 1);
    EXPECT_EQ(compiles[2], 1);
    EXPECT_EQ(ColourAt(image, PixelOf({1.5, 0, 0})), Red);

    // A shorter x axis (1 m): its list is compiled once more, and the picture shows the change.
    system->SetlengthX(1000);
    image = view->grabFramebuffer();
    EXPECT_EQ(compiles[0], 2);
    EXPECT_EQ(ColourAt(image, PixelOf({1.5, 0, 0})), 0);
    EXPECT_EQ(ColourAt(image, PixelOf({0.5, 0, 0})), Red);
    const int afterLength[3] = {compiles[0], compiles[1], compiles[2]};
    view->grabFramebuffer();
    EXPECT_EQ(compiles[0], afterLength[0]);
    EXPECT_EQ(compiles[1], afterLength[1]);
    EXPECT_EQ(compiles[2], afterLength[2]);

    // Moving the camera away changes the dot size: the bars keep their width on the screen, so every
    // axis is compiled again, once.
    view->Camera().Eye.SetPoint({0, 0, 4});
    view->grabFramebuffer();
    EXPECT_EQ(compiles[0], afterLength[0] + 1);
    EXPECT_EQ(compiles[1], afterLength[1] + 1);
    EXPECT_EQ(compiles[2], afterLength[2] + 1);
}

// A drawing plane of type XY at the origin: normal (0, 0, 1), x along global x, y along global y. With
// the default volume (x and y from 0 to 2 m) its slab is the square -2 .. 2 m about the origin, 20 mm
// thick about z = 0, and its axes are 2200, 2200 and 220 mm long. The slab is drawn without lighting in
// yellow at the settings' transparency 0.4 over the black background: 0.4 x (255, 255, 0) = (102, 102,
// 0).
TEST_F(CoordinateSystemGL, DrawingPlaneShowsItsAxesAndItsYellowSlabInTheFirstPicture)
{
    auto plane = DorvDrawingPlaneClass::CreatePlane(nullptr);
    plane->SetplanType(dpt_XYPlane);
    system = plane.get();
    drawn = std::move(plane);
    // The first picture already has the axes at the lengths the volume gives: red along x, blue along
    // y, each whether or not the translucent slab tints it (0.4 yellow + 0.6 red keeps red at 255 and
    // blue at 0; 0.4 yellow + 0.6 blue keeps blue above red and green).
    const QImage image = view->grabFramebuffer();
    for (const TPoint3Dd& onX : {TPoint3Dd{1, 0, 0}, TPoint3Dd{1.5, 0, 0}}) {
        const Rgb x = RgbOf(ColourAt(image, PixelOf(onX)));
        EXPECT_EQ(x.r, 255);
        EXPECT_EQ(x.b, 0);
        EXPECT_LE(x.g, 104);
    }
    const Rgb y = RgbOf(ColourAt(image, PixelOf({0, 1.5, 0})));
    EXPECT_GT(y.b, 150);
    EXPECT_LE(y.r, 104);
    EXPECT_LE(y.g, 104);
    const Rgb slab = RgbOf(ColourAt(image, PixelOf({-1, -1, 0})));
    EXPECT_NEAR(slab.r, 102, 2);
    EXPECT_NEAR(slab.g, 102, 2);
    EXPECT_EQ(slab.b, 0);
    // Beyond the slab's edge at 2 m (widget column 60 - 2.5 x 16.33 -> 19): the background.
    EXPECT_EQ(ColourAt(image, PixelOf({-2.5, 0, 0})), 0);
    EXPECT_FALSE(static_cast<DorvDrawingPlaneClass*>(system)->GetdrawAsCoordinateSystem());
}
