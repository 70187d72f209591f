#pragma once

#include <QLabel>

// A label that stands for a web address: the address is its hint, a click
// reports it, and its text turns bold italic while the mouse is over it.
class LinkLabel final : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString &text, const QString &address, QWidget *parent = nullptr);
    QString address() const { return toolTip(); }

signals:
    void clicked(const QString &address);

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setHovered(bool hovered);
};
