/*
 * Joins the Appdata shell folder, kFileFolder (which brings its own "/") and kFileName into one
 * path.
 */
#include "core/config/configpath.h"

#include "core/common/shellqueries.h"
#include "core/common/texthelpers.h"
#include "core/config/configschema.h"

QString ConfigFilePath(Platform &platform)
{
    return AddTrailingBackslash(GetShellFolder(platform, u"Appdata"))
        .append(schema::kFileFolder)
        .append(schema::kFileName);
}
