/*
 * Maps the command word and sub-command of a script line to the function that carries it out. All
 * commands sit in one constant table, which the lookup walks from the top, returning the first row
 * that fits. A new "*" row must therefore stand below the other rows of its word, or it would hide
 * them. The handlers come from five namespaces opened together, so a handler's name must not occur
 * in two of them.
 */
#include "core/script/commandtable.h"

#include "core/script/commands/dialogcommands.h"
#include "core/script/commands/directorycommands.h"
#include "core/script/commands/filecommands.h"
#include "core/script/commands/processcommands.h"
#include "core/script/commands/runcommands.h"

namespace {

using namespace dialogcommands;
using namespace processcommands;
using namespace runcommands;
using namespace filecommands;
using namespace directorycommands;

// The complete command set of the script language. Sub-command "*" matches
// any; an empty one matches a command written without ".".
constexpr CommandEntry kCommands[] = {
    {u"DIALOG", u"MESSAGE", 0, dialogMessage},
    {u"DIALOG", u"WARNING", 0, dialogWarning},
    {u"DIALOG", u"", 0, dialogMessage},
    {u"SYSTEM", u"SLEEP", 1, systemSleep},
    {u"SLEEP", u"*", 1, sleep},
    {u"SHELL", u"VERB", 2, shellVerb},
    {u"SHELL", u"VERBPARAMS", 3, shellVerbParams},
    {u"SHELL", u"RUN", 2, shellRun},
    {u"SHELL", u"WAIT", 2, shellWait},
    {u"SHELL", u"OPEN", 1, shellOpen},
    {u"SHELL", u"", 0, shell},
    {u"DEBUG", u"WRITELN", 0, debugWrite},
    {u"DEBUG", u"", 0, debugWrite},
    {u"DEBUG", u"SAVE", 0, debugSave},
    {u"DEBUG", u"LOAD", 0, debugLoad},
    {u"DEBUG", u"SHOW", 0, debugShow},
    {u"DEBUG", u"HIDE", 0, debugHide},
    {u"FILE", u"COPY", 2, fileCopy},
    {u"FILE", u"RENAME", 2, fileRename},
    {u"FILE", u"DELETE", 2, fileDelete},
    {u"FILE", u"MOVE", 2, fileMove},
    {u"FILE", u"TOUCH", 2, fileTouch},
    {u"DIRECTORY", u"COPY", 2, directoryCopy},
    {u"DIRECTORY", u"SYNC", 2, directorySync},
    {u"DIRECTORY", u"MASTER", 2, directoryMaster},
    {u"DIRECTORY", u"DELETE", 1, directoryDelete},
    {u"DIRECTORY", u"MOVE", 2, directoryMove},
    {u"SOUND", u"PLAY", 1, soundPlay},
    {u"ZIP", u"FILE", 2, zipFile},
    {u"ZIP", u"DIRECTORY", 2, zipDirectory},
    {u"ZIP", u"UNZIP", 2, zipUnzip},
    {u"GOTO", u"*", 0, goTo},
};

} // namespace

// Compares exactly, case included, so both texts must arrive in the table's capitals. "SLEEP" with
// any sub-command finds its "*" row, but "FILE" with an empty one finds nothing, as FILE has no
// such row. The caller must expect a null pointer.
const CommandEntry *findCommand(const QString &word, const QString &sub)
{
    for (const CommandEntry &entry : kCommands) {
        if (word != QStringView(entry.word))
            continue;
        const QStringView entrySub(entry.sub);
        // The row with an empty sub-command fits only an empty one, so an unknown sub-command of
        // SHELL does not fall back to the plain form.
        if (entrySub == u"*" || entrySub == sub)
            return &entry;
    }
    return nullptr;
}

std::span<const CommandEntry> commandTable()
{
    // The span refers to the constant table itself, so it stays valid for as long as the program
    // runs.
    return kCommands;
}
