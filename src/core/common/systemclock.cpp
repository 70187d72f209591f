/*
 * Reads the wall clock for dates and a count since boot for elapsed time.
 */
#include "core/common/systemclock.h"

#include <QDeadlineTimer>

#include <ctime>

QDateTime SystemClock::now()
{
    return QDateTime::currentDateTime();
}

qint64 SystemClock::millisecondsSinceStart()
{
#ifdef CLOCK_BOOTTIME
    // This clock goes on counting while the system is suspended.
    timespec ts{};
    if (clock_gettime(CLOCK_BOOTTIME, &ts) == 0)
        return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
#endif
    return QDeadlineTimer::current().deadline();
}

qint64 SystemClock::epochMilliseconds()
{
    return QDateTime::currentMSecsSinceEpoch();
}
