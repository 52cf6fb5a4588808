#include <gtest/gtest.h>

#include "common/core/number_format.h"

#include <QLocale>

#include <array>
#include <cmath>
#include <limits>

namespace {

// Makes the default locale one with a decimal comma for the duration of a test, to show that no helper
// follows it.
class GermanDefaultLocale
{
public:
    GermanDefaultLocale() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~GermanDefaultLocale() { QLocale::setDefault(previous_); }

private:
    QLocale previous_;
};

} // namespace

TEST(RoundHalfEven, RoundsHalvesToTheEvenNeighbour)
{
    struct Case
    {
        double x;
        double expected;
    };
    const Case cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2},   {-2.5, -2}, {-3.5, -4},
        {2.4, 2}, {2.6, 3}, {-2.6, -3}, {7, 7},     {4503599627370497.0, 4503599627370497.0}};
    for (const Case& c : cases)
        EXPECT_EQ(RoundHalfEven(c.x), c.expected) << c.x;
}

TEST(FloatToStrRounded, ChoosesDecimalsByThresholdAndRoundsHalfToEven)
{
    struct Case
    {
        int low;
        int high;
        double value;
        double threshold;
        const char* expected;
    };
    const Case cases[] = {
        // 12.345 is stored as 12.34499999999999975...; scaled it is 1234.5 or just below: 1234 either way.
        {2, 0, 12.345, 1000, "12.34"},
        // 0.125 and 0.375 are exact binary fractions: 12.5 goes down to the even 12, 37.5 up to 38.
        {2, 0, 0.125, 1000, "0.12"},
        {2, 0, 0.375, 1000, "0.38"},
        // From the threshold on, the high count (0) applies: 1500.5 -> 1500, 1501.5 -> 1502.
        {2, 0, 1500.5, 1000, "1500"},
        {2, 0, 1501.5, 1000, "1502"},
        {2, 0, -1234.5, 1000, "-1234"},
        {2, 0, 999.996, 1000, "1000.00"},
        // A threshold of 0 always uses the low count.
        {2, 0, 2500, 0, "2500.00"},
        // A negative low count counts as 1: 22.5 -> 22.
        {-3, 0, 2.25, 0, "2.2"},
        {3, 1, -2.5, 0, "-2.500"},
        {0, 3, 2.5, 0, "2"},
        // A value that rounds to zero shows no minus sign.
        {2, 0, -0.001, 1000, "0.00"},
        // A negative high count shows no decimals.
        {2, -1, 1234.567, 1000, "1235"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatToStrRounded(c.low, c.high, c.value, c.threshold), QString::fromLatin1(c.expected))
            << c.low << " " << c.high << " " << c.value << " " << c.threshold;
}

TEST(FloatToStrRounded, HugeValuesAreNotScaledIntoInfinity)
{
    // 1e307 * 10^2 overflows; the value must still be written with its own digits, which read back.
    const QString text = FloatToStrRounded(2, 2, 1e307, 0);
    EXPECT_TRUE(text.endsWith(u".00")) << text.toStdString();
    EXPECT_EQ(text.toDouble(), 1e307);
    EXPECT_EQ(FloatToStrRounded(2, 2, 4503599627370497.0, 0), QStringLiteral("4503599627370497.00"));
}

TEST(FloatToStrRounded, UsesTheDecimalPointUnderAnyLocale)
{
    const GermanDefaultLocale german;
    EXPECT_EQ(FloatToStrRounded(3, 3, 1234.5678, 0), QStringLiteral("1234.568"));
}

TEST(TextToFloatLenient, ReadsTypedNumbersLeniently)
{
    struct Case
    {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {" .5", 0.5},
        {"-.5", -0.5},
        {"5.", 5},
        {" 42 ", 42},
        {"-3.25", -3.25},
        // Each leading minus flips the sign: "--5" is 5, "---5" is -5, "--.5" is 0.5.
        {"--5", 5},
        {"---5", -5},
        {"--.5", 0.5},
        // Only digits, '-' and '.' are allowed: no exponent, no comma, no letters.
        {"1e3", 0},
        {"12,5", 0},
        {"5 m", 0},
        {"", 0},
        {"   ", 0},
        {".", 0},
        {"-", 0},
        {"--", 0},
        {"1.2.3", 0},
        {"5-", 0},
        // A minus inside the number is no sign to flip: not 2.
        {"1-2", 0},
        {"12-", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextToFloatLenient(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(TextToFloatLenient, TooLargeNumberGivesZeroAndNoNegativeZero)
{
    EXPECT_EQ(TextToFloatLenient(QString(400, u'9')), 0);
    EXPECT_FALSE(std::signbit(TextToFloatLenient(QStringLiteral("-."))));
    EXPECT_FALSE(std::signbit(TextToFloatLenient(QStringLiteral("-0"))));
}

TEST(TextToInteger, ReadsWholeInt32TextsOnly)
{
    struct Case
    {
        const char* text;
        int32_t expected;
    };
    const Case cases[] = {
        {" 12 ", 12},
        {"-7", -7},
        {"", 0},
        {"1.5", 0},
        {"abc", 0},
        {"0x10", 0},
        {"2147483647", 2147483647},
        {"2147483648", 0},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextToInteger(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(TextToIntegerRounded, RoundsHalvesToEvenAndRejectsWhatDoesNotFit)
{
    struct Case
    {
        const char* text;
        int32_t expected;
    };
    const Case cases[] = {
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {" 7.49 ", 7},
        {"1e3", 1000},
        {"", 0},
        {"x", 0},
        {"1,5", 0},
        {"1e10", 0},
        {"-1e10", 0},
        {"nan", 0},
        {"inf", 0},
        // 2147483647.4 rounds to the largest int32, 2147483647.5 to 2147483648, which does not fit.
        {"2147483647.4", 2147483647},
        {"2147483647.5", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextToIntegerRounded(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(IntToText, WritesDecimalDigits)
{
    EXPECT_EQ(IntToText(0), QStringLiteral("0"));
    EXPECT_EQ(IntToText(-2147483647 - 1), QStringLiteral("-2147483648"));
}

TEST(FloatArrayToText, WritesGeneralFormatWithFifteenDigitsUnderAnyLocale)
{
    const GermanDefaultLocale german;
    const std::array values{1.5, -2.0, 0.1, 1e20, 1.0 / 3.0};
    EXPECT_EQ(FloatArrayToText(values), QStringLiteral("1.5 -2 0.1 1e+20 0.333333333333333"));
    EXPECT_EQ(FloatArrayToText({}), QString());
}

TEST(TextToFloatArray, FillsReadableFieldsAndKeepsTheRest)
{
    struct Case
    {
        const char* text;
        int count;
        char16_t separator;
        std::array<double, 4> expected;
    };
    const Case cases[] = {
        // A field that is no number leaves its entry; the fields after it keep their places.
        {"1, x ,3", 4, u',', {1, 9, 3, 9}},
        {"1,2,3,4", 2, u',', {1, 2, 9, 9}},
        // Blanks around fields are skipped, so repeated blanks do not make empty fields.
        {"  1   2 ", 4, u' ', {1, 2, 9, 9}},
        {"1,,3", 4, u',', {1, 9, 3, 9}},
        {"", 4, u',', {9, 9, 9, 9}},
        {"1.5e2;-0.25", 4, u';', {150, -0.25, 9, 9}},
        {"5", 0, u',', {9, 9, 9, 9}},
        {"5", -1, u',', {9, 9, 9, 9}},
    };
    for (const Case& c : cases) {
        std::array<double, 4> values{9, 9, 9, 9};
        TextToFloatArray(QString::fromLatin1(c.text), values, c.count, QChar(c.separator));
        EXPECT_EQ(values, c.expected) << c.text;
    }
}

TEST(TextToFloatArray, NeverWritesBeyondTheArray)
{
    std::array<double, 3> values{0, 0, 7};
    TextToFloatArray(QStringLiteral("1 2 3 4 5"), std::span(values).first(2), 5, u' ');
    EXPECT_EQ(values, (std::array<double, 3>{1, 2, 7}));
}

TEST(FormatFieldNumber, FormatsDottedFieldsWithFiveDecimals)
{
    struct Case
    {
        const char* text;
        int index;
        double threshold;
        bool negate;
        const char* expected;
    };
    const Case cases[] = {
        {"A, 1.5 ,3", 2, 0.001, false, "1.50000"},
        {"A, 1.5 ,3", 2, 0.001, true, "-1.50000"},
        // GetSubString gives ".25" its leading zero.
        {".25,x", 1, 0, false, "0.25000"},
        {"x,0.0000001", 2, 1e-4, false, "0.0"},
        {"x,-0.00005", 2, 1e-4, true, "0.0"},
        {"x,2.123456", 2, 0, false, "2.12346"},
        // Fields without a '.' are no numbers here and stay as they are.
        {"B12,3", 1, 0, true, "B12"},
        {"1,12", 2, 0, true, "12"},
        {"1,2", 5, 0, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFieldNumber(QString::fromLatin1(c.text), c.index, c.threshold, c.negate),
                  QString::fromLatin1(c.expected))
            << c.text << " " << c.index;
}

TEST(TryTextToFloat, AcceptsFiniteNumbersOnlyAndLeavesTheValueOtherwise)
{
    const GermanDefaultLocale german;
    double value = 7;
    EXPECT_TRUE(TryTextToFloat(QStringLiteral(" 1.25 "), value));
    EXPECT_EQ(value, 1.25);
    for (const char* text : {"1,25", "nan", "inf", "1e400", "", "1.2.3"}) {
        value = 7;
        EXPECT_FALSE(TryTextToFloat(QString::fromLatin1(text), value)) << text;
        EXPECT_EQ(value, 7) << text;
    }
}
