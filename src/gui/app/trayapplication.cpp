#include "gui/app/trayapplication.h"

#include "gui/app/frmmain.h"

#include <QApplication>

int runTrayApplication(int &argc, char **argv, Platform &platform, const QString &configFile,
                       const QStringList &scripts)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quillTray"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLTRAY_VERSION));
    // The program lives in the tray: closing a window never ends it.
    QApplication::setQuitOnLastWindowClosed(false);

    TfrmMain frmMain(platform, configFile, scripts);
    return QApplication::exec();
}
