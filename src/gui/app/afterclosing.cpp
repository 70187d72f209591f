#include "gui/app/afterclosing.h"

#include <QThread>
#include <QTimer>

namespace {

// How often work held back by a loop inside an entry's work is tried again.
constexpr int kRetryMs = 500;

int loopLevel()
{
    return QThread::currentThread()->loopLevel();
}

void runOutsideDeeperLoops(QObject *context, int closedAtLevel, std::function<void()> work, int delayMs)
{
    QTimer::singleShot(delayMs, context, [context, closedAtLevel, work = std::move(work)]() mutable {
        if (loopLevel() > closedAtLevel)
            runOutsideDeeperLoops(context, closedAtLevel, std::move(work), kRetryMs);
        else
            work();
    });
}

} // namespace

void runAfterClosing(QObject *context, std::function<void()> work)
{
    runOutsideDeeperLoops(context, loopLevel(), std::move(work), 0);
}
