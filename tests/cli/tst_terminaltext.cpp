/*
 * Runs the real program twice with the same arguments, once into pipes and once on a terminal, and
 * compares how control characters come out. initTestCase prepares the sources: a local server with
 * two answers, a configuration file pointing at each, and a document. Every row then lists the
 * texts expected raw in the pipe and escaped on the terminal. Last, the whole terminal output is
 * searched for control characters, so one outside the listed texts fails as well.
 */
#include "support/localhttpserver.h"
#include "support/terminalrun.h"
#include "support/testfiles.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Text that comes from a server or a document may hold terminal control
// sequences. On a terminal they are shown escaped; into a pipe the bytes go
// unchanged, so scripts get exactly what was sent.
class TestTerminalText : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    LocalHttpServer m_server;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase();
    void foreignText_data();
    void foreignText();
};

void TestTerminalText::initTestCase()
{
    // The literal is split after \x9b because a hex escape takes in all hex digits that follow,
    // and "31" would become part of it. The bytes c2 9b are the UTF-8 form of U+009B, a
    // one-character equivalent of ESC [.
    m_server.answer("/notes", {.body = "[Header]\nVersion=9.9\x1b]0;retitled\x07\n"
                                       "[ReleaseNotes]\nCount=2\n1=\x1b[2J\x1b[31mred\n"
                                       "2=C1 \xc2\x9b"
                                       "31m, DEL \x7f, tab\tkept\n"});
    m_server.answer("/reason", {.status = 500, .body = "", .reason = "Oops\x1b[2J\x1b]0;owned\x07"});
    // Each name serves as both the server path and the configuration file's name, so notes.cfg
    // leads to /notes. The rows rely on this pairing.
    for (const char *name : {"notes", "reason"}) {
        testfiles::write(
            path(QStringLiteral("%1.cfg").arg(QLatin1String(name))),
            "[About]\nUpdateURL=" + m_server.url(QStringLiteral("/") + QLatin1String(name)).toUtf8() + "\n");
    }
    testfiles::write(path("doc.stxt"), "[Sections]\nCount=2\n1=Plain\n2=Clear\x1b[2J\n"
                                       "[Section_Plain]\nCount=1\n1=bell\x07 and \x1b[5mblink\n"
                                       "[Section_Clear\x1b[2J]\nCount=1\n1=x\n");
}

void TestTerminalText::foreignText_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArrayList>("sent");  // as the server or the document holds it
    QTest::addColumn<QByteArrayList>("shown"); // as a terminal shows it
    QTest::newRow("published version and release notes")
        << QStringList{"--config", path("notes.cfg"), "--check-update"}
        << QByteArrayList{"Published version: 9.9\x1b]0;retitled\x07\n", "  \x1b[2J\x1b[31mred\n",
                          "  C1 \xc2\x9b"
                          "31m, DEL \x7f, tab\tkept\n",
                          "\"9.9\x1b]0;retitled\x07\""}
        << QByteArrayList{"Published version: 9.9\\x1b]0;retitled\\x07\n", "  \\x1b[2J\\x1b[31mred\n",
                          "  C1 \\u009b31m, DEL \\x7f, tab\tkept\n", "\"9.9\\x1b]0;retitled\\x07\""};
    QTest::newRow("reason phrase of a refusal")
        << QStringList{"--config", path("reason.cfg"), "--check-update"}
        << QByteArrayList{"Oops\x1b[2J\x1b]0;owned\x07"} << QByteArrayList{"Oops\\x1b[2J\\x1b]0;owned\\x07"};
    QTest::newRow("document's section names")
        << QStringList{"--ctd", path("doc.stxt")} << QByteArrayList{"Plain\nClear\x1b[2J\n"}
        << QByteArrayList{"Plain\nClear\\x1b[2J\n"};
    QTest::newRow("document's section lines")
        << QStringList{"--ctd", path("doc.stxt"), "Plain"} << QByteArrayList{"bell\x07 and \x1b[5mblink\n"}
        << QByteArrayList{"bell\\x07 and \\x1b[5mblink\n"};
}

void TestTerminalText::foreignText()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArrayList, sent);
    QFETCH(QByteArrayList, shown);
    const QString program = qEnvironmentVariable("QUILLTRAY_BIN");

    QProcess piped;
    piped.start(program, arguments);
    // QTRY keeps this process's event loop running while it waits; waitForFinished would block it,
    // and with it any server sockets served from this thread.
    QTRY_VERIFY_WITH_TIMEOUT(piped.state() == QProcess::NotRunning, 30000);
    // Both streams are joined, so a row need not say which of them carries its text.
    const QByteArray pipedText = piped.readAllStandardOutput() + piped.readAllStandardError();
    for (const QByteArray &text : sent)
        QVERIFY2(pipedText.contains(text), pipedText.constData());

    const TerminalRun terminal = runOnTerminal(program, arguments);
    QVERIFY(terminal.finished);
    // Escaping must not change the outcome: a refused update check ends with the same status
    // either way.
    QCOMPARE(terminal.exitCode, piped.exitCode());
    for (const QByteArray &text : shown)
        QVERIFY2(terminal.received.contains(text), terminal.received.constData());
    // Nothing a terminal acts on reaches it, but tab and line feed.
    const QString received = QString::fromUtf8(terminal.received);
    for (const QChar c : received) {
        const char16_t u = c.unicode();
        // A carriage return counts as a control too, so the captured text has to hold bare line
        // feeds.
        const bool control = (u < 0x20 && u != u'\t' && u != u'\n') || (u >= 0x7f && u <= 0x9f);
        QVERIFY2(!control,
                 qPrintable(QStringLiteral("U+%1 reached the terminal").arg(u, 4, 16, QLatin1Char('0'))));
    }
}

QTEST_GUILESS_MAIN(TestTerminalText)
#include "tst_terminaltext.moc"
