#pragma once

// Dates and times of the data files. The model keeps a date-time as a double: whole days since
// 30/12/1899 plus the fraction of the day. Before that day the whole part is negative and the fraction
// still counts forward from midnight (-1.25 is 29/12/1899 06:00). Valid are the years 1 to 9999.

#include <QDate>
#include <QDateTime>
#include <QString>

// The date-time value of a calendar date and wall-clock time (0 for an invalid date or time).
double DateTimeFromQDateTime(const QDate& date, const QTime& time = QTime(0, 0));
double DateTimeFromQDateTime(const QDateTime& dateTime);

// The calendar date and time of day of a value, to the millisecond; invalid when the value is not a
// date-time of the years 1 to 9999. The result has no time zone (UTC), so no wall-clock time is lost to
// a daylight-saving change.
QDateTime QDateTimeFromDateTime(double value);

// The date as "dd/MM/yyyy"; empty when the value is no valid date-time.
QString DateTimeToText(double value);

// "dd/MM/yyyy hh:nn:ss" (24-hour clock), or the date alone when the time is exactly midnight; empty when
// the value is no valid date-time.
QString DateTimeToFileText(double value);

// A date written day/month/year with '/' (day and month with one or two digits, the year with four);
// 0 when it cannot be read.
double TextToDate(const QString& text);

// A date as TextToDate, optionally followed by blanks and a time hours:minutes[:seconds]; 0 when it
// cannot be read.
double TextToDateTime(const QString& text);

// A duration in days as hours:minutes:seconds, the hours with at least two digits ("05:07:09",
// "123:00:00"). Values above 36524 (30/12/1999) are taken as date-times counted from that day. A
// negative duration shows a leading '-'; empty for a value that is no number.
QString DurationToText(double days);
