#include "gui/configdlg/optionspage.h"

#include "gui/app/globalhotkey.h"
#include "gui/common/dialogrows.h"
#include "gui/configdlg/hotkeybox.h"
#include "gui/configdlg/pagecontrols.h"

#include <QCheckBox>
#include <QComboBox>
#include <QVBoxLayout>

QWidget *OptionsPage::createOptionsPage(ConfigPageHost &host)
{
    m_host = &host;
    QWidget *pg = configPage(QStringLiteral("Page1"));
    QVBoxLayout *layout = pageLayout(pg, QStringLiteral("Options"));
    chkNotifications = checkBox(QStringLiteral("chkNotifications"),
                                QStringLiteral("Enable Notifications When Launching Items?"), pg);
    chkEnableStartUp =
        checkBox(QStringLiteral("chkEnableStartUp"), QStringLiteral("Enable Auto Run on Start-Up?"), pg);
    chkEnableShutDown =
        checkBox(QStringLiteral("chkEnableShutDown"), QStringLiteral("Enable Auto Run on Shut-Down?"), pg);
    chkEnableAutoForms = checkBox(QStringLiteral("chkEnableAutoForms"),
                                  QStringLiteral("Enable Opening of Launcher Forms at Start-Up?"), pg);
    cboLaunchOn = namedControl<QComboBox>(pg, QStringLiteral("cboLaunchOn"), QStringLiteral("Launch On"));
    cboLaunchOn->addItems({QStringLiteral("Double Click"), QStringLiteral("Single Click")});
    chkLauncherCommonFolders = checkBox(QStringLiteral("chkLauncherCommonFolders"),
                                        QStringLiteral("Show Buttons for Common User Folders?"), pg);

    labelledGroup(layout, QStringLiteral("General"), 144,
                  {{QStringLiteral("Notifications : "), chkNotifications}});
    labelledGroup(layout, QStringLiteral("Auto Run"), 144,
                  {{QStringLiteral("Enable Start-Up : "), chkEnableStartUp},
                   {QStringLiteral("Enable Shut-Down : "), chkEnableShutDown},
                   {QStringLiteral("Launcher Forms : "), chkEnableAutoForms}});
    labelledGroup(layout, QStringLiteral("Launcher Form"), 144,
                  {{QStringLiteral("Launch On : "), cboLaunchOn},
                   {QStringLiteral("Common Folders"), chkLauncherCommonFolders}});
    layout->addWidget(new HotkeyBox(
        host.dialogs(), host.model().configFile(), GlobalHotkey::available(),
        [this] { m_host->rebuildTrayMenu(); }, pg));
    layout->addStretch();

    for (QCheckBox *box : {chkNotifications, chkEnableStartUp, chkEnableShutDown, chkEnableAutoForms,
                           chkLauncherCommonFolders})
        QObject::connect(box, &QCheckBox::clicked, pg, [this] { chkNotificationsClick(); });
    QObject::connect(cboLaunchOn, &QComboBox::activated, pg, [this] { chkNotificationsClick(); });
    return pg;
}

void OptionsPage::showOptions(const ConfigDialogModel &model)
{
    const ConfigDialogModel::Options &o = model.options;
    chkNotifications->setChecked(o.notifications);
    chkEnableStartUp->setChecked(o.enableStartUp);
    chkEnableShutDown->setChecked(o.enableShutDown);
    chkEnableAutoForms->setChecked(o.enableAutoForms);
    cboLaunchOn->setCurrentIndex(o.launchOnSingle ? 1 : 0);
    chkLauncherCommonFolders->setChecked(o.commonFolders);
}

void OptionsPage::chkNotificationsClick()
{
    ConfigDialogModel::Options &o = m_host->model().options;
    o.notifications = chkNotifications->isChecked();
    o.enableStartUp = chkEnableStartUp->isChecked();
    o.enableShutDown = chkEnableShutDown->isChecked();
    o.enableAutoForms = chkEnableAutoForms->isChecked();
    o.launchOnSingle = cboLaunchOn->currentIndex() == 1;
    o.commonFolders = chkLauncherCommonFolders->isChecked();
    m_host->SaveAllPages();
}
