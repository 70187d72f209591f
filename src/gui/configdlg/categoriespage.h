#pragma once

#include "gui/configdlg/configpagehost.h"

#include <QCoreApplication>

class QLineEdit;
class QListWidget;
class QToolButton;
class QWidget;

// The categories page: the list of categories, typed in, deleted, sorted,
// moved and divided; each change writes the category list at once.
class CategoriesPage {
    Q_DECLARE_TR_FUNCTIONS(TfrmDLGConfig)
public:
    QLineEdit *txtCat = nullptr;
    QToolButton *btnAddCategory = nullptr;
    QToolButton *ToolButton1 = nullptr;  // delete
    QToolButton *ToolButton4 = nullptr;  // sort
    QToolButton *ToolButton13 = nullptr; // up
    QToolButton *ToolButton14 = nullptr; // down
    QToolButton *ToolButton16 = nullptr; // divider
    QListWidget *lbCats = nullptr;

    void txtCatButtonClick();
    void txtCatKeyPress();
    void ToolButton1Click();
    void ToolButton4Click();
    void ToolButton13Click();
    void ToolButton14Click();
    void ToolButton16Click();

protected:
    QWidget *createCategoriesPage(ConfigPageHost &host);
    void showCategories(const ConfigDialogModel &model);

private:
    ConfigPageHost *m_host = nullptr;
};
