#include "common/core/date_helpers.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdint>

namespace {

constexpr double msecsPerDay = 86400000.0;
constexpr int64_t msecsPerDayInt = 86400000;
constexpr int firstYear = 1;
constexpr int lastYear = 9999;

// Durations above this many days were stored as date-times counted from the day it stands for.
constexpr double durationDateBase = 36524;

// Any duration beyond this many days (over 270,000 years) is no duration of a job.
constexpr double maxDurationDays = 1e8;

int64_t BaseJulianDay()
{
    return QDate(1899, 12, 30).toJulianDay();
}

bool InSupportedYears(const QDate& date)
{
    return date.isValid() && date.year() >= firstYear && date.year() <= lastYear;
}

// The milliseconds of the day that `value` stands for, with a carry into the day when they round up to
// a whole day.
struct DayAndMsecs
{
    int64_t day;
    int64_t msecs;
};

DayAndMsecs SplitDateTime(double value)
{
    const double wholeDays = std::trunc(value);
    int64_t day = static_cast<int64_t>(wholeDays);
    int64_t msecs = std::llround(std::fabs(value - wholeDays) * msecsPerDay);
    if (msecs == msecsPerDayInt) {
        msecs = 0;
        day += value < 0 ? -1 : 1;
    }
    return {day, msecs};
}

// Day/month/year with '/'; an invalid date when the text is not one.
QDate ReadDate(const QString& text)
{
    static const QRegularExpression datePattern(QStringLiteral(R"(^([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})$)"));
    const QRegularExpressionMatch match = datePattern.match(text);
    if (!match.hasMatch())
        return {};
    return QDate(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
}

QTime ReadTime(const QString& text)
{
    static const QRegularExpression timePattern(
        QStringLiteral(R"(^([0-9]{1,2}):([0-9]{1,2})(?::([0-9]{1,2}))?$)"));
    const QRegularExpressionMatch match = timePattern.match(text);
    if (!match.hasMatch())
        return {};
    return QTime(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
}

} // namespace

double DateTimeFromQDateTime(const QDate& date, const QTime& time)
{
    if (!InSupportedYears(date) || !time.isValid())
        return 0;
    const auto days = static_cast<double>(date.toJulianDay() - BaseJulianDay());
    const double fraction = time.msecsSinceStartOfDay() / msecsPerDay;
    // Before the base day the fraction still counts forward from midnight, away from zero.
    return days < 0 ? days - fraction : days + fraction;
}

double DateTimeFromQDateTime(const QDateTime& dateTime)
{
    return DateTimeFromQDateTime(dateTime.date(), dateTime.time());
}

QDateTime QDateTimeFromDateTime(double value)
{
    // The guard keeps the conversion to whole days defined; the year check below does the rest.
    if (!std::isfinite(value) || std::fabs(value) > 1e7)
        return {};
    const DayAndMsecs parts = SplitDateTime(value);
    const QDate date = QDate::fromJulianDay(BaseJulianDay() + parts.day);
    if (!InSupportedYears(date))
        return {};
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(parts.msecs)), Qt::UTC);
}

QString DateTimeToText(double value)
{
    const QDateTime dateTime = QDateTimeFromDateTime(value);
    return dateTime.isValid() ? dateTime.date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString DateTimeToFileText(double value)
{
    const QDateTime dateTime = QDateTimeFromDateTime(value);
    if (!dateTime.isValid())
        return {};
    const QString date = dateTime.date().toString(QStringLiteral("dd/MM/yyyy"));
    if (dateTime.time() == QTime(0, 0))
        return date;
    return date + u' ' + dateTime.time().toString(QStringLiteral("HH:mm:ss"));
}

double TextToDate(const QString& text)
{
    return DateTimeFromQDateTime(ReadDate(text.trimmed()), QTime(0, 0));
}

double TextToDateTime(const QString& text)
{
    const QStringList parts = text.trimmed().split(u' ', Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.size() > 2)
        return 0;
    const QTime time = parts.size() == 2 ? ReadTime(parts[1]) : QTime(0, 0);
    return DateTimeFromQDateTime(ReadDate(parts[0]), time);
}

QString DurationToText(double days)
{
    if (!std::isfinite(days))
        return {};
    const double duration = days <= durationDateBase ? days : days - durationDateBase;
    if (std::fabs(duration) > maxDurationDays)
        return {};
    const int64_t totalSeconds = std::llround(std::fabs(duration) * msecsPerDay) / 1000;
    const int64_t hours = totalSeconds / 3600;
    const QString text = QStringLiteral("%1:%2:%3")
                             .arg(hours, 2, 10, QChar(u'0'))
                             .arg(totalSeconds / 60 % 60, 2, 10, QChar(u'0'))
                             .arg(totalSeconds % 60, 2, 10, QChar(u'0'));
    return duration < 0 && totalSeconds > 0 ? u'-' + text : text;
}
