#pragma once

#include "core/app/menufind.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QIcon;
class QLabel;
class QListWidget;
class QMenu;
class QWidgetAction;

// Find as you type in the tray menu: while the menu is open, typed letters
// list every launchable entry whose caption or command holds every typed
// word, flat, at the top of the menu (caption, picture, the category in
// grey). The arrows move through them and Enter launches the highlighted
// one; Backspace takes a letter back, Escape clears the filter and a second
// Escape closes the menu. A first letter that is one of the menu's "&"
// accelerators still chooses its entry.
//
// The list is one widget in the menu, not an entry per match: the menu lays
// all its entries out again for every entry added, which for a menu of
// hundreds of categories is slower than a keystroke may take.
class TrayMenuFilter final : public QObject {
    Q_OBJECT
public:
    using Entries = std::function<const std::vector<MenuEntry> &()>;
    using Launch = std::function<void(const QString &hint)>;
    using Icon = std::function<QIcon(const FindableEntry &)>;

    TrayMenuFilter(QMenu *menu, Entries entries, Icon icon, Launch launch);

    // The menu's entries changed: the list is made afresh at the next letter.
    void menuChanged() { m_listed = false; }
    QString text() const { return m_text; }
    // At most this many entries are listed; the header says how many matched.
    static constexpr int kShown = 40;

    // Made when the first letter is typed.
    QLabel *lblFind = nullptr;      // "Find: " and the typed text
    QListWidget *lvFound = nullptr; // the matching entries, best first

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void makeList();
    bool isAccelerator(const QString &letter) const;
    void setText(const QString &text);
    void launchRow(int row);
    void moveBy(int rows);

    QMenu *m_menu;
    Entries m_entries;
    Icon m_icon;
    Launch m_launch;
    FindableEntries m_findable;
    bool m_listed = false;
    QString m_text;
    // At the top of the menu while something is typed: lblFind and lvFound,
    // and a divider below them.
    QWidgetAction *m_found = nullptr;
    QAction *m_divider = nullptr;
};
