/*
 * Derives a caption from a command: a file type that carries a name or description of its own
 * supplies it, and the bare file name serves otherwise. A command that is not a file is named from
 * its text alone, without opening anything.
 */
#include "core/app/itemcaptions.h"

#include "core/common/texthelpers.h"
#include "core/files/shelllink.h"
#include "core/files/versionresource.h"
#include "platform/platform.h"

#include <QFileInfo>

namespace {

// The text after the last "\", "/" or ":" without its extension.
QString bareName(const QString &command)
{
    qsizetype cut = -1;
    for (QChar delimiter : {u'\\', u'/', u':'})
        cut = qMax(cut, command.lastIndexOf(delimiter));
    QString name = command.mid(cut + 1);
    // Only the last extension goes: "C:\Tools\edit.v2.exe" gives "edit.v2". A dot at position 0
    // starts the name, so ".profile" stays whole.
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > 0)
        name.truncate(dot);
    return name;
}

} // namespace

QString ItemCaptionFor(Platform &platform, const QString &command)
{
    return ItemCaptionFor(platform, command, QFileInfo(command).isFile());
}

QString ItemCaptionFor(Platform &platform, const QString &command, bool isFile)
{
    if (!isFile)
        return bareName(command);
    const QString extension = lastComponentExtension(command).toLower();
    if (extension == u".exe") {
        const auto version = readVersionResource(command);
        // Trimming serves the test only; the description is returned with its spaces.
        if (version && !trimmed(version->fileDescription).isEmpty())
            return version->fileDescription;
        return bareName(command);
    }
    if (extension == u".lnk") {
        const QString own = bareName(command);
        const QString target = ReadShellLink(command).path;
        // If "/menu/Edit.lnk" points to an absent "C:\Tools\edit.exe", the bare names match and
        // the caption is the full "/menu/Edit.lnk".
        if (own.compare(bareName(target), Qt::CaseInsensitive) == 0 && !QFileInfo::exists(target))
            return command;
        return own;
    }
    if (extension == u".desktop") {
        const QString name = platform.desktopEntryName(command);
        if (!trimmed(name).isEmpty())
            return name;
    }
    return bareName(command);
}
