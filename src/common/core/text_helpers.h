#pragma once

// Small text utilities shared by the editors, the reports and the file readers: fields of separated
// texts, blank handling, the escapes that keep special characters out of XML attribute values and
// line breaks out of single-line attributes, and checks on mark names and input expressions.

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

// True when the text holds something other than blanks.
bool IsNotBlank(const QString& text);

// Removes `character` from the text: mode 'A' every occurrence, 'L' those at the start, 'R' those at
// the end, 'B' those at both ends (the mode letter in either case); any other mode leaves the text.
QString StripChar(QChar mode, QChar character, const QString& text);

// The number of fields of a separated text. The text is trimmed; each separator adds one and the
// search goes on in the trimmed rest after it; a non-empty rest at the end adds one more.
// "a,b," gives 2, "a,,b" gives 3, an empty text 0.
int CountSubStrings(const QString& text, QChar separator);

// The field `index` (1-based) of a separated text. Field 1 is the text up to the first separator as
// it stands; field n >= 2 is taken from the trimmed rest after the (n-1)-th separator up to the next
// separator. A field that starts with '.' gets a leading zero ("0.5"). Empty when there is no such
// field.
QString GetSubString(const QString& text, QChar separator, int index);

// The fields first .. first + count - 1 joined by single blanks, trimmed. A text without a separator
// gives itself when first and count are both 1, else empty.
QString ExtractSubStrings(const QString& text, QChar separator, int first, int count);

// The non-empty trimmed fields of the text, preceded by one empty element so that field k is
// element k.
QStringList SplitString(const QString& text, QChar separator);

// A magnitude typed with its context, e.g. "2.5 kPa" or "L=2.5*2": the text before the marker (when
// the marker is not at the start), the value, and the suffix that starts at the first operator,
// apostrophe, closing bracket or blank.
struct TMagnitudeTextParts
{
    QString Prefix;
    QString Value;
    QString Suffix;
};
TMagnitudeTextParts SplitMagnitudeText(const QString& text, const QString& marker);

// Replaces every occurrence of `oldText` (case-sensitive) by `newText`; a rest after the last
// occurrence that holds only blanks is dropped. Nothing happens when the two texts are equal ignoring
// case, or when `oldText` is empty.
void ReplaceSubStrings(QString& text, const QString& oldText, const QString& newText);

// True when `name` occurs in the expression as a token of its own: bounded on each side by the start or
// end of the expression, a blank, a bracket or one of * + - /. Only the part of the expression before
// its first apostrophe (the start of a comment) counts.
bool ContainsToken(const QString& name, const QString& expression);

// False, with the offending character in `offending` when given, when the name holds one of the
// characters that mark names may not hold (checked in a fixed order); true otherwise.
bool CheckMarkNameCharacters(const QString& name, QChar* offending = nullptr);

// The list entry that starts with the longest leading part of the trimmed text (case-sensitive); the
// first such entry for that length. Empty when no entry starts with the first character.
QString MatchByPrefix(const QString& text, const QStringList& list);

// The text preceded by as many copies of `character` as it lacks to `length`.
QString PadLeft(const QString& text, int length, QChar character);

// The text with its first character in upper case when it is a lower-case letter a to z.
QString CapitaliseFirstLetter(const QString& text);

// The column letters of n in bijective base 26: 1 "A", 26 "Z", 27 "AA"; empty for n <= 0.
QString ColumnLetters(int n);

// The four dot-separated parts of a text such as a version number ("3.2.0.5646"). Missing parts are
// empty; the fourth part keeps any further dots.
std::array<QString, 4> SplitDottedText(const QString& text);

// The escapes that keep & " < > out of stored attribute texts ("^1^" .. "^4^"). The caret itself is
// stored as "^0^", so that every text reads back as it was written.
QString EscapeXmlText(const QString& text);
QString UnescapeXmlText(const QString& text);

// Line breaks of multi-line texts stored in single-line attributes: each line break (CR LF, or a lone
// LF or CR) becomes "@&"; the text after the last line break is kept only when it is not blank.
QString EncodeLineBreaks(const QString& text);
// Each "@&" becomes CR LF.
QString DecodeLineBreaks(const QString& text);
// A description of several lines as it is shown and printed: its lines, split at CR LF, trimmed; blank
// lines at the end dropped and every other blank line kept as a single blank; joined by CR LF.
QString DescriptionForDisplay(const QString& text);

// The text with the ASCII letters in upper case and every other character as it is: names and folders
// are compared that way, so that a name never matches another by a locale's case rules.
QString AsciiUpperCase(const QString& text);
// Whether the texts are equal when ASCII letters are compared without regard to case; every other
// character must be the same.
bool SameTextIgnoringAsciiCase(QStringView a, QStringView b);

// Stores a text of any length in two fixed-width fields of `width` characters (a long path in a
// record): a text of more than `width` characters continues in the second field.
void SplitPathFields(const QString& path, int width, QString& first, QString& second);

// Stores `text` cut to `width` characters in a fixed-width text field; true when the field changed.
// Compared after the cut, so that setting the same over-long text again is no change.
bool StoreCutText(QString& field, const QString& text, qsizetype width);
