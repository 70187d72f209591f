#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QProcess;

#include <functional>
#include <vector>

namespace bench {

struct ProcessRun {
    double milliseconds = 0;
    long maxRssKiB = 0;         // peak resident memory of the child
    double cpuMilliseconds = 0; // user and system time of the child and what it waited for
    int exitCode = -1;
};

// Runs a program to its end (output discarded) and measures it.
ProcessRun runProcess(const QString &program, const QStringList &args);

// The median of `runs` measurements; `prepare` runs untimed before each.
ProcessRun medianRun(int runs, const QString &program, const QStringList &args,
                     const std::function<void()> &prepare = {});

double median(std::vector<double> values);

// Milliseconds since an arbitrary start.
double nowMs();

// A process's memory in KiB, as /proc tells it: `field` ("Pss:", "VmRSS:")
// of `file` ("smaps_rollup", "status"); 0 when it cannot be read.
long procKiB(qint64 pid, const char *file, const QByteArray &field);

// Starts `process` on the first processor only, so that two programs compared
// run on the same one.
void runOnFirstProcessor(QProcess &process);

} // namespace bench
