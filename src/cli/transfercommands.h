#pragma once

#include <QString>

#include <cstdio>

class Platform;

// --export FILE and --import FILE: the configuration and its scripts as one
// ZIP archive. They print the names moved, one a line, and return the
// process's exit status.
int runExportCommand(const QString &configFile, const QString &archive, FILE *out, FILE *err);
int runImportCommand(const QString &configFile, const QString &archive, Platform &platform, FILE *out,
                     FILE *err);
