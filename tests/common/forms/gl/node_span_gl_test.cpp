// Two nodes and the span between them in the 3D view: what the picture shows where, what a pick finds
// and which display lists a change of the span recompiles.
//
// The model (millimetres): node I at (0, 0, 0), node J at (8000, 0, 0), the span between them with a
// 400 x 400 section in its own colour, green. The span's solid runs in its frame from x = 0 to the span
// length, which here is the model's x axis: in metres x 0 .. 8, y and z -0.2 .. 0.2.
//
// The view: 200 x 150 pixels, viewport (1, 1, 198, 148), camera at (8, 0, 3.7) looking at (8, 0, 0) with
// a view angle of 90 degrees: the picture is 2 x 3.7 = 7.4 m high over 148 pixels, 0.05 m a pixel in the
// plane z = 0. The node markers are sized to half the settings' node size, 12 / 2 = 6 points: at 96
// pixels per inch (the virtual X server's) that is 8 pixels, 8 x 0.05 = 0.40 m (tan 45 x 3.7 x 2 x 6 /
// (150 x 72 / 96)). Sample points:
// - the span: (5, -0.1, 0.2), on the solid's top face 3 m left of the camera axis, 2 pixels below the
//   span's axis and clear of both markers and of the numbers (which stand above y = 0);
// - node J: (8.2, 0, 0.1), inside the octahedron (|dx| + |dy| + |dz| = 0.3 < 0.40) and beyond the span's
//   J end face (x = 8, which lies on the camera axis and projects onto the axis whatever its depth): it
//   lands 0.2 x 3.7 / 3.6 = 0.21 m, 4 pixels, right of the centre;
// - empty space: (10, -2, 0), below everything.
// The flat light leaves a pure colour pure: the green span has no red or blue, the blue marker no red or
// green; the background is black.

#include <gtest/gtest.h>

#include "common/forms/gl/gl_view_fixture.h"
#include "common/geometry/face.h"
#include "common/geometry/gl_camera.h"
#include "common/geometry/node.h"
#include "common/geometry/span.h"
#include "common/settings/settings_record.h"

#include <QImage>

#include <GL/gl.h>

#include <memory>

namespace {

constexpr int ViewWidth = 200;
constexpr int ViewHeight = 150;
constexpr TColor SpanGreen = 0x00FF00;
constexpr float SectionSide = 400;

class SquareSpan : public DorvSpanClass
{
public:
    using DorvSpanClass::DorvSpanClass;

    void UpdateFaceList(DorvFaceListClass& faces) override
    {
        auto face = DorvCreate<DorvFaceClass>(this);
        face->SetfaceType(fct_For23D);
        face->SetfaceMaterialType(fmt_UseFaceColor);
        face->Setcolor(SpanGreen);
        for (const TPointF corner :
             {TPointF{0, 0}, TPointF{SectionSide, 0}, TPointF{SectionSide, SectionSide},
              TPointF{0, SectionSide}, TPointF{0, 0}}) {
            face->CreateAndAddFacePoint({corner.X, corner.Y, 0});
        }
        faces.Add(std::move(face));
    }
};

class NodeSpanGL : public GLViewTest
{
protected:
    void SetUp() override
    {
        ShowView(ViewWidth, ViewHeight);
        if (IsSkipped()) {
            return;
        }
        iNode->Setpoint({0, 0, 0});
        jNode->Setpoint({8000, 0, 0});
        span->SetINode(iNode.get());
        span->SetJNode(jNode.get());
        settings->SetdrawSolid(true);
        settings->SetnodeSize(12);

        LookAt({8, 0, 3.7}, {8, 0, 0});
        view->OnMakeModel = [this](int32_t, int32_t&, int32_t&) { BuildModel(); };
        HookCompiles([this](uint32_t list) {
            if (list == span->GetGLListName()) {
                ++spanCompiles;
            } else if (list == iNode->GetGLListName() || list == jNode->GetGLListName()) {
                ++nodeCompiles;
            }
        });
    }

    // As a model builds its picture: each object under its own pick name (the node loads its own).
    void BuildModel()
    {
        glEnable(GL_COLOR_MATERIAL);
        glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
        glLoadName(span->GetGLListName());
        span->BuildOpenGL(*view, *settings);
        iNode->BuildOpenGL(*view, *settings);
        jNode->BuildOpenGL(*view, *settings);
    }

    int32_t NameAt(QPoint pixel) { return view->GetObjectAt(pixel.x(), pixel.y()); }

    std::unique_ptr<DorvSystemDataClass> settings = DorvCreate<DorvSystemDataClass>(nullptr);
    std::unique_ptr<DorvNodeClass> iNode = DorvCreate<DorvNodeClass>(nullptr);
    std::unique_ptr<DorvNodeClass> jNode = DorvCreate<DorvNodeClass>(nullptr);
    std::unique_ptr<SquareSpan> span = DorvCreate<SquareSpan>(nullptr);
    int spanCompiles = 0;
    int nodeCompiles = 0;

    const TPoint3Dd spanPoint{5, -0.1, 0.2};
    const TPoint3Dd nodePoint{8.2, 0, 0.1};
    const TPoint3Dd emptyPoint{10, -2, 0};
};

TEST_F(NodeSpanGL, PictureShowsSpanAndNodeWhereTheCameraPutsThem)
{
    const QImage image = view->grabFramebuffer();
    ASSERT_EQ(image.size(), QSize(ViewWidth, ViewHeight));
    const QColor spanColour = image.pixelColor(PixelOf(spanPoint));
    EXPECT_GT(spanColour.green(), 64);
    EXPECT_EQ(spanColour.red(), 0);
    EXPECT_EQ(spanColour.blue(), 0);
    const QColor nodeColour = image.pixelColor(PixelOf(nodePoint));
    EXPECT_GT(nodeColour.blue(), 64) << "the marker is blue";
    EXPECT_EQ(nodeColour.red(), 0);
    EXPECT_EQ(nodeColour.green(), 0);
    EXPECT_EQ(image.pixelColor(PixelOf(emptyPoint)), QColor(Qt::black));
}

TEST_F(NodeSpanGL, PickFindsTheSpanAndTheNodeByTheirNamesAndNothingInEmptySpace)
{
    view->grabFramebuffer();
    EXPECT_EQ(NameAt(PixelOf(spanPoint)), static_cast<int32_t>(span->GetGLListName()));
    EXPECT_EQ(NameAt(PixelOf(nodePoint)), static_cast<int32_t>(jNode->GetGLListName()));
    EXPECT_EQ(NameAt(PixelOf(emptyPoint)), -1);
    EXPECT_NE(span->GetGLListName(), jNode->GetGLListName());
}

TEST_F(NodeSpanGL, ChangingTheSpanRecompilesOnlyItsList)
{
    view->grabFramebuffer();
    EXPECT_EQ(spanCompiles, 1);
    EXPECT_EQ(nodeCompiles, 2);
    spanCompiles = 0;
    nodeCompiles = 0;
    view->update();
    view->grabFramebuffer();
    EXPECT_EQ(spanCompiles, 0) << "an unchanged model calls its lists";
    EXPECT_EQ(nodeCompiles, 0);

    span->SetspanState(sst_Red);
    view->update();
    const QImage image = view->grabFramebuffer();
    EXPECT_EQ(spanCompiles, 1);
    EXPECT_EQ(nodeCompiles, 0);
    EXPECT_GT(image.pixelColor(PixelOf(spanPoint)).green(), 64) << "the recompiled span is drawn";
}

} // namespace
