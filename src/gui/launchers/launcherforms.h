#pragma once

#include "gui/launchers/frmcustlauncher.h"

#include <QList>
#include <QPointer>

// Opens launcher forms: by name for launches and form buttons (an open
// window of the form is brought to the front), from the tray's submenu (a
// new window each time) and at start-up. An error while a window is made
// frees it and is shown.
class LauncherForms final {
public:
    explicit LauncherForms(const LauncherFormServices &services) : m_services(services) {}
    ~LauncherForms();
    LauncherForms(const LauncherForms &) = delete;
    LauncherForms &operator=(const LauncherForms &) = delete;

    void OpenLauncherForm(const QString &name);
    void mnuFormItemClick(const QString &hint);
    // Returns whether a window opened (a form without buttons shows none).
    bool openAutoForm(const QString &name, int top, int left);

    // The windows open now, oldest first.
    QList<TfrmCustLauncher *> openForms() const;

private:
    TfrmCustLauncher *createForm(const QString &name, int top, int left);

    const LauncherFormServices &m_services;
    QList<QPointer<TfrmCustLauncher>> m_forms;
};
