#include "platform/linux/programfile.h"

#include <QFile>
#include <QFileInfo>

bool IsProgramFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    if (info.suffix().compare(QLatin1String("exe"), Qt::CaseInsensitive) == 0)
        return true;
    if (!info.isExecutable())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    return head == "\x7f"
                   "ELF" ||
           head.startsWith("#!");
}
