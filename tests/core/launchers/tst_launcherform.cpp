/*
 * Checks how a launcher bar is read from an INI section and how its window is fitted to the
 * screens. A reading test hands its extra keys to one helper, which writes a fresh config file,
 * opens a store on it and returns the definition; the test then compares plain values, so no
 * window is needed. Placement works on rectangles alone and touches no file.
 */
#include "core/common/apperror.h"
#include "core/config/colornames.h"
#include "core/config/inistore.h"
#include "core/launchers/launcherform.h"
#include "platform/fake/fakeplatform.h"
#include "support/testfiles.h"

#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(QList<QRect>)

class TestLauncherForm : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    FakePlatform m_platform;
    QString cfg() const { return m_dir.filePath("QuillTray.cfg"); }

    // The section text lands behind Top=5 in the same [Form_Bar] section, so it must be plain key
    // lines, the last one closed by a newline. The file is written anew per call, so a test may
    // read several variants in a row.
    LauncherFormDefinition read(const QString &section)
    {
        testfiles::write(cfg(), ("[Form_Bar]\nTop=5\n" + section).toUtf8());
        TIniStore store(cfg());
        return readLauncherForm(m_platform, store, QStringLiteral("Bar"));
    }

private slots:
    void defaults();
    void buttons_data();
    void buttons();
    void colours();
    void numbersAsStored();
    void definedByItsTop();
    void placement_data();
    void placement();
};

void TestLauncherForm::defaults()
{
    const LauncherFormDefinition d = read(QString());
    // Without a Caption key the form's own name serves as the caption.
    QCOMPARE(d.caption, QStringLiteral("Bar"));
    // 5 is the Top that read() writes; the rest are defaults. An absent ButtonCount is kept as -1,
    // distinct from a stored 0.
    QCOMPARE(QList<int>({d.top, d.left, d.width, d.fontSize, d.buttonHeight, d.buttonCount}),
             QList<int>({5, 0, 75, 8, 30, -1}));
    QCOMPARE(QList<bool>({d.stayOnTop, d.showTaskBar, d.hideCaption, d.showCloseButton, d.showReloadButton,
                          d.showMenuButton, d.flatButtons}),
             QList<bool>({true, true, false, true, true, true, true}));
    QCOMPARE(d.bgColor, *colornames::fromText("clBtnFace"));
    QCOMPARE(d.captionBgColor, 0x808080);
    QCOMPARE(d.captionFontColor, 0xFFFFFF);
    QCOMPARE(d.color, *colornames::fromText("clWindowText"));
}

void TestLauncherForm::buttons_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("no ButtonCount: the caption bar only") << "Width=190\n"
                                                          << 190 << 30 << QStringList{} << QStringList{};
    // With buttons the height is count * button height + 26, but a count of -1 or 0 gives 30, not
    // the -4 or 26 of that sum. Button0_Command is ignored in both cases.
    QTest::newRow("ButtonCount -1") << "ButtonCount=-1\nButton0_Command=/opt/a.exe\n"
                                    << 75 << 30 << QStringList{} << QStringList{};
    QTest::newRow("ButtonCount 0") << "ButtonCount=0\nButton0_Command=/opt/a.exe\n"
                                   << 75 << 30 << QStringList{} << QStringList{};
    QTest::newRow("width below the least") << "Width=20\n" << 75 << 30 << QStringList{} << QStringList{};
    // Height: 2 * 30 + 26 = 86. The first button has no caption key and takes "a" from a.exe.
    // "Site" reaches the caption but not the line, and fields without a key stay empty while
    // keeping their separators.
    QTest::newRow("two buttons")
        << "Width=200\nButtonCount=2\nButton0_Command=/opt/a.exe\nButton0_Parameter=-v\nButton0_Form=Other\n"
           "Button1_Command=https://example.org\nButton1_Caption=Site\n"
        << 200 << 2 * 30 + 26 << QStringList{"a", "Site"}
        << QStringList{"/opt/a.exe|-v||Other||||||", "https://example.org|||||||||"};
    // Button0 has no command key and Button2 an empty one, so both are skipped; the height still
    // follows ButtonCount: 3 * 30 + 26 = 116.
    QTest::newRow("an empty command leaves no button but counts")
        << "ButtonCount=3\nButton1_Command=/opt/b.exe\nButton2_Command=\nButton2_Caption=Ghost\n"
        << 75 << 3 * 30 + 26 << QStringList{"b"} << QStringList{"/opt/b.exe|||||||||"};
    QTest::newRow("hidden caption bar: 24 pixels less")
        << "HideCaption=1\nButtonHeight=20\nButtonCount=2\nButton0_Command=/opt/a.exe\n"
        << 75 << 2 * 20 + 2 << QStringList{"a"} << QStringList{"/opt/a.exe|||||||||"};
    // An absent caption key falls back to the command's name; one that is present but empty does
    // not.
    QTest::newRow("an empty caption key stays empty")
        << "ButtonCount=1\nButton0_Command=/opt/a.exe\nButton0_Caption=\n"
        << 75 << 56 << QStringList{""} << QStringList{"/opt/a.exe|||||||||"};
    // 2000000000 * 30 + 26 does not fit an int, so the height stops at the largest int instead of
    // wrapping round.
    QTest::newRow("a count beyond any screen")
        << "ButtonCount=2000000000\nButton5_Command=/opt/a.exe\n"
        << 75 << std::numeric_limits<int>::max() << QStringList{"a"} << QStringList{"/opt/a.exe|||||||||"};
}

void TestLauncherForm::buttons()
{
    QFETCH(QString, section);
    const LauncherFormDefinition d = read(section);
    QTEST(d.width, "width");
    QTEST(d.height(), "height");
    QStringList captions, lines;
    for (const LauncherFormButton &b : d.buttons) {
        captions << b.caption;
        lines << b.line;
    }
    QTEST(captions, "captions");
    QTEST(lines, "lines");
}

void TestLauncherForm::colours()
{
    const LauncherFormDefinition d = read("BGColor=clRed\nColor=$00FF0000\nCaptionBGColor=32768\n");
    // Colour numbers hold red in the low byte and blue in the third, so clRed is 0x0000FF and
    // $00FF0000 is blue. Decimal is read too: 32768 is 0x008000.
    QCOMPARE(d.bgColor, 0x0000FF);
    QCOMPARE(d.color, 0xFF0000);
    QCOMPARE(d.captionBgColor, 0x008000);
    // An unknown colour name is an error, not a reason to use the default.
    QVERIFY_THROWS_EXCEPTION(AppError, read("CaptionFontColor=reddish\n"));
}

void TestLauncherForm::numbersAsStored()
{
    // The form shows what the file says, where the launcher-forms page holds
    // each number within its controls; only the width has a least.
    const LauncherFormDefinition d = read("Width=5000\nButtonHeight=200\nFontSize=2\n");
    QCOMPARE(QList<int>({d.width, d.buttonHeight, d.fontSize}), QList<int>({5000, 200, 2}));
    QCOMPARE(read("Width=-3\n").width, 75);
}

void TestLauncherForm::definedByItsTop()
{
    // Bar has a section but no Top, so it is not a form. Set has Top=0, and the zero counts
    // because the key is there.
    testfiles::write(cfg(), "[Form_Bar]\nCaption=x\n[Form_Set]\nTop=0\n");
    TIniStore store(cfg());
    QVERIFY(!launcherFormDefined(store, QStringLiteral("Bar")));
    QVERIFY(!launcherFormDefined(store, QStringLiteral("None")));
    QVERIFY(launcherFormDefined(store, QStringLiteral("set"))); // names ignore case
}

void TestLauncherForm::placement_data()
{
    QTest::addColumn<QRect>("form");
    QTest::addColumn<QRect>("expected");
    // A null rectangle marks a row whose form must come back unchanged.
    const QRect keep;
    QTest::newRow("on a screen: where it was saved") << QRect(1100, 50, 100, 60) << keep;
    // Moved left just far enough to fit: x = 1024 + 800 - 100 = 1724, while y stays.
    QTest::newRow("right of every screen: onto the nearest")
        << QRect(5000, 100, 100, 60) << QRect(1724, 100, 100, 60);
    QTest::newRow("above the screens") << QRect(300, -400, 100, 60) << QRect(300, 0, 100, 60);
    QTest::newRow("below the smaller screen") << QRect(1200, 650, 100, 60) << QRect(1200, 540, 100, 60);
    QTest::newRow("taller than its screen: at the top, cut")
        << QRect(10, 200, 100, 2000) << QRect(10, 0, 100, 768);
    // 700 would fit the first screen's 768, but at x = 1100 the form lies on the second, so it is
    // cut to 600.
    QTest::newRow("taller than the smaller screen") << QRect(1100, 20, 100, 700) << QRect(1100, 0, 100, 600);
}

void TestLauncherForm::placement()
{
    QFETCH(QRect, form);
    QFETCH(QRect, expected);
    const QList<QRect> screens{QRect(0, 0, 1024, 768), QRect(1024, 0, 800, 600)};
    QCOMPARE(placeLauncherForm(form, screens), expected.isNull() ? form : expected);
    // With no screens to fit, the saved place is kept.
    QCOMPARE(placeLauncherForm(form, {}), form);
}

QTEST_GUILESS_MAIN(TestLauncherForm)
#include "tst_launcherform.moc"
