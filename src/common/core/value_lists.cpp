#include "common/core/value_lists.h"

#include "common/core/load_expressions.h"
#include "common/core/number_format.h"
#include "common/core/text_helpers.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr char16_t repeatMark = u'@';
constexpr char16_t commentMark = u'\'';
constexpr char16_t integerType = u'I';
constexpr char16_t realType = u'R';

const QString listTooLongText = QStringLiteral("Cannot input list longer than %1 locations");
const QString badRepeatText = QStringLiteral("Repeat count is not a whole number in ");

bool isItemSeparator(QChar character)
{
    return character == u' ' || character == u',' || character == u';' || character == repeatMark ||
           character == commentMark;
}

bool isDigits(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar character) {
        return character >= u'0' && character <= u'9';
    });
}

struct TBracket
{
    qsizetype Open = -1;
    qsizetype Close = -1;
    QString Content;
    QChar Choice; // '<' or '>' for a choice, else null
};

// The first part in square brackets of the text; none when there is no '[' with a ']' after it.
std::optional<TBracket> firstBracket(const QString& text)
{
    const qsizetype open = text.indexOf(u'[');
    const qsizetype close = open < 0 ? -1 : text.indexOf(u']', open + 1);
    if (close < 0)
        return std::nullopt;
    TBracket bracket{open, close, text.mid(open + 1, close - open - 1), QChar()};
    const QString compact = StripChar(u'A', u' ', bracket.Content);
    if (compact.startsWith(u'<') || compact.startsWith(u'>'))
        bracket.Choice = compact.front();
    return bracket;
}

// The items of a choice whose marker has been removed.
QStringList choiceItems(const QString& items)
{
    const QStringList blankParts = items.split(u' ', Qt::SkipEmptyParts);
    if (blankParts.size() >= 2)
        return blankParts;
    QString commaText = items.trimmed();
    if (commaText.startsWith(u','))
        commaText.remove(0, 1);
    QStringList result;
    for (const QString& item : commaText.split(u','))
        if (!item.trimmed().isEmpty())
            result.append(item.trimmed());
    return result;
}

double firstValue(const QString& text, const VariablesArray& values, bool lengthsInMetres, double noValue)
{
    ParseresultRec result;
    return ParseValueList(text, values, result, lengthsInMetres) >= 1 ? GetParsedValue(1, result) : noValue;
}

// The text of the chosen item; none when the choice has no item.
std::optional<QString> chooseItem(const TBracket& bracket, const VariablesArray& values, bool lengthsInMetres)
{
    const QStringList items = choiceItems(bracket.Content.trimmed().mid(1));
    if (items.isEmpty())
        return std::nullopt;
    const bool smallest = bracket.Choice == u'<';
    qsizetype chosen = 0;
    double chosenValue = firstValue(items[0], values, lengthsInMetres, 0);
    for (qsizetype i = 1; i < items.size(); ++i) {
        const double value = firstValue(items[i], values, lengthsInMetres, 0);
        if (smallest ? value < chosenValue : value > chosenValue) {
            chosen = i;
            chosenValue = value;
        }
    }
    return items[chosen];
}

// Cuts out the first part in square brackets that is a note, not a choice.
QString withoutNote(const QString& text)
{
    const std::optional<TBracket> bracket = firstBracket(text);
    if (!bracket || !bracket->Choice.isNull())
        return text;
    QString result = text;
    result.remove(bracket->Open, bracket->Close - bracket->Open + 1);
    return result;
}

// The value of one item with its type letter: 'I' for a whole number within the int32 range typed
// without a '.', else 'R'.
struct TItemValue
{
    double Value = 0;
    char16_t Type = realType;
};

TItemValue itemType(const QString& item, double value)
{
    const bool whole = std::trunc(value) == value && std::fabs(value) <= std::numeric_limits<int32_t>::max();
    return {value, whole && !item.contains(u'.') ? integerType : realType};
}

class TValueListReader
{
public:
    TValueListReader(const QString& input, const VariablesArray& values, ParseresultRec& result,
                     bool lengthsInMetres)
        : input_(input), values_(values), result_(result), lengthsInMetres_(lengthsInMetres)
    {}

    int32_t Read(const QString& text)
    {
        qsizetype position = 0;
        while (true) {
            while (position < text.size() && text[position] == u' ')
                ++position;
            if (position >= text.size())
                return count_;
            const qsizetype start = position;
            while (position < text.size() && !isItemSeparator(text[position]))
                ++position;
            const QString item = text.mid(start, position - start);
            // Blanks may stand between a repeat count and its '@'.
            qsizetype next = position;
            while (next < text.size() && text[next] == u' ')
                ++next;
            const bool isRepeatCount = next < text.size() && text[next] == repeatMark;
            if (isRepeatCount)
                position = next + 1; // past the '@'
            else if (position < text.size())
                ++position; // past the separator
            if (!(isRepeatCount ? ReadRepeatCount(item) : ReadValue(item)))
                return 0;
        }
    }

private:
    bool Fail(const QString& message)
    {
        result_ = ParseresultRec();
        result_.ParsErrMsg = message;
        count_ = 0;
        return false;
    }

    bool ReadRepeatCount(const QString& item)
    {
        if (!isDigits(item))
            return Fail(badRepeatText + input_);
        bool ok = false;
        const int count = item.toInt(&ok);
        // Any count above the list length fails alike once a value follows, however large it was typed.
        repeat_ = ok ? std::min(count, MaxValueListLength + 1) : MaxValueListLength + 1;
        repeatSeen_ = true;
        return true;
    }

    bool ReadValue(const QString& item)
    {
        if (item.isEmpty())
            return true; // two separators in a row
        double value = 0;
        if (!TryTextToFloat(item, value)) {
            const TExpressionResult evaluated =
                EvaluateExpression(item, values_, lengthsInMetres_, repeatSeen_);
            if (evaluated.Error)
                return Fail(evaluated.ErrorText + input_);
            value = evaluated.Value;
        }
        return Add(itemType(item, value));
    }

    bool Add(const TItemValue& item)
    {
        if (count_ + repeat_ > MaxValueListLength)
            return Fail(listTooLongText.arg(MaxValueListLength));
        for (int copy = 0; copy < repeat_; ++copy) {
            ++count_;
            const auto index = static_cast<std::size_t>(count_);
            result_.NumType[index - 1] = item.Type;
            if (item.Type == integerType)
                result_.IV[index] = static_cast<int32_t>(item.Value);
            else
                result_.RV[index] = item.Value;
        }
        repeat_ = 1;
        return true;
    }

    const QString& input_;
    const VariablesArray& values_;
    ParseresultRec& result_;
    const bool lengthsInMetres_;
    int32_t count_ = 0;
    int repeat_ = 1;
    bool repeatSeen_ = false;
};

} // namespace

QString ResolveChoiceBrackets(const QString& text, const VariablesArray& values, bool lengthsInMetres)
{
    QString work = text;
    // Each pass replaces a bracket by text without a ']', so the passes end.
    while (true) {
        const std::optional<TBracket> bracket = firstBracket(work);
        if (!bracket || bracket->Choice.isNull())
            return work;
        const std::optional<QString> chosen = chooseItem(*bracket, values, lengthsInMetres);
        if (!chosen)
            return work;
        work.replace(bracket->Open, bracket->Close - bracket->Open + 1, *chosen);
    }
}

int32_t ParseValueList(const QString& text, const VariablesArray& values, ParseresultRec& result,
                       bool lengthsInMetres)
{
    QString work = withoutNote(ResolveChoiceBrackets(text, values, lengthsInMetres));
    result = ParseresultRec();
    const qsizetype comment = work.indexOf(commentMark);
    if (comment >= 0)
        work.truncate(comment);
    return TValueListReader(text, values, result, lengthsInMetres).Read(work);
}

double GetParsedValue(int32_t index, const ParseresultRec& result)
{
    if (index < 1 || index > MaxValueListLength)
        return 0;
    const auto position = static_cast<std::size_t>(index);
    return result.NumType[position - 1] == realType ? result.RV[position] : result.IV[position];
}

bool IsValidValueList(const QString& text)
{
    VariablesArray ones;
    ones.fill(1.0);
    ParseresultRec result;
    return ParseValueList(text, ones, result, false) >= 1;
}

int32_t ParseLocation(const QString& text, const VariablesArray& values)
{
    ParseresultRec result;
    if (ParseValueList(text, values, result, false) < 1)
        return 0;
    double location = RoundHalfEven(GetParsedValue(1, result));
    const double spanLimit = std::trunc(values[spn]);
    if (location > spanLimit)
        location = spanLimit;
    if (!(location >= 0))
        return 0;
    return location >= std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                           : static_cast<int32_t>(location);
}

double ValueBySpan(const QString& text, const VariablesArray& values)
{
    constexpr double noValue = 1.0;
    const double span = values[spn];
    const int fields = CountSubStrings(text, u',');
    const auto value = [&](int field) {
        return firstValue(GetSubString(text, u',', field), values, true, noValue);
    };
    // The span limits are millimetres, as SPN is.
    const auto limit = [&](int field) {
        return firstValue(GetSubString(text, u',', field), values, false, 0);
    };
    if (fields <= 1)
        return value(1);
    if (limit(2) >= span)
        return value(1);
    if (fields >= 4)
        return value(limit(4) >= span ? 3 : 5);
    return fields == 3 ? value(3) : noValue;
}

QString AddLeadingZeros(const QString& text)
{
    QString result;
    result.reserve(text.size() + 4);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool followsDigit = i > 0 && text[i - 1] >= u'0' && text[i - 1] <= u'9';
        if (text[i] == u'.' && !followsDigit)
            result.append(u'0');
        result.append(text[i]);
    }
    return result;
}
