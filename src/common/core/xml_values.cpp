#include "common/core/xml_values.h"

#include "base/dorv_exception.h"
#include "common/core/text_helpers.h"

#include <charconv>
#include <cmath>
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

} // namespace

QString XmlIntegerText(int32_t value)
{
    return QString::number(value);
}

QString XmlRealText(double value)
{
    if (std::isnan(value)) {
        return QStringLiteral("NAN");
    }
    if (std::isinf(value)) {
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    }
    if (value == 0) {
        return QStringLiteral("0"); // also for -0
    }
    // std::to_chars ignores the locale. Its general form with 15 digits chooses fixed notation for
    // exponents from -4 to 14 and drops trailing zeros, as the files want; only the exponent's spelling
    // ("e-05") differs.
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    const std::string_view text(buffer, error == std::errc() ? static_cast<size_t>(end - buffer) : 0);
    const size_t e = text.find('e');
    if (e == std::string_view::npos) {
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    }
    int exponent = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(e)) + u'E' + QString::number(exponent);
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
