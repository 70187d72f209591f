#pragma once

#include <QDateTime>

// The time as the program sees it; tests give their own.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() = 0;                 // local time
    virtual qint64 millisecondsSinceStart() = 0; // since the system started
    // Milliseconds since 1970 (UTC): a cheap way to tell that time moved on.
    virtual qint64 epochMilliseconds() { return now().toMSecsSinceEpoch(); }
};
