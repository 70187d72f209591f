#pragma once

#include "core/app/traylifecycle.h"
#include "core/common/systemclock.h"
#include "gui/app/frmmain.h"
#include "gui/resources/menuimages.h"

#include <QString>
#include <QStringList>

class DialogService;
class Platform;

// The tray program put together: the clock, the shared picture list, the
// lifecycle, the tray form and the windows it opens are made here and handed
// to whatever uses them, so none of them makes another. The tray program
// makes one at start; a test or a benchmark that wants the whole tray does
// the same.
class TrayAssembly final {
public:
    TrayAssembly(Platform &platform, DialogService &dialogs, QStringList programCommandLine);

    TfrmMain &tray() { return m_tray; }

private:
    SystemClock m_clock;
    MenuImageList m_pictures;
    TrayLifecycle m_lifecycle;
    TfrmMain m_tray; // last: it and its windows go before what they were handed
};

// Runs the tray program until the user exits it; returns the exit status.
// A second start hands its scripts to the running instance and ends at once.
// A window request (see WindowRequest) goes to the running instance in the
// same way, or is carried out once this start has become the instance.
int runTrayApplication(int &argc, char **argv, Platform &platform, const QString &configFile,
                       const QStringList &scripts, const QStringList &windowRequest = {});
