/*
 * Flattens the tray menu into a list that typing can search. FindableEntries::fromMenu walks the
 * top-level entries in order, taking items from submenus that are already built and reading packed
 * categories from their lines through addHeldLines. Each entry is pushed together with its filter
 * text, so the two vectors must stay in step, index for index. Entries read from packed lines are
 * marked held, and resolveFindableEntry later does the remaining disk work for one of them at a
 * time.
 */
#include "core/app/menufind.h"

#include "core/app/disklookups.h"
#include "core/app/fileimages.h"
#include "core/common/texthelpers.h"
#include "core/launch/launchitem.h"

#include <QFileInfo>

namespace {

// The program's own commands are found by their English words too, once
// the menu shows them in another language.
QString englishWords(MenuEntry::Action action)
{
    using Action = MenuEntry::Action;
    switch (action) {
    case Action::Rebuild:
        return QStringLiteral("Rebuild Menu");
    case Action::HelpContents:
        return QStringLiteral("Help Contents");
    case Action::About:
        return QStringLiteral("About quillTray");
    case Action::Configuration:
        return QStringLiteral("Configuration");
    case Action::Exit:
        return QStringLiteral("Exit");
    default:
        return {};
    }
}

QString withoutExtension(const QString &name)
{
    // Only the last extension goes: "archive.tar.gz" becomes "archive.tar". A dot at position 0
    // does not count, so ".profile" stays whole instead of becoming empty.
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 ? name.left(dot) : name;
}

void addLaunch(FindableEntries &out, FindableEntry entry, const QString &command)
{
    // The filter text has to be made first, because the next line moves the caption away.
    out.texts.push_back(makeFilterText(entry.caption, commandFileName(command)));
    out.entries.push_back(std::move(entry));
}

// The lines of a category that has not been opened, by the menu's item
// rules; what would need the disk (pictures, captions made from the file)
// waits until the entry is listed.
void addHeldLines(FindableEntries &out, const MenuEntry &category)
{
    // The tokenizer hands out views into this string, so it must outlive the loop; whatever an
    // entry keeps is copied with toString().
    const QString lines = QString::fromUtf8(category.pendingLines.text());
    for (const QStringView line : QStringTokenizer(lines, u'\n')) {
        if (line.isEmpty() || line == u"-")
            continue;
        QString command;
        QString caption;
        if (line.contains(u'|')) {
            const LaunchItemFields item = LaunchItemFields::of(line);
            // These are the conditions under which fillCategory makes no launch entry of a line
            // with bars; the two must change together, or typing would find items the opened
            // category does not show.
            if (item.count < 3 || item.command().isEmpty() || item.command() == u"-")
                continue;
            command = item.command().toString();
            if (!trimmedIn(item.caption()).isEmpty())
                caption = item.caption().toString();
        } else {
            command = line.toString();
            if (!QFileInfo(command).isFile())
                continue; // a bare path the menu leaves out
        }
        if (caption.isEmpty())
            caption = withoutExtension(commandFileName(command));
        // The hint keeps the whole line because resolveFindableEntry parses it again. The image 0
        // only fills the place until then.
        FindableEntry entry{caption, category.caption, line.toString(), 0, MenuEntry::Action::Launch, true};
        addLaunch(out, std::move(entry), command);
    }
}

} // namespace

QString commandFileName(const QString &command)
{
    // Both kinds of slash separate. For "/home/me/Documents/" end drops from 19 to 18, start walks
    // back to 9, and the 9 characters between them are "Documents". An empty command, or one made
    // of slashes alone, gives an empty name.
    qsizetype end = command.size();
    while (end > 1 && (command[end - 1] == u'/' || command[end - 1] == u'\\'))
        --end;
    qsizetype start = end;
    while (start > 0 && command[start - 1] != u'/' && command[start - 1] != u'\\')
        --start;
    return command.mid(start, end - start);
}

FindableEntries FindableEntries::fromMenu(const std::vector<MenuEntry> &menu)
{
    using Action = MenuEntry::Action;
    FindableEntries out;
    for (size_t top = 0; top < menu.size(); ++top) {
        const MenuEntry &entry = menu[top];
        if (entry.kind == MenuEntry::Kind::Item && entry.action != Action::None &&
            entry.action != Action::Launch) {
            const QString caption = shownCaption(entry);
            out.entries.push_back({caption, QString(), entry.hint, entry.image, entry.action, false});
            out.texts.push_back(makeFilterText(caption, englishWords(entry.action)));
            continue;
        }
        if (entry.kind != MenuEntry::Kind::Submenu)
            continue;
        if (!entry.pendingLines.isEmpty()) {
            addHeldLines(out, entry);
            continue;
        }
        // The scan folder's own "Open Scan Dir..." closes the first submenu:
        // a command, not one of the files.
        const size_t count = top == 0 && !entry.items.empty() ? entry.items.size() - 1 : entry.items.size();
        const QString category = withoutAccelerators(shownCaption(entry));
        for (size_t i = 0; i < count; ++i) {
            const MenuEntry &item = entry.items[i];
            if (item.kind != MenuEntry::Kind::Item)
                continue;
            if (item.action == Action::OpenForm) {
                out.entries.push_back({item.caption, category, item.hint, item.image, item.action, false});
                out.texts.push_back(makeFilterText(item.caption, QString()));
            } else if (item.action == Action::Launch) {
                addLaunch(out, {item.caption, category, item.hint, item.image, item.action, false},
                          LaunchItemFields::of(item.hint).command().toString());
            }
        }
    }
    return out;
}

void resolveFindableEntry(Platform &platform, FindableEntry &entry)
{
    if (!entry.held)
        return;
    // Cleared at once, so a second call for the same entry returns early and repeats no disk work.
    entry.held = false;
    const LaunchItemFields item = LaunchItemFields::of(entry.hint);
    // addHeldLines drops lines with bars that have fewer than three fields, so the whole hint can
    // be taken as the path here.
    if (item.count < 3) { // a bare path to an existing file
        entry.image = FileTypeImageIndex(entry.hint, false);
        entry.caption = captionOrFileName(platform, entry.hint, kKnownFile, nullptr);
        return;
    }
    const QString command = item.command().toString();
    DiskLookups disk(platform);
    const OnDisk onDisk = disk.lookAt(command);
    entry.image = FileTypeImageIndex(command, onDisk.folder);
    // A caption written in the line was already set by addHeldLines; only the makeshift file name
    // is replaced.
    if (trimmedIn(item.caption()).isEmpty())
        entry.caption = captionOrFileName(platform, command, onDisk, nullptr);
}
