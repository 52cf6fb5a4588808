#include "common/geometry/line.h"

#include "common/core/degree_trig.h"
#include "common/core/geometry_math.h"

#include <algorithm>
#include <cmath>

namespace {

// Lines keep single-precision points; the tests below work in double so that the thresholds they
// compare against (1e-6, 1e-8) mean what they say.
struct Vec
{
    double x = 0;
    double y = 0;
    double z = 0;
};

Vec ToVec(const TPoint3D& p)
{
    return {p.X, p.Y, p.Z};
}

Vec operator-(const Vec& a, const Vec& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

Vec operator*(const Vec& a, double f)
{
    return {a.x * f, a.y * f, a.z * f};
}

double Dot(const Vec& a, const Vec& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec Cross(const Vec& a, const Vec& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double Length(const Vec& a)
{
    return std::sqrt(Dot(a, a));
}

// The unit vector along `a`; a vector of no length (1e-50 or less) unchanged.
Vec Unit(const Vec& a)
{
    const double length = Length(a);
    return length > 1e-50 ? a * (1 / length) : a;
}

double Component(const Vec& a, int index)
{
    return index == 0 ? a.x : (index == 1 ? a.y : a.z);
}

constexpr double shortSegment = 1e-6;
constexpr double parallelAngleDegrees = 1;

TPoint3D PointFromInt(TPointI p)
{
    return Point3D(p.X, p.Y, 0);
}

} // namespace

std::unique_ptr<DorvLineClass> DorvCreateLine(const TPoint3D& p1, const TPoint3D& p2)
{
    auto line = DorvCreate<DorvLineClass>(nullptr);
    line->Setp1(p1);
    line->Setp2(p2);
    return line;
}

bool DorvLineClass::Getvalid() const
{
    return Length(ToVec(p2_) - ToVec(p1_)) > 1e-50;
}

double DorvLineClass::GetsegmentLength() const
{
    return Distance3D(p1_, p2_);
}

TPoint3D DorvLineClass::PointOnLine(double t) const
{
    const Vec p1 = ToVec(p1_);
    const Vec d = ToVec(p2_) - p1;
    return Point3D(p1.x + t * d.x, p1.y + t * d.y, p1.z + t * d.z);
}

double DorvLineClass::PointDistanceAlongLine(const TPoint3D& p) const
{
    return Dot(ToVec(p) - ToVec(p1_), Unit(ToVec(p2_) - ToVec(p1_)));
}

double DorvLineClass::PointDistanceFromLine(const TPoint3D& p) const
{
    const Vec d = ToVec(p2_) - ToVec(p1_);
    const double length = Length(d);
    // A line without direction has no distance to divide by; the distance to its one point is the
    // only sound answer.
    if (!(length > 1e-50)) {
        return Distance3D(p1_, p);
    }
    return Length(Cross(d, ToVec(p1_) - ToVec(p))) / length;
}

TPoint3D DorvLineClass::PointProjectionOnLine(const TPoint3D& p) const
{
    const double segmentLength = GetsegmentLength();
    if (segmentLength <= shortSegment) {
        return p1_;
    }
    // The foot from the two right triangles p-foot-p1 and p-foot-p2: g is the distance of the foot from
    // p1, taken negative when the foot lies beyond p1 (p nearer p1 and the foot farther from p2 than
    // the segment is long).
    const double a = PointDistanceFromLine(p);
    const double b = Distance3D(p1_, p);
    const double c = Distance3D(p2_, p);
    const double f = c > a ? std::sqrt(c * c - a * a) : 0;
    double g = b * b - a * a > 0 ? std::sqrt(b * b - a * a) : 0;
    if (c > b && f > segmentLength) {
        g = -g;
    }
    return PointOnLine(g / segmentLength);
}

double DorvLineClass::PointDistanceFromLineSegment(const TPoint3D& p) const
{
    if (OnLineSegment(PointProjectionOnLine(p), 1)) {
        return PointDistanceFromLine(p);
    }
    return std::min(Distance3D(p, p1_), Distance3D(p, p2_));
}

TPoint3D DorvLineClass::PointOnDistanceFromLine(const TPoint3D& p, double distance) const
{
    const double dx = static_cast<double>(p2_.X) - p1_.X;
    const double dy = static_cast<double>(p2_.Y) - p1_.Y;
    const double planLength = std::sqrt(dx * dx + dy * dy);
    if (planLength <= shortSegment) {
        return {};
    }
    return Point3D(p.X - distance * dy / planLength, p.Y + distance * dx / planLength, 0);
}

bool DorvLineClass::OnLine(const TPoint3D& p, double tolerance) const
{
    const Vec d = ToVec(p2_) - ToVec(p1_);
    const Vec offset = ToVec(p) - ToVec(p1_);
    for (int axis = 0; axis < 3; ++axis) {
        if (std::fabs(Component(d, axis)) > tolerance) {
            const double t = Component(offset, axis) / Component(d, axis);
            return SamePoint3D(PointOnLine(t), p, tolerance);
        }
    }
    return false;
}

bool DorvLineClass::OnLineSegment(const TPoint3D& p, double tolerance) const
{
    const double reach = GetsegmentLength() + tolerance;
    return OnLine(p, tolerance) && Distance3D(p, p1_) <= reach && Distance3D(p, p2_) <= reach;
}

bool DorvLineClass::OnLineLeft(const TPoint3D& p) const
{
    const double dx = static_cast<double>(p2_.X) - p1_.X;
    const double dy = static_cast<double>(p2_.Y) - p1_.Y;
    return dx * (static_cast<double>(p.Y) - p1_.Y) - dy * (static_cast<double>(p.X) - p1_.X) > 0;
}

double DorvLineClass::AngleWithXAxis(const TPoint3D& a, const TPoint3D& b)
{
    return ArcTanDeg(static_cast<double>(b.X) - a.X, static_cast<double>(b.Y) - a.Y);
}

double DorvLineClass::AngleXY(const DorvLineClass& other) const
{
    if (GetsegmentLength() <= shortSegment || other.GetsegmentLength() <= shortSegment) {
        return 0;
    }
    const auto near = [](const TPoint3D& a, const TPoint3D& b) { return Distance3D(a, b) <= shortSegment; };
    const Vec a1 = ToVec(p1_);
    const Vec a2 = ToVec(p2_);
    const Vec b1 = ToVec(other.p1_);
    const Vec b2 = ToVec(other.p2_);
    // Both vectors point away from the end the segments share.
    Vec u = a1 - a2;
    Vec v = b1 - b2;
    if (near(p1_, other.p1_)) {
        u = a2 - a1;
        v = b2 - b1;
    } else if (near(p2_, other.p1_)) {
        v = b2 - b1;
    } else if (near(p1_, other.p2_)) {
        u = a2 - a1;
    }
    // Rounding can push the cosine of (anti)parallel segments just beyond 1.
    const double cosine = std::clamp(Dot(u, v) / (Length(u) * Length(v)), -1.0, 1.0);
    return ArcCosDeg(cosine);
}

bool DorvLineClass::IsLineParallelWith(const DorvLineClass& other, double angleTolerance) const
{
    if (OnLine(other.p1_, shortSegment) && OnLine(other.p2_, shortSegment)) {
        return true;
    }
    const Vec d = ToVec(p2_) - ToVec(p1_);
    const Vec e = ToVec(other.p2_) - ToVec(other.p1_);
    if (!Getvalid() || Length(Unit(Cross(d, e))) < shortSegment) {
        return true;
    }
    // The other direction's angle in the plane of both directions, measured from this line.
    const double cosine = std::min(1.0, std::fabs(Dot(e, Unit(d)) / Length(e)));
    return ArcCosDeg(cosine) < angleTolerance;
}

bool DorvLineClass::IntersectionWithLine(const DorvLineClass& other, TPoint3D& point) const
{
    if (IsLineParallelWith(other, parallelAngleDegrees)) {
        return false;
    }
    // 2D coordinates in the plane through p1 spanned by both directions: x along this line.
    const Vec p1 = ToVec(p1_);
    const Vec d = ToVec(p2_) - p1;
    const Vec e = ToVec(other.p2_) - ToVec(other.p1_);
    const Vec xAxis = Unit(d);
    const Vec yAxis = Cross(Unit(Cross(d, e)), xAxis);
    const Vec offset = ToVec(other.p1_) - p1;
    const double bx = Dot(offset, xAxis);
    const double by = Dot(offset, yAxis);
    const double d1x = Length(d);
    const double d2x = Dot(e, xAxis);
    const double d2y = Dot(e, yAxis);
    const double h = d1x * d2y;
    if (std::fabs(h) < 1e-8) {
        return false;
    }
    const double t = (bx * d2y - by * d2x) / h;
    point = PointOnLine(t);
    return true;
}

bool DorvLineClass::IntersectionWithLineSegment(const DorvLineClass& other, TPoint3D& point,
                                                double tolerance) const
{
    TPoint3D crossing;
    if (!IntersectionWithLine(other, crossing) || !other.OnLineSegment(crossing, tolerance)) {
        return false;
    }
    point = crossing;
    return true;
}

bool DorvLineClass::LineSegmentIntersectionWithLineSegment(const DorvLineClass& other, TPoint3D& point,
                                                           double tolerance) const
{
    TPoint3D crossing;
    if (!IntersectionWithLineSegment(other, crossing, tolerance) || !OnLineSegment(crossing, tolerance)) {
        return false;
    }
    point = crossing;
    return true;
}

TPoint3D DorvLineClass::MirrorPoint(const TPoint3D& p, double tolerance) const
{
    if (OnLine(p, tolerance)) {
        return p;
    }
    const TPoint3D foot = PointProjectionOnLine(p);
    return Point3D(2.0 * foot.X - p.X, 2.0 * foot.Y - p.Y, 2.0 * foot.Z - p.Z);
}

void DorvLineClass::Translate(const TPoint3D& v)
{
    p1_ = AddPoint3D(p1_, v);
    p2_ = AddPoint3D(p2_, v);
}

void DorvLineClass::RotateY(const TPoint3D& origin, double angle)
{
    p1_ = RotatePointXZ(origin, p1_, angle);
    p2_ = RotatePointXZ(origin, p2_, angle);
}

void DorvLineClass::RotateZ(const TPoint3D& origin, double angle)
{
    p1_ = RotatePointXY(origin, p1_, angle);
    p2_ = RotatePointXY(origin, p2_, angle);
}

void DorvLineClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    DorvObjectClass::PastePropertiesTo(target, copyName);
    if (auto* line = dynamic_cast<DorvLineClass*>(&target)) {
        line->Setp1(p1_);
        line->Setp2(p2_);
    }
}

// -------------------- Polygon tests on integer points --------------------

namespace {

TPointI VertexAfter(std::span<const TPointI> polygon, std::size_t i)
{
    return polygon[(i + 1) % polygon.size()];
}

// Whether the edges (a1, a2) and (b1, b2) cross at a point away from all four ends.
bool EdgesCrossAwayFromEnds(TPointI a1, TPointI a2, TPointI b1, TPointI b2)
{
    const TPointI ends[] = {a1, a2, b1, b2};
    const bool shareEnd =
        SamePoint(a1, b1, 1) || SamePoint(a1, b2, 1) || SamePoint(a2, b1, 1) || SamePoint(a2, b2, 1);
    if (shareEnd) {
        return false;
    }
    const auto edgeA = DorvCreateLine(PointFromInt(a1), PointFromInt(a2));
    const auto edgeB = DorvCreateLine(PointFromInt(b1), PointFromInt(b2));
    TPoint3D crossing;
    if (!edgeA->LineSegmentIntersectionWithLineSegment(*edgeB, crossing, shortSegment)) {
        return false;
    }
    return std::none_of(std::begin(ends), std::end(ends),
                        [&](TPointI end) { return SamePoint3D(crossing, PointFromInt(end), 1); });
}

bool AnyVertexStrictlyIn(std::span<const TPointI> vertices, std::span<const TPointI> polygon)
{
    return std::any_of(vertices.begin(), vertices.end(),
                       [&](TPointI vertex) { return PointStrictlyInPolygon(vertex, polygon); });
}

} // namespace

bool PointStrictlyInPolygon(TPointI p, std::span<const TPointI> polygon)
{
    const TPoint3D point = PointFromInt(p);
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        if (SamePoint(p, polygon[i], 1)) {
            return false;
        }
        const auto edge = DorvCreateLine(PointFromInt(polygon[i]), PointFromInt(VertexAfter(polygon, i)));
        if (edge->OnLineSegment(point, 1)) {
            return false;
        }
    }
    return PointInPolygon(p, polygon);
}

bool PolygonsOverlap(std::span<const TPointI> a, std::span<const TPointI> b)
{
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j) {
            if (EdgesCrossAwayFromEnds(a[i], VertexAfter(a, i), b[j], VertexAfter(b, j))) {
                return true;
            }
        }
    }
    return AnyVertexStrictlyIn(a, b) || AnyVertexStrictlyIn(b, a);
}
