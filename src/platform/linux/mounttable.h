#pragma once

#include "platform/platform.h"

#include <QByteArray>
#include <QStringList>

#include <functional>

namespace mounttable {

// The drives in a mount table (the text of /proc/self/mounts): file systems
// of real devices and network shares, in table order, one per mount point.
// `isRemovable` tells whether a device (e.g. "/dev/sdb1") can be removed.
std::vector<DriveInfo> parse(const QByteArray &table,
                             const std::function<bool(const QString &)> &isRemovable);

// Every mount point of a mount table, virtual file systems included.
QStringList mountPoints(const QByteArray &table);

// Reads /sys to tell whether a block device is removable.
bool isRemovableDevice(const QString &device);

} // namespace mounttable
