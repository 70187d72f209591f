#pragma once

#include "gui/editor/helpbrowser.h"

#include <QDialog>

class DesktopShell;
class QPushButton;

// The help viewer: one local HTML page at a time. Links to other pages load
// them in place (there is no history); web and mail links go to the
// desktop's browser or mail program; a link to a file that does not exist
// leaves the page as it is.
class TfrmDLGHTMLViewer final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDLGHTMLViewer(DesktopShell &shell, QWidget *parent = nullptr);
    ~TfrmDLGHTMLViewer() override;

    // Shows the page if the file exists; otherwise keeps the page shown.
    void LoadHTMLPage(const QString &path);

    QString CurrentFile; // the page shown; its folder is the base of its addresses
    HelpBrowser *htmViewer = nullptr;
    QPushButton *btnClose = nullptr;

    // A picture or style sheet of the page: the file's content, or nothing.
    QVariant HTMLGetImageX(int type, const QString &address) const;
    void htmViewerHotClick(const QUrl &link);

private:
    DesktopShell &m_shell;
};

// Opens the viewer on a page, titled `title`, and returns when it is closed.
void ShowHTMLHelp(DesktopShell &shell, const QString &path, const QString &title);
