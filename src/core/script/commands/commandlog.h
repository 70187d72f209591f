#pragma once

#include <QString>
#include <QStringList>

class ScriptRun;

// The log lines of the file, archive and folder commands, which start with
// the bare line number: "12 : Failed to Copy (a) to (b)".
namespace commandlog {

void report(ScriptRun &run, const QString &text);

// Refuses, with a log line, the first path that holds a NUL character (shown
// as "\0"): no such name exists, and the system would see only the part
// before it. True when refused.
bool refuseNul(ScriptRun &run, const QStringList &paths);

} // namespace commandlog
