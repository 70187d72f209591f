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
class QLabel;
class QPushButton;
class QScrollBar;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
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
    // Run-list pages.
    QTableWidget *lvStartUp = nullptr;
    QToolButton *btnDeleteStartupItem = nullptr;
    QToolButton *btnMoveStartUpItemUp = nullptr;
    QToolButton *btnMoveStartupItemDown = nullptr;
    QToolButton *btnEditStartupItem = nullptr;
    QToolButton *btnAddStartUpItem = nullptr;
    QTableWidget *lvShutDown = nullptr;
    QToolButton *btnDelete2 = nullptr;
    QToolButton *btnCatMoveUp2 = nullptr;
    QToolButton *btnCatMoveDown2 = nullptr;
    QToolButton *btnEditItem2 = nullptr;
    QToolButton *btnAddItem2 = nullptr;
    QTableWidget *lvHourly = nullptr;
    QToolButton *btnDeleteHourly = nullptr;
    QToolButton *btnCatMoveUpHourly = nullptr;
    QToolButton *btnCatMoveDown3 = nullptr;
    QToolButton *btnAddFilesHourly = nullptr;
    QToolButton *btnCheckItemsHourly = nullptr;
    QToolButton *btnEditItemHourly = nullptr;
    QToolButton *btnAddItemHourly = nullptr;
    QToolButton *btnAddDirectoryHourly = nullptr;
    // Launcher-forms page.
    QComboBox *cboForms = nullptr;
    QToolButton *ToolButton23 = nullptr; // save
    QToolButton *ToolButton31 = nullptr; // new form
    QToolButton *ToolButton32 = nullptr; // delete form
    QTabWidget *pcForms = nullptr;
    QToolButton *ToolButton10 = nullptr; // add button
    QToolButton *ToolButton15 = nullptr; // edit button
    QToolButton *ToolButton21 = nullptr; // delete buttons
    QTableWidget *lvForms = nullptr;
    QLineEdit *txtFormCaption = nullptr;
    QSpinBox *seWidth = nullptr;
    QScrollBar *sbFormWidth = nullptr;
    QCheckBox *chkFormStayOnTop = nullptr;
    QCheckBox *chkFormShowInTaskBar = nullptr;
    QCheckBox *chkFormShowMenuButton = nullptr;
    QCheckBox *chkFormShowCloseButton = nullptr;
    QCheckBox *chkFormShowReloadButton = nullptr;
    QCheckBox *chkFormHideCaptionBar = nullptr;
    QCheckBox *chkFormFlatButtons = nullptr;
    QSpinBox *seFormButtonHeight = nullptr;
    QScrollBar *sbButtonHeight = nullptr;
    QToolButton *cbBackGround = nullptr;
    QToolButton *cbForeColor = nullptr;
    QToolButton *cbCaptionBackground = nullptr;
    QToolButton *cbCaptionForeColor = nullptr;
    QSpinBox *seFormFontSize = nullptr;
    QLabel *stFormsNotice = nullptr;
    // Auto-open page.
    QToolButton *btnDeleteAutoForm = nullptr;
    QToolButton *btnMoveAutoFormUp = nullptr;
    QToolButton *btnMoveAutoFormDown = nullptr;
    QToolButton *btnAddAutoForm = nullptr;
    QComboBox *cboAutoFormSelect = nullptr;
    QToolButton *ToolButton35 = nullptr; // check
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

    void btnDeleteStartupItemClick();
    void btnMoveStartUpItemUpClick();
    void btnMoveStartupItemDownClick();
    void btnEditStartupItemClick();
    void btnAddStartUpItemClick();
    void btnDelete2Click();
    void btnCatMoveUp2Click();
    void btnCatMoveDown2Click();
    void btnEditItem2Click();
    void btnAddItem2Click();
    void btnDeleteHourlyClick();
    void btnCatMoveUpHourlyClick();
    void btnCatMoveDown3Click();
    void btnAddFilesHourlyClick();
    void btnCheckItemsHourlyClick();
    void btnEditItemHourlyClick();
    void lvHourlyDblClick();
    void btnAddItemHourlyClick();
    void btnAddDirectoryHourlyClick();

    void cboFormsClick();
    void ToolButton23Click();
    void ToolButton31Click();
    void ToolButton32Click();
    void ToolButton10Click();
    void ToolButton15Click();
    void ToolButton21Click();
    void txtFormCaptionChange();
    void chkFormStayOnTopClick();
    void chkFormHideCaptionBarClick();
    void sbFormWidthChange();
    void seWidthEditingDone();
    void sbButtonHeightChange();
    void seFormButtonHeightEditingDone();
    // A colour button: the system colour chooser, then the save.
    void colorButtonClick(QToolButton *button);

    void cboAutoFormSelectClick();
    void btnAddAutoFormClick();
    void btnDeleteAutoFormClick();
    void btnMoveAutoFormUpClick();
    void btnMoveAutoFormDownClick();
    void ToolButton35Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    using List = ConfigDialogModel::List;

    QWidget *createCategoriesPage();
    QWidget *createCategoryPage();
    QWidget *createOptionsPage();
    QWidget *createListPage(const QString &name, const QString &header, QTableWidget *view, QWidget *toolBar);
    QWidget *createFormsPage();
    QWidget *createFormContentTab();
    QWidget *createFormSettingsTab();
    QWidget *createFormStyleTab();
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
    // The delete, move, add-files and existence-check actions of the list pages.
    void deleteSelectedRows(List list);
    void moveSelectedRow(List list, int step);
    void addFiles(List list);
    void removeMissing(List list);

    // The launcher-form controls show the model's form; while they are set
    // from it, their changes save nothing.
    void showForm();
    // The controls' values into the model, then every page saved.
    void saveFormControls();
    qint32 &colorOf(QToolButton *button);
    bool m_showingForm = false;

    Platform &m_platform;
    DialogService &m_dialogs;
    const MenuImageList &m_images;
    ConfigDialogModel m_model;
};
