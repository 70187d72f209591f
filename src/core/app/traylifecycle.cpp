#include "core/app/traylifecycle.h"
#include "core/common/translation.h"

#include "core/app/trayshell.h"
#include "core/common/apperror.h"
#include "core/common/clock.h"
#include "core/common/texthelpers.h"
#include "core/config/configpath.h"
#include "core/config/configschema.h"
#include "core/config/inistore.h"
#include "core/config/modifyconfig.h"
#include "core/launch/dispatch.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

namespace {
const QString kTitle = QStringLiteral("quillTray");
}

TrayLifecycle::TrayLifecycle(Platform &platform, Clock &clock, TrayShell &shell)
    : m_platform(platform), m_clock(clock), m_shell(&shell)
{}

TrayLifecycle::TrayLifecycle(Platform &platform, Clock &clock) : m_platform(platform), m_clock(clock)
{}

TrayShell &TrayLifecycle::shell() const
{
    Q_ASSERT_X(m_shell, "TrayLifecycle", "the tray form sets itself as the shell before the sequences run");
    return *m_shell;
}

void TrayLifecycle::StartUp(const QString &configFile, const QStringList &arguments)
{
    ConfigFilePath = configFile.isEmpty() ? ::ConfigFilePath(m_platform) : configFile;
    QDir().mkpath(QFileInfo(ConfigFilePath).absolutePath());
    shell().setToolTip(Tr("TrayLifecycle", "Right Click to show menu.\nLeft Click for launcher.\n"
                                           "Middle Click for configuration and options."));
    // No store stays open while a list runs: its scripts process events, and
    // whatever writes the file meanwhile must not be overwritten by a stale copy.
    bool startUpEnabled = false, autoFormsEnabled = false;
    QStringList startUpList;
    {
        TIniStore store(ConfigFilePath);
        LaunchOnSingle = schema::read(store, schema::LaunchOnSingle);
        NotificationsEnabled = schema::read(store, schema::QTNotifications);
        startUpEnabled = schema::read(store, schema::EnableStartup);
        autoFormsEnabled = schema::read(store, schema::EnableAutoForms);
        if (startUpEnabled)
            ReadNumberedList(store, schema::StartUpList, startUpList);
    }
    try {
        if (startUpEnabled)
            reportLaunches(Tr("TrayLifecycle", "Run (%1) Start-Up Launches!"), launchAll(startUpList));
        if (autoFormsEnabled && openAutoForms() > 0)
            ShowNotification(kTitle, Tr("TrayLifecycle", "Opened Start-Up Launcher Forms!"));
    } catch (...) {
        // The sequence ends here, but the hourly check still needs the hour
        // that was last run.
        readLastHour();
        throw;
    }
    readLastHour();
    shell().rebuildMenu();
    if (!arguments.isEmpty())
        shell().runScript(arguments.first());
    shell().createConfigDialog();
}

void TrayLifecycle::readLastHour()
{
    // Read afresh: the start-up list may have run for a while, and nothing
    // else writes the hour before the hourly check is ready.
    TIniStore store(ConfigFilePath);
    LastHour = schema::read(store, schema::LastHour);
    m_hourlyReady = true;
}

int TrayLifecycle::openAutoForms()
{
    int opened = 0;
    TIniStore store(ConfigFilePath);
    QStringList autoForms, forms;
    ReadNumberedList(store, schema::AutoFormList, autoForms);
    ReadNumberedList(store, schema::FormList, forms);
    for (const QString &name : autoForms) {
        if (!forms.contains(name, Qt::CaseInsensitive) || trimmed(name).isEmpty())
            continue;
        const QString section = schema::formSection(name);
        try {
            if (shell().openAutoForm(
                    name, store.ReadInteger(section, schema::form::Top.key, schema::form::Top.defaultValue),
                    store.ReadInteger(section, schema::form::Left.key, schema::form::Left.defaultValue)))
                ++opened;
        } catch (const std::exception &) {
            // A form that cannot be set up is left out; the others still open.
        }
    }
    return opened;
}

int TrayLifecycle::launchAll(const QStringList &entries)
{
    int launched = 0;
    for (const QString &entry : entries) {
        if (dispatchLaunchLine(launchrules::RunList, entry, m_platform, *this) == LaunchOutcome::Launched)
            ++launched;
    }
    return launched;
}

// A balloon tells of launches that happened: a list that launched nothing
// (empty, dividers only, nothing found) says nothing at every start and exit.
void TrayLifecycle::reportLaunches(const QString &message, int launched)
{
    if (launched > 0)
        ShowNotification(kTitle, message.arg(launched));
}

void TrayLifecycle::HourlyTick()
{
    const int hour = m_clock.now().time().hour();
    if (!m_hourlyReady || hour == LastHour)
        return;
    LastHour = hour;
    // Saved before the list runs, so a failing list is not retried this hour.
    saveUnderLock([hour](TIniStore &store) { schema::write(store, schema::LastHour, hour); });
    reportLaunches(Tr("TrayLifecycle", "Hourly Run (%1) Launches!"), launchAll(readList(schema::HourlyList)));
}

QString TrayLifecycle::ShutDown()
{
    // Ended before start-up settled the configuration (the first start's
    // question was still open): there is nothing to save and no list to run,
    // and no folder is made for it.
    if (ConfigFilePath.isEmpty())
        return {};
    // The options are saved first, under the configuration's lock (never
    // held while the list runs); a failed save is returned, not raised.
    QString saveError;
    try {
        saveUnderLock([this](TIniStore &store) {
            schema::write(store, schema::LaunchOnSingle, LaunchOnSingle);
            schema::write(store, schema::LastHour, LastHour);
        });
    } catch (const AppError &error) {
        saveError = error.message();
    }
    bool enabled = false;
    QStringList entries;
    {
        TIniStore store(ConfigFilePath);
        enabled = schema::read(store, schema::EnableShutdown);
        if (enabled)
            ReadNumberedList(store, schema::ShutDownList, entries);
    }
    if (enabled)
        reportLaunches(Tr("TrayLifecycle", "Run (%1) Shut-Down Launches!"), launchAll(entries));
    return saveError;
}

bool TrayLifecycle::ShutDownListWaiting() const
{
    TIniStore store(ConfigFilePath);
    QStringList entries;
    if (schema::read(store, schema::EnableShutdown))
        ReadNumberedList(store, schema::ShutDownList, entries);
    return !entries.isEmpty();
}

QStringList TrayLifecycle::readList(QStringView section) const
{
    TIniStore store(ConfigFilePath);
    QStringList entries;
    ReadNumberedList(store, section, entries);
    return entries;
}

void TrayLifecycle::saveUnderLock(const std::function<void(TIniStore &)> &change)
{
    const QString notice = modifyConfig(ConfigFilePath, change);
    // A file the store could not keep whole was kept as it was: said once,
    // whatever the notification setting, as it is about the user's data.
    if (!notice.isEmpty())
        shell().showBalloon(kTitle, notice);
}

void TrayLifecycle::ShowNotification(const QString &title, const QString &message)
{
    if (NotificationsEnabled)
        shell().showBalloon(title, message);
}

void TrayLifecycle::runScript(const QString &file)
{
    shell().runScript(file);
}

void TrayLifecycle::openLauncherForm(const QString &name)
{
    shell().openLauncherForm(name);
}

void TrayLifecycle::showNotification(const QString &title, const QString &message)
{
    ShowNotification(title, message);
}
