#pragma once

// The solid of a span or of a member element: a cross-section, drawn as 2D faces in millimetres, turned
// across the piece's axis and carried along it as a prism that is cut at each end by an end plane. The
// end faces and the side faces between them go to the all-faces list in metres.
//
// The piece's frame: x runs along the piece from the I end (x = 0) to the J end (x = length); y is the
// section's vertical (depth) direction; z is opposite to the section's horizontal (width) direction.

#include "common/core/geometry_types.h"
#include "common/core/object_list.h"

#include <memory>
#include <optional>
#include <vector>

class DorvCuttingPlaneClass;
class DorvFaceClass;
class DorvObjectClass;
class DorvPlaneClass;

using DorvFaceListClass = DorvOwnedList<DorvFaceClass>;

// Which end of the piece a plane closes.
enum TExtrusionEnd
{
    ee_I,
    ee_J
};

// A drawing face that takes part in a solid: of a 3D type (fct_For3D, fct_For23D) and not Dummy.
bool IsSolidFace(const DorvFaceClass& face);

// The plane that closes one end of a piece of `length`: square to the axis at the end without a
// cutting plane; otherwise the cutting plane's normal through the point `offset` beyond the end, raised
// to the section edge the plane's alignment names (`section` is the section rectangle as the solid
// stands across the axis before the turn). A free-standing plane in the piece's frame (millimetres).
std::unique_ptr<DorvPlaneClass> ExtrusionEndPlane(const DorvCuttingPlaneClass* cuttingPlane,
                                                  TExtrusionEnd end, double length,
                                                  const TDorvRectF& section);

// Where the line from `point` 100 mm along the piece's axis meets the plane (DorvPlaneClass's
// IntersectWithLine); none when it runs parallel to it.
std::optional<TPoint3D> AxisLineMeetsPlane(const DorvPlaneClass& plane, const TPoint3D& point);

// The points of the solid faces' outlines, moved by `shift` and turned across the axis, from which the
// axis lines run (millimetres); Dummy points are left out. One list per solid face, in list order.
std::vector<std::vector<TPoint3D>> SectionAxisPoints(const DorvFaceListClass& drawingFaces,
                                                     const TPoint3D& shift);

struct TExtrusionOptions
{
    // Added to every section point before the turn across the axis.
    TPoint3D Shift;
    // Side faces whose I edge ends at an invisible point (a bridge to a hole) are left out.
    bool SkipInvisibleEdges = false;
};

// Appends to `allFaces` (faces made with `owner` as their parent) the I and J end face of every solid
// face of `drawingFaces`, with the face's material and colour, and the side faces between consecutive
// outline points, in metres. A point whose axis line misses an end plane adds no point to that end, and
// no side face touches it. The J end face runs backwards, so that both end faces face outwards.
void ExtrudeSection(DorvObjectClass& owner, const DorvFaceListClass& drawingFaces,
                    const DorvPlaneClass& iPlane, const DorvPlaneClass& jPlane,
                    const TExtrusionOptions& options, DorvFaceListClass& allFaces);
