#pragma once

#include <QString>

#include <vector>

class Platform;

// The rows of the launcher window's common-folders panel: what each shows,
// what a click hands to the desktop, and whether the window closes after it.
struct CommonFolderRow {
    QString name;    // the control's objectName
    QString caption; // its text, in English: shown through Tr("CommonFolders", …)
    int image = 0;
    bool closesWindow = true;
    QString (*target)(Platform &platform) = nullptr; // the folder to open
};

const std::vector<CommonFolderRow> &commonFolderRows();

// The drive root of an entry of the drive box ("/media/usb - Removable
// Drive"): the text before the last " - ", trimmed; empty for a blank entry.
QString driveRootOf(const QString &entry);
