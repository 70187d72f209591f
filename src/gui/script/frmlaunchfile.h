#pragma once

#include "core/dialogs/dialogservice.h"
#include "core/script/memoryscriptlog.h"

#include <QWidget>

class LogModel;
class QLabel;
class QListView;
class QPushButton;
class QToolButton;

// The window of one script run: its log, with buttons to clear and save it,
// a status line for long commands and Cancel. Created hidden; a script shows
// it with DEBUG.SHOW, and a long run shows it so that Cancel can be reached.
class TfrmLaunchFile final : public QWidget {
    Q_OBJECT
public:
    explicit TfrmLaunchFile(DialogService &dialogs, QWidget *parent = nullptr);
    ~TfrmLaunchFile() override;

    MemoryScriptLog &log() { return m_log; }
    LogModel &logModel() { return *m_model; }
    bool cancelled() const { return m_cancelled; }
    void showStatus(const QString &text);

    QListView *lbLog = nullptr;
    QToolButton *btnClearLog = nullptr;
    QToolButton *btnSaveLog = nullptr;
    QPushButton *btnCancel = nullptr;
    QLabel *stStatus = nullptr;
    // The save button's file chooser.
    const FileChoice dlgSave{QStringLiteral("dlgSave"), tr("Save Log"), tr("Log Files (*.log)"),
                             QStringLiteral("log")};

    void btnClearLogClick();
    void btnSaveLogClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    DialogService &m_dialogs;
    MemoryScriptLog m_log;
    LogModel *m_model = nullptr;
    bool m_cancelled = false;
};
