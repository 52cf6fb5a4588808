#pragma once

#include "common/core/load_types.h"

// Value lists typed by the user for load magnitudes and locations: numbers and load expressions
// separated by blanks, commas or semicolons ("1200 2400", "1.5*SPC"), repeated values ("3@1200"),
// choices of the smallest or largest candidate ("[<2.5 3.1]"), a note in square brackets and a comment
// after an apostrophe ("1200 'left end"). No fault of the text leaves the reader as an exception: it comes
// back as a count of 0 and an error text in the result record.

#include <QString>

#include <cstdint>

// A list holds at most this many values (IV[1..20], RV[1..20]).
inline constexpr int MaxValueListLength = 20;

// Reads the whole list into `result` and returns the number of values; 0, with ParsErrMsg set, when the
// text is wrong. Length variables give metres when `lengthsInMetres` is set, until the first repeat
// count of the list; after it they give millimetres.
int32_t ParseValueList(const QString& text, const VariablesArray& values, ParseresultRec& result,
                       bool lengthsInMetres);

// Value `index` (1-based) of a list as a double; 0 for an index outside 1 .. MaxValueListLength.
double GetParsedValue(int32_t index, const ParseresultRec& result);

// True when the text reads as a list of at least one value with every variable set to 1 (millimetres).
bool IsValidValueList(const QString& text);

// The first value of the list (millimetres) as a whole number, a real one rounded with halves to even,
// limited to 0 .. the whole part of SPN; 0 when the list is empty or wrong.
int32_t ParseLocation(const QString& text, const VariablesArray& values);

// A value chosen by the span SPN from "v1, L1, v2, L2, v3": v1 while SPN <= L1, else v2 while SPN <= L2,
// else v3; with three fields v2 takes every span beyond L1, and one field is the value for every span.
// Each v is the first value of its field with lengths in metres, each L a length in millimetres as SPN
// is; a missing field, or one without a value, gives 1.0.
double ValueBySpan(const QString& text, const VariablesArray& values);

// Puts a 0 before every '.' that does not follow a digit: ".5+.25" gives "0.5+0.25".
QString AddLeadingZeros(const QString& text);

// Replaces each choice in square brackets, from the left, by the text of its chosen item: "[<a b c]"
// the item of least value, "[>a,b,c]" the greatest (the first of equal ones). Items are separated by
// blanks when there are two or more blank-separated parts, else by commas. A bracket whose content is
// not a choice ends the step and leaves the rest of the text as it is.
QString ResolveChoiceBrackets(const QString& text, const VariablesArray& values, bool lengthsInMetres);
