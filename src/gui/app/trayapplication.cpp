#include "gui/app/trayapplication.h"

#include "core/app/instancehandover.h"
#include "core/common/datafolder.h"
#include "core/common/translation.h"
#include "gui/app/programwindows.h"
#include "gui/app/singleinstance.h"
#include "gui/common/focusmarks.h"
#include "gui/dialogs/guidialogservice.h"
#include "platform/desktopsession.h"
#include "platform/globalhotkey.h"
#include "platform/platform.h"
#include "platform/terminationsignals.h"

#include <QApplication>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// How long a tray host may take to appear after the program started (a
// session starts its programs and its panel at the same time).
constexpr int kTrayHostWaitMs = 5000;

void printError(const QString &text)
{
    std::fprintf(stderr, "quilltray: %s\n", qPrintable(text));
}

// Qt ends the process with an abort when it cannot reach a display. While
// the application object is made, that becomes one line and exit status 1;
// the platform plugin's own messages are kept for that line.
QtMessageHandler g_previousHandler = nullptr;
QString g_platformMessage;

void startUpMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        const QString display = qEnvironmentVariable("DISPLAY", qEnvironmentVariable("WAYLAND_DISPLAY"));
        printError(Tr("TrayApplication",
                      "cannot open the display \"%1\" (%2); the console modes need none, see --help")
                       .arg(display,
                            g_platformMessage.isEmpty() ? message.section(u'\n', 0, 0) : g_platformMessage));
        std::_Exit(1);
    }
    if (QByteArray(context.category ? context.category : "").startsWith("qt.qpa")) {
        if (g_platformMessage.isEmpty())
            g_platformMessage = message.section(u'\n', 0, 0);
        return;
    }
    g_previousHandler(type, context, message);
}

bool hasDisplay()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith(u"xcb") && !platform.startsWith(u"wayland"))
        return true; // offscreen, vnc, …: the user chose a platform that needs no display
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

} // namespace

TrayAssembly::TrayAssembly(Platform &platform, DialogService &dialogs, QStringList programCommandLine)
    : m_lifecycle(platform, m_clock),
      m_tray(platform, dialogs, m_clock, m_lifecycle, m_pictures, std::move(programCommandLine))
{
    m_tray.setWindows(std::make_unique<ProgramWindows>(platform, m_lifecycle, dialogs, m_pictures,
                                                       [this] { m_tray.BuildTrayMenu(); }));
}

int runTrayApplication(int &argc, char **argv, Platform &platform, const QString &configFile,
                       const QStringList &scripts, const QStringList &windowRequest)
{
    // A second start forwards before anything else happens: the start-up
    // list must never run twice.
    const std::unique_ptr<InstanceChannel> channel = createInstanceChannel();
    QString handOverError;
    switch (handOver(*channel, scripts, windowRequest, &handOverError)) {
    case InstanceChannel::Forward::Delivered:
        return 0;
    case InstanceChannel::Forward::NoAnswer:
        printError(handOverError);
        return 1;
    case InstanceChannel::Forward::NoInstance:
        break;
    }
    // What a start racing this one is handed, should it win.
    const QStringList forwarded = handOverWords(scripts, windowRequest);

    if (!hasDisplay()) {
        printError(Tr("TrayApplication",
                      "no display: neither DISPLAY nor WAYLAND_DISPLAY is set; the tray needs a "
                      "desktop session (the console modes need none, see --help)"));
        return 1;
    }
    // Under Wayland the program places its windows itself, which only X11
    // (XWayland) allows. It is asked for on Qt's command line, not in the
    // environment: the programs the tray launches inherit that, and each
    // would run through XWayland too.
    std::vector<char *> qtArguments(argv, argv + argc);
    static char platformOption[] = "-platform", x11[] = "xcb";
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsSet("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsSet("DISPLAY"))
        qtArguments.insert(qtArguments.begin() + 1, {platformOption, x11});
    int qtArgumentCount = int(qtArguments.size());
    qtArguments.push_back(nullptr);

    g_previousHandler = qInstallMessageHandler(startUpMessageHandler);
    QApplication app(qtArgumentCount, qtArguments.data());
    qInstallMessageHandler(g_previousHandler);
    QApplication::setApplicationName(QStringLiteral("quillTray"));
    // The desktop matches the program's windows to its entry by this name.
    QApplication::setDesktopFileName(QStringLiteral(QUILLTRAY_APP_ID));
    QApplication::setApplicationVersion(QStringLiteral(QUILLTRAY_VERSION));
    installTranslations(programDataFolder(QCoreApplication::applicationDirPath()));
    // The program lives in the tray: closing a window never ends it.
    QApplication::setQuitOnLastWindowClosed(false);
    useFocusMarks();

    QStringList commandLine = QApplication::arguments();
    GuiDialogService dialogs(platform);
    TrayAssembly assembly(platform, dialogs, commandLine);
    TfrmMain &frmMain = assembly.tray();
    QObject::connect(&frmMain, &TfrmMain::finished, &app, &QCoreApplication::quit);
    // Signals are taken from here on, before anything a later start can see
    // (the socket) and before the first window asks anything.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &frmMain, &TfrmMain::sessionEnding);
    if (const std::optional<int> status =
            becomeTheInstance(*frmMain.sysUnique, *channel, forwarded, stderr, [] { QThread::msleep(100); }))
        return *status;
    frmMain.setDesktopSession(createDesktopSession());
    frmMain.setGlobalHotkey(createGlobalHotkey());
    // The end of the session runs the shut-down sequence as Exit does.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &frmMain, &TfrmMain::sessionEnding);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &frmMain, &TfrmMain::sessionEnding);
    frmMain.FormCreate(configFile, windowRequest.isEmpty() ? forwarded : QStringList());
    QTimer::singleShot(kTrayHostWaitMs, &frmMain, &TfrmMain::checkTrayHost);
    if (!windowRequest.isEmpty())
        frmMain.sysUniqueOtherInstance(windowRequest);
    // Ended during start-up (a signal while the first start's question was
    // open): the event loop would wait for a quit that has been and gone.
    if (frmMain.ended())
        return 0;
    return QApplication::exec();
}
