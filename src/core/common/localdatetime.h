#pragma once

#include <QDateTime>
#include <QString>

// Dates and times in the user's regional formats: the short date format and
// the long time format (without a time zone).
namespace localdatetime {

QString shortDate(const QDate &date);
QString longTime(const QTime &time);
// The short date, a blank and the long time; the time is left out when it
// is exactly midnight.
QString dateTime(const QDateTime &value);
// Reads a date written in the short date format; invalid when it is not.
QDate parseShortDate(const QString &text);

} // namespace localdatetime
