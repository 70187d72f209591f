#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace bench {

struct ProcessRun {
    double milliseconds = 0;
    long maxRssKiB = 0; // peak resident memory of the child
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

} // namespace bench
