#include "common/core/natural_sort.h"

#include "common/core/number_format.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

constexpr int maxNameParts = 10;

bool IsAsciiDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

struct NamePart
{
    QStringView text;
    bool isNumber;
};

std::vector<NamePart> SplitMarkName(QStringView name)
{
    std::vector<NamePart> parts;
    qsizetype start = 0;
    while (static_cast<int>(parts.size()) < maxNameParts && !name.mid(start).trimmed().isEmpty()) {
        const bool isNumber = IsAsciiDigit(name[start]);
        qsizetype end = start + 1;
        while (end < name.size() && IsAsciiDigit(name[end]) == isNumber)
            ++end;
        parts.push_back({name.mid(start, end - start), isNumber});
        start = end;
    }
    return parts;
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
    return a.text.compare(b.text, Qt::CaseSensitive);
}

QString WithTildeAsDash(const QString& name)
{
    QString result = name;
    const qsizetype tilde = result.indexOf(u'~');
    if (tilde >= 0)
        result[tilde] = u'-';
    return result;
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
    const QString nameA = WithTildeAsDash(a);
    const QString nameB = WithTildeAsDash(b);
    const std::vector<NamePart> partsA = SplitMarkName(nameA);
    const std::vector<NamePart> partsB = SplitMarkName(nameB);
    for (std::size_t index = 0; index < std::max(partsA.size(), partsB.size()); ++index) {
        if (index == partsA.size())
            return false;
        if (index == partsB.size())
            return true;
        const int comparison = CompareParts(partsA[index], partsB[index]);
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
