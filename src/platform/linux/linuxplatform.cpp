#include "platform/linux/linuxplatform.h"

#include "platform/linux/xdgfolders.h"

std::optional<QString> LinuxPlatform::userFolder(QStringView shellName)
{
    return xdg::shellFolder(shellName);
}
