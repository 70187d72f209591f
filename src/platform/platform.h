#pragma once

#include "platform/desktopshell.h"
#include "platform/filesystem.h"
#include "platform/processes.h"
#include "platform/systeminfo.h"

#include <QStringList>
#include <QStringView>

#include <memory>

// How the program's core reaches the desktop it runs on, as a few services:
// the system's folders and names, files, processes, and the desktop shell.
// One implementation per desktop (linux/), a recording fake for tests
// (fake/) and a dry run that prints every action instead of doing it
// (dryrun/); createPlatform() is the only place that knows which. Beside
// these, the desktop session (desktopsession.h) and downloads (download.h)
// are interfaces of their own, linked only by the programs that use them;
// the single-instance socket is served by platform/linux's InstanceServer,
// its messages written and read by instancemessage.h; sound is played by the
// tray program's sound module (gui/script/soundplayer.h).
class Platform : public SystemInfo, public FileSystem, public Processes, public DesktopShell {
public:
    virtual ~Platform() = default;
};

// The implementation for the desktop this program was built for.
std::unique_ptr<Platform> createPlatform();

// One action as a line: the kind and its fields, separated by tabs
// ("run-program\t/usr/bin/x\t-v"). Dry runs print these and the fake records them.
QString actionLine(QStringView kind, const QStringList &fields);
