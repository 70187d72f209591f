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
    FolderStorage storageOf(const QString &) override { return storage; }
    // Any regular file with an execute bit.
    bool isProgramFile(const QString &file) override;

    int runProgramAndWait(const QString &program, const QStringList &arguments,
                          const WhileWaiting &whileWaiting) override;
    // The file actions are recorded and done for real, with Qt's own calls,
    // so that tests of file commands work on real trees in a temporary
    // folder; the guard against links in the way is the real platform's
    // (its own tests show it).
    int copyFile(const QString &from, const QString &to) override;
    int createFolderIn(const QString &tree, const QString &folder) override;
    int copyFileIn(const QString &tree, const QString &from, const QString &to) override;
    int writeFileIn(const QString &tree, const QString &to, unsigned mode, std::optional<qint64> modified,
                    const FileSource &read) override;

    QHash<QString, QString> userFolders; // by lower-case shell name
    QString temp = QStringLiteral("/tmp/");
    QString user = QStringLiteral("tester");
    QString host = QStringLiteral("testhost");
    std::vector<DriveInfo> driveList;
    QStringList dataFolders; // where installed applications are described
    QStringList desktops;
    QSet<QString> lockedFiles;
    FolderStorage storage{std::nullopt, ENOSYS, false}; // what storageOf answers for any path
    int startError = 0;                                 // what startProgram returns
    bool shellAccepts = true;                           // what shellVerb and openDocument return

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
