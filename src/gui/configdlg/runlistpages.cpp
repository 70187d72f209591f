/*
 * Builds the three pages of items run at start-up, at shut-down and hourly, and passes their
 * buttons on to the host. Each create method makes a list view and a tool bar and lets listPage
 * stack them under a header. The click handlers hold no logic: they name the list they stand for
 * and call the host, which does the work. showRunLists refills all three views from the model, so
 * all three pages have to exist before it is called.
 */
#include "gui/configdlg/runlistpages.h"

#include "core/app/fileimages.h"
#include "gui/configdlg/itemview.h"
#include "gui/configdlg/pagecontrols.h"
#include "gui/resources/menuimages.h"

#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// A run-list page: its header, its tool bar, its list.
QWidget *listPage(const QString &name, const QString &header, QTableWidget *view, QToolBar *bar)
{
    // View and bar arrive without a parent and belong to the page from here on. The list has the
    // only stretch, so it takes the height that header and bar leave over.
    QWidget *pg = configPage(name);
    QVBoxLayout *layout = pageLayout(pg, header);
    bar->setParent(pg);
    layout->addWidget(bar);
    view->setParent(pg);
    layout->addWidget(view, 1);
    return pg;
}

} // namespace

// Like the other two create methods it stores the host, so all three have to be given the same
// one: the last call decides which host the handlers use.
QWidget *RunListPages::createStartUpPage(ConfigPageHost &host)
{
    m_host = &host;
    lvStartUp = createItemView(QStringLiteral("lvStartUp"), tr("Items run at start-up"), nullptr);
    // The order of entries is the order of the buttons on the bar. QT_TRANSLATE_NOOP only marks a
    // hint for translation and leaves it in English, which toolBar relies on to recognise "Move
    // Up" and "Move Down". Those two name a picture as well, but show an arrow instead.
    const ToolAction actions[] = {
        {&btnAddStartUpItem, "btnAddStartUpItem", QT_TRANSLATE_NOOP("ConfigToolBar", "Add Item"),
         images::Generic, [this] { btnAddStartUpItemClick(); }},
        {&btnEditStartupItem, "btnEditStartupItem", QT_TRANSLATE_NOOP("ConfigToolBar", "Edit Item"),
         images::Configuration, [this] { btnEditStartupItemClick(); }},
        {&btnMoveStartUpItemUp, "btnMoveStartUpItemUp", QT_TRANSLATE_NOOP("ConfigToolBar", "Move Up"),
         images::Generic, [this] { btnMoveStartUpItemUpClick(); }},
        {&btnMoveStartupItemDown, "btnMoveStartupItemDown", QT_TRANSLATE_NOOP("ConfigToolBar", "Move Down"),
         images::Generic, [this] { btnMoveStartupItemDownClick(); }},
        {&btnDeleteStartupItem, "btnDeleteStartupItem",
         QT_TRANSLATE_NOOP("ConfigToolBar", "Delete selected items"), images::Exit,
         [this] { btnDeleteStartupItemClick(); }},
    };
    return listPage(QStringLiteral("pgAutoRunStartup"), tr("Auto Run on Start-Up"), lvStartUp,
                    toolBar(host.menuImages(), QStringLiteral("tbStartUp"), actions));
}

// Same build as the start-up page, for the shut-down list; its buttons and handlers are the ones
// whose names end in 2.
QWidget *RunListPages::createShutDownPage(ConfigPageHost &host)
{
    m_host = &host;
    lvShutDown = createItemView(QStringLiteral("lvShutDown"), tr("Items run at shut-down"), nullptr);
    const ToolAction actions[] = {
        {&btnAddItem2, "btnAddItem2", QT_TRANSLATE_NOOP("ConfigToolBar", "Add Item"), images::Generic,
         [this] { btnAddItem2Click(); }},
        {&btnEditItem2, "btnEditItem2", QT_TRANSLATE_NOOP("ConfigToolBar", "Edit Item"),
         images::Configuration, [this] { btnEditItem2Click(); }},
        {&btnCatMoveUp2, "btnCatMoveUp2", QT_TRANSLATE_NOOP("ConfigToolBar", "Move Up"), images::Generic,
         [this] { btnCatMoveUp2Click(); }},
        {&btnCatMoveDown2, "btnCatMoveDown2", QT_TRANSLATE_NOOP("ConfigToolBar", "Move Down"),
         images::Generic, [this] { btnCatMoveDown2Click(); }},
        {&btnDelete2, "btnDelete2", QT_TRANSLATE_NOOP("ConfigToolBar", "Delete selected items"), images::Exit,
         [this] { btnDelete2Click(); }},
    };
    return listPage(QStringLiteral("pgAutoRunShutDown"), tr("Auto Run on Shut-Down"), lvShutDown,
                    toolBar(host.menuImages(), QStringLiteral("tbShutDown"), actions));
}

// The hourly page has more than the other two: buttons to add from files or a directory and to
// check the items on disk, and a double click that edits.
QWidget *RunListPages::createHourlyPage(ConfigPageHost &host)
{
    m_host = &host;
    lvHourly = createItemView(QStringLiteral("lvHourly"), tr("Items run every hour"), nullptr);
    // btnCatMoveDown3 belongs to this list although its name lacks the "Hourly" of its neighbours.
    const ToolAction actions[] = {
        {&btnAddItemHourly, "btnAddItemHourly", QT_TRANSLATE_NOOP("ConfigToolBar", "Add Item"),
         images::Generic, [this] { btnAddItemHourlyClick(); }},
        {&btnEditItemHourly, "btnEditItemHourly", QT_TRANSLATE_NOOP("ConfigToolBar", "Edit Item"),
         images::Configuration, [this] { btnEditItemHourlyClick(); }},
        {&btnAddFilesHourly, "btnAddFilesHourly",
         QT_TRANSLATE_NOOP("ConfigToolBar", "Add items from file(s)"), images::OpenFolder,
         [this] { btnAddFilesHourlyClick(); }},
        {&btnAddDirectoryHourly, "btnAddDirectoryHourly",
         QT_TRANSLATE_NOOP("ConfigToolBar", "Add items from a directory"), images::Folder,
         [this] { btnAddDirectoryHourlyClick(); }},
        {&btnCatMoveUpHourly, "btnCatMoveUpHourly", QT_TRANSLATE_NOOP("ConfigToolBar", "Move Up"),
         images::Generic, [this] { btnCatMoveUpHourlyClick(); }},
        {&btnCatMoveDown3, "btnCatMoveDown3", QT_TRANSLATE_NOOP("ConfigToolBar", "Move Down"),
         images::Generic, [this] { btnCatMoveDown3Click(); }},
        {&btnCheckItemsHourly, "btnCheckItemsHourly",
         QT_TRANSLATE_NOOP("ConfigToolBar", "Check all items exist on disk"), images::ScanFolder,
         [this] { btnCheckItemsHourlyClick(); }},
        {&btnDeleteHourly, "btnDeleteHourly", QT_TRANSLATE_NOOP("ConfigToolBar", "Delete selected items"),
         images::Exit, [this] { btnDeleteHourlyClick(); }},
    };
    QWidget *pg = listPage(QStringLiteral("pgHourly"), tr("Auto Run - Hourly"), lvHourly,
                           toolBar(host.menuImages(), QStringLiteral("tbHourly"), actions));
    // With the page as context object, the connection ends when the page is destroyed.
    QObject::connect(lvHourly, &QTableWidget::cellDoubleClicked, pg, [this] { lvHourlyDblClick(); });
    return pg;
}

// Needs the host and the three views, which are null until their create methods have run. Refills
// every list, even if only one has changed.
void RunListPages::showRunLists(const ConfigDialogModel &model)
{
    fillItemView(lvStartUp, model.rows(List::StartUp), m_host->menuImages());
    fillItemView(lvShutDown, model.rows(List::ShutDown), m_host->menuImages());
    fillItemView(lvHourly, model.rows(List::Hourly), m_host->menuImages());
}

// Doesn't look at the selection first, so the host is called even when no row is selected. The
// same holds for the delete handlers of the other two lists.
void RunListPages::btnDeleteStartupItemClick()
{
    m_host->deleteSelectedRows(List::StartUp);
}

// The second argument is the step in rows: -1 goes one row up, 1 one row down. All six move
// handlers follow this.
void RunListPages::btnMoveStartUpItemUpClick()
{
    m_host->moveSelectedRow(List::StartUp, -1);
}

void RunListPages::btnMoveStartupItemDownClick()
{
    m_host->moveSelectedRow(List::StartUp, 1);
}

void RunListPages::btnEditStartupItemClick()
{
    m_host->editItem(List::StartUp, true);
}

void RunListPages::btnAddStartUpItemClick()
{
    m_host->addItem(List::StartUp, true);
}

void RunListPages::btnDelete2Click()
{
    m_host->deleteSelectedRows(List::ShutDown);
}

// Works on the shut-down list; a handler copied from another page must have its List value
// changed, as nothing else tells the lists apart.
void RunListPages::btnCatMoveUp2Click()
{
    m_host->moveSelectedRow(List::ShutDown, -1);
}

void RunListPages::btnCatMoveDown2Click()
{
    m_host->moveSelectedRow(List::ShutDown, 1);
}

void RunListPages::btnEditItem2Click()
{
    m_host->editItem(List::ShutDown, true);
}

void RunListPages::btnAddItem2Click()
{
    m_host->addItem(List::ShutDown, true);
}

void RunListPages::btnDeleteHourlyClick()
{
    m_host->deleteSelectedRows(List::Hourly);
}

void RunListPages::btnCatMoveUpHourlyClick()
{
    m_host->moveSelectedRow(List::Hourly, -1);
}

void RunListPages::btnCatMoveDown3Click()
{
    m_host->moveSelectedRow(List::Hourly, 1);
}

void RunListPages::btnAddFilesHourlyClick()
{
    m_host->addFiles(List::Hourly);
}

// The button's hint speaks of a check, but the call goes to the host's removeMissing, so entries
// of the list are at stake.
void RunListPages::btnCheckItemsHourlyClick()
{
    m_host->removeMissing(List::Hourly);
}

void RunListPages::btnEditItemHourlyClick()
{
    m_host->editItem(List::Hourly, true);
}

// Makes the same call as btnEditItemHourlyClick; a change to one of them should be made to the
// other, so that double click and button stay alike.
void RunListPages::lvHourlyDblClick()
{
    m_host->editItem(List::Hourly, true);
}

void RunListPages::btnAddItemHourlyClick()
{
    m_host->addItem(List::Hourly, false);
}

void RunListPages::btnAddDirectoryHourlyClick()
{
    m_host->addDirectory(List::Hourly);
}
