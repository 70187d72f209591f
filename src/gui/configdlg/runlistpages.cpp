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
    QWidget *pg = configPage(name);
    QVBoxLayout *layout = pageLayout(pg, header);
    bar->setParent(pg);
    layout->addWidget(bar);
    view->setParent(pg);
    layout->addWidget(view, 1);
    return pg;
}

} // namespace

QWidget *RunListPages::createStartUpPage(ConfigPageHost &host)
{
    m_host = &host;
    lvStartUp = createItemView(QStringLiteral("lvStartUp"), nullptr);
    const ToolAction actions[] = {
        {&btnAddStartUpItem, "btnAddStartUpItem", "Add Item", images::Generic,
         [this] { btnAddStartUpItemClick(); }},
        {&btnEditStartupItem, "btnEditStartupItem", "Edit Item", images::Configuration,
         [this] { btnEditStartupItemClick(); }},
        {&btnMoveStartUpItemUp, "btnMoveStartUpItemUp", "Move Up", images::Generic,
         [this] { btnMoveStartUpItemUpClick(); }},
        {&btnMoveStartupItemDown, "btnMoveStartupItemDown", "Move Down", images::Generic,
         [this] { btnMoveStartupItemDownClick(); }},
        {&btnDeleteStartupItem, "btnDeleteStartupItem", "Delete selected items", images::Exit,
         [this] { btnDeleteStartupItemClick(); }},
    };
    return listPage(QStringLiteral("pgAutoRunStartup"), QStringLiteral("Auto Run on Start-Up"), lvStartUp,
                    toolBar(host.menuImages(), QStringLiteral("tbStartUp"), actions));
}

QWidget *RunListPages::createShutDownPage(ConfigPageHost &host)
{
    m_host = &host;
    lvShutDown = createItemView(QStringLiteral("lvShutDown"), nullptr);
    const ToolAction actions[] = {
        {&btnAddItem2, "btnAddItem2", "Add Item", images::Generic, [this] { btnAddItem2Click(); }},
        {&btnEditItem2, "btnEditItem2", "Edit Item", images::Configuration, [this] { btnEditItem2Click(); }},
        {&btnCatMoveUp2, "btnCatMoveUp2", "Move Up", images::Generic, [this] { btnCatMoveUp2Click(); }},
        {&btnCatMoveDown2, "btnCatMoveDown2", "Move Down", images::Generic,
         [this] { btnCatMoveDown2Click(); }},
        {&btnDelete2, "btnDelete2", "Delete selected items", images::Exit, [this] { btnDelete2Click(); }},
    };
    return listPage(QStringLiteral("pgAutoRunShutDown"), QStringLiteral("Auto Run on Shut-Down"), lvShutDown,
                    toolBar(host.menuImages(), QStringLiteral("tbShutDown"), actions));
}

QWidget *RunListPages::createHourlyPage(ConfigPageHost &host)
{
    m_host = &host;
    lvHourly = createItemView(QStringLiteral("lvHourly"), nullptr);
    const ToolAction actions[] = {
        {&btnAddItemHourly, "btnAddItemHourly", "Add Item", images::Generic,
         [this] { btnAddItemHourlyClick(); }},
        {&btnEditItemHourly, "btnEditItemHourly", "Edit Item", images::Configuration,
         [this] { btnEditItemHourlyClick(); }},
        {&btnAddFilesHourly, "btnAddFilesHourly", "Add items from file(s)", images::OpenFolder,
         [this] { btnAddFilesHourlyClick(); }},
        {&btnAddDirectoryHourly, "btnAddDirectoryHourly", "Add items from a directory", images::Folder,
         [this] { btnAddDirectoryHourlyClick(); }},
        {&btnCatMoveUpHourly, "btnCatMoveUpHourly", "Move Up", images::Generic,
         [this] { btnCatMoveUpHourlyClick(); }},
        {&btnCatMoveDown3, "btnCatMoveDown3", "Move Down", images::Generic,
         [this] { btnCatMoveDown3Click(); }},
        {&btnCheckItemsHourly, "btnCheckItemsHourly", "Check all items exist on disk", images::ScanFolder,
         [this] { btnCheckItemsHourlyClick(); }},
        {&btnDeleteHourly, "btnDeleteHourly", "Delete selected items", images::Exit,
         [this] { btnDeleteHourlyClick(); }},
    };
    QWidget *pg = listPage(QStringLiteral("pgHourly"), QStringLiteral("Auto Run - Hourly"), lvHourly,
                           toolBar(host.menuImages(), QStringLiteral("tbHourly"), actions));
    QObject::connect(lvHourly, &QTableWidget::cellDoubleClicked, pg, [this] { lvHourlyDblClick(); });
    return pg;
}

void RunListPages::showRunLists(const ConfigDialogModel &model)
{
    fillItemView(lvStartUp, model.rows(List::StartUp), m_host->menuImages());
    fillItemView(lvShutDown, model.rows(List::ShutDown), m_host->menuImages());
    fillItemView(lvHourly, model.rows(List::Hourly), m_host->menuImages());
}

void RunListPages::btnDeleteStartupItemClick()
{
    m_host->deleteSelectedRows(List::StartUp);
}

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

void RunListPages::btnCheckItemsHourlyClick()
{
    m_host->removeMissing(List::Hourly);
}

void RunListPages::btnEditItemHourlyClick()
{
    m_host->editItem(List::Hourly, true);
}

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
