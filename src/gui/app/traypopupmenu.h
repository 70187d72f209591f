#pragma once

#include <QMenu>

// A menu of the tray that gives its window back once it has closed, with
// the image it is drawn in: a long menu's spans the screen (5 MB at
// 1280 × 1024), shared with the display server, and would be kept for the
// program's whole life. The window is made again when the menu next opens.
class TrayPopupMenu final : public QMenu {
    Q_OBJECT

public:
    explicit TrayPopupMenu(QWidget *parent = nullptr);

protected:
    void hideEvent(QHideEvent *event) override;
};
