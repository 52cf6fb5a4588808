#include "common/geometry/face.h"

#include "common/core/degree_trig.h"
#include "common/core/dorv_stream.h"
#include "common/core/geometry_math.h"
#include "common/core/save_record.h"
#include "common/core/xml_values.h"
#include "common/core/xml_writer.h"
#include "common/geometry/gl_triangle_normal.h"
#include "common/geometry/line.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>
#include <vector>

namespace {

constexpr double samePointDistance = 1e-6;
constexpr double noAngle = 1e-6;

// A coordinate rounded to the nearest integer, halves to even, kept inside the int32 range.
int32_t RoundedCoordinate(float value)
{
    const double rounded = std::nearbyint(static_cast<double>(value));
    return static_cast<int32_t>(std::clamp(rounded, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                           static_cast<double>(std::numeric_limits<int32_t>::max())));
}

TPointI RoundedPoint(const TPoint3D& point)
{
    return {RoundedCoordinate(point.X), RoundedCoordinate(point.Y)};
}

TPoint3D PlanPoint(const TPoint3D& point)
{
    return {point.X, point.Y, 0};
}

// Neither Locked, nor Dummy, nor IsHole: a point that describes the face's own plane.
bool IsRegular(const DorvFacePointClass& point)
{
    return !point.Getlocked() && !point.Getdummy() && !point.GetisHole();
}

// The points of a face list as face points.
auto Points(const DorvFacePointListClass& list)
{
    return std::ranges::subrange(list.begin(), list.end()) | std::views::transform([](DorvObjectClass* item) {
               return static_cast<DorvFacePointClass*>(item);
           });
}

} // namespace

// -------------------- DorvFacePointClass --------------------

namespace {

using PointRecord = DorvFacePointSaveDataType;
using FaceRecord = DorvFaceSaveDataType;
using P = DorvFacePointClass;

// The point is written in full as PointData; a paste sets the point and Dummy through the setters
// (Locked and IsHole go with the drawing properties).
// clang-format off
constexpr DorvFieldRow<PointRecord> facePointFields[] = {
    {"PointData", nullptr, dfr_Element, dcr_Setter, DorvField<&PointRecord::Point>(), dww_Always, DorvPasteBy<P, &P::SetData, &PointRecord::Point>()},
    {"Locked", nullptr, dfr_RunTime, dcr_Keep, DorvField<&PointRecord::Locked>()},
    {"IsHole", nullptr, dfr_RunTime, dcr_Keep, DorvField<&PointRecord::IsHole>()},
    {"Angle", nullptr, dfr_RunTime, dcr_Keep, DorvField<&PointRecord::Angle>()},
    {"Distance", nullptr, dfr_RunTime, dcr_Keep, DorvField<&PointRecord::Distance>()},
    {"Dummy", nullptr, dfr_RunTime, dcr_Setter, DorvField<&PointRecord::Dummy>(), dww_Always, DorvPasteBy<P, &P::Setdummy, &PointRecord::Dummy>()},
};

constexpr DorvFieldRow<FaceRecord> faceFields[] = {
    {"Correction", nullptr, dfr_RunTime, dcr_Copy, DorvField<&FaceRecord::Correction>()},
    {"Reverseed", nullptr, dfr_RunTime, dcr_Keep, DorvField<&FaceRecord::Reverseed>()},
    {"MaterialType", nullptr, dfr_RunTime, dcr_Copy, DorvField<&FaceRecord::MaterialType>()},
    {"FaceType", nullptr, dfr_RunTime, dcr_Copy, DorvField<&FaceRecord::FaceType>()},
    {"Dummy", nullptr, dfr_RunTime, dcr_Keep, DorvField<&FaceRecord::Dummy>()},
};
// clang-format on

} // namespace

const DorvFieldTable<PointRecord>& PointRecord::Fields()
{
    static const DorvFieldTable<PointRecord> table("DorvFacePointClass", facePointFields);
    return table;
}

const DorvFieldTable<FaceRecord>& FaceRecord::Fields()
{
    static const DorvFieldTable<FaceRecord> table("DorvFaceClass", faceFields);
    return table;
}

void DorvFacePointClass::Translate(TPointF v)
{
    data_.Point.X += v.X;
    data_.Point.Y += v.Y;
}

void DorvFacePointClass::Translate(const TPoint3D& v)
{
    data_.Point = AddPoint3D(data_.Point, v);
}

void DorvFacePointClass::ScalePoint(double factor)
{
    data_.Point = ScalePoint3D(data_.Point, factor);
}

void DorvFacePointClass::ScalePointY(double factor)
{
    data_.Point.Y = static_cast<float>(data_.Point.Y * factor);
}

void DorvFacePointClass::RotateX(double angle)
{
    RotateXOrigin({}, angle);
}

void DorvFacePointClass::RotateXOrigin(const TPoint3D& origin, double angle)
{
    // The (z, y) plane turned as an (x, y) plane: z takes the place of x.
    const TPoint3D turned =
        RotatePointXY(Point3D(origin.Z, origin.Y, 0), Point3D(data_.Point.Z, data_.Point.Y, 0), angle);
    data_.Point.Z = turned.X;
    data_.Point.Y = turned.Y;
}

void DorvFacePointClass::RotateY(double angle)
{
    RotateYOrigin({}, angle);
}

void DorvFacePointClass::RotateYOrigin(const TPoint3D& origin, double angle)
{
    data_.Point = RotatePointXZ(origin, data_.Point, angle);
}

void DorvFacePointClass::RotateZ(double angle)
{
    RotateZOrigin(TPoint3D{}, angle);
}

void DorvFacePointClass::RotateZOrigin(const TPoint3D& origin, double angle)
{
    data_.Point = RotatePointXY(origin, data_.Point, angle);
}

void DorvFacePointClass::RotateZOrigin(TPointF origin, double angle)
{
    RotateZOrigin(TPoint3D{origin.X, origin.Y, 0}, angle);
}

void DorvFacePointClass::Rotate2D(TPointF origin, double angle)
{
    RotateZOrigin(origin, angle);
}

void DorvFacePointClass::Rotate3D(const TPoint3D& origin, const TPoint3D& angles)
{
    if (std::fabs(angles.X) > noAngle) {
        RotateXOrigin(origin, angles.X);
    }
    if (std::fabs(angles.Y) > noAngle) {
        RotateYOrigin(origin, angles.Y);
    }
    if (std::fabs(angles.Z) > noAngle) {
        RotateZOrigin(origin, angles.Z);
    }
}

void DorvFacePointClass::PasteDrawPropertiesTo(DorvObjectClass& target)
{
    Declared::PasteDrawPropertiesTo(target);
    if (auto* point = dynamic_cast<DorvFacePointClass*>(&target)) {
        point->Setlocked(data_.Locked);
        point->SetisHole(data_.IsHole);
    }
}

// -------------------- DorvFacePointFClass --------------------

void DorvFacePointFClass::Translate(TPointF v)
{
    data_.Point = AddPointF(data_.Point, v);
}

void DorvFacePointFClass::Rotate(TPointF origin, double angle)
{
    const TPoint3D turned =
        RotatePointXY(Point3D(origin.X, origin.Y, 0), Point3D(data_.Point.X, data_.Point.Y, 0), angle);
    data_.Point = {turned.X, turned.Y};
}

void DorvFacePointFClass::Rotate(const TPoint3D& origin, double angle)
{
    Rotate(TPointF{origin.X, origin.Y}, angle);
}

// -------------------- DorvFaceClass: points --------------------

DorvFaceClass::DorvFaceClass(DorvCreateKey key, DorvObjectClass* parent) : DorvObjectClass(key, parent)
{}

DorvFaceClass::~DorvFaceClass() = default;

void DorvFaceClass::CreateLists()
{
    DorvObjectClass::CreateLists();
    points_ = std::make_unique<DorvFacePointListClass>(this);
}

DorvFacePointClass* DorvFaceClass::CreateAndAddFacePoint(const TPoint3D& point)
{
    return AppendPoint(point);
}

DorvFacePointClass* DorvFaceClass::CreateAndInsertFacePoint(int index, const TPoint3D& point)
{
    auto created = DorvCreate<DorvFacePointClass>(this);
    created->SetData(point);
    DorvFacePointClass* raw = created.get();
    points_->Insert(index + 1, std::move(created));
    return raw;
}

void DorvFaceClass::ClearPoints()
{
    points_->Clear();
}

DorvFacePointClass* DorvFaceClass::GetFacePoint(int index) const
{
    return points_->GetItem(index);
}

int DorvFaceClass::GetnumberOfFacePoints() const
{
    return points_->count();
}

DorvFacePointClass* DorvFaceClass::AppendPoint(const TPoint3D& point)
{
    auto created = DorvCreate<DorvFacePointClass>(this);
    created->SetData(point);
    DorvFacePointClass* raw = created.get();
    points_->Add(std::move(created));
    return raw;
}

DorvFacePointClass* DorvFaceClass::AppendBridgePoint(const TPoint3D& point)
{
    DorvFacePointClass* bridge = AppendPoint(point);
    bridge->Setvisible(false);
    bridge->Setdummy(true);
    return bridge;
}

void DorvFaceClass::AppendCopyOf(const DorvFacePointClass& source)
{
    DorvFacePointClass* copy = AppendPoint(source.Getpoint());
    copy->Setvisible(source.Getvisible());
    copy->Setdummy(source.Getdummy());
    copy->Setlocked(source.Getlocked());
    copy->SetisHole(source.GetisHole());
}

std::unique_ptr<DorvLineClass> DorvFaceClass::Edge(int first) const
{
    return DorvCreateLine(GetFacePoint(first)->Getpoint(), GetFacePoint(first + 1)->Getpoint());
}

TDorvRectF DorvFaceClass::GetboundingRect() const
{
    std::vector<TPointF> plan;
    plan.reserve(static_cast<size_t>(points_->count()));
    for (const DorvFacePointClass* point : Points(GetfacePoints())) {
        plan.push_back({point->GetX(), point->GetY()});
    }
    return TDorvRectF::Union(plan);
}

TDorvVolumeF DorvFaceClass::GetboundingVolume() const
{
    std::vector<TPoint3D> points;
    points.reserve(static_cast<size_t>(points_->count()));
    for (const DorvFacePointClass* point : Points(GetfacePoints())) {
        points.push_back(point->Getpoint());
    }
    return TDorvVolumeF::Union(points);
}

void DorvFaceClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    DorvObjectClass::PastePropertiesTo(target, copyName);
    auto* face = dynamic_cast<DorvFaceClass*>(&target);
    if (!face || face == this) {
        return;
    }
    FaceRecord::Fields().Copy(data_, face->data_);
    face->Setcolor(Getcolor());
    for (const DorvFacePointClass* point : Points(GetfacePoints())) {
        face->AppendCopyOf(*point);
    }
}

// -------------------- DorvFaceClass: transformations --------------------

void DorvFaceClass::Translate(TPointF v)
{
    for (DorvFacePointClass* point : Points(GetfacePoints())) {
        point->Translate(v);
    }
}

void DorvFaceClass::Translate(const TPoint3D& v)
{
    for (DorvFacePointClass* point : Points(GetfacePoints())) {
        point->Translate(v);
    }
}

void DorvFaceClass::ScalePoints(double factor)
{
    for (DorvFacePointClass* point : Points(GetfacePoints())) {
        point->ScalePoint(factor);
    }
}

void DorvFaceClass::ScalePointsY(double factor)
{
    for (DorvFacePointClass* point : Points(GetfacePoints())) {
        point->ScalePointY(factor);
    }
}

void DorvFaceClass::RotateX(double angle)
{
    for (DorvFacePointClass* point : Points(GetfacePoints())) {
        point->RotateX(angle);
    }
}

void DorvFaceClass::RotateY(double angle)
{
    for (DorvFacePointClass* point : Points(GetfacePoints())) {
        point->RotateY(angle);
    }
}

void DorvFaceClass::RotateZ(double angle)
{
    for (DorvFacePointClass* point : Points(GetfacePoints())) {
        point->RotateZ(angle);
    }
}

void DorvFaceClass::Rotate2D(TPointF origin, double angle)
{
    for (DorvFacePointClass* point : Points(GetfacePoints())) {
        point->Rotate2D(origin, angle);
    }
}

void DorvFaceClass::RotateZOrigin(TPointF origin, double angle)
{
    for (DorvFacePointClass* point : Points(GetfacePoints())) {
        point->RotateZOrigin(origin, angle);
    }
}

void DorvFaceClass::RotateZOrigin(const TPoint3D& origin, double angle)
{
    for (DorvFacePointClass* point : Points(GetfacePoints())) {
        point->RotateZOrigin(origin, angle);
    }
}

void DorvFaceClass::Rotate(AxisTypeSet axis, double angle)
{
    if (axis == axt_Y) {
        RotateY(angle);
    } else if (axis == axt_Z) {
        RotateZ(angle);
    }
}

void DorvFaceClass::FlipHorizontally()
{
    for (DorvFacePointClass* point : Points(GetfacePoints())) {
        point->SetX(-point->GetX());
    }
    ReversePointsOrder();
}

void DorvFaceClass::FlipVertically()
{
    for (DorvFacePointClass* point : Points(GetfacePoints())) {
        point->SetY(-point->GetY());
    }
    ReversePointsOrder();
}

void DorvFaceClass::ReversePointsOrder()
{
    const int n = points_->count();
    for (int i = 1; i <= n / 2; ++i) {
        points_->Exchange(i, n + 1 - i);
    }
}

void DorvFaceClass::MakeFirstPoint(const DorvFacePointClass* point)
{
    // Turning the list one place at a time would never bring a foreign point to the front; after a
    // full turn the list would be as it was, so a foreign point leaves it as it is.
    const int index = points_->IndexOf(point);
    if (index < 1) {
        return;
    }
    const int n = points_->count();
    for (int turn = 1; turn < index; ++turn) {
        points_->Move(1, n);
    }
}

// -------------------- DorvFaceClass: queries --------------------

bool DorvFaceClass::FaceIsClockwise() const
{
    double sum = 0;
    for (int i = 1; i < points_->count(); ++i) {
        const TPoint3D& a = GetFacePoint(i)->Getpoint();
        const TPoint3D& b = GetFacePoint(i + 1)->Getpoint();
        sum += static_cast<double>(a.X) * b.Y - static_cast<double>(b.X) * a.Y;
    }
    return sum < 0;
}

bool DorvFaceClass::PointIsInside(TPointI point) const
{
    std::vector<TPointI> polygon;
    polygon.reserve(static_cast<size_t>(points_->count()));
    for (const DorvFacePointClass* facePoint : Points(GetfacePoints())) {
        polygon.push_back(RoundedPoint(facePoint->Getpoint()));
    }
    return PointInPolygon(point, polygon);
}

bool DorvFaceClass::FaceIsInside(const DorvFaceClass& other) const
{
    const auto& points = other.GetfacePoints();
    return std::all_of(points.begin(), points.end(), [this](const DorvObjectClass* point) {
        return PointIsInside(RoundedPoint(static_cast<const DorvFacePointClass*>(point)->Getpoint()));
    });
}

bool DorvFaceClass::OverlappingFace(const DorvFaceClass& other) const
{
    const auto& points = other.GetfacePoints();
    return std::any_of(points.begin(), points.end(), [this](const DorvObjectClass* point) {
        return PointIsInside(RoundedPoint(static_cast<const DorvFacePointClass*>(point)->Getpoint()));
    });
}

double DorvFaceClass::MinimumPointDistance(TPointI point) const
{
    const TPoint3D from = Point3D(point.X, point.Y, 0);
    double minimum = NoPointDistance;
    for (int i = 1; i < points_->count(); ++i) {
        const auto edge = DorvCreateLine(PlanPoint(GetFacePoint(i)->Getpoint()),
                                         PlanPoint(GetFacePoint(i + 1)->Getpoint()));
        minimum = std::min(minimum, edge->PointDistanceFromLineSegment(from));
    }
    return minimum;
}

double DorvFaceClass::FindClosestDistance(const DorvFaceClass& other) const
{
    if (points_->isEmpty() || other.points_->isEmpty()) {
        return NoClosestDistance;
    }
    double closest = std::numeric_limits<double>::max();
    for (const DorvFacePointClass* own : Points(GetfacePoints())) {
        for (const DorvFacePointClass* theirs : Points(other.GetfacePoints())) {
            closest = std::min(closest, Distance3D(own->Getpoint(), theirs->Getpoint()));
        }
    }
    return closest;
}

DorvFacePointClass* DorvFaceClass::FindPointAtMaxY() const
{
    DorvFacePointClass* highest = nullptr;
    for (DorvFacePointClass* point : Points(GetfacePoints())) {
        if (!highest || point->GetY() > highest->GetY()) {
            highest = point;
        }
    }
    return highest;
}

bool DorvFaceClass::IntersectWithLineSegment(const DorvLineClass& line, TPoint3D& point,
                                             double tolerance) const
{
    for (int i = 1; i < points_->count(); ++i) {
        if (line.LineSegmentIntersectionWithLineSegment(*Edge(i), point, tolerance)) {
            return true;
        }
    }
    return false;
}

bool DorvFaceClass::IsCutByLineSegment(const DorvLineClass& line, double tolerance) const
{
    TPoint3D crossing;
    return IntersectWithLineSegment(line, crossing, tolerance);
}

bool DorvFaceClass::IntersectWithLine(const DorvLineClass& line, int& index, double tolerance,
                                      TPoint3D& point) const
{
    for (int i = std::max(index, 1); i < points_->count(); ++i) {
        if (line.IntersectionWithLineSegment(*Edge(i), point, tolerance)) {
            index = i;
            return true;
        }
    }
    return false;
}

TPoint3D DorvFaceClass::GetNormal() const
{
    const TPoint3D noNormal{1, 1, 1};
    const int n = points_->count();
    int origin = 1;
    while (origin <= n && !IsRegular(*GetFacePoint(origin))) {
        ++origin;
    }
    if (origin > n) {
        return noNormal;
    }
    const TPoint3D p0 = GetFacePoint(origin)->Getpoint();

    // The regular point farthest from p0 ...
    int farthest = 0;
    double farthestDistance = 0;
    for (int i = origin + 1; i <= n; ++i) {
        const double distance = Distance3D(GetFacePoint(i)->Getpoint(), p0);
        if (IsRegular(*GetFacePoint(i)) && distance > farthestDistance) {
            farthest = i;
            farthestDistance = distance;
        }
    }
    if (farthest == 0) {
        return noNormal;
    }
    // ... and the one whose direction from p0 turns farthest away from it: the best-conditioned
    // triangle among the face's own points.
    const TPoint3D towardFarthest = SubtractPoint3D(GetFacePoint(farthest)->Getpoint(), p0);
    int widest = 0;
    double widestAngle = 0;
    for (int i = origin + 1; i <= n; ++i) {
        const TPoint3D& p = GetFacePoint(i)->Getpoint();
        if (!IsRegular(*GetFacePoint(i)) || Distance3D(p, p0) <= samePointDistance) {
            continue;
        }
        const double angle = AngleBetween3D(SubtractPoint3D(p, p0), towardFarthest, 0);
        if (angle > widestAngle) {
            widest = i;
            widestAngle = angle;
        }
    }
    if (widest == 0) {
        return noNormal;
    }
    return GLTriangleNormal(p0, GetFacePoint(std::min(farthest, widest))->Getpoint(),
                            GetFacePoint(std::max(farthest, widest))->Getpoint());
}

// -------------------- DorvFaceClass: algorithms --------------------

bool DorvFaceClass::CutByLine(const DorvLineClass& line, bool keepLeft, DorvFaceClass& face) const
{
    if (&face == this) {
        return false; // the output would grow under the loop that reads it
    }
    bool cut = false;
    const int firstOutput = face.GetnumberOfFacePoints() + 1;
    for (int i = 1; i < points_->count(); ++i) {
        const TPoint3D& a = GetFacePoint(i)->Getpoint();
        const TPoint3D& b = GetFacePoint(i + 1)->Getpoint();
        const bool keepA = line.OnLineLeft(a) == keepLeft;
        const bool keepB = line.OnLineLeft(b) == keepLeft;
        if (keepA) {
            face.AppendPoint(a);
        }
        if (keepA == keepB) {
            continue;
        }
        TPoint3D crossing;
        if (line.IntersectionWithLine(*Edge(i), crossing)) {
            face.AppendPoint(crossing);
        }
        cut = true;
    }
    const int last = face.GetnumberOfFacePoints();
    if (last - firstOutput + 1 > 2) {
        const TPoint3D first = face.GetFacePoint(firstOutput)->Getpoint();
        if (Distance3D(first, face.GetFacePoint(last)->Getpoint()) > samePointDistance) {
            face.AppendPoint(first);
        }
    }
    return cut;
}

void DorvFaceClass::MergeOnClosestPoints(DorvFaceClass& other)
{
    if (other.points_->isEmpty() || &other == this) {
        return;
    }
    if (points_->isEmpty()) {
        for (const DorvFacePointClass* point : Points(other.GetfacePoints())) {
            AppendCopyOf(*point);
        }
        return;
    }
    DorvFacePointClass* closestOwn = nullptr;
    DorvFacePointClass* closestOther = nullptr;
    double closest = std::numeric_limits<double>::infinity();
    for (DorvFacePointClass* own : Points(GetfacePoints())) {
        for (DorvFacePointClass* theirs : Points(other.GetfacePoints())) {
            const double distance = Distance3D(own->Getpoint(), theirs->Getpoint());
            if (distance < closest) {
                closest = distance;
                closestOwn = own;
                closestOther = theirs;
            }
        }
    }
    MakeFirstPoint(closestOwn);
    other.MakeFirstPoint(closestOther);

    // Out along an invisible bridge, round the other contour, and back along the bridge.
    const TPoint3D f = closestOwn->Getpoint();
    const TPoint3D g = closestOther->Getpoint();
    AppendPoint(f);
    AppendBridgePoint(f);
    AppendBridgePoint(g);
    for (const DorvFacePointClass* point : Points(other.GetfacePoints())) {
        AppendCopyOf(*point);
    }
    AppendPoint(g);
    AppendBridgePoint(g);
    AppendBridgePoint(f);
    AppendPoint(f);
}

void DorvFaceClass::SortPointsXY1()
{
    double sumX = 0;
    double sumY = 0;
    for (const DorvFacePointClass* point : Points(GetfacePoints())) {
        sumX += point->GetX();
        sumY += point->GetY();
    }
    const int n = points_->count();
    const TPoint3D centre = n > 0 ? Point3D(sumX / n, sumY / n, 0) : TPoint3D{};
    for (DorvFacePointClass* point : Points(GetfacePoints())) {
        point->Setdistance(Distance3D(centre, point->Getpoint()));
        // The components are taken in this order on purpose: the angle is measured from the vertical.
        point->Setangle(ArcTanDeg(static_cast<double>(centre.Y) - point->GetY(),
                                  static_cast<double>(centre.X) - point->GetX()));
    }
    points_->Sort([](const DorvObjectClass* a, const DorvObjectClass* b) {
        const auto* pa = static_cast<const DorvFacePointClass*>(a);
        const auto* pb = static_cast<const DorvFacePointClass*>(b);
        if (pa->Getangle() != pb->Getangle()) {
            return pa->Getangle() < pb->Getangle();
        }
        return pa->Getdistance() > pb->Getdistance();
    });
}
