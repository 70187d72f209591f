/*
 * Answers questions about the user's desktop (folders, names, mounts, file state) and starts
 * programs, mostly by passing the work to xdg, mounttable, spawn and filecopy. Opening a document
 * or applying a verb comes down to one of three ways: a desktop entry is launched by its contents,
 * a program is started, and the rest goes to xdg-open. These all end in startDetached(), which
 * does not wait for the program. The folder cache behind userFolder() is the only state kept in
 * the object.
 */
#include "platform/linux/linuxplatform.h"

#include "platform/desktopentry.h"
#include "platform/filecopy.h"
#include "platform/folderstorage.h"
#include "platform/linux/folderlookups.h"
#include "platform/linux/mounttable.h"
#include "platform/linux/programfile.h"
#include "platform/linux/shellwords.h"
#include "platform/linux/spawn.h"
#include "platform/linux/xdgfolders.h"
#include "platform/usertext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

std::optional<QString> LinuxPlatform::userFolder(QStringView shellName)
{
    // Scripts ask for folders on every line; the answers are looked up again
    // once a second at most.
    if (!m_folderCacheAge.isValid() || m_folderCacheAge.elapsed() > 1000) {
        // The whole cache ages together: an answer added 900 ms after the last clearing is looked
        // up again some 100 ms later.
        m_folderCache.clear();
        m_folderCacheAge.start();
    }
    // Names are compared with their case, so two spellings of one name take two entries.
    for (const auto &[name, folder] : m_folderCache) {
        if (name == shellName)
            return folder;
    }
    std::optional<QString> folder = xdg::shellFolder(shellName);
    // The name is copied because the caller's view may not outlive this call. A lookup without an
    // answer is stored too, and so is not repeated within the second.
    m_folderCache.emplace_back(shellName.toString(), folder);
    return folder;
}

QString LinuxPlatform::tempFolder()
{
    const QString tmp = qEnvironmentVariable("TMPDIR");
    // A relative TMPDIR would change its meaning with the current directory, so it counts as
    // unset. The result ends in a slash either way: "/var/tmp" gives "/var/tmp/".
    if (tmp.isEmpty() || !QDir::isAbsolutePath(tmp))
        return QStringLiteral("/tmp/");
    return tmp.endsWith(u'/') ? tmp : tmp + u'/';
}

QString LinuxPlatform::userLoginName()
{
    // The effective user's account entry decides; the environment, which anyone starting the
    // program can set, is asked only when there is no entry.
    if (const passwd *pw = getpwuid(geteuid()))
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

QString LinuxPlatform::hostName()
{
    // Zero-filled, with the last byte kept out of the call, so that even a name cut short stays
    // terminated.
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0)
        return QString();
    return QString::fromLocal8Bit(name);
}

QString LinuxPlatform::systemFolder()
{
    return QStringLiteral("/usr/bin/");
}

QString LinuxPlatform::windowsFolder()
{
    return QStringLiteral("/usr/");
}

QStringList LinuxPlatform::applicationDataFolders()
{
    return xdg::dataFolders();
}

QStringList LinuxPlatform::currentDesktops()
{
    return xdg::currentDesktops();
}

std::vector<DriveInfo> LinuxPlatform::drives()
{
    QFile mounts(QStringLiteral("/proc/self/mounts"));
    if (!mounts.open(QIODevice::ReadOnly))
        return {};
    return mounttable::parse(mounts.readAll(), mounttable::isRemovableDevice);
}

FolderStorage LinuxPlatform::storageOf(const QString &path)
{
    QFile mounts(QStringLiteral("/proc/self/mounts"));
    // An unreadable mount table counts as an empty one, and the query for the path still runs.
    const QByteArray table = mounts.open(QIODevice::ReadOnly) ? mounts.readAll() : QByteArray();
    return folderstorage::query(path, mounttable::mountPoints(table));
}

bool LinuxPlatform::isFileLocked(const QString &file)
{
    const QByteArray path = QFile::encodeName(file);
    // A path that does not exist is not locked; this check keeps it apart from the failed open
    // below.
    if (access(path.constData(), F_OK) != 0)
        return false;
    const int fd = open(path.constData(), O_RDWR | O_CLOEXEC);
    // An existing file that cannot be opened for reading and writing counts as locked, whatever
    // the reason.
    if (fd < 0)
        return true;
    // LOCK_NB makes a held lock an immediate failure instead of a wait. A lock gained by this test
    // ends with the close below.
    const bool locked = flock(fd, LOCK_EX | LOCK_NB) != 0;
    close(fd);
    return locked;
}

std::optional<qint64> LinuxPlatform::modificationTime(const QString &file)
{
    struct stat st {};
    // stat follows links, so a link to a regular file gives its target's time; folders and devices
    // give none.
    if (::stat(QFile::encodeName(file).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    // Milliseconds since the epoch, the rest cut off: 12 s and 345678901 ns give 12345.
    return qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
}

QString LinuxPlatform::currentDirectory()
{
    return QDir::currentPath();
}

bool LinuxPlatform::setCurrentDirectory(const QString &folder)
{
    return !folder.isEmpty() && QDir::setCurrent(folder);
}

bool LinuxPlatform::isProgramFile(const QString &file)
{
    // The leading :: picks the free function; without it the method would call itself.
    return ::isProgramFile(file);
}

FileKind LinuxPlatform::fileKind(const QString &path)
{
    return path.isEmpty() ? FileKind::None : fileKindAt(AT_FDCWD, QFile::encodeName(path).constData());
}

std::unique_ptr<FileLookups> LinuxPlatform::unchangingLookups()
{
    return std::make_unique<FolderLookups>();
}

DesktopShell::AutostartResult LinuxPlatform::setAutostart(bool on, const QString &program)
{
    // A freedesktop autostart entry in the user's autostart folder.
    const QString folder = userFolder(u"Startup").value_or(QString());
    if (folder.isEmpty())
        return {false, UserText("LinuxPlatform", "this desktop has no autostart folder")};
    const QString entry = folder + QStringLiteral("/" QUILLTRAY_APP_ID ".desktop");
    // Earlier versions named the entry after the program; one left under
    // that name would start it a second time, so it goes either way.
    const QString oldEntry = folder + QStringLiteral("/quilltray.desktop");
    const auto removed = [](const QString &file) {
        // exists() follows links and is false for a dangling one, so links are tested first and
        // removed as well. A file already absent counts as removed.
        return !QFileInfo(file).isSymLink() && !QFileInfo::exists(file) ? true : QFile::remove(file);
    };
    if (!on) {
        for (const QString &file : {entry, oldEntry}) {
            if (!removed(file))
                return {false, UserText("LinuxPlatform", "cannot remove %1").arg(file)};
        }
        return {true, entry};
    }
    // A failure here is not checked on its own; it shows when the file below cannot be opened.
    QDir().mkpath(folder);
    // QSaveFile replaces the entry only at commit(), so a failed write leaves the previous one
    // whole.
    QSaveFile file(entry);
    const QByteArray text = "[Desktop Entry]\nType=Application\nName=quillTray\n"
                            "Comment=Launcher in the system tray\nExec=\"" +
                            program.toUtf8() +
                            "\"\nIcon=" QUILLTRAY_APP_ID "\nTerminal=false\nX-GNOME-Autostart-enabled=true\n";
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        return {false, UserText("LinuxPlatform", "cannot write %1: %2").arg(entry, file.errorString())};
    // Removed only after the new entry is committed: when writing fails, the old entry still
    // starts the program.
    if (!removed(oldEntry))
        return {
            false,
            UserText("LinuxPlatform", "wrote %1, but cannot remove the old entry %2").arg(entry, oldEntry)};
    return {true, entry};
}

int LinuxPlatform::startProgram(const QString &program, const QStringList &arguments)
{
    return spawn::start(program, arguments, QString(), false, {});
}

int LinuxPlatform::runProgramAndWait(const QString &program, const QStringList &arguments,
                                     const WhileWaiting &whileWaiting)
{
    return spawn::start(program, arguments, QString(), true, whileWaiting);
}

bool LinuxPlatform::startDetached(const QString &program, const QStringList &arguments, const QString &folder)
{
    return spawn::start(program, arguments, folder, false) == 0;
}

bool LinuxPlatform::openWithDefaultHandler(const QString &text)
{
    // Looked up at each call: the desktop's tools may be installed at any time.
    return startDetached(QStringLiteral("xdg-open"), {text});
}

bool LinuxPlatform::launchDesktopEntry(const QString &file, const QStringList &files)
{
    const DesktopEntry entry = readDesktopEntry(file, currentMessagesLocale());
    if (!entry.valid)
        return false;
    if (entry.type == u"Link")
        return !entry.url.isEmpty() && openWithDefaultHandler(entry.url);
    if (entry.type != u"Application")
        return openWithDefaultHandler(file);
    // An entry whose TryExec program cannot be found is not started.
    if (!entry.tryExec.isEmpty() && spawn::resolveProgram(entry.tryExec).isEmpty())
        return false;
    QStringList argv = desktopExecArguments(entry, files);
    if (argv.isEmpty())
        return false;
    // The terminal becomes the program and the entry's command its arguments: "top -d 5" becomes
    // "x-terminal-emulator -e top -d 5".
    if (entry.terminal)
        argv = QStringList{QStringLiteral("x-terminal-emulator"), QStringLiteral("-e")} + argv;
    const QString program = argv.takeFirst();
    return startDetached(program, argv, entry.path);
}

bool LinuxPlatform::shellVerb(const QString &verb, const QString &file, const ProgramParameters &parameters)
{
    if (file.isEmpty())
        return false;
    const QString v = verb.toLower();
    if (v.isEmpty() || v == u"open") {
        // Tested before the program check, so an entry is launched by its contents even if the
        // file is executable.
        if (file.endsWith(QLatin1String(".desktop"), Qt::CaseInsensitive) && QFileInfo(file).isFile())
            return launchDesktopEntry(file, parameters.arguments);
        // Opening a program starts it, with the parameters.
        if (::isProgramFile(file))
            return startDetached(file, parameters.arguments);
        // The parameters are not passed on here; the handler gets the file alone.
        return openWithDefaultHandler(file);
    }
    if (v == u"explore") {
        const QFileInfo info(file);
        // For a file its folder is opened: "/home/a/b.txt" opens "/home/a".
        return openWithDefaultHandler(info.isDir() ? file : info.path());
    }
    if (v == u"edit") {
        // A variable of blanks alone names no editor either.
        QStringList argv = splitShellWords(qEnvironmentVariable("VISUAL", qEnvironmentVariable("EDITOR")));
        if (argv.isEmpty())
            return openWithDefaultHandler(file);
        // The variable may carry options: "vim -R" with notes.txt starts vim with the arguments
        // "-R" and "notes.txt".
        const QString program = argv.takeFirst();
        return startDetached(program, argv << file);
    }
    if (v == u"print")
        return startDetached(QStringLiteral("lp"), {file});
    return false;
}

bool LinuxPlatform::openDocument(const QString &text)
{
    if (text.isEmpty())
        return false;
    // Unlike the open verb, a program file is not started here but goes to the default handler.
    if (text.endsWith(QLatin1String(".desktop"), Qt::CaseInsensitive) && QFileInfo(text).isFile())
        return launchDesktopEntry(text, {});
    return openWithDefaultHandler(text);
}

int LinuxPlatform::copyFile(const QString &from, const QString &to)
{
    return filecopy::copyFile(from, to);
}

int LinuxPlatform::createFolderIn(const QString &tree, const QString &folder)
{
    return filecopy::createFolders(tree, folder);
}

int LinuxPlatform::copyFileIn(const QString &tree, const QString &from, const QString &to)
{
    return filecopy::copyFileIn(tree, from, to);
}

int LinuxPlatform::writeFileIn(const QString &tree, const QString &to, unsigned mode,
                               std::optional<qint64> modified, const FileSource &read)
{
    return filecopy::writeFileIn(tree, to, mode, modified, read);
}

void LinuxPlatform::endTreeWrites()
{
    // The kept folders belong to filecopy, not to this object, so the call takes no handle.
    filecopy::closeKeptFolders();
}
