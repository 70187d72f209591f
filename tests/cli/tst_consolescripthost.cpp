/*
 * Has a ConsoleScriptHost report progress(3, 10) once, with its error stream on a temporary file
 * or on a pseudo-terminal, and reads back the bytes that arrived. The file must stay empty, while
 * the terminal must get a carriage return and the count, with no line break after it.
 */
#include "cli/consolescripthost.h"
#include "platform/fake/fakeplatform.h"

#include <QTest>

#include <cstdio>
#include <cstring>
#include <new>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

class TestConsoleScriptHost : public QObject {
    Q_OBJECT

    FakePlatform m_platform;

private slots:
    void progressIsDrawnOnlyOnATerminal_data();
    void progressIsDrawnOnlyOnATerminal();
};

void TestConsoleScriptHost::progressIsDrawnOnlyOnATerminal_data()
{
    QTest::addColumn<bool>("terminal");
    QTest::newRow("standard error redirected to a file") << false;
    QTest::newRow("standard error on a terminal") << true;
}

void TestConsoleScriptHost::progressIsDrawnOnlyOnATerminal()
{
    QFETCH(bool, terminal);
    int terminalSide = -1;
    FILE *err = nullptr;
    if (terminal) {
        int programSide = -1;
        // openpty yields two connected descriptors: the host writes to programSide through a FILE,
        // and the test reads the same bytes from terminalSide.
        QVERIFY(openpty(&terminalSide, &programSide, nullptr, nullptr, nullptr) == 0);
        err = fdopen(programSide, "w");
    } else {
        err = std::tmpfile();
    }
    QVERIFY(err);

    // Built on memory full of ones, so a flag the constructor forgets to set
    // reads as "on a terminal" instead of as a lucky zero.
    alignas(ConsoleScriptHost) unsigned char storage[sizeof(ConsoleScriptHost)];
    std::memset(storage, 1, sizeof storage);
    auto *host = new (storage) ConsoleScriptHost(m_platform, {}, stdout, err);
    host->progress(3, 10);
    // Placement new leaves destruction to the test. The host is ended before err, the stream it
    // was given, is flushed and closed.
    host->~ConsoleScriptHost();
    std::fflush(err);

    QByteArray written(256, '\0');
    qsizetype length = 0;
    if (terminal) {
        // With programSide still open, a plain read would block for good if nothing was drawn.
        // After five seconds without data length stays 0, and the comparison below fails instead.
        pollfd ready{terminalSide, POLLIN, 0};
        if (poll(&ready, 1, 5000) == 1)
            length = read(terminalSide, written.data(), written.size());
        close(terminalSide);
    } else {
        std::rewind(err);
        length = qsizetype(std::fread(written.data(), 1, written.size(), err));
    }
    std::fclose(err);
    // read returns -1 on failure, which counts here as nothing written.
    written.truncate(qMax<qsizetype>(length, 0));
    QCOMPARE(written, terminal ? QByteArray("\r3 of 10") : QByteArray());
}

QTEST_GUILESS_MAIN(TestConsoleScriptHost)
#include "tst_consolescripthost.moc"
