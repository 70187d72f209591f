#pragma once

#include "core/common/clock.h"
#include "core/dialogs/dialogservice.h"
#include "core/script/memoryscriptlog.h"
#include "core/script/scripthost.h"
#include "core/script/scriptrun.h"

#include <QStringList>

// A clock standing still at a chosen moment; tests move it by hand.
class FixedClock final : public Clock {
public:
    QDateTime now() override { return moment; }
    qint64 millisecondsSinceStart() override { return sinceStart; }

    QDateTime moment{QDate(2026, 3, 7), QTime(9, 5, 3)};
    qint64 sinceStart = 123456;
};

// Dialogs that record what they show and answer from a queue.
class RecordingDialogs final : public DialogService {
public:
    void showMessage(const QString &text) override { shown << QStringLiteral("message: ") + text; }
    void showWarning(const QString &title, const QString &message) override
    {
        shown << QStringLiteral("warning: ") + title + QStringLiteral(": ") + message;
    }
    int askYesNo(const QString &question) override
    {
        shown << QStringLiteral("question: ") + question;
        return answers.isEmpty() ? No : answers.takeFirst();
    }
    void showError(const QString &message) override { shown << QStringLiteral("error: ") + message; }
    QString chooseOpenFile(const FileChoice &choice) override { return chosen(choice).value(0); }
    QStringList chooseOpenFiles(const FileChoice &choice) override { return chosen(choice); }
    QString chooseSaveFile(const FileChoice &choice) override { return chosen(choice).value(0); }
    QString chooseFolder(const QString &title) override
    {
        shown << QStringLiteral("folder: ") + title;
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst().value(0);
    }
    std::optional<QString> inputText(const QString &title, const QString &, const QString &) override
    {
        shown << QStringLiteral("input: ") + title;
        return textAnswers.isEmpty() ? std::nullopt : textAnswers.takeFirst();
    }
    std::optional<quint32> chooseColor(quint32) override
    {
        shown << QStringLiteral("colour");
        return colorAnswers.isEmpty() ? std::nullopt : colorAnswers.takeFirst();
    }

    int askSaveChanges(const QString &question) override
    {
        shown << QStringLiteral("save changes: ") + question;
        return answers.isEmpty() ? Cancel : answers.takeFirst();
    }

    QStringList chooseApplications(bool several) override
    {
        shown << (several ? QStringLiteral("applications") : QStringLiteral("application"));
        return fileAnswers.isEmpty() ? QStringList() : fileAnswers.takeFirst();
    }

    QStringList shown;
    // Answers given in order; when none is left the user cancels.
    QList<int> answers;
    QList<QStringList> fileAnswers;
    QList<std::optional<QString>> textAnswers;
    QList<std::optional<quint32>> colorAnswers;
    QList<FileChoice> choices; // every file chooser asked for, as asked

private:
    QStringList chosen(const FileChoice &choice)
    {
        shown << QStringLiteral("file: ") + choice.name;
        choices << choice;
        return fileAnswers.isEmpty() ? QStringList() : fileAnswers.takeFirst();
    }
};

// A script host for tests: every log entry of every run, nested ones
// included, lands in `entries` without its date and time.
class TestScriptHost final : public ScriptHost {
public:
    explicit TestScriptHost(Platform &platform) : m_platform(platform) {}

    Platform &platform() override { return m_platform; }
    Clock &clock() override { return fixedClock; }
    DialogService &dialogs() override { return recordingDialogs; }
    QStringList programCommandLine() override { return commandLine; }
    void runNestedScript(const QString &file, int depth) override
    {
        MemoryScriptLog log;
        ScriptRun(*this, log, depth).Execute(file);
        ++nestedRuns;
    }
    void logAdded(const QString &entry) override { entries << entry.section(QStringLiteral(" - "), 1); }
    void sleep(qint64 milliseconds) override { sleeps << milliseconds; }
    void setWindowVisible(bool visible) override { windowVisible = visible; }
    void whileWaiting() override { ++waits; }
    bool stopRequested() override { return stopAfterLines >= 0 && linesDone >= stopAfterLines; }
    void lineDone() override { ++linesDone; }

    // Runs a script from the start and returns whether it reached its end.
    bool run(const QString &file)
    {
        MemoryScriptLog log;
        return ScriptRun(*this, log).Execute(file);
    }

    FixedClock fixedClock;
    RecordingDialogs recordingDialogs;
    QStringList commandLine{QStringLiteral("/usr/bin/quilltray"), QStringLiteral("first.qtx")};
    QStringList entries;
    QList<qint64> sleeps;
    bool windowVisible = false;
    int nestedRuns = 0;
    int waits = 0; // how often a wait for a program asked the host to breathe
    int linesDone = 0;
    int stopAfterLines = -1;

private:
    Platform &m_platform;
};
