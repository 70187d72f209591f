/*
 * Writes the commands' log lines through the ScriptRun and lets a command turn away paths with a
 * NUL before using them.
 */
#include "core/script/commands/commandlog.h"

#include "core/script/scriptrun.h"

namespace commandlog {

void report(ScriptRun &run, const QString &text)
{
    run.AddLogLine(run.lineNumber() + text);
}

bool refuseNul(ScriptRun &run, const QStringList &paths)
{
    for (const QString &path : paths) {
        if (path.contains(QChar(0))) {
            // The replacement works on a copy; the caller's path stays unchanged.
            report(run, QStringLiteral(" : Refused, Path Holds A NUL Character (") +
                            QString(path).replace(QChar(0), QLatin1String("\\0")) + u')');
            return true;
        }
    }
    return false;
}

} // namespace commandlog
