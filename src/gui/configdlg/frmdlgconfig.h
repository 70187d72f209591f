#pragma once

#include "core/configdlg/configdialogmodel.h"
#include "core/dialogs/dialogservice.h"
#include "gui/configdlg/scriptediting.h"

#include <QWidget>

#include <functional>

class MenuImageList;
class Platform;
class QCheckBox;
class QComboBox;
class QDialog;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QToolButton;
class QTreeWidget;

// The configuration dialog: a page selector beside one page per subject.
// It keeps no pending edits: each action writes the configuration file at
// once (through ConfigDialogModel), and closing it writes all pages once
// more and rebuilds the tray menu. Created hidden at start-up and kept.
class TfrmDLGConfig final : public QWidget {
    Q_OBJECT
public:
    TfrmDLGConfig(Platform &platform, DialogService &dialogs, const MenuImageList &images,
                  const QString &configFile, QWidget *parent = nullptr);

    ConfigDialogModel &model() { return m_model; }

    // Rebuilds the tray menu when the dialog closes.
    std::function<void()> buildTrayMenu;
    // Opens the script editor; empty while the program has none.
    EditScript editScript;
    // Runs a modal sub-dialog and gives its result; tests answer it.
    std::function<int(QDialog &)> execDialog;

    // Shows the window, loaded afresh, at the first page.
    void showConfiguration();

    QTreeWidget *tvSelector = nullptr;
    QStackedWidget *nbConfig = nullptr;
    QPushButton *OKButton = nullptr;
    // Categories page.
    QLineEdit *txtCat = nullptr;
    QToolButton *btnAddCategory = nullptr;
    QToolButton *ToolButton1 = nullptr;  // delete
    QToolButton *ToolButton4 = nullptr;  // sort
    QToolButton *ToolButton13 = nullptr; // up
    QToolButton *ToolButton14 = nullptr; // down
    QToolButton *ToolButton16 = nullptr; // divider
    QListWidget *lbCats = nullptr;
    // Category contents page.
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
    // Options page.
    QCheckBox *chkNotifications = nullptr;
    QCheckBox *chkEnableStartUp = nullptr;
    QCheckBox *chkEnableShutDown = nullptr;
    QCheckBox *chkEnableAutoForms = nullptr;
    QComboBox *cboLaunchOn = nullptr;
    QCheckBox *chkLauncherCommonFolders = nullptr;
    // Run-list and launcher-form pages.
    QTableWidget *lvStartUp = nullptr;
    QTableWidget *lvShutDown = nullptr;
    QTableWidget *lvHourly = nullptr;
    QComboBox *cboForms = nullptr;
    QComboBox *cboAutoFormSelect = nullptr;
    QListWidget *lbAutoForms = nullptr;
    // The add-files chooser of the list pages.
    const FileChoice dlgAdd{QStringLiteral("dlgAdd"), QStringLiteral("Add File to Categories Content"),
                            QStringLiteral("Any File (*)"), QString()};

    void FormCreate();
    void SaveAllPages();
    void SaveCategoryList();
    void RefreshCategoryBoxes();
    void tvSelectorClick();
    void cboCatsClick();
    void OKButtonClick();

    void txtCatButtonClick();
    void txtCatKeyPress();
    void ToolButton1Click();
    void ToolButton4Click();
    void ToolButton13Click();
    void ToolButton14Click();
    void ToolButton16Click();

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
    void FormDropFiles(const QStringList &files);
    void chkNotificationsClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    using List = ConfigDialogModel::List;

    QWidget *createCategoriesPage();
    QWidget *createCategoryPage();
    QWidget *createOptionsPage();
    QWidget *createListPage(const QString &name, const QString &header, QTableWidget *view);
    QWidget *createFormsPage();
    QWidget *createAutoFormsPage();
    void createSelector();

    // Runs an action of the model; an error of the store is reported and
    // the action stops there. The views show the model afterwards.
    void act(const std::function<void()> &action);
    void showModel();
    QTableWidget *view(List list) const;

    // The add-item, edit-item and add-directory actions of the list pages.
    void addItem(List list, bool focusAfter);
    void editItem(List list, bool opensScripts);
    void addDirectory(List list);

    Platform &m_platform;
    DialogService &m_dialogs;
    const MenuImageList &m_images;
    ConfigDialogModel m_model;
};
