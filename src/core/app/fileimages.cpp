#include "core/app/fileimages.h"

#include "core/common/texthelpers.h"
#include "core/launch/desktopentry.h"
#include "core/launch/shelllink.h"
#include "core/launch/versionresource.h"

#include <QFileInfo>

namespace {

struct ExtensionImage {
    const char *extension; // upper case; " …" a group searched as a substring
    int image;
};

// In the order they are tried. The ".DESKTOP", ".SH" and ".APPIMAGE" rows are
// this desktop's shortcuts, batch files and packaged programs.
constexpr ExtensionImage kExtensions[] = {
    {".EXE", 55},
    {".CMD", 56},
    {".BAT", 57},
    {".CTD", 11},
    {".STXT", 10},
    {".CHM", 21},
    {".SQL", 22},
    {" .JPG .PNG .JPE .BMP .GIF .XBM .JPEG ", 23},
    {" .AVI .MPG .MP4 .WMV .FLV ", 24},
    {" .INI .CONFIG .CFG .SETTINGS ", 46},
    {".LNK", 17},
    {".ODS", 41},
    {".ODT", 42},
    {".TXT", 43},
    {".RTF", 95},
    {".DOC", 45},
    {".DOCX", 47},
    {".XML", 48},
    {".DBG", 2},
    {".LOG", 43},
    {".PNSC", 62},
    {".QTX", 72},
    {".LST", 74},
    {".EPUB", 75},
    {".AZW3", 78},
    {".MOBI", 79},
    {".BRIGHTFENUDF", 93},
    {".ZIP", 94},
    {".7Z", 102},
    {".LPI", 97},
    {".LPR", 97},
    {".DESKTOP", 17},
    {".SH", 57},
    {".APPIMAGE", 55},
};

// The extension of the last path component, dot included; empty when there
// is none or the component's only dot is its first character.
QString lastComponentExtension(const QString &command)
{
    const qsizetype slash = qMax(command.lastIndexOf(u'/'), command.lastIndexOf(u'\\'));
    const QStringView component = QStringView(command).mid(slash + 1);
    const qsizetype dot = component.lastIndexOf(u'.');
    if (dot <= 0)
        return QString();
    return component.mid(dot).toString();
}

// The text after the last "\", "/" or ":" without its extension.
QString bareName(const QString &command)
{
    qsizetype cut = -1;
    for (QChar delimiter : {u'\\', u'/', u':'})
        cut = qMax(cut, command.lastIndexOf(delimiter));
    QString name = command.mid(cut + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > 0)
        name.truncate(dot);
    return name;
}

} // namespace

int FileTypeImageIndex(const QString &command)
{
    if (!command.isEmpty() && QFileInfo(AddTrailingBackslash(command)).isDir())
        return images::Folder;
    const QString extension = lastComponentExtension(command).toUpper();
    if (!extension.isEmpty()) {
        for (const ExtensionImage &row : kExtensions) {
            const QLatin1String text(row.extension);
            const bool group = text.startsWith(u' ');
            if (group ? QString(text).contains(extension) : extension == text)
                return row.image;
        }
    }
    const QString scheme = SchemeOf(command).toLower();
    if (scheme == u"steam:")
        return 34;
    if (scheme == u"http:")
        return 35;
    if (scheme == u"https:")
        return 38;
    if (scheme == u"file:" || scheme == u"ftp:" || scheme == u"ftps:")
        return 36;
    if (scheme == u"mailto:")
        return 37;
    return images::Generic;
}

QString ItemCaptionFor(const QString &command)
{
    const QFileInfo info(command);
    if (!info.isFile())
        return bareName(command);
    const QString extension = lastComponentExtension(command).toLower();
    if (extension == u".exe") {
        const auto version = ReadVersionResource(command);
        if (version && !Trimmed(version->fileDescription).isEmpty())
            return version->fileDescription;
        return bareName(command);
    }
    if (extension == u".lnk") {
        const QString own = bareName(command);
        const QString target = ReadShellLink(command).path;
        if (own.compare(bareName(target), Qt::CaseInsensitive) == 0 && !QFileInfo::exists(target))
            return command;
        return own;
    }
    if (extension == u".desktop") {
        const DesktopEntry entry = ReadDesktopEntry(command, CurrentMessagesLocale());
        if (entry.valid && !Trimmed(entry.name).isEmpty())
            return entry.name;
    }
    return bareName(command);
}
