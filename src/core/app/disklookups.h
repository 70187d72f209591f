#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

class FileSystem;
class Platform;

// Whether a command names a folder or an existing file: one question to the
// disk serves both an item's picture and its caption.
struct OnDisk {
    bool folder = false;
    bool file = false;
    bool executable = false; // a file anyone may run
};

// A file from a folder listing, known without asking again.
inline constexpr OnDisk kKnownFile{false, true, false};

// What the disk says of the commands of one menu or tree (through the
// platform's file system, one look a command), asked once per
// command: a large menu is mostly stats. Many commands share a folder that
// is not there (programs of another system, links: "https://…" is a path
// below "https:"), so a missing folder is remembered and the commands below
// it are not asked about one by one.
class DiskLookups final {
public:
    explicit DiskLookups(Platform &platform);

    OnDisk lookAt(const QString &command);

private:
    OnDisk ask(const QString &command);

    FileSystem &m_files;
    QHash<QString, OnDisk> m_commands;
    QSet<QString> m_missingFolders;
};

// The caption of an item that has none of its own (ItemCaptionFor). A
// shortcut that cannot be read shows its file name, so that one damaged file
// never empties a menu or window; the reason is added to `problems` when
// given.
QString captionOrFileName(Platform &platform, const QString &command, OnDisk onDisk, QStringList *problems);
