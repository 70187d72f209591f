#pragma once

#include "core/app/traylifecycle.h"
#include "core/app/traymenu.h"
#include "core/app/trayshell.h"
#include "gui/resources/menuimages.h"
#include "gui/script/scriptenvironment.h"

#include <QObject>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>

class Clock;
class DesktopSession;
class DialogService;
struct FindableEntry;
class GlobalHotkey;
class Platform;
class QMenu;
class QTimer;
class SingleInstance;
class TrayMenuFilter;
class TrayWindows;

// The tray form: the tray icon with its menu, the hourly timer and the
// single-instance guard. It is never shown itself; it owns the program's
// other windows and runs the start-up and shut-down sequences.
class TfrmMain final : public QObject, private TrayShell {
    Q_OBJECT
public:
    // Everything is handed in by the program's composition (TrayAssembly):
    // the form reports itself to the lifecycle as its shell.
    TfrmMain(Platform &platform, DialogService &dialogs, Clock &clock, TrayLifecycle &lifecycle,
             const MenuImageList &pictures, QStringList programCommandLine, QObject *parent = nullptr);
    ~TfrmMain() override;

    // The start-up sequence; an error stops it and is reported, the program
    // goes on.
    void FormCreate(const QString &configFile, const QStringList &arguments);

    TrayLifecycle &lifecycle() { return m_lifecycle; }
    const std::vector<MenuEntry> &menuModel() const { return m_menu; }
    // The windows the tray opens; handed in before FormCreate.
    void setWindows(std::unique_ptr<TrayWindows> windows);
    // The desktop's session services; without them balloons are the tray
    // icon's own and shut-down does not wait for the shut-down list.
    void setDesktopSession(std::unique_ptr<DesktopSession> session);
    // The launcher window's key, grabbed where the session's shortcut portal
    // does not take it; without one no key is grabbed. Handed in before
    // FormCreate.
    void setGlobalHotkey(std::unique_ptr<GlobalHotkey> hotkey);
    // The session ends (log-out, shut-down, a termination signal): the
    // shut-down sequence as after Exit, and the program ends even when the
    // list fails, as nobody is left to answer. Windows waiting for an answer
    // are answered as their close box first, and running scripts stop. Runs
    // once.
    void sessionEnding();
    bool ended() const { return m_ended; }
    // Some time after start: says once when no tray shows the icon.
    void checkTrayHost();
    std::function<bool()> trayHostAvailable;
    // A script run that an error ended; a warning balloon unless replaced.
    std::function<void(const QString &)> reportScriptFailure;

    QSystemTrayIcon *sysTray = nullptr;
    QMenu *popTray = nullptr;
    const MenuImageList &ilMenu_22px;
    SingleInstance *sysUnique = nullptr;
    QTimer *tmrHourly = nullptr;
    GlobalHotkey *hotkey = nullptr;       // the launcher window's key, as set in the options
    TrayMenuFilter *menuFilter = nullptr; // find as you type in popTray

    void BuildTrayMenu();
    void popTrayPopup();
    void sysTrayActivated(QSystemTrayIcon::ActivationReason reason);
    void tmrHourlyTimer();
    void sysUniqueOtherInstance(const QStringList &arguments);
    void mnuApplicationItemClick(const QString &hint);
    void mnuFormItemClick(const QString &name);
    void mnuUpdateClick();
    void mnuHelpContentsClick();
    void mnuAboutQuillTrayClick();
    void mnuConfigClick();
    void mnuExitClick();

signals:
    // The shut-down sequence has run; the program may end.
    void finished();

private:
    // TrayShell
    void setToolTip(const QString &text) override;
    void showBalloon(const QString &title, const QString &message) override;
    void rebuildMenu() override;
    void runScript(const QString &file) override;
    void openLauncherForm(const QString &name) override;
    bool openAutoForm(const QString &name, int top, int left) override;
    void createConfigDialog() override;

    void fillMenu(QMenu *menu, std::vector<MenuEntry> &entries);
    // Where the icon that was just clicked is on the screen.
    QRect iconArea() const;
    // An entry found by typing in the menu, chosen.
    void chooseFound(const FindableEntry &entry);
    void fillScanSubmenu();
    void releaseScanEntries();
    // Runs an action; an error is reported and its message returned.
    QString guarded(const std::function<void()> &action);
    QString buildMenu(); // the error, if any, unreported
    void runPendingScripts();
    void finishSessionEnd();
    // The end of the shut-down sequence: forms closed (their places saved),
    // the shut-down lock released, the icon gone.
    void endProgram();
    // What follows the configuration at start and after each change: the
    // login manager's shut-down lock, held while a shut-down list waits to
    // run, and the hotkey.
    void followConfiguration();
    void grabHotkey(const QString &keys);
    void balloon(const QString &title, const QString &message, QSystemTrayIcon::MessageIcon icon, int ms);

    Platform &m_platform;
    DialogService &m_dialogs;
    ScriptEnvironment m_scripts;
    TrayLifecycle &m_lifecycle;
    std::unique_ptr<TrayWindows> m_windows;
    std::vector<MenuEntry> m_menu;
    bool m_menuBuilt = false;
    // Scripts handed over by later starts, run from the event loop in order.
    QStringList m_pendingScripts;
    std::unique_ptr<DesktopSession> m_session;
    bool m_ending = false; // the session's end has begun
    bool m_ended = false;
    QString m_portalKeys; // the hotkey last offered to the session's shortcut portal
};
