#include "gui/app/frmmain.h"

#include "core/app/fileimages.h"
#include "core/app/installedapps.h"
#include "core/app/startermenu.h"
#include "core/app/windowrequest.h"
#include "core/common/apperror.h"
#include "core/common/datafolder.h"
#include "core/config/configpath.h"
#include "core/config/configschema.h"
#include "core/config/inistore.h"
#include "core/dialogs/dialogservice.h"
#include "core/launch/dispatch.h"
#include "gui/app/afterclosing.h"
#include "gui/app/singleinstance.h"
#include "gui/app/traymenufilter.h"
#include "gui/app/traypopupmenu.h"
#include "gui/common/programend.h"
#include "gui/common/traywindows.h"
#include "gui/common/waithold.h"
#include "gui/resources/itemicons.h"
#include "gui/resources/trayicon.h"
#include "gui/script/guiscripthost.h"
#include "platform/desktopentry.h"
#include "platform/desktopsession.h"
#include "platform/freedmemory.h"
#include "platform/globalhotkey.h"
#include "platform/platform.h"

#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>

#include <cstdio>

TfrmMain::TfrmMain(Platform &platform, DialogService &dialogs, Clock &clock, TrayLifecycle &lifecycle,
                   const MenuImageList &pictures, QStringList programCommandLine, QObject *parent)
    : QObject(parent), ilMenu_22px(pictures), m_platform(platform),
      m_dialogs(dialogs), m_scripts{platform, m_dialogs, clock, std::move(programCommandLine), {}, {}},
      m_lifecycle(lifecycle)
{
    m_lifecycle.setShell(*this);
    setObjectName(QStringLiteral("frmMain"));

    popTray = new TrayPopupMenu();
    popTray->setObjectName(QStringLiteral("popTray"));
    // Two dividers in a row are what the configuration holds: draw both.
    popTray->setSeparatorsCollapsible(false);
    connect(popTray, &QMenu::aboutToShow, this, &TfrmMain::popTrayPopup);
    connect(popTray, &QMenu::aboutToHide, this,
            [this] { runAfterClosing(this, [this] { releaseScanEntries(); }); });
    menuFilter = new TrayMenuFilter(
        popTray, [this]() -> const std::vector<MenuEntry> & { return m_menu; },
        [this](FindableEntry &entry) { resolveFindableEntry(m_platform, entry); },
        [this](const FindableEntry &entry) {
            return entry.action == MenuEntry::Action::Launch
                       ? itemLineIcon(ilMenu_22px, entry.hint, entry.image)
                       : ilMenu_22px.icon(entry.image);
        },
        [this](const FindableEntry &entry) { chooseFound(entry); });

    sysTray = new QSystemTrayIcon(this);
    sysTray->setObjectName(QStringLiteral("sysTray"));
    // Its own picture, readable on a light or a dark panel.
    sysTray->setIcon(trayIcon(QGuiApplication::palette()));
    followPalette(sysTray);
    sysTray->setContextMenu(popTray);
    connect(sysTray, &QSystemTrayIcon::activated, this, &TfrmMain::sysTrayActivated);

    sysUnique = new SingleInstance(this);
    sysUnique->setObjectName(QStringLiteral("sysUnique"));
    connect(sysUnique, &SingleInstance::argumentsReceived, this, &TfrmMain::sysUniqueOtherInstance);

    tmrHourly = new QTimer(this);
    tmrHourly->setObjectName(QStringLiteral("tmrHourly"));
    tmrHourly->setInterval(350);
    connect(tmrHourly, &QTimer::timeout, this, &TfrmMain::tmrHourlyTimer);

    trayHostAvailable = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };
    reportScriptFailure = [this](const QString &message) {
        balloon(QStringLiteral("quillTray"), message, QSystemTrayIcon::Warning, 10000);
    };
    m_scripts.scriptFailed = [this](const QString &message) { reportScriptFailure(message); };
}

namespace {

// Empties a menu with the submenus it made: clear() alone keeps them. They
// go once the event that rebuilt the menu is over, as it may have come from
// one of their entries.
void clearMenu(QMenu *menu)
{
    const QList<QMenu *> submenus = menu->findChildren<QMenu *>(Qt::FindDirectChildrenOnly);
    menu->clear();
    for (QMenu *submenu : submenus) {
        submenu->setParent(nullptr);
        submenu->deleteLater();
    }
}

} // namespace

TfrmMain::~TfrmMain()
{
    delete popTray;
}

void TfrmMain::setWindows(std::unique_ptr<TrayWindows> windows)
{
    m_windows = std::move(windows);
}

void TfrmMain::setDesktopSession(std::unique_ptr<DesktopSession> session)
{
    m_session = std::move(session);
    m_session->shutdownStarting = [this] { sessionEnding(); };
    // The hour has usually changed while the computer slept.
    m_session->resumed = [this] { tmrHourlyTimer(); };
    m_session->shortcutActivated = [this] { m_windows->showLauncherWindow(QCursor::pos(), QRect()); };
}

void TfrmMain::setGlobalHotkey(std::unique_ptr<GlobalHotkey> key)
{
    hotkey = key.release();
    hotkey->setParent(this);
    hotkey->setObjectName(QStringLiteral("hotkey"));
    connect(hotkey, &GlobalHotkey::activated, this,
            [this] { m_windows->showLauncherWindow(QCursor::pos(), QRect()); });
}

QString TfrmMain::guarded(const std::function<void()> &action)
{
    try {
        action();
    } catch (const AppError &error) {
        m_dialogs.showError(error.message());
        return error.message();
    }
    return {};
}

void TfrmMain::FormCreate(const QString &configFile, const QStringList &arguments)
{
    // The icon shows at once; it embeds whenever a tray host appears.
    sysTray->show();
    // A first start: a menu of the installed applications is offered, once.
    const QString file = configFile.isEmpty() ? ConfigFilePath(m_platform) : configFile;
    if (!QFileInfo::exists(file)) {
        QString made;
        guarded([&] {
            made = offerStarterMenu(m_dialogs, file,
                                    ListInstalledApplications(m_platform.applicationDataFolders(),
                                                              m_platform.currentDesktops(),
                                                              currentMessagesLocale()),
                                    starterFolders(m_platform));
        });
        if (!made.isEmpty())
            balloon(QStringLiteral("quillTray"), made, QSystemTrayIcon::Information, 10000);
        // The program was ended while the question was open: nothing starts.
        if (m_ending)
            return;
    }
    const QString startUpError = guarded([&] { m_lifecycle.StartUp(configFile, arguments); });
    // A start-up list that failed ends the sequence before the menu is
    // built; without a menu there would be no way to the configuration or
    // to Exit, so the menu is built all the same (its error said once).
    if (!m_menuBuilt) {
        const QString menuError = buildMenu();
        if (!menuError.isEmpty() && menuError != startUpError)
            m_dialogs.showError(menuError);
    }
    // The hourly check starts once start-up has read the last hour.
    tmrHourly->start();
    followConfiguration();
}

void TfrmMain::BuildTrayMenu()
{
    const QString error = buildMenu();
    if (!error.isEmpty())
        m_dialogs.showError(error);
    // Rebuilt after every change of the configuration.
    followConfiguration();
}

void TfrmMain::followConfiguration()
{
    if (m_ended)
        return;
    QString keys;
    try {
        if (m_session && m_lifecycle.ShutDownListWaiting())
            m_session->holdShutdown(tr("The shut-down list runs before the session ends"));
        else if (m_session)
            m_session->releaseShutdown();
        TIniStore store(m_lifecycle.ConfigFilePath);
        keys = schema::read(store, schema::Hotkey);
    } catch (const AppError &) {
        return; // an unreadable configuration: the menu's build has said so
    }
    if (!m_session) {
        grabHotkey(keys);
        return;
    }
    // The desktop's global-shortcuts portal takes the key where it has one;
    // the program grabs it itself only without.
    if (keys == m_portalKeys)
        return;
    m_portalKeys = keys;
    if (hotkey)
        hotkey->set(QKeySequence());
    m_session->bindShortcut(keys, [this, keys] { grabHotkey(keys); });
}

void TfrmMain::grabHotkey(const QString &keys)
{
    if (!hotkey)
        return;
    // Where no program may take a key, the options page says what to do instead.
    const QString error = hotkey->set(QKeySequence::fromString(keys, QKeySequence::PortableText));
    if (!error.isEmpty() && hotkey->available())
        balloon(QStringLiteral("quillTray"), error, QSystemTrayIcon::Warning, 10000);
}

QString TfrmMain::buildMenu()
{
    // The menu keeps what was built when a caption fails.
    QString error;
    try {
        TIniStore store(m_lifecycle.ConfigFilePath);
        ::BuildTrayMenu(m_platform, store, m_menu, MenuDetail::WhenOpened);
    } catch (const AppError &e) {
        error = e.message();
    }
    if (m_menu.empty()) {
        // The configuration cannot be read: the program's own entries
        // (Configuration, Exit) are still offered.
        TIniStore empty{QString()};
        ::BuildTrayMenu(m_platform, empty, m_menu);
    }
    m_menuBuilt = true;
    menuFilter->menuChanged();
    clearMenu(popTray);
    fillMenu(popTray, m_menu);
    // The build's reading and parsing are over; the tray idles from here.
    returnFreedMemory();
    return error;
}

void TfrmMain::chooseFound(const FindableEntry &entry)
{
    switch (entry.action) {
    case MenuEntry::Action::Launch:
        mnuApplicationItemClick(entry.hint);
        break;
    case MenuEntry::Action::OpenForm:
        mnuFormItemClick(entry.hint);
        break;
    case MenuEntry::Action::Rebuild:
        mnuUpdateClick();
        break;
    case MenuEntry::Action::HelpContents:
        mnuHelpContentsClick();
        break;
    case MenuEntry::Action::About:
        mnuAboutQuillTrayClick();
        break;
    case MenuEntry::Action::Configuration:
        mnuConfigClick();
        break;
    case MenuEntry::Action::Exit:
        mnuExitClick();
        break;
    case MenuEntry::Action::None:
        break;
    }
}

void TfrmMain::fillMenu(QMenu *menu, std::vector<MenuEntry> &entries)
{
    for (MenuEntry &entry : entries) {
        if (entry.kind == MenuEntry::Kind::Divider) {
            menu->addSeparator();
            continue;
        }
        if (entry.kind == MenuEntry::Kind::Submenu) {
            auto *sub = new TrayPopupMenu(menu);
            sub->setIcon(ilMenu_22px.icon(entry.image));
            sub->setTitle(shownCaption(entry));
            menu->addMenu(sub);
            sub->setEnabled(entry.enabled);
            menuFilter->watchSubmenu(sub);
            sub->setSeparatorsCollapsible(false);
            // Made and filled when first opened: a menu of thousands of
            // entries costs only what the user looks at. The model outlives
            // the QMenu: a rebuild clears both.
            MenuEntry *model = &entry;
            connect(sub, &QMenu::aboutToShow, this, [this, sub, model] {
                if (sub->property("filled").toBool())
                    return;
                sub->setProperty("filled", true);
                buildCategoryEntries(m_platform, *model);
                fillMenu(sub, model->items);
            });
            continue;
        }
        const QIcon icon = entry.action == MenuEntry::Action::Launch
                               ? itemLineIcon(ilMenu_22px, entry.hint, entry.image)
                               : ilMenu_22px.icon(entry.image);
        QAction *action = menu->addAction(icon, shownCaption(entry));
        action->setEnabled(entry.enabled);
        action->setData(entry.hint);
        const QString hint = entry.hint;
        switch (entry.action) {
        case MenuEntry::Action::Launch:
            connect(action, &QAction::triggered, this, [this, hint] { mnuApplicationItemClick(hint); });
            break;
        case MenuEntry::Action::OpenForm:
            connect(action, &QAction::triggered, this, [this, hint] { mnuFormItemClick(hint); });
            break;
        case MenuEntry::Action::Rebuild:
            action->setObjectName(QStringLiteral("mnuUpdate"));
            connect(action, &QAction::triggered, this, &TfrmMain::mnuUpdateClick);
            break;
        case MenuEntry::Action::HelpContents:
            action->setObjectName(QStringLiteral("mnuHelpContents"));
            connect(action, &QAction::triggered, this, &TfrmMain::mnuHelpContentsClick);
            break;
        case MenuEntry::Action::About:
            action->setObjectName(QStringLiteral("mnuAboutQuillTray"));
            connect(action, &QAction::triggered, this, &TfrmMain::mnuAboutQuillTrayClick);
            break;
        case MenuEntry::Action::Configuration:
            action->setObjectName(QStringLiteral("mnuConfig"));
            connect(action, &QAction::triggered, this, &TfrmMain::mnuConfigClick);
            break;
        case MenuEntry::Action::Exit:
            action->setObjectName(QStringLiteral("mnuExit"));
            connect(action, &QAction::triggered, this, &TfrmMain::mnuExitClick);
            break;
        case MenuEntry::Action::None:
            break;
        }
    }
}

void TfrmMain::fillScanSubmenu()
{
    const QList<QAction *> top = popTray->actions();
    if (top.isEmpty() || !top.first()->menu() || m_menu.empty())
        return;
    QMenu *scanned = top.first()->menu();
    scanned->setTitle(shownCaption(m_menu.front()));
    clearMenu(scanned);
    scanned->setProperty("filled", true);
    guarded([&] {
        m_menu.front() = buildScanSubmenu(m_platform);
        fillMenu(scanned, m_menu.front().items);
    });
}

// The scan folder is listed afresh each time the menu opens, so what the
// last opening listed (thousands of entries and their pictures, maybe) is let
// go once the menu has closed.
void TfrmMain::releaseScanEntries()
{
    const QList<QAction *> top = popTray->actions();
    if (popTray->isVisible() || top.isEmpty() || !top.first()->menu() || m_menu.empty() ||
        m_menu.front().pendingScan)
        return;
    clearMenu(top.first()->menu());
    m_menu.front().items = std::vector<MenuEntry>();
    m_menu.front().pendingScan = true;
    returnFreedMemory();
}

void TfrmMain::popTrayPopup()
{
    fillScanSubmenu();
}

void TfrmMain::sysTrayActivated(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
    case QSystemTrayIcon::DoubleClick: // a quick second click is still a left click
        m_windows->showLauncherWindow(QCursor::pos(), iconArea());
        break;
    case QSystemTrayIcon::MiddleClick:
        mnuConfigClick();
        break;
    default:
        break; // the right button: the icon opens popTray itself
    }
}

QRect TfrmMain::iconArea() const
{
    // An icon in an XEmbed tray knows its place; a status-notifier host
    // draws the icon itself and tells only that it was clicked: the icon is
    // taken to be a panel icon's square around the pointer.
    const QRect icon = sysTray->geometry();
    if (icon.isValid())
        return icon;
    constexpr int kPanelIcon = 32;
    return QRect(QCursor::pos() - QPoint(kPanelIcon / 2, kPanelIcon / 2), QSize(kPanelIcon, kPanelIcon));
}

void TfrmMain::tmrHourlyTimer()
{
    if (WaitHold::active())
        return; // a later tick runs it, once the wait is over
    guarded([&] { m_lifecycle.HourlyTick(); });
}

void TfrmMain::sysUniqueOtherInstance(const QStringList &arguments)
{
    if (m_ending)
        return;
    // A later start without scripts, or one asking for a window, opens it.
    if (const std::optional<WindowRequest> request = decodeWindowRequest(arguments)) {
        switch (request->kind) {
        case WindowRequest::Kind::OpenForm:
            m_windows->openLauncherForm(request->formName);
            break;
        case WindowRequest::Kind::Configure:
            mnuConfigClick();
            break;
        case WindowRequest::Kind::Launcher:
            // Asked from a command line, not a click: beside the icon where
            // the tray tells its place, else in the corner, never at a guess.
            m_windows->showLauncherWindow(QCursor::pos(), sysTray->geometry());
            break;
        case WindowRequest::Kind::Menu:
            popTray->popup(QCursor::pos());
            break;
        case WindowRequest::Kind::RebuildMenu:
            BuildTrayMenu();
            break;
        }
        return;
    }
    m_pendingScripts += arguments;
    runPendingScripts();
}

void TfrmMain::runPendingScripts()
{
    if (WaitHold::active()) {
        QTimer::singleShot(100, this, &TfrmMain::runPendingScripts);
        return;
    }
    while (!m_pendingScripts.isEmpty())
        RunScriptFile(m_scripts, m_pendingScripts.takeFirst());
}

void TfrmMain::mnuApplicationItemClick(const QString &hint)
{
    guarded([&] { dispatchLaunchLine(launchrules::TrayEntry, hint, m_platform, m_lifecycle); });
}

void TfrmMain::mnuFormItemClick(const QString &name)
{
    m_windows->openLauncherFormFromMenu(name);
}

void TfrmMain::mnuUpdateClick()
{
    BuildTrayMenu();
}

void TfrmMain::mnuHelpContentsClick()
{
    const QString help =
        programDataFolder(QCoreApplication::applicationDirPath()) + QStringLiteral("help/index.html");
    if (QFileInfo::exists(help))
        m_windows->showHelp(help, tr("quillTray Help"));
}

void TfrmMain::mnuAboutQuillTrayClick()
{
    m_windows->showAbout();
}

void TfrmMain::mnuConfigClick()
{
    m_windows->showConfiguration();
}

void TfrmMain::mnuExitClick()
{
    // A failing shut-down list keeps the program in the tray; a configuration
    // that cannot be saved is reported, and the program ends all the same.
    QString saveError;
    try {
        saveError = m_lifecycle.ShutDown();
    } catch (const AppError &error) {
        m_dialogs.showError(error.message());
        return;
    }
    if (!saveError.isEmpty())
        m_dialogs.showError(saveError);
    endProgram();
}

void TfrmMain::sessionEnding()
{
    if (m_ending || m_ended)
        return;
    m_ending = true;
    // The windows that wait for an answer are answered first; the code that
    // asked returns to the event loop before the shut-down sequence runs.
    if (ProgramEnd::begin())
        QTimer::singleShot(0, this, &TfrmMain::finishSessionEnd);
    else
        finishSessionEnd();
}

void TfrmMain::finishSessionEnd()
{
    if (m_ended)
        return;
    // Nobody is left to answer a dialog: what went wrong goes to the
    // session's log.
    QString error;
    try {
        error = m_lifecycle.ShutDown();
    } catch (const AppError &e) {
        error = e.message();
    }
    if (!error.isEmpty())
        std::fprintf(stderr, "quilltray: %s\n", qPrintable(error));
    endProgram();
}

void TfrmMain::endProgram()
{
    m_ended = true;
    m_windows->closeLauncherForms();
    if (m_session)
        m_session->releaseShutdown(); // the list has run
    tmrHourly->stop();
    sysTray->hide();
    emit finished();
}

void TfrmMain::checkTrayHost()
{
    if (m_ended || trayHostAvailable())
        return;
    const QString message = tr(
        "quillTray is running, but this desktop shows no tray icons. Add a tray to the desktop (on GNOME the "
        "extension \"AppIndicator and KStatusNotifierItem Support\"), or give the command \"quilltray "
        "--launcher\" a keyboard shortcut in the desktop's settings; starting quillTray again opens the "
        "launcher window.");
    // Without a tray there is no balloon either.
    const auto toLog = [message] { std::fprintf(stderr, "quilltray: %s\n", qPrintable(message)); };
    if (m_session)
        m_session->notify(QStringLiteral("quillTray"), message, toLog);
    else
        toLog();
}

void TfrmMain::setToolTip(const QString &text)
{
    sysTray->setToolTip(text);
}

void TfrmMain::showBalloon(const QString &title, const QString &message)
{
    balloon(title, message, QSystemTrayIcon::Information, 1000);
}

void TfrmMain::balloon(const QString &title, const QString &message, QSystemTrayIcon::MessageIcon icon,
                       int ms)
{
    // The desktop's notifications when it has them; the icon's balloon else.
    const auto trayBalloon = [this, title, message, icon, ms] {
        sysTray->showMessage(title, message, icon, ms);
    };
    if (m_session)
        m_session->notify(title, message, trayBalloon);
    else
        trayBalloon();
}

void TfrmMain::rebuildMenu()
{
    BuildTrayMenu();
}

void TfrmMain::runScript(const QString &file)
{
    RunScriptFile(m_scripts, file);
}

void TfrmMain::openLauncherForm(const QString &name)
{
    m_windows->openLauncherForm(name);
}

bool TfrmMain::openAutoForm(const QString &name, int top, int left)
{
    return m_windows->openAutoForm(name, top, left);
}

void TfrmMain::createConfigDialog()
{
    m_windows->createConfigDialog();
}
