#include "cli/launchercommands.h"

#include "cli/consoleoutput.h"
#include "core/common/apperror.h"
#include "core/config/inistore.h"
#include "core/launchers/launchertree.h"

int runPrintLauncherCommand(const QString &configFile, Platform &platform, FILE *out, FILE *err)
{
    // As in the window, a shortcut that cannot be read shows its file name;
    // the tree is printed whole and the reasons follow on standard error.
    QStringList problems;
    LauncherTree tree;
    try {
        TIniStore store(configFile);
        tree = BuildLauncherTree(platform, store, &problems);
    } catch (const AppError &e) {
        printLine(err, QStringLiteral("quilltray: ") + e.message());
        return 1;
    }
    const QByteArray json = launcherTreeToJson(tree);
    std::fwrite(json.constData(), 1, size_t(json.size()), out);
    for (const QString &problem : problems)
        printLine(err, QStringLiteral("quilltray: ") + problem);
    return problems.isEmpty() ? 0 : 1;
}
