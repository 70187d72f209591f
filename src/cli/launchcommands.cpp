/*
 * Runs launch items from the command line: a numbered list from the configuration, or one line
 * given directly. The caller chooses the platform and host, so a dry run takes the same path as a
 * real one. Both functions turn an AppError into a message on `err` and status 1.
 */
#include "cli/launchcommands.h"

#include "cli/consoleoutput.h"
#include "core/common/apperror.h"
#include "core/common/translation.h"
#include "core/config/inistore.h"
#include "core/launch/dispatch.h"

int runRunListCommand(const QString &configFile, const QString &section, Platform &platform, LaunchHost &host,
                      FILE *out, FILE *err)
{
    try {
        TIniStore store(configFile);
        QStringList entries;
        ReadNumberedList(store, section, entries);
        QStringList notLaunched;
        const int count = RunLaunchList(entries, platform, host, &notLaunched);
        // Reached only after the whole list has run. If this throws, the entries have already been
        // launched, but their count is not printed.
        store.UpdateFile();
        printLine(out, QString::number(count));
        // One write for all: the error stream is written unbuffered.
        QString failures;
        for (const QString &entry : notLaunched)
            failures += QStringLiteral("quilltray: ") +
                        Tr("Console", "not launched (nothing found or it could not be opened): ") + entry +
                        u'\n';
        printText(err, failures);
        return notLaunched.isEmpty() ? 0 : 1;
    } catch (const AppError &error) {
        printLine(err, QStringLiteral("quilltray: ") + error.message());
        return 1;
    }
}

int runLaunchCommand(const QString &line, Platform &platform, LaunchHost &host, FILE *err)
{
    try {
        switch (dispatchLaunchLine(launchrules::TrayEntry, line, platform, host)) {
        case LaunchOutcome::NotFound:
            // Only the text before the first '|' is named: for "Editor|edit" the message ends in
            // "Editor".
            printLine(err, QStringLiteral("quilltray: ") +
                               Tr("Dispatch", "Not Found : %1").arg(line.section(u'|', 0, 0)));
            return 1;
        case LaunchOutcome::NotOpened:
            printLine(err, QStringLiteral("quilltray: ") +
                               Tr("Dispatch", "Could Not Open : %1").arg(line.section(u'|', 0, 0)));
            return 1;
        // A skipped item is no failure, so it ends with status 0 like a launched one.
        case LaunchOutcome::Launched:
        case LaunchOutcome::Skipped:
            break;
        }
        return 0;
    } catch (const AppError &error) {
        printLine(err, QStringLiteral("quilltray: ") + error.message());
        return 1;
    }
}
