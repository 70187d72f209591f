#pragma once

#include "platform/recordingplatform.h"

#include <QHash>
#include <QMutex>
#include <QSet>
#include <QStringList>

// A platform for tests: answers queries from tables the test fills and
// records every action as one action line in `calls` (the lines a dry run
// prints), starting and opening nothing.
class FakePlatform final : public RecordingPlatform {
public:
    FakePlatform() : RecordingPlatform(QStringLiteral("/"), QStringLiteral("fake")) {}

    std::optional<QString> userFolder(QStringView shellName) override;
    QString tempFolder() override { return temp; }
    QString userLoginName() override { return user; }
    QString hostName() override { return host; }
    QString systemFolder() override { return QStringLiteral("/usr/bin/"); }
    QString windowsFolder() override { return QStringLiteral("/usr/"); }
    std::vector<DriveInfo> drives() override { return driveList; }
    QStringList applicationDataFolders() override { return dataFolders; }
    QStringList currentDesktops() override { return desktops; }
    bool isFileLocked(const QString &file) override { return lockedFiles.contains(file); }
    std::optional<qint64> modificationTime(const QString &file) override;
    // The real file system's answer, unless the test plays a disk (`storage`).
    FolderStorage storageOf(const QString &path) override;
    // Any regular file with an execute bit.
    bool isProgramFile(const QString &file) override;

    int runProgramAndWait(const QString &program, const QStringList &arguments,
                          const WhileWaiting &whileWaiting) override;
    // The file actions are recorded and done for real, by the same file code
    // as the desktop's (platform/filecopy.h), so that tests of file commands
    // work on real trees in a temporary folder and see what a user's files
    // would: links in the way refused, a failed write leaving the old file.
    int copyFile(const QString &from, const QString &to) override;
    int createFolderIn(const QString &tree, const QString &folder) override;
    int copyFileIn(const QString &tree, const QString &from, const QString &to) override;
    int writeFileIn(const QString &tree, const QString &to, unsigned mode, std::optional<qint64> modified,
                    const FileSource &read) override;
    void endTreeWrites() override;

    QHash<QString, QString> userFolders; // by lower-case shell name
    QString temp = QStringLiteral("/tmp/");
    QString user = QStringLiteral("tester");
    QString host = QStringLiteral("testhost");
    std::vector<DriveInfo> driveList;
    QStringList dataFolders; // where installed applications are described
    QStringList desktops;
    QSet<QString> lockedFiles;
    std::optional<FolderStorage> storage; // when set, what storageOf answers for any path
    int startError = 0;                   // what startProgram returns
    bool shellAccepts = true;             // what shellVerb and openDocument return

    QStringList calls;

protected:
    // Extraction writes from several threads.
    void record(const QString &line) override
    {
        const QMutexLocker lock(&m_callsMutex);
        calls << line;
    }
    int startResult() override { return startError; }
    bool shellResult() override { return shellAccepts; }

private:
    QMutex m_callsMutex;
};
