#pragma once

#include "core/script/scriptparser.h"

class ScriptRun;

// Commands that talk to the user: message and warning dialogs, sounds.
namespace dialogcommands {
void dialogMessage(ScriptRun &run, const ScriptCommand &command);
void dialogWarning(ScriptRun &run, const ScriptCommand &command);
void soundPlay(ScriptRun &run, const ScriptCommand &command);
} // namespace dialogcommands
