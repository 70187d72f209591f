#pragma once

#include "core/app/traymenu.h"
#include "core/common/textfilter.h"

#include <vector>

// One launchable entry of the tray menu as find-as-you-type lists it.
struct FindableEntry {
    QString caption;
    QString category; // the submenu it lives in
    int image = 0;
    QString hint; // the launch item line
};

// Every launchable entry of the menu, flat: the scanned files and the items
// of every category, in menu order, with their folded texts for a TextFilter.
struct FindableEntries {
    std::vector<FindableEntry> entries;
    std::vector<FilterText> texts; // one per entry

    static FindableEntries fromMenu(const std::vector<MenuEntry> &menu);
};
