#pragma once

// The shared drawing procedures in world coordinates: they draw on a paint surface, which maps the world to
// pixels, write the same shape into CAD data when a drawing is exported, and register what they drew as a
// click polygon so that a press can find it. Also the world heights of text lines, the points of arcs and
// helices that drawing routines add to faces, and two bounding-volume helpers.
//
// A surface without an open canvas draws nothing and writes no CAD entity (the CAD entity takes its pen
// and brush from the canvas); click polygons are registered all the same, they need only the mapping.
//
// CAD entities are written in the canvas pixels of the surface (unrounded, at the present zoom), the same
// coordinates the canvas procedures give the CAD data, so that one export made of both kinds of drawing
// holds together: a world line and a canvas line over the same pixels become the same CAD line. The export
// turns y up with the CAD data's reverseY, as for every canvas drawing.

#include "common/core/geometry_types.h"
#include "common/core/view_types.h"

#include <QColor>
#include <QString>

#include <cstdint>

class DorvCADDataClass;
class DorvFaceClass;
class DorvPaintSurface;

// --- Plain shapes ---

// The line on the surface; with CAD data also the CAD line.
void DrawWorldLine(DorvPaintSurface& box, DorvCADDataClass* cadData, double x1, double y1, double x2,
                   double y2);
// With CAD data only the CAD rectangle; otherwise the rectangle's outline.
void DrawWorldRectangle(DorvPaintSurface& box, DorvCADDataClass* cadData, double x1, double y1, double x2,
                        double y2);
// With CAD data only the CAD filled rectangle; otherwise the rectangle with the canvas brush.
void DrawWorldFilledRectangle(DorvPaintSurface& box, DorvCADDataClass* cadData, double x1, double y1,
                              double x2, double y2);
// With CAD data only the CAD circle (its radius in pixels along x); otherwise the circle.
void DrawWorldCircle(DorvPaintSurface& box, DorvCADDataClass* cadData, double centreX, double centreY,
                     double radius);
void DrawWorldEllipse(DorvPaintSurface& box, double x1, double y1, double x2, double y2);
// The text with its top-left corner at (x, y).
void DrawWorldText(DorvPaintSurface& box, double x, double y, const QString& text);

// --- Clickable shapes ---

// Half the width of the band around a drawn line that a press hits, in pixels.
constexpr int32_t LineClickHalfWidth = 5;

// The line (with CAD data also the CAD line); for a list index above 0 the band of LineClickHalfWidth
// pixels either side of it, from end to end, becomes a click polygon with the ID.
void DrawLineWithClick(DorvPaintSurface& box, TPointF p1, TPointF p2, int32_t id, int32_t listIndex,
                       DorvCADDataClass* cadData);
// Two lines `size` long crossing at the point, one along `angle` (degrees) and one across it, in the pen
// given; the canvas pen is restored afterwards.
void DrawCrossMarker(DorvPaintSurface& box, TPointF point, int32_t size, double angle, const QColor& penColor,
                     int32_t penWidth, Qt::PenStyle penStyle, DorvCADDataClass* cadData);

// The face points in pixels as a click polygon with the ID, for a list index above 0 and a face with
// points.
void AddFaceClickPolygon(DorvPaintSurface& box, const DorvFaceClass& face, int32_t id, int32_t listIndex);
// The open line through the face's points, and its click polygon.
void DrawFaceOutlineWithClick(DorvPaintSurface& box, const DorvFaceClass& face, int32_t id,
                              int32_t listIndex);
// Unless noDraw, the open line through the face's points; with CAD data a CAD line for each pair of
// consecutive points; the click polygon.
void DrawFaceWithClick(DorvPaintSurface& box, bool noDraw, const DorvFaceClass& face, int32_t id,
                       int32_t listIndex, DorvCADDataClass* cadData);
// Unless noDraw, the polygon of the face's points filled with the canvas brush and, with CAD data, the
// CAD filled polygon; the click polygon.
void DrawFilledFaceWithClick(DorvPaintSurface& box, bool noDraw, const DorvFaceClass& face, int32_t id,
                             int32_t listIndex, DorvCADDataClass* cadData);

// --- Text heights in world units, so that texts keep their size on the paper whatever the zoom ---
// Each is 0 while the surface has no canvas to measure the font on.

// factor x the pixel height of "H", rounded to whole pixels, as a positive world distance.
double GetWorldTextHeight(const DorvPaintSurface& box, double factor);
// The same for a text line: 1.25 x the height of "H".
double GetWorldLineHeight(const DorvPaintSurface& box);
// GetWorldTextHeight times the surface's step-zoom level (zoomScale).
double GetZoomedTextHeight(const DorvPaintSurface& box, double factor);
// GetZoomedTextHeight with twice the factor.
double GetZoomedTextHeight2(const DorvPaintSurface& box, double factor);

// --- Points added to faces (angles in degrees, z = 0) ---

// Points (centreX + radius cos a, centreY + radius sin a) for a = startAngle, startAngle +- step, ... not
// past endAngle (stepping down when the start lies above the end), then the point at endAngle itself, so
// that an end the stepping reaches is there twice. Each point takes the locked, dummy and hole flags. A
// step below 1 degree is taken as 1.
void AddArcPointsToFace(DorvFaceClass& face, bool locked, bool dummy, double centreX, double centreY,
                        double startAngle, double endAngle, double radius, bool hole, int32_t step);
// The same stepping on the ellipse of the half-width and half-height.
void AddEllipseArcPointsToFace(DorvFaceClass& face, bool locked, bool dummy, double centreX, double centreY,
                               double startAngle, double endAngle, double halfWidth, double halfHeight,
                               bool hole, int32_t step);
// A helix about the y axis of radius diameter / 2: points (r cos t, y, r sin t) 30 degrees and diameter / 24
// apart (twelve a turn, the pitch half the diameter), the first at t = 30 and y = diameter / 24, up to a y of
// `length`. Nothing for a diameter of 0 or less.
void AddHelixPointsToFace(DorvFaceClass& face, double length, double diameter);

// --- Volumes ---

// Both corners moved by the vector.
void TranslateVolume(const TDorvVolumeF& volume, const TPoint3D& vector, TDorvVolumeF& result);
// The bounding volume of the eight corners turned by `angle` degrees about the axis through the origin
// (x turns z toward y, y turns x toward z, z turns x toward y).
void RotatedVolume(const TDorvVolumeF& volume, AxisTypeSet axis, double angle, TDorvVolumeF& result);
