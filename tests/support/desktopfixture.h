#pragma once

#include <QStringList>

// The installed applications of tests/data/desktop: a user's data folder
// and a system one, most important first.
inline QStringList fixtureDataFolders()
{
    return {QStringLiteral(QT_TESTCASE_SOURCEDIR "/data/desktop/home"),
            QStringLiteral(QT_TESTCASE_SOURCEDIR "/data/desktop/system")};
}

// Their names as listed with no desktop named, in the C locale: sorted, the
// user's files hiding and replacing the system's.
inline const QStringList kFixtureApplications{
    "Calculator", "Écrit",        "Firefox Web Browser", "GNOME Terminal", "GNU Image Manipulation Program",
    "ide",        "Music Player", "My Editor",           "Settings",       "Solitaire"};
