#include <gtest/gtest.h>

#include "common/job/click_results.h"

#include <memory>

namespace {

TDorvRect Rect(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    return TDorvRect::Create(left, top, right, bottom);
}

TEST(ClickResult, KeepsItsRectangleAndHasNoParent)
{
    const auto result = DorvCompClickResultClass::CreateClickResult(Rect(10, 20, 110, 40), at_Moment, 3);
    EXPECT_EQ(result->GetsaveData().X1, 10);
    EXPECT_EQ(result->GetsaveData().Y1, 20);
    EXPECT_EQ(result->GetsaveData().X2, 110);
    EXPECT_EQ(result->GetsaveData().Y2, 40);
    EXPECT_EQ(result->GetsaveData().LoadCombination, 3);
    EXPECT_EQ(result->GetresultType(), at_Moment);
    EXPECT_EQ(result->GetParent<DorvObjectClass>(), nullptr);
}

// The rectangle 10..110 x 20..40: the left and top edges are inside, the right and bottom edges not.
TEST(ClickResult, LeftAndTopEdgesAreInsideRightAndBottomAreNot)
{
    struct Case
    {
        int32_t x;
        int32_t y;
        bool inside;
    };
    const Case cases[] = {
        {10, 20, true},  {60, 30, true}, {109, 39, true}, {110, 30, false},
        {60, 40, false}, {9, 30, false}, {60, 19, false}, {110, 40, false},
    };
    const auto comp = DorvCompClickResultClass::CreateClickResult(Rect(10, 20, 110, 40), at_Shear, 2);
    const auto connect =
        DorvConnectClickResultClass::CreateClickResult(Rect(10, 20, 110, 40), crt_BoltShear, 5);
    for (const Case& c : cases) {
        ActionTypeSet action = at_Axial;
        int32_t combination = 0;
        EXPECT_EQ(comp->Clicked(c.x, c.y, action, combination), c.inside) << c.x << ", " << c.y;
        EXPECT_EQ(action, at_Shear) << "handed back whether hit or not";
        EXPECT_EQ(combination, 2);
        ConnectResultTypeSet connectType = crt_None;
        EXPECT_EQ(connect->Clicked(c.x, c.y, connectType, combination), c.inside) << c.x << ", " << c.y;
        EXPECT_EQ(connectType, crt_BoltShear);
        EXPECT_EQ(combination, 5);
    }
}

// Two overlapping member-design rectangles with a connection rectangle added before them over the same
// pixels: each search passes over the other kind, and of two of its own kind the first added wins.
TEST(ClickResultList, FirstOfItsOwnKindWins)
{
    DorvClickResultListClass list(nullptr);
    list.Add(DorvConnectClickResultClass::CreateClickResult(Rect(0, 0, 200, 200), crt_WebWeld, 9));
    list.Add(DorvCompClickResultClass::CreateClickResult(Rect(0, 0, 100, 100), at_Deflect, 1));
    list.Add(DorvCompClickResultClass::CreateClickResult(Rect(50, 50, 150, 150), at_Combined, 2));

    struct Case
    {
        int32_t x;
        int32_t y;
        bool found;
        ActionTypeSet type;
        int32_t combination;
    };
    const Case cases[] = {
        {75, 75, true, at_Deflect, 1},
        {120, 120, true, at_Combined, 2},
        {100, 75, true, at_Combined, 2},
        {175, 175, false, at_Hole, -1},
    };
    for (const Case& c : cases) {
        ActionTypeSet type = at_Hole;
        int32_t combination = -1;
        EXPECT_EQ(list.ClickedResult<DorvCompClickResultClass>(c.x, c.y, type, combination), c.found)
            << c.x << ", " << c.y;
        EXPECT_EQ(type, c.type) << c.x << ", " << c.y;
        EXPECT_EQ(combination, c.combination) << c.x << ", " << c.y;
    }

    ConnectResultTypeSet connectType = crt_None;
    int32_t combination = 0;
    EXPECT_TRUE(list.ClickedResult<DorvConnectClickResultClass>(75, 75, connectType, combination));
    EXPECT_EQ(connectType, crt_WebWeld);
    EXPECT_EQ(combination, 9);
    EXPECT_FALSE(list.ClickedResult<DorvConnectClickResultClass>(200, 10, connectType, combination));
}

} // namespace
