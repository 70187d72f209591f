#include "core/common/shellqueries.h"

#include "core/common/apperror.h"
#include "core/common/texthelpers.h"
#include "platform/platform.h"

QString GetShellFolder(Platform &platform, QStringView name)
{
    const std::optional<QString> folder = platform.userFolder(name);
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
    for (const DriveInfo &drive : platform.drives()) {
        QString kind;
        switch (drive.kind) {
        case DriveInfo::Kind::Removable:
            kind = QStringLiteral(" - Floppy Drive");
            break;
        case DriveInfo::Kind::Fixed:
            kind = QStringLiteral(" - Fixed Drive");
            break;
        case DriveInfo::Kind::Network:
            kind = QStringLiteral(" - Network Drive");
            break;
        case DriveInfo::Kind::CdRom:
            kind = QStringLiteral(" - CD-ROM Drive");
            break;
        case DriveInfo::Kind::RamDisk:
            kind = QStringLiteral(" - RAM Disk");
            break;
        }
        list.append(AddTrailingBackslash(drive.mountPoint) + kind);
    }
}

bool IsFileLocked(Platform &platform, const QString &file)
{
    return platform.isFileLocked(file);
}
