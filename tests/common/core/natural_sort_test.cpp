#include <gtest/gtest.h>

#include "common/core/natural_sort.h"

TEST(MarkNameGreater, ComparesNamesPartByPart)
{
    struct Case
    {
        const char* a;
        const char* b;
        bool expected;
    };
    const Case cases[] = {
        {"B10", "B2", true},
        {"B2", "B10", false},
        // Empty names sort last.
        {"", "A", true},
        {"A", "", false},
        {"", "", false},
        // A number part sorts before a text part: "2A" before "A".
        {"2A", "A", false},
        {"A", "2A", true},
        // A name that runs out of parts sorts first: "B" before "B1".
        {"B", "B1", false},
        {"B1", "B", true},
        // Equal values are equal whatever their leading zeros.
        {"B01", "B1", false},
        {"B1", "B01", false},
        // Texts compare by character code: 'b' (0x62) after 'B' (0x42).
        {"b", "B", true},
        {"B", "b", false},
        // The first '~' reads as '-'.
        {"B~1", "B-1", false},
        {"B-1", "B~1", false},
        {"B~2", "B-1", true},
        // Only the first: "B~1~2" reads "B-1~2", and '~' (0x7E) sorts after '-' (0x2D).
        {"B~1~2", "B-1-2", true},
        {"B-1-2", "B~1~2", false},
        // Inside a longer text part, and against a text that runs out first.
        {"BX~T", "BX-S", true},
        {"BX-S", "BX~T", false},
        {"BX~", "BX-A", false},
        {"BX-A", "BX~", true},
        // A later '~' in another run keeps its code.
        {"B~1~", "B~1-", true},
        {"B-1~", "B-1-", false},
        // Digit runs beyond the int32 range still compare by value.
        {"X99999999999", "X100", true},
        {"X100", "X99999999999", false},
        {"X99999999998", "X99999999999", false},
        // Only ten parts count: these differ in the eleventh.
        {"A1A1A1A1A1Y", "A1A1A1A1A1X", false},
        {"A1A1A1A1Y", "A1A1A1A1X", true},
        // Trailing blanks make no part of their own.
        {"B1 ", "B1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MarkNameGreater(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.expected)
            << "[" << c.a << "] > [" << c.b << "]";
}

TEST(NaturalSortStrings, SortsAndMovesParallelListsAlong)
{
    QStringList names{"B10", "B2", "", "A", "2A", "B1", "B"};
    QStringList tags{"b10", "b2", "e", "a", "2a", "b1", "b"};
    QStringList numbers{"0", "1", "2", "3", "4", "5", "6"};
    QStringList shorter{"x", "y"};
    NaturalSortStrings(names, {&tags, &numbers, &shorter, nullptr});
    EXPECT_EQ(names, (QStringList{"2A", "A", "B", "B1", "B2", "B10", ""}));
    EXPECT_EQ(tags, (QStringList{"2a", "a", "b", "b1", "b2", "b10", "e"}));
    EXPECT_EQ(numbers, (QStringList{"4", "3", "6", "5", "1", "0", "2"}));
    EXPECT_EQ(shorter, (QStringList{"x", "y"})) << "a list of another length is no parallel list";
}

TEST(NaturalSortStrings, EqualNamesKeepTheirOrder)
{
    QStringList names{"B1", "A", "B01", "B001"};
    QStringList positions{"0", "1", "2", "3"};
    NaturalSortStrings(names, {&positions});
    EXPECT_EQ(names, (QStringList{"A", "B1", "B01", "B001"}));
    EXPECT_EQ(positions, (QStringList{"1", "0", "2", "3"}));
    QStringList empty;
    NaturalSortStrings(empty);
    EXPECT_TRUE(empty.isEmpty());
}

TEST(SortByLeadingNumber, SortsLargestFirstAndOrdersTheOtherListsByKey)
{
    QStringList list{"2;b", "10;a", "x;c", "5;d"};
    QStringList keys{"a", "b", "c", "d"};
    QStringList further{"A", "B", "C", "D"};
    SortByLeadingNumber(list, {&keys, &further});
    // Numbers 2, 10, 0 (no number) and 5, largest first.
    EXPECT_EQ(list, (QStringList{"10;a", "5;d", "2;b", "x;c"}));
    // Position 1 wants key "d": it moves from 3 to 1, the others then stand where they belong.
    EXPECT_EQ(keys, (QStringList{"a", "d", "b", "c"}));
    EXPECT_EQ(further, (QStringList{"A", "D", "B", "C"}));
}

TEST(SortByLeadingNumber, RepeatedKeysDoNotDisturbPlacedEntries)
{
    QStringList list{"3;k", "1;k"};
    QStringList keys{"k", "z", "k"};
    SortByLeadingNumber(list, {&keys});
    EXPECT_EQ(keys, (QStringList{"k", "k", "z"}));
}

TEST(SortByLeadingNumber, EntriesWithoutNumbersCountAsZeroAndKeepTheirOrder)
{
    QStringList list{"a", "-1;n", "b;x", "0.5;h"};
    SortByLeadingNumber(list);
    EXPECT_EQ(list, (QStringList{"0.5;h", "a", "b;x", "-1;n"}));
}
