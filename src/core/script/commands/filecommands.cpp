/*
 * Carries out the FILE.* and ZIP.* script commands. Each handler takes its operands from fixed
 * places in command.params, leaves the real work to fileops, Qt or the archive functions, and
 * turns a failure it sees into a log line instead of a return value. The ZIP handlers first pass
 * their paths to refuseNul and stop before touching anything when it returns true. Both commands
 * that write an archive end in zipFiles, which differs for them only in the base folder and the
 * list of files.
 */
#include "core/script/commands/filecommands.h"

#include "core/common/localdatetime.h"
#include "core/common/texthelpers.h"
#include "core/files/filelisting.h"
#include "core/files/ziparchive.h"
#include "core/script/commands/commandlog.h"
#include "core/script/commands/fileops.h"
#include "core/script/scripthost.h"
#include "core/script/scriptrun.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace filecommands {
namespace {

using commandlog::refuseNul;
using commandlog::report;

ZipProgress progressOf(ScriptRun &run)
{
    // Holds the run by reference, so the callback must not be kept beyond the command that made
    // it.
    return [&run](qsizetype done, qsizetype total) { run.host().progress(done, total); };
}

// Writes the archive and logs every file left out and an archive not written.
void zipFiles(ScriptRun &run, const QString &archive, const QString &base, const QStringList &files)
{
    QStringList leftOut;
    // A written archive can still lack files, so the files left out are logged whether or not the
    // writing succeeded.
    const bool written = ZipFileList(run.host().platform(), archive, base, files, progressOf(run), &leftOut);
    for (const QString &file : leftOut)
        report(run, QStringLiteral(" : Failed to Add (") + file + QStringLiteral(") to (") + archive + u')');
    if (!written)
        report(run, QStringLiteral(" : Failed to Write Archive (") + archive + u')');
}

} // namespace

void fileCopy(ScriptRun &run, const ScriptCommand &command)
{
    const QString &from = command.params[0], &to = command.params[1];
    // A read-only target is refused before the platform is asked; the log line is the same for
    // either cause.
    if (!fileops::copyFile(run.host().platform(), from, to))
        report(run, QStringLiteral(" : Failed to Copy (") + from + QStringLiteral(") to (") + to + u')');
}

void fileRename(ScriptRun &run, const ScriptCommand &command)
{
    const QString &from = command.params[0], &to = command.params[1];
    // Renaming never replaces: an existing target makes it fail.
    if (QFileInfo::exists(to) || !QFile::rename(from, to))
        report(run, QStringLiteral(" : Failed to Rename (") + from + QStringLiteral(") to (") + to + u')');
}

void fileDelete(ScriptRun &run, const ScriptCommand &command)
{
    const QString &file = command.params[0];
    // A missing path or a folder is no file and is logged as a failure too; deleteFile refuses a
    // read-only file.
    if (!QFileInfo(file).isFile() || !fileops::deleteFile(file))
        report(run, QStringLiteral(" : Failed to Delete (") + file + u')');
}

void fileMove(ScriptRun &run, const ScriptCommand &command)
{
    const QString &from = command.params[0], &to = command.params[1];
    // The copy comes first, so when it fails the source has not been touched. An existing target
    // is replaced, unlike in fileRename.
    if (!fileops::copyFile(run.host().platform(), from, to)) {
        report(run, QStringLiteral(" : Failed to Move (") + from + QStringLiteral(") to (") + to + u')');
        return;
    }
    // At this point the target is complete, so a source that cannot be deleted, a read-only one
    // for example, leaves the file in both places. That is why this message differs from the one
    // above.
    if (!fileops::deleteFile(from))
        report(run, QStringLiteral(" : Failed to Remove Original File (") + from + u')');
}

void fileTouch(ScriptRun &run, const ScriptCommand &command)
{
    const QString &file = command.params[0];
    // Only a date is given, so the new time is midnight, local time, at the start of that day: 5
    // March becomes 5 March 00:00.
    const QDate date = localdatetime::parseShortDate(command.params[1]);
    // The conditions below run from left to right, so an invalid date leaves the file unopened.
    // exists() has to come before open(), because ReadWrite would create a missing file.
    QFile target(file);
    // Opened for writing without truncating: the file must exist and be writable.
    const bool touched = date.isValid() && target.exists() && !fileops::isReadOnly(file) &&
                         target.open(QIODevice::ReadWrite) &&
                         target.setFileTime(QDateTime(date, QTime(0, 0)), QFileDevice::FileModificationTime);
    if (!touched)
        report(run, QStringLiteral(" - Failed to Touch File (") + file + u')');
}

void zipFile(ScriptRun &run, const ScriptCommand &command)
{
    const QString &file = command.params[1];
    // With the file's own folder as the base, "/data/docs/a.txt" is stored as "a.txt".
    if (!refuseNul(run, {command.params[0], file}))
        zipFiles(run, command.params[0], extractFilePath(file), {file});
}

void zipDirectory(ScriptRun &run, const ScriptCommand &command)
{
    // The base is the folder part of the folder as written: "/data/docs"
    // stores "docs/a.txt", "/data/docs/" stores "a.txt".
    const QString &folder = command.params[1];
    if (refuseNul(run, {command.params[0], folder}))
        return;
    QStringList entries, unreadable;
    // Lists the whole tree below the folder. What cannot be read is logged, and the archive is
    // still made from the rest.
    ListTree(AddTrailingBackslash(folder), entries, QStringLiteral("*.*"), true, &unreadable);
    for (const QString &entry : unreadable)
        report(run, QStringLiteral(" : Failed to Read (") + entry + u')');
    // Folder entries end in a slash and are dropped here, so a sub-folder with no listed file in
    // it does not reach the archive.
    entries.removeIf([](const QString &entry) { return entry.endsWith(u'/'); });
    zipFiles(run, command.params[0], extractFilePath(folder), entries);
}

void zipUnzip(ScriptRun &run, const ScriptCommand &command)
{
    const QString &archive = command.params[0];
    if (refuseNul(run, {archive, command.params[1]}))
        return;
    // The target folder is passed on with a trailing separator, while the log lines show it as the
    // script wrote it. The callbacks refer to local variables and serve only during this call.
    UnzipArchive(
        run.host().platform(), archive, AddTrailingBackslash(command.params[1]),
        [&](const QString &name) {
            report(run, QStringLiteral(" : Skipped Unsafe Entry (") + name + QStringLiteral(") of (") +
                            archive + u')');
        },
        progressOf(run),
        [&](const QString &reason) {
            report(run, QStringLiteral(" : Free Space Unknown in (") + command.params[1] +
                            QStringLiteral("), ") + reason +
                            QStringLiteral(", Extracting Without That Check"));
        });
}

} // namespace filecommands
