#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cerrno>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// A mounted file system shown as a drive.
struct DriveInfo {
    enum class Kind { Removable, Fixed, Network, CdRom, RamDisk };
    QString mountPoint;
    Kind kind = Kind::Fixed;
};

// How the program's core reaches the desktop it runs on. One implementation
// per desktop (linux/), a recording fake for tests (fake/) and a dry run that
// prints every action instead of doing it (dryrun/).
class Platform {
public:
    virtual ~Platform() = default;

    // --- queries ---------------------------------------------------------
    // A user folder by its shell name ("AppData", "Desktop", "Personal", …),
    // without a trailing separator; nothing when this desktop has no such folder.
    virtual std::optional<QString> userFolder(QStringView shellName) = 0;
    virtual QString tempFolder() = 0;    // with a trailing separator
    virtual QString userLoginName() = 0; // empty when unknown
    virtual QString hostName() = 0;      // empty when unknown
    virtual QString systemFolder() = 0;  // with a trailing separator
    virtual QString windowsFolder() = 0; // the system's installation folder, with a trailing separator
    virtual std::vector<DriveInfo> drives() = 0;
    // Not writable for this user, or another program holds a lock on it.
    virtual bool isFileLocked(const QString &file) = 0;
    // A program to be started rather than a document to be opened (the
    // desktop's own executables; ".exe" is decided by the caller).
    virtual bool isProgramFile(const QString &file) = 0;
    // The localised name of a desktop entry (a ".desktop" file, the native
    // shortcut); empty when the file is none. The freedesktop reader serves
    // unless a desktop has shortcuts of another kind.
    virtual QString desktopEntryName(const QString &file);
    // A regular file's modification time in milliseconds since 1970 (UTC);
    // nothing for anything else. Folder commands ask this for every file.
    virtual std::optional<qint64> modificationTime(const QString &file) = 0;

    // --- actions ---------------------------------------------------------
    virtual QString currentDirectory() = 0;
    virtual bool setCurrentDirectory(const QString &folder) = 0;
    // Starts a program with exactly these arguments, without a shell, in the
    // current directory, and does not wait for it. Returns 0, or the system's
    // error number when it could not be started.
    virtual int startProgram(const QString &program, const QStringList &arguments) = 0;
    // The same, returning when the program has ended. `whileWaiting` is
    // called every few milliseconds meanwhile (the tray keeps painting); it
    // must not start anything.
    using WhileWaiting = std::function<void()>;
    virtual int runProgramAndWait(const QString &program, const QStringList &arguments,
                                  const WhileWaiting &whileWaiting) = 0;
    // Starts `program` with the desktop session, or no longer. `detail` is
    // where that was set up, or why it failed.
    struct AutostartResult {
        bool ok = false;
        QString detail;
    };
    virtual AutostartResult setAutostart(bool on, const QString &program) = 0;
    // Asks the desktop to perform a verb ("open", "edit", "print", "explore";
    // empty means the default action) on a file. False when the verb is
    // unknown or nothing could be started.
    virtual bool shellVerb(const QString &verb, const QString &file, const QString &parameters) = 0;
    // Hands a path, folder or link to the desktop's default handler.
    virtual bool openDocument(const QString &text) = 0;
    // Copies a regular file, replacing the target, which gets the source's
    // modification time; the target's folder must exist. The data moves
    // inside the kernel where it can. Returns 0, or the system's error number.
    virtual int copyFile(const QString &from, const QString &to) = 0;

    // Writing inside a folder tree `tree` (a folder path ending in the
    // separator) that the other paths lie in: below it no symbolic link is
    // followed, so a link in the way fails and nothing is written through it,
    // and a file is written beside its target and renamed over it, so a
    // failed write leaves the old file whole. Each returns 0, or the system's
    // error number; a desktop that cannot do this refuses (ENOSYS).
    // Creates a folder with its missing parents.
    virtual int createFolderIn(const QString & /*tree*/, const QString & /*folder*/) { return ENOSYS; }
    // Copies as copyFile does; a target that is the source itself (reached
    // through a link or a bind mount) fails before anything changes.
    virtual int copyFileIn(const QString & /*tree*/, const QString & /*from*/, const QString & /*to*/)
    {
        return ENOSYS;
    }
    // Writes a new file from what `read` gives (bytes into the buffer, 0 at
    // the end, negative to stop: ECANCELED), with the permissions `mode`
    // less the umask and, when given, a modification time in seconds since 1970.
    using FileSource = std::function<qint64(char *buffer, qint64 size)>;
    virtual int writeFileIn(const QString & /*tree*/, const QString & /*to*/, unsigned /*mode*/,
                            std::optional<qint64> /*modified*/, const FileSource & /*read*/)
    {
        return ENOSYS;
    }
};

// The implementation for the desktop this program was built for.
std::unique_ptr<Platform> createPlatform();

// One action as a line: the kind and its fields, separated by tabs
// ("run-program\t/usr/bin/x\t-v"). Dry runs print these and the fake records them.
QString actionLine(QStringView kind, const QStringList &fields);
