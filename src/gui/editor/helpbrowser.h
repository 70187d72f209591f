#pragma once

#include <QTextBrowser>

class TfrmDLGHTMLViewer;

// The page view of the help viewer: pictures and style sheets come from
// the viewer, which finds them beside the page shown.
class HelpBrowser final : public QTextBrowser {
    Q_OBJECT
public:
    HelpBrowser(TfrmDLGHTMLViewer &viewer, QWidget *parent);
    QVariant loadResource(int type, const QUrl &name) override;

    // The address as written on the page: QUrl keeps a "\" only as "%5C".
    static QString writtenAddress(const QUrl &url);

private:
    TfrmDLGHTMLViewer &m_viewer;
};
