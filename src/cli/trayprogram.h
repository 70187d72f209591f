#pragma once

#include <QStringList>

#include <cstdio>

class InstanceChannel;
struct CommandLine;

// A tray mode handed straight to the running instance, without starting the
// tray program: the exit status when it was delivered or refused (the reason
// on `err`), -1 when no instance runs and the tray program must start.
int handOverTrayStart(const CommandLine &line, InstanceChannel &channel, FILE *err);

// Replaces this process by the tray program (quilltray-tray), with the same
// arguments. Returns only when that fails: 1, with the reason on standard
// error.
int execTrayProgram(char **argv);

// Has a running instance rebuild its menu; none is started for it. The exit
// status: 0 when it took the request or none runs; 1 when it did not answer,
// said on `err`.
int rebuildRunningMenu(InstanceChannel &channel, FILE *err);

// Replaces this process by the update checker (quilltray-update), which alone
// loads the network library. Returns only when that fails, as above.
int execUpdateProgram(char **argv);
