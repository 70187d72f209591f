/*
 * Runs an Xvfb server and companion programs as detached processes. Detached processes outlive
 * their QProcess, so start and startBeside record each pid in m_pids, and the destructor sends
 * SIGTERM to them.
 */
#include "support/virtualdisplay.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <csignal>

namespace bench {

VirtualDisplay::~VirtualDisplay()
{
    // The signals go out in the order of starting, and nothing waits here for the processes to
    // end.
    for (qint64 pid : m_pids)
        kill(pid_t(pid), SIGTERM);
}

QString VirtualDisplay::start(const QString &dir, const QString &screen)
{
    const QString displayFile = dir + QStringLiteral("/display");
    const QString screenOption = screen.isEmpty() ? QString() : QStringLiteral("-screen 0 ") + screen + u' ';
    QProcess xvfb;
    xvfb.setProgram(QStringLiteral("/bin/sh"));
    // The shell opens descriptor 3 on the display file, where Xvfb writes its number. The path
    // arrives as $0, so it needs no escaping, and exec keeps the pid, so the one recorded is
    // Xvfb's.
    xvfb.setArguments({"-c",
                       QStringLiteral("exec Xvfb -displayfd 3 %1-nolisten tcp 3>\"$0\"").arg(screenOption),
                       displayFile});
    qint64 pid = 0;
    if (!xvfb.startDetached(&pid))
        return QString();
    m_pids.push_back(pid);
    // Waits up to 100 × 50 ms, five seconds, for the number to appear; after that the result is
    // empty.
    for (int i = 0; i < 100 && QFileInfo(displayFile).size() == 0; ++i)
        QThread::msleep(50);
    QFile f(displayFile);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll().trimmed());
}

bool VirtualDisplay::startBeside(const QString &program, const QStringList &args,
                                 const QProcessEnvironment &env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProgram(program);
    p.setArguments(args);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    qint64 pid = 0;
    if (!p.startDetached(&pid))
        return false;
    m_pids.push_back(pid);
    return true;
}

} // namespace bench
