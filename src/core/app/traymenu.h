#pragma once

#include <QString>

#include <vector>

class Platform;
class TIniStore;

// One entry of the tray menu as the core builds it; the GUI turns the model
// into a QMenu and `--print-menu` into JSON.
struct MenuEntry {
    enum class Kind { Item, Divider, Submenu };
    // What choosing the entry does.
    enum class Action { None, Launch, OpenForm, Rebuild, HelpContents, About, Configuration, Exit };

    Kind kind = Kind::Item;
    QString caption;
    int image = 0;
    bool enabled = true;
    QString hint; // the payload: a launch item line, or a launcher form's name
    Action action = Action::None;
    std::vector<MenuEntry> items; // of a submenu

    static MenuEntry divider();
};

// The first submenu: the scan folder's files and "Open Scan Dir...".
MenuEntry BuildScanSubmenu(Platform &platform);

// Builds the whole menu into `menu` from the configuration: scan folder,
// categories, launcher forms and the fixed commands. Raises AppError when a
// caption cannot be derived (a damaged shortcut); the entries built up to
// there stay in `menu`.
void BuildTrayMenu(Platform &platform, TIniStore &store, std::vector<MenuEntry> &menu);

// The menu as JSON: an array of {"divider": true}, {"caption", "image",
// "enabled", "hint"} or {"caption", "image", "enabled", "items": […]}.
QByteArray MenuToJson(const std::vector<MenuEntry> &menu);
