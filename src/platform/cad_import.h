#pragma once

// Reads CAD files back into a CAD drawing: DXF through dxflib's reader, and the HPGL/2 commands that the
// HPGL/2 export writes. An SVG file is not taken apart into entities: it is kept whole and drawn as a
// picture. DWG and CGM have no reader here; reading one fails with a message that says so.
//
// DXF entities in paper space (group 67 = 1, or inside a "*Paper_Space" block) go to paper-space layouts
// after model space. Read: layers, line types, text styles, blocks and inserts, lines, polylines
// (straight segments; bulges are not followed), circles, arcs, ellipses as polylines, solids, solid
// hatches of one boundary as filled polygons (several boundaries as their outlines), texts and multi-line
// texts. Dimensions, splines, points, images and patterned hatches are left out.

#include "platform/cad_drawing.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>

#include <memory>

class QPainter;
class QRectF;

enum TCadFileKind
{
    cfk_DXF,
    cfk_DWG,
    cfk_HPGL2,
    cfk_CGM,
    cfk_SVG
};

// The kind the file's extension names (".dxf", ".dwg", ".plt", ".cgm", ".svg", without regard to case);
// false for any other extension.
bool CadFileKindOf(const QString& fileName, TCadFileKind& kind);

// A CAD file read for showing or importing: its entities, or an SVG picture kept whole.
struct TCadFileImage
{
    TCadDrawing Drawing;
    QByteArray SvgPicture;

    bool IsPicture() const { return !SvgPicture.isEmpty(); }
};

// Reads a DXF or HPGL/2 file into `drawing`, which is replaced only when the whole file has been read.
// Raises EFOpenError when the file cannot be opened or its kind has no reader (DWG, CGM, SVG), EReadError
// when it is damaged or cut off.
void ReadCadDrawing(const QString& fileName, TCadDrawing& drawing);

// Reads a file of any of the five kinds: SVG is kept as a picture, the others as ReadCadDrawing.
std::unique_ptr<TCadFileImage> ReadCadFileImage(const QString& fileName);

// The picture's size in drawing units: the box of the drawing's current layout (at least one unit each
// way, as the painted exports have it), or an SVG's view box. Empty when there is nothing to draw.
QSizeF CadPictureSize(const TCadFileImage& image);

// Draws the picture (the current layout, or the SVG) stretched into `target`, clipped to it. Texts are
// drawn only where the program has its font system, as on any canvas. Raises EReadError when the picture
// cannot be drawn.
void DrawCadPicture(QPainter& painter, const TCadFileImage& image, const QRectF& target);
