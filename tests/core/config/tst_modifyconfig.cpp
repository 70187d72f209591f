/*
 * Drives configuration changes from two sides: FileLock and modifyConfig are called in this
 * process, while the program is run as a child with --config and --set. The sides meet only in the
 * files of one temporary directory, so each test writes a starting file, lets the changes happen
 * and then compares bytes, keys, ownership, exit codes or messages. The tests that start the
 * program need QUILLTRAY_BIN to hold its path.
 */
#include "core/common/apperror.h"
#include "core/config/filesafety.h"
#include "core/config/inistore.h"
#include "core/config/modifyconfig.h"
#include "support/testfiles.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono_literals;

// Writers of the configuration in several processes at once: the lock, the
// reload under it, and what --set says when a save fails or keeps a backup.
class TestModifyConfig : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString cfg() const { return m_dir.filePath(QStringLiteral("QuillTray.cfg")); }
    static QString program() { return qEnvironmentVariable("QUILLTRAY_BIN"); }

private slots:
    void init();
    void changesAreMadeUnderTheLock();
    void aHeldLockIsWaitedForThenReported();
    void concurrentSetsKeepEveryKey();
    void rootKeepsTheUsersFiles();
    void setSaysWhenItKeptABackup();
    void fullDiskGivesTheReasonOnce();
};

void TestModifyConfig::init()
{
    // Qt Test calls init before each test, but m_dir lasts as long as the object, so a lock or
    // backup left by one test would reach the next. Subdirectories stay.
    for (const QString &name : QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden))
        QFile::remove(m_dir.filePath(name));
}

void TestModifyConfig::changesAreMadeUnderTheLock()
{
    testfiles::write(cfg(), "[a]\nk=1\n");
    // A --set started while the lock is held waits for it, then reads the
    // file as it is then: the change made meanwhile survives.
    QProcess set;
    {
        // The lock must be held before the child starts, and the inner scope must end before the
        // long wait below, or the child could never finish.
        const FileLock held(cfg() + u".lock"_qs, cfg(), 1s);
        set.start(program(), {"--config", cfg(), "--set", "a", "fromSet", "2"});
        QVERIFY(set.waitForStarted());
        QVERIFY(!set.waitForFinished(500));
        testfiles::write(cfg(), "[a]\nk=1\nfromHolder=3\n");
    }
    QVERIFY(set.waitForFinished(10000));
    QCOMPARE(set.exitCode(), 0);
    // fromHolder standing before fromSet shows that the child loaded the file after the holder's
    // write. Saving also turns LF into CRLF and ends the section with a blank line.
    QCOMPARE(testfiles::read(cfg()), QByteArray("[a]\r\nk=1\r\nfromHolder=3\r\nfromSet=2\r\n\r\n"));

    // The helper itself: the store it hands over is saved.
    const QString notice = modifyConfig(cfg(), [](TIniStore &store) { store.WriteString(u"b", u"m", u"4"); });
    QVERIFY(notice.isEmpty());
    TIniStore check(cfg());
    QCOMPARE(check.ReadString(u"b", u"m", QString()), QStringLiteral("4"));
}

void TestModifyConfig::aHeldLockIsWaitedForThenReported()
{
    const QString lock = cfg() + u".lock"_qs;
    const FileLock held(lock, cfg(), 1s);
    try {
        // Both locks belong to this process, so this also requires that two FileLock objects
        // exclude each other within one process.
        const FileLock second(lock, cfg(), 50ms);
        QFAIL("a second lock was granted while the first is held");
    } catch (const AppError &error) {
        QVERIFY2(error.message().contains(lock), qPrintable(error.message()));
        QVERIFY2(error.message().contains(u"another process has held it"_qs), qPrintable(error.message()));
    }
    // A lock file that cannot be made says so, with the system's reason.
    const QString nowhere = m_dir.filePath(QStringLiteral("missing/QuillTray.cfg.lock"));
    // The directory "missing" is never created, so opening fails with ENOENT at once instead of
    // running into the timeout.
    try {
        const FileLock third(nowhere, cfg(), 50ms);
        QFAIL("a lock was granted on a file that cannot exist");
    } catch (const AppError &error) {
        QCOMPARE(error.message(), QStringLiteral("Cannot open the lock file \"%1\": %2")
                                      .arg(nowhere, QString::fromLocal8Bit(std::strerror(ENOENT))));
    }
}

void TestModifyConfig::concurrentSetsKeepEveryKey()
{
    // A large file makes each load and save take a while, so writers that
    // did not wait for each other would overwrite each other's keys.
    QByteArray big("[Big]\n");
    // Comes to about 1.67 MB, at roughly 42 bytes a line.
    for (int i = 0; i < 40000; ++i)
        big += "key" + QByteArray::number(i) + "=some value of a realistic length\n";
    testfiles::write(cfg(), big);

    // With sh -c, the first argument after the script becomes $0: here the program, then $1 the
    // file and $2 the key prefix. Prefix a gives a1=1 to a20=20, and the first failing --set ends
    // the loop with 1.
    const QString loop =
        QStringLiteral("for i in $(seq 20); do \"$0\" --config \"$1\" --set W \"$2$i\" \"$i\" "
                       "|| exit 1; done");
    QProcess first, second;
    first.start(QStringLiteral("sh"), {"-c", loop, program(), cfg(), "a"});
    // Started before the first is waited for, so that the two loops overlap.
    second.start(QStringLiteral("sh"), {"-c", loop, program(), cfg(), "b"});
    QVERIFY(first.waitForFinished(120000));
    QVERIFY(second.waitForFinished(120000));
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(second.exitCode(), 0);

    TIniStore store(cfg());
    QStringList lost;
    for (const char *writer : {"a", "b"}) {
        for (int i = 1; i <= 20; ++i) {
            const QString key = QLatin1String(writer) + QString::number(i);
            // A missing key reads as the empty default, which never equals a number, so lost and
            // wrong values are both gathered and named in one failure.
            if (store.ReadString(u"W", key, QString()) != QString::number(i))
                lost << key;
        }
    }
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(u' ')));
    // The last key of the large section shows that the old content was not cut short by the 40
    // saves.
    QCOMPARE(store.ReadString(u"Big", u"key39999", QString()),
             QStringLiteral("some value of a realistic length"));
}

void TestModifyConfig::rootKeepsTheUsersFiles()
{
    if (geteuid() != 0)
        QSKIP("only root can give a file to another user");
    // Root changing a user's configuration: the file, and the lock file made
    // beside it, stay the user's, so the user's own tray can still write.
    const uid_t user = 4242;
    const gid_t group = 4343;
    testfiles::write(cfg(), "[a]\nk=1\n");
    QCOMPARE(::chown(QFile::encodeName(cfg()).constData(), user, group), 0);
    QCOMPARE(::chmod(QFile::encodeName(cfg()).constData(), 0600), 0);
    modifyConfig(cfg(), [](TIniStore &store) { store.WriteString(u"a", u"k", u"2"); });
    struct stat file {
    }, lock{};
    QCOMPARE(::stat(QFile::encodeName(cfg()).constData(), &file), 0);
    QCOMPARE(::stat(QFile::encodeName(cfg() + u".lock"_qs).constData(), &lock), 0);
    QCOMPARE(file.st_uid, user);
    QCOMPARE(file.st_gid, group);
    // The mask drops the file type bits: 0100600 becomes 0600.
    QCOMPARE(file.st_mode & 07777, mode_t(0600));
    QCOMPARE(lock.st_uid, user);
    QCOMPARE(testfiles::read(cfg()), QByteArray("[a]\r\nk=2\r\n\r\n"));
}

void TestModifyConfig::setSaysWhenItKeptABackup()
{
    // The first line is neither a section nor a key=value pair. The save drops it, so the backup
    // has to match the original byte for byte.
    const QByteArray damaged("some notes\n[a]\nk=1\n");
    testfiles::write(cfg(), damaged);
    QProcess set;
    set.start(program(), {"--config", cfg(), "--set", "a", "k", "2"});
    QVERIFY(set.waitForFinished(10000));
    QCOMPARE(set.exitCode(), 0);
    const QByteArray err = set.readAllStandardError();
    QCOMPARE(err.count('\n'), 1);
    QVERIFY2(err.contains(QFile::encodeName(cfg() + u".bak"_qs)), err.constData());
    QCOMPARE(testfiles::read(cfg() + u".bak"_qs), damaged);
    QCOMPARE(testfiles::read(cfg()), QByteArray("[a]\r\nk=2\r\n\r\n"));
}

void TestModifyConfig::fullDiskGivesTheReasonOnce()
{
    // A really full disk: a small tmpfs in a private mount namespace.
    const QString disk = m_dir.filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(disk));
    // Status 77 marks a failed mount. The filler uses up the 64k, leaving no room for the
    // 20000-byte value. The program's own status is only echoed, so it cannot be confused with the
    // shell's.
    const QString script = QStringLiteral(
        "mount -t tmpfs -o size=64k none \"$1\" || exit 77\n"
        "printf '[a]\\nk=old\\n' > \"$1/QuillTray.cfg\"\n"
        "head -c 1000000 /dev/zero > \"$1/filler\" 2>/dev/null\n"
        "\"$0\" --config \"$1/QuillTray.cfg\" --set a k \"$(head -c 20000 /dev/zero | tr '\\0' v)\"\n"
        "echo \"exit=$?\"\n"
        "cat \"$1/QuillTray.cfg\"\n"
        "LC_ALL=C ls -A \"$1\"\n");
    QProcess run;
    // -r maps the current user to root in a new user namespace, which permits the mount; -m keeps
    // that mount private, so it goes away with the shell.
    run.start(QStringLiteral("unshare"), {"-rm", "sh", "-c", script, program(), disk});
    if (!run.waitForFinished(30000) || run.exitStatus() != QProcess::NormalExit)
        QSKIP("unshare cannot run here");
    // unshare itself exits with 1 when it is refused a namespace.
    if (run.exitCode() == 77 || run.exitCode() == 1)
        QSKIP("no private mount namespace for a small file system here");
    const QByteArray err = run.readAllStandardError();
    const QByteArray out = run.readAllStandardOutput();
    QCOMPARE(err, "quilltray: Cannot save \"" + QFile::encodeName(disk) +
                      "/QuillTray.cfg\": " + QByteArray(strerror(ENOSPC)) + ".\n");
    // The old content survives and no partial file is left: ls -A would list hidden ones too.
    // LC_ALL=C sorts capitals first, which puts filler last.
    QCOMPARE(out, QByteArray("exit=1\n[a]\nk=old\nQuillTray.cfg\nQuillTray.cfg.lock\nfiller\n"));
}

QTEST_GUILESS_MAIN(TestModifyConfig)
#include "tst_modifyconfig.moc"
