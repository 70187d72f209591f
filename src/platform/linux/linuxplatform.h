/*
 * Declares the Linux implementation of Platform. Most answers are worked out at each call; only
 * userFolder() remembers its own, in two members changed without a lock, so calls on one object
 * must not overlap between threads. setAutostart() asks the virtual userFolder(), so a subclass
 * that replaces it also moves the autostart entry.
 */
#pragma once

#include "platform/platform.h"

#include <QElapsedTimer>

// Not final: tests replace single answers of the real desktop.
class LinuxPlatform : public Platform {
public:
    std::optional<QString> userFolder(QStringView shellName) override;
    QString tempFolder() override;
    QString userLoginName() override;
    QString hostName() override;
    QString systemFolder() override;
    QString windowsFolder() override;
    std::vector<DriveInfo> drives() override;
    QStringList applicationDataFolders() override;
    QStringList currentDesktops() override;
    bool isFileLocked(const QString &file) override;
    std::optional<qint64> modificationTime(const QString &file) override;
    FolderStorage storageOf(const QString &path) override;

    QString currentDirectory() override;
    bool setCurrentDirectory(const QString &folder) override;
    bool isProgramFile(const QString &file) override;
    FileKind fileKind(const QString &path) override;
    std::unique_ptr<FileLookups> unchangingLookups() override;
    int startProgram(const QString &program, const QStringList &arguments) override;
    // On success the result carries the entry's path, on failure a text for the user.
    AutostartResult setAutostart(bool on, const QString &program) override;
    int runProgramAndWait(const QString &program, const QStringList &arguments,
                          const WhileWaiting &whileWaiting) override;
    bool shellVerb(const QString &verb, const QString &file, const ProgramParameters &parameters) override;
    bool openDocument(const QString &text) override;
    int copyFile(const QString &from, const QString &to) override;
    int createFolderIn(const QString &tree, const QString &folder) override;
    int copyFileIn(const QString &tree, const QString &from, const QString &to) override;
    int writeFileIn(const QString &tree, const QString &to, unsigned mode, std::optional<qint64> modified,
                    const FileSource &read) override;
    void endTreeWrites() override;

    // Starts the application a desktop entry describes, its field codes
    // expanded for `files`; false when the entry cannot be started.
    bool launchDesktopEntry(const QString &file, const QStringList &files);

private:
    // Asked names with their answers; an empty optional is a remembered "no such folder".
    std::vector<std::pair<QString, std::optional<QString>>> m_folderCache;
    // Runs from the last clearing of the cache, and is invalid until the first lookup.
    QElapsedTimer m_folderCacheAge;

    // True when spawn::start() returns 0; how the program ends later is not reported.
    bool startDetached(const QString &program, const QStringList &arguments,
                       const QString &folder = QString());
    bool openWithDefaultHandler(const QString &text);
};
