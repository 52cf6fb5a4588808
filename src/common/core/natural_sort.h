#pragma once

// Natural ordering of mark names: digit runs compare by their value, so "B2" sorts before "B10".

#include <QString>
#include <QStringList>

#include <initializer_list>

// True when mark name a sorts after b. A name is compared part by part (up to ten parts), each part a
// run of digits or a run of other characters: numbers by value, texts by character code, a number part
// before a text part, a name that runs out of parts first before the other. The first '~' of a name
// counts as '-'. Empty names sort last.
bool MarkNameGreater(const QString& a, const QString& b);

// Sorts the list ascending by MarkNameGreater (equal names keep their order). Each parallel list of the
// same length has its entries moved along with the list's; a parallel list of another length is left
// as it is.
void NaturalSortStrings(QStringList& list, std::initializer_list<QStringList*> parallelLists = {});

// Sorts entries "number;key" by their number (0 when there is no ';' or no number before it), largest
// first, equal numbers keeping their order. Then the first of `lists` is brought into the same order
// by key: for each position j, the entry equal to the key of entry j (looked for among the entries not
// yet placed) is moved to position j, and every further list makes the same moves.
void SortByLeadingNumber(QStringList& list, std::initializer_list<QStringList*> lists = {});
