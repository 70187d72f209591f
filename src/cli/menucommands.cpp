#include "cli/menucommands.h"

#include "cli/consoleoutput.h"
#include "core/app/menujsonwriter.h"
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
    // Each category is printed as soon as it is built: the menu is never held
    // whole.
    MenuJsonWriter json(
        [out](QByteArrayView piece) { std::fwrite(piece.data(), 1, size_t(piece.size()), out); });
    QString error;
    try {
        TIniStore store(configFile);
        BuildTrayMenu(platform, store, [&json](MenuEntry &&entry) { json.add(entry); });
    } catch (const AppError &e) {
        error = e.message();
    }
    json.finish();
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
