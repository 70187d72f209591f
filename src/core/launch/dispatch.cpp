/*
 * Turns one stored launch line into an action and reports what became of it. A line with no bar is
 * opened as a document or skipped at once; any other is split into fields, and its command is
 * looked up, classed as program, script, folder or other, and handed to the platform or the host.
 * LaunchRules decides each point where the callers differ, so all share one path. Nothing is
 * remembered between calls, but a launch can move the current directory, and does so before it
 * starts anything.
 */
#include "core/launch/dispatch.h"
#include "core/common/translation.h"

#include "core/common/shellqueries.h"
#include "core/common/texthelpers.h"
#include "core/launch/launchhost.h"
#include "core/launch/launchitem.h"
#include "core/launch/shellactions.h"
#include "platform/platform.h"

#include <QStringList>

#include <exception>

namespace launchrules {
using R = LaunchRules;
// clang-format off
const LaunchRules RunList{
    .bareLine = R::BareLine::Skip, .minFields = 3, .trimPayload = false, .dividerDoesNothing = true,
    .existence = R::Existence::FileOrFolder, .currentDir = R::CurrentDir::WhenExists,
    .scripts = R::Scripts::Run, .folders = R::Folders::ShellOpen, .form = R::Form::Always, .ranNotice = false};
// Of the six sets, this alone reports to the user, after bare lines and split ones alike, and
// sends existing folders through OpenDocument rather than the "open" verb.
const LaunchRules TrayEntry{
    .bareLine = R::BareLine::OpenDocumentWithNotice, .minFields = 2, .trimPayload = false, .dividerDoesNothing = false,
    .existence = R::Existence::FileOrFolder, .currentDir = R::CurrentDir::WhenExists,
    .scripts = R::Scripts::Run, .folders = R::Folders::OpenDocument, .form = R::Form::WhenCommandExists,
    .ranNotice = true};
// With no existence check, a missing command still moves the current directory and goes on to the
// launch branches. Three fields are needed, so "a|b" is skipped, while LauncherDoubleClick takes
// it.
const LaunchRules LauncherSingleClick{
    .bareLine = R::BareLine::OpenDocument, .minFields = 3, .trimPayload = false, .dividerDoesNothing = false,
    .existence = R::Existence::None, .currentDir = R::CurrentDir::Always,
    .scripts = R::Scripts::Run, .folders = R::Folders::ShellOpen, .form = R::Form::NotUsed, .ranNotice = false};
// Only files count as existing, so a folder ends as NotFound here unless its text has a recognised
// scheme.
const LaunchRules LauncherDoubleClick{
    .bareLine = R::BareLine::OpenDocument, .minFields = 2, .trimPayload = false, .dividerDoesNothing = false,
    .existence = R::Existence::FileOnly, .currentDir = R::CurrentDir::WhenExists,
    .scripts = R::Scripts::ShellOpen, .folders = R::Folders::ShellOpen, .form = R::Form::NotUsed, .ranNotice = false};
const LaunchRules FormButton{
    .bareLine = R::BareLine::OpenDocument, .minFields = 2, .trimPayload = true, .dividerDoesNothing = false,
    .existence = R::Existence::None, .currentDir = R::CurrentDir::Always,
    .scripts = R::Scripts::Run, .folders = R::Folders::ShellOpen, .form = R::Form::WhenCommandExists,
    .ranNotice = false};
// Differs from FormButton in two points: scripts go to the desktop instead of the host's runner,
// and no launcher form is opened.
const LaunchRules FormMenuEntry{
    .bareLine = R::BareLine::OpenDocument, .minFields = 2, .trimPayload = true, .dividerDoesNothing = false,
    .existence = R::Existence::None, .currentDir = R::CurrentDir::Always,
    .scripts = R::Scripts::ShellOpen, .folders = R::Folders::ShellOpen, .form = R::Form::NotUsed, .ranNotice = false};
// clang-format on
} // namespace launchrules

namespace {

void openFormQuietly(LaunchHost &host, const QString &form)
{
    if (form.isEmpty())
        return;
    try {
        host.openLauncherForm(form);
    } catch (const std::exception &) {
        // A form that cannot be opened must not stop the launch.
    }
}

LaunchOutcome opened(bool done)
{
    return done ? LaunchOutcome::Launched : LaunchOutcome::NotOpened;
}

// Works in a fixed order: divider, existence, current directory, launch, form. RunProgram's
// AppError passes through, so after a failed start the form is not opened and no outcome is
// returned.
LaunchOutcome launchCommand(const LaunchRules &rules, const QString &command, const QString &parameters,
                            const QString &form, Platform &platform, LaunchHost &host)
{
    if (rules.dividerDoesNothing && command == u"-")
        return LaunchOutcome::Skipped;
    const FileKind kind = platform.fileKind(command);
    const bool isFile = kind == FileKind::File || kind == FileKind::RunnableFile;
    const bool isFolder = kind == FileKind::Folder;
    // Stays true under Existence::None, so those rules never enter the not-found branch and
    // satisfy WhenExists too.
    bool exists = true;
    switch (rules.existence) {
    case LaunchRules::Existence::FileOrFolder:
        exists = isFile || isFolder;
        break;
    case LaunchRules::Existence::FileOnly:
        exists = isFile;
        break;
    case LaunchRules::Existence::None:
        break;
    }

    if (rules.currentDir == LaunchRules::CurrentDir::Always || exists) {
        const QString folder = AddTrailingBackslash(extractFilePath(command));
        // AddTrailingBackslash keeps an empty path empty, so a command that gives no folder leaves
        // the current directory alone.
        if (!folder.isEmpty())
            platform.setCurrentDirectory(folder);
    }

    if (!exists) {
        LaunchOutcome outcome = LaunchOutcome::NotFound;
        // Links are not files, so they arrive here when existence is checked. The scheme is
        // lowered first because isRecognisedScheme compares exactly: "HTTP:" would not match.
        if (isRecognisedScheme(SchemeOf(command).toLower()))
            outcome = opened(OpenDocument(platform, command));
        if (rules.form == LaunchRules::Form::Always)
            openFormQuietly(host, form);
        return outcome;
    }

    const QString extension = extractFileExt(command).toLower();
    const bool isScript = extension == u".qtx" || extension == u".pnsc";
    LaunchOutcome outcome = LaunchOutcome::Launched;
    // An .exe is started whatever its kind. Other runnable files must also pass isProgramFile, and
    // scripts are kept out so that being runnable cannot divert them from the script rule.
    if (extension == u".exe" ||
        (!isScript && kind == FileKind::RunnableFile && platform.isProgramFile(command))) {
        RunProgram(platform, command, parameters);
    } else if (isScript && rules.scripts == LaunchRules::Scripts::Run) {
        // Needed where Existence::None let a missing command through, or where the name belongs to
        // a folder.
        if (isFile)
            host.runScript(command);
        else
            outcome = LaunchOutcome::NotFound;
    } else if (isFolder && rules.folders == LaunchRules::Folders::OpenDocument) {
        outcome = opened(OpenDocument(platform, command));
    } else {
        outcome = opened(ShellVerbParams(platform, QStringLiteral("open"), command, parameters));
    }
    if (rules.form != LaunchRules::Form::NotUsed)
        openFormQuietly(host, form);
    return outcome;
}

} // namespace

LaunchOutcome dispatchLaunchLine(const LaunchRules &rules, const QString &line, Platform &platform,
                                 LaunchHost &host)
{
    const QString payload = rules.trimPayload ? trimmed(line) : line;
    if (rules.trimPayload && payload.isEmpty())
        return LaunchOutcome::Skipped;
    if (!payload.contains(u'|')) {
        if (rules.bareLine == LaunchRules::BareLine::Skip)
            return LaunchOutcome::Skipped;
        const LaunchOutcome outcome = opened(OpenDocument(platform, payload));
        if (rules.bareLine == LaunchRules::BareLine::OpenDocumentWithNotice && host.showsNotifications())
            host.showNotification(QStringLiteral("quillTray"),
                                  Tr("Dispatch", "Opened Document: %1").arg(payload));
        return outcome;
    }

    // The fields as LaunchItem::fromLine splits them, the caption left out.
    const LaunchItemFields split = LaunchItemFields::of(payload);
    // A last empty field is not counted: "calc||" holds two fields, enough for TrayEntry but not
    // for RunList, while "calc|||" holds three.
    const bool enough = split.count >= rules.minFields;
    const QString command = enough ? split.fields[0].toString() : QString();
    const QString parameters = enough ? split.fields[1].toString() : QString();
    const LaunchOutcome outcome =
        enough ? launchCommand(rules, command, parameters, split.fields[3].toString(), platform, host)
               : LaunchOutcome::Skipped;
    if (rules.ranNotice && host.showsNotifications()) {
        // Only what was launched is reported as run.
        if (outcome == LaunchOutcome::NotFound)
            host.showNotification(QStringLiteral("quillTray"), Tr("Dispatch", "Not Found : %1").arg(command));
        else if (outcome == LaunchOutcome::NotOpened)
            host.showNotification(QStringLiteral("quillTray"),
                                  Tr("Dispatch", "Could Not Open : %1").arg(command));
        else
            host.showNotification(QStringLiteral("quillTray"),
                                  Tr("Dispatch", "Ran : %1").arg(command) + QStringLiteral("\n\r") +
                                      Tr("Dispatch", "Parameters: %1").arg(parameters));
    }
    return outcome;
}

// Goes straight to launchCommand, so RunList's line rules (bare lines, minFields, trimming) play
// no part and a bar in the command is not a separator.
LaunchOutcome RunLaunchItem(Platform &platform, LaunchHost &host, const QString &command,
                            const QString &parameters, const QString &form)
{
    return launchCommand(launchrules::RunList, command, parameters, form, platform, host);
}

int RunLaunchList(const QStringList &entries, Platform &platform, LaunchHost &host, QStringList *notLaunched)
{
    // An AppError from a program that cannot be started leaves this loop, and the entries after it
    // are not launched.
    for (const QString &entry : entries) {
        const LaunchOutcome outcome = dispatchLaunchLine(launchrules::RunList, entry, platform, host);
        if (notLaunched && (outcome == LaunchOutcome::NotFound || outcome == LaunchOutcome::NotOpened))
            notLaunched->append(entry);
    }
    return int(entries.size());
}

bool runListSkips(const QString &entry)
{
    // The bar test spares the split for lines of at most one field. A divider with three or more
    // fields gives false here, though launching it does nothing.
    return !entry.contains(u'|') || !LaunchItem::fromLine(entry, launchrules::RunList.minFields);
}
