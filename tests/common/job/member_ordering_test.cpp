#include "common/job/member_ordering.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <vector>

namespace {

// A small module: two primary members with alternatives (one alternative edited later, one created
// earlier than its primary), a primary without alternatives and a member of no family.
std::vector<DorvMemberOrderEntry> ModuleEntries()
{
    //          mark       type              source  input  schedule  alternative  created  edited
    return {
        {QStringLiteral("B10"), mt_Comp, -1, 1, 2, 0, 10, 35},
        {QStringLiteral("B2"), mt_Comp, -1, 2, 3, 0, 11, 15},
        {QStringLiteral("B2~S1"), mt_CompAltSize, 1, 3, 3, 1, 12, 30},
        {QStringLiteral("a1"), mt_Comp, -1, 4, 3, 0, 50, 25},
        {QStringLiteral("B10~G1"), mt_CompAltGeo, 0, 5, 2, 1, 13, 14},
        {QStringLiteral("B2~S2"), mt_CompAltSize, 1, 6, 3, 2, 9, 1},
        {QStringLiteral("N1"), mt_None, -1, 7, 1, 0, 1, 40},
    };
}

QStringList MarksInOrder(const std::vector<DorvMemberOrderEntry>& entries, const std::vector<int>& order)
{
    QStringList marks;
    for (const int position : order) {
        marks << entries[static_cast<size_t>(position)].markName;
    }
    return marks;
}

struct OrderCase
{
    int32_t sortingIndex;
    QStringList expected;
};

class MemberListOrder : public testing::TestWithParam<OrderCase>
{};

// Orders worked by hand from the fixture: the key sort first, then each family in the place of its
// first member, head before its alternatives by index; a member of no family first.
TEST_P(MemberListOrder, SortsByTheKeyWithAlternativesBehindTheirPrimary)
{
    const std::vector<DorvMemberOrderEntry> entries = ModuleEntries();
    const DorvMemberOrder order = OrderMemberList(entries, GetParam().sortingIndex);
    EXPECT_EQ(MarksInOrder(entries, order.order), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    EachSortOrder, MemberListOrder,
    testing::Values(OrderCase{mso_DateCreated, {"N1", "B2", "B2~S1", "B2~S2", "B10", "B10~G1", "a1"}},
                    OrderCase{mso_MarkName, {"N1", "a1", "B2", "B2~S1", "B2~S2", "B10", "B10~G1"}},
                    OrderCase{mso_DateEdited, {"N1", "B10", "B10~G1", "B2", "B2~S1", "B2~S2", "a1"}},
                    OrderCase{mso_InputOrder, {"B10", "B2", "B2~S1", "a1", "B10~G1", "B2~S2", "N1"}},
                    OrderCase{mso_ScheduleMarkName, {"N1", "B10", "B10~G1", "a1", "B2", "B2~S1", "B2~S2"}},
                    OrderCase{42, {"B10", "B2", "B2~S1", "a1", "B10~G1", "B2~S2", "N1"}}));

// Within one schedule the second key decides: three members of schedule 2 whose creation, mark and
// edit orders all differ, behind a member of schedule 1 that would come last by every second key.
TEST(MemberListOrder, ScheduleOrdersSortBySecondKeyWithinASchedule)
{
    const std::vector<DorvMemberOrderEntry> entries = {
        {QStringLiteral("C2"), mt_Comp, -1, 1, 2, 0, 1, 1},
        {QStringLiteral("C3"), mt_Comp, -1, 2, 2, 0, 2, 3},
        {QStringLiteral("C1"), mt_Comp, -1, 3, 2, 0, 3, 2},
        {QStringLiteral("Z9"), mt_Comp, -1, 4, 1, 0, 9, 0},
    };
    const OrderCase cases[] = {
        {mso_ScheduleDateCreated, {"Z9", "C2", "C3", "C1"}},
        {mso_ScheduleMarkName, {"Z9", "C1", "C2", "C3"}},
        {mso_ScheduleDateEdited, {"Z9", "C3", "C1", "C2"}},
    };
    for (const OrderCase& check : cases) {
        SCOPED_TRACE(check.sortingIndex);
        EXPECT_EQ(MarksInOrder(entries, OrderMemberList(entries, check.sortingIndex).order), check.expected);
    }
}

TEST(MemberListOrder, InputIndexDecidesBeforeListPositionAndEqualKeysKeepIt)
{
    // Listed out of input order, all created at the same moment: the creation order sort keeps the
    // input order for them.
    const std::vector<DorvMemberOrderEntry> entries = {
        {QStringLiteral("M3"), mt_Foot, -1, 3, 2, 0, 5, 5},
        {QStringLiteral("M1"), mt_Foot, -1, 1, 2, 0, 5, 5},
        {QStringLiteral("M2"), mt_Foot, -1, 2, 2, 0, 5, 5},
    };
    EXPECT_EQ(MarksInOrder(entries, OrderMemberList(entries, mso_DateCreated).order),
              (QStringList{"M1", "M2", "M3"}));
    EXPECT_EQ(MarksInOrder(entries, OrderMemberList(entries, mso_InputOrder).order),
              (QStringList{"M1", "M2", "M3"}));
}

TEST(MemberListOrder, FamiliesAreNumberedInTheOrderTheyFirstAppear)
{
    const std::vector<DorvMemberOrderEntry> entries = ModuleEntries();
    const DorvMemberOrder byEdit = OrderMemberList(entries, mso_DateEdited);
    // B10 (edited 35) first, then B2 through its alternative edited 30, then a1; N1 heads no family.
    EXPECT_EQ(byEdit.sourceIndexes, (std::vector<int32_t>{1, 2, 2, 3, 1, 2, 0}));
    EXPECT_TRUE(OrderMemberList(entries, mso_InputOrder).sourceIndexes.empty());
}

TEST(MemberListOrder, AnAlternativeOfAnAlternativeStaysInTheFamilyItJoined)
{
    // X~S1~S1 names an alternative as its source; that alternative was numbered with X's family.
    const std::vector<DorvMemberOrderEntry> entries = {
        {QStringLiteral("X"), mt_Wind, -1, 1, 2, 0, 1, 1},
        {QStringLiteral("X~S1"), mt_WindAltSize, 0, 2, 2, 1, 2, 2},
        {QStringLiteral("Y"), mt_Wind, -1, 3, 2, 0, 3, 3},
        {QStringLiteral("X~S1~S1"), mt_WindAltSize, 1, 4, 2, 1, 4, 4},
    };
    const DorvMemberOrder order = OrderMemberList(entries, mso_DateCreated);
    EXPECT_EQ(order.sourceIndexes, (std::vector<int32_t>{1, 1, 2, 1}));
    EXPECT_EQ(MarksInOrder(entries, order.order), (QStringList{"X", "X~S1", "X~S1~S1", "Y"}));
}

struct AlternativeNameCase
{
    const char* what;
    QStringList marks;
    MemberTypeSet memberType;
    QString expected;
};

class NextAlternativeName : public testing::TestWithParam<AlternativeNameCase>
{};

TEST_P(NextAlternativeName, FollowsTheHighestNumberOfTheMark)
{
    SCOPED_TRACE(GetParam().what);
    EXPECT_EQ(NextAlternativeMarkName(QStringLiteral("B1"), GetParam().memberType, GetParam().marks),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NextAlternativeName,
    testing::Values(
        AlternativeNameCase{
            "gaps and a text suffix", {"B1", "B1~S1", "B1~S3", "B1~Sx"}, mt_CompAltSize, "B1~S4"},
        AlternativeNameCase{"no alternatives yet", {"B1"}, mt_FootAltSize, "B1~S1"},
        AlternativeNameCase{"another case does not count", {"B1", "b1~S9"}, mt_CompAltSize, "B1~S1"},
        AlternativeNameCase{"geometry after sizes", {"B1", "B1~S1", "B1~S3"}, mt_CompAltGeo, "B1~G1"},
        AlternativeNameCase{"geometry numbers its own", {"B1~G2", "B1~S7"}, mt_CompDraftAltGeo, "B1~G3"},
        AlternativeNameCase{"other types take a plain tilde", {"B1~2", "B1~S5"}, mt_Comp, "B1~3"},
        AlternativeNameCase{"another mark's prefix", {"B11~S4", "B1~S1"}, mt_CompAltSize, "B1~S2"},
        AlternativeNameCase{
            "the highest number has a successor", {"B1~S2147483647"}, mt_WindAltSize, "B1~S2147483648"}));

TEST(AlternativeMarks, RenamedAlternativesCarryTheirTypeSuffix)
{
    EXPECT_EQ(AlternativeMarkName(QStringLiteral("B7"), mt_CompDraftAltSize, 2), QStringLiteral("B7~S2"));
    EXPECT_EQ(AlternativeMarkName(QStringLiteral("B7"), mt_CompFrameAltGeo, 1), QStringLiteral("B7~G1"));
}

} // namespace
