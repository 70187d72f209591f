/*
 * Declares the handlers of the DIRECTORY.* script commands. They share one signature, run and
 * command, so the command table can hold each as a plain function.
 */
#pragma once

#include "core/script/scriptparser.h"

class ScriptRun;

// Commands on whole folder trees.
namespace directorycommands {
void directoryCopy(ScriptRun &run, const ScriptCommand &command);
void directorySync(ScriptRun &run, const ScriptCommand &command);
void directoryMaster(ScriptRun &run, const ScriptCommand &command);
void directoryDelete(ScriptRun &run, const ScriptCommand &command);
void directoryMove(ScriptRun &run, const ScriptCommand &command);
} // namespace directorycommands
