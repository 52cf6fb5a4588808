#include "common/geometry/gl_draw.h"

#include "common/core/user_messages.h"

#include <QImage>

#include <GL/gl.h>
#include <GL/glu.h>

#include <array>
#include <cmath>
#include <numbers>

namespace {

// Corners closer than the smallest normal single count as one.
constexpr double SameCornerDistance = 1.175494351e-36;

struct CuboidFace
{
    TPoint3D Normal;
    // Corners as signs of the half sizes, anticlockwise seen from outside.
    std::array<TPoint3D, 4> Corners;
};

constexpr std::array<CuboidFace, 4> SideFaces{{
    {{0, 1, 0}, {{{-1, 1, 1}, {1, 1, 1}, {1, 1, -1}, {-1, 1, -1}}}},
    {{-1, 0, 0}, {{{-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}}}},
    {{0, -1, 0}, {{{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}}}},
    {{1, 0, 0}, {{{1, -1, 1}, {1, -1, -1}, {1, 1, -1}, {1, 1, 1}}}},
}};

constexpr std::array<CuboidFace, 2> EndFaces{{
    {{0, 0, -1}, {{{1, -1, -1}, {-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}}}},
    {{0, 0, 1}, {{{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}}}},
}};

void EmitFaces(const auto& faces, float width, float height, float depth)
{
    const float hw = width / 2;
    const float hh = height / 2;
    const float hd = depth / 2;
    glBegin(GL_QUADS);
    for (const CuboidFace& face : faces) {
        glNormal3f(face.Normal.X, face.Normal.Y, face.Normal.Z);
        for (const TPoint3D& c : face.Corners) {
            glVertex3f(c.X * hw, c.Y * hh, c.Z * hd);
        }
    }
    glEnd();
}

bool SameCorner(const TPoint3D& a, const TPoint3D& b)
{
    const double dx = double(a.X) - b.X;
    const double dy = double(a.Y) - b.Y;
    const double dz = double(a.Z) - b.Z;
    return std::sqrt(dx * dx + dy * dy + dz * dz) <= SameCornerDistance;
}

// The normalised cross product (p2 - p1) x (p3 - p1); a null product stays null.
TPoint3D QuadTriangleNormal(const TPoint3D& p1, const TPoint3D& p2, const TPoint3D& p3)
{
    const double ax = double(p2.X) - p1.X, ay = double(p2.Y) - p1.Y, az = double(p2.Z) - p1.Z;
    const double bx = double(p3.X) - p1.X, by = double(p3.Y) - p1.Y, bz = double(p3.Z) - p1.Z;
    const double nx = ay * bz - az * by, ny = az * bx - ax * bz, nz = ax * by - ay * bx;
    double length = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (length == 0) {
        length = 1;
    }
    return {float(nx / length), float(ny / length), float(nz / length)};
}

double HalfFieldTangent(double viewAngleDegrees)
{
    return std::tan(viewAngleDegrees / 2 * std::numbers::pi / 180);
}

} // namespace

void GLSetColor(TColor colour)
{
    GLSetColorAlpha(colour, 1);
}

void GLSetColorAlpha(TColor colour, float alpha)
{
    glColor4f((colour & 0xFF) / 255.0f, ((colour >> 8) & 0xFF) / 255.0f, ((colour >> 16) & 0xFF) / 255.0f,
              alpha);
}

void Difference(const TPoint3D& a, const TPoint3D& b, TPoint3D& result)
{
    result = {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
}

void MakeCuboid(float width, float height, float depth)
{
    EmitFaces(SideFaces, width, height, depth);
}

void MakeSolidCuboid(float width, float height, float depth)
{
    MakeCuboid(width, height, depth);
    EmitFaces(EndFaces, width, height, depth);
}

TPoint3D GLQuadNormal(const TPoint3D& p1, const TPoint3D& p2, const TPoint3D& p3, const TPoint3D& p4)
{
    const std::array<const TPoint3D*, 4> corners{&p1, &p2, &p3, &p4};
    int second = 1;
    if (SameCorner(p2, p1) && !SameCorner(p3, p1)) {
        second = 2;
    }
    int third = second + 1;
    while (third < 3 && SameCorner(*corners[third], *corners[second])) {
        ++third;
    }
    return QuadTriangleNormal(p1, *corners[second], *corners[third]);
}

void GLQuad(const TPoint3D& p1, const TPoint3D& p2, const TPoint3D& p3, const TPoint3D& p4)
{
    const TPoint3D normal = GLQuadNormal(p1, p2, p3, p4);
    glNormal3f(normal.X, normal.Y, normal.Z);
    for (const TPoint3D* p : {&p1, &p2, &p3, &p4}) {
        glVertex3f(p->X, p->Y, p->Z);
    }
}

double GLDotSize(double viewAngleDegrees, double distance, int32_t heightPixels, double dpi)
{
    if (heightPixels <= 0 || dpi <= 0) {
        return 1;
    }
    const double heightMm = heightPixels * 25.4 / dpi;
    return HalfFieldTangent(viewAngleDegrees) * 2 * distance / heightMm / 2;
}

double GLRealSizeByPoint(double viewAngleDegrees, double distance, double points, int32_t heightPixels,
                         double dpi)
{
    if (heightPixels <= 0 || dpi <= 0) {
        return 1;
    }
    const double heightPoints = heightPixels * 72 / dpi;
    return HalfFieldTangent(viewAngleDegrees) * distance * 2 * points / heightPoints;
}

bool GLLoadTexture(const QString& fileName, uint32_t& texture)
{
    QImage picture(fileName);
    if (picture.isNull()) {
        ShowDorvMessage(QStringLiteral("Couldn't load JPG - \"") + fileName + QLatin1Char('"'), mtError);
        return false;
    }
    // GL's first texture row is the picture's bottom scan line.
    const QImage pixels = picture.convertToFormat(QImage::Format_RGBA8888).mirrored();
    GLuint name = 0;
    glGenTextures(1, &name);
    texture = name;
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
    gluBuild2DMipmaps(GL_TEXTURE_2D, 3, pixels.width(), pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                      pixels.constBits());
    return true;
}
