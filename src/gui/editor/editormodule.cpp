// The editor module: the script editor with QScintilla, loaded by the tray
// when a script is first edited.
#include "gui/editor/scripteditor.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT void *quilltray_module_entry(const void *services)
{
    return newScriptEditor(services);
}
