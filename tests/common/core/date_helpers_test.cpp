#include <gtest/gtest.h>

#include "common/core/date_helpers.h"

#include <cmath>
#include <limits>

namespace {

// Day numbers counted by hand from 30/12/1899 = 0: 1/1/1900 is 2; from 1/1/1900 to 1/1/2018 are
// 118 years of 365 days plus 29 leap days (1904 .. 2016; 1900 is no leap year) = 43099, so
// 1/1/2018 is 43101; 25/12/2018 is day 359 of 2018, so 43101 + 358 = 43459.
constexpr double christmas2018 = 43459;
// 14:05 is 845 of the 1440 minutes of a day.
constexpr double fivePastTwoPm = 845.0 / 1440.0;
// The first and last days of the years 1 to 9999 in this count.
constexpr double firstDay = -693593;
constexpr double lastDay = 2958465;

QString L1(const char* text)
{
    return QString::fromLatin1(text);
}

} // namespace

TEST(DateTimeText, WritesDatesAndTimesOfTheFiles)
{
    struct Case
    {
        double value;
        const char* date;
        const char* fileText;
    };
    const Case cases[] = {
        {christmas2018 + fivePastTwoPm, "25/12/2018", "25/12/2018 14:05:00"},
        {christmas2018, "25/12/2018", "25/12/2018"},
        {0, "30/12/1899", "30/12/1899"},
        {2, "01/01/1900", "01/01/1900"},
        {christmas2018 + 0.5, "25/12/2018", "25/12/2018 12:00:00"},
        // Before the base day the whole part counts back, the fraction forward: -1.25 is 29/12/1899 6:00.
        {-1.25, "29/12/1899", "29/12/1899 06:00:00"},
        // Between -1 and 0 the day is the base day itself.
        {-0.5, "30/12/1899", "30/12/1899 12:00:00"},
        // 0.4 ms before midnight rounds to the next day's midnight, never to "24:00:00".
        {christmas2018 + 1 - 0.0004 / 86400.0, "26/12/2018", "26/12/2018"},
        // 1 s before midnight stays on the day.
        {christmas2018 + 1 - 1 / 86400.0, "25/12/2018", "25/12/2018 23:59:59"},
        {firstDay, "01/01/0001", "01/01/0001"},
        {lastDay + 0.5, "31/12/9999", "31/12/9999 12:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTimeToText(c.value), L1(c.date)) << c.value;
        EXPECT_EQ(DateTimeToFileText(c.value), L1(c.fileText)) << c.value;
    }
}

TEST(DateTimeText, ValuesThatAreNoDateGiveEmptyTexts)
{
    const double values[] = {std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             1e300,
                             -1e300,
                             firstDay - 1,
                             lastDay + 1};
    for (const double value : values) {
        EXPECT_EQ(DateTimeToText(value), QString()) << value;
        EXPECT_EQ(DateTimeToFileText(value), QString()) << value;
        EXPECT_FALSE(QDateTimeFromDateTime(value).isValid()) << value;
    }
}

TEST(TextToDate, ReadsDayMonthYear)
{
    struct Case
    {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"25/12/2018", christmas2018},
        {" 25/12/2018 ", christmas2018},
        // 1/2/1900 is 31 days after 1/1/1900 (2).
        {"1/2/1900", 33},
        {"01/01/0001", firstDay},
        {"31/02/2018", 0},
        {"2018-12-25", 0},
        {"25/12/18", 0},
        {"25/12/2018 14:05:00", 0},
        {"", 0},
        {"a/b/cdef", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextToDate(L1(c.text)), c.expected) << c.text;
}

TEST(TextToDateTime, ReadsDateAndOptionalTime)
{
    struct Case
    {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"25/12/2018 14:05:00", christmas2018 + fivePastTwoPm},
        {"25/12/2018  14:05", christmas2018 + fivePastTwoPm},
        {"25/12/2018", christmas2018},
        {"29/12/1899 06:00:00", -1.25},
        {"25/12/2018 25:00:00", 0},
        {"25/12/2018 14:60", 0},
        {"25/12/2018 x", 0},
        {"25/12/2018 14:05:00 PM", 0},
        {"14:05:00", 0},
        {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(TextToDateTime(L1(c.text)), c.expected, 1e-9) << c.text;
}

TEST(DateTimeText, FileTextsReadBackAsWritten)
{
    const char* texts[] = {"25/12/2018 14:05:00", "25/12/2018",          "29/02/2000 23:59:59",
                           "29/12/1899 06:00:00", "01/01/0001 00:00:01", "31/12/9999 23:59:59"};
    for (const char* text : texts)
        EXPECT_EQ(DateTimeToFileText(TextToDateTime(L1(text))), L1(text)) << text;
}

TEST(DateTimeConversion, MatchesCalendarDatesAndTimes)
{
    EXPECT_NEAR(DateTimeFromQDateTime(QDate(2018, 12, 25), QTime(14, 5)), christmas2018 + fivePastTwoPm,
                1e-9);
    EXPECT_EQ(DateTimeFromQDateTime(QDate(1899, 12, 29), QTime(6, 0)), -1.25);
    EXPECT_EQ(DateTimeFromQDateTime(QDate(2018, 2, 30)), 0);
    EXPECT_EQ(DateTimeFromQDateTime(QDate(10000, 1, 1)), 0);
    EXPECT_EQ(QDateTimeFromDateTime(0.25), QDateTime(QDate(1899, 12, 30), QTime(6, 0), Qt::UTC));
    EXPECT_EQ(QDateTimeFromDateTime(christmas2018 + fivePastTwoPm),
              QDateTime(QDate(2018, 12, 25), QTime(14, 5), Qt::UTC));
}

TEST(DurationToText, WritesHoursMinutesSeconds)
{
    struct Case
    {
        double days;
        const char* expected;
    };
    const Case cases[] = {
        // 5 h 7 min 9 s = 18429 s of the 86400 s of a day.
        {18429.0 / 86400.0, "05:07:09"},
        // 5.125 days = 123 h.
        {5.125, "123:00:00"},
        {0, "00:00:00"},
        // 36524 itself is a duration of 36524 * 24 = 876576 h; above it the value counts from that day.
        {36524, "876576:00:00"},
        {36524.5, "12:00:00"},
        {36526.25, "54:00:00"},
        // A negative duration keeps its sign: -1.25 days is -30 h, not -24 + 6.
        {-0.25, "-06:00:00"},
        {-1.25, "-30:00:00"},
        // 0.4 ms short of a minute shows the whole minute (milliseconds round first).
        {(60 - 0.0004) / 86400.0, "00:01:00"},
        {std::numeric_limits<double>::quiet_NaN(), ""},
        {std::numeric_limits<double>::infinity(), ""},
        {-1e300, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DurationToText(c.days), L1(c.expected)) << c.days;
}
