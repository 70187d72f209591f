#pragma once

#include <QString>

// Where an address on a help page leads: a link or a picture. Pages are
// local files; addresses use "/" or "\" alike and are relative to the folder
// of the page that holds them unless they are absolute.
struct HelpTarget {
    enum class Kind {
        Web,      // a web or mail address: for the desktop's browser or mail program
        SamePage, // only a fragment: the page stays
        File,     // a local file (which may not exist)
    };
    Kind kind = Kind::File;
    QString path;     // File: the full, cleaned path, without the fragment
    QString fragment; // the part after "#", without it
};

HelpTarget resolveHelpAddress(const QString &currentPage, const QString &address);
