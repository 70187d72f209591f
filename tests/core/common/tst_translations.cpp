// The shipped translations: complete, faithful to their sources' placeholders
// and accelerators, in step with the texts in the code, and loaded for the
// user's language — while what other programs read stays English.
#include "core/app/traymenu.h"
#include "core/common/apperror.h"
#include "core/common/translation.h"
#include "core/files/shelllink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// A translation that is its source on purpose ("OK", "Version") says so in
// its translator comment.
const QString kSameOnPurpose = QStringLiteral("intended: same as the source");

// One message element of a .ts file, with the name of the context it stands in copied into it.
struct Message {
    QString context;
    QString source;
    QString comment;
    QStringList translations; // one, or a plural's forms
    QString type;             // "unfinished", "vanished", "obsolete" or empty
};

// Walks the XML once. The context name holds for all messages that follow it, and a message is
// stored when its translation element has been read, so source and translator comment must come
// before the translation, and a message without that element is not returned.
std::vector<Message> readTs(const QByteArray &xml)
{
    std::vector<Message> messages;
    QXmlStreamReader reader(xml);
    QString context;
    Message message;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const auto name = reader.name();
        if (name == u"name") {
            context = reader.readElementText();
        } else if (name == u"message") {
            // Starting from an empty message keeps the translator comment and the plural forms of
            // the previous one from carrying over.
            message = Message{context, {}, {}, {}, {}};
        } else if (name == u"source") {
            message.source = reader.readElementText();
        } else if (name == u"translatorcomment") {
            message.comment = reader.readElementText();
        } else if (name == u"translation") {
            message.type = reader.attributes().value(QStringLiteral("type")).toString();
            // A plural's forms are child elements; a plain text is the element's text.
            QString text;
            // This inner loop reads on to the end of the translation element. Reading a plural
            // form consumes its own text, so only characters directly inside the translation
            // gather in text.
            while (!reader.atEnd()) {
                reader.readNext();
                if (reader.isCharacters())
                    text += reader.text();
                else if (reader.isStartElement() && reader.name() == u"numerusform")
                    message.translations << reader.readElementText();
                else if (reader.isEndElement() && reader.name() == u"translation")
                    break;
            }
            // With plural forms present, the white space gathered between them is ignored. An
            // empty element still gives one empty string, which problems() needs in order to
            // report a missing translation; with an empty list it would have nothing to look at.
            if (message.translations.isEmpty())
                message.translations << text;
            messages.push_back(message);
        }
    }
    // Damaged XML only warns here; the messages completed before the error are still returned.
    if (reader.hasError())
        qWarning("unreadable .ts: %s", qPrintable(reader.errorString()));
    return messages;
}

// An unreadable file ends the whole test program, so callers get the content without checking for
// failure.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

QStringList placeholders(const QString &text)
{
    // %L1 formats its number for the locale: a translation that drops the L
    // shows 12345 where the source shows 12,345.
    static const QRegularExpression marker(QStringLiteral("%L?(n|[1-9])"));
    // The whole marker is kept, L included, so "%L1 of %L2" gives %L1 and %L2 while "%1 von %L2"
    // gives %1 and %L2, and the two lists differ. Sorting and removing repeats lets a translation
    // change the order of the markers or use one twice.
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    found.sort();
    found.removeDuplicates();
    return found;
}

// "&x" marks an accelerator; "&&" is a literal ampersand.
int accelerators(const QString &text)
{
    int count = 0;
    // "&Open" counts one, "A && B" none because the second ampersand is skipped with the first,
    // and "A & B" none because a space follows. The loop stops before the last character, so an
    // ampersand at the very end is not counted.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&')
            ++i;
        else if (!text[i + 1].isSpace())
            ++count;
    }
    return count;
}

// What is wrong with the messages, one line each.
QStringList problems(const std::vector<Message> &messages)
{
    QStringList found;
    for (const Message &m : messages) {
        const QString where = m.context + QStringLiteral(" \"") + m.source + u'"';
        // A message with a type is reported by that type alone. Its translations are not looked
        // at, so it gives one line even when its text is empty or faulty as well.
        if (!m.type.isEmpty()) {
            found << where + QStringLiteral(": ") + m.type;
            continue;
        }
        // Each form is checked on its own and stops at its first fault, so a plural may give
        // several lines but one form at most one. The arg calls apply to the literal behind the
        // plus sign, which keeps a %1 in the quoted source from being filled in, and passing both
        // lists in one call keeps a listed %2 from being replaced by the second list.
        for (const QString &translation : m.translations) {
            if (translation.isEmpty())
                found << where + QStringLiteral(": no translation");
            else if (translation == m.source && m.comment != kSameOnPurpose)
                found << where + QStringLiteral(": the translation is the source text");
            else if (placeholders(translation) != placeholders(m.source))
                found << where + QStringLiteral(": placeholders %1 became %2")
                                     .arg(placeholders(m.source).join(u' '),
                                          placeholders(translation).join(u' '));
            else if (accelerators(translation) != accelerators(m.source))
                found << where + QStringLiteral(": %1 accelerator(s) became %2")
                                     .arg(accelerators(m.source))
                                     .arg(accelerators(translation));
        }
    }
    return found;
}

// The path is joined from string literals at compile time, so QUILLTRAY_SOURCE_DIR must be defined
// as a quoted string.
QString tsPath(const QString &language)
{
    return QStringLiteral(QUILLTRAY_SOURCE_DIR "/share/translations/quilltray_%1.ts").arg(language);
}

struct Run {
    QByteArray out, err;
};

// Runs the program to its end and returns both output streams. The exit code is not passed on, so
// callers judge a run by what it printed. Without a configHome the run inherits XDG_CONFIG_HOME
// from the test's own environment.
Run runQuillTray(const QStringList &args, const QString &language, const QString &configFile,
                 const QString &configHome = QString())
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!configHome.isEmpty())
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    // LC_ALL overrides LANG and the other LC_ variables, but LANGUAGE can still outrank it when
    // the language of messages is chosen. Removing them leaves LC_ALL as the one setting that
    // decides, whatever the machine running the test has set.
    env.remove(QStringLiteral("LANGUAGE"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.remove(QStringLiteral("LANG"));
    env.insert(QStringLiteral("LC_ALL"), language);
    process.setProcessEnvironment(env);
    // The environment variable QUILLTRAY_BIN must name the program under test. The --config option
    // comes before the caller's arguments in each run, so the program reads the test's file.
    process.start(qEnvironmentVariable("QUILLTRAY_BIN"),
                  QStringList{QStringLiteral("--config"), configFile} + args);
    // This is false after 30 seconds and also when the program could not be started, so a wrong
    // QUILLTRAY_BIN ends the test here too.
    if (!process.waitForFinished(30000))
        qFatal("quilltray did not end");
    return {process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void shippedTranslationsAreComplete_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << QStringLiteral("de");
        QTest::newRow("French") << QStringLiteral("fr");
    }
    void shippedTranslationsAreComplete()
    {
        QFETCH(QString, language);
        const std::vector<Message> messages = readTs(readFile(tsPath(language)));
        // An empty list would have no problems and pass, so a file that yields no messages must
        // fail first.
        QVERIFY(!messages.empty());
        const QStringList found = problems(messages);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // The checker itself, on one message each that shows a fault.
    void checkerFindsEachFault_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("fault"); // empty: the message is sound
        const auto row = [](const char *name, const char *message, const char *fault) {
            QTest::newRow(name) << QString::fromUtf8(message) << QString::fromUtf8(fault);
        };
        row("sound", "<source>&amp;Open %1</source><translation>Ö&amp;ffnen %1</translation>", "");
        row("same, marked",
            "<source>OK</source><translatorcomment>intended: same as the source</translatorcomment>"
            "<translation>OK</translation>",
            "");
        // Neither side has an accelerator, since the doubled ampersand counts as none; the
        // translation may therefore write the word instead.
        row("literal ampersand", "<source>A &amp;&amp; B</source><translation>A und B</translation>", "");
        row("unfinished", "<source>Open</source><translation type=\"unfinished\">Öffnen</translation>",
            "unfinished");
        row("vanished", "<source>Open</source><translation type=\"vanished\">Öffnen</translation>",
            "vanished");
        row("empty", "<source>Open</source><translation></translation>", "no translation");
        row("same, unmarked", "<source>Menu</source><translation>Menu</translation>", "is the source text");
        row("lost placeholder",
            "<source>Cannot read %1: %2</source><translation>Kann %1 nicht lesen</translation>",
            "placeholders");
        row("lost locale number", "<source>%L1 of %L2</source><translation>%1 von %L2</translation>",
            "placeholders");
        row("locale number kept", "<source>%L1 of %L2</source><translation>%L1 von %L2</translation>", "");
        // The first form keeps %n and the second loses it, so exactly one line is expected
        // although the message has two forms.
        row("lost plural count",
            "<source>%n more</source><translation><numerusform>%n weiterer</numerusform>"
            "<numerusform>weitere</numerusform></translation>",
            "placeholders");
        row("lost accelerator", "<source>&amp;Exit</source><translation>Beenden</translation>",
            "accelerator");
        row("added accelerator", "<source>Exit</source><translation>&amp;Beenden</translation>",
            "accelerator");
    }
    void checkerFindsEachFault()
    {
        QFETCH(QString, message);
        QFETCH(QString, fault);
        // Wraps the row's fragment in the least XML that readTs() needs: a context name and one
        // message element.
        const QByteArray ts =
            "<TS><context><name>C</name><message>" + message.toUtf8() + "</message></context></TS>";
        const QStringList found = problems(readTs(ts));
        if (fault.isEmpty()) {
            QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
        } else {
            // Exactly one line: a fault must be found, and it must not set off a second report
            // under another heading.
            QCOMPARE(found.size(), 1);
            QVERIFY2(found.first().contains(fault), qPrintable(found.first()));
        }
    }

    // Every text the code marks is in each .ts file, and each .ts holds no
    // text the code no longer has: lupdate reads the sources as the
    // update_translations target does.
    void translationsFollowTheSources()
    {
        // lupdate writes to a temporary folder, so the shipped .ts files are only read.
        QTemporaryDir dir;
        const QString fresh = dir.filePath(QStringLiteral("fresh.ts"));
        QProcess lupdate;
        lupdate.setWorkingDirectory(QStringLiteral(QUILLTRAY_SOURCE_DIR));
        // The alias option makes lupdate treat Tr and UserText like translate, which takes the
        // context as its first argument. Without it the texts marked by these two would be absent
        // from the fresh file and show up as stale below.
        lupdate.start(QStringLiteral(QUILLTRAY_LUPDATE),
                      {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                       QStringLiteral("-tr-function-alias"),
                       QStringLiteral("translate+=Tr,translate+=UserText"), QStringLiteral("src"),
                       QStringLiteral("-ts"), fresh});
        QVERIFY(lupdate.waitForFinished(60000));
        QCOMPARE(lupdate.exitCode(), 0);
        // A text is identified by context and source together. The separator character between
        // them keeps pairs such as "ab", "c" and "a", "bc" apart; it is turned into a space before
        // a message is shown.
        QSet<QString> inCode;
        for (const Message &m : readTs(readFile(fresh)))
            inCode.insert(m.context + u'\x1f' + m.source);
        // A run that found hardly any texts fails here, instead of being reported as a long list
        // of stale translations.
        QVERIFY(inCode.size() > 100);
        for (const char *language : {"de", "fr"}) {
            QSet<QString> inTs;
            for (const Message &m : readTs(readFile(tsPath(language))))
                inTs.insert(m.context + u'\x1f' + m.source);
            // The two differences tell the two faults apart: texts only in the code still need
            // translating, texts only in the .ts file are left over. A set has no fixed order, so
            // the lists are sorted to keep the report the same from run to run.
            QStringList missing = (inCode - inTs).values(), stale = (inTs - inCode).values();
            missing.sort();
            stale.sort();
            QVERIFY2(missing.isEmpty(), qPrintable(language +
                                                   QStringLiteral(": not translated (build the target "
                                                                  "update_translations, then translate):\n") +
                                                   missing.join(u'\n').replace(u'\x1f', u' ')));
            QVERIFY2(stale.isEmpty(),
                     qPrintable(language + QStringLiteral(": texts the code no longer has:\n") +
                                stale.join(u'\n').replace(u'\x1f', u' ')));
        }
    }

    // The console translates its human messages on the error stream and
    // nothing else: --help (the man page is made from it) and the printed
    // menu stay as they are in every language.
    void consoleTranslatesOnlyHumanMessages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("unknownOption");
        QTest::addColumn<QString>("failedRun");     // an error raised deep in the core
        QTest::addColumn<QString>("platformError"); // one the platform makes
        // Shared by the C row and the row for a language without a translation, which must fall
        // back to the English source texts.
        const QString english = QStringLiteral("quilltray: Failed to execute /no/such/program x : 2\n");
        // The last column keeps its %1 until the test knows the path of the entry. It ends before
        // the system's reason, which the test leaves out by comparing only the start of the
        // message.
        QTest::newRow("C") << QStringLiteral("C.UTF-8") << QStringLiteral("quilltray: unknown option --bogus")
                           << english << QStringLiteral("quilltray: cannot write %1: ");
        QTest::newRow("German") << QStringLiteral("de_DE.UTF-8")
                                << QStringLiteral("quilltray: unbekannte Option --bogus")
                                << QStringLiteral(
                                       "quilltray: /no/such/program x konnte nicht ausgeführt werden: 2\n")
                                << QStringLiteral("quilltray: %1 kann nicht geschrieben werden: ");
        QTest::newRow("French") << QStringLiteral("fr_FR.UTF-8")
                                << QStringLiteral("quilltray: option inconnue --bogus")
                                << QStringLiteral(
                                       "quilltray: Échec de l’exécution de /no/such/program x : 2\n")
                                << QStringLiteral("quilltray: impossible d’écrire %1 : ");
        QTest::newRow("untranslated language")
            << QStringLiteral("ja_JP.UTF-8") << QStringLiteral("quilltray: unknown option --bogus") << english
            << QStringLiteral("quilltray: cannot write %1: ");
    }
    void consoleTranslatesOnlyHumanMessages()
    {
        QFETCH(QString, language);
        QFETCH(QString, unknownOption);
        QFETCH(QString, failedRun);
        QFETCH(QString, platformError);
        QTemporaryDir dir;
        const QString config = dir.filePath(QStringLiteral("QuillTray.cfg"));
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "[Cats]\r\nCount=1\r\n1=Tools\r\n\r\n[CatTools]\r\nCount=1\r\n1=/bin/true||&Exit|||||||\r\n\r\n");
        file.close();

        QVERIFY2(runQuillTray({QStringLiteral("--bogus")}, language, config)
                     .err.startsWith(unknownOption.toUtf8()),
                 qPrintable(runQuillTray({QStringLiteral("--bogus")}, language, config).err));
        // The same command is run in the C locale and the output compared byte for byte, so a
        // single translated word would show.
        QCOMPARE(runQuillTray({QStringLiteral("--help")}, language, config).out,
                 runQuillTray({QStringLiteral("--help")}, QStringLiteral("C.UTF-8"), config).out);
        // Equal output alone would also hold if both runs were wrong in the same way, so two
        // English captions are looked for as well.
        const QByteArray menu = runQuillTray({QStringLiteral("--print-menu")}, language, config).out;
        QCOMPARE(menu, runQuillTray({QStringLiteral("--print-menu")}, QStringLiteral("C.UTF-8"), config).out);
        QVERIFY2(menu.contains("\"&Rebuild Menu\"") && menu.contains("\"Launcher &Forms\""),
                 menu.constData());
        // A run that an error ends: the error is told in the language, the
        // log on standard output stays as stored.
        const QString script = dir.filePath(QStringLiteral("fails.qtx"));
        QFile scriptFile(script);
        QVERIFY(scriptFile.open(QIODevice::WriteOnly));
        scriptFile.write("@SHELL.RUN(/no/such/program, x)\n");
        scriptFile.close();
        // One run checks both streams: the error stream must equal the translated sentence
        // exactly, while the log line on standard output must be the English one.
        const Run run = runQuillTray({QStringLiteral("--run"), script}, language, config);
        QCOMPARE(QString::fromUtf8(run.err), failedRun);
        QVERIFY2(run.out.contains("] Executing (SHELL / [RUN]) - Params {/no/such/program"),
                 run.out.constData());
        // The autostart entry cannot be written where a file stands in for
        // the settings folder.
        const QString notAFolder = dir.filePath(QStringLiteral("not-a-folder"));
        QFile blocker(notAFolder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // A plain file in the middle of the path makes creating the entry fail for every user,
        // root included, which taking away write permission would not do.
        const QString entry = notAFolder + QStringLiteral("/autostart/" QUILLTRAY_APP_ID ".desktop");
        const Run autostart =
            runQuillTray({QStringLiteral("--autostart"), QStringLiteral("on")}, language, config, notAFolder);
        QVERIFY2(QString::fromUtf8(autostart.err).startsWith(platformError.arg(entry)),
                 autostart.err.constData());
    }

    // The tray shows its own entries in the user's language and the user's
    // entries as written, even one whose caption is one of the program's.
    // The test runs in German (tests/CMakeLists.txt).
    void menuTranslatesOnlyItsOwnEntries()
    {
        // The returned path shows which file was loaded, so a wrong language fails here and not in
        // the captions below.
        QCOMPARE(installTranslations(QStringLiteral(QUILLTRAY_BUILD_DATA_DIR "/")),
                 QStringLiteral(QUILLTRAY_BUILD_DATA_DIR "/translations/quilltray_de.qm"));
        // The two entries differ in nothing but the own flag, so the flag alone must decide
        // whether the caption is translated.
        MenuEntry own;
        own.caption = QStringLiteral("&Exit");
        own.own = true;
        MenuEntry users = own;
        users.own = false;
        QCOMPARE(shownCaption(own), QStringLiteral("B&eenden"));
        QCOMPARE(shownCaption(users), QStringLiteral("&Exit"));
        // Qt's own translation came along, for its standard buttons.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
    }

    // An error made of a sentence and a reason marked apart from it (a
    // damaged shortcut) reads wholly in the language.
    void anErrorAndItsReasonAreTranslatedTogether()
    {
        // Installing here as well lets this test run by itself, without
        // menuTranslatesOnlyItsOwnEntries() before it.
        installTranslations(QStringLiteral(QUILLTRAY_BUILD_DATA_DIR "/"));
        QTemporaryDir dir;
        const QString link = dir.filePath(QStringLiteral("short.lnk"));
        QFile file(link);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The length is passed because the second byte is a NUL, at which a plain C string would
        // end after one byte.
        file.write("L\0", 2);
        file.close();
        try {
            ReadShellLink(link);
            QFAIL("a two-byte shortcut was read");
        } catch (const AppError &error) {
            // The full message is compared, so an English sentence with a German reason, or the
            // reverse, fails.
            QCOMPARE(error.message(),
                     QStringLiteral("Die Verknüpfung „%1“ ist beschädigt: sie ist zu kurz für "
                                    "eine Verknüpfung.")
                         .arg(link));
        }
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
