#include "common/core/number_format.h"

#include "common/core/text_helpers.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Beyond this many decimals a double holds nothing more; a larger count is only a caller's slip.
constexpr int maxDecimals = 20;

// From 2^52 on every double is a whole number, so scaling and rounding would change nothing (and could
// overflow).
constexpr double wholeNumbersFrom = 4503599627370496.0;

bool IsAsciiDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

bool HasOnlyDigitsAndSigns(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar character) {
        return IsAsciiDigit(character) || character == u'-' || character == u'.';
    });
}

} // namespace

double RoundHalfEven(double x)
{
    // The default rounding mode, which nothing in the system changes, rounds halves to even; drawing
    // rounds every mapped point through here.
    return std::nearbyint(x);
}

bool TryTextToFloat(const QString& text, double& value)
{
    bool ok = false;
    const double read = text.toDouble(&ok); // QString reads with the C locale whatever the user's
    if (!ok || !std::isfinite(read))
        return false;
    value = read;
    return true;
}

bool TryTextToInteger(const QString& text, int32_t& value)
{
    bool ok = false;
    const int read = text.toInt(&ok, 10);
    if (!ok)
        return false;
    value = read;
    return true;
}

QString FloatToStrRounded(int decimalsLow, int decimalsHigh, double value, double threshold)
{
    const bool high = threshold != 0 && std::fabs(value) >= threshold;
    const int decimals =
        std::min(high ? std::max(decimalsHigh, 0) : (decimalsLow < 0 ? 1 : decimalsLow), maxDecimals);
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    double rounded = value;
    if (std::isfinite(scaled) && std::fabs(scaled) < wholeNumbersFrom)
        rounded = RoundHalfEven(scaled) / scale;
    // + 0.0 turns a negative zero (-0.001 rounded) into 0, which shows without a sign.
    return QString::number(rounded + 0.0, 'f', decimals);
}

double TextToFloatLenient(const QString& text)
{
    QString number = text.trimmed();
    if (number.isEmpty())
        return 0;
    if (number.startsWith(u'.'))
        number.prepend(u'0');
    else if (number.startsWith(u"-."))
        number.insert(1, u'0');
    if (number.endsWith(u'.'))
        number.chop(1);
    if (!HasOnlyDigitsAndSigns(number) || std::none_of(number.cbegin(), number.cend(), IsAsciiDigit))
        return 0;
    // Repeated leading minus signs each flip the sign. Only leading ones: "1-2" is no number, not 2.
    double sign = 1;
    while (number.size() > 1 && number[0] == u'-' && number[1] == u'-') {
        number.remove(0, 1);
        sign = -sign;
    }
    double value = 0;
    if (!TryTextToFloat(number, value))
        return 0;
    return sign * value + 0.0;
}

int32_t TextToInteger(const QString& text)
{
    int32_t value = 0;
    return TryTextToInteger(text.trimmed(), value) ? value : 0;
}

int32_t TextToIntegerRounded(const QString& text)
{
    double value = 0;
    if (!TryTextToFloat(text.trimmed(), value))
        return 0;
    const double rounded = RoundHalfEven(value);
    if (rounded < std::numeric_limits<int32_t>::min() || rounded > std::numeric_limits<int32_t>::max())
        return 0;
    return static_cast<int32_t>(rounded);
}

QString IntToText(int32_t value)
{
    return QString::number(value);
}

QString FloatArrayToText(std::span<const double> values)
{
    QStringList texts;
    for (const double value : values)
        texts.append(QString::number(value, 'g', 15));
    return texts.join(u' ');
}

void TextToFloatArray(const QString& text, std::span<double> values, int count, QChar separator)
{
    const std::size_t fieldCount = std::min(values.size(), static_cast<std::size_t>(std::max(count, 0)));
    QString rest = text.trimmed();
    for (std::size_t index = 0; index < fieldCount && !rest.isEmpty(); ++index) {
        const qsizetype end = rest.indexOf(separator);
        TryTextToFloat(end < 0 ? rest : rest.left(end).trimmed(), values[index]);
        rest = end < 0 ? QString() : rest.mid(end + 1).trimmed();
    }
}

QString FormatFieldNumber(const QString& text, int index, double threshold, bool negate)
{
    const QString field = GetSubString(text, u',', index);
    if (!field.contains(u'.'))
        return field;
    const double value = negate ? -TextToFloatLenient(field) : TextToFloatLenient(field);
    if (std::fabs(value) < threshold)
        return QStringLiteral("0.0");
    return FloatToStrRounded(5, 5, value, 0);
}
