/*
 * Measures child programs for the benchmarks. runProcess forks and executes one command, timing it
 * and taking its resource usage from wait4; medianRun repeats that and folds the results into one
 * ProcessRun. procKiB instead reads one figure from /proc for a process that is still running, and
 * runOnFirstProcessor prepares a QProcess before its start.
 */
#include "support/benchsupport.h"

#include <QFile>
#include <QProcess>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

double nowMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

ProcessRun runProcess(const QString &program, const QStringList &args)
{
    std::vector<QByteArray> storage;
    storage.push_back(program.toLocal8Bit());
    for (const QString &a : args)
        storage.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    // The pointers lead into storage, so it must be complete before the first is taken and stay
    // alive until execvp.
    for (QByteArray &s : storage)
        argv.push_back(s.data());
    argv.push_back(nullptr);

    ProcessRun run;
    const double start = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 1);
        dup2(devnull, 2);
        execvp(argv[0], argv.data());
        // Reached only when execvp fails. _exit leaves the stdio buffers and exit handlers copied
        // from the parent alone.
        _exit(127);
    }
    int status = 0;
    struct rusage usage {};
    // wait4 gives the usage of this child, where RUSAGE_CHILDREN would add up earlier runs.
    wait4(pid, &status, 0, &usage);
    run.milliseconds = nowMs() - start;
    run.maxRssKiB = usage.ru_maxrss;
    const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1000 + double(t.tv_usec) / 1000; };
    run.cpuMilliseconds = ms(usage.ru_utime) + ms(usage.ru_stime);
    // A child ended by a signal has no exit status and gives -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // An even count takes the upper middle: of 4 sorted values, index 2, the third.
    return values[values.size() / 2];
}

ProcessRun medianRun(int runs, const QString &program, const QStringList &args,
                     const std::function<void()> &prepare)
{
    std::vector<double> times;
    ProcessRun last;
    long rss = 0;
    for (int i = 0; i < runs; ++i) {
        if (prepare)
            prepare();
        last = runProcess(program, args);
        times.push_back(last.milliseconds);
        rss = std::max(rss, last.maxRssKiB);
    }
    // Time becomes the median and memory the highest peak; CPU time and exit code stay those of
    // the last run.
    last.milliseconds = median(times);
    last.maxRssKiB = rss;
    return last;
}

long procKiB(qint64 pid, const char *file, const QByteArray &field)
{
    QFile proc(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1StringView(file)));
    proc.open(QIODevice::ReadOnly);
    for (const QByteArray &line : proc.readAll().split('\n')) {
        // "VmRSS:   123 kB" loses the field, is trimmed to "123 kB" and gives 123.
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

void runOnFirstProcessor(QProcess &process)
{
    // The modifier runs in the child between fork and exec, so it must be set before the process
    // starts; pid 0 means the child itself, and the affinity survives exec.
    process.setChildProcessModifier([] {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(0, &one);
        sched_setaffinity(0, sizeof one, &one);
    });
}

} // namespace bench
