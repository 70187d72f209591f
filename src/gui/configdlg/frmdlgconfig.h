#pragma once

#include "core/configdlg/configdialogmodel.h"
#include "core/dialogs/dialogservice.h"
#include "gui/common/scriptediting.h"
#include "gui/configdlg/autoformspage.h"
#include "gui/configdlg/categoriespage.h"
#include "gui/configdlg/categorypage.h"
#include "gui/configdlg/configpagehost.h"
#include "gui/configdlg/launcherformspage.h"
#include "gui/configdlg/optionspage.h"
#include "gui/configdlg/runlistpages.h"

#include <QWidget>

#include <functional>

class MenuImageList;
class Platform;
class QDialog;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTreeWidget;

// The configuration dialog: a page selector beside one page per subject.
// It keeps no pending edits: each action writes the configuration file at
// once (through ConfigDialogModel), and closing it writes all pages once
// more and rebuilds the tray menu. Created hidden at start-up and kept.
//
// Each page is a class of its own that builds its controls, wires them to
// the model and shows the model; the dialog is the pages put together, so
// every control is reached by its name from the dialog. The pages act
// through the dialog (ConfigPageHost): one error, notice and repaint path.
class TfrmDLGConfig final : public QWidget,
                            public CategoriesPage,
                            public CategoryPage,
                            public OptionsPage,
                            public RunListPages,
                            public LauncherFormsPage,
                            public AutoFormsPage,
                            private ConfigPageHost {
    Q_OBJECT
public:
    TfrmDLGConfig(Platform &platform, DialogService &dialogs, const MenuImageList &images,
                  const QString &configFile, QWidget *parent = nullptr);

    ConfigDialogModel &model() override { return m_model; }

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
    // The add-files chooser of the list pages.
    const FileChoice dlgAdd{QStringLiteral("dlgAdd"), tr("Add File to Categories Content"),
                            tr("Any File (*)"), QString()};

    void FormCreate();
    void SaveAllPages() override;
    void SaveCategoryList();
    void RefreshCategoryBoxes();
    void tvSelectorClick();
    void OKButtonClick();
    void FormDropFiles(const QStringList &files);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    using List = ConfigDialogModel::List;

    void createSelector();

    DialogService &dialogs() override { return m_dialogs; }
    const MenuImageList &menuImages() const override { return m_images; }
    void act(const std::function<void()> &action) override;
    void rebuildTrayMenu() override;
    void showModel();
    QTableWidget *view(List list) const;

    void addItem(List list, bool focusAfter) override;
    void editItem(List list, bool opensScripts) override;
    void addDirectory(List list) override;
    void deleteSelectedRows(List list) override;
    void moveSelectedRow(List list, int step) override;
    void addFiles(List list) override;
    void removeMissing(List list) override;

    Platform &m_platform;
    DialogService &m_dialogs;
    const MenuImageList &m_images;
    ConfigDialogModel m_model;
};
