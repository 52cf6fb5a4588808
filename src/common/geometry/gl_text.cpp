#include "common/geometry/gl_text.h"

#include "common/geometry/gl_camera.h"
#include "common/geometry/gl_display_lists.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTransform>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <numbers>

namespace {

// Outlines are taken at this many pixels per em and scaled down to one em, so that curves are flattened
// finely enough for any text size on screen.
constexpr int OutlinePixels = 256;
constexpr int MaxFaceNameLength = 31;
constexpr double BuiltTolerance = 1e-6;

// What the tessellator's callbacks fill.
struct Tessellation
{
    std::deque<std::array<double, 3>> vertices; // stable addresses for the tessellator
    std::vector<TPointF> triangles;
    bool failed = false;
};

void TessBegin(GLenum, void*)
{}

void TessEdgeFlag(GLboolean, void*)
{}

void TessVertex(void* vertex, void* data)
{
    const auto* v = static_cast<const std::array<double, 3>*>(vertex);
    static_cast<Tessellation*>(data)->triangles.push_back({float((*v)[0]), float((*v)[1])});
}

void TessCombine(GLdouble coords[3], void* [4], GLfloat[4], void** out, void* data)
{
    auto& vertices = static_cast<Tessellation*>(data)->vertices;
    vertices.push_back({coords[0], coords[1], coords[2]});
    *out = &vertices.back();
}

void TessError(GLenum, void* data)
{
    static_cast<Tessellation*>(data)->failed = true;
}

void TessEnd(void*)
{}

template <typename F>
_GLUfuncptr Callback(F* function)
{
    return reinterpret_cast<_GLUfuncptr>(function);
}

struct TessDeleter
{
    void operator()(GLUtesselator* tess) const { gluDeleteTess(tess); }
};

void EmitGlyph(const std::vector<TPointF>& triangles, double advance)
{
    glBegin(GL_TRIANGLES);
    glNormal3f(0, 0, 1);
    for (const TPointF& p : triangles) {
        glVertex3f(p.X, p.Y, 0);
    }
    // The back face turns the other way.
    glNormal3f(0, 0, -1);
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        for (size_t k : {i + 2, i + 1, i}) {
            glVertex3f(triangles[k].X, triangles[k].Y, -GLOutlineFontClass::ExtrusionDepth);
        }
    }
    glEnd();
    glTranslated(advance, 0, 0);
}

double Degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

} // namespace

QFont GLGlyphFont(const QFont* font)
{
    QFont glyphFont(QStringLiteral("Arial"));
    if (font) {
        glyphFont.setFamilies({font->family().left(MaxFaceNameLength)});
        glyphFont.setWeight(font->bold() ? QFont::Bold : QFont::Normal);
        glyphFont.setItalic(font->italic());
        glyphFont.setUnderline(font->underline());
        glyphFont.setStrikeOut(font->strikeOut());
    }
    glyphFont.setPixelSize(OutlinePixels);
    return glyphFont;
}

GLGlyphOutline GLGlyphOutlineOf(char16_t code, const QFont* font)
{
    const QFont glyphFont = GLGlyphFont(font);
    const QString text(QChar{code});
    QPainterPath path;
    path.addText(0, 0, glyphFont, text);
    const double scale = 1.0 / OutlinePixels;
    GLGlyphOutline glyph;
    glyph.Path = QTransform::fromScale(scale, -scale).map(path);
    glyph.Advance = QFontMetricsF(glyphFont).horizontalAdvance(text) * scale;
    glyph.Height = glyph.Path.boundingRect().height();
    return glyph;
}

std::vector<TPointF> GLTessellateOutline(const QPainterPath& path)
{
    Tessellation result;
    const std::unique_ptr<GLUtesselator, TessDeleter> tess(gluNewTess());
    if (!tess) {
        return {};
    }
    gluTessCallback(tess.get(), GLU_TESS_BEGIN_DATA, Callback(&TessBegin));
    // With an edge-flag callback the tessellator hands out separate triangles only.
    gluTessCallback(tess.get(), GLU_TESS_EDGE_FLAG_DATA, Callback(&TessEdgeFlag));
    gluTessCallback(tess.get(), GLU_TESS_VERTEX_DATA, Callback(&TessVertex));
    gluTessCallback(tess.get(), GLU_TESS_COMBINE_DATA, Callback(&TessCombine));
    gluTessCallback(tess.get(), GLU_TESS_ERROR_DATA, Callback(&TessError));
    gluTessCallback(tess.get(), GLU_TESS_END_DATA, Callback(&TessEnd));
    gluTessProperty(tess.get(), GLU_TESS_WINDING_RULE,
                    path.fillRule() == Qt::WindingFill ? GLU_TESS_WINDING_NONZERO : GLU_TESS_WINDING_ODD);
    gluTessNormal(tess.get(), 0, 0, 1);
    gluTessBeginPolygon(tess.get(), &result);
    for (const QPolygonF& contour : path.toSubpathPolygons()) {
        gluTessBeginContour(tess.get());
        for (const QPointF& p : contour) {
            result.vertices.push_back({p.x(), p.y(), 0});
            gluTessVertex(tess.get(), result.vertices.back().data(), &result.vertices.back());
        }
        gluTessEndContour(tess.get());
    }
    gluTessEndPolygon(tess.get());
    if (result.failed) {
        return {};
    }
    result.triangles.resize(result.triangles.size() - result.triangles.size() % 3);
    return std::move(result.triangles);
}

uint32_t GLOutlineFontClass::GlyphList(char16_t code) const
{
    if (code >= 1 && code <= MetricCodes) {
        return GlyphListBase + code;
    }
    const auto found = extra_.find(code);
    return found == extra_.end() ? 0 : found->second.List;
}

bool GLOutlineFontClass::IsBuilt(char16_t code) const
{
    if (code >= 1 && code <= MetricCodes) {
        return built_.test(code);
    }
    const auto found = extra_.find(code);
    return found != extra_.end() && found->second.Built;
}

double GLOutlineFontClass::Width(char16_t code) const
{
    if (code >= 1 && code <= MetricCodes) {
        return fontWidth[code];
    }
    const auto found = extra_.find(code);
    return found == extra_.end() ? 0 : found->second.Width;
}

double GLOutlineFontClass::Height(char16_t code) const
{
    if (code >= 1 && code <= MetricCodes) {
        return fontHeight[code];
    }
    const auto found = extra_.find(code);
    return found == extra_.end() ? 0 : found->second.Height;
}

void GLOutlineFontClass::BuildGlyph(char16_t code, const QFont* font)
{
    if (code == 0) {
        return;
    }
    const GLGlyphOutline glyph = GLGlyphOutlineOf(code, font);
    uint32_t list = GlyphList(code);
    if (list == 0) {
        list = glGenLists(1);
    }
    const std::vector<TPointF> triangles = GLTessellateOutline(glyph.Path);
    GLCompileList(list, [&] { EmitGlyph(triangles, glyph.Advance); });
    if (code <= MetricCodes) {
        fontWidth[code] = glyph.Advance;
        fontHeight[code] = glyph.Height;
        built_.set(code);
        return;
    }
    extra_[code] = {list, glyph.Advance, glyph.Height, true};
}

void GLOutlineFontClass::MakePartialFont(int first, int count, const QFont* font)
{
    for (int code = std::max(first, 1); code < first + count && code <= 0xFFFF; ++code) {
        BuildGlyph(static_cast<char16_t>(code), font);
    }
}

void GLOutlineFontClass::ClearFontLists()
{
    fontWidth.fill(0);
    fontHeight.fill(0);
    built_.reset();
    // The other characters keep their reserved list names, to be compiled again.
    for (auto& entry : extra_) {
        entry.second = {entry.second.List, 0, 0, false};
    }
}

double GLOutlineFontClass::StringWidth(const QString& text) const
{
    double width = 0;
    for (const QChar ch : text) {
        width += Width(ch.unicode());
    }
    return width;
}

double GLOutlineFontClass::StringHeight(const QString& text) const
{
    double height = 0;
    for (const QChar ch : text) {
        height = std::max(height, Height(ch.unicode()));
    }
    return height;
}

void GLOutlineFontClass::DrawString(const QString& text, const QFont* font, double size,
                                    const GLCameraClass& camera)
{
    for (const QChar ch : text) {
        if (!IsBuilt(ch.unicode())) {
            BuildGlyph(ch.unicode(), font);
        }
    }
    const TPoint3Dd eye = camera.Eye.AsPoint();
    const TPoint3Dd viewPoint = camera.ViewPoint.AsPoint();
    const double dx = eye.X - viewPoint.X;
    const double dy = eye.Y - viewPoint.Y;
    const double dz = eye.Z - viewPoint.Z;
    const double horizontal = std::sqrt(dx * dx + dz * dz);
    glPushMatrix();
    glRotated(90 - Degrees(std::atan2(dz, dx)), 0, 1, 0);
    glRotated((camera.UpsideDown ? 180 : 0) - Degrees(std::atan2(dy, horizontal)), 1, 0, 0);
    if (camera.UpsideDown) {
        glRotated(180, 0, 1, 0);
    }
    glScaled(size, size, size * 0.05);
    glTranslated(-StringWidth(text) / 2, -StringHeight(text) / 2, 0);
    for (const QChar ch : text) {
        const uint32_t list = GlyphList(ch.unicode());
        if (list != 0) {
            glCallList(list);
        }
    }
    glPopMatrix();
}
