#pragma once

#include "platform/platform.h"

// A platform that does not act but tells: every action becomes one action
// line handed to record(), and succeeds unless the subclass says otherwise.
// The dry run prints the lines and the tests' fake keeps them, so a test
// checks exactly the lines `--dry-run` prints. The queries are the
// subclass's to answer; the current folder is kept here, as a chdir would.
class RecordingPlatform : public Platform {
public:
    QString currentDirectory() override { return m_currentDirectory; }
    bool setCurrentDirectory(const QString &folder) override;
    int startProgram(const QString &program, const QStringList &arguments) override;
    int runProgramAndWait(const QString &program, const QStringList &arguments,
                          const WhileWaiting &whileWaiting) override;
    AutostartResult setAutostart(bool on, const QString &program) override;
    bool shellVerb(const QString &verb, const QString &file, const ProgramParameters &parameters) override;
    bool openDocument(const QString &text) override;
    int copyFile(const QString &from, const QString &to) override;
    int createFolderIn(const QString &tree, const QString &folder) override;
    int copyFileIn(const QString &tree, const QString &from, const QString &to) override;
    int writeFileIn(const QString &tree, const QString &to, unsigned mode, std::optional<qint64> modified,
                    const FileSource &read) override;

protected:
    explicit RecordingPlatform(QString currentDirectory, QString autostartDetail)
        : m_currentDirectory(std::move(currentDirectory)), m_autostartDetail(std::move(autostartDetail))
    {}
    ~RecordingPlatform() override = default;

    virtual void record(const QString &line) = 0;
    // What a started program and a shell request answer: 0 (started) and
    // true unless a subclass plays a failure.
    virtual int startResult() { return 0; }
    virtual bool shellResult() { return true; }

private:
    QString m_currentDirectory;
    QString m_autostartDetail;
};
