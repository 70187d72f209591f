#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// An application installed on the system, as its Desktop Entry file
// describes it.
struct InstalledApplication {
    QString name;     // localised
    QString fileName; // the ".desktop" file: an item's command
    QString icon;     // an icon-theme name or an absolute path
    QStringList categories;
};

// The applications of the "applications" folders under `dataFolders`
// (SystemInfo::applicationDataFolders(), for `desktops` its currentDesktops()),
// sorted by name ignoring case and accents. A file of an earlier folder hides one with
// the same desktop-file ID ("kde4/konsole.desktop" is "kde4-konsole.desktop")
// in a later one; entries that are no application, are Hidden or NoDisplay,
// whose TryExec program is missing, or that OnlyShowIn/NotShowIn keep off
// every one of `desktops` are left out.
std::vector<InstalledApplication>
ListInstalledApplications(const QStringList &dataFolders, const QStringList &desktops, const QString &locale);
