/*
 * Carries out a script's dialog and sound commands through the host that the ScriptRun supplies.
 */
#include "core/script/commands/dialogcommands.h"

#include "core/dialogs/dialogservice.h"
#include "core/script/scripthost.h"
#include "core/script/scriptrun.h"

#include <QFileInfo>

namespace dialogcommands {

void dialogMessage(ScriptRun &run, const ScriptCommand &command)
{
    run.host().dialogs().showMessage(command.text);
}

void dialogWarning(ScriptRun &run, const ScriptCommand &command)
{
    // With fewer than two parameters the script's name without its last suffix comes first:
    // "tools.v2.txt" gives "tools.v2".
    if (command.params.size() >= 2)
        run.host().dialogs().showWarning(command.params[0], command.params[1]);
    else
        run.host().dialogs().showWarning(QFileInfo(run.ScriptFileName).completeBaseName(), command.text);
}

void soundPlay(ScriptRun &run, const ScriptCommand &command)
{
    // Needs at least one parameter. A path that is not an existing file plays nothing and reports
    // nothing.
    if (QFileInfo(command.params[0]).isFile())
        run.host().playSound(command.params[0]);
}

} // namespace dialogcommands
