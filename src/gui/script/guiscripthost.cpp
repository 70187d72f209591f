#include "gui/script/guiscripthost.h"

#include "core/script/scriptrun.h"
#include "gui/common/forceforeground.h"
#include "gui/script/frmlaunchfile.h"
#include "gui/script/logmodel.h"
#include "gui/script/scriptenvironment.h"
#include "gui/script/soundplayer.h"

#include <QCoreApplication>
#include <QThread>

#include <exception>

GuiScriptHost::GuiScriptHost(ScriptEnvironment &environment, TfrmLaunchFile &window)
    : m_environment(environment), m_window(window)
{
    m_running.start();
    m_sinceEvents.start();
}

Platform &GuiScriptHost::platform()
{
    return m_environment.platform;
}

Clock &GuiScriptHost::clock()
{
    return m_environment.clock;
}

DialogService &GuiScriptHost::dialogs()
{
    return m_environment.dialogs;
}

QStringList GuiScriptHost::programCommandLine()
{
    return m_environment.programCommandLine;
}

void GuiScriptHost::runNestedScript(const QString &file, int depth)
{
    RunScriptFile(m_environment, file, depth);
}

void GuiScriptHost::setWindowVisible(bool visible)
{
    if (visible) {
        m_window.logModel().flush();
        m_window.show();
        m_window.raise();
        m_window.activateWindow();
    } else {
        m_window.hide();
    }
}

void GuiScriptHost::processEvents()
{
    m_window.logModel().flush();
    QCoreApplication::processEvents();
    m_sinceEvents.restart();
}

void GuiScriptHost::sleep(qint64 milliseconds)
{
    // Frozen while it pauses, except that a window shown for Cancel stays alive.
    while (milliseconds > 0 && !stopRequested()) {
        const qint64 slice = qMin<qint64>(milliseconds, 50);
        QThread::msleep(static_cast<unsigned long>(slice));
        milliseconds -= slice;
        if (m_reachable)
            processEvents();
    }
}

void GuiScriptHost::playSound(const QString &file)
{
    SoundPlayer::instance().play(file);
}

void GuiScriptHost::progress(qint64 done, qint64 total)
{
    m_window.showStatus(QStringLiteral("%1 of %2").arg(done).arg(total));
    keepReachable();
}

bool GuiScriptHost::stopRequested()
{
    return m_window.cancelled();
}

void GuiScriptHost::lineDone()
{
    keepReachable();
}

void GuiScriptHost::keepReachable()
{
    if (!m_reachable && m_running.elapsed() > kShowAfterMs) {
        m_reachable = true;
        setWindowVisible(true);
    }
    if (m_reachable && m_sinceEvents.elapsed() > 50)
        processEvents();
}

void RunScriptFile(ScriptEnvironment &environment, const QString &fileName, int depth)
{
    auto *window = new TfrmLaunchFile(environment.dialogs);
    {
        GuiScriptHost host(environment, *window);
        try {
            ScriptRun run(host, window->log(), depth);
            run.Execute(fileName);
        } catch (const std::exception &) {
            // An error ends the run without a message.
        }
    }
    window->close();
    window->deleteLater();
}
