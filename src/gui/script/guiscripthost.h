#pragma once

#include "core/script/scripthost.h"

struct ScriptEnvironment;
class TfrmLaunchFile;

// The host of a run under the tray: its window is the run's TfrmLaunchFile.
// The run executes synchronously; after a few seconds its window shows and
// events are processed now and then, so Cancel can be reached.
class GuiScriptHost final : public ScriptHost {
public:
    // A run that takes longer than this shows its window.
    static constexpr qint64 kShowAfterMs = 3000;

    GuiScriptHost(ScriptEnvironment &environment, TfrmLaunchFile &window);

    Platform &platform() override;
    Clock &clock() override;
    DialogService &dialogs() override;
    QStringList programCommandLine() override;
    void runNestedScript(const QString &file, int depth) override;
    void setWindowVisible(bool visible) override;
    void processEvents() override;
    void whileWaiting() override;
    void sleep(qint64 milliseconds) override;
    void playSound(const QString &file) override;
    void progress(qint64 done, qint64 total) override;
    bool stopRequested() override;
    void lineDone() override;

private:
    void keepReachable();

    ScriptEnvironment &m_environment;
    TfrmLaunchFile &m_window;
    // Times on the environment's clock, so a test's clock can move them.
    qint64 m_startedAt;
    qint64 m_eventsProcessedAt;
    bool m_reachable = false;
    // A run started before the program began to end stops with it; the
    // shut-down list's own scripts run to their end.
    bool m_startedBeforeEnd;
};

// What a run that an error ended says: the script's name, the line and the error.
QString scriptFailureText(const QString &fileName, const QString &lineNumber, const QString &error);

// Runs a script in a runner window of its own and returns when it has ended.
// An error ends the run and is handed to the environment's scriptFailed; the
// window goes with the run.
void RunScriptFile(ScriptEnvironment &environment, const QString &fileName, int depth = 1);
