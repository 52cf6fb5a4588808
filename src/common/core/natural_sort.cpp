#include "common/core/natural_sort.h"

#include "common/core/number_format.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

namespace {

constexpr std::size_t maxNameParts = 10;

bool IsAsciiDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

// A run of digits or of other characters; `tilde` is the position in it of the name's first '~', which
// compares as '-', or -1 when the run does not hold it.
struct NamePart
{
    QStringView text;
    bool isNumber;
    qsizetype tilde;
};

// The parts of a name, held without allocating: a sort compares names many times over.
struct MarkNameParts
{
    std::array<NamePart, maxNameParts> parts;
    std::size_t count = 0;
};

MarkNameParts SplitMarkName(QStringView name)
{
    MarkNameParts split;
    const qsizetype tilde = name.indexOf(u'~');
    qsizetype start = 0;
    while (split.count < maxNameParts && !name.mid(start).trimmed().isEmpty()) {
        const bool isNumber = IsAsciiDigit(name[start]);
        qsizetype end = start + 1;
        while (end < name.size() && IsAsciiDigit(name[end]) == isNumber)
            ++end;
        const qsizetype partTilde = tilde >= start && tilde < end ? tilde - start : -1;
        split.parts[split.count++] = {name.mid(start, end - start), isNumber, partTilde};
        start = end;
    }
    return split;
}

// Compares two digit runs by value without reading them into an integer, so that runs of any length
// (a mark "X99999999999") order correctly instead of overflowing.
int CompareDigitRuns(QStringView a, QStringView b)
{
    const auto stripZeros = [](QStringView digits) {
        qsizetype first = 0;
        while (first < digits.size() - 1 && digits[first] == u'0')
            ++first;
        return digits.mid(first);
    };
    const QStringView valueA = stripZeros(a);
    const QStringView valueB = stripZeros(b);
    if (valueA.size() != valueB.size())
        return valueA.size() < valueB.size() ? -1 : 1;
    return valueA.compare(valueB, Qt::CaseSensitive);
}

// Negative, zero or positive as part a sorts before, with or after part b.
int CompareParts(const NamePart& a, const NamePart& b)
{
    if (a.isNumber != b.isNumber)
        return a.isNumber ? -1 : 1;
    if (a.isNumber)
        return CompareDigitRuns(a.text, b.text);
    if (a.tilde < 0 && b.tilde < 0)
        return a.text.compare(b.text, Qt::CaseSensitive);
    const auto at = [](const NamePart& part, qsizetype index) {
        return index == part.tilde ? char16_t(u'-') : part.text[index].unicode();
    };
    const qsizetype common = std::min(a.text.size(), b.text.size());
    for (qsizetype index = 0; index < common; ++index) {
        const char16_t characterA = at(a, index);
        const char16_t characterB = at(b, index);
        if (characterA != characterB)
            return characterA < characterB ? -1 : 1;
    }
    return a.text.size() == b.text.size() ? 0 : (a.text.size() < b.text.size() ? -1 : 1);
}

// Reorders a list by `order` (new position -> old position).
void ApplyOrder(QStringList& list, const std::vector<qsizetype>& order)
{
    QStringList sorted;
    sorted.reserve(list.size());
    for (const qsizetype oldPosition : order)
        sorted.append(list[oldPosition]);
    list = sorted;
}

double LeadingNumber(const QString& entry)
{
    const qsizetype semicolon = entry.indexOf(u';');
    double value = 0;
    if (semicolon >= 0 && TryTextToFloat(entry.left(semicolon).trimmed(), value))
        return value;
    return 0;
}

QString KeyAfterSemicolon(const QString& entry)
{
    const qsizetype semicolon = entry.indexOf(u';');
    return semicolon < 0 ? QString() : entry.mid(semicolon + 1);
}

} // namespace

bool MarkNameGreater(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return a.isEmpty() && !b.isEmpty();
    const MarkNameParts partsA = SplitMarkName(a);
    const MarkNameParts partsB = SplitMarkName(b);
    for (std::size_t index = 0; index < std::max(partsA.count, partsB.count); ++index) {
        if (index == partsA.count)
            return false;
        if (index == partsB.count)
            return true;
        const int comparison = CompareParts(partsA.parts[index], partsB.parts[index]);
        if (comparison != 0)
            return comparison > 0;
    }
    return false;
}

void NaturalSortStrings(QStringList& list, std::initializer_list<QStringList*> parallelLists)
{
    std::vector<qsizetype> order(list.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&list](qsizetype a, qsizetype b) { return MarkNameGreater(list[b], list[a]); });
    for (QStringList* parallel : parallelLists) {
        if (parallel && parallel->size() == list.size())
            ApplyOrder(*parallel, order);
    }
    ApplyOrder(list, order);
}

void SortByLeadingNumber(QStringList& list, std::initializer_list<QStringList*> lists)
{
    std::stable_sort(list.begin(), list.end(),
                     [](const QString& a, const QString& b) { return LeadingNumber(a) > LeadingNumber(b); });
    if (lists.size() == 0 || !*lists.begin())
        return;
    QStringList& keys = **lists.begin();
    for (qsizetype position = 0; position < list.size() && position < keys.size(); ++position) {
        // Only entries not yet placed are looked at, so a repeated key cannot pull back a placed one.
        const qsizetype found = keys.indexOf(KeyAfterSemicolon(list[position]), position);
        if (found <= position)
            continue;
        for (QStringList* further : lists) {
            if (further && found < further->size())
                further->move(found, position);
        }
    }
}
