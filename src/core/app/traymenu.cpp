/*
 * Builds the tray menu from the scan folder and the configuration store, handing each top-level
 * entry to a callback in the order shown. With MenuDetail::WhenOpened the submenus of files are
 * still built once, then emptied, keeping only a scan mark or their packed lines, from which
 * buildCategoryEntries makes them again. fillCategory applies the item rules both times.
 * Unreadable shortcuts do not stop the build: they are collected and raised as one AppError after
 * the last entry, when the callback has already received the whole menu.
 */
#include "core/app/traymenu.h"

#include "core/app/disklookups.h"
#include "core/app/fileimages.h"
#include "core/app/itemcaptions.h"
#include "core/app/scanfolder.h"
#include "core/common/apperror.h"
#include "core/common/texthelpers.h"
#include "core/common/translation.h"
#include "core/config/configschema.h"
#include "core/config/inistore.h"
#include "core/files/deflatecodec.h"
#include "core/launch/launchitem.h"

#include <QFileInfo>

#include <optional>

namespace {

MenuEntry item(QString caption, int image, QString hint, MenuEntry::Action action)
{
    MenuEntry e;
    e.caption = std::move(caption);
    e.image = image;
    e.hint = std::move(hint);
    e.action = action;
    return e;
}

// The program's own entry: its caption is marked for translation.
MenuEntry ownItem(const char *caption, int image, QString hint, MenuEntry::Action action)
{
    MenuEntry e = item(QString::fromUtf8(caption), image, std::move(hint), action);
    e.own = true;
    return e;
}

MenuEntry launchItem(const QString &command, QString caption, QString hint, OnDisk onDisk)
{
    return item(std::move(caption), FileTypeImageIndex(command, onDisk.folder, onDisk.executable),
                std::move(hint), MenuEntry::Action::Launch);
}

// The entries of one category section, by the item rules.
void fillCategory(Platform &platform, DiskLookups &disk, MenuEntry &submenu, const QStringList &lines,
                  QStringList &problems)
{
    // A line gives at most one entry, so the number of lines is always enough room.
    submenu.items.reserve(size_t(lines.size())); // the tray keeps them: no room to spare
    for (const QString &line : lines) {
        if (line == u"-") {
            submenu.items.push_back(MenuEntry::divider());
            continue;
        }
        if (line.isEmpty())
            continue;
        if (line.contains(u'|')) {
            const LaunchItemFields item = LaunchItemFields::of(line);
            if (item.count >= 3) {
                if (item.command() == u"-") {
                    submenu.items.push_back(MenuEntry::divider());
                } else if (!item.command().isEmpty()) {
                    const QString command = item.command().toString();
                    // One lookup serves both the caption and the picture of the item.
                    const OnDisk onDisk = disk.lookAt(command);
                    QString caption = trimmedIn(item.caption()).isEmpty()
                                          ? captionOrFileName(platform, command, onDisk, &problems)
                                          : item.caption().toString();
                    // The hint is the unchanged line, so the item's other fields can still be read
                    // from it later.
                    submenu.items.push_back(launchItem(command, std::move(caption), line, onDisk));
                }
            }
            // Fewer fields or an empty command: a "bare path" with bars, which
            // names no file, so it is left out.
            continue;
        }
        // The check has just shown that this is a file, so kKnownFile stands in for a disk lookup.
        if (QFileInfo(line).isFile())
            submenu.items.push_back(
                launchItem(line, captionOrFileName(platform, line, kKnownFile, &problems), line, kKnownFile));
    }
    // Dividers count as items here. BuildTrayMenu relies on this being settled before it empties a
    // held-back category, which must still look enabled.
    submenu.enabled = !submenu.items.empty();
}

} // namespace

QString shownCaption(const MenuEntry &entry)
{
    // An own entry stores its English text, which is the key for the translation, so the lookup
    // happens each time it is shown. Names from the user pass through as they are, even when they
    // equal one of the program's texts.
    return entry.own ? Tr("TrayMenu", entry.caption.toUtf8().constData()) : entry.caption;
}

MenuEntry MenuEntry::divider()
{
    MenuEntry e;
    e.kind = Kind::Divider;
    e.caption = QStringLiteral("-");
    return e;
}

MenuEntry buildScanSubmenu(Platform &platform, QStringList *problems)
{
    MenuEntry scanned;
    scanned.kind = MenuEntry::Kind::Submenu;
    scanned.caption = QStringLiteral(QT_TRANSLATE_NOOP("TrayMenu", "Scanned"));
    scanned.own = true;
    scanned.image = images::ScanFolder;
    const QStringList files = ListScanFolder(platform);
    // The two extra places are for the divider and the command that opens the folder.
    scanned.items.reserve(size_t(files.size()) + 2);
    for (const QString &file : files) {
        QString hint; // the tray keeps it: made without room to grow
        // The nine is the number of bars appended below, so the string fills its room exactly.
        hint.reserve(file.size() + 9);
        hint.append(file).append(QLatin1StringView("|||||||||"));
        scanned.items.push_back(launchItem(file, captionOrFileName(platform, file, kKnownFile, problems),
                                           std::move(hint), kKnownFile));
    }
    if (!scanned.items.empty())
        scanned.items.push_back(MenuEntry::divider());
    // This has to stay the last item: FindableEntries::fromMenu leaves out the final item of the
    // first submenu as being no file.
    scanned.items.push_back(ownItem(QT_TRANSLATE_NOOP("TrayMenu", "Open Scan Dir..."), images::Folder,
                                    ScanFolderPath(platform) + QString(7, u'|'), MenuEntry::Action::Launch));
    scanned.enabled = true;
    return scanned;
}

void BuildTrayMenu(Platform &platform, TIniStore &store, const std::function<void(MenuEntry &&)> &add,
                   MenuDetail detail)
{
    QStringList problems;
    // Built in full even when its items are dropped right after, because this is what finds the
    // shortcuts that cannot be read.
    MenuEntry scanned = buildScanSubmenu(platform, &problems);
    if (detail == MenuDetail::WhenOpened) {
        scanned.items = std::vector<MenuEntry>(); // "= {}" would keep the room
        // Only the mark is kept, not the file names, so opening the submenu scans the folder
        // afresh and shows files added since.
        scanned.pendingScan = true;
    }
    // The scan submenu must come first: FindableEntries::fromMenu recognises it by its position.
    add(std::move(scanned));
    add(MenuEntry::divider());

    QStringList categories;
    ReadNumberedList(store, schema::CategoryList, categories);
    // Shared by all the categories of this build.
    DiskLookups disk(platform);
    std::optional<DeflateCompressor> packer; // made for the first held-back category
    for (const QString &name : categories) {
        if (name == u"-") {
            add(MenuEntry::divider());
            continue;
        }
        MenuEntry category;
        category.kind = MenuEntry::Kind::Submenu;
        category.caption = name;
        category.image = images::OpenFolder;
        QStringList lines;
        ReadNumberedList(store, schema::categorySection(name), lines);
        // Held-back categories are filled too: this decides whether they are enabled and gathers
        // the problems for the report at the end.
        fillCategory(platform, disk, category, lines, problems);
        // A category without items has nothing to build later, so it is passed on disabled and
        // without packed lines.
        if (detail == MenuDetail::WhenOpened && !category.items.empty()) {
            if (!packer)
                packer.emplace(1); // the fastest level packs these lines nearly as small as any
            // All lines are packed, including those that gave no item. A bare path whose file is
            // missing now is checked again on opening and appears if the file exists by then. The
            // line feed is the separator that buildCategoryEntries and addHeldLines split at.
            category.pendingLines = PackedLines(lines.join(u'\n').toUtf8(), *packer);
            category.items = std::vector<MenuEntry>(); // "= {}" would keep the room
        }
        add(std::move(category));
    }
    add(MenuEntry::divider());

    MenuEntry forms;
    forms.kind = MenuEntry::Kind::Submenu;
    forms.caption = QStringLiteral(QT_TRANSLATE_NOOP("TrayMenu", "Launcher &Forms"));
    forms.own = true;
    forms.image = images::LauncherForms;
    QStringList formNames;
    ReadNumberedList(store, schema::FormList, formNames);
    // The name serves twice: as the caption and, in the hint, as what identifies the form to open.
    for (const QString &name : formNames)
        forms.items.push_back(item(name, images::LauncherForm, name, MenuEntry::Action::OpenForm));
    forms.enabled = !forms.items.empty();
    add(std::move(forms));

    using A = MenuEntry::Action;
    add(MenuEntry::divider());
    add(ownItem(QT_TRANSLATE_NOOP("TrayMenu", "&Rebuild Menu"), images::RebuildMenu, QString(), A::Rebuild));
    add(MenuEntry::divider());
    add(ownItem(QT_TRANSLATE_NOOP("TrayMenu", "Help &Contents"), images::HelpContents, QString(),
                A::HelpContents));
    add(ownItem(QT_TRANSLATE_NOOP("TrayMenu", "&About quillTray"), images::About, QString(), A::About));
    add(MenuEntry::divider());
    add(ownItem(QT_TRANSLATE_NOOP("TrayMenu", "&Configuration"), images::Configuration, QString(),
                A::Configuration));
    add(MenuEntry::divider());
    add(ownItem(QT_TRANSLATE_NOOP("TrayMenu", "&Exit"), images::Exit, QString(), A::Exit));

    if (problems.isEmpty())
        return;
    if (problems.size() == 1)
        throw AppError(problems.first() + u' ' + Tr("TrayMenu", "The menu shows it by its file name."));
    if (problems.size() == 2)
        throw AppError(problems.first() + u' ' +
                       Tr("TrayMenu", "One more shortcut cannot be read either. The menu shows both by their "
                                      "file names."));
    // The first problem is quoted and the rest are only counted: with five unreadable shortcuts
    // the text speaks of four more.
    throw AppError(problems.first() + u' ' +
                   Tr("TrayMenu",
                      "%L1 more shortcuts cannot be read either. The menu shows them by their file "
                      "names.")
                       .arg(problems.size() - 1));
}

void BuildTrayMenu(Platform &platform, TIniStore &store, std::vector<MenuEntry> &menu, MenuDetail detail)
{
    menu.clear();
    // If the other overload raises its report of unreadable shortcuts, the menu is already
    // complete and stays filled.
    BuildTrayMenu(
        platform, store, [&menu](MenuEntry &&entry) { menu.push_back(std::move(entry)); }, detail);
}

void buildCategoryEntries(Platform &platform, MenuEntry &category)
{
    if (category.pendingScan) {
        // The entry is replaced as a whole, so references to its former items do not survive this
        // call.
        category = buildScanSubmenu(platform);
        return;
    }
    // Nothing is held back: the entry is already built or has no lines, and calling again changes
    // nothing.
    if (category.pendingLines.isEmpty())
        return;
    DiskLookups disk(platform);
    // Collected because fillCategory needs a list, but not raised: BuildTrayMenu went through the
    // same lines and made its report then.
    QStringList problems;
    fillCategory(platform, disk, category, QString::fromUtf8(category.pendingLines.text()).split(u'\n'),
                 problems);
    // Dropped only after the lines have been read. fillCategory appends, so lines left here would
    // add every item a second time on the next call.
    category.pendingLines = PackedLines();
}
