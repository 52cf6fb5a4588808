#include <gtest/gtest.h>

#include "base/dorv_exception.h"
#include "common/core/xml_values.h"

#include <QLocale>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

TEST(XmlValues, RealsUseTheGeneralFormWithAtMost15Digits)
{
    struct Case
    {
        double value;
        const char* text;
    };
    // Fixed notation from 0.0001 up to 15 integer digits, scientific outside; trailing zeros dropped.
    const Case cases[] = {
        {1.5, "1.5"},
        {2.0, "2"},
        {0.0001, "0.0001"},
        {0.00005, "5E-5"},
        {0.000001, "1E-6"},
        {1.0 / 3.0, "0.333333333333333"},
        {1e16, "1E16"},
        {-2.25, "-2.25"},
        {0.0, "0"},
        {-0.0, "0"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E15"},
        {-1.5e-7, "-1.5E-7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(XmlRealText(c.value), c.text) << c.text;
        EXPECT_DOUBLE_EQ(XmlToReal(c.text), std::stod(c.text)) << c.text;
    }
}

namespace {

// The general form with 15 digits as the C library prints it, the exponent spelled as the files spell it
// ("1.5E-05" is "1.5E-5", "1E+16" is "1E16").
std::string PrintedReal(double value)
{
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.15G", value);
    std::string text = printed;
    const size_t e = text.find('E');
    if (e == std::string::npos) {
        return text;
    }
    std::string exponent = text.substr(e + 1);
    const bool negative = exponent.front() == '-';
    exponent.erase(0, exponent.find_first_not_of("+-0"));
    return text.substr(0, e + 1) + (negative ? "-" : "") + exponent;
}

// Values next to every place where the text changes its shape or its digit count: powers of ten (fixed
// and scientific meet at 1E-4 and 1E15), values that need 15, 16 and 17 digits, ties at the 15th digit,
// singles widened to doubles, and a spread of arbitrary bit patterns.
std::vector<double> EdgeReals()
{
    std::vector<double> values = {0.1234567890123455,
                                  0.1234567890123465,
                                  999999999999999.4,
                                  999999999999999.5,
                                  9999999999999995.0,
                                  0.00009999999999999995,
                                  0.1 + 0.2,
                                  1.0 / 3.0,
                                  2.0 / 3.0,
                                  123456789012345.6,
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::denorm_min(),
                                  4503599627370495.5,
                                  9007199254740993.0,
                                  1e22,
                                  1e23};
    for (int exponent = -320; exponent <= 308; ++exponent) {
        const double power = std::pow(10.0, exponent);
        for (const double near : {std::nextafter(power, 0.0), power, std::nextafter(power, HUGE_VAL)}) {
            values.push_back(near);
            values.push_back(near * 1.5);
            values.push_back(near * 9.99999999999999);
            values.push_back(near * 9.999999999999999);
        }
    }
    for (int step = 1; step < 2000; ++step) {
        values.push_back(step * 0.1);
        values.push_back(step * 450.5);
        values.push_back(step / 1000.0);
        values.push_back(step / 64.0 + 999999.0);
        values.push_back(static_cast<float>(step * 0.01f));
        values.push_back(static_cast<float>(step) / 7.0f);
    }
    uint64_t bits = 0x9E3779B97F4A7C15U;
    for (int i = 0; i < 20000; ++i) {
        bits = bits * 6364136223846793005U + 1442695040888963407U;
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value)) {
            values.push_back(value);
        }
    }
    return values;
}

} // namespace

TEST(XmlValues, RealsAreTheCLibrarysGeneralFormWith15Digits)
{
    for (const double magnitude : EdgeReals()) {
        for (const double value : {magnitude, -magnitude}) {
            if (value == 0) {
                continue;
            }
            ASSERT_EQ(XmlRealText(value).toStdString(), PrintedReal(value))
                << std::hexfloat << value << std::defaultfloat;
        }
    }
}

TEST(XmlValues, NumbersIgnoreTheUsersLocale)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); // decimal comma
    EXPECT_EQ(XmlRealText(1.5), "1.5");
    EXPECT_DOUBLE_EQ(XmlToReal(QStringLiteral("1.5")), 1.5);
    EXPECT_THROW(XmlToReal(QStringLiteral("1,5")), EConvertError);
    QLocale::setDefault(previous);
}

TEST(XmlValues, NonFiniteRealsReadBackInsteadOfSpoilingTheFile)
{
    EXPECT_TRUE(std::isnan(XmlToReal(XmlRealText(std::nan("")))));
    EXPECT_EQ(XmlToReal(XmlRealText(HUGE_VAL)), HUGE_VAL);
    EXPECT_EQ(XmlToReal(XmlRealText(-HUGE_VAL)), -HUGE_VAL);
}

TEST(XmlValues, BooleansAreMinusOneAndZeroAndReadNumbersOrWords)
{
    EXPECT_EQ(XmlBooleanText(true), "-1");
    EXPECT_EQ(XmlBooleanText(false), "0");
    struct Case
    {
        const char* text;
        bool value;
    };
    const Case cases[] = {{"-1", true}, {"0", false},   {"1", true},
                          {"2", true},  {"TRUE", true}, {"false", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(XmlToBoolean(QString::fromLatin1(c.text)), c.value) << c.text;
    }
    EXPECT_THROW(XmlToBoolean(QStringLiteral("yes")), EConvertError);
}

TEST(XmlValues, IntegersFailOnAnythingButADecimalInteger)
{
    EXPECT_EQ(XmlToInteger(QStringLiteral("-16777201")), -16777201) << "system colours are negative";
    for (const char* bad : {"1.5", "", "12a", "0x10"}) {
        EXPECT_THROW(XmlToInteger(QString::fromLatin1(bad)), EConvertError) << bad;
    }
}

TEST(XmlValues, TextsAreEscapedAndMultiLineTextsKeepTheirLines)
{
    const QString text = QStringLiteral("a<b & \"c\">");
    EXPECT_EQ(XmlTextValue(text), "a^3^b ^1^ ^2^c^2^^4^");
    EXPECT_EQ(XmlToText(XmlTextValue(text)), text);

    const QString brief = QStringLiteral("first\r\nsecond");
    // Line breaks are encoded first and the marker's ampersand escaped with the rest.
    EXPECT_EQ(XmlTextValue(brief, true), "first@^1^second");
    EXPECT_EQ(XmlToText(XmlTextValue(brief, true), 0, true), brief);
    EXPECT_EQ(XmlToText(QStringLiteral("0123456789"), 4), "0123") << "cut to the field's width";
}

TEST(XmlValues, TheVersionTableRunsFrom3000To3064)
{
    EXPECT_EQ(DataVersion(0), 3000);
    EXPECT_EQ(DataVersion(DataVersionCount - 1), 3064);
    EXPECT_EQ(CurrentDataVersion, 3064);
}
