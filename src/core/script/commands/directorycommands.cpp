#include "core/script/commands/directorycommands.h"

#include "core/common/apperror.h"
#include "core/common/texthelpers.h"
#include "core/common/translation.h"
#include "core/script/commands/commandlog.h"
#include "core/script/commands/directorytrees.h"
#include "core/script/scripthost.h"
#include "core/script/scriptrun.h"

#include <QFileInfo>

namespace directorycommands {
namespace {

using commandlog::refuseNul;
using commandlog::report;

TreeContext contextOf(ScriptRun &run)
{
    ScriptHost &host = run.host();
    return TreeContext{host.platform(), [&host] { host.processEvents(); },
                       [&host](qint64 done, qint64 total) { host.progress(done, total); },
                       [&run](const QString &text) { report(run, text); }};
}

enum class BothWays { No, Yes };

// The two folders of COPY, SYNC, MASTER and MOVE, with trailing separators.
// An empty one ends the run before anything is touched. A destination inside
// the source (or the source itself) is refused with a log line; so is a
// source inside the destination for the commands that also work from the
// destination back (SYNC, MASTER), which would copy or delete into themselves.
bool folders(ScriptRun &run, const ScriptCommand &command, QString *from, QString *to,
             BothWays bothWays = BothWays::No)
{
    *from = AddTrailingBackslash(command.params[0]);
    *to = AddTrailingBackslash(command.params[1]);
    if (from->isEmpty() || to->isEmpty())
        throw AppError(Tr("DirectoryCommands", "DIRECTORY.%1 needs two folders; line %2 names only one.")
                           .arg(command.sub, run.lineNumber()));
    if (refuseNul(run, {*from, *to}))
        return false;
    if (isSameOrInside(*to, *from) || (bothWays == BothWays::Yes && isSameOrInside(*from, *to))) {
        report(run, QStringLiteral(" : Refused, One Folder Is Inside The Other (") + *from +
                        QStringLiteral(") (") + *to + u')');
        return false;
    }
    return true;
}

bool refuseProtected(ScriptRun &run, const QString &folder)
{
    if (!isProtectedFolder(run.host().platform(), folder))
        return false;
    report(run, QStringLiteral(" : Refused to Delete (") + folder +
                    QStringLiteral("), a File-System Root or the Home Folder"));
    return true;
}

void reportDeletion(ScriptRun &run, const QString &stoppedAt)
{
    if (!stoppedAt.isEmpty())
        report(run, QStringLiteral(" : Failed to Delete (") + stoppedAt + u')');
}

} // namespace

void directoryCopy(ScriptRun &run, const ScriptCommand &command)
{
    QString from, to;
    if (folders(run, command, &from, &to))
        CopyDirectoryTree(contextOf(run), from, to);
}

void directorySync(ScriptRun &run, const ScriptCommand &command)
{
    QString first, second;
    if (folders(run, command, &first, &second, BothWays::Yes))
        SyncDirectories(contextOf(run), first, second);
}

void directoryMaster(ScriptRun &run, const ScriptCommand &command)
{
    QString master, target;
    // A master that is not there (an unplugged drive, a typo) or cannot be
    // read would make the target lose everything.
    if (folders(run, command, &master, &target, BothWays::Yes) &&
        !MirrorDirectory(contextOf(run), master, target))
        report(run, QStringLiteral(" : Refused, Master Folder Missing or Unreadable (") + master + u')');
}

void directoryDelete(ScriptRun &run, const ScriptCommand &command)
{
    const QString &folder = command.params[0];
    if (folder.isEmpty() || refuseNul(run, {folder}) || !QFileInfo(folder).isDir() ||
        refuseProtected(run, folder))
        return;
    reportDeletion(run, deleteDirectoryTree(folder));
}

void directoryMove(ScriptRun &run, const ScriptCommand &command)
{
    QString from, to;
    if (!folders(run, command, &from, &to) || refuseProtected(run, command.params[0]))
        return;
    // Only what arrived whole leaves the source.
    const QString left = moveDirectoryTree(contextOf(run), from, to);
    if (!left.isEmpty())
        report(run, QStringLiteral(" : Failed to Move (") + left + QStringLiteral(") to (") + to +
                        QStringLiteral("), Source Folder Kept"));
}

} // namespace directorycommands
