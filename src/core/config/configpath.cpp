#include "core/config/configpath.h"

#include "core/config/configschema.h"
#include "core/launch/shellqueries.h"
#include "core/launch/texthelpers.h"

QString ConfigFilePath(Platform &platform)
{
    return AddTrailingBackslash(GetShellFolder(platform, u"Appdata"))
        .append(schema::kFileFolder)
        .append(schema::kFileName);
}
