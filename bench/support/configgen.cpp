/*
 * Builds a synthetic configuration on disk. generateConfiguration assembles the INI text in
 * memory, creating the documents it refers to along the way, and writes it once complete; the scan
 * files follow. Everything goes through writeFile, which makes missing folders.
 */
#include "support/configgen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>

namespace bench {

void writeFile(const QString &path, const QByteArray &bytes)
{
    // QFile creates no folders, so the parent path has to exist before the open.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

void generateConfiguration(const QString &configHome, int categories, int scanFiles, bool damagedCounts)
{
    const QString files = configHome + QStringLiteral("/files");
    // Only the stated count changes; the entries written below it stay the same.
    const auto count = [damagedCounts](int n) { return QByteArray::number(damagedCounts ? INT32_MAX : n); };
    QByteArray cfg = "[Cats]\r\nCount=" + count(categories) + "\r\n";
    // Keys count from 1 but names from 0: "1=Category 0" belongs to section [CatCategory 0].
    for (int c = 0; c < categories; ++c)
        cfg += QByteArray::number(c + 1) + "=Category " + QByteArray::number(c) + "\r\n";
    for (int c = 0; c < categories; ++c) {
        cfg += "[CatCategory " + QByteArray::number(c) + "]\r\nCount=" + count(50) + "\r\n";
        for (int i = 0; i < 50; ++i) {
            QByteArray line;
            // Numbered across categories to keep entries distinct: entry 3 of category 2 is 103.
            const QByteArray n = QByteArray::number(c * 50 + i);
            // The five kinds take turns, so each category of 50 holds ten of each.
            switch (i % 5) {
            case 0: { // an existing file, captioned from its name
                const QString file = files + QStringLiteral("/doc%1.txt").arg(c * 50 + i);
                writeFile(file, "x");
                line = file.toUtf8() + "||||||||||";
                break;
            }
            case 1:
                line = "/opt/missing/tool" + n + ".exe|--x|Tool " + n + "|||||||";
                break;
            case 2:
                line = "https://example.org/page" + n + "|||||||||";
                break;
            case 3:
                line = "-";
                break;
            default:
                line = "/usr/bin/env|VAR=" + n + "|Env " + n + "|||||||";
            }
            cfg += QByteArray::number(i + 1) + "=" + line + "\r\n";
        }
    }
    // The current hour goes into the text, so runs in different hours produce different files.
    cfg += "[Options]\r\nQTNotifications=0\r\n[LauncherOptions]\r\nLastHour=" +
           QByteArray::number(QTime::currentTime().hour()) + "\r\n";
    writeFile(configHome + QStringLiteral("/QuillTray/QuillTray.cfg"), cfg);
    for (int i = 0; i < scanFiles; ++i)
        writeFile(configHome + QStringLiteral("/Quill/QuillTrayAuto/dropped%1.txt").arg(i), "x");
}

} // namespace bench
