#include <gtest/gtest.h>

#include "../../support/model_round_trips.h"
#include "common/core/view_types.h"
#include "common/geometry/face.h"
#include "common/geometry/gl_triangle_normal.h"
#include "common/geometry/line.h"

#include <QtEndian>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

namespace {

std::unique_ptr<DorvFaceClass> MakeFace(std::initializer_list<TPoint3D> points)
{
    auto face = DorvCreate<DorvFaceClass>(nullptr);
    for (const TPoint3D& point : points) {
        face->CreateAndAddFacePoint(point);
    }
    return face;
}

// The closed square (x0, y0) .. (x0 + size, y0 + size), anticlockwise with y up.
std::unique_ptr<DorvFaceClass> ClosedSquare(float x0, float y0, float size)
{
    return MakeFace(
        {{x0, y0, 0}, {x0 + size, y0, 0}, {x0 + size, y0 + size, 0}, {x0, y0 + size, 0}, {x0, y0, 0}});
}

std::vector<TPoint3D> PointsOf(const DorvFaceClass& face)
{
    std::vector<TPoint3D> points;
    for (int i = 1; i <= face.GetnumberOfFacePoints(); ++i) {
        points.push_back(face.GetFacePoint(i)->Getpoint());
    }
    return points;
}

void ExpectPoint(const TPoint3D& actual, const TPoint3D& expected, double tolerance = 1e-4)
{
    EXPECT_NEAR(actual.X, expected.X, tolerance);
    EXPECT_NEAR(actual.Y, expected.Y, tolerance);
    EXPECT_NEAR(actual.Z, expected.Z, tolerance);
}

// The face point is no registered class of the program (faces are rebuilt, never stored); its own
// snapshot and element still have to read back, so the tests register it.
void RegisterFacePoint()
{
    static const bool registered = [] {
        DorvObjectClass::RegisterClass<DorvFacePointClass>();
        return true;
    }();
    (void)registered;
}

} // namespace

// -------------------- Construction and points --------------------

TEST(Face, StartsAsAnEmptyTwoAndThreeDFaceOfNoMaterial)
{
    const auto face = DorvCreate<DorvFaceClass>(nullptr);
    EXPECT_EQ(face->GetfaceType(), fct_For23D);
    EXPECT_EQ(face->GetfaceMaterialType(), fmt_NotDef);
    EXPECT_EQ(face->GetlntCorrection(), 0);
    EXPECT_FALSE(face->Getdummy());
    EXPECT_EQ(face->GetnumberOfFacePoints(), 0);
}

TEST(Face, AddsAndInsertsPointsCountingInsertPositionsFromZero)
{
    auto face = MakeFace({{0, 0, 0}, {2, 0, 0}});
    DorvFacePointClass* inserted = face->CreateAndInsertFacePoint(1, {1, 0, 0});
    EXPECT_EQ(inserted->Getparent(), face.get());
    EXPECT_EQ(face->GetFacePoint(2), inserted);
    face->CreateAndInsertFacePoint(0, {-1, 0, 0});
    std::vector<float> xs;
    for (const TPoint3D& p : PointsOf(*face)) {
        xs.push_back(p.X);
    }
    EXPECT_EQ(xs, (std::vector<float>{-1, 0, 1, 2}));
    face->ClearPoints();
    EXPECT_EQ(face->GetnumberOfFacePoints(), 0);
}

TEST(Face, BoundsItsPointsAndIsAllZeroWithoutThem)
{
    const auto face = MakeFace({{-1, 2, 3}, {4, -5, 6}, {0, 0, 4}});
    const TDorvRectF rect = face->GetboundingRect();
    EXPECT_EQ(rect, TDorvRectF::Create(-1, 2, 4, -5)); // left, top (largest y), right, bottom
    EXPECT_EQ(face->GetboundingVolume(), TDorvVolumeF::Create(-1, 2, 6, 4, -5, 3));

    const auto empty = DorvCreate<DorvFaceClass>(nullptr);
    EXPECT_EQ(empty->GetboundingRect(), TDorvRectF{});
    EXPECT_EQ(empty->GetboundingVolume(), TDorvVolumeF{});
}

TEST(Face, PastesItsPropertiesAndAppendsCopiesOfItsPoints)
{
    auto source = MakeFace({{1, 2, 3}, {4, 5, 6}});
    source->SetlntCorrection(7);
    source->SetfaceMaterialType(fmt_GLB);
    source->SetfaceType(fct_Hole);
    source->Setcolor(0x123456);
    source->Setdummy(true);
    source->SetisReverseed(true);
    DorvFacePointClass* flagged = source->GetFacePoint(2);
    flagged->Setvisible(false);
    flagged->Setdummy(true);
    flagged->Setlocked(true);
    flagged->SetisHole(true);

    auto target = MakeFace({{9, 9, 9}});
    source->PastePropertiesTo(*target, true);
    EXPECT_EQ(target->GetlntCorrection(), 7);
    EXPECT_EQ(target->GetfaceMaterialType(), fmt_GLB);
    EXPECT_EQ(target->GetfaceType(), fct_Hole);
    EXPECT_EQ(target->Getcolor(), 0x123456);
    EXPECT_FALSE(target->Getdummy()) << "the face-level Dummy is not copied";
    EXPECT_FALSE(target->GetisReverseed()) << "nor is Reverseed";
    ASSERT_EQ(target->GetnumberOfFacePoints(), 3) << "the target's own point stays";
    EXPECT_EQ(target->GetFacePoint(2)->Getpoint(), (TPoint3D{1, 2, 3}));
    const DorvFacePointClass* copy = target->GetFacePoint(3);
    EXPECT_NE(copy, flagged);
    EXPECT_EQ(copy->Getparent(), target.get());
    EXPECT_EQ(copy->Getpoint(), (TPoint3D{4, 5, 6}));
    EXPECT_FALSE(copy->Getvisible());
    EXPECT_TRUE(copy->Getdummy());
    EXPECT_TRUE(copy->Getlocked());
    EXPECT_TRUE(copy->GetisHole());
}

// -------------------- Face point --------------------

namespace {

enum class PointRotation
{
    X,
    XOrigin,
    Y,
    YOrigin,
    Z,
    ZOrigin,
    ZOrigin2D,
    Rotate2D,
    Rotate3D
};

struct PointRotationCase
{
    const char* name;
    PointRotation rotation;
    TPoint3D start;
    TPoint3D origin;
    TPoint3D angles; // the angle in X for the single rotations
    TPoint3D expected;
};

// Quarter and half turns of axis-parallel offsets, worked by hand; they must come out exact.
const PointRotationCase pointRotationCases[] = {
    // X turns z toward y: (0, 0, 10) -> (0, 10, 0).
    {"XTurnsZTowardY", PointRotation::X, {0, 0, 10}, {}, {90, 0, 0}, {0, 10, 0}},
    // About the x-parallel axis through (0, 5, 0): offset (z 10, y 0) -> (z 0, y 10).
    {"XAboutOrigin", PointRotation::XOrigin, {3, 5, 10}, {0, 5, 0}, {90, 0, 0}, {3, 15, 0}},
    // Y turns x toward z: (10, 0, 0) -> (0, 0, 10).
    {"YTurnsXTowardZ", PointRotation::Y, {10, 0, 0}, {}, {90, 0, 0}, {0, 0, 10}},
    {"YAboutZeroOriginAsY", PointRotation::YOrigin, {10, 0, 0}, {}, {90, 0, 0}, {0, 0, 10}},
    {"YByZeroStays",
     PointRotation::YOrigin,
     {12.3f, 4.5f, -7.8f},
     {1, 2, 3},
     {0, 0, 0},
     {12.3f, 4.5f, -7.8f}},
    // Z turns x toward y: (10, 0, 0) -> (0, 10, 0), z kept.
    {"ZTurnsXTowardY", PointRotation::Z, {10, 0, 7}, {}, {90, 0, 0}, {0, 10, 7}},
    // Half turn about (5, 5): (10, 5) -> (0, 5).
    {"ZAboutOrigin", PointRotation::ZOrigin, {10, 5, 2}, {5, 5, 99}, {180, 0, 0}, {0, 5, 2}},
    {"ZAbout2DOrigin", PointRotation::ZOrigin2D, {10, 5, 2}, {5, 5, 0}, {180, 0, 0}, {0, 5, 2}},
    // -90 about (1, 1): offset (0, 4) -> (4, 0).
    {"Rotate2D", PointRotation::Rotate2D, {1, 5, 3}, {1, 1, 0}, {-90, 0, 0}, {5, 1, 3}},
    {"Rotate3DAboutZ", PointRotation::Rotate3D, {10, 0, 0}, {}, {0, 0, 90}, {0, 10, 0}},
    // x first: (0, 0, 10) -> (0, 10, 0); y skipped; z: y toward -x -> (-10, 0, 0).
    {"Rotate3DXThenZ", PointRotation::Rotate3D, {0, 0, 10}, {}, {90, 0, 90}, {-10, 0, 0}},
    // An angle within 1e-6 of zero is skipped; y 90 (x toward z, so z toward -x): (0, 0, 10) -> (-10, 0, 0).
    {"Rotate3DSkipsTinyAngles", PointRotation::Rotate3D, {0, 0, 10}, {}, {5e-7f, 90, 0}, {-10, 0, 0}},
};

void ApplyRotation(DorvFacePointClass& point, const PointRotationCase& c)
{
    const double angle = c.angles.X;
    switch (c.rotation) {
    case PointRotation::X:
        point.RotateX(angle);
        break;
    case PointRotation::XOrigin:
        point.RotateXOrigin(c.origin, angle);
        break;
    case PointRotation::Y:
        point.RotateY(angle);
        break;
    case PointRotation::YOrigin:
        point.RotateYOrigin(c.origin, angle);
        break;
    case PointRotation::Z:
        point.RotateZ(angle);
        break;
    case PointRotation::ZOrigin:
        point.RotateZOrigin(c.origin, angle);
        break;
    case PointRotation::ZOrigin2D:
        point.RotateZOrigin(TPointF{c.origin.X, c.origin.Y}, angle);
        break;
    case PointRotation::Rotate2D:
        point.Rotate2D(TPointF{c.origin.X, c.origin.Y}, angle);
        break;
    case PointRotation::Rotate3D:
        point.Rotate3D(c.origin, c.angles);
        break;
    }
}

} // namespace

TEST(FacePoint, RotationsAreExactAtQuarterTurns)
{
    for (const PointRotationCase& c : pointRotationCases) {
        SCOPED_TRACE(c.name);
        auto point = DorvCreate<DorvFacePointClass>(nullptr);
        point->SetData(c.start);
        ApplyRotation(*point, c);
        EXPECT_EQ(point->Getpoint(), c.expected)
            << point->GetX() << ", " << point->GetY() << ", " << point->GetZ();
    }
}

TEST(FacePoint, TranslatesAndScales)
{
    auto point = DorvCreate<DorvFacePointClass>(nullptr);
    point->SetData({1, 2, 3});
    point->Translate(TPointF{10, 20});
    EXPECT_EQ(point->Getpoint(), (TPoint3D{11, 22, 3}));
    point->Translate(TPoint3D{1, 1, 1});
    EXPECT_EQ(point->Getpoint(), (TPoint3D{12, 23, 4}));
    point->ScalePoint(0.5);
    EXPECT_EQ(point->Getpoint(), (TPoint3D{6, 11.5f, 2}));
    point->ScalePointY(2);
    EXPECT_EQ(point->Getpoint(), (TPoint3D{6, 23, 2}));
}

TEST(FacePoint, PastesPointAndDummyAndDrawsWithLockedAndHole)
{
    auto source = DorvCreate<DorvFacePointClass>(nullptr);
    source->SetData({1, 2, 3});
    source->Setdummy(true);
    source->Setlocked(true);
    source->SetisHole(true);
    source->Setvisible(false);

    auto pasted = DorvCreate<DorvFacePointClass>(nullptr);
    source->PastePropertiesTo(*pasted, true);
    EXPECT_EQ(pasted->Getpoint(), (TPoint3D{1, 2, 3}));
    EXPECT_TRUE(pasted->Getdummy());
    EXPECT_FALSE(pasted->Getlocked()) << "Locked is a drawing property";
    EXPECT_FALSE(pasted->GetisHole());
    EXPECT_TRUE(pasted->Getvisible());

    auto drawn = DorvCreate<DorvFacePointClass>(nullptr);
    source->PasteDrawPropertiesTo(*drawn);
    EXPECT_FALSE(drawn->Getvisible());
    EXPECT_TRUE(drawn->Getlocked());
    EXPECT_TRUE(drawn->GetisHole());
    EXPECT_FALSE(drawn->Getdummy());
    EXPECT_EQ(drawn->Getpoint(), (TPoint3D{}));
}

TEST(FacePoint, SnapshotKeepsEveryFieldInItsFortyEightByteRecord)
{
    RegisterFacePoint();
    auto point = DorvCreate<DorvFacePointClass>(nullptr);
    point->SetData({1.5f, -2.25f, 3});
    point->Setlocked(true);
    point->SetisHole(true);
    point->Setangle(123.5);
    point->Setdistance(4.75);
    point->Setdummy(true);
    point->Setvisible(false);

    // Class ID, the terminator of the (empty) children, the base record of 188 bytes, then ours.
    constexpr qsizetype ownRecordOffset = 4 + 4 + 188;
    const QByteArray bytes = SnapshotOf(*point);
    ASSERT_EQ(bytes.size(), ownRecordOffset + 48);
    EXPECT_EQ(Int32At(bytes, ownRecordOffset), 48);

    const auto copy = SnapshotRoundTrip(*point);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Getpoint(), (TPoint3D{1.5f, -2.25f, 3}));
    EXPECT_TRUE(copy->Getlocked());
    EXPECT_TRUE(copy->GetisHole());
    EXPECT_EQ(copy->Getangle(), 123.5);
    EXPECT_EQ(copy->Getdistance(), 4.75);
    EXPECT_TRUE(copy->Getdummy());
    EXPECT_FALSE(copy->Getvisible());
}

TEST(FacePoint, ARecordOfAnotherSizeIsRefusedWithTheClassName)
{
    RegisterFacePoint();
    auto point = DorvCreate<DorvFacePointClass>(nullptr);
    ExpectRecordSizeRefused(SnapshotOf(*point), 4 + 4 + 188, 40, QStringLiteral("DorvFacePointClass"));
}

TEST(FacePoint, WritesItsPointAsAPointDataElementAndReadsItBackInAnyCase)
{
    RegisterFacePoint();
    auto point = DorvCreate<DorvFacePointClass>(nullptr);
    point->SetData({0, 2.5f, -7});
    const QString xml = XmlOf(*point);
    EXPECT_EQ(ElementNames(xml), (QStringList{"DorvFacePointClass", "PointData"}));
    EXPECT_TRUE(xml.contains(QStringLiteral("X=\"0\" Y=\"2.5\" Z=\"-7\""))) << xml.toStdString();
    const auto copy = XmlRoundTrip(*point);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Getpoint(), (TPoint3D{0, 2.5f, -7}));

    const auto lower = ReadXml<DorvFacePointClass>(XmlDocument(
        QStringLiteral("<DorvFacePointClass><pointdata x=\"1\" y=\"2\" z=\"3\"/></DorvFacePointClass>")));
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(lower->Getpoint(), (TPoint3D{1, 2, 3}));
}

TEST(FacePointF, TranslatesAndRotatesInThePlaneIgnoringZ)
{
    auto point = DorvCreate<DorvFacePointFClass>(nullptr);
    point->SetData({10, 0});
    point->Rotate(TPointF{0, 0}, 90);
    EXPECT_EQ(point->GetX(), 0);
    EXPECT_EQ(point->GetY(), 10);
    point->Translate({5, 5});
    // About (5, 5, 100): the offset (0, 10) turned by 90 degrees is (-10, 0).
    point->Rotate(TPoint3D{5, 5, 100}, 90);
    EXPECT_EQ(point->GetX(), -5);
    EXPECT_EQ(point->GetY(), 5);
}

// -------------------- Transformations --------------------

TEST(Face, TransformsEveryPoint)
{
    auto face = MakeFace({{1, 2, 3}, {-4, 0, 1}});
    face->Translate(TPointF{1, 1});
    face->Translate(TPoint3D{0, 0, 1});
    EXPECT_EQ(PointsOf(*face), (std::vector<TPoint3D>{{2, 3, 4}, {-3, 1, 2}}));
    face->ScalePoints(2);
    face->ScalePointsY(0.5);
    EXPECT_EQ(PointsOf(*face), (std::vector<TPoint3D>{{4, 3, 8}, {-6, 1, 4}}));
    face->Rotate(axt_X, 90);
    EXPECT_EQ(PointsOf(*face), (std::vector<TPoint3D>{{4, 3, 8}, {-6, 1, 4}})) << "no effect about x";
    // A quarter turn about z: (x, y) -> (-y, x).
    face->Rotate(axt_Z, 90);
    EXPECT_EQ(PointsOf(*face), (std::vector<TPoint3D>{{-3, 4, 8}, {-1, -6, 4}}));
    // A quarter turn about y: x toward z, so (x, z) -> (-z, x).
    face->Rotate(axt_Y, 90);
    EXPECT_EQ(PointsOf(*face), (std::vector<TPoint3D>{{-8, 4, -3}, {-4, -6, -1}}));
    // Half a turn about (0, 1) in plan.
    face->Rotate2D({0, 1}, 180);
    EXPECT_EQ(PointsOf(*face), (std::vector<TPoint3D>{{8, -2, -3}, {4, 8, -1}}));
}

TEST(Face, FlipsKeepTheWindingAndReversingSwapsEnds)
{
    // Clockwise with y up.
    auto face = MakeFace({{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}, {0, 0, 0}});
    ASSERT_TRUE(face->FaceIsClockwise());
    face->FlipHorizontally();
    EXPECT_TRUE(face->FaceIsClockwise());
    EXPECT_EQ(PointsOf(*face),
              (std::vector<TPoint3D>{{0, 0, 0}, {-10, 0, 0}, {-10, 10, 0}, {0, 10, 0}, {0, 0, 0}}));
    face->FlipVertically();
    EXPECT_TRUE(face->FaceIsClockwise());

    auto odd = MakeFace({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    odd->ReversePointsOrder();
    EXPECT_EQ(PointsOf(*odd), (std::vector<TPoint3D>{{3, 0, 0}, {2, 0, 0}, {1, 0, 0}}));
}

TEST(Face, MakeFirstPointTurnsTheListAndStopsForAForeignPoint)
{
    auto face = MakeFace({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    face->MakeFirstPoint(face->GetFacePoint(3));
    EXPECT_EQ(PointsOf(*face), (std::vector<TPoint3D>{{3, 0, 0}, {4, 0, 0}, {1, 0, 0}, {2, 0, 0}}));

    // A point of another face would never come round; the list ends as it was.
    const auto other = MakeFace({{3, 0, 0}});
    face->MakeFirstPoint(other->GetFacePoint(1));
    EXPECT_EQ(PointsOf(*face), (std::vector<TPoint3D>{{3, 0, 0}, {4, 0, 0}, {1, 0, 0}, {2, 0, 0}}));

    auto empty = DorvCreate<DorvFaceClass>(nullptr);
    empty->MakeFirstPoint(other->GetFacePoint(1));
    EXPECT_EQ(empty->GetnumberOfFacePoints(), 0);
}

// -------------------- Queries --------------------

TEST(Face, ClockwiseFollowsTheSignedAreaWithYUp)
{
    const auto clockwise = MakeFace({{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}, {0, 0, 0}});
    EXPECT_TRUE(clockwise->FaceIsClockwise());
    const auto anticlockwise = MakeFace({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}});
    EXPECT_FALSE(anticlockwise->FaceIsClockwise());
    EXPECT_FALSE(DorvCreate<DorvFaceClass>(nullptr)->FaceIsClockwise());
}

TEST(Face, PointInsideTestsTheFaceRoundedToIntegers)
{
    struct Case
    {
        const char* name;
        float corner; // the square runs from corner to corner + 10
        TPointI point;
        bool inside;
    };
    const Case cases[] = {
        // 0.4 rounds to 0: the left edge lies on x = 0, and a point on a left edge counts as inside.
        {"CornerAtPointFourCountsAsZero", 0.4f, {0, 5}, true},
        // 0.6 rounds to 1: x = 0 is left of the face.
        {"CornerAtPointSixCountsAsOne", 0.6f, {0, 5}, false},
        {"Middle", 0.4f, {5, 5}, true},
        // The right edge rounds to 10; a point on a right edge is outside.
        {"RightEdge", 0.4f, {10, 5}, false},
        {"FarOutside", 0.4f, {50, 5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto face = ClosedSquare(c.corner, c.corner, 10);
        EXPECT_EQ(face->PointIsInside(c.point), c.inside);
    }
}

TEST(Face, FaceInsideAndOverlapTestTheOtherFacesPoints)
{
    const auto outer = ClosedSquare(0, 0, 10);
    const auto inner = ClosedSquare(2, 2, 6);
    const auto across = ClosedSquare(5, 5, 10);
    const auto apart = ClosedSquare(20, 20, 5);
    const auto empty = DorvCreate<DorvFaceClass>(nullptr);
    EXPECT_TRUE(outer->FaceIsInside(*inner));
    EXPECT_TRUE(outer->OverlappingFace(*inner));
    EXPECT_FALSE(outer->FaceIsInside(*across));
    EXPECT_TRUE(outer->OverlappingFace(*across));
    EXPECT_FALSE(outer->OverlappingFace(*apart));
    EXPECT_TRUE(outer->FaceIsInside(*empty));
    EXPECT_FALSE(outer->OverlappingFace(*empty));
}

TEST(Face, MinimumPointDistanceMeasuresToTheNearestEdgeInPlan)
{
    // Raised out of plan: the distance is measured with z = 0.
    auto square = ClosedSquare(0, 0, 10);
    square->Translate(TPoint3D{0, 0, 50});
    EXPECT_NEAR(square->MinimumPointDistance({5, 3}), 3, 1e-6);   // to the bottom edge
    EXPECT_NEAR(square->MinimumPointDistance({13, 14}), 5, 1e-6); // to the corner (10, 10): 3-4-5
    EXPECT_EQ(MakeFace({{1, 1, 0}})->MinimumPointDistance({0, 0}), std::numeric_limits<double>::max());
}

TEST(Face, ClosestDistanceAndHighestPoint)
{
    const auto a = MakeFace({{0, 0, 0}, {10, 0, 0}});
    const auto b = MakeFace({{13, 4, 0}, {30, 0, 0}});
    EXPECT_DOUBLE_EQ(a->FindClosestDistance(*b), 5); // (10, 0) to (13, 4)
    const auto empty = DorvCreate<DorvFaceClass>(nullptr);
    EXPECT_EQ(a->FindClosestDistance(*empty), 9.223372036854776e18);
    EXPECT_EQ(empty->FindClosestDistance(*a), 9.223372036854776e18);

    const auto face = MakeFace({{0, 1, 0}, {1, 5, 0}, {2, 5, 0}, {3, 2, 0}});
    EXPECT_EQ(face->FindPointAtMaxY(), face->GetFacePoint(2)) << "the first of the highest";
    EXPECT_EQ(empty->FindPointAtMaxY(), nullptr);
}

TEST(Face, FindsTheEdgesALineOrSegmentCrosses)
{
    const auto square = ClosedSquare(0, 0, 10);
    TPoint3D point;
    const auto crossing = DorvCreateLine({5, -5, 0}, {5, 5, 0});
    ASSERT_TRUE(square->IntersectWithLineSegment(*crossing, point, 1e-6));
    ExpectPoint(point, {5, 0, 0});
    EXPECT_TRUE(square->IsCutByLineSegment(*crossing, 1e-6));
    const auto away = DorvCreateLine({20, 20, 0}, {30, 30, 0});
    EXPECT_FALSE(square->IntersectWithLineSegment(*away, point, 1e-6));
    EXPECT_FALSE(square->IsCutByLineSegment(*away, 1e-6));

    // The horizontal line y = 5, far to the left: the bottom and top edges are parallel to it.
    const auto line = DorvCreateLine({-100, 5, 0}, {-90, 5, 0});
    int index = 1;
    ASSERT_TRUE(square->IntersectWithLine(*line, index, 1e-6, point));
    EXPECT_EQ(index, 2);
    ExpectPoint(point, {10, 5, 0});
    index = 3;
    ASSERT_TRUE(square->IntersectWithLine(*line, index, 1e-6, point));
    EXPECT_EQ(index, 4);
    ExpectPoint(point, {0, 5, 0});
    index = 5;
    EXPECT_FALSE(square->IntersectWithLine(*line, index, 1e-6, point)) << "beyond the last edge";
    EXPECT_EQ(index, 5);
}

TEST(GLTriangleNormal, IsTheUnitNormalOrZero)
{
    EXPECT_EQ(GLTriangleNormal({0, 0, 0}, {5, 0, 0}, {0, 5, 0}), (TPoint3D{0, 0, 1}));
    EXPECT_EQ(GLTriangleNormal({0, 0, 0}, {0, 5, 0}, {5, 0, 0}), (TPoint3D{0, 0, -1}));
    // (1, 0, 0) x (0, 0, 2) = (0, -2, 0).
    EXPECT_EQ(GLTriangleNormal({1, 1, 1}, {2, 1, 1}, {1, 1, 3}), (TPoint3D{0, -1, 0}));
    EXPECT_EQ(GLTriangleNormal({0, 0, 0}, {1, 1, 1}, {2, 2, 2}), (TPoint3D{0, 0, 0})) << "collinear";
}

TEST(Face, NormalUsesTheRegularPointsOnly)
{
    enum Exclusion
    {
        Locked,
        Dummy,
        Hole
    };
    struct Case
    {
        const char* name;
        std::vector<TPoint3D> points;
        std::vector<std::pair<int, Exclusion>> excluded; // 1-based points
        TPoint3D expected;
    };
    const std::vector<Case> cases = {
        // P0 (0, 0); farthest (10, 10); widest from it (10, 0) at 45 degrees, the first of two;
        // (10, 0) x (10, 10) = (0, 0, 100).
        {"AnticlockwiseSquare", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}, {}, {0, 0, 1}},
        // (0, 10) x (10, 10) = (0, 0, -100).
        {"ClockwiseSquare", {{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}, {0, 0, 0}}, {}, {0, 0, -1}},
        // Without the stray points a square in the x-z plane remains: P0 (0, 0, 0), farthest (10, 0, 10),
        // widest (10, 0, 0); (10, 0, 0) x (10, 0, 10) = (0, -100, 0).
        {"ExcludedPointsTakeNoPart",
         {{5, 99, 5}, {0, 0, 0}, {10, 0, 0}, {3, -50, 3}, {10, 0, 10}, {7, 40, 1}, {0, 0, 10}},
         {{1, Locked}, {4, Dummy}, {6, Hole}},
         {0, -1, 0}},
        {"AllDummy", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, {{1, Dummy}, {2, Dummy}, {3, Dummy}}, {1, 1, 1}},
        {"Empty", {}, {}, {1, 1, 1}},
        {"AllAtOnePlace", {{2, 2, 2}, {2, 2, 2}}, {}, {1, 1, 1}},
        // One direction only: no second point turns away from the farthest.
        {"CollinearOneWay", {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, {}, {1, 1, 1}},
        // Both ways along one line: a triangle of no area, whose normal stays zero.
        {"CollinearBothWays", {{0, 0, 0}, {10, 0, 0}, {-5, 0, 0}}, {}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto face = DorvCreate<DorvFaceClass>(nullptr);
        for (const TPoint3D& p : c.points) {
            face->CreateAndAddFacePoint(p);
        }
        for (const auto& [index, exclusion] : c.excluded) {
            DorvFacePointClass* point = face->GetFacePoint(index);
            point->Setlocked(exclusion == Locked);
            point->Setdummy(exclusion == Dummy);
            point->SetisHole(exclusion == Hole);
        }
        ExpectPoint(face->GetNormal(), c.expected, 1e-6);
    }
}

// -------------------- Algorithms --------------------

TEST(Face, CutByLineKeepsTheAskedSideClosed)
{
    struct Case
    {
        const char* name;
        TPoint3D from;
        TPoint3D to;
        bool keepLeft;
        bool cut;
        std::vector<TPoint3D> expected;
    };
    // The square (0, 0) .. (10, 10), closed, anticlockwise.
    const std::vector<Case> cases = {
        // Upward through x = 5: left is x < 5. Edge 1 leaves the kept side at (5, 0), edge 3 enters at
        // (5, 10); the closing copy of (0, 0) ends it.
        {"LeftHalf",
         {5, -10, 0},
         {5, 20, 0},
         true,
         true,
         {{0, 0, 0}, {5, 0, 0}, {5, 10, 0}, {0, 10, 0}, {0, 0, 0}}},
        {"RightHalf",
         {5, -10, 0},
         {5, 20, 0},
         false,
         true,
         {{5, 0, 0}, {10, 0, 0}, {10, 10, 0}, {5, 10, 0}, {5, 0, 0}}},
        // A line beside the square: all of it is left, n - 1 distinct points plus the closing copy.
        {"MissKeepsAll",
         {20, -10, 0},
         {20, 20, 0},
         true,
         false,
         {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}},
        {"MissKeepsNothing", {20, -10, 0}, {20, 20, 0}, false, false, {}},
        // A diagonal cut from (10, 0) to (0, 10): corner points lie on the line, so they are not left.
        {"DiagonalLeaf",
         {12, -2, 0},
         {-2, 12, 0},
         true,
         true,
         {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto square = ClosedSquare(0, 0, 10);
        const auto line = DorvCreateLine(c.from, c.to);
        auto result = DorvCreate<DorvFaceClass>(nullptr);
        EXPECT_EQ(square->CutByLine(*line, c.keepLeft, *result), c.cut);
        const std::vector<TPoint3D> points = PointsOf(*result);
        ASSERT_EQ(points.size(), c.expected.size());
        for (size_t i = 0; i < points.size(); ++i) {
            ExpectPoint(points[i], c.expected[i]);
        }
        EXPECT_EQ(square->GetnumberOfFacePoints(), 5) << "the cut face is unchanged";
    }
}

TEST(Face, MergeJoinsAnInnerSquareThroughAnInvisibleBridge)
{
    auto outer = ClosedSquare(0, 0, 100);
    auto inner = MakeFace({{10, 10, 0}, {10, 20, 0}, {20, 20, 0}, {20, 10, 0}, {10, 10, 0}});
    for (int i = 1; i <= 5; ++i) {
        inner->GetFacePoint(i)->SetisHole(true);
    }
    outer->MergeOnClosestPoints(*inner);

    // Closest pair: outer (0, 0), the first outer point, and inner (10, 10), the first of its two
    // copies; no turning needed. 5 + 1 + 2 + 5 + 1 + 2 + 1 = 17 points.
    struct Expected
    {
        TPoint3D point;
        bool visible;
        bool dummy;
        bool isHole;
    };
    const TPoint3D f{0, 0, 0};
    const TPoint3D g{10, 10, 0};
    const Expected expected[] = {
        {f, true, false, false},
        {{100, 0, 0}, true, false, false},
        {{100, 100, 0}, true, false, false},
        {{0, 100, 0}, true, false, false},
        {f, true, false, false},
        {f, true, false, false}, // closes the outer loop
        {f, false, true, false}, // bridge out
        {g, false, true, false}, //
        {g, true, false, true},
        {{10, 20, 0}, true, false, true},
        {{20, 20, 0}, true, false, true},
        {{20, 10, 0}, true, false, true},
        {g, true, false, true},
        {g, true, false, false}, // closes the inner loop
        {g, false, true, false}, // bridge back
        {f, false, true, false}, //
        {f, true, false, false},
    };
    ASSERT_EQ(outer->GetnumberOfFacePoints(), 17);
    for (int i = 1; i <= 17; ++i) {
        SCOPED_TRACE(i);
        const DorvFacePointClass* point = outer->GetFacePoint(i);
        const Expected& e = expected[i - 1];
        EXPECT_EQ(point->Getpoint(), e.point);
        EXPECT_EQ(point->Getvisible(), e.visible);
        EXPECT_EQ(point->Getdummy(), e.dummy);
        EXPECT_EQ(point->GetisHole(), e.isHole);
    }
}

TEST(Face, MergeTurnsBothFacesToTheirClosestPoints)
{
    auto outer = ClosedSquare(0, 0, 100);
    auto inner = ClosedSquare(80, 80, 10);
    outer->MergeOnClosestPoints(*inner);
    // Outer (100, 100) is its third point, inner (90, 90) its third: both lists turned twice.
    EXPECT_EQ(inner->GetFacePoint(1)->Getpoint(), (TPoint3D{90, 90, 0}));
    EXPECT_EQ(inner->GetFacePoint(2)->Getpoint(), (TPoint3D{80, 90, 0}));
    ASSERT_EQ(outer->GetnumberOfFacePoints(), 17);
    EXPECT_EQ(outer->GetFacePoint(1)->Getpoint(), (TPoint3D{100, 100, 0}));
    EXPECT_EQ(outer->GetFacePoint(5)->Getpoint(), (TPoint3D{100, 0, 0}));
    EXPECT_EQ(outer->GetFacePoint(6)->Getpoint(), (TPoint3D{100, 100, 0}));
    EXPECT_EQ(outer->GetFacePoint(8)->Getpoint(), (TPoint3D{90, 90, 0}));
    EXPECT_EQ(outer->GetFacePoint(9)->Getpoint(), (TPoint3D{90, 90, 0}));
    EXPECT_EQ(outer->GetFacePoint(17)->Getpoint(), (TPoint3D{100, 100, 0}));
}

TEST(Face, MergeWithAnEmptyFace)
{
    auto empty = DorvCreate<DorvFaceClass>(nullptr);
    auto other = MakeFace({{1, 2, 3}, {4, 5, 6}});
    other->GetFacePoint(2)->Setlocked(true);
    other->GetFacePoint(2)->Setvisible(false);
    empty->MergeOnClosestPoints(*other);
    ASSERT_EQ(empty->GetnumberOfFacePoints(), 2) << "copies only, no bridge";
    EXPECT_TRUE(empty->GetFacePoint(2)->Getlocked());
    EXPECT_FALSE(empty->GetFacePoint(2)->Getvisible());

    auto nothing = DorvCreate<DorvFaceClass>(nullptr);
    other->MergeOnClosestPoints(*nothing);
    EXPECT_EQ(other->GetnumberOfFacePoints(), 2);
}

TEST(Face, SortsPointsAboutTheCentroidByAngleThenFarthestFirst)
{
    // Centroid (4.4, 4.4). Angles of (c.y - y, c.x - x): (0, 0) and (2, 2) both 45 degrees, (0, 10)
    // atan2(4.4, -5.6) = 141.84, (10, 10) 225, (10, 0) atan2(-5.6, 4.4) = 308.16.
    auto face = MakeFace({{10, 0, 0}, {2, 2, 0}, {0, 10, 0}, {10, 10, 0}, {0, 0, 0}});
    face->SortPointsXY1();
    EXPECT_EQ(PointsOf(*face),
              (std::vector<TPoint3D>{{0, 0, 0}, {2, 2, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}}));
    EXPECT_NEAR(face->GetFacePoint(1)->Getangle(), 45, 1e-9);
    EXPECT_NEAR(face->GetFacePoint(1)->Getdistance(), 4.4 * std::sqrt(2.0), 1e-5);
    EXPECT_NEAR(face->GetFacePoint(3)->Getangle(), 180 - std::atan(4.4 / 5.6) * 180 / std::numbers::pi, 1e-4);

    auto empty = DorvCreate<DorvFaceClass>(nullptr);
    empty->SortPointsXY1();
    EXPECT_EQ(empty->GetnumberOfFacePoints(), 0);
}
