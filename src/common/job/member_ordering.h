#pragma once

// How a module model orders and names its members, worked on plain entries so that the rules can be
// followed (and tested) without the members themselves: the member type groups of the model, the sort
// orders of the member list with every alternative behind its primary member, and the name of the next
// alternative of a mark.

#include "common/core/member_types.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>
#include <vector>

// The member type groups of the model's own rules; the groups a member knows of itself (alternative,
// base member, option alternative) are the member's (member.h).

// Members that head a family of their own when the list is sorted.
inline constexpr MemberSetType SortingFamilyHeadTypes{mt_Comp,    mt_CompFrame, mt_CompDraft, mt_CompAnc,
                                                      mt_Foot,    mt_Wind,      mt_Load,      mt_Rorero,
                                                      mt_Connect, zmt_Design,   zmt_TieDown};
// Members whose alternatives are named again after them.
inline constexpr MemberSetType RenamingFamilyHeadTypes{mt_Comp, mt_CompFrame, mt_CompDraft,
                                                       mt_Foot, mt_Wind,      mt_Load};
// Members counted as source members of the list: the base members but anchors.
inline constexpr MemberSetType SourceMemberTypes{mt_Comp, mt_CompFrame, mt_CompDraft, mt_Foot,
                                                 mt_Wind, mt_Load,      mt_Rorero,    mt_Connect};

// Alternatives of another size, whose marks end in "~S" and a number: the option alternatives.
bool IsSizeAlternativeType(MemberTypeSet type);
// Alternatives of another geometry, whose marks end in "~G" and a number: every other alternative.
bool IsGeometryAlternativeType(MemberTypeSet type);

// The sort orders of the member list that every module knows; a module adds orders of its own.
enum DorvMemberSortOrder : int32_t
{
    mso_DateCreated = 0,
    mso_MarkName = 1,
    mso_DateEdited = 2,
    mso_InputOrder = 3,
    mso_ScheduleDateCreated = 50,
    mso_ScheduleMarkName = 51,
    mso_ScheduleDateEdited = 53
};

// What the ordering reads of one member of the list.
struct DorvMemberOrderEntry
{
    QString markName;
    MemberTypeSet memberType = mt_None;
    // Position of the member's source member in the same list; -1 when it has none or its source
    // member is not in the list.
    int source = -1;
    int32_t inputIndex = 0;
    int32_t memberScheduleIndex = 0;
    // The member's alternative index as it gives it: 0 for a primary member.
    int32_t alternativeIndex = 0;
    double dateCreated = 0;
    double dateEdited = 0;
};

// The list in a new order: `order[k]` is the position (in the entries) of the member that goes to
// position k. For the orders that group families, `sourceIndexes[i]` is the family number of entry i
// (0 for a member of no family); empty for the other orders, which leave the family numbers as they are.
struct DorvMemberOrder
{
    std::vector<int> order;
    std::vector<int32_t> sourceIndexes;
};

// True for the sort orders that bring each family together behind its head.
bool SortOrderGroupsFamilies(int32_t sortingIndex);
// True for the sort orders that compare mark names; the others leave the entries' marks unread.
bool SortOrderComparesMarks(int32_t sortingIndex);

// The order of `SortMemberList`: by input order, then by the key of `sortingIndex` (an order no key
// belongs to leaves the input order), then, for the orders that group families, by family in the
// order the families first appear and within a family by alternative index. Equal keys keep the
// order before.
DorvMemberOrder OrderMemberList(std::span<const DorvMemberOrderEntry> entries, int32_t sortingIndex);

// The family numbers of `AssignSourceIndexes` for the list in the order of `order`: families are
// numbered from 1 in the order in which a first member of theirs appears.
std::vector<int32_t> FamilyNumbers(std::span<const DorvMemberOrderEntry> entries, std::span<const int> order);

// The text that marks of the alternatives of `markName` of that type begin with: "~S" for a size
// alternative, "~G" for a geometry alternative, "~" for any other type.
QString AlternativeMarkPrefix(const QString& markName, MemberTypeSet memberType);

// The mark of a new alternative of `markName`: its prefix followed by one more than the highest number
// that follows the prefix (case-sensitive) among `marks`, from 1.
QString NextAlternativeMarkName(const QString& markName, MemberTypeSet memberType, const QStringList& marks);

// The mark of the alternative numbered `number` of the mark `headMark`.
QString AlternativeMarkName(const QString& headMark, MemberTypeSet memberType, int32_t number);
