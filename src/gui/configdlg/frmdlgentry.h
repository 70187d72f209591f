#pragma once

#include "core/dialogs/dialogservice.h"
#include "core/launch/launchitem.h"
#include "gui/common/scriptediting.h"

#include <QDialog>

class Platform;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;

// The entry editor: one launch item's caption, command, parameters and
// launcher form. The caption follows the command while it is empty; a
// caption the user typed is never replaced.
class TfrmDLGEntry final : public QDialog {
    Q_OBJECT
public:
    // `editScript` may be empty: there is then no script editor to open.
    TfrmDLGEntry(Platform &platform, DialogService &dialogs, EditScript editScript, QWidget *parent);

    // The form box holds `formNames`; the item's form is selected when it is
    // one of them.
    void setItem(const LaunchItem &item, const QStringList &formNames);
    LaunchItem item() const;

    QLineEdit *txtCaption = nullptr;
    QLineEdit *feCommandLine = nullptr;
    QToolButton *feCommandLineBrowse = nullptr;
    QToolButton *btnEditQTX = nullptr;
    QToolButton *btnAddApplication = nullptr; // an installed application as the command
    QLineEdit *txtParam = nullptr;
    QComboBox *cboForms = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;
    QTimer *tmrUpdate = nullptr;
    const FileChoice dlgCommandLine{QStringLiteral("feCommandLineDialog"), tr("Select Command Executable"),
                                    tr("Any File (*)"), QString()};

    void feCommandLineChange();
    void feCommandLineBrowseClick();
    void btnEditQTXClick();
    void btnAddApplicationClick();
    void SpeedButton1Click();
    void tmrUpdateTimer();

private:
    Platform &m_platform;
    DialogService &m_dialogs;
    EditScript m_editScript;
};
