#pragma once

#include "gui/common/scriptediting.h"

class DialogService;
class TrayWindows;

// What the script editor needs of the program.
struct ScriptEditorServices {
    DialogService &dialogs;
    TrayWindows &windows;
    QString dataFolder; // the help pages and the script-format description
};

// The script editor (QScintilla) as the configuration dialog opens it. The
// tray reaches it through the editor module, loaded when a script is first
// edited; `services` points at ScriptEditorServices, the result is a new
// EditScript.
void *newScriptEditor(const void *services);
