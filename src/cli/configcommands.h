#pragma once

#include <QString>

#include <cstdio>

// The --get and --set commands. They return the process's exit status and
// print to the given streams.
int runGetCommand(const QString &configFile, const QString &section, const QString &key, FILE *out,
                  FILE *err);
int runSetCommand(const QString &configFile, const QString &section, const QString &key, const QString &value,
                  FILE *err);
