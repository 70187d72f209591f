/*
 * Gathers the desktop entries below each data folder, leaves out those not to be offered on the
 * given desktops and returns the rest in name order. Folders are walked in the order given, and
 * the first file with an ID claims it before its content is judged. Sorting works on folded names
 * held beside the entries, so the names shown stay as they were read.
 */
#include "core/app/installedapps.h"

#include "core/common/textfilter.h"
#include "platform/desktopentry.h"

#include <QDir>
#include <QDirIterator>
#include <QSet>
#include <QStandardPaths>

namespace {

// An empty OnlyShowIn sets no limit, while a filled one needs at least one match, so it hides the
// entry when `desktops` is empty. NotShowIn wins when both lists match.
bool shownOn(const DesktopEntry &entry, const QStringList &desktops)
{
    const auto named = [&desktops](const QStringList &list) {
        for (const QString &desktop : desktops) {
            if (list.contains(desktop, Qt::CaseInsensitive))
                return true;
        }
        return false;
    };
    if (!entry.onlyShowIn.isEmpty() && !named(entry.onlyShowIn))
        return false;
    return !named(entry.notShowIn);
}

bool listed(const DesktopEntry &entry, const QStringList &desktops)
{
    if (!entry.valid || entry.type != u"Application" || entry.hidden || entry.noDisplay ||
        entry.name.isEmpty())
        return false;
    // TryExec may be a bare program name, searched for in PATH, or an absolute path, tested
    // directly.
    if (!entry.tryExec.isEmpty() && QStandardPaths::findExecutable(entry.tryExec).isEmpty() &&
        !(QDir::isAbsolutePath(entry.tryExec) && QFileInfo(entry.tryExec).isExecutable()))
        return false;
    return shownOn(entry, desktops);
}

} // namespace

std::vector<InstalledApplication>
ListInstalledApplications(const QStringList &dataFolders, const QStringList &desktops, const QString &locale)
{
    std::vector<InstalledApplication> apps;
    QSet<QString> seen; // desktop-file IDs met in a more important folder
    for (const QString &folder : dataFolders) {
        const QString root = QDir(folder).filePath(QStringLiteral("applications"));
        QDirIterator it(root, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        QStringList files;
        while (it.hasNext())
            files << it.next();
        files.sort(); // the same result whatever order the file system lists
        for (const QString &file : files) {
            // Within one folder "a-b.desktop" and "a/b.desktop" both give the ID "a-b.desktop";
            // the former sorts first, "-" being before "/", and is kept.
            const QString id = QDir(root).relativeFilePath(file).replace(u'/', u'-');
            if (seen.contains(id))
                continue;
            // Claimed even if the entry is then left out: a Hidden copy in an earlier folder
            // thereby removes an application that a later folder still offers.
            seen.insert(id);
            const DesktopEntry entry = readDesktopEntry(file, locale);
            if (listed(entry, desktops))
                apps.push_back({entry.name, file, entry.icon, entry.categories});
        }
    }
    // By name as a reader sorts it: "Écrit" among the E's.
    std::vector<std::pair<QString, InstalledApplication>> keyed;
    keyed.reserve(apps.size());
    // The name is folded before the pair's constructor moves `app`, since std::move by itself is
    // only a cast.
    for (InstalledApplication &app : apps)
        keyed.emplace_back(foldForMatching(app.name), std::move(app));
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    apps.clear();
    for (auto &[key, app] : keyed)
        apps.push_back(std::move(app));
    return apps;
}
