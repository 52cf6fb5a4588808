// The display list of a selectable object: its 3D faces compiled into one list named by the object,
// planar faces tessellated by GLU, line strips as they are.

#include "common/geometry/selectable_object.h"

#include "common/geometry/face.h"
#include "common/geometry/gl_display_lists.h"
#include "common/geometry/gl_draw.h"
#include "common/geometry/gl_view_base.h"
#include "common/settings/settings_record.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <array>
#include <deque>
#include <memory>
#include <vector>

namespace {

using TessVertex = std::array<GLdouble, 3>;

// What one polygon's callbacks need; handed to GLU as the polygon data, so that nothing is shared
// between compilations.
struct TessPolygon
{
    bool drawTexture = false;
    // Points GLU made where edges cross; they must live until the polygon ends.
    std::deque<TessVertex> combined;
};

void GLAPIENTRY TessVertexCallback(void* vertexData, void* polygonData)
{
    const auto* vertex = static_cast<const GLdouble*>(vertexData);
    if (static_cast<const TessPolygon*>(polygonData)->drawTexture) {
        glTexCoord2d(vertex[0], vertex[1]);
    }
    glVertex3dv(vertex);
}

void GLAPIENTRY TessCombineCallback(GLdouble coords[3], void* /*vertexData*/[4], GLfloat /*weight*/[4],
                                    void** outData, void* polygonData)
{
    auto* polygon = static_cast<TessPolygon*>(polygonData);
    polygon->combined.push_back({coords[0], coords[1], coords[2]});
    *outData = polygon->combined.back().data();
}

struct TessDeleter
{
    void operator()(GLUtesselator* tess) const { gluDeleteTess(tess); }
};

// One polygon of the face's points in order, tessellated into triangles of the current list.
void TessellateFace(const DorvFaceClass& face, bool drawTexture)
{
    std::vector<TessVertex> vertices;
    vertices.reserve(static_cast<size_t>(face.GetnumberOfFacePoints()));
    for (int i = 1; i <= face.GetnumberOfFacePoints(); ++i) {
        const TPoint3D& point = face.GetFacePoint(i)->Getpoint();
        vertices.push_back({point.X, point.Y, point.Z});
    }
    const std::unique_ptr<GLUtesselator, TessDeleter> tess(gluNewTess());
    if (!tess) {
        return;
    }
    gluTessCallback(tess.get(), GLU_TESS_BEGIN, reinterpret_cast<_GLUfuncptr>(&glBegin));
    gluTessCallback(tess.get(), GLU_TESS_END, reinterpret_cast<_GLUfuncptr>(&glEnd));
    gluTessCallback(tess.get(), GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(&TessVertexCallback));
    gluTessCallback(tess.get(), GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(&TessCombineCallback));
    TessPolygon polygon{drawTexture, {}};
    gluTessBeginPolygon(tess.get(), &polygon);
    gluTessBeginContour(tess.get());
    for (TessVertex& vertex : vertices) {
        gluTessVertex(tess.get(), vertex.data(), vertex.data());
    }
    gluTessEndContour(tess.get());
    gluTessEndPolygon(tess.get());
}

void DrawLineStrip(const DorvFaceClass& face)
{
    glPushMatrix();
    glBegin(GL_LINE_STRIP);
    for (int i = 1; i <= face.GetnumberOfFacePoints(); ++i) {
        const TPoint3D& point = face.GetFacePoint(i)->Getpoint();
        glVertex3f(point.X, point.Y, point.Z);
    }
    glEnd();
    glPopMatrix();
}

void SetListDrawingState()
{
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_POINT_SMOOTH);
    glEnable(GL_LINE_SMOOTH);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

} // namespace

void DorvSelectableObjectClass::SetGLFaceColor(const DorvSystemDataClass& systemData,
                                               const DorvFaceClass* face) const
{
    const TColor colour = GetFaceColor(systemData, face);
    if (data_.DrawTransparent) {
        GLSetColorAlpha(colour, static_cast<float>(systemData.GettransparencyIndex()));
        return;
    }
    GLSetColor(colour);
}

bool DorvSelectableObjectClass::BuildGLDisplayList(TDorvOpenGLBase& /*view*/,
                                                   const DorvSystemDataClass& systemData)
{
    const bool result = !data_.UpdateFacePoints;
    if (glIsList(glListName_)) {
        glDeleteLists(glListName_, 1);
    }
    GLCompileList(glListName_, [&] {
        SetListDrawingState();
        if (data_.DrawTransparent) {
            glDisable(GL_LIGHTING);
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        if (!GetallFaces().isEmpty()) {
            glPushMatrix();
            ApplyGLTranslation();
            ApplyGLRotation();
            for (const DorvObjectClass* item : GetallFaces()) {
                const auto& face = static_cast<const DorvFaceClass&>(*item);
                switch (face.GetfaceType()) {
                case fct_LineStrip:
                    SetGLFaceColor(systemData, &face);
                    DrawLineStrip(face);
                    break;
                case fct_For3D:
                case fct_For23D: {
                    SetGLFaceColor(systemData, &face);
                    const TPoint3D normal = face.GetNormal();
                    glNormal3f(normal.X, normal.Y, normal.Z);
                    TessellateFace(face, data_.DrawTexture);
                    break;
                }
                default: // 2D outlines and holes have no geometry of their own in 3D
                    break;
                }
            }
            glPopMatrix();
        }
        if (data_.DrawTransparent) {
            glDisable(GL_BLEND);
            glEnable(GL_LIGHTING);
        }
    });
    return result;
}

void DorvSelectableObjectClass::BuildOpenGL(TDorvOpenGLBase& view, const DorvSystemDataClass& systemData)
{
    RecalculateDrawingData();
    if (data_.UpdateGLDisplayList) {
        data_.UpdateGLDisplayList = !BuildGLDisplayList(view, systemData);
    }
    view.SetdrawSolid(systemData.GetdrawSolid());
    glPushMatrix();
    glCallList(glListName_);
    glPopMatrix();
}
