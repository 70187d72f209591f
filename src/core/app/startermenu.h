#pragma once

#include "core/app/installedapps.h"

#include <QString>
#include <QStringList>

#include <vector>

class Platform;

// One category of the first menu: its name and its item lines.
struct StarterCategory {
    QString name;
    QStringList lines;
};

// A folder of the user's for the first menu: what it is called, where it is.
struct StarterFolder {
    QString caption;
    QString path;
};

// The user's desktop, documents, music, pictures and videos folders, those
// that exist, each place once; the home folder is none of them.
std::vector<StarterFolder> starterFolders(Platform &platform);

// The first menu offered when there is no configuration yet: the installed
// applications grouped by the first of their Desktop Entry categories that
// names a group (Internet, Office, Graphics, Multimedia, Development,
// System, Utilities; an application naming none goes to Utilities), each
// group in the applications' order, then "Folders" with the user's folders.
// Groups left empty are left out. Every item is a launch item line whose
// command is the ".desktop" file (or the folder) and whose caption is its
// name.
std::vector<StarterCategory> buildStarterMenu(const std::vector<InstalledApplication> &applications,
                                              const std::vector<StarterFolder> &folders);

// Writes the menu into the configuration file: the category list and each
// category's items. Raises AppError when the file cannot be written.
void writeStarterMenu(const QString &configFile, const std::vector<StarterCategory> &menu);

class DialogService;

// When there is no configuration file yet: asks once whether to make the
// first menu of these applications and folders, and writes it on Yes. Asks
// nothing when there is nothing to offer; declined, nothing is written.
// Returns what was made, to tell the user; empty when nothing was.
QString offerStarterMenu(DialogService &dialogs, const QString &configFile,
                         const std::vector<InstalledApplication> &applications,
                         const std::vector<StarterFolder> &folders);
