/*
 * Declares the Clock implementation that gives time as a QDateTime or as milliseconds.
 */
#pragma once

#include "core/common/clock.h"

// The system's clock.
class SystemClock final : public Clock {
public:
    QDateTime now() override;
    qint64 millisecondsSinceStart() override;
    qint64 epochMilliseconds() override;
};
