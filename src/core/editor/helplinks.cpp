/*
 * Sorts the address of a link or picture into web, same page or local file, testing for a web
 * scheme first, and builds the full path of a relative one from the folder of the page that holds
 * it.
 */
#include "core/editor/helplinks.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool isWebAddress(const QString &address)
{
    const QString lower = address.toLower();
    for (const char16_t *scheme : {u"http:", u"https:", u"ftp:", u"mailto:"}) {
        if (lower.contains(QStringView(scheme)))
            return true;
    }
    return false;
}

} // namespace

HelpTarget resolveHelpAddress(const QString &currentPage, const QString &address)
{
    HelpTarget target;
    if (isWebAddress(address)) {
        target.kind = HelpTarget::Kind::Web;
        target.path = address;
        return target;
    }
    QString path = address;
    path.replace(u'\\', u'/');
    if (path.startsWith(QLatin1String("file:")))
        path = path.mid(path.startsWith(QLatin1String("file://")) ? 7 : 5);
    const qsizetype hash = path.indexOf(u'#');
    if (hash >= 0) {
        target.fragment = path.mid(hash + 1);
        path.truncate(hash);
    }
    if (path.isEmpty()) {
        target.kind = HelpTarget::Kind::SamePage;
        return target;
    }
    if (QDir::isRelativePath(path))
        path = QFileInfo(currentPage).absolutePath() + u'/' + path;
    target.path = QDir::cleanPath(path);
    return target;
}
