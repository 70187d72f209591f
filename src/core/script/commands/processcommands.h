#pragma once

#include "core/script/scriptparser.h"

class ScriptRun;

// Commands that talk to the user, start programs, pause, play sounds and
// work on the run's own log and window.
namespace processcommands {
void dialogMessage(ScriptRun &run, const ScriptCommand &command);
void dialogWarning(ScriptRun &run, const ScriptCommand &command);
void systemSleep(ScriptRun &run, const ScriptCommand &command);
void sleep(ScriptRun &run, const ScriptCommand &command);
void shellVerb(ScriptRun &run, const ScriptCommand &command);
void shellVerbParams(ScriptRun &run, const ScriptCommand &command);
void shellRun(ScriptRun &run, const ScriptCommand &command);
void shellWait(ScriptRun &run, const ScriptCommand &command);
void shellOpen(ScriptRun &run, const ScriptCommand &command);
void shell(ScriptRun &run, const ScriptCommand &command);
void debugWrite(ScriptRun &run, const ScriptCommand &command);
void debugSave(ScriptRun &run, const ScriptCommand &command);
void debugLoad(ScriptRun &run, const ScriptCommand &command);
void debugShow(ScriptRun &run, const ScriptCommand &command);
void debugHide(ScriptRun &run, const ScriptCommand &command);
void soundPlay(ScriptRun &run, const ScriptCommand &command);
void goTo(ScriptRun &run, const ScriptCommand &command);
} // namespace processcommands
