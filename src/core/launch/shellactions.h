#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class Platform;

// Starting programs and asking the desktop to open things, on top of the
// platform: what every launch comes down to.

// Starts a program with a parameters text and does not wait. The text is
// split into arguments by programArguments. Raises AppError "Failed to execute %s : %d"
// when the program cannot be started.
void RunProgram(Platform &platform, const QString &executable, const QString &parameters);
// The same, returning when the program has ended; `whileWaiting` is called
// every few milliseconds meanwhile and must not start anything.
void RunProgramWait(Platform &platform, const QString &executable, const QString &parameters,
                    const std::function<void()> &whileWaiting = {});

// The arguments a parameters text gives a started program: blanks separate,
// double quotes group and are removed, a backslash escapes a double quote.
// No shell, no expansion.
QStringList programArguments(const QString &parameters);
// The command line as RunProgram reports it: the program quoted when it
// holds a blank, then the parameters as written.
QString programCommandLine(const QString &executable, const QString &parameters);

bool ShellVerb(Platform &platform, const QString &verb, const QString &file);
bool ShellVerbParams(Platform &platform, const QString &verb, const QString &file, const QString &parameters);
bool OpenDocument(Platform &platform, const QString &text);
