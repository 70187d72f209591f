#pragma once

#include "gui/configdlg/configpagehost.h"

#include <QCoreApplication>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollBar;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QWidget;

// The launcher-forms page: the form chosen in its box, made, deleted and
// saved, with three tabs — its buttons, its window settings and its style.
// Every control change is saved at once.
class LauncherFormsPage {
    Q_DECLARE_TR_FUNCTIONS(TfrmDLGConfig)
public:
    QComboBox *cboForms = nullptr;
    QToolButton *ToolButton23 = nullptr; // save
    QToolButton *ToolButton31 = nullptr; // new form
    QToolButton *ToolButton32 = nullptr; // delete form
    QTabWidget *pcForms = nullptr;
    QToolButton *ToolButton10 = nullptr; // add button
    QToolButton *ToolButton15 = nullptr; // edit button
    QToolButton *ToolButton21 = nullptr; // delete buttons
    QTableWidget *lvForms = nullptr;
    QLineEdit *txtFormCaption = nullptr;
    QSpinBox *seWidth = nullptr;
    QScrollBar *sbFormWidth = nullptr;
    QCheckBox *chkFormStayOnTop = nullptr;
    QCheckBox *chkFormShowInTaskBar = nullptr;
    QCheckBox *chkFormShowMenuButton = nullptr;
    QCheckBox *chkFormShowCloseButton = nullptr;
    QCheckBox *chkFormShowReloadButton = nullptr;
    QCheckBox *chkFormHideCaptionBar = nullptr;
    QCheckBox *chkFormFlatButtons = nullptr;
    QSpinBox *seFormButtonHeight = nullptr;
    QScrollBar *sbButtonHeight = nullptr;
    QToolButton *cbBackGround = nullptr;
    QToolButton *cbForeColor = nullptr;
    QToolButton *cbCaptionBackground = nullptr;
    QToolButton *cbCaptionForeColor = nullptr;
    QSpinBox *seFormFontSize = nullptr;
    QLabel *stFormsNotice = nullptr;

    void cboFormsClick();
    void ToolButton23Click();
    void ToolButton31Click();
    void ToolButton32Click();
    void ToolButton10Click();
    void ToolButton15Click();
    void ToolButton21Click();
    void txtFormCaptionChange();
    void chkFormStayOnTopClick();
    void chkFormHideCaptionBarClick();
    void sbFormWidthChange();
    void seWidthEditingDone();
    void sbButtonHeightChange();
    void seFormButtonHeightEditingDone();
    // A colour button: the system colour chooser, then the save.
    void colorButtonClick(QToolButton *button);

protected:
    QWidget *createFormsPage(ConfigPageHost &host);
    // Tab follows the rows as they show where a control was put in its row
    // after the controls below it were made; called once the page sits in
    // its window.
    void orderFormsPageTabs();
    void showLauncherForms(const ConfigDialogModel &model);

private:
    using List = ConfigDialogModel::List;

    QWidget *createFormContentTab();
    QWidget *createFormSettingsTab();
    QWidget *createFormStyleTab();

    // The launcher-form controls show the model's form; while they are set
    // from it, their changes save nothing.
    void showForm(const FormSettings &form);
    // The controls' values into the model, then every page saved.
    void saveFormControls();
    qint32 &colorOf(QToolButton *button);

    ConfigPageHost *m_host = nullptr;
    QWidget *m_page = nullptr;
    bool m_showingForm = false;
};
