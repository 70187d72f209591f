/*
 * Turns the bytes of a shortcut into a ShellLinkInfo. ReadShellLink loads the whole file into a
 * ByteReader and parse walks it front to back: a fixed header, then the optional parts its flags
 * announce, then extra blocks. One running offset ties the parts together, since each begins where
 * the one before it ends. A read that need finds empty throws Damaged with an English reason,
 * which ReadShellLink turns into a translated AppError, so callers never see Damaged.
 */
#include "core/files/shelllink.h"

#include "core/common/apperror.h"
#include "core/common/bytereader.h"
#include "core/common/translation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Link flags.
constexpr quint32 HasLinkTargetIDList = 0x1;
constexpr quint32 HasLinkInfo = 0x2;
constexpr quint32 HasName = 0x4;
constexpr quint32 HasRelativePath = 0x8;
constexpr quint32 HasWorkingDir = 0x10;
constexpr quint32 HasArguments = 0x20;
constexpr quint32 HasIconLocation = 0x40;
constexpr quint32 IsUnicode = 0x80;

constexpr quint32 kHeaderSize = 0x4C;
constexpr quint32 kEnvironmentBlock = 0xA0000001;
constexpr quint32 kIconEnvironmentBlock = 0xA0000007;
constexpr qsizetype kMaxLinkSize = 1024 * 1024;
// The length is given because the value holds zero bytes, at which a plain C string would end.
const QByteArray kLinkClsid("\x01\x14\x02\x00\x00\x00\x00\x00\xC0\x00\x00\x00\x00\x00\x00\x46", 16);

// What is wrong with a damaged shortcut, in English: translated when the
// error is raised.
struct Damaged {
    const char *reason;
};

// Unwraps an optional read or gives up on the whole file, so the parsing code needs no check of
// its own after each field.
template <typename T> T need(const std::optional<T> &value, const char *what)
{
    if (!value)
        throw Damaged{what};
    return *value;
}

// Offsets inside the location information count from its own start, so they are looked up in a
// slice holding just that part and not in the whole file.
QString readLinkInfo(const ByteReader &r, qsizetype start)
{
    const quint32 size =
        need(r.u32(start), QT_TRANSLATE_NOOP("ShellLink", "the location information is cut short"));
    const ByteReader info(
        need(r.slice(start, size), QT_TRANSLATE_NOOP("ShellLink", "the location information is cut short")));
    const quint32 headerSize =
        need(info.u32(4), QT_TRANSLATE_NOOP("ShellLink", "the location header is cut short"));
    const quint32 flags =
        need(info.u32(8), QT_TRANSLATE_NOOP("ShellLink", "the location header is cut short"));
    const quint32 localBaseOffset =
        need(info.u32(16), QT_TRANSLATE_NOOP("ShellLink", "the location header is cut short"));
    const quint32 networkOffset =
        need(info.u32(20), QT_TRANSLATE_NOOP("ShellLink", "the location header is cut short"));
    const quint32 suffixOffset =
        need(info.u32(24), QT_TRANSLATE_NOOP("ShellLink", "the location header is cut short"));
    // A header of 0x24 (36) bytes or more has room for the two Unicode offsets at 28 and 32, which
    // are then used in place of the ANSI ones.
    const bool unicode = headerSize >= 0x24;

    QString suffix;
    if (unicode) {
        const quint32 suffixUnicode =
            need(info.u32(32), QT_TRANSLATE_NOOP("ShellLink", "the location header is cut short"));
        suffix = need(info.utf16String(suffixUnicode),
                      QT_TRANSLATE_NOOP("ShellLink", "the path suffix is damaged"));
    } else if (suffixOffset) {
        suffix =
            need(info.ansiString(suffixOffset), QT_TRANSLATE_NOOP("ShellLink", "the path suffix is damaged"));
    }

    if (flags & 0x1) { // a local path
        QString base;
        if (unicode) {
            const quint32 baseUnicode =
                need(info.u32(28), QT_TRANSLATE_NOOP("ShellLink", "the location header is cut short"));
            base = need(info.utf16String(baseUnicode),
                        QT_TRANSLATE_NOOP("ShellLink", "the local path is damaged"));
        } else {
            base = need(info.ansiString(localBaseOffset),
                        QT_TRANSLATE_NOOP("ShellLink", "the local path is damaged"));
        }
        // Joined with no separator: base "C:\Tools\" and suffix "app.exe" give "C:\Tools\app.exe".
        return base + suffix;
    }
    if (flags & 0x2) { // a network share
        const quint32 netNameOffset = need(info.u32(networkOffset + 8),
                                           QT_TRANSLATE_NOOP("ShellLink", "the network location is damaged"));
        QString share = need(info.ansiString(networkOffset + netNameOffset),
                             QT_TRANSLATE_NOOP("ShellLink", "the network location is damaged"));
        // The fixed fields take 0x14 (20) bytes; a name that starts later leaves room for the
        // Unicode offset at 20, whose text replaces the ANSI name.
        if (netNameOffset > 0x14) {
            const quint32 unicodeOffset =
                need(info.u32(networkOffset + 20),
                     QT_TRANSLATE_NOOP("ShellLink", "the network location is damaged"));
            share = need(info.utf16String(networkOffset + unicodeOffset),
                         QT_TRANSLATE_NOOP("ShellLink", "the network location is damaged"));
        }
        return suffix.isEmpty() ? share : share + QLatin1Char('\\') + suffix;
    }
    // Neither kind of location: the empty path makes parse try the environment block and then the
    // relative path.
    return QString();
}

// Reads one counted text at offset and moves offset past it, ready for the next. The count is in
// characters: 5 moves it 2 + 10 = 12 bytes for UTF-16 and 2 + 5 = 7 otherwise.
QString readStringData(const ByteReader &r, qsizetype &offset, bool unicode)
{
    const quint16 count = need(r.u16(offset), QT_TRANSLATE_NOOP("ShellLink", "a text field is cut short"));
    offset += 2;
    if (unicode) {
        const QString text =
            need(r.utf16Chars(offset, count), QT_TRANSLATE_NOOP("ShellLink", "a text field is cut short"));
        offset += 2 * qsizetype(count);
        return text;
    }
    const QByteArray bytes =
        need(r.slice(offset, count), QT_TRANSLATE_NOOP("ShellLink", "a text field is cut short"));
    offset += count;
    return QString::fromLatin1(bytes);
}

// The Unicode target of an environment-variable block (520 bytes after the
// 260-byte ANSI one), else the ANSI one.
QString environmentTarget(const ByteReader &r, qsizetype block)
{
    const auto unicode = r.slice(block + 8 + 260, 520);
    if (unicode) {
        // A name that fills all 520 bytes has no terminator of its own, so one is added.
        const ByteReader u(*unicode + QByteArray(2, '\0'));
        const auto text = u.utf16String(0);
        if (text && !text->isEmpty())
            return *text;
    }
    const auto ansi = r.slice(block + 8, 260);
    return ansi ? QString::fromLatin1(ansi->constData(), qstrnlen(ansi->constData(), 260)) : QString();
}

ShellLinkInfo parse(const ByteReader &r, const QString &linkFile)
{
    if (need(r.u32(0), QT_TRANSLATE_NOOP("ShellLink", "it is too short to be a shortcut")) != kHeaderSize ||
        r.slice(4, 16) != kLinkClsid)
        throw Damaged{QT_TRANSLATE_NOOP("ShellLink", "it is not a shortcut")};
    const quint32 flags = need(r.u32(0x14), QT_TRANSLATE_NOOP("ShellLink", "the header is cut short"));
    ShellLinkInfo link;
    link.iconIndex = qint32(need(r.u32(0x38), QT_TRANSLATE_NOOP("ShellLink", "the header is cut short")));
    link.showCommand = qint32(need(r.u32(0x3C), QT_TRANSLATE_NOOP("ShellLink", "the header is cut short")));
    link.hotKey = need(r.u16(0x40), QT_TRANSLATE_NOOP("ShellLink", "the header is cut short"));

    // Each part that is present must move this on by its full length, even the item list, whose
    // content is not used; a wrong step would misplace all that follows.
    qsizetype offset = kHeaderSize;
    if (flags & HasLinkTargetIDList)
        offset +=
            2 + qsizetype(need(r.u16(offset), QT_TRANSLATE_NOOP("ShellLink", "the item list is cut short")));
    if (flags & HasLinkInfo) {
        link.path = readLinkInfo(r, offset);
        offset +=
            need(r.u32(offset), QT_TRANSLATE_NOOP("ShellLink", "the location information is cut short"));
    }
    const bool unicode = flags & IsUnicode;
    QString relativePath;
    // These texts carry no tag of their own: only the flags and this fixed order tell which is
    // which, so the order of the calls must stay.
    if (flags & HasName)
        link.description = readStringData(r, offset, unicode);
    if (flags & HasRelativePath)
        relativePath = readStringData(r, offset, unicode);
    if (flags & HasWorkingDir)
        link.workingFolder = readStringData(r, offset, unicode);
    if (flags & HasArguments)
        link.arguments = readStringData(r, offset, unicode);
    if (flags & HasIconLocation)
        link.iconFile = readStringData(r, offset, unicode);

    // Extra data blocks, up to the terminal block (size below 4).
    for (int guard = 0; guard < 64; ++guard) {
        const auto size = r.u32(offset);
        // A block is at least its own 8-byte size and signature. A smaller one, or one longer than
        // the bytes left, ends the walk without an error and keeps the fields read so far.
        if (!size || *size < 8 || *size > quint32(r.size() - offset))
            break;
        const quint32 signature =
            need(r.u32(offset + 4), QT_TRANSLATE_NOOP("ShellLink", "an extra data block is cut short"));
        if (signature == kEnvironmentBlock && link.path.isEmpty())
            link.path = environmentTarget(r, offset);
        else if (signature == kIconEnvironmentBlock && link.iconFile.isEmpty())
            link.iconFile = environmentTarget(r, offset);
        offset += *size;
    }

    // Last resort. With the link in "C:/Tools/links", "..\bin\app.exe" becomes
    // "C:/Tools/bin/app.exe"; cleanPath works on the text alone, so the target need not exist.
    if (link.path.isEmpty() && !relativePath.isEmpty()) {
        QString relative = relativePath;
        relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
        link.path = QDir::cleanPath(QFileInfo(linkFile).absolutePath() + QLatin1Char('/') + relative);
    }
    return link;
}

} // namespace

ShellLinkInfo ReadShellLink(const QString &linkFile)
{
    QFile file(linkFile);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(
            Tr("ShellLink", "Cannot read the shortcut \"%1\": %2").arg(linkFile, file.errorString()));
    // Checked before readAll, so a huge file is refused without being loaded into memory.
    if (file.size() > kMaxLinkSize)
        throw AppError(Tr("ShellLink", "The shortcut \"%1\" is damaged: it is far too large.").arg(linkFile));
    try {
        return parse(ByteReader(file.readAll()), linkFile);
    } catch (const Damaged &damaged) {
        throw AppError(Tr("ShellLink", "The shortcut \"%1\" is damaged: %2.")
                           .arg(linkFile, Tr("ShellLink", damaged.reason)));
    }
}
