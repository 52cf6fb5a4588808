#include "common/core/text_helpers.h"

#include <algorithm>

namespace {

// The rest of a separated text after its first separator, trimmed; false when there is no separator.
bool SkipField(QString& rest, QChar separator)
{
    const qsizetype position = rest.indexOf(separator);
    if (position < 0)
        return false;
    rest = rest.mid(position + 1).trimmed();
    return true;
}

QString FieldUpToSeparator(const QString& rest, QChar separator)
{
    const qsizetype position = rest.indexOf(separator);
    return position < 0 ? rest : rest.left(position);
}

bool IsTokenBoundary(QChar character)
{
    static constexpr char16_t boundaries[] = u" ()*+-/";
    return std::find(std::begin(boundaries), std::end(boundaries) - 1, character.unicode()) !=
           std::end(boundaries) - 1;
}

// The characters a mark name may not hold, in the order they are checked.
constexpr char16_t forbiddenMarkNameCharacters[] = {u'&', u'@', u' ', u'~', u'^', u'*', u'/',
                                                    u'+', u'-', u'(', u')', u'<', u'>', u'\''};

struct XmlEscape
{
    char16_t character;
    char16_t code;
};

// '^' is escaped too: without it a stored "^1^" typed by the user would read back as '&'.
constexpr XmlEscape xmlEscapes[] = {
    {u'^', u'0'}, {u'&', u'1'}, {u'"', u'2'}, {u'<', u'3'}, {u'>', u'4'},
};

} // namespace

bool IsNotBlank(const QString& text)
{
    return !text.trimmed().isEmpty();
}

QString StripChar(QChar mode, QChar character, const QString& text)
{
    const char16_t upperMode = mode.toUpper().unicode();
    if (upperMode == u'A') {
        QString result = text;
        return result.remove(character);
    }
    const bool fromStart = upperMode == u'L' || upperMode == u'B';
    const bool fromEnd = upperMode == u'R' || upperMode == u'B';
    if (!fromStart && !fromEnd)
        return text;
    qsizetype first = 0;
    qsizetype last = text.size();
    while (fromStart && first < last && text[first] == character)
        ++first;
    while (fromEnd && last > first && text[last - 1] == character)
        --last;
    return text.mid(first, last - first);
}

int CountSubStrings(const QString& text, QChar separator)
{
    QString rest = text.trimmed();
    int count = 0;
    while (SkipField(rest, separator))
        ++count;
    return rest.isEmpty() ? count : count + 1;
}

QString GetSubString(const QString& text, QChar separator, int index)
{
    if (index < 1)
        return {};
    QString rest = text;
    for (int skipped = 1; skipped < index; ++skipped) {
        if (!SkipField(rest, separator))
            return {};
    }
    const QString field = FieldUpToSeparator(rest, separator);
    return field.startsWith(u'.') ? u'0' + field : field;
}

QString ExtractSubStrings(const QString& text, QChar separator, int first, int count)
{
    if (!text.contains(separator))
        return first == 1 && count == 1 ? text : QString();
    QStringList parts;
    for (int index = first; index < first + count; ++index)
        parts.append(GetSubString(text, separator, index));
    return parts.join(u' ').trimmed();
}

QStringList SplitString(const QString& text, QChar separator)
{
    // Field 1 of GetSubString is taken as it stands; the text is trimmed first so that a leading blank
    // does not turn the first field into an empty one and shift the last field out of the count.
    const QString trimmed = text.trimmed();
    QStringList result{QString()};
    const int count = CountSubStrings(trimmed, separator);
    for (int index = 1; index <= count; ++index) {
        const QString part = GetSubString(trimmed, separator, index).trimmed();
        if (!part.isEmpty())
            result.append(part);
    }
    return result;
}

TMagnitudeTextParts SplitMagnitudeText(const QString& text, const QString& marker)
{
    TMagnitudeTextParts parts;
    QString rest = text;
    const qsizetype markerPosition = marker.isEmpty() ? -1 : text.indexOf(marker);
    if (markerPosition > 0) {
        parts.Prefix = text.left(markerPosition);
        rest = text.mid(markerPosition);
    }
    static constexpr char16_t cutCharacters[] = u"+-*/@') ";
    const auto cut = std::find_if(rest.cbegin(), rest.cend(), [](QChar character) {
        return std::find(std::begin(cutCharacters), std::end(cutCharacters) - 1, character.unicode()) !=
               std::end(cutCharacters) - 1;
    });
    const qsizetype cutPosition = cut - rest.cbegin();
    parts.Suffix = rest.mid(cutPosition);
    parts.Value = rest.left(cutPosition).trimmed();
    return parts;
}

void ReplaceSubStrings(QString& text, const QString& oldText, const QString& newText)
{
    if (oldText.isEmpty() || oldText.compare(newText, Qt::CaseInsensitive) == 0)
        return;
    qsizetype position = text.indexOf(oldText);
    if (position < 0)
        return;
    QString result;
    qsizetype restStart = 0;
    while (position >= 0) {
        result += QStringView(text).mid(restStart, position - restStart);
        result += newText;
        restStart = position + oldText.size();
        position = text.indexOf(oldText, restStart);
    }
    const QStringView rest = QStringView(text).mid(restStart);
    if (!rest.trimmed().isEmpty())
        result += rest;
    text = result;
}

bool ContainsToken(const QString& name, const QString& expression)
{
    if (name.isEmpty())
        return false;
    const qsizetype commentStart = expression.indexOf(u'\'');
    const QStringView code =
        QStringView(expression).left(commentStart < 0 ? expression.size() : commentStart);
    // Any occurrence bounded as a token answers; "L1 + L10" holds L1 although its last occurrence
    // is part of L10.
    for (qsizetype position = code.indexOf(name); position >= 0;
         position = code.indexOf(name, position + 1)) {
        const qsizetype end = position + name.size();
        const bool boundedBefore = position == 0 || IsTokenBoundary(code[position - 1]);
        const bool boundedAfter = end == code.size() || IsTokenBoundary(code[end]);
        if (boundedBefore && boundedAfter)
            return true;
    }
    return false;
}

bool CheckMarkNameCharacters(const QString& name, QChar* offending)
{
    for (const char16_t character : forbiddenMarkNameCharacters) {
        if (name.contains(QChar(character))) {
            if (offending)
                *offending = QChar(character);
            return false;
        }
    }
    return true;
}

QString MatchByPrefix(const QString& text, const QStringList& list)
{
    const QString trimmed = text.trimmed();
    QString match;
    for (qsizetype length = 1; length <= trimmed.size(); ++length) {
        const QStringView prefix = QStringView(trimmed).left(length);
        const auto found = std::find_if(list.cbegin(), list.cend(),
                                        [prefix](const QString& entry) { return entry.startsWith(prefix); });
        if (found == list.cend())
            break;
        match = *found;
    }
    return match;
}

QString PadLeft(const QString& text, int length, QChar character)
{
    return text.rightJustified(length, character);
}

QString CapitaliseFirstLetter(const QString& text)
{
    if (text.isEmpty() || text[0] < u'a' || text[0] > u'z')
        return text;
    QString result = text;
    result[0] = QChar(text[0].unicode() - u'a' + u'A');
    return result;
}

QString ColumnLetters(int n)
{
    QString letters;
    while (n > 0) {
        // Bijective base 26 has no zero digit: shift by one so that 26 is 'Z' and 27 is "AA".
        --n;
        letters.prepend(QChar(u'A' + n % 26));
        n /= 26;
    }
    return letters;
}

std::array<QString, 4> SplitDottedText(const QString& text)
{
    std::array<QString, 4> parts;
    QStringView rest(text);
    for (std::size_t index = 0; index < parts.size() - 1; ++index) {
        const qsizetype dot = rest.indexOf(u'.');
        if (dot < 0) {
            parts[index] = rest.toString();
            return parts;
        }
        parts[index] = rest.left(dot).toString();
        rest = rest.mid(dot + 1);
    }
    parts.back() = rest.toString();
    return parts;
}

QString EscapeXmlText(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar character : text) {
        const auto escape =
            std::find_if(std::begin(xmlEscapes), std::end(xmlEscapes),
                         [character](const XmlEscape& e) { return e.character == character; });
        if (escape == std::end(xmlEscapes)) {
            result += character;
            continue;
        }
        result += u'^';
        result += QChar(escape->code);
        result += u'^';
    }
    return result;
}

QString UnescapeXmlText(const QString& text)
{
    // Most texts hold no escape at all: they are returned as they are, without a copy.
    if (!text.contains(u'^')) {
        return text;
    }
    // One pass from left to right, so that a decoded caret never forms a new escape with what follows.
    QString result;
    result.reserve(text.size());
    for (qsizetype position = 0; position < text.size(); ++position) {
        const bool escapeShape =
            text[position] == u'^' && position + 2 < text.size() && text[position + 2] == u'^';
        const auto escape =
            !escapeShape
                ? std::end(xmlEscapes)
                : std::find_if(std::begin(xmlEscapes), std::end(xmlEscapes),
                               [code = text[position + 1]](const XmlEscape& e) { return e.code == code; });
        if (escape == std::end(xmlEscapes)) {
            result += text[position];
            continue;
        }
        result += QChar(escape->character);
        position += 2;
    }
    return result;
}

QString EncodeLineBreaks(const QString& text)
{
    QString result;
    qsizetype lineStart = 0;
    for (qsizetype position = 0; position < text.size(); ++position) {
        const QChar character = text[position];
        if (character != u'\r' && character != u'\n')
            continue;
        result += QStringView(text).mid(lineStart, position - lineStart);
        result += u"@&";
        if (character == u'\r' && position + 1 < text.size() && text[position + 1] == u'\n')
            ++position;
        lineStart = position + 1;
    }
    const QStringView lastLine = QStringView(text).mid(lineStart);
    if (!lastLine.trimmed().isEmpty())
        result += lastLine;
    return result;
}

QString DecodeLineBreaks(const QString& text)
{
    if (!text.contains(QStringLiteral("@&"))) {
        return text;
    }
    QString result = text;
    return result.replace(QStringLiteral("@&"), QStringLiteral("\r\n"));
}

QString DescriptionForDisplay(const QString& text)
{
    QStringList lines = text.split(QStringLiteral("\r\n"));
    for (QString& line : lines) {
        line = line.trimmed();
    }
    while (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    for (QString& line : lines) {
        if (line.isEmpty()) {
            line = QStringLiteral(" ");
        }
    }
    return lines.join(QStringLiteral("\r\n"));
}

bool StoreCutText(QString& field, const QString& text, qsizetype width)
{
    const QString cut = text.left(width);
    if (cut == field) {
        return false;
    }
    field = cut;
    return true;
}

QString AsciiUpperCase(const QString& text)
{
    QString upper = text;
    for (QChar& character : upper) {
        if (character >= u'a' && character <= u'z') {
            character = QChar(character.unicode() - (u'a' - u'A'));
        }
    }
    return upper;
}

bool SameTextIgnoringAsciiCase(QStringView a, QStringView b)
{
    if (a.size() != b.size()) {
        return false;
    }
    const auto fold = [](char16_t unit) -> char16_t {
        return (unit >= u'A' && unit <= u'Z') ? static_cast<char16_t>(unit + (u'a' - u'A')) : unit;
    };
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (fold(a[i].unicode()) != fold(b[i].unicode())) {
            return false;
        }
    }
    return true;
}

void SplitPathFields(const QString& path, int width, QString& first, QString& second)
{
    first = path.left(width);
    second = path.mid(width, width);
}
