#include <gtest/gtest.h>

#include "common/core/geometry_types.h"

#include <QRect>

#include <array>
#include <limits>
#include <ostream>

void PrintTo(const TDorvRectF& r, std::ostream* os)
{
    *os << "(L " << r.Left << ", T " << r.Top << ", R " << r.Right << ", B " << r.Bottom << ")";
}

void PrintTo(const TDorvVolumeF& v, std::ostream* os)
{
    *os << "(L " << v.Left << ", T " << v.Top << ", F " << v.Front << ", R " << v.Right << ", B " << v.Bottom
        << ", Bk " << v.Back << ")";
}

namespace {

// The empty markers that objects without extents report; their sides are inverted.
const TDorvRectF markerRect = TDorvRectF::Create(100000, -100000, -100000, 100000);
const TDorvVolumeF markerVolume = TDorvVolumeF::Create(100000, -100000, -100000, -100000, 100000, 100000);

void ExpectSidesExactly(const TDorvRectF& actual, const TDorvRectF& expected)
{
    EXPECT_FLOAT_EQ(actual.Left, expected.Left);
    EXPECT_FLOAT_EQ(actual.Top, expected.Top);
    EXPECT_FLOAT_EQ(actual.Right, expected.Right);
    EXPECT_FLOAT_EQ(actual.Bottom, expected.Bottom);
}

} // namespace

TEST(SameSingle, ComparesRelativeToTheLargerMagnitude)
{
    struct Case
    {
        float a;
        float b;
        bool same;
    };
    // The tolerance is 1.25e-6 of the larger magnitude: 1.25e-6 at 1, 12.5 at 1e7.
    const std::array cases{
        Case{1.0f, 1.0000005f, true},  // apart by about 4.8e-7
        Case{1.0f, 1.01f, false},      // apart by 1e-2
        Case{-1.0f, -1.000001f, true}, // apart by about 9.5e-7
        Case{1.0f, -1.0f, false},      //
        Case{1e7f, 1e7f + 10, true},   // 10 <= 12.5
        Case{1e7f, 1e7f + 14, false},  // 14 > 12.5
        Case{0.0f, 0.0f, true},        // both 0: the absolute floor applies
        Case{0.0f, 1e-37f, false},     // 1e-37 > 1.25e-6 * 1e-37
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(SameSingle(c.a, c.b), c.same);
        EXPECT_EQ(SameSingle(c.b, c.a), c.same) << "the rule is symmetric";
    }
}

TEST(TDorvRect, CreateSetsTabToZeroAndCopyKeepsIt)
{
    TDorvRect r = TDorvRect::Create(1, 2, 3, 4);
    EXPECT_EQ(r.Tab, 0);
    EXPECT_EQ(r.Left, 1);
    EXPECT_EQ(r.Top, 2);
    EXPECT_EQ(r.Right, 3);
    EXPECT_EQ(r.Bottom, 4);

    r.Tab = 7;
    const TDorvRect copy = TDorvRect::Create(r, true);
    EXPECT_EQ(copy.Tab, 7);
    // Top 2 < Bottom 4, so normalising swaps them.
    EXPECT_EQ(copy.Top, 4);
    EXPECT_EQ(copy.Bottom, 2);
    EXPECT_EQ(TDorvRect::Create(r, false).Top, 2);
}

TEST(TDorvRect, NormalizeSwapsInvertedSides)
{
    TDorvRect r = TDorvRect::Create(10, 0, 0, 5);
    r.NormalizeRect();
    EXPECT_EQ(r.Left, 0);
    EXPECT_EQ(r.Top, 5);
    EXPECT_EQ(r.Right, 10);
    EXPECT_EQ(r.Bottom, 0);
    EXPECT_EQ(r.Width(), 10);
    EXPECT_EQ(r.Height(), 5);
    EXPECT_EQ(r.TopLeft().X, 0);
    EXPECT_EQ(r.TopLeft().Y, 5);
    EXPECT_EQ(r.BottomRight().X, 10);
    EXPECT_EQ(r.BottomRight().Y, 0);
}

TEST(TDorvRect, WidthAndHeightSaturateInsteadOfOverflowing)
{
    constexpr int32_t lowest = std::numeric_limits<int32_t>::min();
    constexpr int32_t highest = std::numeric_limits<int32_t>::max();
    const TDorvRect wide = TDorvRect::Create(lowest, highest, highest, lowest);
    EXPECT_EQ(wide.Width(), highest);
    EXPECT_EQ(wide.Height(), highest);
    const TDorvRect inverted = TDorvRect::Create(highest, lowest, lowest, highest);
    EXPECT_EQ(inverted.Width(), lowest);
    EXPECT_EQ(inverted.Height(), lowest);
}

TEST(TDorvRect, CreateFromPlatformRectangleTakesSidesOnePastTheLastPixel)
{
    const QRect platform(2, 3, 10, 20); // x 2..11, y 3..22
    const TDorvRect r = TDorvRect::Create(platform, false);
    EXPECT_EQ(r.Tab, 0);
    EXPECT_EQ(r.Left, 2);
    EXPECT_EQ(r.Top, 3);
    EXPECT_EQ(r.Right, 12);
    EXPECT_EQ(r.Bottom, 23);
    EXPECT_EQ(r.Width(), platform.width());

    const TDorvRect normalized = TDorvRect::Create(platform, true);
    EXPECT_EQ(normalized.Top, 23);
    EXPECT_EQ(normalized.Bottom, 3);
}

TEST(TDorvRectF, CreateFromCornersAndNormalize)
{
    const TDorvRectF raw = TDorvRectF::Create(TPointF{10, 0}, TPointF{0, 5}, false);
    ExpectSidesExactly(raw, {10, 0, 0, 5});
    const TDorvRectF normalized = TDorvRectF::Create(TPointF{10, 0}, TPointF{0, 5}, true);
    ExpectSidesExactly(normalized, {0, 5, 10, 0});
    EXPECT_FLOAT_EQ(normalized.Width(), 10);
    EXPECT_FLOAT_EQ(normalized.Height(), 5);
    EXPECT_FLOAT_EQ(normalized.TopLeft().Y, 5);
    EXPECT_FLOAT_EQ(normalized.BottomRight().X, 10);
}

TEST(TDorvRectF, IsEmpty)
{
    struct Case
    {
        const char* what;
        TDorvRectF rect;
        bool empty;
    };
    const std::array cases{
        Case{"left and right the same", TDorvRectF::Create(1, 10, 1.0000005f, 0), true},
        Case{"right just past left", TDorvRectF::Create(1, 10, 1.01f, 0), false},
        Case{"left beyond right", TDorvRectF::Create(5, 10, 1, 0), true},
        Case{"top below bottom", TDorvRectF::Create(0, 0, 10, 10), true},
        Case{"top and bottom the same", TDorvRectF::Create(0, 10.000005f, 10, 10), true},
        Case{"ordinary", TDorvRectF::Create(0, 10, 20, 0), false},
        Case{"empty marker", markerRect, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.rect.IsEmpty(), c.empty);
    }
}

TEST(TDorvRectF, EqualityUsesTheSameValueRule)
{
    const TDorvRectF r = TDorvRectF::Create(0, 10, 20, 0);
    // 20.000002 is one part in ten million above 20, far inside 1.25e-6 * 20 = 2.5e-5.
    EXPECT_TRUE(r == TDorvRectF::Create(0, 10, 20.000002f, 0));
    EXPECT_FALSE(r != TDorvRectF::Create(0, 10, 20.000002f, 0));
    EXPECT_FALSE(r == TDorvRectF::Create(0, 10, 20.01f, 0));
    EXPECT_TRUE(r != TDorvRectF::Create(0, 10.01f, 20, 0));
}

TEST(TDorvRectF, ContainsIncludesLowerSidesOnly)
{
    struct Case
    {
        TPointF point;
        bool inside;
    };
    const TDorvRectF r = TDorvRectF::Create(0, 10, 10, 0);
    const std::array cases{
        Case{{0, 0}, true},   Case{{5, 9.99f}, true},   Case{{10, 5}, false},
        Case{{5, 10}, false}, Case{{-0.01f, 5}, false}, Case{{5, -0.01f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.point.X << ", " << c.point.Y << ")");
        EXPECT_EQ(r.Contains(c.point), c.inside);
    }
    // A lower bound also holds for a value the same as it: 1 - 5e-7 is the same as 1.
    const TDorvRectF fromOne = TDorvRectF::Create(1, 10, 10, 1);
    EXPECT_TRUE(fromOne.Contains({0.9999995f, 5}));
    EXPECT_TRUE(fromOne.Contains({5, 0.9999995f}));
    EXPECT_FALSE(fromOne.Contains({0.99f, 5}));
}

TEST(TDorvRectF, UnionOfTwoRectangles)
{
    struct Case
    {
        const char* what;
        TDorvRectF r1;
        TDorvRectF r2;
        TDorvRectF expected;
        bool nonEmpty;
    };
    const TDorvRectF real = TDorvRectF::Create(0, 10, 20, 0);
    const std::array cases{
        Case{"marker replaced in one step", markerRect, real, real, true},
        Case{"two markers give zeros", markerRect, markerRect, {0, 0, 0, 0}, false},
        Case{"empty second leaves the first", real, markerRect, real, true},
        Case{"overlapping grow", real, TDorvRectF::Create(10, 30, 40, 5), TDorvRectF::Create(0, 30, 40, 0),
             true},
        Case{"disjoint span both", real, TDorvRectF::Create(-30, -5, -20, -8),
             TDorvRectF::Create(-30, 10, 20, -8), true},
        // An empty first rectangle takes no part: the zeroed rectangle an empty union leaves behind must not
        // pull the extents to the origin.
        Case{"zeroed first takes no part",
             {0, 0, 0, 0},
             TDorvRectF::Create(100, 200, 300, 150),
             TDorvRectF::Create(100, 200, 300, 150),
             true},
        // Extents beyond the marker's 100000 bounds (a 150 m building in millimetres) are kept whole.
        Case{"beyond the marker bounds", markerRect, TDorvRectF::Create(150000, 10, 160000, 0),
             TDorvRectF::Create(150000, 10, 160000, 0), true},
        Case{"two inverted give zeros", TDorvRectF::Create(5, 0, 1, 10), {0, 0, 0, 0}, {0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool nonEmpty = !c.nonEmpty;
        ExpectSidesExactly(TDorvRectF::Union(c.r1, c.r2, &nonEmpty), c.expected);
        EXPECT_EQ(nonEmpty, c.nonEmpty);

        TDorvRectF inPlace = c.r1;
        EXPECT_EQ(inPlace.Union(c.r2), c.nonEmpty);
        ExpectSidesExactly(inPlace, c.expected);
    }
}

TEST(TDorvRectF, AccumulatingFromTheMarkerIgnoresObjectsWithoutExtent)
{
    TDorvRectF extent = markerRect;
    EXPECT_FALSE(extent.Union(TDorvRectF::Create(3, 4, 3, 4))); // a single point has no area
    EXPECT_TRUE(extent.Union(TDorvRectF::Create(100, 200, 300, 150)));
    EXPECT_TRUE(extent.Union(markerRect));
    EXPECT_TRUE(extent.Union(TDorvRectF::Create(250, 175, 400, 160)));
    ExpectSidesExactly(extent, TDorvRectF::Create(100, 200, 400, 150));
}

TEST(TDorvRectF, BoundingRectangleOfPoints)
{
    ExpectSidesExactly(TDorvRectF::Union(std::span<const TPointF>{}), {0, 0, 0, 0});
    const std::array single{TPointF{3, 4}};
    ExpectSidesExactly(TDorvRectF::Union(single), TDorvRectF::Create(3, 4, 3, 4));
    const std::array several{TPointF{1, 5}, TPointF{-2, 3}, TPointF{4, -1}};
    ExpectSidesExactly(TDorvRectF::Union(several), TDorvRectF::Create(-2, 5, 4, -1));
}

TEST(TDorvVolumeF, CreateFromCornersAndNormalize)
{
    const TPoint3D p1{10, 0, -5};
    const TPoint3D p2{0, 5, 5};
    EXPECT_EQ(TDorvVolumeF::Create(p1, p2, false), TDorvVolumeF::Create(10, 0, -5, 0, 5, 5));
    const TDorvVolumeF normalized = TDorvVolumeF::Create(p1, p2, true);
    EXPECT_EQ(normalized, TDorvVolumeF::Create(0, 5, 5, 10, 0, -5));
    EXPECT_EQ(normalized.TopLeftFront(), (TPoint3D{0, 5, 5}));
    EXPECT_EQ(normalized.BottomRightBack(), (TPoint3D{10, 0, -5}));
    EXPECT_EQ(TDorvVolumeF::Empty(), TDorvVolumeF::Create(0, 0, 0, 0, 0, 0));
}

TEST(TDorvVolumeF, IsEmpty)
{
    struct Case
    {
        const char* what;
        TDorvVolumeF volume;
        bool empty;
    };
    const std::array cases{
        Case{"flat in depth", TDorvVolumeF::Create(0, 5, 0, 10, 0, 0), false},
        Case{"flat in two directions", TDorvVolumeF::Create(0, 5, 3, 0, 5, 0), false},
        Case{"solid", TDorvVolumeF::Create(0, 5, 5, 10, 0, 0), false},
        Case{"all three pairs the same", TDorvVolumeF::Create(1, 1, 1, 1.0000005f, 1, 1), true},
        Case{"all zero", TDorvVolumeF::Empty(), true},
        Case{"left beyond right", TDorvVolumeF::Create(10, 5, 5, 0, 0, 0), true},
        Case{"top below bottom", TDorvVolumeF::Create(0, 0, 5, 10, 5, 0), true},
        Case{"front behind back", TDorvVolumeF::Create(0, 5, 0, 10, 0, 5), true},
        Case{"empty marker", markerVolume, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.volume.IsEmpty(), c.empty);
    }
}

TEST(TDorvVolumeF, UnionOfTwoVolumes)
{
    struct Case
    {
        const char* what;
        TDorvVolumeF v1;
        TDorvVolumeF v2;
        TDorvVolumeF expected;
        bool nonEmpty;
    };
    const TDorvVolumeF real = TDorvVolumeF::Create(0, 5, 5, 10, 0, 0);
    const TDorvVolumeF far = TDorvVolumeF::Create(100, 200, 300, 150, 150, 250);
    const std::array cases{
        Case{"two markers keep the marker", markerVolume, markerVolume, markerVolume, false},
        Case{"marker replaced in one step", markerVolume, real, real, true},
        Case{"empty second leaves the first", real, markerVolume, real, true},
        Case{"both grow", real, TDorvVolumeF::Create(-5, 10, 2, 3, 1, -7),
             TDorvVolumeF::Create(-5, 10, 5, 10, 0, -7), true},
        // An all-zero volume is empty and takes no part; it must not pull the extents to the origin.
        Case{"zero volume takes no part", TDorvVolumeF::Empty(), far, far, true},
        Case{"beyond the marker bounds", markerVolume, TDorvVolumeF::Create(150000, 10, 10, 160000, 0, 0),
             TDorvVolumeF::Create(150000, 10, 10, 160000, 0, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool nonEmpty = !c.nonEmpty;
        EXPECT_EQ(TDorvVolumeF::Union(c.v1, c.v2, &nonEmpty), c.expected);
        EXPECT_EQ(nonEmpty, c.nonEmpty);

        TDorvVolumeF inPlace = c.v1;
        EXPECT_EQ(inPlace.Union(c.v2), c.nonEmpty);
        EXPECT_EQ(inPlace, c.expected);
    }
}

TEST(TDorvVolumeF, BoundingVolumeOfPoints)
{
    EXPECT_EQ(TDorvVolumeF::Union(std::span<const TPoint3D>{}), TDorvVolumeF::Empty());
    const std::array points{TPoint3D{1, 2, 3}, TPoint3D{-1, 5, 0}, TPoint3D{0, 3, 1}};
    EXPECT_EQ(TDorvVolumeF::Union(points), TDorvVolumeF::Create(-1, 5, 3, 1, 2, 0));
}

TEST(TPoint3D, IndexesComponentsAndAdds)
{
    TPoint3D p{1, 2, 3};
    EXPECT_EQ(p.V(0), 1);
    EXPECT_EQ(p.V(1), 2);
    EXPECT_EQ(p.V(2), 3);
    p.V(1) = 7;
    EXPECT_EQ(p.Y, 7);
    EXPECT_EQ((p + TPoint3D{0.5f, -7, 1}), (TPoint3D{1.5f, 0, 4}));
}
