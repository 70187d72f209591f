#pragma once

// Hands the pages of freed memory back to the system. A tray program idles
// for days: after a window that held thousands of nodes hides, the freed
// heap would otherwise stay counted against it until it exits. Implemented
// by the desktop's platform (linux/freedmemory.cpp).
void returnFreedMemory();
