#pragma once

#include <QString>
#include <QStringList>

class Platform;

// The drop folder whose files the tray menu lists first:
// the configuration folder + "Quill/QuillTrayAuto/".
QString ScanFolderPath(Platform &platform);

// Creates the scan folder when missing and lists the files directly inside
// it (not hidden ones, not sub-folders), in the order the file system gives.
QStringList ListScanFolder(Platform &platform);
