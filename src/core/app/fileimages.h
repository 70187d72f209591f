#pragma once

#include <QString>

// The picture index (0…103 in the shared 22 × 22 image list) for a command:
// folders, then the file type by extension, then the link scheme.
int FileTypeImageIndex(const QString &command);
// The same for a command already known to name a folder or not, which
// spares a look at the disk.
int FileTypeImageIndex(const QString &command, bool isFolder);
// The picture of an item whose file is known to be executable or not: an
// executable text file ("#!" first) whose extension has no picture of its
// own shows the script picture, wherever the disk was asked.
int FileTypeImageIndex(const QString &command, bool isFolder, bool isExecutableFile);

// Fixed picture indices of the program's own entries.
namespace images {
inline constexpr int OpenFolder = 0;
inline constexpr int Folder = 1;
inline constexpr int Generic = 2;
inline constexpr int LauncherForm = 3;
inline constexpr int ShellScript = 4; // shell scripts and other executable text files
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
