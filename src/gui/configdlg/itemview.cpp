#include "gui/configdlg/itemview.h"

#include "core/common/translation.h"

#include "gui/resources/itemicons.h"
#include "gui/resources/menuimages.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>

void keepSelectionVisible(QAbstractItemView *view)
{
    QPalette palette = view->palette();
    palette.setBrush(QPalette::Inactive, QPalette::Highlight,
                     palette.brush(QPalette::Active, QPalette::Highlight));
    palette.setBrush(QPalette::Inactive, QPalette::HighlightedText,
                     palette.brush(QPalette::Active, QPalette::HighlightedText));
    view->setPalette(palette);
}

QTableWidget *createItemView(const QString &name, const QString &accessibleName, QWidget *parent)
{
    auto *view = new QTableWidget(0, 4, parent);
    view->setObjectName(name);
    view->setAccessibleName(accessibleName);
    view->setHorizontalHeaderLabels({Tr("ItemView", "Command"), Tr("ItemView", "Parameters"),
                                     Tr("ItemView", "Caption"), Tr("ItemView", "Form")});
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    // Fitting the columns measures the rows on screen and a few hundred
    // more, not every row of a long list.
    view->horizontalHeader()->setResizeContentsPrecision(300);
    view->setShowGrid(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Its frame is where the focus shows; Tab leaves the list (the arrows
    // move within it), so the keyboard can pass it.
    view->setTabKeyNavigation(false);
    view->setIconSize(QSize(MenuImageList::kSize, MenuImageList::kSize));
    view->setWordWrap(false);
    keepSelectionVisible(view);
    return view;
}

void fillItemView(QTableWidget *view, const std::vector<ItemRow> &rows, const MenuImageList &images)
{
    view->clearSelection();
    view->setRowCount(int(rows.size()));
    const QBrush notRunText = view->palette().brush(QPalette::Disabled, QPalette::Text);
    const QString notRunWhy = QCoreApplication::translate(
        "ItemView", "Not run: the line has fewer than three fields (command|parameters|caption). It is kept "
                    "as it is until you edit it.");
    for (int r = 0; r < int(rows.size()); ++r) {
        const LaunchItem &item = rows[size_t(r)].item;
        const bool notRun = rows[size_t(r)].notRun();
        const QString fields[] = {item.command, item.parameters, item.caption, item.form};
        for (int column = 0; column < 4; ++column) {
            QTableWidgetItem *cell = view->item(r, column);
            if (!cell) {
                cell = new QTableWidgetItem;
                view->setItem(r, column, cell);
            }
            cell->setText(fields[column]);
            // Rows are filled again in place: a row that runs now loses the marks.
            cell->setData(Qt::ForegroundRole, notRun ? QVariant(notRunText) : QVariant());
            cell->setToolTip(notRun ? notRunWhy : QString());
            cell->setData(Qt::AccessibleDescriptionRole, notRun ? QVariant(notRunWhy) : QVariant());
        }
        view->item(r, 0)->setIcon(itemIcon(images, item.command, rows[size_t(r)].image));
    }
    fitColumns(view);
}

void fitColumns(QTableWidget *view)
{
    // Each column as wide as its contents, but a long path or parameter
    // line may not push the caption and form columns out of sight.
    const int widest = qMax(view->fontMetrics().averageCharWidth() * 40, 120);
    QHeaderView *header = view->horizontalHeader();
    for (int column = 0; column < view->columnCount(); ++column) {
        const int wanted = qMax(static_cast<QAbstractItemView *>(view)->sizeHintForColumn(column),
                                header->sectionSizeHint(column));
        view->setColumnWidth(column, qMin(wanted, widest));
    }
}

QList<int> selectedRows(const QTableWidget *view)
{
    QList<int> rows;
    for (const QModelIndex &index : view->selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

void selectOnly(QTableWidget *view, int row)
{
    view->clearSelection();
    if (row >= 0 && row < view->rowCount()) {
        view->selectRow(row);
        view->setCurrentCell(row, 0, QItemSelectionModel::NoUpdate);
    }
}
