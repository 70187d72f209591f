#pragma once

#include <QString>

#include <array>
#include <optional>

// What a Windows executable's version resource says about it.
struct VersionResource {
    QString fileDescription;
    std::array<quint16, 4> fileVersion{}; // major, minor, release, build
    QString languageCodePage;             // the first string table's key, e.g. "040904B0"
};

// Reads the version resource of a PE file (".exe", ".dll"). Nothing for a
// file that is not a PE file, has no version resource, or is damaged in any
// way; it never reads outside the file or without bound.
std::optional<VersionResource> readVersionResource(const QString &file);
