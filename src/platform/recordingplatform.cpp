/*
 * Turns actions into text lines for record() instead of carrying them out. Each method records
 * first and then answers, so an action that a subclass makes fail through startResult() or
 * shellResult() still leaves its line. The file operations have no such hook and return 0.
 */
#include "platform/recordingplatform.h"

bool RecordingPlatform::setCurrentDirectory(const QString &folder)
{
    // Built directly: the dry run of a long run list writes one for nearly every entry.
    record(QStringLiteral("chdir\t") + folder);
    // The folder is not checked for existence, so later calls to currentDirectory() return
    // whatever was given.
    m_currentDirectory = folder;
    return true;
}

int RecordingPlatform::startProgram(const QString &program, const QStringList &arguments)
{
    record(actionLine(u"run-program", QStringList{program} + arguments));
    return startResult();
}

// The callback is never called, since no program runs and there is nothing to wait for.
int RecordingPlatform::runProgramAndWait(const QString &program, const QStringList &arguments,
                                         const WhileWaiting &)
{
    record(actionLine(u"run-program-wait", QStringList{program} + arguments));
    return startResult();
}

DesktopShell::AutostartResult RecordingPlatform::setAutostart(bool on, const QString &program)
{
    // Switching on for /usr/bin/x gives the fields "on" and "/usr/bin/x" after the kind.
    record(actionLine(u"autostart", {on ? QStringLiteral("on") : QStringLiteral("off"), program}));
    return {true, m_autostartDetail};
}

bool RecordingPlatform::shellVerb(const QString &verb, const QString &file,
                                  const ProgramParameters &parameters)
{
    record(actionLine(u"shell", {verb, file, parameters.text}));
    return shellResult();
}

bool RecordingPlatform::openDocument(const QString &text)
{
    record(actionLine(u"open", {text}));
    return shellResult();
}

int RecordingPlatform::copyFile(const QString &from, const QString &to)
{
    record(actionLine(u"copy", {from, to}));
    return 0;
}

int RecordingPlatform::createFolderIn(const QString &, const QString &folder)
{
    record(actionLine(u"mkdir", {folder}));
    return 0;
}

// Writes the same line as copyFile(): the tree is left out, so the two cannot be told apart in the
// record.
int RecordingPlatform::copyFileIn(const QString &, const QString &from, const QString &to)
{
    record(actionLine(u"copy", {from, to}));
    return 0;
}

// Only the destination is recorded; the source is never read, and mode and time are dropped.
int RecordingPlatform::writeFileIn(const QString &, const QString &to, unsigned, std::optional<qint64>,
                                   const FileSource &)
{
    record(actionLine(u"write", {to}));
    return 0;
}
