#pragma once

#include "platform/network/downloadfile.h"

#include <QString>

#include <cstdio>

// quilltray --check-update: fetches the update description named by the
// configuration, prints the installed and the published version, the
// addresses and the release notes. Exit status 0 when no newer version is
// published, 10 when one is, 1 when the check fails (the reason on `err`).
// Runs the event loop of the QCoreApplication the caller made.
int runCheckUpdateCommand(const QString &configFile, const DownloadFile::Limits &limits, FILE *out,
                          FILE *err);
