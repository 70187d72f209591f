#pragma once

#include "core/configdlg/itemrow.h"

#include <QList>

#include <vector>

class MenuImageList;
class QAbstractItemView;
class QTableWidget;
class QWidget;

// The views of launch items on the dialog's pages: a report with grid
// lines, whole rows selected, several at once, read-only, no border, the
// columns "Command", "Parameters", "Caption" and "Form". `accessibleName`
// is what a screen reader says for the list, in the user's language.
QTableWidget *createItemView(const QString &name, const QString &accessibleName, QWidget *parent);
// The selection stays visible while another control has the focus.
void keepSelectionVisible(QAbstractItemView *view);
// Shows the rows, the command's picture in the first column, and fits the
// columns to them; rows the runner skips greyed, with a tooltip saying why.
void fillItemView(QTableWidget *view, const std::vector<ItemRow> &rows, const MenuImageList &images);
// Sizes each column to its contents, a very long one kept short enough that
// the other columns stay in view.
void fitColumns(QTableWidget *view);
// The selected rows, in row order.
QList<int> selectedRows(const QTableWidget *view);
// Makes `row` the only selected row (none for -1).
void selectOnly(QTableWidget *view, int row);
