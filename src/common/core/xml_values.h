#pragma once

// The value forms of the XML data files: how integers, reals, Booleans and texts stand in attribute
// values, and the data versions a file may carry. Numbers are always written and read with a decimal
// point, whatever the user's locale, so that a file written under one locale reads under another.

#include <QLatin1StringView>
#include <QString>

#include <cstdint>
#include <span>
#include <string_view>

// The data versions the system knows: version i of the table is 3000 + i, i = 0 to 64. Files are
// written with the newest.
constexpr int32_t FirstDataVersion = 3000;
constexpr int32_t DataVersionCount = 65;
constexpr int32_t CurrentDataVersion = FirstDataVersion + DataVersionCount - 1;
constexpr int32_t DataVersion(int index)
{
    return FirstDataVersion + index;
}

// Decimal, with a minus sign when negative.
QString XmlIntegerText(int32_t value);
// General form with at most 15 significant digits: fixed for 0 and for magnitudes from 0.0001 with at
// most 15 integer digits, scientific otherwise ("5E-5", "1E16"); trailing zeros dropped.
QString XmlRealText(double value);
// The same texts made in a caller's buffer, for writers that copy them on at once (a file holds very
// many numbers; a QString each would be allocated and freed again).
using XmlNumberBuffer = std::span<char, 32>;
std::string_view XmlIntegerChars(int32_t value, XmlNumberBuffer buffer);
std::string_view XmlRealChars(double value, XmlNumberBuffer buffer);
// "-1" for true, "0" for false.
QString XmlBooleanText(bool value);
// A text escaped for an attribute value; multi-line texts have their line breaks encoded first.
QString XmlTextValue(const QString& text, bool multiLine = false);

// Whether an attribute or element name read from a file is `expected`, without regard to letter case.
// Names are ASCII; most names compared differ in length, which this answers at once (a class tests
// each attribute against all of its names, so this runs very often while a file is read).
inline bool SameXmlName(const QString& name, QLatin1StringView expected)
{
    if (name.size() != expected.size()) {
        return false;
    }
    const QChar* text = name.constData();
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t a = text[i].unicode();
        const char16_t b = expected[i].unicode();
        if (a != b && ((a | 0x20) != (b | 0x20) || (a | 0x20) < u'a' || (a | 0x20) > u'z')) {
            return false;
        }
    }
    return true;
}

// The readers raise EConvertError for a text that is not of their kind.
int32_t XmlToInteger(const QString& value);
double XmlToReal(const QString& value);
// A number (any value but 0 is true) or "True" / "False" in any letter case.
bool XmlToBoolean(const QString& value);
// Unescaped, line breaks decoded for multi-line texts, cut to `width` characters when width > 0.
QString XmlToText(const QString& value, int width = 0, bool multiLine = false);
