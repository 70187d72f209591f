// What the running instance accepts from a later start's message.
#include "core/app/instancemessage.h"

#include <QTest>

namespace {
// Ends each word with a NUL byte, the last one included, so {"/a.qtx", ""} becomes 7 bytes and
// then 1, and an empty list gives no bytes at all.
QByteArray payload(const QList<QByteArray> &words)
{
    QByteArray bytes;
    for (const QByteArray &word : words)
        bytes += word + '\0';
    return bytes;
}
} // namespace

class TestInstanceMessage : public QObject {
    Q_OBJECT
private slots:
    void decode_data();
    void decode();
};

void TestInstanceMessage::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("words"); // what is handed on
    QTest::addColumn<QString>("refusal");   // a part of the reason; empty: accepted

    QTest::newRow("no arguments: the launcher window") << QByteArray() << QStringList{} << QString();
    QTest::newRow("a window request")
        << payload({"--open-form", "Bar"}) << QStringList{"--open-form", "Bar"} << QString();
    // The two bytes c3 bc must come back as the single character ü, and the space inside a path
    // must not split it.
    QTest::newRow("scripts") << payload({"/home/u/a b.qtx", "/x/\xc3\xbc.qtx", "rel.qtx"})
                             << QStringList{"/home/u/a b.qtx", "/x/ü.qtx", "rel.qtx"} << QString();
    // The same words would also be refused as requests, so this row fixes that the count is
    // reported first.
    QTest::newRow("a thousand requests in one message")
        << payload(QList<QByteArray>(1000, "--configure")) << QStringList{} << QString("more than 256");
    QTest::newRow("two requests") << payload({"--configure", "--configure"}) << QStringList{}
                                  << QString("\"--configure\" is not a request a start makes");
    QTest::newRow("an option among scripts")
        << payload({"/a.qtx", "--menu"}) << QStringList{} << QString("\"--menu\" is not a request");
    QTest::newRow("an empty word") << payload({"/a.qtx", ""}) << QStringList{}
                                   << QString("an argument is empty");
    // The length is given because the literal holds a NUL: 6 bytes, the NUL and 2 more make 9.
    // Without it the array would end at "/a.qtx".
    QTest::newRow("the last word not ended")
        << QByteArray("/a.qtx\0/b", 9) << QStringList{} << QString("not ended");
    QTest::newRow("the most scripts a start hands over")
        << payload(QList<QByteArray>(kMaxHandedScripts, "/s.qtx")) << QStringList(kMaxHandedScripts, "/s.qtx")
        << QString();
    // The expected text spells the limit out, so a change of kMaxHandedScripts needs a change
    // here.
    QTest::newRow("one more") << payload(QList<QByteArray>(kMaxHandedScripts + 1, "/s.qtx")) << QStringList{}
                              << QString("more than 256 arguments");
}

void TestInstanceMessage::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, words);
    QFETCH(QString, refusal);
    const InstanceMessage message = decodeInstanceMessage(bytes);
    // Refused rows expect an empty list: the good words before a bad one are not handed on.
    QCOMPARE(message.words, words);
    // An empty string is contained in any text, so accepted rows need the exact comparison.
    if (refusal.isEmpty())
        QCOMPARE(message.refusal, QString());
    else
        QVERIFY2(message.refusal.contains(refusal), qPrintable(message.refusal));
}

QTEST_GUILESS_MAIN(TestInstanceMessage)
#include "tst_instancemessage.moc"
