#pragma once

#include <QFrame>

class QIcon;
class QLabel;

// One row of the launcher window's right-hand panel: a picture and a text.
// A click anywhere on it is one click; under the mouse its bevel is raised.
// It takes the focus like a button: Space or Enter clicks it.
class LauncherRow final : public QFrame {
    Q_OBJECT
public:
    LauncherRow(const QString &name, const QIcon &picture, const QString &caption, QWidget *parent);

    QLabel *picture = nullptr;
    QLabel *text = nullptr;

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
