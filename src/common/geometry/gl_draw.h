#pragma once

// Small drawing helpers for owners that build display lists of the 3D views: colours from the model's
// colours, cuboids, quads with their normal, sizes of screen millimetres and type points in model units,
// and textures from picture files. All of them act on the current GL context.

#include "common/core/dorv_color.h"
#include "common/core/geometry_types.h"

#include <QString>

#include <cstdint>

// The current colour from a model colour (red in the low byte, each byte / 255), opaque or with alpha.
void GLSetColor(TColor colour);
void GLSetColorAlpha(TColor colour, float alpha);

// result = a - b.
void Difference(const TPoint3D& a, const TPoint3D& b, TPoint3D& result);

// One quad run (a single begin and end) centred on the origin, width along x, height along y, depth along
// z, with the four faces whose normals are +y, -x, -y, +x; every face turns its front outward.
void MakeCuboid(float width, float height, float depth);
// MakeCuboid, then a second quad run with the two end faces whose normals are -z and +z.
void MakeSolidCuboid(float width, float height, float depth);

// One normal and four vertices inside a quad run the caller opened. The normal is that of the first
// three distinct corners (p1; the first of p2, p3 that differs from p1; the first later corner that
// differs from that one), so a quad with a collapsed edge still gets its true normal.
void GLQuad(const TPoint3D& p1, const TPoint3D& p2, const TPoint3D& p3, const TPoint3D& p4);
// The normal GLQuad emits for these corners.
TPoint3D GLQuadNormal(const TPoint3D& p1, const TPoint3D& p2, const TPoint3D& p3, const TPoint3D& p4);

// The model size of half a screen millimetre at the view point, for a view `heightPixels` high with
// `dpi` vertical pixels per inch: tan(angle / 2) * 2 * distance / (height in mm) / 2; 1 when the height
// or the resolution is not positive.
double GLDotSize(double viewAngleDegrees, double distance, int32_t heightPixels, double dpi);
// The model size of a type size in points at the view point: tan(angle / 2) * distance * 2 * points /
// (height in points); 1 when the height or the resolution is not positive.
double GLRealSizeByPoint(double viewAngleDegrees, double distance, double points, int32_t heightPixels,
                         double dpi);

// Makes a picture file the image of a new texture: reserves a texture name, hands it back in `texture`,
// binds it to the 2D target and loads the picture (bottom row first, with mipmaps, repeat wrap, linear
// filters, decal environment). A file that cannot be read is reported through the message sink, changes
// no texture and gives false.
bool GLLoadTexture(const QString& fileName, uint32_t& texture);
