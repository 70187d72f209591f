#pragma once

#include <QString>
#include <QStringList>

class Clock;
class DialogService;
class Platform;

// Everything a script run reaches outside the interpreter. The runner window
// is one host, the console runner another, tests a third.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;

    virtual Platform &platform() = 0;
    virtual Clock &clock() = 0;
    virtual DialogService &dialogs() = 0;
    // The program's path and its command-line arguments (list 0 of a run).
    virtual QStringList programCommandLine() = 0;

    // A script line names another script: run it to its end, nested.
    virtual void runNestedScript(const QString &file, int depth) = 0;

    // Called after each log entry is added to the run's log.
    virtual void logAdded(const QString &entry) { Q_UNUSED(entry); }
    // DEBUG.SHOW and DEBUG.HIDE.
    virtual void setWindowVisible(bool visible) { Q_UNUSED(visible); }
    // Lets the interface repaint and other events run.
    virtual void processEvents() {}
    // Called every few milliseconds while SHELL.WAIT waits for a program:
    // windows may repaint, but nothing may start.
    virtual void whileWaiting() {}
    // Pauses the run (SLEEP); may return early when the run is stopped.
    virtual void sleep(qint64 milliseconds) = 0;
    // Starts playing a wave file, replacing any sound still playing.
    virtual void playSound(const QString &file) { Q_UNUSED(file); }
    // Work of a long command: `done` of `total` items.
    virtual void progress(qint64 done, qint64 total)
    {
        Q_UNUSED(done);
        Q_UNUSED(total);
    }
    // Asked between lines: true stops the run.
    virtual bool stopRequested() { return false; }
    // Called after each line; the runner window uses it to stay reachable.
    virtual void lineDone() {}
};
