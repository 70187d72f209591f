/*
 * Passes each question on to the Platform object the caller gives and keeps nothing between calls,
 * so an answer is as fresh as the platform's own. Two functions do more than forward:
 * GetShellFolder turns a missing folder into plain text, and ListDrives turns drive records into
 * lines to show.
 */
#include "core/common/shellqueries.h"

#include "core/common/apperror.h"
#include "core/common/texthelpers.h"
#include "core/common/translation.h"
#include "platform/platform.h"

QString GetShellFolder(Platform &platform, QStringView name)
{
    const std::optional<QString> folder = platform.userFolder(name);
    // A missing folder counts as empty text, so the result is "/", which is also the path of the
    // root; a caller that must tell the two apart has to ask the platform itself.
    return folder.value_or(QString()) + QLatin1Char('/');
}

QString GetTempFolder(Platform &platform)
{
    return platform.tempFolder();
}

QString GetUserLoginName(Platform &platform)
{
    return platform.userLoginName();
}

QString GetComputerNetName(Platform &platform)
{
    return platform.hostName();
}

QString GetSystemFolder(Platform &platform)
{
    return platform.systemFolder();
}

QString GetWindowsFolder(Platform &platform)
{
    return platform.windowsFolder();
}

void ListDrives(Platform &platform, QStringList &list)
{
    // The list is not cleared first: lines go after what it holds, and a second call with the same
    // list repeats the drives.
    for (const DriveInfo &drive : platform.drives()) {
        QString kind;
        switch (drive.kind) {
        case DriveInfo::Kind::Removable:
            kind = Tr("ShellQueries", "Floppy Drive");
            break;
        case DriveInfo::Kind::Fixed:
            kind = Tr("ShellQueries", "Fixed Drive");
            break;
        case DriveInfo::Kind::Network:
            kind = Tr("ShellQueries", "Network Drive");
            break;
        case DriveInfo::Kind::CdRom:
            kind = Tr("ShellQueries", "CD-ROM Drive");
            break;
        case DriveInfo::Kind::RamDisk:
            kind = Tr("ShellQueries", "RAM Disk");
            break;
        }
        // Shown in the launcher window's drive list, in the user's language;
        // the root stays before the first " - ".
        list.append(AddTrailingBackslash(drive.mountPoint) + QStringLiteral(" - ") + kind);
    }
}

bool IsFileLocked(Platform &platform, const QString &file)
{
    return platform.isFileLocked(file);
}
