#pragma once

#include <QString>
#include <QStringList>

// A freedesktop desktop entry (".desktop" file): this desktop's shortcut.
struct DesktopEntry {
    bool valid = false; // a [Desktop Entry] group was found
    QString type;       // "Application", "Link", "Directory"
    QString name;       // localised for the current locale
    QString exec;
    QString tryExec;
    QString url;
    QString icon;
    QString path; // working folder
    bool terminal = false;
    bool noDisplay = false; // installed but not to be listed
    bool hidden = false;    // as good as deleted
    QStringList onlyShowIn; // desktops it is listed on (empty: all)
    QStringList notShowIn;  // desktops it is not listed on
    QStringList categories; // "Network", "Office", … of the menu specification
    QString fileName;
};

// Reads a desktop entry; `locale` is a POSIX locale name ("de_DE.UTF-8@euro")
// used to pick the localised Name. An unreadable file gives an invalid entry.
DesktopEntry readDesktopEntry(const QString &fileName, const QString &locale);

// The program and arguments an Application entry's Exec line asks for, with
// its field codes expanded for `files` (%f %F %u %U %i %c %k %%). Empty when
// the Exec line is empty or malformed.
QStringList desktopExecArguments(const DesktopEntry &entry, const QStringList &files);

// The locale for readDesktopEntry: LC_ALL, else LC_MESSAGES, else LANG.
QString currentMessagesLocale();
