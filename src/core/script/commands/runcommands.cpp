/*
 * Lets a script act on its own run: its log, its window and the place where it continues. The
 * handlers work on command.text, or on nothing at all, and do not use params.
 */
#include "core/script/commands/runcommands.h"

#include "core/common/texthelpers.h"
#include "core/script/scripthost.h"
#include "core/script/scriptlog.h"
#include "core/script/scriptrun.h"
#include "core/script/textlines.h"

namespace runcommands {

void debugWrite(ScriptRun &run, const ScriptCommand &command)
{
    run.AddLogLine(command.text);
}

void debugSave(ScriptRun &run, const ScriptCommand &command)
{
    run.log().saveTo(command.text);
}

void debugLoad(ScriptRun &run, const ScriptCommand &command)
{
    // Replaces the log, so lines not saved before are lost from it.
    run.log().replace(readTextLines(command.text));
}

void debugShow(ScriptRun &run, const ScriptCommand &)
{
    run.host().setWindowVisible(true);
    // Handles pending events now, so the window need not wait for a later command to appear.
    run.host().processEvents();
}

void debugHide(ScriptRun &run, const ScriptCommand &)
{
    run.host().setWindowVisible(false);
    run.host().processEvents();
}

void goTo(ScriptRun &run, const ScriptCommand &command)
{
    run.jumpTo(command.text);
}

} // namespace runcommands
