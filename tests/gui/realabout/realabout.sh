#!/usr/bin/env bash
# The about box in a real X session: chosen from the tray menu, it opens,
# checks a web server on this machine for the published version by itself,
# and shows that version with "Go to Download Page" enabled. Its controls
# are read by role and name over the accessibility bus.
# Usage: realabout.sh QUILLTRAY_BINARY   (exit 77: skipped, no X or accessibility tools)
# With REALABOUT_SHOTS=FOLDER it keeps a screenshot of the box there.
set -u
bin=$(realpath "$1")
. "$(dirname "$(realpath "$0")")/../support/realsession.sh"
session_start --atspi

# The published version: a newer one than any build's.
mkdir -p "$work/www/files" "$XDG_CONFIG_HOME/QuillTray"
printf '[Header]\nVersion=99.0.0.0\nURL=https://dl.example/quilltray.deb\n[ReleaseNotes]\nCount=1\n1=Real windows\n' \
    >"$work/www/files/quillTray.brightfenUDF"
/usr/bin/python3 -u -m http.server --bind 127.0.0.1 --directory "$work/www" 0 >"$work/server.log" 2>&1 & pids+=($!)
wait_for 10 grep -q 'port [0-9]*' "$work/server.log" || fail "the web server did not start"
port=$(grep -o 'port [0-9]*' "$work/server.log" | head -1 | cut -d' ' -f2)
printf '[About]\nUpdateURL=http://127.0.0.1:%s/files/quillTray.brightfenUDF\n' "$port" \
    >"$XDG_CONFIG_HOME/QuillTray/QuillTray.cfg"

tray_start
wait_for 15 tray_has_icon || fail "no tray icon"
sleep 0.5

# Right click, then the menu's "&About quillTray" by its mnemonic.
opened=""
for attempt in 1 2 3; do
    tray_click right || continue
    xdotool type --delay 50 about # found by typing, chosen with Enter
    xdotool key Return
    if wait_for 5 xdotool search --onlyvisible --name '^About quillTray ' >/dev/null 2>&1; then
        opened=1
        break
    fi
    xdotool key Escape
done
[ -n "$opened" ] || fail "the about box did not open from the tray menu"

# The box shows the published version once the check is done, by itself.
/usr/bin/python3 - <<'PY' || fail "the about box did not show the published version"
import sys, time, pyatspi

def find(node, test, depth=0):
    if node is None or depth > 40:
        return None
    try:
        if test(node):
            return node
        for i in range(node.childCount):
            hit = find(node.getChildAtIndex(i), test, depth + 1)
            if hit is not None:
                return hit
    except Exception:
        pass
    return None

def text(node):
    t = node.queryText()
    return t.getText(0, t.characterCount)

deadline = time.time() + 20
state = "no about box on the accessibility bus"
while time.time() < deadline:
    desktop = pyatspi.Registry.getDesktop(0)
    box = find(desktop, lambda n: n.name.startswith("About quillTray ") and n.getRole() in
               (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW))
    if box is not None:
        version = find(box, lambda n: n.name == "Internet Version" and n.getRole() == pyatspi.ROLE_TEXT)
        download = find(box, lambda n: n.name == "Go to Download Page" and n.getRole() == pyatspi.ROLE_PUSH_BUTTON)
        notes = find(box, lambda n: n.name == "Release Notes")
        if version is not None and download is not None and notes is not None:
            enabled = download.getState().contains(pyatspi.STATE_SENSITIVE)
            state = "version %r, download button %s, notes %r" % (
                text(version), "enabled" if enabled else "disabled", text(notes))
            if text(version) == "99.0.0.0" and enabled and text(notes) == "Real windows":
                print("about box:", state)
                sys.exit(0)
        else:
            state = "the about box's update controls are not on the bus"
    time.sleep(0.5)
print(state, file=sys.stderr)
sys.exit(1)
PY
[ -n "${REALABOUT_SHOTS:-}" ] && session_shot "$REALABOUT_SHOTS/about.png"
grep -q 'GET /files/quillTray.brightfenUDF' "$work/server.log" || fail "the server was not asked"
[ "$(grep -c 'GET /files/quillTray.brightfenUDF' "$work/server.log")" -eq 1 ] || fail "more than one check for one opening"

# Escape closes the box; the tray goes on running.
xdotool key Escape
wait_for 5 sh -c '! xdotool search --onlyvisible --name "^About quillTray " >/dev/null 2>&1' ||
    fail "the about box did not close"
kill -0 "$tray" 2>/dev/null || fail "the tray ended with the about box"
echo "realabout: passed"
