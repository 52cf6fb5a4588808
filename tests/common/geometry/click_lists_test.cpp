#include <gtest/gtest.h>

#include "base/dorv_exception.h"
#include "common/core/geometry_math.h"
#include "common/core/object_list.h"
#include "common/geometry/click_lists.h"

#include <QObject>

#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Every expected result below is worked by hand from the crossing rule: an edge from (xi, yi) to (xj, yj)
// counts when yi <= py < yj or yj <= py < yi and its crossing x = xi + (xj - xi)(py - yi)/(yj - yi) lies
// strictly right of px; the point is inside when an odd number of edges count. Pixel y grows downward.

namespace {

using Points = std::vector<TPointI>;

// Square (0, 0), (10, 0), (10, 10), (0, 10).
const Points square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
// Right triangle with its long side on x + y = 10.
const Points triangle{{0, 0}, {10, 0}, {0, 10}};
// A U: 30 x 30 with the notch 10 <= x <= 20, 10 <= y <= 30 cut out of its bottom.
const Points uShape{{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}};
// Diamond whose side and corner vertices lie on the rays of presses at y = 5.
const Points diamond{{5, 0}, {10, 5}, {5, 10}, {0, 5}};
// Bow tie: the two sides cross at (5, 5); even-odd gives the left lobe (0,0)-(5,5)-(0,10) and the right lobe
// (10,0)-(5,5)-(10,10).
const Points bowTie{{0, 0}, {10, 10}, {10, 0}, {0, 10}};
// A triangle reaching far outside the control, with its long side on x + y = 0; the crossing products reach
// 2.8e10, beyond the int32 range.
const Points largeTriangle{{-100000, -100000}, {100000, -100000}, {-100000, 100000}};

struct ClickCase
{
    const char* name;
    const Points* polygon;
    TPointI press;
    bool inside;
};

const ClickCase clickCases[] = {
    {"SquareCentre", &square, {5, 5}, true},
    // (0, 5): the left side crosses at x = 0, not right of 0; the right side at 10 counts: one, inside.
    {"SquareLeftEdge", &square, {0, 5}, true},
    // (10, 5): the right side crosses at 10, not right of 10; the left side at 0 does not either: none.
    {"SquareRightEdge", &square, {10, 5}, false},
    // (5, 0): both sides own y = 0 (their smaller y); only the right side at x = 10 lies right of 5.
    {"SquareTopEdge", &square, {5, 0}, true},
    // (5, 10): y = 10 is the larger end of both sides, so no edge counts.
    {"SquareBottomEdge", &square, {5, 10}, false},
    {"SquareTopLeftVertex", &square, {0, 0}, true},
    {"SquareTopRightVertex", &square, {10, 0}, false},
    {"SquareBottomRightVertex", &square, {10, 10}, false},
    {"SquareBottomLeftVertex", &square, {0, 10}, false},
    {"SquareLeftOfIt", &square, {-1, 5}, false}, // both sides right of it: two, outside
    {"SquareRightOfIt", &square, {11, 5}, false},
    {"SquareAboveIt", &square, {5, -1}, false},
    {"SquareBelowIt", &square, {5, 11}, false},
    // At y = 5 the long side crosses at x = 10 + (0 - 10)(5 - 0)/(10 - 0) = 5.
    {"TriangleInside", &triangle, {4, 5}, true},
    {"TriangleOnLongSide", &triangle, {5, 5}, false},
    {"TriangleBeyondLongSide", &triangle, {6, 5}, false},
    // At y = 20 the sides at x = 30, 20, 10 and 0 span it: from (15, 20) two lie right (outside), from
    // (5, 20) three (inside).
    {"UShapeNotch", &uShape, {15, 20}, false},
    {"UShapeLeftLeg", &uShape, {5, 20}, true},
    {"UShapeRightLeg", &uShape, {25, 20}, true},
    // At y = 5 only the outer sides span (the notch sides start at y = 10): one right of 15, inside.
    {"UShapeAboveNotch", &uShape, {15, 5}, true},
    // (2, 5): the ray meets vertex (10, 5); the side from (5, 0) ends there and does not own y = 5, the side
    // to (5, 10) starts there and does, so the vertex counts once; the left-hand side crosses at 0: inside.
    {"DiamondRayThroughVertex", &diamond, {2, 5}, true},
    // (-1, 5): the crossings at 10 and 0 both lie to the right: two, outside.
    {"DiamondLeftOfLeftVertex", &diamond, {-1, 5}, false},
    {"DiamondLeftVertex", &diamond, {0, 5}, true},
    {"DiamondRightVertex", &diamond, {10, 5}, false},
    // (5, 0): both sides from the top vertex own y = 0 but cross at x = 5, not right of 5: a one-pixel row
    // has no inside.
    {"DiamondTopVertex", &diamond, {5, 0}, false},
    {"DiamondBottomVertex", &diamond, {5, 10}, false},
    // (1, 5): crossings at 5 (diagonal), 5 (other diagonal) and 10 (right side) lie right: three, inside.
    {"BowTieLeftLobe", &bowTie, {1, 5}, true},
    {"BowTieRightLobe", &bowTie, {9, 5}, true},
    // (5, 2): crossings at 8 and 10 lie right, the one at 2 does not: two, outside.
    {"BowTieBetweenLobes", &bowTie, {5, 2}, false},
    // At y = 40000 the long side crosses at 100000 + (-200000)(140000)/200000 = -40000.
    {"LargeTriangleInside", &largeTriangle, {-50000, 40000}, true},
    {"LargeTriangleOutside", &largeTriangle, {-30000, 40000}, false},
};

void PrintTo(const ClickCase& c, std::ostream* os)
{
    *os << c.name << " (" << c.press.X << ", " << c.press.Y << ")";
}

class ClickPolyClicked : public ::testing::TestWithParam<ClickCase>
{};

} // namespace

TEST_P(ClickPolyClicked, FollowsTheCrossingRule)
{
    const ClickCase& c = GetParam();
    const auto poly = ClickPolyClass::Create(*c.polygon);
    EXPECT_EQ(poly->Clicked(c.press.X, c.press.Y), c.inside);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClickPolyClicked, ::testing::ValuesIn(clickCases),
                         [](const ::testing::TestParamInfo<ClickCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

TEST(ClickPoly, KeepsItsPointsAndID)
{
    const auto poly = ClickPolyClass::CreateID(triangle, 42);
    EXPECT_EQ(poly->pointCount, 3);
    ASSERT_EQ(poly->pts.size(), 3u);
    EXPECT_EQ(poly->pts[1].X, 10);
    EXPECT_EQ(poly->pts[2].Y, 10);
    EXPECT_EQ(poly->ID, 42);
    EXPECT_EQ(ClickPolyClass::Create(triangle)->ID, 0);
}

TEST(ClickPoly, RefusesAnEmptyPointList)
{
    try {
        ClickPolyClass::Create(Points{});
        FAIL() << "no exception";
    } catch (const EDorvException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("polygon with no points???  clicked() will explode"));
    }
}

TEST(ClickPoly, DegeneratePolygonsContainNoPoint)
{
    struct Degenerate
    {
        Points polygon;
        TPointI press;
    };
    const Degenerate cases[] = {
        {{{3, 3}}, {3, 3}},                             // one point, pressed on it
        {{{0, 0}, {10, 10}}, {5, 5}},                   // two points, pressed on the segment
        {{{0, 0}, {10, 10}}, {0, 0}},                   // two points, pressed on the first
        {{{0, 0}, {10, 0}, {20, 0}}, {5, 0}},           // collinear, horizontal
        {{{0, 0}, {0, 10}, {0, 20}}, {0, 5}},           // collinear, vertical
        {{{0, 0}, {0, 10}, {0, 20}}, {-1, 5}},          // left of the vertical line: two crossings
        {{{0, 0}, {10, 10}, {20, 20}}, {5, 5}},         // collinear, slanted
        {{{4, 4}, {4, 4}, {4, 4}}, {4, 4}},             // one point repeated
        {{{0, 0}, {10, 0}, {10, 10}, {10, 0}}, {9, 1}}, // a triangle's outline doubled back: no area
    };
    for (const Degenerate& c : cases) {
        const auto poly = ClickPolyClass::Create(c.polygon);
        EXPECT_FALSE(poly->Clicked(c.press.X, c.press.Y)) << c.press.X << ", " << c.press.Y;
        ClickListClass list;
        list.Add(ClickPolyClass::Create(c.polygon));
        EXPECT_EQ(list.clicked(c.press.X, c.press.Y), 0);
    }
}

// The box a list uses to pass over an item must never turn away a press the item itself accepts.
TEST(ClickPoly, BoundsHoldEveryPointInside)
{
    const Points* polygons[] = {&square, &triangle, &uShape, &diamond, &bowTie};
    for (const Points* polygon : polygons) {
        const auto poly = ClickPolyClass::Create(*polygon);
        const TDorvRect bounds = poly->ClickBounds();
        int insideCount = 0;
        for (int32_t y = -5; y <= 35; ++y) {
            for (int32_t x = -5; x <= 35; ++x) {
                if (!PointInPolygon({x, y}, *polygon)) {
                    continue;
                }
                ++insideCount;
                EXPECT_TRUE(bounds.Left <= x && x < bounds.Right && bounds.Top <= y && y < bounds.Bottom)
                    << x << ", " << y;
                EXPECT_TRUE(poly->Clicked(x, y)) << x << ", " << y;
            }
        }
        EXPECT_GT(insideCount, 0);
    }
    // The square's box: x in [0, 10), y in [0, 10), as its edges own their left and top sides only.
    const TDorvRect squareBounds = ClickPolyClass::Create(square)->ClickBounds();
    EXPECT_EQ(squareBounds.Left, 0);
    EXPECT_EQ(squareBounds.Top, 0);
    EXPECT_EQ(squareBounds.Right, 10);
    EXPECT_EQ(squareBounds.Bottom, 10);
}

namespace {

Points Square(int32_t left, int32_t top, int32_t size)
{
    return {{left, top}, {left + size, top}, {left + size, top + size}, {left, top + size}};
}

struct OverlapCase
{
    TPointI press;
    int32_t index; // 1-based item hit, 0 for none
    int32_t id;
};

} // namespace

TEST(ClickList, LastAddedWinsWhereItemsOverlap)
{
    // A: (0,0)-(10,10), ID 7; B, added after it: (5,5)-(15,15), ID 9.
    ClickListClass list;
    EXPECT_EQ(list.Add(ClickPolyClass::CreateID(Square(0, 0, 10), 7)), 1);
    EXPECT_EQ(list.Add(ClickPolyClass::CreateID(Square(5, 5, 10), 9)), 2);
    const OverlapCase cases[] = {
        {{7, 7}, 2, 9},   // in both: the later one
        {{5, 5}, 2, 9},   // B's top-left corner, inside A too
        {{2, 2}, 1, 7},   // in A only
        {{10, 7}, 2, 9},  // A's right side (outside A) inside B
        {{12, 12}, 2, 9}, // in B only
        {{15, 12}, 0, 0}, // B's right side
        {{20, 20}, 0, 0},
    };
    for (const OverlapCase& c : cases) {
        const int32_t index = list.clicked(c.press.X, c.press.Y);
        EXPECT_EQ(index, c.index) << c.press.X << ", " << c.press.Y;
        if (index != 0) {
            EXPECT_EQ(list.clickedID(index), c.id);
        }
    }
}

TEST(ClickList, SharedSideBelongsToTheItemOnItsRight)
{
    // A: (0,0)-(10,10), B: (10,0)-(20,10). The side x = 10 is A's right side and B's left side, so a press
    // on it is B's whichever was added last.
    for (const bool bFirst : {false, true}) {
        ClickListClass list;
        list.Add(ClickPolyClass::CreateID(bFirst ? Square(10, 0, 10) : Square(0, 0, 10), bFirst ? 2 : 1));
        list.Add(ClickPolyClass::CreateID(bFirst ? Square(0, 0, 10) : Square(10, 0, 10), bFirst ? 1 : 2));
        EXPECT_EQ(list.clickedID(list.clicked(10, 5)), 2) << bFirst;
        EXPECT_EQ(list.clickedID(list.clicked(9, 5)), 1) << bFirst;
    }
}

TEST(ClickList, EmptyItemsKeepTheirPlaceAndAreSkipped)
{
    ClickListClass list;
    list.Add(ClickPolyClass::CreateID(square, 3));
    EXPECT_EQ(list.Add(nullptr), 2);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetClick(2), nullptr);
    EXPECT_EQ(list.clickedID(2), 0); // owners ignore IDs of 0 or less
    EXPECT_EQ(list.clicked(5, 5), 1);
}

namespace {

// A click item that gives no box of its own: a disc of radius 5 about (100, 100) that counts its calls.
class DiscClick : public ClickClass
{
public:
    mutable int calls = 0;
    bool Clicked(int32_t x, int32_t y) const override
    {
        ++calls;
        const double dx = x - 100.0;
        const double dy = y - 100.0;
        return dx * dx + dy * dy <= 25;
    }
};

} // namespace

TEST(ClickList, ItemWithoutABoxIsAlwaysAsked)
{
    ClickListClass list;
    auto disc = std::make_unique<DiscClick>();
    const DiscClick& discRef = *disc;
    list.Add(std::move(disc));
    EXPECT_EQ(list.clicked(103, 104), 1); // 3^2 + 4^2 = 25: on the rim
    EXPECT_EQ(list.clicked(104, 104), 0); // 32 > 25
    EXPECT_EQ(list.clicked(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min()), 0);
    EXPECT_EQ(list.clicked(std::numeric_limits<int32_t>::max() - 1, 0), 0);
    EXPECT_EQ(discRef.calls, 4);
}

TEST(ClickList, IndexOutsideTheListRaisesTheListError)
{
    ClickListClass list;
    list.Add(ClickPolyClass::CreateID(square, 3));
    EXPECT_EQ(list.GetClick(1)->ID, 3);
    for (const int32_t index : {0, -1, 2}) {
        EXPECT_THROW(list.GetClick(index), EListError) << index;
        EXPECT_THROW(list.clickedID(index), EListError) << index;
    }
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.clicked(5, 5), 0);
}

namespace {

// Records what the click lists raise.
struct EventRecorder
{
    struct Clicked
    {
        QObject* sender;
        Qt::MouseButton button;
        Qt::KeyboardModifiers shift;
        int32_t listIndex;
        int32_t clickThing;
        int32_t x;
        int32_t y;
    };
    std::vector<Clicked> clicked;
    int nothingClicked = 0;

    void Attach(DorvClickListsClass& lists)
    {
        lists.OnClicked = [this](QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                 int32_t listIndex, int32_t clickThing, int32_t x, int32_t y) {
            clicked.push_back({sender, button, shift, listIndex, clickThing, x, y});
        };
        lists.OnNothingClicked = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers) {
            ++nothingClicked;
        };
    }
};

// Stands in for the paint box as the events' sender.
QObject paintBox;
QObject* const sender = &paintBox;

} // namespace

TEST(ClickLists, HigherListWinsWhateverWasDrawnLater)
{
    DorvClickListsClass lists;
    EventRecorder recorder;
    recorder.Attach(lists);
    lists.ClickListAdd(5, ClickPolyClass::CreateID(square, 50));
    lists.ClickListAdd(2, ClickPolyClass::CreateID(square, 20)); // same place, drawn later
    lists.ClickListAdd(2, ClickPolyClass::CreateID(Square(20, 0, 10), 21));

    lists.CheckClicked(sender, Qt::LeftButton, Qt::ShiftModifier, false, 5, 5);
    ASSERT_EQ(recorder.clicked.size(), 1u);
    const EventRecorder::Clicked& hit = recorder.clicked[0];
    EXPECT_EQ(hit.sender, sender);
    EXPECT_EQ(hit.button, Qt::LeftButton);
    EXPECT_EQ(hit.shift, Qt::KeyboardModifiers(Qt::ShiftModifier));
    EXPECT_EQ(hit.listIndex, 5);
    EXPECT_EQ(hit.clickThing, 1);
    EXPECT_EQ(hit.x, 5);
    EXPECT_EQ(hit.y, 5);
    EXPECT_EQ(lists.ClickedID(hit.listIndex, hit.clickThing), 50);

    // Only list 2 lies under (25, 5): its second item.
    lists.CheckClicked(sender, Qt::RightButton, Qt::NoModifier, false, 25, 5);
    ASSERT_EQ(recorder.clicked.size(), 2u);
    EXPECT_EQ(recorder.clicked[1].listIndex, 2);
    EXPECT_EQ(recorder.clicked[1].clickThing, 2);
    EXPECT_EQ(lists.ClickedID(2, 2), 21);
    EXPECT_EQ(recorder.nothingClicked, 0);
}

TEST(ClickLists, MissRaisesNothingClicked)
{
    DorvClickListsClass lists;
    EventRecorder recorder;
    recorder.Attach(lists);
    lists.ClickListAdd(1, ClickPolyClass::CreateID(square, 1));
    lists.CheckClicked(sender, Qt::LeftButton, Qt::NoModifier, false, 10, 5); // the right side: outside
    EXPECT_TRUE(recorder.clicked.empty());
    EXPECT_EQ(recorder.nothingClicked, 1);
}

TEST(ClickLists, PressAfterClearFindsNothing)
{
    DorvClickListsClass lists;
    EventRecorder recorder;
    recorder.Attach(lists);
    lists.ClickListAdd(3, ClickPolyClass::CreateID(square, 1));
    lists.ClickListClear();
    EXPECT_EQ(lists.Count(), 0);
    lists.CheckClicked(sender, Qt::LeftButton, Qt::NoModifier, false, 5, 5);
    EXPECT_TRUE(recorder.clicked.empty());
    EXPECT_EQ(recorder.nothingClicked, 1);
    EXPECT_THROW(lists.ClickedID(3, 1), EListError);
}

TEST(ClickLists, DoubleClickRaisesNeitherEvent)
{
    DorvClickListsClass lists;
    EventRecorder recorder;
    recorder.Attach(lists);
    lists.ClickListAdd(1, ClickPolyClass::CreateID(square, 1));
    lists.CheckClicked(sender, Qt::LeftButton, Qt::NoModifier, true, 5, 5);  // on the square
    lists.CheckClicked(sender, Qt::LeftButton, Qt::NoModifier, true, 50, 5); // beside it
    EXPECT_TRUE(recorder.clicked.empty());
    EXPECT_EQ(recorder.nothingClicked, 0);
}

TEST(ClickLists, UnassignedEventsAreNotRaised)
{
    DorvClickListsClass lists;
    lists.ClickListAdd(1, ClickPolyClass::CreateID(square, 1));
    lists.CheckClicked(sender, Qt::LeftButton, Qt::NoModifier, false, 5, 5);
    lists.CheckClicked(sender, Qt::LeftButton, Qt::NoModifier, false, 50, 5);
    EXPECT_EQ(lists.HitTest(5, 5).listIndex, 1);
}

TEST(ClickLists, AddingToAHigherListLeavesTheLowerOnesEmpty)
{
    DorvClickListsClass lists;
    EventRecorder recorder;
    recorder.Attach(lists);
    lists.ClickListAdd(4, ClickPolyClass::CreateID(square, 8));
    EXPECT_EQ(lists.Count(), 4);
    for (const int32_t listIndex : {1, 2, 3}) {
        EXPECT_EQ(lists.ClickList(listIndex), nullptr) << listIndex;
        EXPECT_THROW(lists.ClickedID(listIndex, 1), EListError) << listIndex;
    }
    ASSERT_NE(lists.ClickList(4), nullptr);
    EXPECT_EQ(lists.ClickList(4)->Count(), 1);

    lists.CheckClicked(sender, Qt::LeftButton, Qt::NoModifier, false, 5, 5);
    ASSERT_EQ(recorder.clicked.size(), 1u);
    EXPECT_EQ(recorder.clicked[0].listIndex, 4);
    EXPECT_EQ(lists.ClickedID(4, recorder.clicked[0].clickThing), 8);
    lists.CheckClicked(sender, Qt::LeftButton, Qt::NoModifier, false, 50, 5);
    EXPECT_EQ(recorder.nothingClicked, 1);

    // A lower list made later fills its empty entry without shortening the entries.
    lists.ClickListAdd(2, ClickPolyClass::CreateID(Square(20, 0, 10), 3));
    EXPECT_EQ(lists.Count(), 4);
    EXPECT_EQ(lists.HitTest(25, 5).listIndex, 2);
}

TEST(ClickLists, ListIndexBelowOneIsNotClickable)
{
    DorvClickListsClass lists;
    lists.ClickListAdd(0, ClickPolyClass::CreateID(square, 1));
    lists.ClickListAdd(-1, ClickPolyClass::CreateID(square, 2));
    EXPECT_EQ(lists.Count(), 0);
    EXPECT_EQ(lists.HitTest(5, 5).listIndex, 0);
    EXPECT_EQ(lists.ClickList(0), nullptr);
    EXPECT_EQ(lists.ClickList(-1), nullptr);
    EXPECT_THROW(lists.ClickedID(0, 1), EListError);
}

TEST(ClickLists, ListIndexBeyondTheListSizeRaises)
{
    DorvClickListsClass lists;
    EXPECT_THROW(
        lists.ClickListAdd(DorvClickListsClass::MaxListSize + 1, ClickPolyClass::CreateID(square, 1)),
        EListError);
    EXPECT_EQ(lists.Count(), 0);
}

// The quick pass over the kept boxes must find exactly what asking every item would find.
TEST(ClickLists, HitTestAgreesWithAskingEveryItem)
{
    DorvClickListsClass lists;
    const Points* shapes[] = {&square, &triangle, &diamond, &bowTie, &uShape};
    int32_t id = 0;
    for (int32_t listIndex = 1; listIndex <= 3; ++listIndex) {
        for (int32_t offset = 0; offset < 20; offset += 7) {
            for (const Points* shape : shapes) {
                Points moved = *shape;
                for (TPointI& p : moved) {
                    p.X += offset + listIndex;
                    p.Y += offset;
                }
                lists.ClickListAdd(listIndex, ClickPolyClass::CreateID(moved, ++id));
            }
        }
    }
    for (int32_t y = -2; y <= 52; ++y) {
        for (int32_t x = -2; x <= 52; ++x) {
            TClickHit expected;
            for (int32_t listIndex = lists.Count(); listIndex >= 1 && expected.listIndex == 0; --listIndex) {
                const ClickListClass& list = *lists.ClickList(listIndex);
                for (int32_t i = list.Count(); i >= 1; --i) {
                    if (list.GetClick(i)->Clicked(x, y)) {
                        expected = {listIndex, i};
                        break;
                    }
                }
            }
            const TClickHit hit = lists.HitTest(x, y);
            EXPECT_EQ(hit.listIndex, expected.listIndex) << x << ", " << y;
            EXPECT_EQ(hit.clickThing, expected.clickThing) << x << ", " << y;
        }
    }
}
