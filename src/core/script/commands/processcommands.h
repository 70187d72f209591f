#pragma once

#include "core/script/scriptparser.h"

class ScriptRun;

// Commands that start programs, ask the desktop to open things, and pause.
namespace processcommands {
void systemSleep(ScriptRun &run, const ScriptCommand &command);
void sleep(ScriptRun &run, const ScriptCommand &command);
void shellVerb(ScriptRun &run, const ScriptCommand &command);
void shellVerbParams(ScriptRun &run, const ScriptCommand &command);
void shellRun(ScriptRun &run, const ScriptCommand &command);
void shellWait(ScriptRun &run, const ScriptCommand &command);
void shellOpen(ScriptRun &run, const ScriptCommand &command);
void shell(ScriptRun &run, const ScriptCommand &command);
} // namespace processcommands
