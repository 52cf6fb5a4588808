#include <gtest/gtest.h>

#include "base/dorv_exception.h"
#include "common/core/xml_values.h"

#include <QLocale>

#include <cmath>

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
