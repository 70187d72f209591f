/*
 * Holds the pages of the configuration dialog in memory and writes them back to the INI file after
 * edits. FormCreate reads the pages from one store, then selectPage fills the category box and
 * loads the first category's rows. Edits to rows, forms and auto forms change memory first and end
 * in SaveAllPages; the list of categories has its own SaveCategoryList. Every write goes through
 * modify, while reads open a TIniStore of their own. shownCategory and shownForm tell which
 * section the rows in memory belong to, -1 meaning none, so they must be reset before the next
 * save when that section goes.
 */
#include "core/configdlg/configdialogmodel.h"

#include "core/common/texthelpers.h"
#include "core/config/configschema.h"
#include "core/config/inistore.h"
#include "core/config/modifyconfig.h"
#include "core/files/filelisting.h"
#include "platform/platform.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>

namespace {

QStringList itemLines(const std::vector<ItemRow> &rows)
{
    QStringList lines;
    lines.reserve(qsizetype(rows.size()));
    for (const ItemRow &row : rows)
        lines << itemLine(row);
    return lines;
}

// ReadNumberedList appends to the list it is given, so each call starts with a fresh one.
std::vector<ItemRow> readRunList(TIniStore &store, QStringView section)
{
    QStringList lines;
    ReadNumberedList(store, section, lines);
    std::vector<ItemRow> rows;
    rows.reserve(size_t(lines.size()));
    for (const QString &line : lines)
        rows.push_back(runListRowFromLine(line));
    return rows;
}

// A command that names something reachable although no file of that name
// exists: a link with a scheme, or a program the system finds on PATH.
bool namesSomethingElse(const QString &command)
{
    if (command.isEmpty())
        return true; // names no path at all
    const QString scheme = SchemeOf(command);
    // "/a/b:c" is a path holding a colon, not a link.
    if (!scheme.isEmpty() && !scheme.contains(u'/'))
        return true;
    // Only a bare name is searched on PATH; a command with a slash is a path and has to exist
    // itself.
    return !command.contains(u'/') && !QStandardPaths::findExecutable(command).isEmpty();
}

} // namespace

QString itemLine(const ItemRow &row)
{
    // A row with a skippedLine goes back to the file as that very line, not as one rebuilt from
    // its fields.
    return row.skippedLine ? *row.skippedLine : row.item.toLine();
}

ConfigDialogModel::ConfigDialogModel(Platform &platform, QString configFile)
    : pause([](int milliseconds) { QThread::msleep(milliseconds); }), m_platform(platform),
      m_configFile(std::move(configFile))
{}

std::vector<ItemRow> &ConfigDialogModel::rows(List list)
{
    switch (list) {
    case List::StartUp:
        return m_startUp;
    case List::ShutDown:
        return m_shutDown;
    case List::Hourly:
        return m_hourly;
    case List::FormButtons:
        return m_formButtons;
    case List::Category:
        break;
    }
    // Category leaves the switch by break, so the function returns a list for whatever value it
    // gets.
    return m_category;
}

const std::vector<ItemRow> &ConfigDialogModel::rows(List list) const
{
    // Shares the one switch above; the list comes back const, so nothing is changed through the
    // cast.
    return const_cast<ConfigDialogModel *>(this)->rows(list);
}

void ConfigDialogModel::modify(const std::function<void(TIniStore &)> &change)
{
    const QString notice = m_writer.modify(change);
    // An empty notice does not replace one still waiting: a later save without news would
    // otherwise wipe it before takeNotice() hands it out.
    if (!notice.isEmpty())
        m_notice = notice;
}

QString ConfigDialogModel::takeNotice()
{
    // Emptied as it is handed out, so a second call gives nothing until another save sets a
    // notice.
    return std::exchange(m_notice, QString());
}

void ConfigDialogModel::FormCreate()
{
    {
        // One store: every page comes from the same reading of the file.
        TIniStore store(m_configFile);
        m_hourly = readRunList(store, schema::HourlyList);
        m_startUp = readRunList(store, schema::StartUpList);
        m_shutDown = readRunList(store, schema::ShutDownList);
        // The lists kept as members are cleared first because ReadNumberedList adds to what they
        // hold; a second FormCreate would otherwise double them.
        categories.clear();
        ReadNumberedList(store, schema::CategoryList, categories);
        options.notifications = schema::read(store, schema::QTNotifications);
        options.enableStartUp = schema::read(store, schema::EnableStartup);
        options.enableShutDown = schema::read(store, schema::EnableShutdown);
        options.enableAutoForms = schema::read(store, schema::EnableAutoForms);
        options.launchOnSingle = schema::read(store, schema::LaunchOnSingle);
        options.commonFolders = schema::read(store, schema::CommonFolders);
        forms.clear();
        ReadNumberedList(store, schema::FormList, forms);
        autoForms.clear();
        ReadNumberedList(store, schema::AutoFormList, autoForms);
        autoFormChoices = forms;
        // Must follow the reading of forms, which readForm indexes. With no forms, -1 makes it
        // return with no form shown.
        readForm(store, forms.isEmpty() ? -1 : 0);
    }
    selectPage(CategoriesPage);
}

void ConfigDialogModel::selectPage(int newPage)
{
    // Set before anything else because SaveAllPages looks at page to decide whether the shown form
    // is written.
    page = newPage;
    RefreshCategoryBoxes();
    // Showing the first category reads its rows from the file again and replaces those in memory.
    if (!categoryBox.isEmpty())
        cboCatsClick(0);
}

void ConfigDialogModel::RefreshCategoryBoxes()
{
    // Dividers are left out, so an index in categoryBox is not an index in categories: from "A",
    // "-", "B" the box holds "A", "B", and "B" is 1 here but 2 there.
    categoryBox.clear();
    for (const QString &name : std::as_const(categories)) {
        if (name != u"-")
            categoryBox << name;
    }
    // The old index could now point at another name, and the next save would write the rows into
    // the wrong section.
    shownCategory = -1;
}

void ConfigDialogModel::cboCatsClick(int boxIndex)
{
    // An index outside the box changes nothing: the category shown before stays, with its rows.
    if (boxIndex < 0 || boxIndex >= categoryBox.size())
        return;
    shownCategory = boxIndex;
    QStringList lines;
    {
        TIniStore store(m_configFile);
        ReadNumberedList(store, schema::categorySection(categoryBox[boxIndex]), lines);
    }
    m_category.clear();
    m_category.reserve(size_t(lines.size()));
    for (const QString &line : std::as_const(lines))
        m_category.push_back(categoryRowFromLine(m_platform, line));
}

void ConfigDialogModel::SaveAllPages()
{
    const QString category = shownCategoryName();
    const QStringList categoryLines = itemLines(m_category);
    const QString formName = shownFormName();
    // All pages are written under one lock and in one save, so the file never holds half of them.
    // A numbered list that comes out the same leaves the store's changed flag as it was.
    modify([&](TIniStore &store) {
        // Without a category shown the rows belong nowhere and are not stored.
        if (!category.isEmpty())
            WriteNumberedList(store, schema::categorySection(category), categoryLines);
        WriteNumberedList(store, schema::StartUpList, itemLines(m_startUp));
        WriteNumberedList(store, schema::ShutDownList, itemLines(m_shutDown));
        WriteNumberedList(store, schema::HourlyList, itemLines(m_hourly));
        schema::write(store, schema::LaunchOnSingle, options.launchOnSingle);
        WriteNumberedList(store, schema::FormList, forms);
        // Only while its page shows: editing elsewhere never rewrites a form.
        if (!formName.isEmpty() && page == LauncherFormsPage)
            writeFormSection(store, formName, form, m_formButtons);
        WriteNumberedList(store, schema::AutoFormList, autoForms);
        schema::write(store, schema::QTNotifications, options.notifications);
        schema::write(store, schema::EnableStartup, options.enableStartUp);
        schema::write(store, schema::EnableShutdown, options.enableShutDown);
        schema::write(store, schema::EnableAutoForms, options.enableAutoForms);
        schema::write(store, schema::CommonFolders, options.commonFolders);
    });
    // Reached only when modify has returned; a save that raises is not announced.
    if (optionsSaved)
        optionsSaved(options.launchOnSingle, options.notifications);
}

void ConfigDialogModel::SaveCategoryList()
{
    modify([&](TIniStore &store) { WriteNumberedList(store, schema::CategoryList, categories); });
    // With the pause set in the constructor, this blocks the calling thread for 150 milliseconds
    // after the save.
    pause(150);
}

bool ConfigDialogModel::addCategory(const QString &name)
{
    if (name.isEmpty())
        return false;
    categories << name;
    SaveCategoryList();
    return true;
}

QString ConfigDialogModel::deleteCategory(int index)
{
    // The index counts in categories, dividers included, not in categoryBox.
    if (index < 0 || index >= categories.size())
        return {};
    QString name = categories.takeAt(index);
    // A divider leaves the list too, but it has no section to erase; the result is empty, as for
    // an index outside the list.
    if (name == u"-")
        return {};
    modify([&](TIniStore &store) { store.EraseSection(schema::categorySection(name)); });
    // The contents page no longer shows it: the next save would write its
    // items back.
    if (shownCategoryName() == name) {
        shownCategory = -1;
        m_category.clear();
    }
    return name;
}

void ConfigDialogModel::sortCategories()
{
    // One entry of each set that compares equal without regard to case: the
    // first one listed.
    QStringList sorted;
    for (const QString &name : std::as_const(categories)) {
        const auto at =
            std::lower_bound(sorted.begin(), sorted.end(), name, [](const QString &a, const QString &b) {
                return QString::compare(a, b, Qt::CaseInsensitive) < 0;
            });
        // The sorted list stays ordered at every step, so the binary search finds either an equal
        // name or the place to insert. "b", "A", "-", "B" becomes "-", "A", "b": "B" meets "b" and
        // is dropped, and several dividers shrink to one in the same way.
        if (at == sorted.end() || QString::compare(*at, name, Qt::CaseInsensitive) != 0)
            sorted.insert(at, name);
    }
    categories = sorted;
    SaveCategoryList();
}

int ConfigDialogModel::moveCategory(int index, int step)
{
    int to = index;
    if (index >= 0 && index < categories.size()) {
        // A step past either end stops there: index 1 of 3 with step 5 gives 2. An index outside
        // the list moves nothing and is returned as it came, but the list is still saved.
        to = std::clamp(index + step, 0, int(categories.size()) - 1);
        categories.move(index, to);
    }
    SaveCategoryList();
    return to;
}

int ConfigDialogModel::insertCategoryDivider(int index)
{
    // Without a valid index, such as -1 for no selection, the divider goes to the end.
    const int at = index >= 0 && index < categories.size() ? index : int(categories.size());
    categories.insert(at, QStringLiteral("-"));
    SaveCategoryList();
    return at;
}

void ConfigDialogModel::deleteRows(List list, QList<int> selected)
{
    std::vector<ItemRow> &items = rows(list);
    std::sort(selected.begin(), selected.end());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    // Rows are removed from the back so that the indexes still to come stay right: 3, 1, 3 becomes
    // 1, 3, and row 3 goes before row 1. The duplicates had to go first, or a second 3 would take
    // the row that moved up.
    for (auto i = selected.crbegin(); i != selected.crend(); ++i) {
        if (*i >= 0 && size_t(*i) < items.size())
            items.erase(items.begin() + *i);
    }
    SaveAllPages();
}

int ConfigDialogModel::moveRow(List list, int index, int step)
{
    std::vector<ItemRow> &items = rows(list);
    int to = -1;
    if (index >= 0 && size_t(index) < items.size()) {
        // The target counts in the list without the moved row: moving A in A, B, C by 1 leaves B,
        // C and inserts at 1, giving B, A, C. The highest target, size - 1, is then the end of the
        // shortened list.
        to = std::clamp(index + step, 0, int(items.size()) - 1);
        ItemRow row = std::move(items[size_t(index)]);
        items.erase(items.begin() + index);
        items.insert(items.begin() + to, std::move(row));
    }
    SaveAllPages();
    return to;
}

bool ConfigDialogModel::addFileRows(List list, const QStringList &paths)
{
    // With no category shown, SaveAllPages stores no category rows, so files added there would be
    // lost; they are refused instead. The save below runs either way.
    const bool added = !(list == List::Category && shownCategory < 0) && !paths.isEmpty();
    if (added) {
        for (const QString &path : paths)
            rows(list).push_back(fileRow(m_platform, path));
    }
    SaveAllPages();
    return added;
}

void ConfigDialogModel::changeToFolderOf(const QString &path)
{
    const QString folder = extractFilePath(path);
    // A folder that does not exist leaves the current directory as it is.
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        m_platform.setCurrentDirectory(folder);
}

int ConfigDialogModel::appendDivider(List list)
{
    rows(list).push_back(dividerRow());
    SaveAllPages();
    return int(rows(list).size()) - 1;
}

QList<int> ConfigDialogModel::missingRows(List list) const
{
    QList<int> missing;
    const std::vector<ItemRow> &items = rows(list);
    for (int i = 0; i < int(items.size()); ++i) {
        const LaunchItem &item = items[size_t(i)].item;
        // The costlier PATH search comes last and runs only when no such file exists. A relative
        // command is checked against the current directory.
        if (!item.isDivider() && !QFileInfo::exists(item.command) && !namesSomethingElse(item.command))
            missing << i;
    }
    return missing;
}

void ConfigDialogModel::moveRowToCategory(int index, const QString &target)
{
    if (index < 0 || size_t(index) >= m_category.size())
        return;
    if (!target.isEmpty() && target != shownCategoryName()) {
        const QString line = itemLine(m_category[size_t(index)]);
        // The target list is read inside the change, under the lock, so entries another process
        // has just added to it are kept.
        modify([&](TIniStore &store) {
            const QString section = schema::categorySection(target);
            QStringList lines;
            ReadNumberedList(store, section, lines);
            lines << line;
            WriteNumberedList(store, section, lines);
        });
        // Removed only after the target has been saved. If that save raises, the row stays here;
        // between the two saves it stands in both categories, never in neither.
        m_category.erase(m_category.begin() + index);
    }
    SaveAllPages();
}

void ConfigDialogModel::appendRow(List list, const ItemRow &row)
{
    rows(list).push_back(row);
    SaveAllPages();
}

void ConfigDialogModel::replaceRow(List list, int index, const ItemRow &row)
{
    std::vector<ItemRow> &items = rows(list);
    // An edit that changes no field leaves a kept line as it stood.
    if (index >= 0 && size_t(index) < items.size() && items[size_t(index)].item != row.item)
        items[size_t(index)] = row;
    SaveAllPages();
}

QString ConfigDialogModel::storedFilter() const
{
    TIniStore store(m_configFile);
    return schema::read(store, schema::LauncherFilter);
}

int ConfigDialogModel::addDirectoryRows(List list, const QString &folder, const QString &filter)
{
    int added = 0;
    if (!folder.isEmpty() && QFileInfo(AddTrailingBackslash(folder)).isDir()) {
        // The stars go: a file is taken when its extension occurs anywhere
        // in what is left ("*.*" leaves "." and takes no file); nothing left
        // takes every file.
        QString mask = filter;
        mask.remove(u'*');
        // "*.txt" leaves ".txt", while "*" or an empty filter leaves nothing and is passed on as
        // "*.*", this time with its stars.
        if (mask.isEmpty())
            mask = QStringLiteral("*.*");
        QStringList files;
        ListFiles(AddTrailingBackslash(folder), files, mask, false);
        for (const QString &file : std::as_const(files))
            rows(list).push_back(fileRow(m_platform, file));
        added = int(files.size());
    }
    // The filter is stored as given, stars included, even when the folder does not exist;
    // storedFilter() reads it back.
    modify([&](TIniStore &store) { schema::write(store, schema::LauncherFilter, filter); });
    changeToFolderOf(folder);
    SaveAllPages();
    return added;
}

QStringList ConfigDialogModel::LoadFormNames() const
{
    // Reads the names as saved in the file, which may differ from forms in memory.
    TIniStore store(m_configFile);
    QStringList names;
    ReadNumberedList(store, schema::FormList, names);
    return names;
}

void ConfigDialogModel::readForm(TIniStore &store, int index)
{
    // Nothing is shown until the whole form has been read.
    shownForm = -1;
    if (index < 0 || index >= forms.size())
        return;
    // Both reads go into locals: if either raises, form and m_formButtons keep their old contents
    // together instead of mixing two forms.
    FormSettings settings = readFormSettings(store, forms[index], maxFormWidth);
    std::vector<ItemRow> buttons = readFormButtons(m_platform, store, forms[index]);
    form = std::move(settings);
    m_formButtons = std::move(buttons);
    shownForm = index;
}

void ConfigDialogModel::cboFormsClick(int index)
{
    if (index < 0 || index >= forms.size())
        return;
    {
        TIniStore store(m_configFile);
        // The form is read before the save below, which on the forms page would otherwise write
        // the old form's contents.
        readForm(store, index);
    }
    SaveAllPages();
}

ConfigDialogModel::NewForm ConfigDialogModel::newForm(const QString &typed)
{
    const QString name = cleanFormName(typed);
    if (name.isEmpty())
        return NewForm::Ignored;
    // Checked on the cleaned name and without regard to case, as the store compares section names:
    // "Main" and "main" cannot both be in the list.
    if (forms.contains(name, Qt::CaseInsensitive))
        return NewForm::Exists;
    forms << name;
    autoFormChoices << name;
    // Selecting the new form also saves: until then its name is in memory only.
    cboFormsClick(int(forms.size()) - 1);
    return NewForm::Created;
}

void ConfigDialogModel::deleteForm()
{
    if (shownForm < 0)
        return;
    const QString name = forms.takeAt(shownForm);
    // Reset before any save, so that SaveAllPages does not bring back the section erased below.
    shownForm = -1;
    // The list entry and the form's section go in one save, so the file never names a form whose
    // section is already gone.
    modify([&](TIniStore &store) {
        WriteNumberedList(store, schema::FormList, forms);
        store.EraseSection(schema::formSection(name));
    });
    SaveAllPages();
}

void ConfigDialogModel::addAutoForm(const QString &name)
{
    // A name already listed in another letter case is not added again.
    if (!name.isEmpty() && !autoForms.contains(name, Qt::CaseInsensitive))
        autoForms << name;
    SaveAllPages();
}

void ConfigDialogModel::deleteAutoForm(int index)
{
    if (index >= 0 && index < autoForms.size())
        autoForms.removeAt(index);
    SaveAllPages();
}

int ConfigDialogModel::moveAutoForm(int index, int step)
{
    // Unlike moveCategory, an index outside the list gives -1, not the index itself.
    int to = -1;
    if (index >= 0 && index < autoForms.size()) {
        to = std::clamp(index + step, 0, int(autoForms.size()) - 1);
        autoForms.move(index, to);
    }
    SaveAllPages();
    return to;
}

void ConfigDialogModel::removeUnknownAutoForms()
{
    autoForms.removeIf([this](const QString &name) {
        // Also clears out names that deleteForm leaves in this list, since it removes a form from
        // forms only.
        return trimmed(name).isEmpty() || !forms.contains(name, Qt::CaseInsensitive);
    });
    SaveAllPages();
}
