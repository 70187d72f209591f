#pragma once

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;
class QTimer;

// The warning dialog: a warning picture, a red heading, the message and a
// Close button. Comes to the front once more a second after it opens.
class TfrmDLGWarning final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDLGWarning(QWidget *parent = nullptr);

    QLabel *imgWarning = nullptr;
    QLabel *stTitle = nullptr;
    QPlainTextEdit *memMSG = nullptr;
    QCheckBox *chkDontShow = nullptr;
    QDialogButtonBox *buttons = nullptr;
    QTimer *tmrBringToFront = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void tmrBringToFrontTimer();
};

// Shows a titled warning and returns when it has been closed.
void ShowWarningDialog(const QString &title, const QString &message);
