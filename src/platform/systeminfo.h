#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

// A mounted file system shown as a drive.
struct DriveInfo {
    enum class Kind { Removable, Fixed, Network, CdRom, RamDisk };
    QString mountPoint;
    Kind kind = Kind::Fixed;
};

// The system's folders, names and drives.
class SystemInfo {
public:
    // A user folder by its shell name ("AppData", "Desktop", "Personal", …),
    // without a trailing separator; nothing when this desktop has no such folder.
    virtual std::optional<QString> userFolder(QStringView shellName) = 0;
    virtual QString tempFolder() = 0;    // with a trailing separator
    virtual QString userLoginName() = 0; // empty when unknown
    virtual QString hostName() = 0;      // empty when unknown
    virtual QString systemFolder() = 0;  // with a trailing separator
    virtual QString windowsFolder() = 0; // the system's installation folder, with a trailing separator
    virtual std::vector<DriveInfo> drives() = 0;
    // Where the desktop describes its installed applications: the data
    // folders holding "applications/", most important first.
    virtual QStringList applicationDataFolders() = 0;
    // The desktops this session names ("ubuntu", "GNOME"), which an
    // application's entry may be shown on only or kept off.
    virtual QStringList currentDesktops() = 0;

protected:
    ~SystemInfo() = default;
};
