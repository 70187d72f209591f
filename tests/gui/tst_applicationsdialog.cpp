/*
 * Works the application chooser as a user does, with real key and mouse events, and checks what is
 * listed and what is chosen. findAndChoose() takes the single choice through a table and ends with
 * Enter; severalChosen() takes the multiple choice and ends with a click on OK. Both fill the
 * dialog from fixture(), read its visible rows with shown() and compare the chosen files with
 * paths built by system().
 */
#include "core/app/installedapps.h"
#include "gui/dialogs/applicationsdialog.h"
#include "gui/resources/menuimages.h"
#include "support/desktopfixture.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

// The chooser over the fixture's applications (tests/data/desktop), driven
// by keys in its find box.
class TestApplicationsDialog : public QObject {
    Q_OBJECT

    std::vector<InstalledApplication> fixture() const
    {
        return ListInstalledApplications(
            {QFINDTESTDATA("data/desktop/home"), QFINDTESTDATA("data/desktop/system")}, {},
            QStringLiteral("C"));
    }
    static QStringList shown(const ApplicationsDialog &dialog)
    {
        QStringList names;
        for (int i = 0; i < dialog.lvApplications->count(); ++i) {
            // count() includes hidden rows, so without this check the names would come out as if
            // nothing had been typed.
            if (!dialog.lvApplications->item(i)->isHidden())
                names << dialog.lvApplications->item(i)->text();
        }
        return names;
    }
    QString system(const QString &file) const
    {
        // The paths are compared as text with chosenFiles(), so both must spell the folder in the
        // same way.
        return QDir(fixtureDataFolders()[1]).filePath("applications/" + file);
    }

private slots:
    void findAndChoose_data();
    void findAndChoose();
    void severalChosen();
};

void TestApplicationsDialog::findAndChoose_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("downs");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("chosen"); // after Enter; none: the window stays open

    QTest::newRow("nothing typed: all, sorted, nothing chosen yet")
        << "" << 0 << kFixtureApplications << QStringList{};
    QTest::newRow("the first match is ready for Enter")
        << "gn" << 0 << QStringList{"GNOME Terminal", "GNU Image Manipulation Program"}
        << QStringList{system("gnometerm.desktop")};
    // The first match is current before any arrow is pressed, so a single Down reaches the second.
    QTest::newRow("the arrows move in the list")
        << "gn" << 1 << QStringList{"GNOME Terminal", "GNU Image Manipulation Program"}
        << QStringList{system("gimp.desktop")};
    QTest::newRow("accents and case ignored")
        << "ECRIT" << 0 << QStringList{"Écrit"} << QStringList{system("writer.desktop")};
    // "gimp" does not occur in the shown name, so only gimp.desktop can have matched.
    QTest::newRow("the file name matches too") << "gimp" << 0 << QStringList{"GNU Image Manipulation Program"}
                                               << QStringList{system("gimp.desktop")};
    QTest::newRow("no match: nothing to choose") << "zzq" << 0 << QStringList{} << QStringList{};
}

void TestApplicationsDialog::findAndChoose()
{
    QFETCH(QString, typed);
    QFETCH(int, downs);
    QFETCH(QStringList, names);
    QFETCH(QStringList, chosen);
    const MenuImageList images;
    ApplicationsDialog dialog(fixture(), false, images);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // keyClicks() below sends to the find box whatever has the focus, so the focus a user would
    // find is checked on its own.
    QCOMPARE(dialog.focusWidget(), dialog.txtFilter);
    QTest::keyClicks(dialog.txtFilter, typed);
    QCOMPARE(shown(dialog), names);
    // The arrows go to the find box, which keeps the focus; the dialog has to pass them on to the
    // list.
    for (int i = 0; i < downs; ++i)
        QTest::keyClick(dialog.txtFilter, Qt::Key_Down);
    QCOMPARE(dialog.OKButton->isEnabled(), !chosen.isEmpty());
    QTest::keyClick(dialog.txtFilter, Qt::Key_Return);
    // With nothing chosen, Enter must neither accept the dialog nor close it.
    QCOMPARE(dialog.result() == QDialog::Accepted && !dialog.isVisible(), !chosen.isEmpty());
    QCOMPARE(dialog.chosenFiles(), chosen);
}

void TestApplicationsDialog::severalChosen()
{
    const MenuImageList images;
    ApplicationsDialog dialog(fixture(), true, images);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The first match is current, and three Shift+Down extend the choice to four rows. Typing "r"
    // makes the filter "er", which one of the four does not match, so three files remain. Music
    // Player matches "er" but was never in the chosen block, and Écrit stays through its file
    // name, writer.desktop.
    QTest::keyClicks(dialog.txtFilter, "e");
    QTest::keyClick(dialog.txtFilter, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(dialog.txtFilter, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(dialog.txtFilter, Qt::Key_Down, Qt::ShiftModifier);
    // Narrowed further, what is no longer shown is no longer chosen.
    QTest::keyClicks(dialog.txtFilter, "r");
    QCOMPARE(shown(dialog), (QStringList{"Écrit", "Firefox Web Browser", "GNOME Terminal", "Music Player"}));
    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.chosenFiles(),
             (QStringList{system("writer.desktop"), system("firefox.desktop"), system("gnometerm.desktop")}));
}

// Widgets need a QApplication, which this main creates.
QTEST_MAIN(TestApplicationsDialog)
#include "tst_applicationsdialog.moc"
