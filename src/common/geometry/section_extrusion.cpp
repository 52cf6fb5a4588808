#include "common/geometry/section_extrusion.h"

#include "common/core/geometry_math.h"
#include "common/geometry/cutting_plane.h"
#include "common/geometry/face.h"
#include "common/geometry/line.h"
#include "common/geometry/plane.h"
#include "common/geometry/plane_normal.h"

#include <cmath>
#include <memory>

namespace {

constexpr double metresPerMillimetre = 0.001;
// An axis line runs from a section point 100 mm along the axis.
constexpr float axisLineLength = 100;
// Side faces whose edges at both ends are no longer than this (metres) are left out.
constexpr double collapsedEdge = 1e-6;

// The end points one section point adds to the two end faces; nullptr for an end its axis line misses.
struct EndPoints
{
    DorvFacePointClass* i = nullptr;
    DorvFacePointClass* j = nullptr;
};

std::unique_ptr<DorvFaceClass> TurnedSectionCopy(DorvObjectClass& owner, DorvFaceClass& face,
                                                 const TPoint3D& shift)
{
    auto copy = DorvCreate<DorvFaceClass>(&owner);
    face.PastePropertiesTo(*copy, false);
    copy->Translate(shift);
    copy->RotateY(-90);
    return copy;
}

std::unique_ptr<DorvFaceClass> EndFaceLike(DorvObjectClass& owner, const DorvFaceClass& face)
{
    auto end = DorvCreate<DorvFaceClass>(&owner);
    end->SetfaceMaterialType(face.GetfaceMaterialType());
    end->Setcolor(face.Getcolor());
    return end;
}

// The point where the axis line meets the plane, in metres, appended to the end face with the section
// point's drawing properties; nullptr when the line misses the plane.
DorvFacePointClass* AddEndPoint(DorvFaceClass& endFace, const DorvPlaneClass& plane,
                                DorvFacePointClass& point)
{
    const std::optional<TPoint3D> meeting = AxisLineMeetsPlane(plane, point.Getpoint());
    if (!meeting) {
        return nullptr;
    }
    DorvFacePointClass* added = endFace.CreateAndAddFacePoint(ScalePoint3D(*meeting, metresPerMillimetre));
    point.PasteDrawPropertiesTo(*added);
    return added;
}

bool SideFaceWanted(const EndPoints& g, const EndPoints& h, bool skipInvisibleEdges)
{
    if (!g.i || !g.j || !h.i || !h.j) {
        return false;
    }
    if (Distance3D(g.i->Getpoint(), h.i->Getpoint()) <= collapsedEdge &&
        Distance3D(g.j->Getpoint(), h.j->Getpoint()) <= collapsedEdge) {
        return false;
    }
    return !skipInvisibleEdges || (g.i->Getvisible() && h.i->Getvisible());
}

void AddSideFaces(const std::vector<EndPoints>& ends, const DorvFaceClass& source, DorvObjectClass& owner,
                  bool skipInvisibleEdges, DorvFaceListClass& allFaces)
{
    for (size_t g = 0; g + 1 < ends.size(); ++g) {
        const EndPoints& first = ends[g];
        const EndPoints& second = ends[g + 1];
        if (!SideFaceWanted(first, second, skipInvisibleEdges)) {
            continue;
        }
        std::unique_ptr<DorvFaceClass> side = EndFaceLike(owner, source);
        for (const DorvFacePointClass* corner : {second.i, first.i, first.j, second.j}) {
            side->CreateAndAddFacePoint(corner->Getpoint());
        }
        allFaces.Add(std::move(side));
    }
}

} // namespace

bool IsSolidFace(const DorvFaceClass& face)
{
    const FaceTypeSet type = face.GetfaceType();
    return (type == fct_For3D || type == fct_For23D) && !face.Getdummy();
}

std::unique_ptr<DorvPlaneClass> ExtrusionEndPlane(const DorvCuttingPlaneClass* cuttingPlane,
                                                  TExtrusionEnd end, double length, const TDorvRectF& section)
{
    auto plane = DorvCreate<DorvPlaneClass>(nullptr);
    const float endX = end == ee_I ? 0 : static_cast<float>(length);
    if (!cuttingPlane) {
        plane->Setnormal(TPoint3D{end == ee_I ? -1.0f : 1.0f, 0, 0});
        plane->Setorigin(TPoint3D{endX, 0, 0});
        return plane;
    }
    const double offset = cuttingPlane->Getoffset();
    TPoint3D origin{static_cast<float>(end == ee_I ? -offset : length + offset), 0, 0};
    switch (cuttingPlane->GetVAlignement()) {
    case va_Top:
        origin.Y += section.Top;
        break;
    case va_Bottom:
        origin.Y += section.Bottom;
        break;
    case va_Center:
        break;
    }
    switch (cuttingPlane->GetHAlignement()) {
    case ha_Left:
        origin.Z -= section.Left;
        break;
    case ha_Right:
        origin.Z -= section.Right;
        break;
    case ha_Center:
        break;
    }
    plane->Setnormal(cuttingPlane->GetplaneNormal()->GetnormalPoint());
    plane->Setorigin(origin);
    return plane;
}

std::optional<TPoint3D> AxisLineMeetsPlane(const DorvPlaneClass& plane, const TPoint3D& point)
{
    const auto axisLine = DorvCreateLine(point, TPoint3D{point.X + axisLineLength, point.Y, point.Z});
    TPoint3D meeting;
    if (!plane.IntersectWithLine(*axisLine, meeting)) {
        return std::nullopt;
    }
    return meeting;
}

std::vector<std::vector<TPoint3D>> SectionAxisPoints(const DorvFaceListClass& drawingFaces,
                                                     const TPoint3D& shift)
{
    std::vector<std::vector<TPoint3D>> points;
    for (int f = 1; f <= drawingFaces.count(); ++f) {
        const DorvFaceClass& face = *drawingFaces.GetItem(f);
        if (!IsSolidFace(face)) {
            continue;
        }
        std::vector<TPoint3D>& facePoints = points.emplace_back();
        for (int p = 1; p <= face.GetnumberOfFacePoints(); ++p) {
            const DorvFacePointClass& point = *face.GetFacePoint(p);
            if (!point.Getdummy()) {
                // Turned as the solid's section copy is: (x, y, 0) becomes (0, y, -x).
                facePoints.push_back(RotatePointXZ({}, AddPoint3D(point.Getpoint(), shift), -90));
            }
        }
    }
    return points;
}

void ExtrudeSection(DorvObjectClass& owner, const DorvFaceListClass& drawingFaces,
                    const DorvPlaneClass& iPlane, const DorvPlaneClass& jPlane,
                    const TExtrusionOptions& options, DorvFaceListClass& allFaces)
{
    for (int f = 1; f <= drawingFaces.count(); ++f) {
        DorvFaceClass& face = *drawingFaces.GetItem(f);
        if (!IsSolidFace(face)) {
            continue;
        }
        const std::unique_ptr<DorvFaceClass> copy = TurnedSectionCopy(owner, face, options.Shift);
        std::unique_ptr<DorvFaceClass> iFace = EndFaceLike(owner, face);
        std::unique_ptr<DorvFaceClass> jFace = EndFaceLike(owner, face);
        std::vector<EndPoints> ends;
        for (int p = 1; p <= copy->GetnumberOfFacePoints(); ++p) {
            DorvFacePointClass& point = *copy->GetFacePoint(p);
            if (!point.Getdummy()) {
                ends.push_back({AddEndPoint(*iFace, iPlane, point), AddEndPoint(*jFace, jPlane, point)});
            }
        }
        DorvFaceClass& jEnd = *jFace;
        allFaces.Add(std::move(iFace));
        allFaces.Add(std::move(jFace));
        AddSideFaces(ends, face, owner, options.SkipInvisibleEdges, allFaces);
        jEnd.ReversePointsOrder();
    }
}
