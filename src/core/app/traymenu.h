#pragma once

#include "core/app/packedlines.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class Platform;
class TIniStore;

// One entry of the tray menu as the core builds it; the GUI turns the model
// into a QMenu and `--print-menu` into JSON.
struct MenuEntry {
    enum class Kind { Item, Divider, Submenu };
    // What choosing the entry does.
    enum class Action { None, Launch, OpenForm, Rebuild, HelpContents, About, Configuration, Exit };

    QString caption;
    QString hint;                 // the payload: a launch item line, or a launcher form's name
    std::vector<MenuEntry> items; // of a submenu
    // A category whose entries are made when they are first needed: its item
    // lines, UTF-8, one a line, while `items` is empty. A few bytes a line
    // instead of an entry: the tray keeps a large menu for its whole life and
    // the user opens few of its categories.
    PackedLines pendingLines;
    Kind kind = Kind::Item;
    int image = 0;
    Action action = Action::None;
    bool enabled = true;
    // One of the program's own entries, whose caption is shown translated
    // (shownCaption); the printed menu keeps the English one.
    bool own = false;
    // The scan folder's submenu whose entries are listed when it is first
    // needed: the tray lists the folder afresh each time its menu opens, so
    // what the start-up found would only be kept, never shown.
    bool pendingScan = false;

    static MenuEntry divider();
};

// The caption as the menu shows it: the program's own entries in the user's
// language, the user's entries as they stand.
QString shownCaption(const MenuEntry &entry);

// The first submenu: the scan folder's files and "Open Scan Dir...". A
// shortcut that cannot be read shows its file name; the reason is added to
// `problems` when given.
MenuEntry buildScanSubmenu(Platform &platform, QStringList *problems = nullptr);

// Whether the categories' entries are made with the menu, or each one when
// it is first needed (buildCategoryEntries).
enum class MenuDetail { Now, WhenOpened };

// Builds the whole menu into `menu` from the configuration: scan folder,
// categories, launcher forms and the fixed commands. A shortcut that cannot
// be read does not stop the build: its entry shows the shortcut's file name.
// When there were such shortcuts, the whole menu is built and then AppError
// is raised to say which, for the caller to report. Held back entries are
// made all the same, for the problems and whether a category is empty, and
// then let go.
void BuildTrayMenu(Platform &platform, TIniStore &store, std::vector<MenuEntry> &menu,
                   MenuDetail detail = MenuDetail::Now);
// The same, each top-level entry handed to `add` as soon as it is complete,
// so that a caller that only passes the menu on never holds it whole.
void BuildTrayMenu(Platform &platform, TIniStore &store, const std::function<void(MenuEntry &&)> &add,
                   MenuDetail detail = MenuDetail::Now);

// Makes the entries of a category (or of the scan folder's submenu) that was
// built MenuDetail::WhenOpened; a shortcut that cannot be read shows its file
// name, as in the first build.
void buildCategoryEntries(Platform &platform, MenuEntry &category);
