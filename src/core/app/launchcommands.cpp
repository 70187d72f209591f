/*
 * Runs a configured launch list or a single launch line through the platform and host the caller
 * supplies, which decide what a launch does. An AppError ends here as one line on `err` and a
 * result of 1.
 */
#include "core/app/launchcommands.h"

#include "core/app/consoleoutput.h"
#include "core/common/apperror.h"
#include "core/config/inistore.h"
#include "core/launch/dispatch.h"

int runRunListCommand(const QString &configFile, const QString &section, Platform &platform, LaunchHost &host,
                      FILE *out, FILE *err)
{
    try {
        TIniStore store(configFile);
        const int count = RunLaunchList(store, section, platform, host);
        // Reached only when the list ran through: an AppError from RunLaunchList skips this save
        // and the printed count.
        store.UpdateFile();
        printLine(out, QString::number(count));
        return 0;
    } catch (const AppError &error) {
        printLine(err, QStringLiteral("quilltray: ") + error.message());
        return 1;
    }
}

int runLaunchCommand(const QString &line, Platform &platform, LaunchHost &host, FILE *err)
{
    try {
        DispatchLaunchLine(launchrules::TrayEntry, line, platform, host);
        return 0;
    } catch (const AppError &error) {
        printLine(err, QStringLiteral("quilltray: ") + error.message());
        return 1;
    }
}
