/*
 * Starts programs with fork and exec and tells the caller whether the exec worked. start()
 * resolves the path, builds an ExecPlan, forks and then reads an error pipe: a failing child
 * writes its errno there, while a successful exec closes the pipe and leaves it empty. A program
 * to wait for is the direct child; a detached one is a grandchild whose middle process exits at
 * once.
 */
#include "platform/linux/spawn.h"

#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace spawn {
namespace {

// Everything the child needs, built before fork(): after it, only
// async-signal-safe calls are made.
struct ExecPlan {
    QByteArray path;
    QByteArray folder;
    std::vector<QByteArray> storage;
    // Points into the buffers of `storage`, so it holds only while those are neither changed nor
    // freed; ends with the null that execv() needs.
    std::vector<char *> argv;
};

ExecPlan makePlan(const QString &path, const QStringList &arguments, const QString &workingFolder)
{
    ExecPlan plan;
    plan.path = QFile::encodeName(path);
    plan.folder = QFile::encodeName(workingFolder);
    plan.storage.push_back(plan.path);
    for (const QString &a : arguments)
        plan.storage.push_back(a.toLocal8Bit());
    for (QByteArray &s : plan.storage)
        plan.argv.push_back(s.data());
    plan.argv.push_back(nullptr);
    return plan;
}

void writeErrno(int fd, int error)
{
    while (write(fd, &error, sizeof error) < 0 && errno == EINTR) {
    }
}

// In the child that becomes the program: default signal handling, then exec.
[[noreturn]] void execChild(const ExecPlan &plan, int errorPipe)
{
    // The signal mask and ignored signals survive an exec, so without this reset the program would
    // inherit ours.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    for (int sig : {SIGPIPE, SIGINT, SIGTERM, SIGCHLD})
        sigaction(sig, &byDefault, nullptr);
    // The folder changes before the exec, so the relative path "bin/x" with the folder "/opt" runs
    // /opt/bin/x.
    if (!plan.folder.isEmpty() && chdir(plan.folder.constData()) != 0) {
        writeErrno(errorPipe, errno);
        // _exit() skips the exit handlers and stdio buffers copied from the parent, which exit()
        // would run and flush a second time.
        _exit(127);
    }
    execv(plan.path.constData(), plan.argv.data());
    writeErrno(errorPipe, errno);
    _exit(127);
}

// Reads the child's errno from the pipe: nothing arrives when exec worked.
int readErrno(int fd)
{
    int error = 0;
    ssize_t n;
    do {
        // Blocks until an errno arrives or the last write end closes; end of file reads 0 bytes,
        // which leaves the result 0.
        n = read(fd, &error, sizeof error);
    } while (n < 0 && errno == EINTR);
    return n == sizeof error ? error : 0;
}

int waitFor(pid_t pid, int *status, const std::function<void()> &whileWaiting)
{
    for (;;) {
        // Without a callback this blocks; with one, WNOHANG gives 0 while the child runs, and the
        // loop calls back about every 10 ms.
        const pid_t done = waitpid(pid, status, whileWaiting ? WNOHANG : 0);
        if (done == pid)
            return 0;
        if (done < 0 && errno != EINTR)
            return errno;
        if (done == 0) {
            whileWaiting();
            usleep(10000);
        }
    }
}

} // namespace

QString resolveProgram(const QString &program)
{
    if (program.isEmpty())
        return QString();
    if (program.contains(QLatin1Char('/')))
        return program;
    const QStringList folders = qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &folder : folders) {
        const QFileInfo candidate(folder + QLatin1Char('/') + program);
        if (candidate.isFile() && candidate.isExecutable())
            return candidate.filePath();
    }
    return QString();
}

int start(const QString &program, const QStringList &arguments, const QString &workingFolder, bool wait,
          const std::function<void()> &whileWaiting)
{
    const QString path = resolveProgram(program);
    if (path.isEmpty())
        return ENOENT;
    const ExecPlan plan = makePlan(path, arguments, workingFolder);

    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return errno;

    const pid_t child = fork();
    if (child < 0) {
        const int error = errno;
        close(pipeFds[0]);
        close(pipeFds[1]);
        return error;
    }
    if (child == 0) {
        close(pipeFds[0]);
        if (wait)
            execChild(plan, pipeFds[1]);
        // Detached: a grandchild in its own session runs the program, so it
        // outlives us and init reaps it.
        setsid();
        const pid_t grandchild = fork();
        if (grandchild < 0) {
            writeErrno(pipeFds[1], errno);
            _exit(127);
        }
        if (grandchild == 0)
            execChild(plan, pipeFds[1]);
        _exit(0);
    }

    // Our own write end must go first, or readErrno() would never see end of file and would hang
    // after a successful exec.
    close(pipeFds[1]);
    const int error = readErrno(pipeFds[0]);
    close(pipeFds[0]);
    int status = 0;
    // A detached start waits only for the short-lived middle process.
    const int waitError = waitFor(child, &status, wait ? whileWaiting : std::function<void()>());
    // The exit status is not passed on: a program that ran and exited with 3 still gives 0.
    return error ? error : waitError;
}

} // namespace spawn
