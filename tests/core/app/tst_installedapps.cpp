/*
 * Lists the applications of a fixture with two data folders, the user's and the system's, and
 * compares names and details. The listing rows vary the desktop, the locale and whether the user's
 * folder takes part. Their expected lists are edited copies of kFixtureApplications, and since
 * order is compared too, every edit must keep the sorted place of a name.
 */
#include "core/app/installedapps.h"
#include "support/desktopfixture.h"

#include <QDir>
#include <QTest>

class TestInstalledApps : public QObject {
    Q_OBJECT

    QString home() const { return fixtureDataFolders()[0]; }
    QString system() const { return fixtureDataFolders()[1]; }

private slots:
    void listing_data();
    void listing();
    void whatAnApplicationCarries();
};

void TestInstalledApps::listing_data()
{
    QTest::addColumn<bool>("withHome");
    QTest::addColumn<QString>("desktops"); // as XDG_CURRENT_DESKTOP
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("names");

    // Left out everywhere: NoDisplay, a missing TryExec program, a Link, a
    // file without a [Desktop Entry] group, a file that is no ".desktop".
    const QStringList common = kFixtureApplications;
    QTest::newRow("no desktop named: OnlyShowIn entries left out") << true << ""
                                                                   << "C" << common;
    QStringList kde = common;
    // GNOME Terminal is listed when no desktop is named but not under KDE; Konsole is the reverse.
    // The index 5 counts after the removal, so the two lines cannot be swapped freely.
    kde.removeOne("GNOME Terminal");
    kde.insert(5, "Konsole");
    QTest::newRow("OnlyShowIn and NotShowIn against the desktop") << true << "KDE"
                                                                  << "C" << kde;
    // One matching name among several is enough, and kde matches KDE.
    QTest::newRow("any of several desktops, any case") << true << "X-Cinnamon:kde"
                                                       << "C" << kde;
    QTest::newRow("a desktop named by neither list") << true << "ubuntu:GNOME"
                                                     << "C" << common;
    QStringList german = common;
    // The translated name replaces the third entry in place, as it sorts to the same position.
    german[2] = "Firefox-Webbrowser";
    QTest::newRow("localised names") << true << ""
                                     << "de_DE.UTF-8" << german;
    QStringList systemOnly = common;
    // Without the user's folder My Editor gives way to the system's Text Editor, and Retired Tool,
    // which the user's folder hides, appears again. Index 7 counts after the removal.
    systemOnly.removeOne("My Editor");
    systemOnly.insert(7, "Retired Tool");
    systemOnly.append("Text Editor");
    QTest::newRow("without the user's folder: nothing hidden or replaced") << false << ""
                                                                           << "C" << systemOnly;
}

void TestInstalledApps::listing()
{
    QFETCH(bool, withHome);
    QFETCH(QString, desktops);
    QFETCH(QString, locale);
    QFETCH(QStringList, names);
    QStringList folders{system()};
    // The user's folder must come first, because an earlier folder wins when both hold the same
    // ID.
    if (withHome)
        folders.prepend(home());
    QStringList listed;
    for (const InstalledApplication &app :
         ListInstalledApplications(folders, desktops.split(u':', Qt::SkipEmptyParts), locale))
        listed << app.name;
    QCOMPARE(listed, names);
}

void TestInstalledApps::whatAnApplicationCarries()
{
    const auto apps =
        ListInstalledApplications({home(), system()}, {QStringLiteral("KDE")}, QStringLiteral("C"));
    const auto find = [&apps](const QString &name) {
        for (const InstalledApplication &app : apps) {
            if (app.name == name)
                return app;
        }
        // An unknown name yields an empty application, so the comparison fails with readable
        // values.
        return InstalledApplication{};
    };
    // The user's own file replaces the system's of the same ID.
    QCOMPARE(find("My Editor").fileName, QDir(home()).filePath("applications/editor.desktop"));
    QCOMPARE(find("My Editor").icon, QStringLiteral("accessories-text-editor"));
    // An icon may be a full path as well as a theme name such as the one above.
    QCOMPARE(find("GNU Image Manipulation Program").icon, QStringLiteral("/usr/share/pixmaps/gimp.png"));
    // Entries in subfolders of applications are found as well.
    QCOMPARE(find("Konsole").fileName, QDir(system()).filePath("applications/kde4/konsole.desktop"));
    QCOMPARE(find("Konsole").categories, (QStringList{"Qt", "KDE", "System", "TerminalEmulator"}));
}

QTEST_GUILESS_MAIN(TestInstalledApps)
#include "tst_installedapps.moc"
