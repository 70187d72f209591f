#pragma once

#include "cli/consoledialogs.h"
#include "core/common/systemclock.h"
#include "core/script/scripthost.h"

#include <cstdio>

// The console runner's host: the log goes to standard output as it is
// written, nested scripts run in place, Ctrl-C stops the run after its line.
class ConsoleScriptHost final : public ScriptHost {
public:
    ConsoleScriptHost(Platform &platform, QStringList commandLine, FILE *out, FILE *err);

    Platform &platform() override { return m_platform; }
    Clock &clock() override { return m_clock; }
    DialogService &dialogs() override { return m_dialogs; }
    QStringList programCommandLine() override { return m_commandLine; }
    void runNestedScript(const QString &file, int depth) override;
    void logAdded(const QString &entry) override;
    void sleep(qint64 milliseconds) override;
    void progress(qint64 done, qint64 total) override;
    bool stopRequested() override;

    // Ctrl-C (SIGINT) asks the run to stop from now on.
    static void stopOnInterrupt();

private:
    Platform &m_platform;
    SystemClock m_clock;
    ConsoleDialogs m_dialogs;
    QStringList m_commandLine;
    FILE *m_out;
    FILE *m_err;
    bool m_errIsTerminal; // progress is drawn only on a terminal, never into a file or pipe
    bool m_progressShown = false;
};

// --run: runs SCRIPT with ARGs; returns 0 when the run reached its end, 1 when
// an error ended it (its text on standard error), 130 when Ctrl-C stopped it.
int runScriptCommand(const QStringList &scriptAndArgs, const QString &programPath, Platform &platform,
                     FILE *out, FILE *err);
