#include "core/app/fileimages.h"

#include "core/common/texthelpers.h"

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

} // namespace

int FileTypeImageIndex(const QString &command)
{
    return FileTypeImageIndex(command,
                              !command.isEmpty() && QFileInfo(AddTrailingBackslash(command)).isDir());
}

int FileTypeImageIndex(const QString &command, bool isFolder)
{
    if (isFolder)
        return images::Folder;
    const QString extension = LastComponentExtension(command);
    if (!extension.isEmpty()) {
        for (const ExtensionImage &row : kExtensions) {
            const QLatin1StringView text(row.extension);
            const bool group = text.startsWith(u' ');
            if (group ? text.contains(extension, Qt::CaseInsensitive)
                      : QStringView(extension).compare(text, Qt::CaseInsensitive) == 0)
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
