#pragma once

#include "gui/configdlg/configpagehost.h"

#include <QCoreApplication>

class QComboBox;
class QListWidget;
class QToolButton;
class QWidget;

// The auto-open page: the launcher forms opened at start-up, chosen from
// the known forms, moved, deleted, and cleared of forms that are gone.
class AutoFormsPage {
    Q_DECLARE_TR_FUNCTIONS(TfrmDLGConfig)
public:
    QToolButton *btnDeleteAutoForm = nullptr;
    QToolButton *btnMoveAutoFormUp = nullptr;
    QToolButton *btnMoveAutoFormDown = nullptr;
    QToolButton *btnAddAutoForm = nullptr;
    QComboBox *cboAutoFormSelect = nullptr;
    QToolButton *ToolButton35 = nullptr; // check
    QListWidget *lbAutoForms = nullptr;

    void cboAutoFormSelectClick();
    void btnAddAutoFormClick();
    void btnDeleteAutoFormClick();
    void btnMoveAutoFormUpClick();
    void btnMoveAutoFormDownClick();
    void ToolButton35Click();

protected:
    QWidget *createAutoFormsPage(ConfigPageHost &host);
    void showAutoForms(const ConfigDialogModel &model);

private:
    ConfigPageHost *m_host = nullptr;
};
