#pragma once

// The program is ending without the user's Exit: a termination signal or
// the end of the desktop session. Nobody is left to answer a window, so the
// modal windows open at that moment are answered as their close box
// answers them (Cancel, No), the scripts running then stop after their
// current line, and later dialogs are answered at once without a window.
namespace ProgramEnd {

// Marks the end as begun and closes every open modal window. Returns
// whether one was open: their callers still have to return before the
// shut-down sequence may run.
bool begin();

// True once begin() was called. Kept on the application object, so that a
// module loaded with its own copy of this code sees the same answer.
bool underway();

} // namespace ProgramEnd
