#include "platform/fake/fakeplatform.h"

std::optional<QString> FakePlatform::userFolder(QStringView shellName)
{
    const auto it = userFolders.constFind(shellName.toString().toLower());
    if (it == userFolders.constEnd())
        return std::nullopt;
    return *it;
}
