#include "core/common/localdatetime.h"

#include <QLocale>

namespace localdatetime {
namespace {

struct Formats {
    QLocale locale = QLocale::system();
    QString date = locale.dateFormat(QLocale::ShortFormat);
    QString time = withoutTimeZone(locale.timeFormat(QLocale::LongFormat));

    // Long formats may name the time zone ("t"); the regional long time
    // format this mirrors does not.
    static QString withoutTimeZone(QString format)
    {
        format.remove(QLatin1Char('t'));
        return format.simplified();
    }
};

const Formats &formats()
{
    static const Formats f;
    return f;
}

} // namespace

// Scripts and logs ask for the same date and second many times in a row;
// formatting is done again only when they change.
QString shortDate(const QDate &date)
{
    thread_local QDate lastDate;
    thread_local QString lastText;
    if (date != lastDate || lastText.isNull()) {
        lastDate = date;
        lastText = formats().locale.toString(date, formats().date);
    }
    return lastText;
}

QString longTime(const QTime &time)
{
    const QTime second(time.hour(), time.minute(), time.second());
    thread_local QTime lastTime;
    thread_local QString lastText;
    if (second != lastTime || lastText.isNull()) {
        lastTime = second;
        lastText = formats().locale.toString(second, formats().time);
    }
    return lastText;
}

QString dateTime(const QDateTime &value)
{
    const QTime time = value.time();
    if (time.hour() == 0 && time.minute() == 0 && time.second() == 0)
        return shortDate(value.date());
    return shortDate(value.date()) + QLatin1Char(' ') + longTime(time);
}

QDate parseShortDate(const QString &text)
{
    const QDate date = formats().locale.toDate(text.trimmed(), formats().date);
    // A two-digit year means this century, not the 1900s.
    if (date.isValid() && !formats().date.contains(QLatin1String("yyyy")) && date.year() < 2000)
        return date.addYears(100);
    return date;
}

} // namespace localdatetime
