#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QTimer;

// The yes/no question dialog: Yes gives 6 (Enter), No 7 (Escape), the close
// box 2.
class TfrmAsk final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAsk(QWidget *parent = nullptr);

    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *btnYes = nullptr;
    QPushButton *btnNo = nullptr;
    QTimer *tmrBringtoFront = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void tmrBringtoFrontTimer();
};

// Asks a question; returns 6 (Yes), 7 (No) or 2 (closed). Only 6 is consent.
int AskYesNo(const QString &question);
