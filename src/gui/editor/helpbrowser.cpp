/*
 * Passes each resource request to the viewer with percent escapes undone, so "a%5Cb.png" is asked
 * for as "a\b.png".
 */
#include "gui/editor/helpbrowser.h"

#include "gui/editor/frmdlghtmlviewer.h"

HelpBrowser::HelpBrowser(TfrmDLGHTMLViewer &viewer, QWidget *parent) : QTextBrowser(parent), m_viewer(viewer)
{}

QVariant HelpBrowser::loadResource(int type, const QUrl &name)
{
    return m_viewer.HTMLGetImageX(type, writtenAddress(name));
}

QString HelpBrowser::writtenAddress(const QUrl &url)
{
    return QUrl::fromPercentEncoding(url.toEncoded());
}
