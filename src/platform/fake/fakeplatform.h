#pragma once

#include "platform/platform.h"

#include <QHash>
#include <QSet>
#include <QStringList>

// A platform for tests: answers queries from tables the test fills and
// records every action as one action line in `calls`, doing nothing.
class FakePlatform final : public Platform {
public:
    std::optional<QString> userFolder(QStringView shellName) override;
    QString tempFolder() override { return temp; }
    QString userLoginName() override { return user; }
    QString hostName() override { return host; }
    QString systemFolder() override { return QStringLiteral("/usr/bin/"); }
    QString windowsFolder() override { return QStringLiteral("/usr/"); }
    std::vector<DriveInfo> drives() override { return driveList; }
    bool isFileLocked(const QString &file) override { return lockedFiles.contains(file); }
    std::optional<qint64> modificationTime(const QString &file) override;
    FolderStorage storageOf(const QString &) override { return storage; }

    QString currentDirectory() override { return current; }
    bool setCurrentDirectory(const QString &folder) override;
    // Any regular file with an execute bit.
    bool isProgramFile(const QString &file) override;
    int startProgram(const QString &program, const QStringList &arguments) override;
    AutostartResult setAutostart(bool on, const QString &program) override;
    int runProgramAndWait(const QString &program, const QStringList &arguments,
                          const WhileWaiting &whileWaiting) override;
    bool shellVerb(const QString &verb, const QString &file, const QString &parameters) override;
    bool openDocument(const QString &text) override;
    // Copies for real (tests of file commands work on real trees) and records it.
    int copyFile(const QString &from, const QString &to) override;

    QHash<QString, QString> userFolders; // by lower-case shell name
    QString temp = QStringLiteral("/tmp/");
    QString user = QStringLiteral("tester");
    QString host = QStringLiteral("testhost");
    std::vector<DriveInfo> driveList;
    QSet<QString> lockedFiles;
    FolderStorage storage{std::nullopt, ENOSYS, false}; // what storageOf answers for any path
    QString current = QStringLiteral("/");
    int startError = 0;       // what startProgram returns
    bool shellAccepts = true; // what shellVerb and openDocument return

    QStringList calls;
};
