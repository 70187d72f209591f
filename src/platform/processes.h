#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The current folder and starting programs, never through a shell.
class Processes {
public:
    virtual QString currentDirectory() = 0;
    virtual bool setCurrentDirectory(const QString &folder) = 0;
    // Starts a program with exactly these arguments, without a shell, in the
    // current directory, and does not wait for it. Returns 0, or the system's
    // error number when it could not be started.
    virtual int startProgram(const QString &program, const QStringList &arguments) = 0;
    // The same, returning when the program has ended. `whileWaiting` is
    // called every few milliseconds meanwhile (the tray keeps painting); it
    // must not start anything.
    using WhileWaiting = std::function<void()>;
    virtual int runProgramAndWait(const QString &program, const QStringList &arguments,
                                  const WhileWaiting &whileWaiting) = 0;

protected:
    ~Processes() = default;
};
