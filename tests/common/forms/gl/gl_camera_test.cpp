#include <gtest/gtest.h>

#include "common/geometry/gl_camera.h"
#include "common/geometry/gl_draw.h"
#include "common/geometry/gl_lights.h"
#include "common/geometry/gl_view_base.h"

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <ostream>
#include <vector>

namespace {

constexpr double Tol = 1e-3;

void ExpectPoint(const TPoint3Dd& actual, const TPoint3Dd& expected, double tolerance = Tol)
{
    EXPECT_NEAR(actual.X, expected.X, tolerance);
    EXPECT_NEAR(actual.Y, expected.Y, tolerance);
    EXPECT_NEAR(actual.Z, expected.Z, tolerance);
}

// Where model points land in the window for known cameras. Worked by hand: at distance D in front of an
// eye with a vertical field of A degrees the viewport's half height spans D tan(A / 2), and the
// horizontal half width that times the aspect ratio.
struct ProjectionCase
{
    const char* name;
    TPoint3Dd eye;
    TPoint3Dd viewPoint;
    double viewAngle;
    double dX;
    GLViewport viewport;
    TPoint3Dd point;
    double windowX;
    double windowY;
};

const std::array<ProjectionCase, 6> ProjectionCases{{
    // The view point lands in the viewport's centre.
    {"ViewPointAtCentre", {0, 0, 10}, {0, 0, 0}, 90, 0, {0, 0, 100, 100}, {0, 0, 0}, 50, 50},
    // tan 45 = 1: at distance 10 the half height is 10, so x = 5 is half way to the right edge.
    {"HalfWayRight", {0, 0, 10}, {0, 0, 0}, 90, 0, {0, 0, 100, 100}, {5, 0, 0}, 75, 50},
    {"HalfWayUp", {0, 0, 10}, {0, 0, 0}, 90, 0, {0, 0, 100, 100}, {0, 5, 0}, 50, 75},
    // Aspect 2: the half width at distance 10 is 20, so x = 10 is a quarter of the 200 pixels right.
    {"WideViewport", {0, 0, 10}, {0, 0, 0}, 90, 0, {0, 0, 200, 100}, {10, 0, 0}, 150, 50},
    // Looking down -x from (10, 0, 0): screen right is -z, so z = -5 lands half way right; viewport offset 1.
    {"LookingAlongMinusX", {10, 0, 0}, {0, 0, 0}, 90, 0, {1, 1, 100, 100}, {0, 0, -5}, 76, 51},
    // A pan of 1 eye unit at distance 10 (half height 10) shifts everything a twentieth of the width.
    {"PanShiftsRight", {0, 0, 10}, {0, 0, 0}, 90, 1, {0, 0, 100, 100}, {0, 0, 0}, 55, 50},
}};

void PrintTo(const ProjectionCase& c, std::ostream* out)
{
    *out << c.name;
}

class CameraProjection : public ::testing::TestWithParam<ProjectionCase>
{};

TEST_P(CameraProjection, ModelPointLandsAtWorkedPixel)
{
    const ProjectionCase& c = GetParam();
    GLCameraClass camera;
    camera.Eye.SetPoint(c.eye);
    camera.ViewPoint.SetPoint(c.viewPoint);
    camera.SetViewAngle(c.viewAngle);
    const double aspect = double(c.viewport[2]) / c.viewport[3];
    const TPoint3Dd window = GLProjectToWindow(camera.ProjectionMatrix(aspect),
                                               camera.ModelViewMatrix(c.dX, 0), c.viewport, c.point);
    EXPECT_NEAR(window.X, c.windowX, Tol);
    EXPECT_NEAR(window.Y, c.windowY, Tol);
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraProjection, ::testing::ValuesIn(ProjectionCases),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(GLCamera, ProjectionMatchesThePerspectiveFormula)
{
    // gluPerspective(30, 1.5, 0.1, 1000): f = cot 15 = 3.7320508.
    GLCameraClass camera;
    const GLMatrix m = camera.ProjectionMatrix(1.5);
    EXPECT_NEAR(m[0], 3.7320508 / 1.5, 1e-6);
    EXPECT_NEAR(m[5], 3.7320508, 1e-6);
    EXPECT_NEAR(m[10], -1000.1 / 999.9, 1e-9);
    EXPECT_EQ(m[11], -1);
    EXPECT_NEAR(m[14], -200.0 / 999.9, 1e-9);
    EXPECT_EQ(m[15], 0);
}

TEST(GLCamera, NearAndFarPlanesGiveDepthZeroAndOne)
{
    GLCameraClass camera;
    camera.Eye.SetPoint({0, 0, 10});
    camera.MinViewDistance = 1;
    camera.MaxViewDistance = 100;
    const GLViewport viewport{0, 0, 10, 10};
    const GLMatrix p = camera.ProjectionMatrix(1);
    const GLMatrix mv = camera.ModelViewMatrix(0, 0);
    EXPECT_NEAR(GLProjectToWindow(p, mv, viewport, {0, 0, 9}).Z, 0, 1e-9);
    EXPECT_NEAR(GLProjectToWindow(p, mv, viewport, {0, 0, -90}).Z, 1, 1e-9);
}

TEST(GLCamera, StartsAtTheDefaultPosition)
{
    GLCameraClass camera;
    ExpectPoint(camera.Eye.AsPoint(), {45, 10, 45});
    ExpectPoint(camera.ViewPoint.AsPoint(), {0, 0, 0});
    EXPECT_EQ(camera.ViewAngle(), 30);
    EXPECT_FALSE(camera.UpsideDown);
    EXPECT_EQ(camera.MoveMode(), mNone);
    // sqrt(45^2 + 10^2 + 45^2) = sqrt(4150).
    EXPECT_NEAR(camera.Distance(), 64.4205, 1e-4);
}

TEST(GLCamera, TurningAboutTheVerticalKeepsHeightAndHorizontalDistance)
{
    GLCameraClass camera;
    // From azimuth 45 to 90: the horizontal distance 45 sqrt 2 = 63.6396 now lies along +z.
    camera.Rotate(0, 45);
    ExpectPoint(camera.Eye.AsPoint(), {0, 10, 63.6396});
}

TEST(GLCamera, TurningOverThePoleFlipsUpsideDownAndBack)
{
    GLCameraClass camera;
    camera.Eye.SetPoint({10, 0, 0});
    camera.Rotate(1, 60);
    EXPECT_FALSE(camera.UpsideDown);
    ExpectPoint(camera.Eye.AsPoint(), {5, 8.6603, 0});
    // 60 + 60 = 120 degrees: the eye passes over the top to the far side and the picture flips.
    camera.Rotate(1, 60);
    EXPECT_TRUE(camera.UpsideDown);
    ExpectPoint(camera.Eye.AsPoint(), {-5, 8.6603, 0});
    // Turning back: the elevation read from the far side is 60; upside down the drag adds, 60 + 60 > 90.
    camera.Rotate(1, -60);
    EXPECT_FALSE(camera.UpsideDown);
    ExpectPoint(camera.Eye.AsPoint(), {5, 8.6603, 0});
}

TEST(GLCamera, FlyingPassesThroughTheViewPointButNeverStopsOnIt)
{
    GLCameraClass camera;
    camera.Eye.SetPoint({0, 0, 10});
    camera.Move(mInOut, 4);
    ExpectPoint(camera.Eye.AsPoint(), {0, 0, 6});
    camera.Move(mInOut, 6);
    ExpectPoint(camera.Eye.AsPoint(), {0, 0, 6});
    camera.Move(mInOut, 9);
    ExpectPoint(camera.Eye.AsPoint(), {0, 0, -3});
}

struct ZoomCase
{
    double start;
    double amount;
    double expected;
};

TEST(GLCamera, ZoomKeepsTheAngleWithinOneToBelow121Degrees)
{
    const std::array<ZoomCase, 6> cases{{
        {30, 10, 20},
        {30, -90.5, 120.5}, // whole part 120: taken
        {30, -91, 30},      // 121: refused
        {2, 1, 1},          // exactly 1: taken
        {2, 1.5, 2},        // 0.5 truncates to 0: refused
        {1.5, -0.25, 1.75},
    }};
    for (const ZoomCase& c : cases) {
        GLCameraClass camera;
        camera.SetViewAngle(c.start);
        camera.Move(mZoomInOut, c.amount);
        EXPECT_NEAR(camera.ViewAngle(), c.expected, 1e-9) << c.start << " - " << c.amount;
    }
}

TEST(GLCamera, ChangesAreNotifiedOnlyWhenAValueMoves)
{
    GLCameraClass camera;
    int changes = 0;
    camera.OnChange = [&] { ++changes; };
    camera.SetViewAngle(30.0000001);
    camera.Eye.Setx(45.0000001f);
    EXPECT_EQ(changes, 0);
    camera.SetViewAngle(31);
    camera.ViewPoint.Sety(1);
    EXPECT_EQ(changes, 2);
}

TEST(GLCamera, DistanceSetterKeepsTheDirection)
{
    GLCameraClass camera;
    camera.ViewPoint.SetPoint({1, 1, 1});
    camera.Eye.SetPoint({4, 5, 1});
    camera.SetDistance(10);
    // Direction (3, 4, 0) / 5.
    ExpectPoint(camera.Eye.AsPoint(), {7, 9, 1});
    // An eye on the view point has no direction: it goes out along +x rather than to NaN.
    camera.Eye.SetPoint({1, 1, 1});
    camera.SetDistance(2);
    ExpectPoint(camera.Eye.AsPoint(), {3, 1, 1});
}

TEST(GLCamera, LookingStraightDownGivesAFiniteView)
{
    GLCameraClass camera;
    camera.Eye.SetPoint({0, 10, 0});
    for (const double value : camera.ModelViewMatrix(0, 0)) {
        EXPECT_TRUE(std::isfinite(value));
    }
}

TEST(GLCamera, FitsToAVolume)
{
    GLCameraClass camera;
    camera.FitToVolume(TDorvVolumeF::Create(0, 2, 2, 2, 0, 0));
    // d = sqrt 12 = 3.4641016, C = (1, 1, 1), b = 0.7 d / 2 / tan 15 = 1.2124356 / 0.2679492 = 4.524870.
    ExpectPoint(camera.ViewPoint.AsPoint(), {1, 1, 1});
    ExpectPoint(camera.Eye.AsPoint(), {5.524870, 1 + 0.707 * 4.524870, 5.524870});
    EXPECT_NEAR(camera.MaxViewDistance, 69.282032, 1e-5);
    EXPECT_NEAR(camera.MinViewDistance, 0.034641, 1e-6);
    EXPECT_EQ(camera.ViewAngle(), 30);
}

TEST(GLCamera, FitToASinglePointStillGivesADistanceAndAClippingRange)
{
    GLCameraClass camera;
    camera.FitToVolume(TDorvVolumeF::Create(3, 3, 3, 3, 3, 3));
    EXPECT_GT(camera.Distance(), 0);
    EXPECT_GT(camera.MinViewDistance, 0);
    EXPECT_LT(camera.MinViewDistance, camera.MaxViewDistance);
}

TEST(GLCamera, MovingToAVolumeScalesByTheDiagonalsAndKeepsTheDirection)
{
    GLCameraClass camera;
    camera.ViewPoint.SetPoint({0, 0, 0});
    camera.Eye.SetPoint({3, 4, 0});
    // Box 0..6 x 0..8 x 0..0: d = 10, C = (3, 4, 0); previous diagonal 5: the offset doubles.
    const TDorvVolumeF volume = TDorvVolumeF::Create(0, 8, 0, 6, 0, 0);
    camera.MoveToVolume(volume, 5);
    ExpectPoint(camera.ViewPoint.AsPoint(), {3, 4, 0});
    ExpectPoint(camera.Eye.AsPoint(), {9, 12, 0});
    // A previous diagonal below 1e-6 keeps the eye's distance.
    camera.MoveToVolume(volume, 1e-7);
    ExpectPoint(camera.Eye.AsPoint(), {9, 12, 0});
}

TEST(GLCamera, FollowingAnotherCameraTakesItsDirectionAtTheOwnDistance)
{
    GLCameraClass main;
    main.Eye.SetPoint({0, 0, 20});
    GLCameraClass cube;
    const TDorvVolumeF volume = TDorvVolumeF::Create(-1, 1, 1, 1, -1, -1);
    GLCameraClass fitted;
    fitted.FitToVolume(volume);
    cube.FollowCamera(main, volume);
    ExpectPoint(cube.Eye.AsPoint(), {0, 0, fitted.Distance()});
}

// Selection buffers written by hand: records of (name count, min depth, max depth, names...).
struct HitCase
{
    const char* name;
    std::vector<uint32_t> buffer;
    int32_t hits;
    int32_t expected;
};

TEST(GLNearestHit, ReportsTheNearestRecord)
{
    const std::vector<HitCase> cases{
        {"no hits", {}, 0, -1},
        {"overflow", {1, 5, 6, 9}, -1, -1},
        {"one", {1, 100, 200, 7}, 1, 7},
        {"nearer second", {1, 500, 600, 7, 1, 100, 200, 8}, 2, 8},
        {"nearer first", {1, 100, 600, 7, 1, 500, 600, 8}, 2, 7},
        {"equal depth: later wins", {1, 100, 600, 7, 1, 100, 600, 8}, 2, 8},
        {"name stack of two: first name", {2, 100, 600, 0, 9}, 1, 0},
        {"record without names passed over", {0, 10, 20, 1, 100, 200, 4}, 2, 4},
        {"record running past the buffer", {3, 10, 20, 1}, 1, -1},
        {"greatest depth still a hit", {1, 0xFFFFFFFFu, 0xFFFFFFFFu, 3}, 1, 3},
    };
    for (const HitCase& c : cases) {
        EXPECT_EQ(GLNearestHit(c.buffer, c.hits), c.expected) << c.name;
    }
}

TEST(GLSizes, ScreenMillimetreAndTypePointsInModelUnits)
{
    // View angle 90 (tan 45 = 1), distance 10. 254 pixels at 254 dpi are 25.4 mm high: the whole height
    // 2 x 10 = 20 units over 25.4 mm, half a millimetre is 20 / 25.4 / 2 = 0.3937008.
    EXPECT_NEAR(GLDotSize(90, 10, 254, 254), 0.3937008, 1e-7);
    // 720 pixels at 72 dpi are 720 points high; 72 points of 20 units: 20 x 72 / 720 = 2.
    EXPECT_NEAR(GLRealSizeByPoint(90, 10, 72, 720, 72), 2, 1e-9);
    EXPECT_EQ(GLDotSize(90, 10, 0, 96), 1);
    EXPECT_EQ(GLDotSize(90, 10, 100, 0), 1);
    EXPECT_EQ(GLRealSizeByPoint(90, 10, 12, 0, 96), 1);
    EXPECT_EQ(GLRealSizeByPoint(90, 10, 12, 100, 0), 1);
}

struct QuadNormalCase
{
    const char* name;
    std::array<TPoint3D, 4> corners;
    TPoint3D normal;
};

TEST(GLQuadNormal, TakesTheFirstThreeDistinctCorners)
{
    const std::array<QuadNormalCase, 5> cases{{
        {"anticlockwise in xy", {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}}, {0, 0, 1}},
        {"clockwise in xy", {{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}}, {0, 0, -1}},
        // p2 on p1: p3 and p4 make the triangle.
        {"collapsed first edge", {{{0, 0, 0}, {0, 0, 0}, {0, 2, 0}, {0, 2, 2}}}, {1, 0, 0}},
        // p3 on p2: p4 is the third corner.
        {"collapsed second edge", {{{0, 0, 0}, {0, 0, 3}, {0, 0, 3}, {3, 0, 3}}}, {0, 1, 0}},
        {"all on one point", {{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}}}, {0, 0, 0}},
    }};
    for (const QuadNormalCase& c : cases) {
        const TPoint3D n = GLQuadNormal(c.corners[0], c.corners[1], c.corners[2], c.corners[3]);
        EXPECT_NEAR(n.X, c.normal.X, 1e-6) << c.name;
        EXPECT_NEAR(n.Y, c.normal.Y, 1e-6) << c.name;
        EXPECT_NEAR(n.Z, c.normal.Z, 1e-6) << c.name;
    }
}

TEST(GLLights, EyeLightIsOnAtTheEyeAndTheOthersOff)
{
    GLLightsClass lights({45, 10, 45});
    EXPECT_EQ(lights.GetIt(GL_LIGHT0), &lights.EyeLight());
    EXPECT_TRUE(lights.EyeLight().IsOn);
    EXPECT_TRUE(lights.EyeLight().IsPointLight);
    EXPECT_EQ(lights.EyeLight().Position.x(), 45);
    for (int i = 1; i < GLLightsClass::LightCount; ++i) {
        EXPECT_FALSE(lights.Light(i).IsOn) << i;
        EXPECT_EQ(lights.GetIt(GL_LIGHT0 + i), &lights.Light(i));
    }
    EXPECT_EQ(lights.GetIt(GL_LIGHT0 + 8), nullptr);
    EXPECT_EQ(lights.GetIt(0), nullptr);
    const GLOneLightClass& light = lights.Light(3);
    EXPECT_EQ(light.Ambient.point, (GLPointType{0.1f, 0.1f, 0.1f, 1}));
    EXPECT_EQ(light.SpotLight.Direction.point, (GLPointType{0, 0, -1, 0}));
    EXPECT_EQ(light.SpotLight.Cutoff, 180);
}

TEST(GLLights, PositionsHandedToGL)
{
    GLLightsClass lights({0, 0, 0});
    const GLLightingState state{false, {1, 2, 3}};
    // The eye light stands at the camera's eye at this paint, as a point (w = 1).
    EXPECT_EQ(lights.EyeLight().EffectivePosition(state), (GLPointType{1, 2, 3, 1}));
    GLOneLightClass& light = lights.Light(1);
    EXPECT_EQ(light.EffectivePosition(state), (GLPointType{0, 10, 0, 0}));
    light.IsPointLight = true;
    EXPECT_EQ(light.EffectivePosition(state), (GLPointType{0, 10, 0, 1}));
}

} // namespace
