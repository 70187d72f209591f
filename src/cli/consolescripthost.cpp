/*
 * Runs scripts from the console. runScriptCommand installs the SIGINT handler, then executes the
 * script through a ScriptRun that is given a ConsoleScriptHost and a log. The handler only sets
 * g_interrupted, which stopRequested reports and sleep polls. The flag belongs to the process and
 * is not reset here, so it covers nested runs as well.
 */
#include "cli/consolescripthost.h"

#include "cli/consoleoutput.h"
#include "cli/spoolscriptlog.h"
#include "core/common/apperror.h"
#include "core/script/scriptrun.h"
#include "platform/platform.h"
#include "platform/terminal.h"

#include <QThread>

#include <atomic>
#include <csignal>

namespace {

std::atomic<bool> g_interrupted{false};

void onInterrupt(int)
{
    // A signal handler may do very little; setting a lock-free atomic is allowed, and the stopping
    // is left to ordinary code.
    g_interrupted = true;
}

} // namespace

ConsoleScriptHost::ConsoleScriptHost(Platform &platform, QStringList commandLine, FILE *out, FILE *err)
    : m_platform(platform), m_dialogs(err), m_commandLine(std::move(commandLine)), m_out(out), m_err(err),
      m_errIsTerminal(isTerminal(err))
{}

void ConsoleScriptHost::stopOnInterrupt()
{
    // The flags stay zero, without SA_RESTART, so a blocking system call may fail with EINTR on
    // Ctrl-C instead of resuming.
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
}

void ConsoleScriptHost::runNestedScript(const QString &file, int depth)
{
    // A nested run has a log of its own; its errors end it, not this run.
    try {
        // The nested run uses this same host, and with it the dialogs, the progress state and the
        // stop request.
        SpoolScriptLog log(m_platform.tempFolder(), m_out);
        ScriptRun(*this, log, depth).Execute(file);
    } catch (const AppError &error) {
        printLine(m_err, QStringLiteral("quilltray: ") + error.message());
    }
}

void ConsoleScriptHost::logAdded(const QString &)
{
    // The log itself echoes to standard output; a progress line gives way.
    if (m_progressShown) {
        // Returns to the first column and erases to the end of the line.
        std::fputs("\r\033[K", m_err);
        m_progressShown = false;
    }
}

void ConsoleScriptHost::sleep(qint64 milliseconds)
{
    // Shows buffered output before the pause rather than after it.
    std::fflush(m_out);
    // In slices, so Ctrl-C does not wait for a long pause to end.
    while (milliseconds > 0 && !stopRequested()) {
        // A pause of 250 ms becomes 100, 100 and 50.
        const qint64 slice = qMin<qint64>(milliseconds, 100);
        QThread::msleep(static_cast<unsigned long>(slice));
        milliseconds -= slice;
    }
}

void ConsoleScriptHost::progress(qint64 done, qint64 total)
{
    if (!m_errIsTerminal)
        return;
    // Without a line feed the next call overwrites this text, and the flush makes it visible.
    std::fprintf(m_err, "\r%lld of %lld", static_cast<long long>(done), static_cast<long long>(total));
    std::fflush(m_err);
    m_progressShown = true;
}

bool ConsoleScriptHost::stopRequested()
{
    return g_interrupted;
}

int runScriptCommand(const QStringList &scriptAndArgs, const QString &programPath, Platform &platform,
                     FILE *out, FILE *err)
{
    ConsoleScriptHost::stopOnInterrupt();
    // The program path comes first, then the script and its arguments.
    ConsoleScriptHost host(platform, QStringList{programPath} + scriptAndArgs, out, err);
    try {
        SpoolScriptLog log(platform.tempFolder(), out);
        // scriptAndArgs must not be empty, as first() needs an element.
        const bool finished = ScriptRun(host, log).Execute(scriptAndArgs.first());
        std::fflush(out);
        // 130 is 128 plus SIGINT's number, 2, as shells report it.
        return finished ? 0 : 130;
    } catch (const AppError &error) {
        // Flushed first so that the script's output precedes the error on a shared terminal.
        std::fflush(out);
        printLine(err, QStringLiteral("quilltray: ") + error.message());
        return 1;
    }
}
