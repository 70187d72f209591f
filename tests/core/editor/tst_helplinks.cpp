/*
 * Tests how an address in a help page is turned into a target: a local file, a place on the same
 * page, or something for the web. Each row gives the address as written in the page with the
 * expected kind, path and fragment, and one fixed page serves as the starting point for relative
 * addresses.
 */
#include "core/editor/helplinks.h"

#include <QTest>

class TestHelpLinks : public QObject {
    Q_OBJECT

private slots:
    void resolve_data();
    void resolve();
};

void TestHelpLinks::resolve_data()
{
    using K = HelpTarget::Kind;
    QTest::addColumn<QString>("address");
    // The kind travels as an int, which Qt Test can store and print without registering the enum.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fragment");
    QTest::newRow("sibling") << "other.html" << int(K::File) << "/opt/q/help/sub/other.html"
                             << "";
    QTest::newRow("backslashes") << "pics\\a.png" << int(K::File) << "/opt/q/help/sub/pics/a.png"
                                 << "";
    // The ".." removes "sub" from the page's folder, and the part after "#" moves into the
    // fragment, so the path can be opened as it stands.
    QTest::newRow("up a folder") << "../index.html#top" << int(K::File) << "/opt/q/help/index.html"
                                 << "top";
    QTest::newRow("up with backslashes") << "..\\index.html" << int(K::File) << "/opt/q/help/index.html"
                                         << "";
    QTest::newRow("absolute") << "/usr/share/doc/x.html" << int(K::File) << "/usr/share/doc/x.html"
                              << "";
    QTest::newRow("file URL") << "file:///usr/share/doc/x.html" << int(K::File) << "/usr/share/doc/x.html"
                              << "";
    // The path stays empty, and the kind alone says that the current page is meant.
    QTest::newRow("fragment only") << "#commands" << int(K::SamePage) << ""
                                   << "commands";
    QTest::newRow("web") << "https://example.org/a" << int(K::Web) << "https://example.org/a"
                         << "";
    // The scheme is recognised in any letter case, but the address is handed on unchanged.
    QTest::newRow("web, upper case") << "HTTP://example.org" << int(K::Web) << "HTTP://example.org"
                                     << "";
    QTest::newRow("mail") << "mailto:someone@example.org" << int(K::Web) << "mailto:someone@example.org"
                          << "";
    QTest::newRow("ftp") << "ftp://example.org/f" << int(K::Web) << "ftp://example.org/f"
                         << "";
}

void TestHelpLinks::resolve()
{
    QFETCH(QString, address);
    QFETCH(int, kind);
    QFETCH(QString, path);
    QFETCH(QString, fragment);
    const HelpTarget target = resolveHelpAddress("/opt/q/help/sub/page.html", address);
    QCOMPARE(int(target.kind), kind);
    QCOMPARE(target.path, path);
    QCOMPARE(target.fragment, fragment);
}

QTEST_GUILESS_MAIN(TestHelpLinks)
#include "tst_helplinks.moc"
