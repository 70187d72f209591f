#pragma once

// Every control shows when it has the keyboard focus. The desktop's style
// marks most of them; this adds a mark where it shows none: a text or list
// pane's frame turns the selection colour, and a focused push button gets a
// line inside its edge (a default button otherwise looks the same with the
// focus and without it), and so does a focused tool button (a flat one's
// mark lies under its icon). Installs a style over the current one, once.
void useFocusMarks();
