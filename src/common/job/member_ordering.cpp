#include "common/job/member_ordering.h"

#include "common/core/natural_sort.h"
#include "common/job/member.h"

#include <algorithm>
#include <numeric>

namespace {

using Entries = std::span<const DorvMemberOrderEntry>;

// Negative, zero or positive as a sorts before, with or after b under the key of `sortingIndex`.
// `upperMarks` holds the upper-cased marks, made once for the whole sort.
class SortKey
{
public:
    SortKey(Entries entries, int32_t sortingIndex) : entries_(entries), sortingIndex_(sortingIndex)
    {
        if (SortOrderComparesMarks(sortingIndex)) {
            upperMarks_.reserve(entries.size());
            for (const DorvMemberOrderEntry& entry : entries) {
                upperMarks_.push_back(entry.markName.toUpper());
            }
        }
    }

    bool HasKey() const
    {
        switch (sortingIndex_) {
        case mso_DateCreated:
        case mso_MarkName:
        case mso_DateEdited:
        case mso_ScheduleDateCreated:
        case mso_ScheduleMarkName:
        case mso_ScheduleDateEdited:
            return true;
        default:
            return false;
        }
    }

    bool Less(int a, int b) const
    {
        const DorvMemberOrderEntry& first = entries_[static_cast<size_t>(a)];
        const DorvMemberOrderEntry& second = entries_[static_cast<size_t>(b)];
        const bool bySchedule = sortingIndex_ >= mso_ScheduleDateCreated;
        if (bySchedule && first.memberScheduleIndex != second.memberScheduleIndex) {
            return first.memberScheduleIndex < second.memberScheduleIndex;
        }
        switch (sortingIndex_) {
        case mso_DateCreated:
        case mso_ScheduleDateCreated:
            return first.dateCreated < second.dateCreated;
        case mso_DateEdited:
        case mso_ScheduleDateEdited:
            return first.dateEdited > second.dateEdited;
        case mso_MarkName:
        case mso_ScheduleMarkName:
            // Marks equal without regard to case are equal keys.
            return MarkNameGreater(upperMarks_[static_cast<size_t>(b)], upperMarks_[static_cast<size_t>(a)]);
        default:
            return false;
        }
    }

private:
    Entries entries_;
    int32_t sortingIndex_;
    std::vector<QString> upperMarks_;
};

// The positions of the members whose source member is each entry.
std::vector<std::vector<int>> AlternativesOf(Entries entries)
{
    std::vector<std::vector<int>> alternatives(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const int source = entries[i].source;
        if (source >= 0 && static_cast<size_t>(source) < entries.size()) {
            alternatives[static_cast<size_t>(source)].push_back(static_cast<int>(i));
        }
    }
    return alternatives;
}

} // namespace

bool SortOrderComparesMarks(int32_t sortingIndex)
{
    return sortingIndex == mso_MarkName || sortingIndex == mso_ScheduleMarkName;
}

bool SortOrderGroupsFamilies(int32_t sortingIndex)
{
    return SortKey({}, sortingIndex).HasKey();
}

std::vector<int32_t> FamilyNumbers(Entries entries, std::span<const int> order)
{
    const std::vector<std::vector<int>> alternatives = AlternativesOf(entries);
    std::vector<int32_t> numbers(entries.size(), 0);
    int32_t families = 0;
    for (const int position : order) {
        const auto index = static_cast<size_t>(position);
        if (numbers[index] != 0) {
            continue;
        }
        const DorvMemberOrderEntry& entry = entries[index];
        const int head = SortingFamilyHeadTypes.Contains(entry.memberType) ? position : entry.source;
        if (head < 0 || static_cast<size_t>(head) >= entries.size()) {
            continue;
        }
        // A head already numbered as another head's alternative keeps its number, and its own
        // alternatives join it, so that no member is torn out of the family it was placed in.
        int32_t& headNumber = numbers[static_cast<size_t>(head)];
        if (headNumber == 0) {
            headNumber = ++families;
        }
        for (const int alternative : alternatives[static_cast<size_t>(head)]) {
            int32_t& number = numbers[static_cast<size_t>(alternative)];
            if (number == 0) {
                number = headNumber;
            }
        }
    }
    return numbers;
}

DorvMemberOrder OrderMemberList(Entries entries, int32_t sortingIndex)
{
    DorvMemberOrder result;
    result.order.resize(entries.size());
    std::iota(result.order.begin(), result.order.end(), 0);
    std::stable_sort(result.order.begin(), result.order.end(), [&](int a, int b) {
        return entries[static_cast<size_t>(a)].inputIndex < entries[static_cast<size_t>(b)].inputIndex;
    });
    const SortKey key(entries, sortingIndex);
    if (!key.HasKey()) {
        return result;
    }
    std::stable_sort(result.order.begin(), result.order.end(), [&](int a, int b) { return key.Less(a, b); });

    result.sourceIndexes = FamilyNumbers(entries, result.order);
    // Within a family the head comes first, then its alternatives by their index.
    const auto familyKey = [&](int position) {
        const auto index = static_cast<size_t>(position);
        const DorvMemberOrderEntry& entry = entries[index];
        const int32_t alternative =
            SortingFamilyHeadTypes.Contains(entry.memberType) ? 0 : entry.alternativeIndex;
        return std::pair(result.sourceIndexes[index], alternative);
    };
    std::stable_sort(result.order.begin(), result.order.end(),
                     [&](int a, int b) { return familyKey(a) < familyKey(b); });
    return result;
}

bool IsSizeAlternativeType(MemberTypeSet type)
{
    return IsOptionAlternativeType(type);
}

bool IsGeometryAlternativeType(MemberTypeSet type)
{
    return IsAlternativeMemberType(type) && !IsOptionAlternativeType(type);
}

QString AlternativeMarkPrefix(const QString& markName, MemberTypeSet memberType)
{
    if (IsSizeAlternativeType(memberType)) {
        return markName + QStringLiteral("~S");
    }
    if (IsGeometryAlternativeType(memberType)) {
        return markName + QStringLiteral("~G");
    }
    return markName + QLatin1Char('~');
}

QString NextAlternativeMarkName(const QString& markName, MemberTypeSet memberType, const QStringList& marks)
{
    const QString prefix = AlternativeMarkPrefix(markName, memberType);
    // Wider than the numbers read, so that the highest possible one still has a successor.
    int64_t highest = 0;
    for (const QString& mark : marks) {
        if (!mark.startsWith(prefix, Qt::CaseSensitive)) {
            continue;
        }
        bool isNumber = false;
        const int number = QStringView(mark).mid(prefix.size()).toInt(&isNumber);
        if (isNumber && number >= highest) {
            highest = number;
        }
    }
    return prefix + QString::number(highest + 1);
}

QString AlternativeMarkName(const QString& headMark, MemberTypeSet memberType, int32_t number)
{
    return AlternativeMarkPrefix(headMark, memberType) + QString::number(number);
}
