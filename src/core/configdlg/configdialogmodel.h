#pragma once

#include "core/config/modifyconfig.h"
#include "core/configdlg/formsection.h"
#include "core/configdlg/itemrow.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class Platform;
class TIniStore;

// The configuration dialog without its widgets: what every page holds, how
// it is loaded from the configuration file and written back. The window
// shows these lists and hands each user action to the matching member;
// every action writes the file at once, so the file always holds what the
// pages show.
//
// Every write goes through one ConfigWriter (under the file's lock, on the
// file as it is then: read again whenever another writer changed it), so a
// value another process set meanwhile is kept. Errors of the
// store are raised as AppError; the action stops there.
class ConfigDialogModel final {
public:
    // The item lists of the pages.
    enum class List { Category, StartUp, ShutDown, Hourly, FormButtons };

    // The options page.
    struct Options {
        bool notifications = true;
        bool enableStartUp = true;
        bool enableShutDown = true;
        bool enableAutoForms = true;
        bool launchOnSingle = false;
        bool commonFolders = true;
    };

    // The pages, by the index the page selector carries.
    enum Page {
        CategoriesPage = 0,
        CategoryPage = 1,
        OptionsPage = 2,
        StartUpPage = 3,
        ShutDownPage = 4,
        LauncherFormsPage = 5,
        AutoOpenFormsPage = 6,
        HourlyPage = 7,
    };

    ConfigDialogModel(Platform &platform, QString configFile);

    // The tray keeps these two options in memory; each save hands them on.
    std::function<void(bool launchOnSingle, bool notifications)> optionsSaved;
    // The pause after the category list is written (150 ms), so readers of
    // the file that follow at once find it settled; tests record it.
    std::function<void(int milliseconds)> pause;

    // Fills every page from one read of the file and shows the first
    // category of the categories page.
    void FormCreate();
    // Writes every page but the category list.
    void SaveAllPages();
    void SaveCategoryList();
    // The category boxes hold the categories without the dividers, and no
    // selection.
    void RefreshCategoryBoxes();
    // Shows a page: the category box goes back to its first category, which
    // is loaded afresh.
    void selectPage(int page);
    // Loads the category chosen in the category box (-1: none).
    void cboCatsClick(int boxIndex);

    // Categories page. None of these changes the category boxes.
    // Appends a category (or "-", a divider); false for an empty name.
    bool addCategory(const QString &name);
    // Removes the entry and erases that category's items; the name is
    // returned for the entry box (empty for a divider). The list itself is
    // written by the next action of the page or by OK.
    QString deleteCategory(int index);
    void sortCategories();
    // Moves the entry by one step within the list; returns where it is.
    int moveCategory(int index, int step);
    // Inserts a divider before the entry, or at the end for -1; returns where.
    int insertCategoryDivider(int index);

    // Item lists. `selected` holds row indices in any order.
    void deleteRows(List list, QList<int> selected);
    // Returns where the row is now (-1 when nothing was selected).
    int moveRow(List list, int index, int step);
    // Appends rows for files (the add-files chooser, a drop); on the
    // category list only while a category is shown. True when rows were added.
    bool addFileRows(List list, const QStringList &paths);
    // The process's working folder becomes the folder part of `path`, when
    // that is an existing folder.
    void changeToFolderOf(const QString &path);
    int appendDivider(List list);
    // The rows whose command is a local path naming neither a file nor a
    // folder, in row order. Dividers, links with a scheme and programs found
    // on PATH are never among them.
    QList<int> missingRows(List list) const;
    // Moves a row of the shown category to the end of another one.
    void moveRowToCategory(int index, const QString &target);
    void appendRow(List list, const ItemRow &row);
    void replaceRow(List list, int index, const ItemRow &row);
    // The add-directory dialog's rule: the files lying directly in `folder`
    // whose extension occurs in the filter (stars removed; an empty filter
    // takes every file). Appends their rows and returns how many; stores
    // the filter as typed.
    int addDirectoryRows(List list, const QString &folder, const QString &filter);
    QString storedFilter() const;
    // The launcher forms as "QTForms" lists them now.
    QStringList LoadFormNames() const;

    // Launcher-forms page. The shown form's section is rebuilt by every save
    // while that page is showing.
    // Loads the form (-1: none) completely, then saves all pages. A form that
    // cannot be read leaves none shown, so no save writes over its section.
    void cboFormsClick(int index);
    enum class NewForm { Ignored, Exists, Created };
    // Cleans the typed name and, unless that form exists (names compare
    // without regard to case, as sections do), adds the form and shows it.
    NewForm newForm(const QString &typed);
    // Removes the shown form from the list and erases its section. It stays
    // on the auto-open list and in its chooser.
    void deleteForm();

    // Auto-open page.
    // Appends the form unless the list holds it; saves in every case.
    void addAutoForm(const QString &name);
    void deleteAutoForm(int index);
    // Returns where the entry is now (-1 when nothing was selected).
    int moveAutoForm(int index, int step);
    // Removes the entries naming no listed form, and the blank ones.
    void removeUnknownAutoForms();

    // What the pages hold.
    QStringList categories;  // the category list, dividers included
    QStringList categoryBox; // the categories without dividers
    int shownCategory = -1;  // index into categoryBox
    std::vector<ItemRow> &rows(List list);
    const std::vector<ItemRow> &rows(List list) const;
    Options options;
    QStringList forms;     // "QTForms"
    QStringList autoForms; // "QTAutoForms"
    // The auto-open chooser: the forms as loaded, plus each one created since.
    QStringList autoFormChoices;
    int shownForm = -1; // index into forms
    FormSettings form;  // the shown form's settings
    // The widest a form may be: the screen's width.
    int maxFormWidth = 1920;
    int page = CategoriesPage;

    // Once, when a save kept the previous file beside it: the text telling
    // the user so. Empty otherwise; cleared when taken.
    QString takeNotice();

    const QString &configFile() const { return m_configFile; }
    // Lets go of the file kept between saves (the dialog was closed).
    void forgetFile() { m_writer.forget(); }
    QString shownCategoryName() const { return categoryBox.value(shownCategory); }
    QString shownFormName() const { return forms.value(shownForm); }

private:
    void modify(const std::function<void(TIniStore &)> &change);
    void readForm(TIniStore &store, int index);

    Platform &m_platform;
    QString m_configFile;
    ConfigWriter m_writer{m_configFile};
    std::vector<ItemRow> m_category, m_startUp, m_shutDown, m_hourly, m_formButtons;
    QString m_notice;
};

// The item line a row is stored as: the four fields and six closing bars, or
// the line it was read from when the runner skips that.
QString itemLine(const ItemRow &row);
