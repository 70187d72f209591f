#pragma once

#include "gui/configdlg/configpagehost.h"

#include <QCoreApplication>

class QComboBox;
class QTableWidget;
class QToolButton;
class QWidget;

// The category contents page: the items of the category chosen in its box,
// added one by one, from files, a folder or installed applications, edited,
// moved within the category or to another one, checked and deleted.
class CategoryPage {
    Q_DECLARE_TR_FUNCTIONS(TfrmDLGConfig)
public:
    QComboBox *cboCats = nullptr;
    QToolButton *btnDelete = nullptr;
    QToolButton *btnAddFiles = nullptr;
    QToolButton *btnCheckItems = nullptr;
    QToolButton *btnDivider = nullptr;
    QToolButton *btnCatMoveUp = nullptr;
    QToolButton *btnCatMoveDown = nullptr;
    QToolButton *btnEditItem = nullptr;
    QToolButton *btnAddItem = nullptr;
    QToolButton *btnAddDirectory = nullptr;
    QToolButton *btnAddApplication = nullptr;
    QComboBox *cboMove = nullptr;
    QTableWidget *lvCategory = nullptr;

    void cboCatsClick();
    void btnDeleteClick();
    void btnAddFilesClick();
    void btnCheckItemsClick();
    void btnDividerClick();
    void btnCatMoveUpClick();
    void btnCatMoveDownClick();
    void cboMoveChange();
    void btnEditItemClick();
    void lvCategoryDblClick();
    void btnAddItemClick();
    void btnAddDirectoryClick();
    void btnAddApplicationClick();

protected:
    QWidget *createCategoryPage(ConfigPageHost &host);
    void showCategoryContents(const ConfigDialogModel &model);

private:
    using List = ConfigDialogModel::List;
    ConfigPageHost *m_host = nullptr;
};
