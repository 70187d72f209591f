/*
 * Opens the tray's windows on request and keeps those that serve more than one opening. Launcher
 * forms go through m_forms inside guarded(), so an AppError ends as a message instead of reaching
 * the caller. The launcher window, the configuration dialog and the script editor are built on
 * first use and reused, while the about box lasts for one opening. Options saved in the dialog are
 * written to the shared lifecycle, which the launcher window reads at its next showing.
 */
#include "gui/app/programwindows.h"

#include "core/app/traylifecycle.h"
#include "core/common/apperror.h"
#include "core/common/datafolder.h"
#include "core/dialogs/dialogservice.h"
#include "gui/common/lazymodule.h"
#include "gui/configdlg/frmdlgconfig.h"
#include "gui/dialogs/frmdlgabout.h"
#include "gui/editor/frmdlghtmlviewer.h"
#include "gui/editor/scripteditor.h"
#include "gui/launchers/frmlaunch.h"
#include "gui/launchers/launcherforms.h"
#include "platform/platform.h"

#include <QCoreApplication>

// Members are initialised in the order the header declares them, so m_formServices must stay
// declared before m_forms, which is made from it.
ProgramWindows::ProgramWindows(Platform &platform, TrayLifecycle &lifecycle, DialogService &dialogs,
                               const MenuImageList &images, std::function<void()> buildTrayMenu)
    : m_platform(platform), m_lifecycle(lifecycle), m_dialogs(dialogs), m_images(images),
      m_buildTrayMenu(std::move(buildTrayMenu)), m_formServices{platform, m_lifecycle,
                                                                dialogs,  *this,
                                                                m_images, m_lifecycle.ConfigFilePath},
      m_forms(std::make_unique<LauncherForms>(m_formServices))
{}

ProgramWindows::~ProgramWindows()
{
    // QPointer does not own its object, so the window is deleted by hand, while the members it may
    // still use exist. If it was never made, this deletes null, which does nothing.
    delete m_launcher;
}

void ProgramWindows::showLauncherWindow(const QPoint &pointerPosition, const QRect &iconArea)
{
    if (!m_launcher)
        m_launcher = new TfrmLaunch(m_platform, m_lifecycle, m_dialogs, *this, m_images);
    m_launcher->ShowLauncherWindow({m_lifecycle.ConfigFilePath, m_lifecycle.LaunchOnSingle}, pointerPosition,
                                   iconArea);
}

void ProgramWindows::guarded(const std::function<void()> &open)
{
    // Only AppError is caught; any other exception passes on to the caller.
    try {
        open();
    } catch (const AppError &error) {
        m_dialogs.showError(error.message());
    }
}

void ProgramWindows::openLauncherForm(const QString &formName)
{
    guarded([&] { m_forms->OpenLauncherForm(formName); });
}

bool ProgramWindows::openAutoForm(const QString &formName, int top, int left)
{
    // Stays false when the opening throws, so the caller learns of the failure after the message
    // has been shown.
    bool opened = false;
    guarded([&] { opened = m_forms->openAutoForm(formName, top, left); });
    return opened;
}

void ProgramWindows::openLauncherFormFromMenu(const QString &formName)
{
    guarded([&] { m_forms->mnuFormItemClick(formName); });
}

// The dialog is made when it is first shown, not at start-up: made early it
// would hold its pages and the whole configuration while the tray idles.
void ProgramWindows::createConfigDialog()
{}

TfrmDLGConfig &ProgramWindows::configDialog()
{
    if (m_config)
        return *m_config;
    m_config = std::make_unique<TfrmDLGConfig>(m_platform, m_dialogs, m_images, m_lifecycle.ConfigFilePath);
    m_config->buildTrayMenu = m_buildTrayMenu;
    m_config->editScript = [this](QWidget *owner, const QString &file, ScriptEdit how) {
        return editScript(owner, file, how);
    };
    // The running lifecycle takes the new values at once, without a restart.
    m_config->model().optionsSaved = [this](bool launchOnSingle, bool notifications) {
        m_lifecycle.LaunchOnSingle = launchOnSingle;
        m_lifecycle.NotificationsEnabled = notifications;
    };
    m_config->FormCreate();
    return *m_config;
}

std::optional<QString> ProgramWindows::editScript(QWidget *owner, const QString &file, ScriptEdit how)
{
    // A failed load leaves m_editScript empty, so the next edit tries the module again.
    if (!m_editScript) {
        const ScriptEditorServices services{m_dialogs, *this,
                                            programDataFolder(QCoreApplication::applicationDirPath())};
        QString error;
        m_editScript.reset(MakeFromModule<EditScript>("editor", &services, &error));
        if (!m_editScript) {
            m_dialogs.showError(error);
            return std::nullopt;
        }
    }
    return (*m_editScript)(owner, file, how);
}

void ProgramWindows::showConfiguration()
{
    configDialog().showConfiguration();
}

void ProgramWindows::showHelp(const QString &helpFile, const QString &title)
{
    ShowHTMLHelp(m_platform, helpFile, title);
}

// A new box for every opening, so that each opening checks for updates once.
void ProgramWindows::showAbout()
{
    TfrmDLGAbout frmDLGAbout(m_platform, m_dialogs, m_lifecycle.ConfigFilePath);
    // exec() returns only once the box is closed, so a local object lives long enough.
    frmDLGAbout.exec();
}

void ProgramWindows::closeLauncherForms()
{
    for (TfrmCustLauncher *form : m_forms->openForms())
        form->close();
}
