#include "core/app/fileimages.h"

#include "core/common/texthelpers.h"

#include <QFileInfo>

#include <string_view>

namespace {

struct ExtensionImage {
    std::string_view extension; // upper case; " …" a group searched as a substring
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

namespace {

int imageOfExtension(QStringView extension)
{
    for (const ExtensionImage &row : kExtensions) {
        const QLatin1StringView text(row.extension.data(), qsizetype(row.extension.size()));
        const bool group = text.startsWith(u' ');
        if (group ? text.contains(extension, Qt::CaseInsensitive)
                  : extension.compare(text, Qt::CaseInsensitive) == 0)
            return row.image;
    }
    return -1;
}

// The same answer for an ASCII extension of up to 15 characters, compared
// in upper case without Qt's case folding: the menus ask this for every
// item. -2 when the extension is not such a one.
int imageOfAsciiExtension(QStringView extension)
{
    char upper[16];
    if (extension.size() >= qsizetype(sizeof upper))
        return -2;
    for (qsizetype i = 0; i < extension.size(); ++i) {
        const char16_t c = extension[i].unicode();
        if (c >= 0x80)
            return -2;
        upper[i] = char(c >= u'a' && c <= u'z' ? c - 32 : c);
    }
    const std::string_view wanted(upper, size_t(extension.size()));
    for (const ExtensionImage &row : kExtensions) {
        const std::string_view text = row.extension;
        if (text.front() == ' ' ? text.find(wanted) != std::string_view::npos : text == wanted)
            return row.image;
    }
    return -1;
}

// The scheme in lower case; an ASCII one without a copy of the command.
QString lowerScheme(const QString &command)
{
    const QStringView scheme = SchemeIn(command);
    char lower[8];
    if (scheme.size() > qsizetype(sizeof lower))
        return scheme.toString().toLower(); // none of the schemes asked for
    for (qsizetype i = 0; i < scheme.size(); ++i) {
        const char16_t c = scheme[i].unicode();
        if (c >= 0x80)
            return scheme.toString().toLower();
        lower[i] = char(c >= u'A' && c <= u'Z' ? c + 32 : c);
    }
    return QString::fromLatin1(lower, scheme.size());
}

} // namespace

int FileTypeImageIndex(const QString &command, bool isFolder)
{
    if (isFolder)
        return images::Folder;
    const QStringView extension = LastComponentExtensionIn(command);
    if (!extension.isEmpty()) {
        int image = imageOfAsciiExtension(extension);
        if (image == -2)
            image = imageOfExtension(extension);
        if (image >= 0)
            return image;
    }
    const QString scheme = lowerScheme(command);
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
