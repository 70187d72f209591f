/*
 * Shows local HTML help pages in a window and follows their links. LoadHTMLPage decodes a file and
 * hands it to the browser; HTMLGetImageX supplies pictures and style sheets, and htmViewerHotClick
 * decides where a clicked link leads. Both resolve addresses against CurrentFile, so it has to
 * name the page on display. Web links go to the desktop shell instead of being loaded here.
 */
#include "gui/editor/frmdlghtmlviewer.h"

#include "core/editor/helplinks.h"
#include "platform/desktopshell.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QStringDecoder>
#include <QVBoxLayout>

namespace {

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TfrmDLGHTMLViewer::TfrmDLGHTMLViewer(DesktopShell &shell, QWidget *parent) : QDialog(parent), m_shell(shell)
{
    setObjectName(QStringLiteral("frmDLGHTMLViewer"));
    setWindowTitle(tr("HTML Viewer"));
    // A window of its own on the task bar, with close and maximise boxes.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    resize(800, 608);

    htmViewer = new HelpBrowser(*this, this);
    htmViewer->setObjectName(QStringLiteral("htmViewer"));
    htmViewer->setAccessibleName(tr("Help page"));
    // Stops the browser from loading links by itself; anchorClicked is still emitted, and
    // htmViewerHotClick handles it.
    htmViewer->setOpenLinks(false);
    QFont font = htmViewer->font();
    font.setPointSize(12);
    htmViewer->document()->setDefaultFont(font);
    htmViewer->document()->setDefaultStyleSheet(
        QStringLiteral("pre, code, tt, kbd { font-family: 'Courier New', monospace; }"));
    connect(htmViewer, &QTextBrowser::anchorClicked, this, &TfrmDLGHTMLViewer::htmViewerHotClick);

    auto *buttons = new QDialogButtonBox(this);
    btnClose = buttons->addButton(QDialogButtonBox::Close);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(htmViewer, 1);
    layout->addWidget(buttons);
}

TfrmDLGHTMLViewer::~TfrmDLGHTMLViewer()
{
    // The dialog hides itself on the way out, after this class's members
    // are gone; the page view must not call back into them then.
    delete htmViewer;
}

void TfrmDLGHTMLViewer::LoadHTMLPage(const QString &path)
{
    const QFileInfo info(path);
    // A missing file or a folder leaves both the shown page and CurrentFile as they were.
    if (!info.isFile())
        return;
    // Set before setHtml, since addresses inside the new page are relative to it. The absolute
    // form keeps them valid if the working directory changes.
    CurrentFile = info.absoluteFilePath();
    const QByteArray bytes = fileContent(CurrentFile);
    // The decoder is picked from a byte order mark or the charset the page declares. If Qt has no
    // decoder for that charset, the bytes are read as UTF-8.
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    const QString html = decoder.isValid() ? decoder.decode(bytes) : QString::fromUtf8(bytes);
    htmViewer->setHtml(html);
}

QVariant TfrmDLGHTMLViewer::HTMLGetImageX(int type, const QString &address) const
{
    // Only existing local files are served. For a web address or a missing file the empty variant
    // means there is no such resource, so nothing is fetched from the network.
    const HelpTarget target = resolveHelpAddress(CurrentFile, address);
    if (target.kind != HelpTarget::Kind::File || !QFileInfo(target.path).isFile())
        return {};
    if (type == QTextDocument::ImageResource) {
        QImage image(target.path);
        return image.isNull() ? QVariant() : QVariant(image);
    }
    return fileContent(target.path); // a style sheet
}

void TfrmDLGHTMLViewer::htmViewerHotClick(const QUrl &link)
{
    const HelpTarget target = resolveHelpAddress(CurrentFile, HelpBrowser::writtenAddress(link));
    // A link to another file with a fragment loads that file and then scrolls to the fragment; a
    // link within the page only scrolls. If the file is missing, the early return keeps the
    // reader's place in the present page.
    switch (target.kind) {
    case HelpTarget::Kind::Web:
        m_shell.openDocument(target.path);
        return;
    case HelpTarget::Kind::SamePage:
        break;
    case HelpTarget::Kind::File:
        if (!QFileInfo(target.path).isFile())
            return;
        LoadHTMLPage(target.path);
        break;
    }
    // Comes after the load because the anchor is searched for in the page now shown.
    if (!target.fragment.isEmpty())
        htmViewer->scrollToAnchor(target.fragment);
}

void ShowHTMLHelp(DesktopShell &shell, const QString &path, const QString &title)
{
    TfrmDLGHTMLViewer viewer(shell);
    viewer.setWindowTitle(title);
    viewer.LoadHTMLPage(path);
    viewer.setWindowModality(Qt::ApplicationModal);
    viewer.setWindowState(Qt::WindowMaximized);
    viewer.exec();
}
