#pragma once

#include "core/launchers/launchertree.h"

#include <QStringList>
#include <QWidget>

#include <vector>

class DialogService;
class LaunchHost;
class MenuImageList;
class Platform;
class QIcon;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class DropDownBox;
class LauncherRow;
class TrayWindows;
struct LaunchRules;

// What the launcher window reads each time it is set up.
struct LauncherSettings {
    QString configFile;
    bool launchOnSingle = false; // as read at start-up
};

// The launcher window: a borderless panel at the bottom right of the screen
// with the categories as a tree and shortcuts to the common folders, the
// drives and the configuration. It is made once, hidden when something was
// launched or the program loses the focus, and rebuilt on every show.
class TfrmLaunch final : public QWidget {
    Q_OBJECT
public:
    TfrmLaunch(Platform &platform, LaunchHost &host, DialogService &dialogs, TrayWindows &windows,
               const MenuImageList &images, QWidget *parent = nullptr);

    // Sets the window up afresh, places it and brings it to the front.
    void ShowLauncherWindow(const LauncherSettings &settings, const QPoint &pointerPosition,
                            const QRect &iconArea = QRect());

    void FormCreate();
    void BuildLauncherTree();
    void FormShow();
    void FormDeactivate();
    void tvLauncherClick(QTreeWidgetItem *node);
    void tvLauncherDblClick(QTreeWidgetItem *node);
    void cboDrivesDropDown();
    void cboDrivesChange(int index);
    void ConfigureClick();
    void txtFilterChange(const QString &text);

    QLabel *lblTitle = nullptr;
    QLineEdit *txtFilter = nullptr; // find as you type: the tree shows the matching items
    QTreeWidget *tvLauncher = nullptr;
    QWidget *pnlCommonFolders = nullptr;
    DropDownBox *cboDrives = nullptr;
    LauncherRow *rowConfigure = nullptr;
    QPushButton *btnClose = nullptr;
    std::vector<LauncherRow *> folderRows; // as commonFolderRows() lists them
    QStringList ItemLines;

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void launchNode(QTreeWidgetItem *node, const LaunchRules &rules);
    void showSelectedImage(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    QTreeWidgetItem *makeNode(const LauncherNode &node) const;
    QIcon nodeIcon(int line, int image) const;
    void fillCategory(QTreeWidgetItem *category);
    void showTree();

    Platform &m_platform;
    LaunchHost &m_host;
    DialogService &m_dialogs;
    TrayWindows &m_windows;
    const MenuImageList &m_images;
    LauncherSettings m_settings;
    LauncherTree m_tree;                   // as built from the configuration
    std::vector<FilterText> m_filterTexts; // of m_tree's items, made at the first letter typed
    LauncherTree m_shown;                  // what the tree shows; a category's items are made when it opens
    QPoint m_pointer;
    QRect m_iconArea; // the tray icon clicked, when known
};
