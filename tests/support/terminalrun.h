#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QSocketNotifier>
#include <QTest>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

// What a program wrote to a terminal, as a user at a shell would see it.
struct TerminalRun {
    bool finished = false;
    int exitCode = -1;
    QByteArray received; // standard output and error, as the terminal got them
};

// Runs a program with its standard output and error on a new pseudo-terminal
// in raw mode (no line feed turned into CR LF). The test's event loop runs
// meanwhile, so a local server of the test can answer the program.
inline TerminalRun runOnTerminal(const QString &program, const QStringList &arguments)
{
    TerminalRun run;
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master < 0)
        return run;
    const int terminal =
        grantpt(master) == 0 && unlockpt(master) == 0 ? open(ptsname(master), O_RDWR | O_NOCTTY) : -1;
    if (terminal < 0) {
        close(master);
        return run;
    }
    termios mode{};
    tcgetattr(terminal, &mode);
    cfmakeraw(&mode);
    tcsetattr(terminal, TCSANOW, &mode);

    const auto drain = [&] {
        char buffer[4096];
        for (ssize_t n; (n = read(master, buffer, sizeof buffer)) > 0;)
            run.received.append(buffer, n);
    };
    QSocketNotifier notifier(master, QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, drain);
    QProcess process;
    process.setChildProcessModifier([terminal] {
        dup2(terminal, STDOUT_FILENO);
        dup2(terminal, STDERR_FILENO);
    });
    process.start(program, arguments);
    close(terminal);
    const QDeadlineTimer deadline(30000);
    while (process.state() != QProcess::NotRunning && !deadline.hasExpired())
        QTest::qWait(10);
    notifier.setEnabled(false);
    drain();
    close(master);
    run.finished = process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    return run;
}
