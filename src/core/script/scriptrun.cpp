/*
 * Steps through a script line by line, logging each raw line before acting on it. A line with "@"
 * is parsed, looked up in the command table and handed to its handler along with the run itself;
 * any other line that is not skipped is expanded and started as a nested script, program or shell
 * target. The position is a member, so a handler that calls jumpTo changes which line the loop
 * takes next. Variables are expanded only when a line runs, so it sees what earlier lines left in
 * the slots and lists.
 */
#include "core/script/scriptrun.h"

#include "core/common/clock.h"
#include "core/common/localdatetime.h"
#include "core/common/shellqueries.h"
#include "core/common/texthelpers.h"
#include "core/launch/shellactions.h"
#include "core/script/commandtable.h"
#include "core/script/scripthost.h"
#include "core/script/scriptlog.h"
#include "core/script/textlines.h"
#include "core/script/variables.h"
#include "platform/platform.h"

#include <QFileInfo>

ScriptRun::ScriptRun(ScriptHost &host, ScriptLog &log, int depth) : m_host(host), m_log(log), m_depth(depth)
{}

void ScriptRun::AddLogLine(const QString &text)
{
    // The date and time change once a second; format them only then.
    const qint64 second = m_host.clock().epochMilliseconds() / 1000;
    if (second != m_prefixSecond) {
        m_prefixSecond = second;
        m_prefix = localdatetime::dateTime(m_host.clock().now()) + QStringLiteral(" - ");
    }
    const QString entry = m_prefix + text;
    m_log.append(entry);
    m_host.logAdded(entry);
}

QString ScriptRun::ExpandVariables(const QString &text)
{
    // The leading :: picks the free function, which the member of the same name would otherwise
    // hide.
    return ::ExpandVariables(text,
                             VariableContext{m_host.clock(), m_host.platform(), ScriptVars, ScriptLists});
}

bool ScriptRun::Execute(const QString &fileName)
{
    ScriptFileName = fileName;
    // Slot 0 and list 0 describe the run itself: "#0#" gives the script's path as passed in,
    // "#List0_0#" the first item of the program's command line.
    ScriptVars[0] = fileName;
    ScriptLists[0] = m_host.programCommandLine();
    m_lines = readTextLines(fileName);

    for (m_position = 0; m_position < m_lines.size(); ++m_position) {
        m_lineNumber = FormatThousands(m_position);
        if (m_host.stopRequested()) {
            AddLogLine(QStringLiteral("Line: [") + m_lineNumber + QStringLiteral("] - Run Stopped"));
            return false;
        }
        const QString line = trimmed(m_lines[m_position]);
        AddLogLine(QStringLiteral("Line: [") + m_lineNumber + QStringLiteral("] -  RAW: (") + line + u')');
        if (!isSkippedLine(line)) {
            // An "@" anywhere in the line counts, not just one at its start.
            if (line.contains(u'@'))
                executeCommandLine(line);
            else
                executePlainLine(line);
        }
        m_host.lineDone();
    }
    return true;
}

void ScriptRun::executeCommandLine(const QString &line)
{
    const ScriptCommand command =
        parseScriptCommand(line, [this](const QString &t) { return ExpandVariables(t); });
    QString params;
    for (const QString &item : command.params)
        params += item + QStringLiteral("\r\n");
    AddLogLine(QStringLiteral("Line: [") + m_lineNumber + QStringLiteral("] Executing (") + command.word +
               QStringLiteral(" / [") + command.sub + QStringLiteral("]) - Params {") + params + u'}');
    const CommandEntry *entry = findCommand(command.word, command.sub);
    // An unknown word or too few parameters skips the handler without ending the run; the next
    // line follows as usual.
    if (!entry || !entry->handler || command.params.size() < entry->minParams)
        return;
    entry->handler(*this, command);
}

void ScriptRun::executePlainLine(const QString &rawLine)
{
    // Expansion comes before the quotes are removed, so quotes inside a variable's value go too.
    QString line = ExpandVariables(rawLine);
    line.remove(u'"');
    line.remove(u'\'');
    Platform &platform = m_host.platform();
    const auto changeFolder = [&](const QString &path) {
        const QString folder = AddTrailingBackslash(extractFilePath(path));
        if (!folder.isEmpty())
            platform.setCurrentDirectory(folder);
    };
    const auto missing = [&](const QString &target) {
        AddLogLine(QStringLiteral("Line: [") + m_lineNumber +
                   QStringLiteral("] File or Directory Does't Exist (") + target + u')');
    };

    const qsizetype bar = line.indexOf(u'|');
    if (bar >= 0) {
        const QString target = trimmed(line.left(bar));
        QString parameters = trimmed(line.mid(bar + 1));
        AddLogLine(QStringLiteral("Line: [") + m_lineNumber + QStringLiteral("] - Running (") + target +
                   QStringLiteral(") - Params (") + parameters + u')');
        // The line is already split at its first bar, so the escape can become one now: "tool |
        // a#PIPE#b" passes "a|b". The log entry above keeps the escape.
        parameters = ReplaceAllNoCase(parameters, QStringLiteral("#PIPE#"), QStringLiteral("|"));
        changeFolder(target);
        const QFileInfo info(target);
        if (!info.exists()) {
            missing(target);
            return;
        }
        const QString extension = extractFileExt(target).toLower();
        // A nested script is not given the parameters, and a folder with such a name does nothing.
        if (extension == u".qtx" || extension == u".pnsc") {
            if (info.isFile())
                runNested(target);
        } else if (extension == u".exe" || platform.isProgramFile(target)) {
            RunProgram(platform, target, parameters);
        } else {
            ShellVerbParams(platform, QStringLiteral("open"), target, parameters);
        }
        return;
    }

    changeFolder(line);
    AddLogLine(QStringLiteral("Line: [") + m_lineNumber + QStringLiteral("] - Shelling (") + line + u')');
    const QFileInfo info(line);
    if (!info.exists()) {
        missing(line);
        return;
    }
    if (extractFileExt(line).toLower() == u".qtx" && info.isFile())
        runNested(line);
    else
        ShellVerb(platform, QString(), line);
}

void ScriptRun::runNested(const QString &file)
{
    // Bounds scripts that name themselves or each other. A run at depth 63 may still start one at
    // 64; that one logs the refusal and goes on with its own next line.
    if (m_depth >= kMaxDepth) {
        AddLogLine(QStringLiteral("Line: [") + m_lineNumber +
                   QStringLiteral("] - Not Started, Scripts Nested Deeper Than ") +
                   QString::number(kMaxDepth) + QStringLiteral(" (") + file + u')');
        return;
    }
    m_host.runNestedScript(file, m_depth + 1);
}

void ScriptRun::jumpTo(const QString &label)
{
    // Built from m_lines, so the script must be loaded before the first jump.
    if (!m_labels)
        m_labels.emplace(m_lines);
    const int target = m_labels->find(label);
    if (target < 0) {
        AddLogLine(QStringLiteral("Line: [") + m_lineNumber + QStringLiteral("] - Goto Not Found (") + label +
                   u')');
        return;
    }
    // The loop in Execute still adds one, so the run resumes after the line found: target 11
    // continues at 12.
    m_position = target;
    AddLogLine(QStringLiteral("Jumped to Label (") + label + QStringLiteral(") Line: [") +
               FormatThousands(target) + u']');
}
