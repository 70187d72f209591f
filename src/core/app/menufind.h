#pragma once

#include "core/app/traymenu.h"
#include "core/common/textfilter.h"

#include <vector>

class Platform;

// One entry of the tray menu as find-as-you-type lists it: a launchable
// entry, a launcher form or one of the program's own commands.
struct FindableEntry {
    QString caption;
    QString category; // the submenu it lives in; empty for the program's own commands
    QString hint;     // the launch item line, or the launcher form's name
    int image = 0;
    MenuEntry::Action action = MenuEntry::Action::Launch;
    // A line of a category that has not been opened yet: its picture, and its
    // caption when the line has none of its own, are made only when it is
    // listed (resolveFindableEntry). Until then the caption is the command's
    // file name without its extension.
    bool held = false;
};

// Every entry of the menu that typing can find, flat and in menu order: the
// scanned files, the items of every category (the held-back ones read from
// their lines, without asking the disk), the launcher forms and the
// program's own commands, with their folded texts for a TextFilter. A
// command is found by its file name, never by the folders above it.
struct FindableEntries {
    std::vector<FindableEntry> entries;
    std::vector<FilterText> texts; // one per entry

    static FindableEntries fromMenu(const std::vector<MenuEntry> &menu);
};

// The file name a command is found by: its last path component ("firefox"
// of "/usr/bin/firefox", "Documents" of "/home/me/Documents/").
QString commandFileName(const QString &command);

// Gives a held entry the caption and picture its category will show.
void resolveFindableEntry(Platform &platform, FindableEntry &entry);
