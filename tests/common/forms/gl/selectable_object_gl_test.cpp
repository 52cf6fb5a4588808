// A selectable object's display list in a real OpenGL context: what the first and later builds compile,
// which faces give geometry, and the colour the list draws in.
//
// The picture: a 64 x 64 framebuffer, identity projection and model view, so the square (-0.5, -0.5) to
// (0.5, 0.5) at z = 0 covers the middle half of the picture and its centre pixel (32, 32).

#include <gtest/gtest.h>

#include "common/forms/gl/gl_view_fixture.h"
#include "common/geometry/face.h"
#include "common/geometry/gl_display_lists.h"
#include "common/geometry/gl_view_base.h"
#include "common/geometry/selectable_object.h"
#include "common/settings/settings_record.h"

#include <GL/gl.h>

#include <array>
#include <memory>

namespace {

constexpr int PictureSide = 64;
constexpr TColor FaceRed = 0x0000FF;

class ModelView : public TDorvOpenGLBase
{
protected:
    int32_t ViewHeight() const override { return PictureSide; }
    double VerticalDpi() const override { return 96; }
};

// Counts its face builds and gives one square 3D face of the type asked for, in its own colour.
class SquareObject : public DorvSelectableObjectClass
{
public:
    using DorvSelectableObjectClass::DorvSelectableObjectClass;

    int drawingBuilds = 0;
    int allBuilds = 0;
    bool drawingSucceeds = true;
    FaceTypeSet faceType = fct_For3D;

    bool CalculateDrawingFaces() override
    {
        DorvSelectableObjectClass::CalculateDrawingFaces();
        ++drawingBuilds;
        return drawingSucceeds;
    }
    bool CalculateAllFaces() override
    {
        DorvSelectableObjectClass::CalculateAllFaces();
        ++allBuilds;
        auto face = DorvCreate<DorvFaceClass>(this);
        face->SetfaceType(faceType);
        face->SetfaceMaterialType(fmt_UseFaceColor);
        face->Setcolor(FaceRed);
        // Counter-clockwise as seen from +z: the front face, which culling keeps.
        for (const TPointF corner :
             {TPointF{-0.5f, -0.5f}, TPointF{0.5f, -0.5f}, TPointF{0.5f, 0.5f}, TPointF{-0.5f, 0.5f}}) {
            face->CreateAndAddFacePoint({corner.X, corner.Y, 0});
        }
        allFaces().Add(std::move(face));
        return true;
    }
};

class SelectableObjectGL : public GLContextTest
{
protected:
    void SetUp() override
    {
        MakeCurrent(PictureSide);
        if (IsSkipped()) {
            return;
        }
        previousHook = SetGLCompileHook([this](uint32_t listName) {
            if (listName == object->GetGLListName()) {
                ++compiles;
            }
        });
        hooked = true;
    }

    void TearDown() override
    {
        if (hooked) {
            SetGLCompileHook(previousHook);
        }
        GLContextTest::TearDown();
    }

    // One frame: cleared to black, lighting off, the object built and called.
    void Render()
    {
        glViewport(0, 0, PictureSide, PictureSide);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDisable(GL_LIGHTING);
        object->BuildOpenGL(view, *settings);
        glFinish();
    }

    std::array<GLubyte, 4> CentrePixel() const
    {
        std::array<GLubyte, 4> rgba{};
        glReadPixels(PictureSide / 2, PictureSide / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return rgba;
    }

    ModelView view;
    std::unique_ptr<DorvSystemDataClass> settings = DorvCreate<DorvSystemDataClass>(nullptr);
    std::unique_ptr<SquareObject> object = DorvCreate<SquareObject>(nullptr);
    GLCompileHook previousHook;
    bool hooked = false;
    int compiles = 0;
};

struct FaceTypeCase
{
    FaceTypeSet type;
    bool drawn;
};

class SelectableObjectGLFaceTypes : public SelectableObjectGL,
                                    public ::testing::WithParamInterface<FaceTypeCase>
{};

} // namespace

TEST_F(SelectableObjectGL, FirstBuildMakesEverythingAndTheSecondOnlyCallsTheList)
{
    Render();
    EXPECT_EQ(object->drawingBuilds, 1);
    EXPECT_EQ(object->allBuilds, 1);
    EXPECT_EQ(compiles, 1);
    EXPECT_FALSE(object->GetupdateDrawingPoints());
    EXPECT_FALSE(object->GetupdateFacePoints());
    EXPECT_FALSE(object->GetupdateGLDisplayList());
    EXPECT_TRUE(glIsList(object->GetGLListName()));

    Render();
    EXPECT_EQ(object->drawingBuilds, 1);
    EXPECT_EQ(object->allBuilds, 1);
    EXPECT_EQ(compiles, 1);
    // The list called again still draws the face.
    EXPECT_EQ(CentrePixel(), (std::array<GLubyte, 4>{255, 0, 0, 255}));
}

TEST_F(SelectableObjectGL, AListCompiledFromStaleFacesIsCompiledAgain)
{
    object->drawingSucceeds = false;
    Render();
    EXPECT_EQ(object->drawingBuilds, 1);
    EXPECT_EQ(object->allBuilds, 0) << "the 3D faces wait for the drawing faces";
    EXPECT_EQ(compiles, 1);
    EXPECT_TRUE(object->GetupdateGLDisplayList());

    Render();
    EXPECT_EQ(compiles, 2);

    object->drawingSucceeds = true;
    Render();
    EXPECT_EQ(compiles, 3);
    EXPECT_FALSE(object->GetupdateGLDisplayList());
    Render();
    EXPECT_EQ(compiles, 3);
}

TEST_F(SelectableObjectGL, ResetOpenGLRecompilesTheListAlone)
{
    Render();
    object->ResetOpenGL();
    Render();
    EXPECT_EQ(compiles, 2);
    EXPECT_EQ(object->allBuilds, 1);
}

TEST_F(SelectableObjectGL, TheViewTakesSolidDrawingFromTheSettings)
{
    settings->SetdrawSolid(false);
    Render();
    EXPECT_FALSE(view.drawSolid());
    settings->SetdrawSolid(true);
    Render();
    EXPECT_TRUE(view.drawSolid());
}

TEST_F(SelectableObjectGL, ATransparentObjectBlendsWithTheTransparencyIndex)
{
    object->SetdrawTransparent(true);
    settings->SettransparencyIndex(0.4);
    Render();
    // Red at alpha 0.4 over black: 0.4 x 255 = 102.
    const std::array<GLubyte, 4> pixel = CentrePixel();
    EXPECT_NEAR(pixel[0], 102, 2);
    EXPECT_EQ(pixel[1], 0);
    EXPECT_EQ(pixel[2], 0);
}

TEST_P(SelectableObjectGLFaceTypes, OnlyThreeDimensionalFacesGiveGeometry)
{
    object->faceType = GetParam().type;
    Render();
    const std::array<GLubyte, 4> expected =
        GetParam().drawn ? std::array<GLubyte, 4>{255, 0, 0, 255} : std::array<GLubyte, 4>{0, 0, 0, 255};
    EXPECT_EQ(CentrePixel(), expected);
}

INSTANTIATE_TEST_SUITE_P(Types, SelectableObjectGLFaceTypes,
                         ::testing::Values(FaceTypeCase{fct_For3D, true}, FaceTypeCase{fct_For23D, true},
                                           FaceTypeCase{fct_For2D, false}, FaceTypeCase{fct_For2DHole, false},
                                           FaceTypeCase{fct_Hole, false}),
                         [](const ::testing::TestParamInfo<FaceTypeCase>& caseInfo) {
                             return std::string(DorvEnumInfo<FaceTypeSet>::names[caseInfo.param.type]);
                         });
