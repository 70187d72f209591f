#include "gui/app/trayapplication.h"

#include "gui/app/frmmain.h"
#include "gui/app/singleinstance.h"

#include <QApplication>
#include <QFileInfo>

int runTrayApplication(int &argc, char **argv, Platform &platform, const QString &configFile,
                       const QStringList &scripts)
{
    // A second start forwards before anything else happens: the start-up
    // list must never run twice. Paths are made absolute, as the running
    // instance has another current folder.
    QStringList forwarded;
    for (const QString &script : scripts)
        forwarded << (QFileInfo::exists(script) ? QFileInfo(script).absoluteFilePath() : script);
    if (SingleInstance::forwardToRunning(forwarded))
        return 0;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quillTray"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLTRAY_VERSION));
    // The program lives in the tray: closing a window never ends it.
    QApplication::setQuitOnLastWindowClosed(false);

    QStringList commandLine = QApplication::arguments();
    TfrmMain frmMain(platform, commandLine);
    QObject::connect(&frmMain, &TfrmMain::finished, &app, &QCoreApplication::quit);
    if (!frmMain.sysUnique->listen())
        qWarning("quilltray: cannot listen on %s; a second start will run on its own",
                 qPrintable(SingleInstance::socketPath()));
    frmMain.FormCreate(configFile, forwarded);
    return QApplication::exec();
}
