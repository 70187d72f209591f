#pragma once

#include "platform/platform.h"

#include <functional>

// Answers queries from the real platform but only reports its actions: each
// is handed to `report` as one action line, and nothing is started, opened
// or changed.
class DryRunPlatform final : public Platform {
public:
    DryRunPlatform(Platform &real, std::function<void(const QString &)> report);

    std::optional<QString> userFolder(QStringView shellName) override;
    QString tempFolder() override;
    QString userLoginName() override;
    QString hostName() override;
    QString systemFolder() override;
    QString windowsFolder() override;
    std::vector<DriveInfo> drives() override;
    bool isFileLocked(const QString &file) override;
    std::optional<qint64> modificationTime(const QString &file) override;
    FolderStorage storageOf(const QString &path) override { return m_real.storageOf(path); }

    QString currentDirectory() override;
    bool setCurrentDirectory(const QString &folder) override;
    bool isProgramFile(const QString &file) override { return m_real.isProgramFile(file); }
    int startProgram(const QString &program, const QStringList &arguments) override;
    AutostartResult setAutostart(bool on, const QString &program) override;
    int runProgramAndWait(const QString &program, const QStringList &arguments,
                          const WhileWaiting &whileWaiting) override;
    bool shellVerb(const QString &verb, const QString &file, const QString &parameters) override;
    bool openDocument(const QString &text) override;
    int copyFile(const QString &from, const QString &to) override;
    int createFolderIn(const QString &tree, const QString &folder) override;
    int copyFileIn(const QString &tree, const QString &from, const QString &to) override;
    int writeFileIn(const QString &tree, const QString &to, unsigned mode, std::optional<qint64> modified,
                    const FileSource &read) override;

private:
    Platform &m_real;
    std::function<void(const QString &)> m_report;
    QString m_currentDirectory;
};
