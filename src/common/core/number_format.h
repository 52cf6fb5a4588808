#pragma once

// Formatting and reading of numbers. Numbers always go in and out with a decimal point whatever the
// user's regional settings, so that a file or text written under one locale reads under another.

#include <QChar>
#include <QString>

#include <cstdint>
#include <span>

// The nearest integer of x, halves to the even one (2.5 gives 2, 3.5 gives 4).
double RoundHalfEven(double x);

// Reads a whole text as a finite number (decimal point, blanks at both ends allowed). False, with
// `value` untouched, when the text is not such a number.
bool TryTextToFloat(const QString& text, double& value);
// The same for an int32.
bool TryTextToInteger(const QString& text, int32_t& value);

// `value` rounded (halves to even) to a fixed count of decimals and shown with exactly that many:
// decimalsHigh when the threshold is not 0 and |value| >= threshold, else decimalsLow (a negative
// decimalsLow counts as 1, a negative decimalsHigh as 0).
QString FloatToStrRounded(int decimalsLow, int decimalsHigh, double value, double threshold);

// A number typed by the user, read leniently: ".5" and "-.5" have their leading zero added, a trailing
// '.' is ignored, repeated leading minus signs flip the sign ("--5" is 5). 0 for any text that holds a
// character other than digits, '-' and '.', or that cannot be read.
double TextToFloatLenient(const QString& text);

// The trimmed text read as an integer; 0 when empty or not an int32.
int32_t TextToInteger(const QString& text);

// The trimmed text read as a number and rounded to the nearest integer (halves to even); 0 when empty,
// not a number, or outside the int32 range.
int32_t TextToIntegerRounded(const QString& text);

QString IntToText(int32_t value);

// Each value in general format (up to 15 significant digits), separated by single blanks.
QString FloatArrayToText(std::span<const double> values);

// Reads up to `count` fields separated by `separator` (blanks around a field ignored) into `values`,
// field k into values[k]; a field that is not a number leaves its entry unchanged. Stops when the
// text is used up; never writes beyond the span.
void TextToFloatArray(const QString& text, std::span<double> values, int count, QChar separator);

// Field `index` of a comma-separated text. A field holding a '.' is a number: read leniently, negated
// when asked, and written with 5 decimals, or as "0.0" when its magnitude is below the threshold. A
// field without a '.' is returned as it stands.
QString FormatFieldNumber(const QString& text, int index, double threshold, bool negate);
