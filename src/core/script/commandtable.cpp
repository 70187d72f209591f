#include "core/script/commandtable.h"

#include "core/script/commands/processcommands.h"

namespace {

using namespace processcommands;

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
    {u"FILE", u"COPY", 2, nullptr},
    {u"FILE", u"RENAME", 2, nullptr},
    {u"FILE", u"DELETE", 2, nullptr},
    {u"FILE", u"MOVE", 2, nullptr},
    {u"FILE", u"TOUCH", 2, nullptr},
    {u"DIRECTORY", u"COPY", 2, nullptr},
    {u"DIRECTORY", u"SYNC", 2, nullptr},
    {u"DIRECTORY", u"MASTER", 2, nullptr},
    {u"DIRECTORY", u"DELETE", 1, nullptr},
    {u"DIRECTORY", u"MOVE", 2, nullptr},
    {u"SOUND", u"PLAY", 1, soundPlay},
    {u"ZIP", u"FILE", 2, nullptr},
    {u"ZIP", u"DIRECTORY", 2, nullptr},
    {u"ZIP", u"UNZIP", 2, nullptr},
    {u"GOTO", u"*", 0, goTo},
};

} // namespace

const CommandEntry *FindCommand(const QString &word, const QString &sub)
{
    for (const CommandEntry &entry : kCommands) {
        if (word != QStringView(entry.word))
            continue;
        const QStringView entrySub(entry.sub);
        if (entrySub == u"*" || entrySub == sub)
            return &entry;
    }
    return nullptr;
}
