#include "common/core/xml_values.h"

#include "base/dorv_exception.h"
#include "common/core/text_helpers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

namespace {

// Reads a whole decimal number with std::from_chars, blanks at both ends allowed; false for anything
// else. Far quicker than the locale-aware conversions, and a file holds very many numbers.
template <class T>
bool ParseNumber(const QString& text, T& value)
{
    QStringView view = QStringView(text).trimmed();
    if (!view.isEmpty() && view.front() == u'+') {
        view = view.mid(1);
    }
    char buffer[64];
    if (view.isEmpty() || view.size() > qsizetype(sizeof buffer)) {
        return false;
    }
    for (qsizetype i = 0; i < view.size(); ++i) {
        const char16_t c = view[i].unicode();
        if (c > 0x7F) {
            return false;
        }
        buffer[i] = static_cast<char>(c);
    }
    const char* end = buffer + view.size();
    const auto [stop, error] = std::from_chars(buffer, end, value);
    return error == std::errc() && stop == end;
}

// Reals are written with at most this many significant digits.
constexpr size_t RealDigits = 15;

// The general form with 15 digits by the rounding conversion: std::to_chars ignores the locale, chooses
// fixed notation for exponents from -4 to 14 and drops trailing zeros, as the files want; only the
// exponent's spelling differs: "e-05" is written "E-5", "e+16" "E16".
std::string_view RoundedRealChars(double value, XmlNumberBuffer buffer)
{
    char* const first = buffer.data();
    const auto [end, error] =
        std::to_chars(first, first + buffer.size(), value, std::chars_format::general, 15);
    if (error != std::errc()) {
        return {};
    }
    char* e = std::find(first, end, 'e');
    if (e == end) {
        return {first, static_cast<size_t>(end - first)};
    }
    char* out = e;
    *out++ = 'E';
    const char* exponentDigits = e + 1;
    if (*exponentDigits == '-') {
        *out++ = '-';
    }
    if (*exponentDigits == '+' || *exponentDigits == '-') {
        ++exponentDigits;
    }
    while (exponentDigits + 1 < end && *exponentDigits == '0') {
        ++exponentDigits;
    }
    out = std::copy(exponentDigits, static_cast<const char*>(end), out);
    return {first, static_cast<size_t>(out - first)};
}

// The text of `millionths` / 10^6 in fixed notation without trailing zeros.
std::string_view MillionthsChars(long long millionths, XmlNumberBuffer buffer)
{
    constexpr long long Scale = 1000000;
    char* const first = buffer.data();
    char* out = first;
    if (millionths < 0) {
        *out++ = '-';
        millionths = -millionths;
    }
    out = std::to_chars(out, first + buffer.size(), millionths / Scale).ptr;
    long long fraction = millionths % Scale;
    int decimals = 6;
    while (decimals > 0 && fraction % 10 == 0) {
        fraction /= 10;
        --decimals;
    }
    if (decimals == 0) {
        return {first, static_cast<size_t>(out - first)};
    }
    *out++ = '.';
    char* const end = out + decimals;
    for (char* digit = end; digit != out; fraction /= 10) {
        *--digit = static_cast<char>('0' + fraction % 10);
    }
    return {first, static_cast<size_t>(end - first)};
}

// Cuts `digits` to RealDigits, rounding the last one up when `up` (a carry out of the first digit makes
// the text 1 and raises the exponent), and drops the trailing zeros; gives the digits kept.
size_t RoundDigits(char* digits, bool up, int& exponent)
{
    if (up) {
        size_t position = RealDigits;
        while (position > 0 && digits[position - 1] == '9') {
            digits[--position] = '0';
        }
        if (position == 0) {
            digits[0] = '1';
            ++exponent;
        } else {
            ++digits[position - 1];
        }
    }
    size_t count = RealDigits;
    while (count > 1 && digits[count - 1] == '0') {
        --count;
    }
    return count;
}

// Writes significant `digits` (the first not zero, none of them trailing zeros) whose first digit stands
// for 10^exponent in the general form of RoundedRealChars.
char* PutGeneral(char* out, std::string_view digits, int exponent)
{
    if (exponent < -4 || exponent >= 15) {
        *out++ = digits.front();
        if (digits.size() > 1) {
            *out++ = '.';
            out = std::copy(digits.begin() + 1, digits.end(), out);
        }
        *out++ = 'E';
        return std::to_chars(out, out + 8, exponent).ptr;
    }
    if (exponent < 0) {
        *out++ = '0';
        *out++ = '.';
        out = std::fill_n(out, -exponent - 1, '0');
        return std::copy(digits.begin(), digits.end(), out);
    }
    const auto wholeDigits = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= wholeDigits) {
        out = std::copy(digits.begin(), digits.end(), out);
        return std::fill_n(out, wholeDigits - digits.size(), '0');
    }
    out = std::copy_n(digits.begin(), wholeDigits, out);
    *out++ = '.';
    return std::copy(digits.begin() + static_cast<std::ptrdiff_t>(wholeDigits), digits.end(), out);
}

} // namespace

std::string_view XmlIntegerChars(int32_t value, XmlNumberBuffer buffer)
{
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return {buffer.data(), error == std::errc() ? static_cast<size_t>(end - buffer.data()) : 0};
}

std::string_view XmlRealChars(double value, XmlNumberBuffer buffer)
{
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "INF" : "-INF";
    }
    if (value == 0) {
        return "0"; // also for -0
    }
    char* const first = buffer.data();
    char* const last = first + buffer.size();
    // Whole numbers below 1E15 are exactly their integer digits.
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        const auto [end, error] = std::to_chars(first, last, static_cast<int64_t>(value));
        return {first, error == std::errc() ? static_cast<size_t>(end - first) : 0};
    }
    // Most reals of a model have a few decimals: when the double nearest to the value's millionths is the
    // value, those millionths are its 15-digit text (see below), written without any conversion.
    if (std::fabs(value) >= 1e-4 && std::fabs(value) < 1e9) {
        const auto millionths = std::llround(value * 1e6);
        if (static_cast<double>(millionths) / 1e6 == value) {
            return MillionthsChars(millionths, buffer);
        }
    }
    // A normal double holds nearly 16 significant digits, so when the shortest digits that read back as
    // the value are 15 or fewer, they are the value rounded to 15 digits. When there are 16 or 17, the
    // midpoint between two 15-digit neighbours cannot lie between them and the value (it would be a
    // shorter or nearer text that reads back), unless it is those digits themselves: they round as the
    // value does, except for a 16-digit text ending in 5, which is rounded from the value itself.
    // Subnormal values hold fewer digits and are rounded from the value too.
    if (std::fabs(value) < std::numeric_limits<double>::min()) {
        return RoundedRealChars(value, buffer);
    }
    std::array<char, 32> shortest;
    const auto [shortestEnd, shortestError] = std::to_chars(
        shortest.data(), shortest.data() + shortest.size(), value, std::chars_format::scientific);
    if (shortestError != std::errc()) {
        return {};
    }
    const auto exponentMark = std::find(shortest.data(), shortestEnd, 'e');
    std::array<char, 20> digits;
    size_t digitCount = 0;
    for (const char* c = shortest.data(); c != exponentMark; ++c) {
        if (*c >= '0' && *c <= '9') {
            digits[digitCount++] = *c;
        }
    }
    const char* exponentText = exponentMark + 1;
    if (*exponentText == '+') {
        ++exponentText;
    }
    int exponent = 0;
    std::from_chars(exponentText, static_cast<const char*>(shortestEnd), exponent);
    if (digitCount > RealDigits) {
        if (digitCount == RealDigits + 1 && digits[RealDigits] == '5') {
            return RoundedRealChars(value, buffer);
        }
        digitCount = RoundDigits(digits.data(), digits[RealDigits] >= '5', exponent);
    }
    char* out = first;
    if (value < 0) {
        *out++ = '-';
    }
    out = PutGeneral(out, std::string_view(digits.data(), digitCount), exponent);
    return {first, static_cast<size_t>(out - first)};
}

QString XmlIntegerText(int32_t value)
{
    std::array<char, 32> buffer;
    const std::string_view text = XmlIntegerChars(value, buffer);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString XmlRealText(double value)
{
    std::array<char, 32> buffer;
    const std::string_view text = XmlRealChars(value, buffer);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString XmlBooleanText(bool value)
{
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

QString XmlTextValue(const QString& text, bool multiLine)
{
    return EscapeXmlText(multiLine ? EncodeLineBreaks(text) : text);
}

int32_t XmlToInteger(const QString& value)
{
    int32_t result = 0;
    if (!ParseNumber(value, result)) {
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(value));
    }
    return result;
}

double XmlToReal(const QString& value)
{
    double result = 0;
    // Infinities and NaN are taken only in the spellings written above, not in from_chars's own.
    if (ParseNumber(value, result) && std::isfinite(result)) {
        return result;
    }
    const QStringView text = QStringView(value).trimmed();
    if (text.compare(QLatin1StringView("NAN"), Qt::CaseInsensitive) == 0) {
        return std::nan("");
    }
    if (text.compare(QLatin1StringView("INF"), Qt::CaseInsensitive) == 0) {
        return HUGE_VAL;
    }
    if (text.compare(QLatin1StringView("-INF"), Qt::CaseInsensitive) == 0) {
        return -HUGE_VAL;
    }
    throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(value));
}

bool XmlToBoolean(const QString& value)
{
    double number = 0;
    if (ParseNumber(value, number)) {
        return number != 0;
    }
    const QStringView text = QStringView(value).trimmed();
    if (text.compare(QLatin1StringView("True"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (text.compare(QLatin1StringView("False"), Qt::CaseInsensitive) == 0) {
        return false;
    }
    throw EConvertError(QStringLiteral("'%1' is not a valid boolean value").arg(value));
}

QString XmlToText(const QString& value, int width, bool multiLine)
{
    QString text = UnescapeXmlText(value);
    if (multiLine) {
        text = DecodeLineBreaks(text);
    }
    return width > 0 ? text.left(width) : text;
}
