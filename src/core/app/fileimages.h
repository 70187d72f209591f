#pragma once

#include <QString>

// The picture index (0…103 in the shared 22 × 22 image list) for a command:
// folders, then the file type by extension, then the link scheme.
int FileTypeImageIndex(const QString &command);
// The same for a command already known to name a folder or not, which
// spares a look at the disk.
int FileTypeImageIndex(const QString &command, bool isFolder);

// Fixed picture indices of the program's own entries.
namespace images {
inline constexpr int OpenFolder = 0;
inline constexpr int Folder = 1;
inline constexpr int Generic = 2;
inline constexpr int LauncherForm = 3;
inline constexpr int Configuration = 5;
inline constexpr int Exit = 6;
inline constexpr int About = 29;
inline constexpr int Divider = 33;
inline constexpr int LauncherForms = 40;
inline constexpr int CloseForm = 59;
inline constexpr int ReloadForm = 60;
inline constexpr int ScanFolder = 73;
inline constexpr int HelpContents = 84;
inline constexpr int RebuildMenu = 88;
inline constexpr int Count = 104;
} // namespace images
