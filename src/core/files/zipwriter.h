#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

// One file to store: its path and its name inside the archive.
struct ZipItem {
    QString file;
    QByteArray name;
    qint64 size = 0;
};

// Writes a ZIP archive of the items, deflated at level 6, in their order.
// Large sets are compressed on two cores: each half goes to an archive of its
// own, whose compressed entries are then copied, not compressed again, into
// the final one. `progress` gets bytes done and the total, in this thread.
// False when the archive could not be written, with the reason (the
// system's where it had one) in `reason` when given.
bool writeZip(const QString &archive, const std::vector<ZipItem> &items,
              const std::function<void(qint64 done, qint64 total)> &progress, QString *reason = nullptr);
