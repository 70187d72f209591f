#pragma once

#include "core/app/menufind.h"

#include <QObject>
#include <QRect>
#include <QString>

#include <functional>
#include <future>

class QAction;
class QIcon;
class QLabel;
class QListWidget;
class QMenu;
class QMouseEvent;
class QWheelEvent;

// Find as you type in the tray menu: while the menu or one of its submenus
// is open, every printable letter typed starts or extends a search (the "&"
// letters act with Alt held). Found are every launchable entry, launcher form
// and command of the program whose caption or command's file name holds
// every typed word; they are listed in a window of their own beside the menu
// (caption, picture, the category in grey). The search closes the open
// submenus and takes the keyboard: the arrows move through the list, Enter
// chooses the highlighted entry, Backspace takes a letter back, Escape clears
// the search and a second Escape closes the menu.
//
// The list is not part of the menu: a menu of hundreds of categories lays
// all its entries out again, and paints them all, whenever one of them
// changes, which is slower than a keystroke may take. The menu keeps the
// keyboard and the mouse (it is the open popup); what lands on the list is
// handed on to it.
class TrayMenuFilter final : public QObject {
    Q_OBJECT
public:
    using Entries = std::function<const std::vector<MenuEntry> &()>;
    using Resolve = std::function<void(FindableEntry &)>;
    using Icon = std::function<QIcon(const FindableEntry &)>;
    using Choose = std::function<void(const FindableEntry &)>;

    // `resolve` gives a held entry its caption and picture when it is listed.
    TrayMenuFilter(QMenu *menu, Entries entries, Resolve resolve, Icon icon, Choose choose);

    // Letters typed in `submenu` (a submenu of the menu) search too.
    void watchSubmenu(QMenu *submenu);
    // The menu's entries changed: the list is made afresh at the next letter.
    void menuChanged();
    QString text() const { return m_text; }
    // At most this many entries are listed; the header says how many matched.
    static constexpr int kShown = 40;

    // Made when the menu first shows; shown while something is typed.
    QWidget *pnlFind = nullptr;     // the window beside the menu holding these two
    QLabel *lblFind = nullptr;      // "Find: " and the typed text
    QListWidget *lvFound = nullptr; // the matching entries, best first

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void makeList();
    void startMaking();
    void takeFindable();
    void prepare();
    void closeSubmenus();
    void setText(const QString &text);
    void fitList(int longestCaption, int longestCategory, int rows);
    void placeList();
    QRect screenArea() const;
    bool mouseOnList(QEvent *event);
    void chooseRow(int row);
    void moveBy(int rows);

    QMenu *m_menu;
    Entries m_entries;
    Resolve m_resolve;
    Icon m_icon;
    Choose m_choose;
    // Made at the first letter after the menu opened, let go when it closes.
    FindableEntries m_findable;
    // The same, being made on another thread from a copy of the entries
    // while the menu is laid out and painted.
    std::future<FindableEntries> m_making;
    bool m_listed = false;
    bool m_preparing = false; // prepare() is on its way
    std::vector<int> m_rows;  // the entry of each listed row
    QString m_text;
};
