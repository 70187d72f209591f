#pragma once

// Replaces this process by the tray program (quilltray-tray), with the same
// arguments. Returns only when that fails: 1, with the reason on standard
// error.
int execTrayProgram(char **argv);
