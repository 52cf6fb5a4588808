#pragma once

// Faces: ordered polygons of face points with a face type and a material type. Selectable objects
// rebuild them from the model as their 2D outlines and cross-sections (millimetres) and as the 3D
// faces of the views (metres); they are derived data and never stored with the model. The face also
// holds the 2D polygon algorithms the modules use: inside tests, cutting by a line, joining an inner
// contour into an outer one, orientation, nearest distances and sorting about the centroid.
//
// An outline is normally closed by repeating its first point at the end; the edge loops run over
// consecutive points (1, 2) .. (n - 1, n) and do not join the last point back to the first.

#include "common/core/declared_fields.h"
#include "common/core/geometry_types.h"
#include "common/core/object.h"
#include "common/core/object_list.h"
#include "common/core/view_types.h"

#include <memory>

class DorvLineClass;

struct DorvFacePointSaveDataType
{
    TPoint3D Point;
    bool Locked = false;
    bool IsHole = false;
    double Angle = 0;
    double Distance = 0;
    bool Dummy = false;

    static const DorvFieldTable<DorvFacePointSaveDataType>& Fields();
};

// One corner of a face. Locked, IsHole and Dummy points take no part in the normal; Dummy (bridge and
// closing) points and invisible points are skipped by extrusions.
class DorvFacePointClass : public DorvDeclaredFields<DorvObjectClass, DorvFacePointSaveDataType>
{
public:
    using Declared::Declared;

    const TPoint3D& Getpoint() const { return data_.Point; }
    void Setpoint(const TPoint3D& point) { data_.Point = point; }
    void SetData(const TPoint3D& point) { data_.Point = point; }
    float GetX() const { return data_.Point.X; }
    float GetY() const { return data_.Point.Y; }
    float GetZ() const { return data_.Point.Z; }
    void SetX(float x) { data_.Point.X = x; }
    void SetY(float y) { data_.Point.Y = y; }
    void SetZ(float z) { data_.Point.Z = z; }
    bool Getlocked() const { return data_.Locked; }
    void Setlocked(bool locked) { data_.Locked = locked; }
    bool GetisHole() const { return data_.IsHole; }
    void SetisHole(bool isHole) { data_.IsHole = isHole; }
    bool Getdummy() const { return data_.Dummy; }
    void Setdummy(bool dummy) { data_.Dummy = dummy; }
    // Sort keys written by DorvFaceClass::SortPointsXY1.
    double Getangle() const { return data_.Angle; }
    void Setangle(double angle) { data_.Angle = angle; }
    double Getdistance() const { return data_.Distance; }
    void Setdistance(double distance) { data_.Distance = distance; }

    void Translate(TPointF v);
    void Translate(const TPoint3D& v);
    void ScalePoint(double factor);
    void ScalePointY(double factor);

    // Rotations by `angle` degrees about an axis: X turns z toward y, Y turns x toward z, Z turns x
    // toward y; the ...Origin forms turn about the parallel axis through `origin`. Quarter turns of
    // axis-parallel offsets are exact.
    void RotateX(double angle);
    void RotateXOrigin(const TPoint3D& origin, double angle);
    void RotateY(double angle);
    void RotateYOrigin(const TPoint3D& origin, double angle);
    void RotateZ(double angle);
    void RotateZOrigin(const TPoint3D& origin, double angle);
    void RotateZOrigin(TPointF origin, double angle);
    void Rotate2D(TPointF origin, double angle);
    // About x, then y, then z through `origin` by the three components of `angles`; an angle within
    // 1e-6 of zero is skipped.
    void Rotate3D(const TPoint3D& origin, const TPoint3D& angles);

    // Visible, Locked and IsHole.
    void PasteDrawPropertiesTo(DorvObjectClass& target) override;
};

struct DorvFacePointFSaveDataType
{
    TPointF Point;
    bool Locked = false;
    bool IsHole = false;
    bool Dummy = false;
};

// A plain 2D point with which drawing code places and turns texts and marks.
class DorvFacePointFClass : public DorvObjectClass
{
public:
    using DorvObjectClass::DorvObjectClass;

    TPointF Getpoint() const { return data_.Point; }
    void Setpoint(TPointF point) { data_.Point = point; }
    void SetData(TPointF point) { data_.Point = point; }
    float GetX() const { return data_.Point.X; }
    float GetY() const { return data_.Point.Y; }
    void SetX(float x) { data_.Point.X = x; }
    void SetY(float y) { data_.Point.Y = y; }
    bool Getlocked() const { return data_.Locked; }
    void Setlocked(bool locked) { data_.Locked = locked; }
    bool GetisHole() const { return data_.IsHole; }
    void SetisHole(bool isHole) { data_.IsHole = isHole; }
    bool Getdummy() const { return data_.Dummy; }
    void Setdummy(bool dummy) { data_.Dummy = dummy; }

    void Translate(TPointF v);
    // In the x-y plane about `origin`; a 3D origin's z is ignored.
    void Rotate(TPointF origin, double angle);
    void Rotate(const TPoint3D& origin, double angle);

private:
    DorvFacePointFSaveDataType data_;
};

using DorvFacePointListClass = DorvOwnedList<DorvFacePointClass>;

struct DorvFaceSaveDataType
{
    int32_t Correction = 0;
    bool Reverseed = false;
    FaceMaterialTypeSet MaterialType = fmt_NotDef;
    FaceTypeSet FaceType = fct_For23D;
    bool Dummy = false;

    // Faces are derived from the model and never saved; the table gives their paste.
    static const DorvFieldTable<DorvFaceSaveDataType>& Fields();
};

class DorvFaceClass : public DorvObjectClass
{
public:
    DorvFaceClass(DorvCreateKey key, DorvObjectClass* parent);
    ~DorvFaceClass() override;

    // The largest double: the distance from a face of fewer than two points.
    static constexpr double NoPointDistance = 1.7976931348623157e308;
    // 2^63: the closest distance when either face has no points.
    static constexpr double NoClosestDistance = 9223372036854775808.0;

    int32_t GetlntCorrection() const { return data_.Correction; }
    void SetlntCorrection(int32_t correction) { data_.Correction = correction; }
    bool GetisReverseed() const { return data_.Reverseed; }
    void SetisReverseed(bool reverseed) { data_.Reverseed = reverseed; }
    FaceMaterialTypeSet GetfaceMaterialType() const { return data_.MaterialType; }
    void SetfaceMaterialType(FaceMaterialTypeSet materialType) { data_.MaterialType = materialType; }
    FaceTypeSet GetfaceType() const { return data_.FaceType; }
    void SetfaceType(FaceTypeSet faceType) { data_.FaceType = faceType; }
    // A construction face, skipped when 3D faces are built from drawing faces.
    bool Getdummy() const { return data_.Dummy; }
    void Setdummy(bool dummy) { data_.Dummy = dummy; }

    // --- Points ---

    DorvFacePointClass* CreateAndAddFacePoint(const TPoint3D& point);
    // Inserts before the point GetFacePoint(index + 1) returned: `index` counts from 0.
    DorvFacePointClass* CreateAndInsertFacePoint(int index, const TPoint3D& point);
    void ClearPoints();
    // 1-based.
    DorvFacePointClass* GetFacePoint(int index) const;
    int GetnumberOfFacePoints() const;
    const DorvFacePointListClass& GetfacePoints() const { return *points_; }

    void CreateLists() override;
    // The extent of the points' (x, y); all sides 0 without points.
    TDorvRectF GetboundingRect() const override;
    // The extent of the points; all six values 0 without points.
    TDorvVolumeF GetboundingVolume() const override;
    // Correction, material, type, colour and a copy of every point appended to the target's points
    // (which the caller empties first).
    void PastePropertiesTo(DorvObjectClass& target, bool copyName) override;

    // --- Transformations of every point ---

    void Translate(TPointF v);
    void Translate(const TPoint3D& v);
    void ScalePoints(double factor);
    void ScalePointsY(double factor);
    void RotateX(double angle);
    void RotateY(double angle);
    void RotateZ(double angle);
    void Rotate2D(TPointF origin, double angle);
    void RotateZOrigin(TPointF origin, double angle);
    void RotateZOrigin(const TPoint3D& origin, double angle);
    // axt_Y and axt_Z turn about that axis; axt_X leaves the face as it is.
    void Rotate(AxisTypeSet axis, double angle);
    // Mirror in the y axis (x axis), keeping the winding sense by reversing the order.
    void FlipHorizontally();
    void FlipVertically();
    void ReversePointsOrder();
    // Turns the list until `point` is first; a point that is not one of the face's leaves it as it is.
    void MakeFirstPoint(const DorvFacePointClass* point);

    // --- Queries (x and y of the points) ---

    // Clockwise with the y axis up: the signed area sum over the edges is negative.
    bool FaceIsClockwise() const;
    // Even-odd test against the face rounded to integers, the last point joined to the first.
    bool PointIsInside(TPointI point) const;
    // Every point of `other`, rounded, lies inside; true for a face without points.
    bool FaceIsInside(const DorvFaceClass& other) const;
    // Some point of `other`, rounded, lies inside.
    bool OverlappingFace(const DorvFaceClass& other) const;
    // The smallest distance from the point to an edge; NoPointDistance below two points.
    double MinimumPointDistance(TPointI point) const;
    // The smallest 3D distance between a point of this face and one of `other`; NoClosestDistance when
    // either has no points.
    double FindClosestDistance(const DorvFaceClass& other) const;
    // The first point of the largest y; nullptr without points.
    DorvFacePointClass* FindPointAtMaxY() const;
    // The first edge the segment crosses, with the crossing point.
    bool IntersectWithLineSegment(const DorvLineClass& line, TPoint3D& point, double tolerance) const;
    bool IsCutByLineSegment(const DorvLineClass& line, double tolerance) const;
    // The first edge from point `index` on (1-based) that the infinite line meets; `index` becomes that
    // edge's first point.
    bool IntersectWithLine(const DorvLineClass& line, int& index, double tolerance, TPoint3D& point) const;
    // The unit normal for lighting from three well-spread regular points; (1, 1, 1) when the face has
    // too few of them.
    TPoint3D GetNormal() const;

    // --- Algorithms ---

    // Appends to `face` the part of this face on the kept side of `line` (left when keepLeft), closed;
    // true when an edge was cut. This face is unchanged.
    bool CutByLine(const DorvLineClass& line, bool keepLeft, DorvFaceClass& face) const;
    // Joins `other` (a hole or a second outline) into this face through a bridge between their closest
    // points, so that one polygon can be tessellated. Both faces are turned to start at those points.
    void MergeOnClosestPoints(DorvFaceClass& other);
    // Sorts the points about their centroid: direction angle ascending, distance descending.
    void SortPointsXY1();

private:
    DorvFacePointClass* AppendPoint(const TPoint3D& point);
    DorvFacePointClass* AppendBridgePoint(const TPoint3D& point);
    void AppendCopyOf(const DorvFacePointClass& source);
    std::unique_ptr<DorvLineClass> Edge(int first) const;

    DorvFaceSaveDataType data_;
    std::unique_ptr<DorvFacePointListClass> points_;
};

using DorvFaceListClass = DorvOwnedList<DorvFaceClass>;
