/*
 * Makes the first menu for a user who has no configuration. buildStarterMenu sorts the installed
 * applications into a fixed table of groups and adds the user's folders, which starterFolders
 * collects, as a last category. offerStarterMenu builds that menu in memory, asks about it, and
 * hands it to writeStarterMenu only after a Yes, so declining leaves the configuration file
 * untouched.
 */
#include "core/app/startermenu.h"
#include "core/common/translation.h"

#include "core/config/configschema.h"
#include "core/config/inistore.h"
#include "core/config/modifyconfig.h"
#include "core/dialogs/dialogservice.h"
#include "core/launch/launchitem.h"
#include "platform/platform.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The menu specification's main categories (and a few close to them) and
// the group each goes to.
struct Group {
    QString name;
    QStringList categories;
};

// The order of the rows is the order of the categories in the menu, and the last row is the
// fallback of groupOf. A new group therefore belongs before Utilities.
const std::vector<Group> &groups()
{
    static const std::vector<Group> table{
        {QStringLiteral("Internet"), {QStringLiteral("Network")}},
        {QStringLiteral("Office"),
         {QStringLiteral("Office"), QStringLiteral("Education"), QStringLiteral("Science")}},
        {QStringLiteral("Graphics"), {QStringLiteral("Graphics")}},
        {QStringLiteral("Multimedia"),
         {QStringLiteral("AudioVideo"), QStringLiteral("Audio"), QStringLiteral("Video"),
          QStringLiteral("Game")}},
        {QStringLiteral("Development"), {QStringLiteral("Development")}},
        {QStringLiteral("System"), {QStringLiteral("System"), QStringLiteral("Settings")}},
        {QStringLiteral("Utilities"), {QStringLiteral("Utility")}},
    };
    return table;
}

size_t groupOf(const InstalledApplication &app)
{
    const std::vector<Group> &table = groups();
    // The application's own order decides, not the table's. With the categories "Qt", "Game",
    // "Network", the first is in no row, "Game" is found in row 3 (Multimedia), and "Network" is
    // not looked at.
    for (const QString &category : app.categories) {
        for (size_t g = 0; g < table.size(); ++g) {
            if (table[g].categories.contains(category))
                return g;
        }
    }
    return table.size() - 1; // Utilities
}

QString itemLine(const QString &command, const QString &caption)
{
    return LaunchItem{command, QString(), caption, QString()}.toLine();
}

} // namespace

std::vector<StarterFolder> starterFolders(Platform &platform)
{
    const std::pair<QStringView, QString> shell[] = {
        {u"Desktop", QStringLiteral("Desktop")}, {u"Personal", QStringLiteral("Documents")},
        {u"My Music", QStringLiteral("Music")},  {u"My Pictures", QStringLiteral("Pictures")},
        {u"My Video", QStringLiteral("Videos")},
    };
    // A desktop without its user folders names the home folder for each of
    // them: that is no folder of the kind, and one place is offered once.
    QStringList seen{QFileInfo(QDir::homePath()).canonicalFilePath()};
    std::vector<StarterFolder> folders;
    for (const auto &[value, caption] : shell) {
        const std::optional<QString> path = platform.userFolder(value);
        if (!path || path->isEmpty() || !QFileInfo(*path).isDir())
            continue;
        // The canonical path has symbolic links resolved, so two names for one folder compare
        // equal. It serves the comparison only; the menu gets the path as the platform gave it.
        const QString place = QFileInfo(*path).canonicalFilePath();
        if (seen.contains(place))
            continue;
        seen << place;
        folders.push_back({caption, *path});
    }
    return folders;
}

std::vector<StarterCategory> buildStarterMenu(const std::vector<InstalledApplication> &applications,
                                              const std::vector<StarterFolder> &folders)
{
    std::vector<StarterCategory> menu;
    // One category for each table row, empty or not, so that the index from groupOf fits this
    // vector too.
    for (const Group &group : groups())
        menu.push_back({group.name, {}});
    for (const InstalledApplication &app : applications)
        menu[groupOf(app)].lines << itemLine(app.fileName, app.name);
    StarterCategory places{QStringLiteral("Folders"), {}};
    for (const StarterFolder &folder : folders)
        places.lines << itemLine(folder.path, folder.caption);
    menu.push_back(std::move(places));
    // Empty groups may go only now: removing one earlier would shift the indexes used to sort the
    // applications.
    std::erase_if(menu, [](const StarterCategory &category) { return category.lines.isEmpty(); });
    return menu;
}

void writeStarterMenu(const QString &configFile, const std::vector<StarterCategory> &menu)
{
    // The sections and the list that names them are written in one change, so the configuration is
    // opened and saved once for the whole menu.
    modifyConfig(configFile, [&menu](TIniStore &store) {
        QStringList names;
        for (const StarterCategory &category : menu) {
            names << category.name;
            WriteNumberedList(store, schema::categorySection(category.name), category.lines);
        }
        // The tray menu finds its categories through this list; a section whose name is missing
        // from it would not be shown.
        WriteNumberedList(store, schema::CategoryList, names);
    });
}

QString offerStarterMenu(DialogService &dialogs, const QString &configFile,
                         const std::vector<InstalledApplication> &applications,
                         const std::vector<StarterFolder> &folders)
{
    const std::vector<StarterCategory> menu = buildStarterMenu(applications, folders);
    if (menu.empty())
        return {};
    // "Folders" is in the menu exactly when there are folders, so it is taken off the count: four
    // categories with folders mean three groups of applications.
    const qsizetype groupsOfApplications = qsizetype(menu.size()) - (folders.empty() ? 0 : 1);
    QString made = (groupsOfApplications == 1
                        ? Tr("StarterMenu", "a menu of the installed applications (%L1, in %L2 category)")
                        : Tr("StarterMenu", "a menu of the installed applications (%L1, in %L2 categories)"))
                       .arg(applications.size())
                       .arg(groupsOfApplications);
    // The numbers in the phrase are already filled in, so it brings no place marker of its own for
    // the second arg to replace by mistake.
    if (!folders.empty())
        made = Tr("StarterMenu", "%1 and your folders (%2)").arg(made).arg(folders.size());
    const QString question =
        Tr("StarterMenu", "quillTray has no configuration yet. Start with %1?\n\nEverything in "
                          "it can be changed in the configuration later. Without it the menu "
                          "starts empty.")
            .arg(made);
    // Any answer other than Yes counts as declined.
    if (dialogs.askProgramQuestion(question) != DialogService::Yes)
        return {};
    writeStarterMenu(configFile, menu);
    // Both values go in with a single arg call, so a percent sign followed by a digit in the
    // file's path is not taken for a place marker.
    return Tr("StarterMenu", "Made %1 in %2. Right-click the tray icon to see it.").arg(made, configFile);
}
