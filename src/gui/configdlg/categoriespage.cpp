/*
 * Builds the page that edits the category list and turns its buttons into model actions. A name
 * typed in the field goes to the model by the Enter key, the field's own button or the tool bar,
 * all ending in txtCatButtonClick(). Every change runs inside the host's act(), whose refresh
 * calls showCategories() before control returns here. Handlers therefore set the selected row
 * after act(), not within it.
 */
#include "gui/configdlg/categoriespage.h"

#include "core/app/fileimages.h"
#include "gui/common/dialogrows.h"
#include "gui/configdlg/pagecontrols.h"
#include "gui/resources/menuimages.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

QWidget *CategoriesPage::createCategoriesPage(ConfigPageHost &host)
{
    m_host = &host;
    const MenuImageList &pictures = host.menuImages();
    QWidget *pg = configPage(QStringLiteral("pgCategories"));
    QVBoxLayout *layout = pageLayout(pg, tr("Categories"));

    txtCat = namedControl<QLineEdit>(pg, QStringLiteral("txtCat"), tr("Category name"));
    txtCat->setPlaceholderText(tr("Type a category name, then press Enter or an Add button"));
    // A second way to add, drawn inside the field itself; it shares its handler with the tool
    // bar's add button.
    QAction *add = txtCat->addAction(pictures.icon(images::OpenFolder), QLineEdit::TrailingPosition);
    add->setObjectName(QStringLiteral("txtCatButton"));
    add->setToolTip(tr("Add to categories"));
    // The field draws the action as a button of its own: it gets the hint
    // and a name for the accessibility bus too.
    for (QToolButton *button : txtCat->findChildren<QToolButton *>()) {
        button->setToolTip(add->toolTip());
        button->setAccessibleName(add->toolTip());
    }
    QObject::connect(add, &QAction::triggered, pg, [this] { txtCatButtonClick(); });
    QObject::connect(txtCat, &QLineEdit::returnPressed, pg, [this] { txtCatKeyPress(); });
    layout->addWidget(txtCat);

    const ToolAction actions[] = {
        {&btnAddCategory, "btnAddCategory", QT_TRANSLATE_NOOP("ConfigToolBar", "Add to categories"),
         images::OpenFolder, [this] { txtCatButtonClick(); }},
        {&ToolButton1, "ToolButton1", QT_TRANSLATE_NOOP("ConfigToolBar", "Delete selected from categories"),
         images::Exit, [this] { ToolButton1Click(); }},
        {&ToolButton4, "ToolButton4",
         QT_TRANSLATE_NOOP("ConfigToolBar", "Sort category list (Removes dividers!)"), images::RebuildMenu,
         [this] { ToolButton4Click(); }},
        {&ToolButton13, "ToolButton13", QT_TRANSLATE_NOOP("ConfigToolBar", "Move selected entry Up"),
         images::Generic, [this] { ToolButton13Click(); }},
        {&ToolButton14, "ToolButton14", QT_TRANSLATE_NOOP("ConfigToolBar", "Move selected entry Down"),
         images::Generic, [this] { ToolButton14Click(); }},
        {&ToolButton16, "ToolButton16", QT_TRANSLATE_NOOP("ConfigToolBar", "Insert divider"), images::Divider,
         [this] { ToolButton16Click(); }},
    };
    QToolBar *bar = toolBar(pictures, QString(), actions);
    // The arrows can be set only now: the button members are null until toolBar() has made the
    // buttons from the table above.
    ToolButton13->setArrowType(Qt::UpArrow);
    ToolButton14->setArrowType(Qt::DownArrow);
    layout->addWidget(bar);

    lbCats = namedControl<QListWidget>(pg, QStringLiteral("lbCats"), tr("Categories"));
    layout->addWidget(lbCats, 1);
    return pg;
}

void CategoriesPage::showCategories(const ConfigDialogModel &model)
{
    QStringList listed;
    for (int i = 0; i < lbCats->count(); ++i)
        listed << lbCats->item(i)->text();
    // An unchanged list is left as it is, which keeps its selection and scroll position.
    if (listed != model.categories) {
        const int selectedCategory = lbCats->currentRow();
        lbCats->clear();
        lbCats->addItems(model.categories);
        // Keeps the row number within the new list: with row 4 current and five entries cut to
        // four, qMin(4, 3) selects row 3. An emptied list gives -1, no current row.
        lbCats->setCurrentRow(qMin(selectedCategory, int(lbCats->count()) - 1));
    }
}

void CategoriesPage::txtCatButtonClick()
{
    // The field is cleared only when the model accepts the name; after a refusal or a reported
    // error the text stays to be corrected.
    m_host->act([&] {
        if (m_host->model().addCategory(txtCat->text()))
            txtCat->clear();
    });
}

void CategoriesPage::txtCatKeyPress()
{
    txtCatButtonClick();
}

void CategoriesPage::ToolButton1Click()
{
    const int row = lbCats->currentRow();
    // A list can have a current row that is not selected. Both are required, so that no entry goes
    // without being visibly marked.
    if (row < 0 || !lbCats->currentItem()->isSelected())
        return;
    // deleteCategory() returns text that goes into the name field, from where it can be changed
    // and added again.
    m_host->act([&] { txtCat->setText(m_host->model().deleteCategory(row)); });
    // showCategories() has just restored a current row, so it is cleared here; a second click then
    // deletes nothing until the user selects again.
    lbCats->setCurrentRow(-1);
}

void CategoriesPage::ToolButton4Click()
{
    m_host->act([&] { m_host->model().sortCategories(); });
    lbCats->setCurrentRow(-1);
}

void CategoriesPage::ToolButton13Click()
{
    int row = selectedEntry(lbCats);
    // The capture by reference brings the row to select out of the action; after a reported error
    // it still holds the row selected before.
    m_host->act([&] { row = m_host->model().moveCategory(row, -1); });
    lbCats->setCurrentRow(row);
}

void CategoriesPage::ToolButton14Click()
{
    int row = selectedEntry(lbCats);
    m_host->act([&] { row = m_host->model().moveCategory(row, 1); });
    lbCats->setCurrentRow(row);
}

void CategoriesPage::ToolButton16Click()
{
    // Read before act(), because the refresh after the action may change the selection.
    const int row = selectedEntry(lbCats);
    m_host->act([&] { m_host->model().insertCategoryDivider(row); });
    lbCats->setCurrentRow(-1);
}
