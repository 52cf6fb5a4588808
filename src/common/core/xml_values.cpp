#include "common/core/xml_values.h"

#include "common/core/dorv_exception.h"
#include "common/core/text_helpers.h"

#include <cmath>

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
    // QString::number is independent of the locale. Its 'g' form already chooses fixed notation for
    // exponents from -4 to 14 and drops trailing zeros; only the exponent's spelling differs.
    QString text = QString::number(value, 'g', 15);
    const qsizetype e = text.indexOf(u'e');
    if (e < 0) {
        return text;
    }
    const QString mantissa = text.left(e);
    const int exponent = text.mid(e + 1).toInt();
    return mantissa + u'E' + QString::number(exponent);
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
    bool ok = false;
    const int32_t result = value.trimmed().toInt(&ok, 10);
    if (!ok) {
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(value));
    }
    return result;
}

double XmlToReal(const QString& value)
{
    const QString text = value.trimmed();
    if (text.compare(QStringLiteral("NAN"), Qt::CaseInsensitive) == 0) {
        return std::nan("");
    }
    if (text.compare(QStringLiteral("INF"), Qt::CaseInsensitive) == 0) {
        return HUGE_VAL;
    }
    if (text.compare(QStringLiteral("-INF"), Qt::CaseInsensitive) == 0) {
        return -HUGE_VAL;
    }
    bool ok = false;
    const double result = text.toDouble(&ok); // always the C locale
    if (!ok) {
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(value));
    }
    return result;
}

bool XmlToBoolean(const QString& value)
{
    const QString text = value.trimmed();
    if (text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (text.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) {
        return false;
    }
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok) {
        throw EConvertError(QStringLiteral("'%1' is not a valid boolean value").arg(value));
    }
    return number != 0;
}

QString XmlToText(const QString& value, int width, bool multiLine)
{
    QString text = UnescapeXmlText(value);
    if (multiLine) {
        text = DecodeLineBreaks(text);
    }
    return width > 0 ? text.left(width) : text;
}
