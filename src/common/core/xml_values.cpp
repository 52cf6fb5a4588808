#include "common/core/xml_values.h"

#include "common/core/dorv_exception.h"
#include "common/core/text_helpers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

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

// ---------------------------------------------------------------------------------------------------

namespace {

constexpr qsizetype LongestIndexedName = 128;

} // namespace

bool DorvXmlNameIndex::Fold(QStringView name, char16_t* folded, size_t& hash) const
{
    if (name.size() > longest_) {
        return false;
    }
    hash = 14695981039346656037ULL;
    for (qsizetype i = 0; i < name.size(); ++i) {
        char16_t c = name[i].unicode();
        if (c >= u'A' && c <= u'Z') {
            c = static_cast<char16_t>(c + (u'a' - u'A'));
        }
        folded[i] = c;
        hash = (hash ^ c) * 1099511628211ULL;
    }
    return true;
}

void DorvXmlNameIndex::Insert(Slot slot)
{
    const size_t mask = slots_.size() - 1;
    for (size_t at = slot.hash & mask;; at = (at + 1) & mask) {
        if (slots_[at].value < 0) {
            slots_[at] = std::move(slot);
            return;
        }
    }
}

void DorvXmlNameIndex::Add(QLatin1StringView name, int value)
{
    const QString text = name;
    if (text.size() > LongestIndexedName || Find(text) >= 0) {
        return;
    }
    if (2 * (count_ + 1) > slots_.size()) {
        std::vector<Slot> old =
            std::exchange(slots_, std::vector<Slot>(std::max<size_t>(16, 2 * slots_.size())));
        for (Slot& slot : old) {
            if (slot.value >= 0) {
                Insert(std::move(slot));
            }
        }
    }
    longest_ = std::max(longest_, text.size());
    char16_t folded[LongestIndexedName];
    size_t hash = 0;
    Fold(text, folded, hash);
    Insert({hash, value, std::u16string(folded, static_cast<size_t>(text.size()))});
    ++count_;
}

int DorvXmlNameIndex::Find(QStringView name) const
{
    char16_t folded[LongestIndexedName];
    size_t hash = 0;
    if (slots_.empty() || !Fold(name, folded, hash)) {
        return -1;
    }
    const size_t mask = slots_.size() - 1;
    const auto length = static_cast<size_t>(name.size());
    for (size_t at = hash & mask; slots_[at].value >= 0; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (slot.hash == hash && slot.folded.size() == length &&
            std::char_traits<char16_t>::compare(slot.folded.data(), folded, length) == 0) {
            return slot.value;
        }
    }
    return -1;
}
