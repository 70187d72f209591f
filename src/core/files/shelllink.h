#pragma once

#include <QString>

// The fields of a binary shell link (".lnk" file).
struct ShellLinkInfo {
    QString path;
    QString arguments;
    QString description;
    QString workingFolder;
    QString iconFile;
    qint32 iconIndex = 0;
    qint32 showCommand = 0;
    quint16 hotKey = 0;
};

// Reads a shell link file. The target path comes from the link's location
// information (local path or network share with its suffix), else from its
// environment-variable target, else from its relative path resolved against
// the link's folder. Raises AppError naming the file for a file that is
// missing, too large or not a valid shell link.
ShellLinkInfo ReadShellLink(const QString &linkFile);
