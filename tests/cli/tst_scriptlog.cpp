/*
 * Checks the spooled log both directly, through SpoolScriptLog, and through runScriptCommand,
 * which takes its folder from TMPDIR. The direct tests look at the open descriptors, the folder
 * and the saved file. The command test looks at the exit status and the message on the error
 * stream. The tests share one temporary folder, and TMPDIR is put back after every test function.
 */
#include "cli/consolescripthost.h"
#include "cli/spoolscriptlog.h"
#include "core/common/apperror.h"
#include "platform/linux/linuxplatform.h"
#include "support/streamcapture.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

// The console runner's spooled log: where its file lives and how far it grows.
class TestScriptLog : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QByteArray m_oldTmpdir;

    // The files this process holds open, by the names they had.
    static QStringList openFileNames()
    {
        QStringList names;
        const QDir fds(QStringLiteral("/proc/self/fd"));
        // A descriptor whose file is deleted, or which is a pipe or socket, shows up as a dangling
        // link, and QDir lists those only with the System filter. Without it the spool file would
        // be missed.
        for (const QString &fd : fds.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot))
            names << QFile::symLinkTarget(fds.filePath(fd));
        return names;
    }

private slots:
    void initTestCase() { m_oldTmpdir = qgetenv("TMPDIR"); }
    // Runs after a failed test too, so the missing folder set by spoolNamesAnUnusableTmpdir cannot
    // reach a later test.
    void cleanup() { qputenv("TMPDIR", m_oldTmpdir); }
    void spoolLivesInTmpdirAndLeavesNothing();
    void spoolNamesAnUnusableTmpdir();
    void spoolStopsKeepingAtItsLimit();
};

void TestScriptLog::spoolLivesInTmpdirAndLeavesNothing()
{
    const QString tmp = m_dir.filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(tmp));
    {
        // The inner block ends the log's life before the folder is listed, so the last check
        // covers what is left once it is destroyed.
        SpoolScriptLog log(tmp + u'/');
        log.append(QStringLiteral("entry"));
        const QStringList inTmp = openFileNames().filter(tmp + u'/');
        QCOMPARE(inTmp.size(), 1);
        // Linux adds " (deleted)" to the link of an open file that has no name any more. Seeing it
        // while the log is alive shows that even a killed process would leave no file behind.
        QVERIFY2(inTmp.first().endsWith(QLatin1String(" (deleted)")), qPrintable(inTmp.first()));
    }
    QCOMPARE(QDir(tmp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

void TestScriptLog::spoolNamesAnUnusableTmpdir()
{
    // The console runner spools into TMPDIR: one that does not exist is named.
    const QString missing = m_dir.filePath(QStringLiteral("no-such-folder"));
    qputenv("TMPDIR", QFile::encodeName(missing));
    const QString script = m_dir.filePath(QStringLiteral("s.qtx"));
    testfiles::write(script, "@DEBUG(x)\n");
    FILE *out = std::fopen("/dev/null", "w");
    LinuxPlatform platform;
    int status = 0;
    // The status is set inside the callback, which writtenTo runs with a stream whose text it
    // returns.
    const QString message = QString::fromUtf8(writtenTo([&](FILE *err) {
        status = runScriptCommand({script}, QStringLiteral("/usr/bin/quilltray"), platform, out, err);
    }));
    std::fclose(out);
    QCOMPARE(status, 1);
    QCOMPARE(message, QStringLiteral("quilltray: Cannot create the log's temporary file in \"%1/\": "
                                     "No such file or directory\n")
                          .arg(missing));
}

void TestScriptLog::spoolStopsKeepingAtItsLimit()
{
    // Entries of ten bytes with their line break; 35 bytes keep three.
    const QString echoFile = m_dir.filePath(QStringLiteral("echo.txt"));
    FILE *echo = std::fopen(QFile::encodeName(echoFile).constData(), "w");
    QVERIFY(echo);
    // Entries 0 to 2 take 30 bytes; entry 3 would make 40, past the limit of 35.
    SpoolScriptLog log(m_dir.path(), echo, 35);
    for (int i = 0; i < 6; ++i)
        log.append(QStringLiteral("entry %1..").arg(i));
    // The echo goes through a buffered stream, so its file is complete only after this flush.
    std::fflush(echo);

    const QString saved = m_dir.filePath(QStringLiteral("saved.log"));
    log.saveTo(saved);
    // The closing note is not counted against the limit: with it the saved file is longer than 35
    // bytes.
    QCOMPARE(testfiles::read(saved),
             QByteArray("entry 0..\nentry 1..\nentry 2..\n"
                        "Log Full at 35 bytes: the entries after this one are not kept\n"));
    // The limit applies to what is kept, not to the echo, which still gets all six entries.
    QCOMPARE(testfiles::read(echoFile),
             QByteArray("entry 0..\nentry 1..\nentry 2..\nentry 3..\nentry 4..\nentry 5..\n"));

    // A cleared log keeps entries again.
    log.clear();
    log.append(QStringLiteral("after"));
    log.saveTo(saved);
    // Clearing also drops the note about the full log, and saving replaces the old contents of the
    // file.
    QCOMPARE(testfiles::read(saved), QByteArray("after\n"));
    std::fclose(echo);
}

QTEST_GUILESS_MAIN(TestScriptLog)
#include "tst_scriptlog.moc"
