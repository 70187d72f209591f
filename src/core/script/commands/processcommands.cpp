/*
 * Pauses the script, starts programs and asks the platform to open things. Both sleep commands go
 * through one routine that checks the count before the host waits. The shell handlers only pick
 * their operands from the command and pass them on with the host's platform; they check no result
 * and write no log line themselves.
 */
#include "core/script/commands/processcommands.h"

#include "core/common/texthelpers.h"
#include "core/config/integertext.h"
#include "core/launch/shellactions.h"
#include "core/script/scripthost.h"
#include "core/script/scriptrun.h"

namespace processcommands {
namespace {

// SLEEP and SYSTEM.SLEEP: a count of milliseconds, or their error line. A
// negative count or one beyond a 32-bit count is no count either.
void pause(ScriptRun &run, const ScriptCommand &command, const QString &name)
{
    // "1500" gives a pause of one and a half seconds, while "abc" gives no value and "-1" is
    // stopped by the sign test. The empty case must be tested first, since reading *ms without a
    // value is undefined.
    const std::optional<qint32> ms = parseInteger(command.params[0].toUtf8());
    if (!ms || *ms < 0) {
        run.AddLogLine(QStringLiteral("Line: [") + run.lineNumber() + QStringLiteral("] - ") + name +
                       QStringLiteral(" - Error - Not an Integer value"));
        return;
    }
    run.host().sleep(*ms);
}

} // namespace

void systemSleep(ScriptRun &run, const ScriptCommand &command)
{
    // The name serves only the error line, to show which of the two spellings failed.
    pause(run, command, QStringLiteral("@System.Sleep"));
}

void sleep(ScriptRun &run, const ScriptCommand &command)
{
    pause(run, command, QStringLiteral("@SLEEP"));
}

void shellVerb(ScriptRun &run, const ScriptCommand &command)
{
    ShellVerb(run.host().platform(), command.params[0], command.params[1]);
}

void shellVerbParams(ScriptRun &run, const ScriptCommand &command)
{
    ShellVerbParams(run.host().platform(), command.params[0], command.params[1], command.params[2]);
}

void shellRun(ScriptRun &run, const ScriptCommand &command)
{
    RunProgram(run.host().platform(), command.params[0], command.params[1]);
}

void shellWait(ScriptRun &run, const ScriptCommand &command)
{
    ScriptHost &host = run.host();
    // Passes whileWaiting as a callback so the host can act during the wait; it refers to the
    // host, which must outlive the call.
    RunProgramWait(host.platform(), command.params[0], command.params[1], [&host] { host.whileWaiting(); });
}

void shellOpen(ScriptRun &run, const ScriptCommand &command)
{
    ShellVerb(run.host().platform(), QString(), trimmed(command.params[0]));
}

void shell(ScriptRun &run, const ScriptCommand &command)
{
    // Works on command.text, not on params: this form has a parameter count of 0 in the command
    // table.
    ShellVerb(run.host().platform(), QString(), trimmed(command.text));
}

} // namespace processcommands
