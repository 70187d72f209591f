#include "cli/menucommands.h"

#include "cli/consoleoutput.h"
#include "core/app/traymenu.h"
#include "core/common/apperror.h"
#include "core/common/shellqueries.h"
#include "core/config/inistore.h"
#include "platform/platform.h"

#include <QFile>
#include <QFileInfo>

int runPrintMenuCommand(const QString &configFile, Platform &platform, FILE *out, FILE *err)
{
    // As in the tray, what was built is printed: the whole menu when only a
    // shortcut could not be read (it shows its file name), then the error.
    std::vector<MenuEntry> menu;
    QString error;
    try {
        TIniStore store(configFile);
        BuildTrayMenu(platform, store, menu);
    } catch (const AppError &e) {
        error = e.message();
    }
    const QByteArray json = MenuToJson(menu);
    std::fwrite(json.constData(), 1, size_t(json.size()), out);
    if (error.isEmpty())
        return 0;
    printLine(err, QStringLiteral("quilltray: ") + error);
    return 1;
}

int runAutostartCommand(bool on, const QString &program, Platform &platform, FILE *out, FILE *err)
{
    const DesktopShell::AutostartResult result =
        platform.setAutostart(on, QFileInfo(program).absoluteFilePath());
    if (!result.ok) {
        printLine(err, QStringLiteral("quilltray: ") + result.detail);
        return 1;
    }
    printLine(out, on ? QStringLiteral("quillTray starts with the session (%1).").arg(result.detail)
                      : QStringLiteral("quillTray no longer starts with the session."));
    return 0;
}
