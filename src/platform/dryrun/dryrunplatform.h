#pragma once

#include "platform/recordingplatform.h"

#include <functional>

// Answers queries from the real platform but only reports its actions: each
// is handed to `report` as one action line, and nothing is started, opened
// or changed.
class DryRunPlatform final : public RecordingPlatform {
public:
    DryRunPlatform(Platform &real, std::function<void(const QString &)> report);

    std::optional<QString> userFolder(QStringView shellName) override { return m_real.userFolder(shellName); }
    QString tempFolder() override { return m_real.tempFolder(); }
    QString userLoginName() override { return m_real.userLoginName(); }
    QString hostName() override { return m_real.hostName(); }
    QString systemFolder() override { return m_real.systemFolder(); }
    QString windowsFolder() override { return m_real.windowsFolder(); }
    std::vector<DriveInfo> drives() override { return m_real.drives(); }
    QStringList applicationDataFolders() override { return m_real.applicationDataFolders(); }
    QStringList currentDesktops() override { return m_real.currentDesktops(); }
    bool isFileLocked(const QString &file) override { return m_real.isFileLocked(file); }
    std::optional<qint64> modificationTime(const QString &file) override
    {
        return m_real.modificationTime(file);
    }
    FolderStorage storageOf(const QString &path) override { return m_real.storageOf(path); }
    // Nothing changes on disk during a dry run: its lookups keep the folders.
    bool isProgramFile(const QString &file) override { return m_lookups->isProgramFile(file); }
    FileKind fileKind(const QString &path) override { return m_lookups->fileKind(path); }

protected:
    void record(const QString &line) override { m_report(line); }

private:
    Platform &m_real;
    std::unique_ptr<FileLookups> m_lookups;
    std::function<void(const QString &)> m_report;
};
