#pragma once

// Replaces this process by the tray program (quilltray-tray), with the same
// arguments. Returns only when that fails: 1, with the reason on standard
// error.
int execTrayProgram(char **argv);
// The same with the command line `program option`.
int execTrayRequest(char *program, const char *option);

// Replaces this process by the update checker (quilltray-update), which alone
// loads the network library. Returns only when that fails, as above.
int execUpdateProgram(char **argv);
