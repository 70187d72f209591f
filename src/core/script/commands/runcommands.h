#pragma once

#include "core/script/scriptparser.h"

class ScriptRun;

// Commands that work on the run itself: its log and window (DEBUG.*) and
// where it goes on (GOTO).
namespace runcommands {
void debugWrite(ScriptRun &run, const ScriptCommand &command);
void debugSave(ScriptRun &run, const ScriptCommand &command);
void debugLoad(ScriptRun &run, const ScriptCommand &command);
void debugShow(ScriptRun &run, const ScriptCommand &command);
void debugHide(ScriptRun &run, const ScriptCommand &command);
void goTo(ScriptRun &run, const ScriptCommand &command);
} // namespace runcommands
