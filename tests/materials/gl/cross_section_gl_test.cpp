// A cross-section in a real OpenGL context: the turn it applies about the member axis and the size it
// gives its coordinate-system marker.
//
// The view is 64 pixels high at 96 pixels per inch with the camera's defaults; its dot size is what
// TDorvOpenGLBase works out for that, so the marker's diameter is that size x 2000, rounded.

#include <gtest/gtest.h>

#include "common/forms/gl/gl_view_fixture.h"
#include "common/geometry/coordinate_system.h"
#include "common/geometry/face.h"
#include "common/geometry/gl_view_base.h"
#include "common/settings/settings_record.h"
#include "materials/cross_section.h"

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <memory>

namespace {

constexpr int PictureSide = 64;

class ModelView : public TDorvOpenGLBase
{
protected:
    int32_t ViewHeight() const override { return PictureSide; }
    double VerticalDpi() const override { return 96; }
};

// A solid rectangle 0 .. 60 x 0 .. 80.
class RectangleSection : public DorvCommonMaterialDataClass
{
public:
    using DorvCommonMaterialDataClass::DorvCommonMaterialDataClass;

    bool CalculateDrawingFaces() override
    {
        DorvCommonMaterialDataClass::CalculateDrawingFaces();
        DorvFaceClass* face = CreateAndAddFace();
        for (const TPoint3D& point : {TPoint3D{0, 0, 0}, TPoint3D{60, 0, 0}, TPoint3D{60, 80, 0},
                                      TPoint3D{0, 80, 0}, TPoint3D{0, 0, 0}}) {
            face->CreateAndAddFacePoint(point);
        }
        return true;
    }
};

class Member : public DorvObjectClass, public DorvSectionRotationSource
{
public:
    using DorvObjectClass::DorvObjectClass;

    double rotation = 0;

    TSectionRotationSourceKind SectionRotationSourceKind() const override { return srk_Member; }
    double SectionRotation() const override { return rotation; }
};

class CrossSectionGL : public GLContextTest
{
protected:
    void SetUp() override { MakeCurrent(PictureSide); }
    void TearDown() override
    {
        section.reset();
        GLContextTest::TearDown();
    }

    ModelView view;
    std::unique_ptr<DorvSystemDataClass> settings = DorvCreate<DorvSystemDataClass>(nullptr);
    std::unique_ptr<Member> member = DorvCreate<Member>(nullptr);
    std::unique_ptr<RectangleSection> section = DorvCreate<RectangleSection>(member.get());
};

} // namespace

TEST_F(CrossSectionGL, TurnsAboutTheMemberAxisByTheMembersRotation)
{
    struct Case
    {
        double rotation;
        // Column-major model view after the turn: rows y and z of the y and z columns.
        std::array<double, 4> yz;
    };
    // About x by a: y -> (0, cos a, sin a), z -> (0, -sin a, cos a).
    const Case cases[] = {{0, {1, 0, 0, 1}}, {90, {0, 1, -1, 0}}, {-30, {0.8660254, -0.5, 0.5, 0.8660254}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rotation " << c.rotation);
        member->rotation = c.rotation;
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        section->ApplyGLRotation();
        std::array<GLdouble, 16> matrix{};
        glGetDoublev(GL_MODELVIEW_MATRIX, matrix.data());
        EXPECT_NEAR(matrix[0], 1, 1e-9);
        EXPECT_NEAR(matrix[5], c.yz[0], 1e-6);
        EXPECT_NEAR(matrix[6], c.yz[1], 1e-6);
        EXPECT_NEAR(matrix[9], c.yz[2], 1e-6);
        EXPECT_NEAR(matrix[10], c.yz[3], 1e-6);
    }
}

TEST_F(CrossSectionGL, MarkerTakesTheDotSizeAndTheSectionsVolume)
{
    // The volume: x 0 .. 0.16 (the unit length, 2 x 80 mm), y -0.04 .. 0.04, z -0.03 .. 0.03 (metres).
    const auto diameter = static_cast<int32_t>(std::lround(view.GetDotSize() * 2000));
    ASSERT_GT(diameter, 0);
    section->BuildOpenGL(view, *settings);
    const DorvCoordinateSystemClass& marker = *section->GetcoordinateSystem();
    EXPECT_EQ(marker.Getdiameter(), diameter);
    EXPECT_EQ(marker.GetlengthX(), 160 + diameter);
    EXPECT_EQ(marker.GetlengthY(), 40 + diameter);
    EXPECT_EQ(marker.GetlengthZ(), 30 + diameter);

    auto hidden = DorvCreate<RectangleSection>(nullptr);
    settings->SetshowCoordinateSystem(false);
    hidden->BuildOpenGL(view, *settings);
    EXPECT_EQ(hidden->GetcoordinateSystem()->Getdiameter(), 0);
}
