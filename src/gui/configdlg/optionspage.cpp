/*
 * Builds the options page and keeps its check boxes and launch choice in step with the options in
 * the host's model. createOptionsPage has to come first, as it stores the host and makes the
 * controls; showOptions then fills them from the model. Any click or choice by the user goes to
 * one handler, which copies all six values back and has the host save. The global shortcut is left
 * to a HotkeyBox, which gets the model's configuration file and a callback that rebuilds the tray
 * menu.
 */
#include "gui/configdlg/optionspage.h"

#include "gui/common/dialogrows.h"
#include "gui/configdlg/hotkeybox.h"
#include "gui/configdlg/pagecontrols.h"
#include "platform/globalhotkey.h"

#include <QCheckBox>
#include <QComboBox>
#include <QVBoxLayout>

QWidget *OptionsPage::createOptionsPage(ConfigPageHost &host)
{
    m_host = &host;
    QWidget *pg = configPage(QStringLiteral("Page1"));
    QVBoxLayout *layout = pageLayout(pg, tr("Options"));
    chkNotifications =
        checkBox(QStringLiteral("chkNotifications"), tr("Enable Notifications When Launching Items?"), pg);
    chkEnableStartUp = checkBox(QStringLiteral("chkEnableStartUp"), tr("Enable Auto Run on Start-Up?"), pg);
    chkEnableShutDown =
        checkBox(QStringLiteral("chkEnableShutDown"), tr("Enable Auto Run on Shut-Down?"), pg);
    chkEnableAutoForms = checkBox(QStringLiteral("chkEnableAutoForms"),
                                  tr("Enable Opening of Launcher Forms at Start-Up?"), pg);
    cboLaunchOn = namedControl<QComboBox>(pg, QStringLiteral("cboLaunchOn"), tr("Launch On"));
    // The order is part of the logic: index 0 is double click and index 1 single click, both in
    // showOptions and when the choice is read back.
    cboLaunchOn->addItems({tr("Double Click"), tr("Single Click")});
    chkLauncherCommonFolders =
        checkBox(QStringLiteral("chkLauncherCommonFolders"), tr("Show Buttons for Common User Folders?"), pg);

    labelledGroup(layout, tr("General"), 144, {{tr("Notifications : "), chkNotifications}});
    labelledGroup(layout, tr("Auto Run"), 144,
                  {{tr("Enable Start-Up : "), chkEnableStartUp},
                   {tr("Enable Shut-Down : "), chkEnableShutDown},
                   {tr("Launcher Forms : "), chkEnableAutoForms}});
    labelledGroup(layout, tr("Launcher Form"), 144,
                  {{tr("Launch On : "), cboLaunchOn}, {tr("Common Folders"), chkLauncherCommonFolders}});
    layout->addWidget(new HotkeyBox(
        host.dialogs(), host.model().configFile(), globalHotkeysAvailable(),
        [this] { m_host->rebuildTrayMenu(); }, pg));
    layout->addStretch();

    // Both clicked and activated come from the user alone, so showOptions can set the controls
    // without starting a save and needs no guard flag.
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

// Serves all six controls and writes every option, not just the changed one. The controls must
// therefore have been filled by showOptions before, or their initial states would overwrite the
// model.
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
