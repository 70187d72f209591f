#pragma once

#include "gui/configdlg/configpagehost.h"

#include <QCoreApplication>

class QCheckBox;
class QComboBox;
class QWidget;

// The options page: notifications, which automatic runs are on, how a
// launcher form launches, and the global shortcut. Each change is saved at
// once.
class OptionsPage {
    Q_DECLARE_TR_FUNCTIONS(TfrmDLGConfig)
public:
    QCheckBox *chkNotifications = nullptr;
    QCheckBox *chkEnableStartUp = nullptr;
    QCheckBox *chkEnableShutDown = nullptr;
    QCheckBox *chkEnableAutoForms = nullptr;
    QComboBox *cboLaunchOn = nullptr;
    QCheckBox *chkLauncherCommonFolders = nullptr;

    void chkNotificationsClick();

protected:
    QWidget *createOptionsPage(ConfigPageHost &host);
    void showOptions(const ConfigDialogModel &model);

private:
    ConfigPageHost *m_host = nullptr;
};
