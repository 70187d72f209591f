/*
 * Turns the text of a mount table into a list of drives, and asks /sys whether a device is
 * removable. Both readers of the table split it into lines and blank-separated fields, then undo
 * the escapes in the fields they need. No state is kept between calls; the removable test is
 * handed to parse as a function, so parse itself works on text alone.
 */
#include "platform/linux/mounttable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace mounttable {
namespace {

// Mount table fields escape blanks, tabs, newlines and backslashes as \ooo.
QString unescape(const QByteArray &field)
{
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        // "\040" is read as octal 40, which is 32, a blank, and the loop then skips the three
        // digits. A backslash without three octal digits after it is kept as it stands.
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int value = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out += char(value);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return QFile::decodeName(out);
}

const QSet<QByteArray> kNetworkTypes{"nfs",   "nfs4",       "cifs",      "smb3",          "smbfs",
                                     "ncpfs", "fuse.sshfs", "davfs",     "fuse.davfs2",   "ceph",
                                     "9p",    "afs",        "glusterfs", "fuse.glusterfs"};
const QSet<QByteArray> kOpticalTypes{"iso9660", "udf"};

} // namespace

std::vector<DriveInfo> parse(const QByteArray &table, const std::function<bool(const QString &)> &isRemovable)
{
    std::vector<DriveInfo> drives;
    for (const QByteArray &line : table.split('\n')) {
        // Splitting comes before unescaping: a blank inside a path would otherwise cut its field
        // in two.
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 3)
            continue;
        const QByteArray &source = fields[0];
        const QByteArray &type = fields[2];
        DriveInfo drive;
        drive.mountPoint = unescape(fields[1]);
        // Tested before the source is looked at, since a share's source, such as "host:/export",
        // does not start with "/dev/" and would be skipped by the next branch.
        if (kNetworkTypes.contains(type)) {
            drive.kind = DriveInfo::Kind::Network;
        } else if (!source.startsWith("/dev/") || source.startsWith("/dev/loop") || type == "squashfs") {
            continue; // virtual file systems and package images are no drives
        } else if (kOpticalTypes.contains(type) || source.startsWith("/dev/sr")) {
            drive.kind = DriveInfo::Kind::CdRom;
        } else if (source.startsWith("/dev/ram") || source.startsWith("/dev/zram")) {
            drive.kind = DriveInfo::Kind::RamDisk;
        } else if (isRemovable(unescape(source))) {
            drive.kind = DriveInfo::Kind::Removable;
        } else {
            drive.kind = DriveInfo::Kind::Fixed;
        }
        // A later mount on the same point hides the earlier one.
        std::erase_if(drives, [&](const DriveInfo &d) { return d.mountPoint == drive.mountPoint; });
        drives.push_back(drive);
    }
    return drives;
}

QStringList mountPoints(const QByteArray &table)
{
    QStringList points;
    for (const QByteArray &line : table.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() >= 2)
            points.append(QDir::cleanPath(unescape(fields[1])));
    }
    return points;
}

bool isRemovableDevice(const QString &device)
{
    // /sys/class/block/sdb1 links into .../block/sdb/sdb1; a partition's
    // "removable" flag lives with its disk.
    const QString name = QFileInfo(device).fileName();
    // The canonical path is empty when /sys has no entry of that name.
    QString sysPath = QFileInfo(QStringLiteral("/sys/class/block/") + name).canonicalFilePath();
    if (sysPath.isEmpty())
        return false;
    // For sdb1 this turns ".../block/sdb/sdb1" into ".../block/sdb"; a whole disk has no
    // "partition" file and keeps its path.
    if (QFile::exists(sysPath + QStringLiteral("/partition")))
        sysPath = QFileInfo(sysPath).path();
    QFile flag(sysPath + QStringLiteral("/removable"));
    return flag.open(QIODevice::ReadOnly) && flag.readAll().trimmed() == "1";
}

} // namespace mounttable
