#include "core/app/fileimages.h"

#include "core/common/texthelpers.h"

#include <QFile>
#include <QFileInfo>

#include <string>
#include <string_view>
#include <unordered_map>

namespace {

struct ExtensionImage {
    std::string_view extension; // upper case; " …" a group searched as a substring
    int image;
};

// In the order they are tried. The ".DESKTOP", ".APPIMAGE" and shell rows
// are this desktop's shortcuts, packaged programs and scripts.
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
    {".SH", images::ShellScript},
    {".BASH", images::ShellScript},
    {".ZSH", images::ShellScript},
    {".KSH", images::ShellScript},
    {".CSH", images::ShellScript},
    {".FISH", images::ShellScript},
    {".APPIMAGE", 55},
};

} // namespace

int FileTypeImageIndex(const QString &command)
{
    if (command.isEmpty())
        return FileTypeImageIndex(command, false);
    const QFileInfo info(command);
    return FileTypeImageIndex(command, QFileInfo(AddTrailingBackslash(command)).isDir(),
                              info.isFile() && info.isExecutable());
}

int FileTypeImageIndex(const QString &command, bool isFolder, bool isExecutableFile)
{
    const int image = FileTypeImageIndex(command, isFolder);
    if (image != images::Generic || !isExecutableFile)
        return image;
    // Only a file the type table knows nothing of is opened, and only its
    // first two bytes are read.
    QFile file(command);
    return file.open(QIODevice::ReadOnly) && file.read(2) == "#!" ? images::ShellScript : image;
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
    // A menu holds few extensions among thousands of items: each one is
    // looked up in the table once (per thread that asks).
    thread_local std::unordered_map<std::string, int> known;
    if (const auto found = known.find(std::string(wanted)); found != known.end())
        return found->second;
    int image = -1;
    for (const ExtensionImage &row : kExtensions) {
        const std::string_view text = row.extension;
        if (text.front() == ' ' ? text.find(wanted) != std::string_view::npos : text == wanted) {
            image = row.image;
            break;
        }
    }
    known.emplace(wanted, image);
    return image;
}

// The picture of a link's scheme, compared in lower case without a copy.
// A scheme beyond ASCII is none of those asked for.
int imageOfScheme(QStringView scheme)
{
    char lower[8];
    if (scheme.size() > qsizetype(sizeof lower))
        return images::Generic;
    for (qsizetype i = 0; i < scheme.size(); ++i) {
        const char16_t c = scheme[i].unicode();
        if (c >= 0x80)
            return images::Generic;
        lower[i] = char(c >= u'A' && c <= u'Z' ? c + 32 : c);
    }
    const std::string_view text(lower, size_t(scheme.size()));
    if (text == "steam:")
        return 34;
    if (text == "http:")
        return 35;
    if (text == "https:")
        return 38;
    if (text == "file:" || text == "ftp:" || text == "ftps:")
        return 36;
    if (text == "mailto:")
        return 37;
    return images::Generic;
}

} // namespace

int FileTypeImageIndex(const QString &command, bool isFolder)
{
    if (isFolder)
        return images::Folder;
    const QStringView extension = lastComponentExtensionIn(command);
    if (!extension.isEmpty()) {
        int image = imageOfAsciiExtension(extension);
        if (image == -2)
            image = imageOfExtension(extension);
        if (image >= 0)
            return image;
    }
    return imageOfScheme(schemeIn(command));
}
