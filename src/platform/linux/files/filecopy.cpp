#include "platform/filecopy.h"

#include "platform/linux/unixfd.h"

#include <QFile>
#include <QList>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace filecopy {
namespace {

constexpr size_t kCopyBufferSize = 256 * 1024;

// The buffer of copies by hand, one per thread that copies, made on its first
// copy: a static array here would be thread-local storage that every thread
// of the program zeroes and keeps, copying or not.
char *copyBuffer()
{
    thread_local std::unique_ptr<char[]> buffer;
    if (!buffer)
        buffer = std::make_unique_for_overwrite<char[]>(kCopyBufferSize);
    return buffer.get();
}

int copyData(int in, int out, off_t size)
{
    // Within one file system the kernel copies (or shares) the blocks itself.
    off_t left = size;
    while (left > 0) {
        const ssize_t n = copy_file_range(in, nullptr, out, nullptr, size_t(left), 0);
        if (n > 0) {
            left -= n;
            continue;
        }
        if (n == 0)
            break;
        if (errno == EINTR)
            continue;
        if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP)
            return errno;
        break; // not here: copy by hand
    }
    if (left == 0)
        return 0;
    char *buffer = copyBuffer();
    for (;;) {
        const ssize_t n = ::read(in, buffer, kCopyBufferSize);
        if (n == 0)
            return 0;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out, buffer + done, size_t(n - done));
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            done += w;
        }
    }
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The components of a path below a tree; "." and empty ones are dropped,
// ".." is refused (nothing may climb out).
bool componentsOf(const QByteArray &relative, QList<QByteArray> *parts)
{
    for (const QByteArray &part : relative.split('/')) {
        if (part == "..")
            return false;
        if (!part.isEmpty() && part != ".")
            parts->append(part);
    }
    return true;
}

// Splits `path` below `tree` into its folder components and its file name.
bool splitBelow(const QByteArray &tree, const QByteArray &path, QList<QByteArray> *folders, QByteArray *name)
{
    if (!path.startsWith(tree) || !componentsOf(path.mid(tree.size()), folders) || folders->isEmpty())
        return false;
    *name = folders->takeLast();
    return true;
}

// A name for a file being written, hidden and short whatever the target's name.
QByteArray temporaryName()
{
    static std::atomic<unsigned> counter{0};
    return ".quilltray-" + QByteArray::number(getpid()) + "-" + QByteArray::number(counter++);
}

// Creates a file under a fresh temporary name in `dir`.
int createTemporary(int dir, mode_t mode, QByteArray *temporary, Fd *out)
{
    for (int attempt = 0;; ++attempt) {
        *temporary = temporaryName();
        *out = Fd(::openat(dir, temporary->constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                           mode));
        if (out->get() >= 0)
            return 0;
        if (errno != EEXIST || attempt > 100)
            return errno;
    }
}

// Gives the unnamed file `out` the name `name` in `dir`. AT_EMPTY_PATH links
// the descriptor itself, which kernels since 6.10 let any user do for a file
// the user opened; older ones want a privilege for it, so there, once
// refused, the link goes through /proc, which needs none.
int linkUnnamed(int out, int dir, const QByteArray &name)
{
    static std::atomic<bool> emptyPathRefused{false};
    if (!emptyPathRefused.load(std::memory_order_relaxed)) {
        if (::linkat(out, "", dir, name.constData(), AT_EMPTY_PATH) == 0)
            return 0;
        if (errno != ENOENT && errno != EPERM)
            return errno;
        emptyPathRefused.store(true, std::memory_order_relaxed);
    }
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(out);
    return ::linkat(AT_FDCWD, self.constData(), dir, name.constData(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

// Renames the temporary `temporary` over `name`; removes it when that fails.
int renameOver(int dir, const QByteArray &temporary, const QByteArray &name)
{
    if (::renameat(dir, temporary.constData(), dir, name.constData()) == 0)
        return 0;
    const int error = errno;
    ::unlinkat(dir, temporary.constData(), 0);
    return error;
}

// Why what holds `name` in `dir` must stay, or 0 when it may be replaced: a
// link, a folder, the file `source` itself, and, for a copy (`source`
// given), a file no one may write to stay.
int mustStay(int dir, const QByteArray &name, const struct stat *source)
{
    struct stat existing {};
    if (::fstatat(dir, name.constData(), &existing, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? 0 : errno;
    if (S_ISLNK(existing.st_mode))
        return ELOOP;
    if (S_ISDIR(existing.st_mode))
        return EISDIR;
    if (source && sameFile(existing, *source))
        return EINVAL; // copying a file onto itself
    if (source && !(existing.st_mode & 0222))
        return EACCES; // read-only: kept
    return 0;
}

// A file is written without a name and linked in only when complete, so a
// failed or killed copy leaves nothing behind: no truncated file with a
// fresh time that a later sync would carry over a good source. The link
// says whether the name is taken, so a new file costs no look beforehand;
// a taken name is replaced, when it may be, by linking the complete file
// beside it under a temporary name and renaming that over it. False when
// the file system cannot make unnamed files.
bool placeUnnamed(int dir, const QByteArray &name, mode_t mode, const struct stat *source,
                  const std::function<int(int out)> &fill, int *error)
{
    Fd out(::openat(dir, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (out.get() < 0) {
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)
            return false;
        *error = errno;
        return true;
    }
    *error = fill(out.get());
    if (!*error)
        *error = linkUnnamed(out.get(), dir, name);
    if (*error == EEXIST) {
        *error = mustStay(dir, name, source);
        if (!*error) {
            const QByteArray temporary = temporaryName();
            *error = linkUnnamed(out.get(), dir, temporary);
            if (!*error)
                *error = renameOver(dir, temporary, name);
        }
    }
    if (::close(out.release()) != 0 && !*error)
        *error = errno;
    return true;
}

// Writes a file as `name` in `dir`. An existing file is replaced by way of a
// new one written beside it and renamed over it, so the old file stays whole
// until the new one is complete. A link, a folder or the file `source`
// itself at `name` is left alone and reported, and so, for a copy, is a
// file no one may write to.
int placeFile(int dir, const QByteArray &name, mode_t mode, const struct stat *source,
              const std::function<int(int out)> &fill)
{
    if (int error = 0; placeUnnamed(dir, name, mode, source, fill, &error))
        return error;
    if (const int error = mustStay(dir, name, source))
        return error;
    QByteArray temporary;
    Fd out(-1);
    if (const int error = createTemporary(dir, mode, &temporary, &out))
        return error;
    int error = fill(out.get());
    if (::close(out.release()) != 0 && !error)
        error = errno;
    if (error) {
        ::unlinkat(dir, temporary.constData(), 0);
        return error;
    }
    return renameOver(dir, temporary, name);
}

int setTimes(int out, const struct timespec &modified)
{
    const struct timespec times[2] = {{0, UTIME_OMIT}, modified};
    return ::futimens(out, times) == 0 ? 0 : errno;
}

// Places a copy of the open source `in` (its status `st`) as `name` in `dir`,
// with the source's permissions and modification time.
int placeCopy(int dir, const QByteArray &name, const Fd &in, const struct stat &st)
{
    return placeFile(dir, name, st.st_mode & 07777, &st, [&](int out) {
        const int error = copyData(in.get(), out, st.st_size);
        return error ? error : setTimes(out, st.st_mtim);
    });
}

// Opens a regular file to copy from.
int openSource(const QByteArray &from, Fd *in, struct stat *st)
{
    *in = Fd(::open(from.constData(), O_RDONLY | O_CLOEXEC));
    if (in->get() < 0)
        return errno;
    if (::fstat(in->get(), st) != 0)
        return errno;
    return S_ISREG(st->st_mode) ? 0 : EINVAL;
}

// The folders from the tree down to the last one written to, each opened one
// component at a time without following links and kept open. A tree of
// thousands of files is written folder by folder, each next to the last, and
// walking every file's folder down from the tree costs as much as copying a
// small file. The deepest kept folder serves again while its path still
// leads to it (the same device and inode; being open, its inode number cannot
// have gone to another folder); past one moved or replaced, the folders are
// opened afresh from the tree.
class KeptFolders {
public:
    KeptFolders() = default;
    KeptFolders(const KeptFolders &) = delete;
    KeptFolders &operator=(const KeptFolders &) = delete;
    ~KeptFolders() { keep(0); }

    void closeAll() { keep(0); }

    // Opens the folder `parts` below `tree` (with `create`, making what is
    // missing); its descriptor stays owned here.
    int open(const QByteArray &tree, const QList<QByteArray> &parts, bool create, int *fd)
    {
        qsizetype common = 0;
        if (!m_chain.empty() && m_chain.front().name == tree) {
            common = 1;
            while (common < qsizetype(m_chain.size()) && common - 1 < parts.size() &&
                   m_chain[size_t(common)].name == parts[common - 1])
                ++common;
        }
        keep(common);
        if (!m_chain.empty() && !stillThere(m_chain.back()))
            keep(0);
        if (m_chain.empty()) {
            const int root = ::open(tree.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (root < 0)
                return errno;
            if (const int error = push(root, tree, tree))
                return error;
        }
        for (qsizetype i = qsizetype(m_chain.size()) - 1; i < parts.size(); ++i) {
            const int parent = m_chain.back().fd;
            const QByteArray &part = parts[i];
            if (create && ::mkdirat(parent, part.constData(), 0777) != 0 && errno != EEXIST)
                return errno;
            const int next =
                ::openat(parent, part.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (next < 0)
                return errno;
            if (const int error = push(next, m_chain.back().path + part + '/', part))
                return error;
        }
        *fd = m_chain.back().fd;
        return 0;
    }

private:
    struct Folder {
        QByteArray path; // the tree's path, then each folder's below it, ending in "/"
        QByteArray name; // the tree's path, then the component
        int fd;
        dev_t device;
        ino_t inode;
    };

    void keep(qsizetype count)
    {
        while (qsizetype(m_chain.size()) > count) {
            ::close(m_chain.back().fd);
            m_chain.pop_back();
        }
    }

    static bool stillThere(const Folder &folder)
    {
        struct stat st {};
        return ::stat(folder.path.constData(), &st) == 0 && st.st_dev == folder.device &&
               st.st_ino == folder.inode;
    }

    int push(int fd, const QByteArray &path, const QByteArray &name)
    {
        struct stat st {};
        if (::fstat(fd, &st) != 0) {
            const int error = errno;
            ::close(fd);
            return error;
        }
        m_chain.push_back({path, name, fd, st.st_dev, st.st_ino});
        return 0;
    }

    std::vector<Folder> m_chain;
};

KeptFolders &keptFolders()
{
    thread_local KeptFolders folders;
    return folders;
}

// Opens the existing folder of `to` below `tree` and gives the file's name.
int openTargetFolder(const QByteArray &tree, const QByteArray &to, int *dir, QByteArray *name)
{
    QList<QByteArray> folders;
    if (!splitBelow(tree, to, &folders, name))
        return EINVAL;
    return keptFolders().open(tree, folders, false, dir);
}

} // namespace

void closeKeptFolders()
{
    keptFolders().closeAll();
}

int createFolders(const QString &treePath, const QString &folderPath)
{
    const QByteArray tree = QFile::encodeName(treePath), folder = QFile::encodeName(folderPath);
    QList<QByteArray> parts;
    if (!folder.startsWith(tree) || !componentsOf(folder.mid(tree.size()), &parts))
        return EINVAL;
    int made = -1;
    return keptFolders().open(tree, parts, true, &made);
}

int copyFileIn(const QString &treePath, const QString &fromPath, const QString &toPath)
{
    const QByteArray tree = QFile::encodeName(treePath), from = QFile::encodeName(fromPath),
                     to = QFile::encodeName(toPath);
    Fd in(-1);
    int dir = -1;
    struct stat st {};
    QByteArray name;
    if (const int error = openSource(from, &in, &st))
        return error;
    if (const int error = openTargetFolder(tree, to, &dir, &name))
        return error;
    return placeCopy(dir, name, in, st);
}

int writeFileIn(const QString &treePath, const QString &toPath, unsigned mode, std::optional<qint64> modified,
                const std::function<qint64(char *buffer, qint64 size)> &read)
{
    const QByteArray tree = QFile::encodeName(treePath), to = QFile::encodeName(toPath);
    int dir = -1;
    QByteArray name;
    if (const int error = openTargetFolder(tree, to, &dir, &name))
        return error;
    return placeFile(dir, name, mode_t(mode & 07777), nullptr, [&](int out) {
        char *buffer = copyBuffer();
        for (;;) {
            const qint64 n = read(buffer, qint64(kCopyBufferSize));
            if (n < 0)
                return ECANCELED;
            if (n == 0)
                break;
            for (qint64 done = 0; done < n;) {
                const ssize_t w = ::write(out, buffer + done, size_t(n - done));
                if (w < 0 && errno != EINTR)
                    return errno;
                done += w > 0 ? w : 0;
            }
        }
        return modified ? setTimes(out, {time_t(*modified), 0}) : 0;
    });
}

int copyFile(const QString &fromPath, const QString &toPath)
{
    const QByteArray from = QFile::encodeName(fromPath), to = QFile::encodeName(toPath);
    Fd in(-1);
    struct stat st {};
    if (const int error = openSource(from, &in, &st))
        return error;
    // A link at the target is written through, as before: the file it names
    // is replaced. A dangling one is refused rather than followed.
    QByteArray target = to;
    struct stat link {};
    if (::lstat(to.constData(), &link) == 0 && S_ISLNK(link.st_mode)) {
        char resolved[PATH_MAX];
        struct stat named {};
        if (::realpath(to.constData(), resolved) && ::stat(resolved, &named) == 0) {
            if (!(named.st_mode & 0222))
                return EACCES; // the file it names is read-only: it stays
            target = resolved;
        }
    }
    // The new file is written beside the old one and renamed over it, so a
    // full disk or a failed read leaves the old file whole.
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash);
    const Fd dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0)
        return errno;
    return placeCopy(dir.get(), target.mid(slash + 1), in, st);
}

} // namespace filecopy
