#pragma once

#include <QString>

#include <cerrno>
#include <functional>
#include <memory>
#include <optional>

// What the file system holding a path tells of it.
struct FolderStorage {
    std::optional<qint64> bytesFree; // for this user; nothing when the file system does not say
    int error = 0;                   // the system's error number when it does not
    bool fileSystemRoot = false;     // the path is where a file system is mounted
};

// What a path names, from one look at the file system (links followed).
enum class FileKind {
    None,         // nothing, nothing this user may look at, or no file nor folder (a device)
    Folder,       // a folder
    File,         // a regular file no one may run
    RunnableFile, // a regular file someone has the right to run (a program, maybe)
};

// Answers to questions about files for a caller that changes nothing on
// disk while it asks (a dry run): an implementation may keep what it looked
// up, such as the folders it opened.
class FileLookups {
public:
    virtual ~FileLookups() = default;
    virtual FileKind fileKind(const QString &path) = 0;
    virtual bool isProgramFile(const QString &file) = 0;
};

// What the desktop knows of files (programs, shortcuts, locks), and writing
// files so that a failure or a link in the way never loses data.
class FileSystem {
public:
    // Not writable for this user, or another program holds a lock on it.
    virtual bool isFileLocked(const QString &file) = 0;
    // A program to be started rather than a document to be opened (the
    // desktop's own executables; ".exe" is decided by the caller).
    virtual bool isProgramFile(const QString &file) = 0;
    // What `path` is; a file no one may run is never a program, so callers
    // ask isProgramFile only of a RunnableFile.
    virtual FileKind fileKind(const QString &path);
    // The same questions answered for a caller that changes nothing on disk
    // while it keeps the lookups; they must not outlive this file system.
    virtual std::unique_ptr<FileLookups> unchangingLookups();
    // The localised name of a desktop entry (a ".desktop" file, the native
    // shortcut); empty when the file is none. The freedesktop reader serves
    // unless a desktop has shortcuts of another kind.
    virtual QString desktopEntryName(const QString &file);
    // A regular file's modification time in milliseconds since 1970 (UTC);
    // nothing for anything else. Folder commands ask this for every file.
    virtual std::optional<qint64> modificationTime(const QString &file) = 0;
    // The file system of `path`, or of its nearest existing folder when the
    // path does not exist yet (a target about to be created); a desktop that
    // cannot tell says so (ENOSYS).
    virtual FolderStorage storageOf(const QString & /*path*/) { return {std::nullopt, ENOSYS, false}; }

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
    // through a link or a bind mount), or that no one may write to, is left
    // as it is and the copy fails.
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

    // Closes what writing inside trees kept open (the folders on the way to
    // the last file written), so that the disk holding them can be unmounted
    // once the work is done.
    virtual void endTreeWrites() {}

protected:
    ~FileSystem() = default;
};

// Ends the writes inside trees when it goes out of scope, an error thrown
// on the way included.
class TreeWrites {
public:
    explicit TreeWrites(FileSystem &files) : m_files(files) {}
    TreeWrites(const TreeWrites &) = delete;
    TreeWrites &operator=(const TreeWrites &) = delete;
    ~TreeWrites() { m_files.endTreeWrites(); }

private:
    FileSystem &m_files;
};
