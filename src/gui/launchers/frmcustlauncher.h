#pragma once

#include <QPointF>
#include <QWidget>

class DialogService;
class LaunchHost;
class MenuImageList;
class Platform;
class QFrame;
class QLabel;
class QMenu;
class QToolButton;
class TrayWindows;
struct LaunchRules;

// The services a launcher form works with, shared by every open form.
struct LauncherFormServices {
    Platform &platform;
    LaunchHost &host; // launches reach the script runner and other forms through it
    DialogService &dialogs;
    TrayWindows &windows;
    const MenuImageList &images;
    const QString &configFile; // read whenever the form is built or saved
};

// A launcher form: a small borderless window of buttons, each launching one
// item, with a caption bar to drag it by and to close, reload or open its
// menu. Its place is written back to its section when the user has dragged
// it, as they drop it (and again as it closes). A form the user did not move
// keeps its saved place, wherever the window manager put the window: a
// desktop that places windows itself must not overwrite the user's place.
// Closing frees the window.
class TfrmCustLauncher final : public QWidget {
    Q_OBJECT
public:
    explicit TfrmCustLauncher(const LauncherFormServices &services, QWidget *parent = nullptr);

    // Fills the window from the section "Form_" + name (everything, the saved
    // place included) and shows it. Raises AppError when the section holds a
    // value that cannot be read.
    void BuildLauncherForm(const QString &name);
    // Writes the window's top and left to its section, when the user moved
    // the window to a place the program can see.
    void SaveFormPosition();
    // False once a build found nothing to show (a count of 0) and closed it.
    bool closing() const { return m_closing; }

    void btnCloseClick();
    void btnRefreshClick();
    void btnMenuClick();
    void formButtonClick(const QString &hint);
    void popupEntryClick(const QString &hint);

    QString LauncherName;
    QFrame *pnlCaption = nullptr;
    QLabel *stCaption = nullptr;
    QToolButton *btnClose = nullptr;
    QToolButton *btnRefresh = nullptr;
    QToolButton *btnMenu = nullptr;
    QWidget *pnlButtons = nullptr;
    QMenu *popCustom = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void renewObjectName();
    void launch(const QString &hint, const LaunchRules &rules);
    QToolButton *captionButton(const QString &name, int image, const QString &hint);

    const LauncherFormServices &m_services;
    bool m_dragging = false;
    QPointF m_dragStart;        // where the drag began, within the caption text
    bool m_movedByUser = false; // dragged since its place was last saved
    bool m_closing = false;
};
