/*
 * Declares the handlers of the FILE.* and ZIP.* script commands. They return nothing, so a caller
 * can't tell from the call whether the work succeeded; failures they notice are reported through
 * the run.
 */
#pragma once

#include "core/script/scriptparser.h"

class ScriptRun;

// Commands on single files and ZIP archives.
namespace filecommands {
void fileCopy(ScriptRun &run, const ScriptCommand &command);
void fileRename(ScriptRun &run, const ScriptCommand &command);
void fileDelete(ScriptRun &run, const ScriptCommand &command);
void fileMove(ScriptRun &run, const ScriptCommand &command);
void fileTouch(ScriptRun &run, const ScriptCommand &command);
void zipFile(ScriptRun &run, const ScriptCommand &command);
void zipDirectory(ScriptRun &run, const ScriptCommand &command);
void zipUnzip(ScriptRun &run, const ScriptCommand &command);
} // namespace filecommands
