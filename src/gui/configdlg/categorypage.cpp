/*
 * Builds the page that shows and edits the items of one category, and keeps its two category boxes
 * and its table in step with the model. Choosing in the first box changes the category shown;
 * choosing in the second moves the selected item to another category. Actions common to the list
 * pages go to the host with List::Category, while the others run here through act(). The refresh
 * after an action refills the table, so a handler that wants a certain row selected does so
 * afterwards.
 */
#include "gui/configdlg/categorypage.h"

#include "core/app/fileimages.h"
#include "core/dialogs/dialogservice.h"
#include "gui/common/dialogrows.h"
#include "gui/configdlg/itemview.h"
#include "gui/configdlg/pagecontrols.h"
#include "gui/resources/menuimages.h"

#include <QComboBox>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

QWidget *CategoryPage::createCategoryPage(ConfigPageHost &host)
{
    m_host = &host;
    QWidget *pg = configPage(QStringLiteral("pgCategory"));
    QVBoxLayout *layout = pageLayout(pg, tr("Categories Content"));

    cboCats = namedControl<QComboBox>(pg, QStringLiteral("cboCats"), tr("Category"));
    // activated is not emitted when showCategoryContents() sets the index from code; a signal that
    // was would start another action from within the refresh.
    QObject::connect(cboCats, &QComboBox::activated, pg, [this] { cboCatsClick(); });
    layout->addWidget(cboCats);

    const ToolAction actions[] = {
        {&btnAddItem, "btnAddItem", QT_TRANSLATE_NOOP("ConfigToolBar", "Add Item"), images::Generic,
         [this] { btnAddItemClick(); }},
        {&btnEditItem, "btnEditItem", QT_TRANSLATE_NOOP("ConfigToolBar", "Edit Item"), images::Configuration,
         [this] { btnEditItemClick(); }},
        {&btnAddFiles, "btnAddFiles", QT_TRANSLATE_NOOP("ConfigToolBar", "Add items from file(s)"),
         images::OpenFolder, [this] { btnAddFilesClick(); }},
        {&btnAddDirectory, "btnAddDirectory",
         QT_TRANSLATE_NOOP("ConfigToolBar", "Add items from a directory"), images::Folder,
         [this] { btnAddDirectoryClick(); }},
        {&btnAddApplication, "btnAddApplication", "Add Application...",
         FileTypeImageIndex(QStringLiteral("application.desktop")), [this] { btnAddApplicationClick(); }},
        {&btnDivider, "btnDivider", QT_TRANSLATE_NOOP("ConfigToolBar", "Insert separator"), images::Divider,
         [this] { btnDividerClick(); }},
        {&btnCatMoveUp, "btnCatMoveUp", QT_TRANSLATE_NOOP("ConfigToolBar", "Move Up"), images::Generic,
         [this] { btnCatMoveUpClick(); }},
        {&btnCatMoveDown, "btnCatMoveDown", QT_TRANSLATE_NOOP("ConfigToolBar", "Move Down"), images::Generic,
         [this] { btnCatMoveDownClick(); }},
        {&btnCheckItems, "btnCheckItems", QT_TRANSLATE_NOOP("ConfigToolBar", "Check all items exist on disk"),
         images::ScanFolder, [this] { btnCheckItemsClick(); }},
        {&btnDelete, "btnDelete", QT_TRANSLATE_NOOP("ConfigToolBar", "Delete selected items"), images::Exit,
         [this] { btnDeleteClick(); }},
    };
    QToolBar *bar = toolBar(host.menuImages(), QStringLiteral("ToolBar2"), actions);
    cboMove = namedControl<QComboBox>(bar, QStringLiteral("cboMove"), tr("Move to category"));
    cboMove->setToolTip(tr("Move selected item to category"));
    cboMove->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    bar->addWidget(cboMove);
    // The move box ends a little before the tool bar's right end.
    bar->setContentsMargins(0, 0, 5, 0);
    // As with the category box, only the user's choice counts: the reset to no choice after each
    // refresh moves nothing.
    QObject::connect(cboMove, &QComboBox::activated, pg, [this] { cboMoveChange(); });
    layout->addWidget(bar);

    lvCategory = createItemView(QStringLiteral("lvCategory"), tr("Items of the category"), pg);
    QObject::connect(lvCategory, &QTableWidget::cellDoubleClicked, pg, [this] { lvCategoryDblClick(); });
    layout->addWidget(lvCategory, 1);
    return pg;
}

void CategoryPage::showCategoryContents(const ConfigDialogModel &model)
{
    setItems(cboCats, model.categoryBox);
    setItems(cboMove, model.categoryBox);
    // A shownCategory of -1 means that no category is shown, and leaves the box without a choice.
    cboCats->setCurrentIndex(model.shownCategory);
    // This box works as a command and holds no state, so it goes back to blank after each refresh.
    cboMove->setCurrentIndex(-1);
    fillItemView(lvCategory, model.rows(List::Category), m_host->menuImages());
}

void CategoryPage::cboCatsClick()
{
    m_host->act([&] { m_host->model().cboCatsClick(cboCats->currentIndex()); });
}

void CategoryPage::btnDeleteClick()
{
    m_host->deleteSelectedRows(List::Category);
}

void CategoryPage::btnAddFilesClick()
{
    // Checked before the file chooser opens, so the user is not asked for files that have no
    // category to go to.
    if (m_host->model().shownCategory < 0)
        return;
    m_host->addFiles(List::Category);
}

void CategoryPage::btnCheckItemsClick()
{
    m_host->removeMissing(List::Category);
}

void CategoryPage::btnDividerClick()
{
    // Stays -1 when the model reports an error before returning the new divider's row.
    int row = -1;
    m_host->act([&] { row = m_host->model().appendDivider(List::Category); });
    // Must follow act(), since the refresh fills the table again and the new row is not in it
    // before that.
    selectOnly(lvCategory, row);
    lvCategory->setFocus();
}

void CategoryPage::btnCatMoveUpClick()
{
    m_host->moveSelectedRow(List::Category, -1);
}

void CategoryPage::btnCatMoveDownClick()
{
    m_host->moveSelectedRow(List::Category, 1);
}

void CategoryPage::cboMoveChange()
{
    // Only the first selected row is moved, even if several are selected; with none selected the
    // choice does nothing.
    const int row = firstOrNone(selectedRows(lvCategory));
    if (row < 0)
        return;
    // The target is passed by its caption, not by its index in the box.
    const QString target = cboMove->currentText();
    lvCategory->setFocus();
    m_host->act([&] { m_host->model().moveRowToCategory(row, target); });
}

void CategoryPage::btnEditItemClick()
{
    // The true lets an item whose command is a script open in the script editor instead of the
    // entry form.
    m_host->editItem(List::Category, true);
}

void CategoryPage::lvCategoryDblClick()
{
    m_host->editItem(List::Category, true);
}

void CategoryPage::btnAddItemClick()
{
    // The false leaves the focus where it is after the item is added, instead of moving it to the
    // table.
    m_host->addItem(List::Category, false);
}

void CategoryPage::btnAddDirectoryClick()
{
    m_host->addDirectory(List::Category);
}

void CategoryPage::btnAddApplicationClick()
{
    // As files added from the file chooser: the ".desktop" files are the
    // commands, their names the captions.
    if (m_host->model().shownCategory < 0)
        return;
    // The chooser runs outside act(), so the pages are refreshed once, after the choice has been
    // made.
    const QStringList files = m_host->dialogs().chooseApplications(true);
    lvCategory->setFocus();
    m_host->act([&] { m_host->model().addFileRows(List::Category, files); });
}
