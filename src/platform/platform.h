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
// (dryrun/); createPlatform() is the only place that knows which. (The
// single-instance socket and sound are Qt classes of the tray program:
// gui/app/singleinstance.h and gui/script/soundplayer.h.)
class Platform : public SystemInfo, public FileSystem, public Processes, public DesktopShell {
public:
    virtual ~Platform() = default;
};

// The implementation for the desktop this program was built for.
std::unique_ptr<Platform> createPlatform();

// One action as a line: the kind and its fields, separated by tabs
// ("run-program\t/usr/bin/x\t-v"). Dry runs print these and the fake records them.
QString actionLine(QStringView kind, const QStringList &fields);
