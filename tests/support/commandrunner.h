#pragma once

#include "platform/fake/fakeplatform.h"
#include "support/testfiles.h"
#include "support/testscripthost.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Runs script lines against real files in a temporary folder, where "$T" in
// a line stands for that folder, and returns the log lines the commands
// wrote themselves (not the runner's own "Line: [" lines). The commands reach
// the desktop through `PlatformType`: the recording fake, which writes files
// as the desktop does, or the real desktop for what only it does.
template <class PlatformType> class BasicCommandRunner {
public:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString expand(QString text) const { return text.replace(QLatin1String("$T"), m_dir.path()); }
    QString root() const { return m_dir.path(); }
    // Empties the folder, so that each case starts with nothing.
    void clear()
    {
        QDir(root()).removeRecursively();
        QDir().mkpath(root());
    }

    QStringList run(const QString &lines)
    {
        TestScriptHost host(m_platform);
        testfiles::write(path(QStringLiteral("s.qtx")), expand(lines).toUtf8());
        host.run(path(QStringLiteral("s.qtx")));
        QStringList own;
        for (const QString &entry : host.entries) {
            if (!entry.startsWith(QLatin1String("Line: [")))
                own << entry;
        }
        return own;
    }

    // Writes a file below the folder, its folders made on the way, last
    // changed at noon on 20 May 2024 less `ageDays` days.
    void file(const QString &name, const QByteArray &content, int ageDays = 0)
    {
        QDir().mkpath(QFileInfo(path(name)).path());
        testfiles::write(path(name), content);
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime(QDate(2024, 5, 20), QTime(12, 0)).addDays(-ageDays),
                              QFileDevice::FileModificationTime));
    }

    // Every entry below a folder (hidden ones too), relative, sorted;
    // folders end in "/".
    QStringList tree(const QString &folder) const
    {
        QStringList entries;
        QDirIterator it(path(folder), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            entries << it.filePath().mid(path(folder).size() + 1) +
                           (it.fileInfo().isDir() ? QStringLiteral("/") : QString());
        }
        entries.sort();
        return entries;
    }

    PlatformType &platform() { return m_platform; }

private:
    QTemporaryDir m_dir;
    PlatformType m_platform;
};

using CommandRunner = BasicCommandRunner<FakePlatform>;
