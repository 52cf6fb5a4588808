#pragma once

// Arrows and load symbols of member, load, wind and plan drawings: a general arrow, a load arrow (a force)
// and a moment symbol (a curved arrow). Each is built as a polygon of face points about its own origin,
// with the tip at the origin and the arrow pointing to +y (tail below), then turned to its direction, moved
// to its position, drawn as an outline or filled, and registered in click list 2 so that the load it
// stands for can be picked. Sizes are world units of the drawing.
//
// A line symbol (a line arrow, a simple load arrow or moment symbol) encloses no area, or only its head, so
// it is picked by the outline of its solid form of the same size and place: a press on its shaft or arc
// finds it, and a press inside the curve of a moment symbol does not.

#include "common/core/dorv_color.h"
#include "common/core/geometry_types.h"

#include <QtCore/qnamespace.h>

#include <cstdint>

class DorvCADDataClass;
class DorvFaceClass;
class DorvPaintSurface;

// The click list every symbol registers in.
constexpr int32_t LoadSymbolClickList = 2;

// One load or moment symbol, filled in by the caller.
struct LoadSymbolRecord
{
    int32_t ID = 0;    // click ID
    double length = 0; // arrow length (load arrow) or outer radius (moment symbol)
    double size = 0;   // head size
    double angle = 0;  // direction, degrees
    bool filled = false;
    bool tipAtPoint = false; // the tip, rather than the tail, is at the position
    bool simple = false;     // a line symbol instead of a solid band
    bool ring = false;       // rings at the head
    TColor color = 0;        // line or fill colour
    Qt::PenStyle penStyle = Qt::SolidLine;
    float x = 0;
    float y = 0;
};

// The sizes a moment symbol of outer radius R is drawn with: a head size s no more than R / 2 - R / 20 when
// R is at most 2s, the outer arc radius q = R - s and the inner one r = q - s / 2.
struct TMomentSymbolSizes
{
    double size = 0;
    double outerRadius = 0; // q
    double innerRadius = 0; // r
};
TMomentSymbolSizes MomentSymbolSizes(double radius, double size);

// --- Shapes, in symbol coordinates, added to the face's points ---

// Two barbs and a shaft drawn from the tip.
void BuildLineArrowFace(DorvFaceClass& face, double length, double size);
// A shaft size / 2 wide and a head `size` wide and size / 2 long.
void BuildBlockArrowFace(DorvFaceClass& face, double length, double size);
void BuildLoadArrowFace(DorvFaceClass& face, const LoadSymbolRecord& symbol);
// A half circle over the top ending in a head that points down at its right end.
void BuildMomentFace(DorvFaceClass& face, const LoadSymbolRecord& symbol);

// --- Placing a built shape ---

// Unless the tip is to be at the position, the shape is turned by 180 degrees and moved by (0, -length), so
// that its tail is at the position and it points the other way; then it is turned by the angle and moved to
// the position.
void PlaceArrowFace(DorvFaceClass& face, double length, double angle, TPointF position, bool tipAtPoint);
// Unless the tip is to be at the position, the shape is mirrored left to right so that it turns the other
// way; then it is turned by the angle and moved to the position.
void PlaceMomentFace(DorvFaceClass& face, double angle, TPointF position, bool tipAtPoint);

// --- Drawing ---

// A general arrow: an outline in the canvas pen unless filled, else filled with the fill colour; with CAD
// data also a CAD line for each pair of consecutive points, at whole pixels. The canvas pen style is the
// one given while it draws.
void DrawArrow(DorvPaintSurface& box, TPointF position, int32_t id, double length, double size, double angle,
               TColor fillColor, bool filled, bool tipAtPoint, bool lineArrow, Qt::PenStyle penStyle,
               DorvCADDataClass* cadData);
// A load arrow and a moment symbol in the symbol's colour: outlined when not filled or simple, else filled.
void DrawLoadArrow(DorvPaintSurface& box, const LoadSymbolRecord& symbol);
void DrawMomentSymbol(DorvPaintSurface& box, const LoadSymbolRecord& symbol);
