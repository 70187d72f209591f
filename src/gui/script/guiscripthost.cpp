#include "gui/script/guiscripthost.h"
#include "core/common/translation.h"

#include "core/common/apperror.h"
#include "core/common/clock.h"
#include "core/script/scriptrun.h"
#include "gui/common/programend.h"
#include "gui/common/waithold.h"
#include "gui/script/frmlaunchfile.h"
#include "gui/script/logmodel.h"
#include "gui/script/scriptenvironment.h"
#include "gui/script/soundplayer.h"

#include <QFileInfo>

#include <QCoreApplication>
#include <QThread>

#include <exception>

GuiScriptHost::GuiScriptHost(ScriptEnvironment &environment, TfrmLaunchFile &window)
    : m_environment(environment), m_window(window), m_startedAt(environment.clock.millisecondsSinceStart()),
      m_eventsProcessedAt(m_startedAt), m_startedBeforeEnd(!ProgramEnd::underway())
{}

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
    {
        // Cancel can be clicked; nothing else starts inside the run.
        WaitHold hold(&m_window);
        QCoreApplication::processEvents();
    }
    m_eventsProcessedAt = m_environment.clock.millisecondsSinceStart();
}

void GuiScriptHost::whileWaiting()
{
    // A program the script waits for does not freeze the windows' painting;
    // no timer, request or input starts anything inside the wait.
    WaitHold hold;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void GuiScriptHost::sleep(qint64 milliseconds)
{
    // A long pause shows the window like any long run, so Cancel answers
    // within a slice.
    while (milliseconds > 0 && !stopRequested()) {
        const qint64 slice = qMin<qint64>(milliseconds, 50);
        QThread::msleep(static_cast<unsigned long>(slice));
        milliseconds -= slice;
        keepReachable();
    }
}

void GuiScriptHost::playSound(const QString &file)
{
    m_environment.sound.play(file);
}

void GuiScriptHost::progress(qint64 done, qint64 total)
{
    m_window.showStatus(Tr("GuiScriptHost", "%L1 of %L2").arg(done).arg(total));
    keepReachable();
}

bool GuiScriptHost::stopRequested()
{
    return m_window.cancelled() || (m_startedBeforeEnd && ProgramEnd::underway());
}

void GuiScriptHost::lineDone()
{
    keepReachable();
}

void GuiScriptHost::keepReachable()
{
    const qint64 now = m_environment.clock.millisecondsSinceStart();
    if (!m_reachable && now - m_startedAt > kShowAfterMs) {
        // Shown for Cancel, without taking the keyboard from what the user
        // is typing in: a background run must not steal the focus.
        m_reachable = true;
        m_window.logModel().flush();
        m_window.setAttribute(Qt::WA_ShowWithoutActivating);
        m_window.show();
    }
    if (m_reachable && now - m_eventsProcessedAt > 50)
        processEvents();
}

QString scriptFailureText(const QString &fileName, const QString &lineNumber, const QString &error)
{
    const QString name = QFileInfo(fileName).fileName();
    if (lineNumber.isEmpty())
        return Tr("GuiScriptHost", "%1 did not run: %2").arg(name, error);
    return Tr("GuiScriptHost", "%1 stopped at line %2: %3").arg(name, lineNumber, error);
}

void RunScriptFile(ScriptEnvironment &environment, const QString &fileName, int depth)
{
    auto *window = new TfrmLaunchFile(environment.dialogs);
    {
        GuiScriptHost host(environment, *window);
        ScriptRun run(host, window->log(), depth);
        try {
            run.Execute(fileName);
        } catch (const AppError &error) {
            // Ended by an error: said once, so it never looks like success.
            if (environment.scriptFailed)
                environment.scriptFailed(scriptFailureText(fileName, run.lineNumber(), error.message()));
        } catch (const std::exception &error) {
            if (environment.scriptFailed)
                environment.scriptFailed(
                    scriptFailureText(fileName, run.lineNumber(), QString::fromLocal8Bit(error.what())));
        }
    }
    window->close();
    window->deleteLater();
}
