/*
 * Checks readVersionResource against a small Windows executable assembled in memory. Version
 * blocks are nested from the inside out, placed in a resource section, and wrapped in just enough
 * headers for the reader to find them. One test reads the values back; the others feed it files
 * that are not executables, or damaged copies of the good one, and expect an empty result or
 * bounded text. The offsets in buildPe depend on each other, and some tests patch bytes at fixed
 * positions in its output.
 */
#include "core/files/versionresource.h"
#include "support/bytewriter.h"
#include "support/testfiles.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// One version-info block: header, key, value and children, four-byte aligned.
QByteArray block(const QString &key, const QByteArray &value, quint16 valueLength, quint16 type,
                 const QList<QByteArray> &children = {})
{
    // The length is written as 0 and patched at the end, because it covers the children and
    // padding too. Children are built apart, each aligned from its own start, so they must begin
    // on a four-byte boundary to stay aligned inside the parent.
    ByteWriter w;
    w.u16(0).u16(valueLength).u16(type).utf16(key).align4().bytes(value).align4();
    for (const QByteArray &child : children)
        w.bytes(child).align4();
    QByteArray out = w.data();
    // Low byte first, in 16 bits: a block of 300 bytes (0x012C) stores 2C 01.
    out[0] = char(out.size() & 0xFF);
    out[1] = char(out.size() >> 8);
    return out;
}

QByteArray textValue(const QString &key, const QString &text)
{
    // Text lengths count characters with the closing NUL, so "Maker" gives 6; type 1 marks the
    // value as text.
    ByteWriter value;
    value.utf16(text);
    return block(key, value.data(), quint16(text.size() + 1), 1);
}

QByteArray versionInfo()
{
    ByteWriter fixed;
    // Four 32-bit values and 36 zero bytes make the 52 bytes declared below. Each version half
    // packs two numbers, the first in the upper 16 bits, so these read as 1, 2, 3, 4.
    fixed.u32(0xFEEF04BD).u32(0x10000).u32((1u << 16) | 2).u32((3u << 16) | 4).zeros(36);
    const QByteArray table =
        block(QStringLiteral("040904B0"), {}, 0, 1,
              {textValue(QStringLiteral("CompanyName"), QStringLiteral("Maker")),
               textValue(QStringLiteral("FileDescription"), QStringLiteral("Test Program"))});
    const QByteArray strings = block(QStringLiteral("StringFileInfo"), {}, 0, 1, {table});
    return block(QStringLiteral("VS_VERSION_INFO"), fixed.data(), 52, 0, {strings});
}

// A minimal PE32 file with one ".rsrc" section holding a version resource.
QByteArray buildPe(const QByteArray &version)
{
    // The section has one address in memory and another in the file. The data entry holds the
    // memory one, 0x1058, which the reader must map back to 0x200 + 0x58 = 0x258.
    const quint32 sectionRva = 0x1000, sectionFile = 0x200;
    // Each directory is a 16-byte header and one 8-byte entry, so they start at 0, 0x18 and 0x30;
    // the data entry follows at 0x48 and the version data at 0x58. The top bit of an entry's
    // offset marks another directory, which the language entry must not have.
    ByteWriter rsrc;
    // type directory → name directory → language directory → data entry
    rsrc.zeros(12).u16(0).u16(1).u32(16).u32(0x80000000u | 0x18);
    rsrc.zeros(12).u16(0).u16(1).u32(1).u32(0x80000000u | 0x30);
    rsrc.zeros(12).u16(0).u16(1).u32(0x409).u32(0x48);
    rsrc.u32(sectionRva + 0x58).u32(quint32(version.size())).u32(0).u32(0);
    rsrc.zeros(0x58 - rsrc.size()).bytes(version);

    ByteWriter pe;
    // 2 + 0x3A bytes lead to 0x3C, where the offset of the PE header is stored.
    pe.bytes("MZ").zeros(0x3A).u32(0x40);
    pe.bytes(QByteArray("PE\0\0", 4)).u16(0x14c).u16(1).zeros(12).u16(224).u16(0x102);
    const qsizetype optional = pe.size();
    pe.u16(0x10b).zeros(90).u32(16);                                        // magic … NumberOfRvaAndSizes
    // The resource directory is the third of sixteen 8-byte entries, so two are left empty before
    // it. With the 96 bytes above, these 128 make the 224 declared as the optional header's size.
    pe.zeros(16).u32(sectionRva).u32(quint32(rsrc.size())).zeros(128 - 24); // data directories
    Q_ASSERT(pe.size() == optional + 224);
    pe.bytes(QByteArray(".rsrc\0\0\0", 8))
        .u32(quint32(rsrc.size()))
        .u32(sectionRva)
        .u32(quint32(rsrc.size()))
        .u32(sectionFile)
        .zeros(16);
    // The headers end at 352, so 160 zero bytes fill up to 0x200, where the section header says
    // the data starts.
    pe.zeros(sectionFile - pe.size()).bytes(rsrc.data());
    return pe.data();
}

} // namespace

class TestVersionResource : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void readsDescriptionAndVersion();
    void notAnExecutable_data();
    void notAnExecutable();
    void damagedFilesNeverCrash();
};

void TestVersionResource::readsDescriptionAndVersion()
{
    testfiles::write(path("app.exe"), buildPe(versionInfo()));
    const auto version = readVersionResource(path("app.exe"));
    QVERIFY(version);
    QCOMPARE(version->fileDescription, QStringLiteral("Test Program"));
    QCOMPARE(version->fileVersion, (std::array<quint16, 4>{1, 2, 3, 4}));
    QCOMPARE(version->languageCodePage, QStringLiteral("040904B0"));
}

void TestVersionResource::notAnExecutable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("#!/bin/sh\necho hi\n");
    // The bytes at 0x3C are zero here, so the header offset leads back to "MZ", where no PE
    // signature stands.
    QTest::newRow("MZ without PE") << QByteArray("MZ") + QByteArray(200, '\0');
    QByteArray pe = buildPe(versionInfo());
    // Turns the offset 0x40 into 0x7F0000F0, far past the end but still positive as a signed
    // 32-bit number.
    pe[0x3C] = char(0xF0); // PE header offset beyond the end
    pe[0x3F] = char(0x7F);
    QTest::newRow("header offset beyond the end") << pe;
    QByteArray loop = buildPe(versionInfo());
    // The entry's offset lies at 0x14 of the section. Clearing its low bytes turns 0x80000018 into
    // 0x80000000: still marked as a directory, but now the root itself.
    loop[0x200 + 0x14] = char(0); // the type entry points back at the root directory
    loop[0x200 + 0x15] = char(0);
    QTest::newRow("resource directory pointing at itself") << loop;
}

void TestVersionResource::notAnExecutable()
{
    QFETCH(QByteArray, bytes);
    testfiles::write(path("x.exe"), bytes);
    QVERIFY(!readVersionResource(path("x.exe")));
}

void TestVersionResource::damagedFilesNeverCrash()
{
    // A truncated file never has its version data whole.
    const QByteArray whole = buildPe(versionInfo());
    for (qsizetype n = 0; n < whole.size(); n += 7) {
        testfiles::write(path("cut.exe"), whole.left(n));
        QVERIFY(!readVersionResource(path("cut.exe")));
    }
    // A flipped byte anywhere: whatever is read stays inside the version data.
    for (qsizetype at = 0; at < whole.size(); ++at) {
        QByteArray damaged = whole;
        // Inverts all eight bits, so 0x4D becomes 0xB2 and the byte always changes.
        damaged[at] = char(~uchar(damaged[at]));
        testfiles::write(path("flip.exe"), damaged);
        // Either outcome is allowed, since a flipped byte may hit padding or the text itself. The
        // size is doubled because the text takes two bytes per character in the file.
        if (const auto version = readVersionResource(path("flip.exe")))
            QVERIFY(version->fileDescription.size() * 2 < whole.size());
    }
}

QTEST_GUILESS_MAIN(TestVersionResource)
#include "tst_versionresource.moc"
