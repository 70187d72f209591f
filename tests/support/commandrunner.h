#pragma once

#include "platform/fake/fakeplatform.h"
#include "support/testfiles.h"
#include "support/testscripthost.h"

#include <QTemporaryDir>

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

    PlatformType &platform() { return m_platform; }

private:
    QTemporaryDir m_dir;
    PlatformType m_platform;
};

using CommandRunner = BasicCommandRunner<FakePlatform>;
