#include "core/app/menufind.h"

#include "core/launch/launchitem.h"

FindableEntries FindableEntries::fromMenu(const std::vector<MenuEntry> &menu)
{
    FindableEntries out;
    for (size_t top = 0; top < menu.size(); ++top) {
        const MenuEntry &submenu = menu[top];
        if (submenu.kind != MenuEntry::Kind::Submenu)
            continue;
        // The scan folder's own "Open Scan Dir..." closes the first submenu:
        // a command, not one of the files.
        const size_t count =
            top == 0 && !submenu.items.empty() ? submenu.items.size() - 1 : submenu.items.size();
        for (size_t i = 0; i < count; ++i) {
            const MenuEntry &entry = submenu.items[i];
            if (entry.kind != MenuEntry::Kind::Item || entry.action != MenuEntry::Action::Launch)
                continue;
            const QString command = LaunchItem::fromLine(entry.hint, 0)->command;
            out.entries.push_back({entry.caption, submenu.caption, entry.image, entry.hint});
            out.texts.push_back(MakeFilterText(entry.caption, command));
        }
    }
    return out;
}
