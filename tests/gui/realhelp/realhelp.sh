#!/usr/bin/env bash
# The help viewer in a real X session, read through the accessibility bus:
# "Help &Contents" chosen from the tray menu opens the help pages found
# beside the program; a link followed with the keyboard loads the next page
# in the same window; Close ends the viewer and the tray lives on.
# Usage: realhelp.sh QUILLTRAY_BINARY   (exit 77: skipped, no X or accessibility tools)
set -u
bin=$(realpath "$1")
. "$(dirname "$(realpath "$0")")/../support/realsession.sh"
session_start --atspi
mkdir -p "$XDG_CONFIG_HOME/QuillTray"
# A configuration, even an empty one: a first start would offer a menu first.
: >"$XDG_CONFIG_HOME/QuillTray/QuillTray.cfg"

tray_start

# What the accessibility bus shows of the help viewer: its title, then the
# page's text, or nothing while no such window is there.
cat >"$work/viewer.py" <<'PY'
import sys, pyatspi
def walk(node, depth=0):
    if node is None or depth > 12:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)
for app in pyatspi.Registry.getDesktop(0):
    if app is None or "quilltray" not in (app.name or "").lower():
        continue
    for node in walk(app):
        if node.getRoleName() in ("frame", "dialog", "window") and node.name == "quillTray Help":
            for inner in walk(node):
                if inner.name == "Help page":
                    text = inner.queryText()
                    print(node.name)
                    print(text.getText(0, text.characterCount))
                    sys.exit(0)
sys.exit(1)
PY
page_text() { timeout 10 /usr/bin/python3 "$work/viewer.py" 2>/dev/null; }
page_shows() { page_text | grep -q "$1"; }

tray_click right || fail "the menu did not open"

# From the top, Up goes round to Exit: Exit, Configuration, About, Help Contents.
xdotool key Up Up Up Up Return
viewer_open() { xdotool search --onlyvisible --name '^quillTray Help$' >/dev/null 2>&1; }
wait_for 10 viewer_open || fail "Help Contents opened no window"
wait_for 10 page_shows "quillTray is a launcher" || fail "the viewer does not show the contents page: $(page_text)"

# The second link of the page (the first is the contents page itself).
win=$(xdotool search --onlyvisible --name '^quillTray Help$' | head -1)
xdotool windowfocus --sync "$win" 2>/dev/null
xdotool key Tab Tab Return
wait_for 10 page_shows "A right click on the tray icon opens the tray menu" ||
  fail "following a link did not load the tray-menu page: $(page_text | head -3)"
[ "$(xdotool search --onlyvisible --name '^quillTray Help$' | wc -l)" = 1 ] || fail "the link opened a second window"

xdotool key Escape
closed() { ! viewer_open; }
wait_for 10 closed || fail "the viewer did not close"
kill -0 "$tray" 2>/dev/null || fail "the tray ended with the help viewer"
echo "realhelp: passed"
