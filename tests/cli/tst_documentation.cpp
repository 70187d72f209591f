// The documents say what the program does: every option the command line
// accepts is in --help (and so in the man page made from it) and in the
// README. (The help pages' links are followed where the pages ship.)
#include "commandline/commandline.h"
#include "support/testfiles.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

// The option as a word of its own: "--run" is not found inside "--run-list".
bool names(const QString &text, const QString &option)
{
    if (option.endsWith(u'='))
        return text.contains(option);
    const QRegularExpression word(
        QStringLiteral("(?<![\\w-])%1(?![\\w-])").arg(QRegularExpression::escape(option)));
    return text.contains(word);
}

} // namespace

class TestDocumentation : public QObject {
    Q_OBJECT
private slots:
    void everyOptionIsDocumented();
};

void TestDocumentation::everyOptionIsDocumented()
{
    QProcess process;
    process.start(qEnvironmentVariable("QUILLTRAY_BIN"), {QStringLiteral("--help")});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    const QString help = QString::fromUtf8(process.readAllStandardOutput());
    const QString readme =
        QString::fromUtf8(testfiles::read(QStringLiteral(QUILLTRAY_SOURCE_DIR "/README.md")));
    QVERIFY(!readme.isEmpty());
    QStringList missing;
    for (const QString &option : acceptedOptions()) {
        if (!names(help, option))
            missing << option + " in --help";
        if (!names(readme, option))
            missing << option + " in the README";
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", ")));
    // The exit statuses the README gives are in --help, and so in the man page.
    QVERIFY(help.contains(u"\nExit status:\n"));
    for (const char *status : {"  0 ", "  1 ", "  2 ", "  10 ", "  130 "})
        QVERIFY2(help.contains(QLatin1String(status)), status);
}

QTEST_GUILESS_MAIN(TestDocumentation)
#include "tst_documentation.moc"
