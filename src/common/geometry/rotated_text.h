#pragma once

// Texts along lines at any angle: labels of nodes, spans, walls and marks on a paint box, and wrapped
// multi-line notes. Angles are in degrees, counter-clockwise as seen on the screen. A label hangs below
// its line: the point where a text starts is the top-left corner of the unturned text, and the text is
// turned about that corner.
//
// Points are world coordinates of the paint box. With CAD data the texts become CAD texts instead, at the
// pixel positions of their points (the CAD data's own units, y running down, as every drawing procedure
// writes them), so that a drawing exported to CAD lays its texts out as the screen does.

#include "common/core/geometry_types.h"

#include <QString>

#include <cstdint>

class QPainter;
class DorvPaintSurface;
class DorvCADDataClass;
class DorvFaceClass;
class DorvDrawTextClass;

// Where a label stands along its angle relative to its point.
enum TLabelPlacement : int32_t
{
    lp_BeforePoint = 0, // ends 5 pixels before the point
    lp_AfterPoint = 1,  // starts 5 pixels beyond the point
    lp_CentredOnPoint = 2,
};

// Draws `text` at the world point turned by `angle`, placed by `placement` (TLabelPlacement; any other
// value starts the text at the point), on an opaque box of the paint box's colour that hides what lies
// under it. With a list index above 0 the box becomes a click polygon with `id`. With CAD data only a CAD
// text is written, at the point's pixel position as every drawing procedure writes CAD: no box, no click
// polygon. Pen and brush
// are as they were afterwards. Nothing happens outside a paint (no canvas).
void DrawRotatedLabel(DorvPaintSurface& box, TPointF point, const QString& text, double angle,
                      int32_t placement, int32_t id, int32_t listIndex, DorvCADDataClass* cadData);
// The outline of the label's box in world coordinates, without the background margins above and below the
// text, closed by repeating its first corner; the face's points are replaced. Without a canvas to measure
// on the face is left without points.
void BuildLabelClickFace(DorvPaintSurface& box, TPointF point, const QString& text, double angle,
                         int32_t placement, DorvFaceClass& face);

// The text with its top-left corner at the world point, turned by `angle` (to a tenth of a degree), in the
// canvas font and pen colour on a transparent background.
void DrawRotatedPaintBoxText(DorvPaintSurface& box, TPointF point, const QString& text, double angle);
// The same at the pixel (x, y) of a canvas, turned by whole degrees.
void DrawRotatedCanvasText(QPainter& canvas, const QString& text, int32_t angle, int32_t x, int32_t y);

// Draws the text object's Text as one line of a note starting at TextOrigin (world units; CAD data receives
// the line at its pixel position), turned by TextAngle and aligned by TextAlign within MaxLength pixels;
// then moves TextOrigin one line down, perpendicular to the text.
void DrawRotatedTextLine(DorvPaintSurface& box, DorvDrawTextClass& text, DorvCADDataClass* cadData);
// Wraps the text object's Text as the report text wraps paragraphs and draws each line with
// DrawRotatedTextLine; wrapped lines are not indented, but MaxLength is reduced by Indent after the first
// full line. Text holds the whole note again afterwards. A blank text draws nothing.
void DrawRotatedNoteText(DorvPaintSurface& box, DorvDrawTextClass& text, DorvCADDataClass* cadData);
