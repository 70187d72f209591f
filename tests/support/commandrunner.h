#pragma once

#include "platform/linux/linuxplatform.h"
#include "support/testfiles.h"
#include "support/testscripthost.h"

#include <QTemporaryDir>

// Runs script lines against real files in a temporary folder, where "$T" in
// a line stands for that folder, and returns the log lines the commands
// wrote themselves (not the runner's own "Line: [" lines).
class CommandRunner {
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

    LinuxPlatform &platform() { return m_platform; }

private:
    QTemporaryDir m_dir;
    LinuxPlatform m_platform;
};
