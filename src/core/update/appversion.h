#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// A version as four decimal numbers: major, minor, release, build.
using FourPartVersion = std::array<quint32, 4>;

// Reads "1.2.3.4"; fewer parts read the missing ones as 0 ("2.1" is
// 2.1.0.0). Blanks around the text are ignored. Nothing when the text is
// not one to four decimal numbers separated by ".".
std::optional<FourPartVersion> parseVersion(QStringView text);

// How a published version stands to the installed one. Numbers are compared
// one by one, so "1.10.0.0" is newer than "1.9.0.0" and an older published
// version is never offered as an update.
enum class VersionOrder { Older, Same, Newer, Unreadable };
VersionOrder comparePublished(QStringView installed, QStringView published);
