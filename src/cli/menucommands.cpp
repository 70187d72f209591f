#include "cli/menucommands.h"

#include "cli/consoleoutput.h"
#include "core/app/traymenu.h"
#include "core/common/apperror.h"
#include "core/common/shellqueries.h"
#include "core/config/inistore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
    const QString folder = GetShellFolder(platform, u"Startup");
    const QString entry = folder + QStringLiteral("quilltray.desktop");
    if (!on) {
        if (QFileInfo::exists(entry) && !QFile::remove(entry)) {
            printLine(err, QStringLiteral("quilltray: cannot remove %1").arg(entry));
            return 1;
        }
        printLine(out, QStringLiteral("quillTray no longer starts with the session."));
        return 0;
    }
    QDir().mkpath(folder);
    QSaveFile file(entry);
    const QByteArray text = "[Desktop Entry]\nType=Application\nName=quillTray\n"
                            "Comment=Launcher in the system tray\nExec=\"" +
                            QFileInfo(program).absoluteFilePath().toUtf8() +
                            "\"\nIcon=quilltray\nTerminal=false\nX-GNOME-Autostart-enabled=true\n";
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        printLine(err, QStringLiteral("quilltray: cannot write %1: %2").arg(entry, file.errorString()));
        return 1;
    }
    printLine(out, QStringLiteral("quillTray starts with the session (%1).").arg(entry));
    return 0;
}
