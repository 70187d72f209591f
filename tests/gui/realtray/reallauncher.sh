#!/usr/bin/env bash
# The launcher window and a launcher form in a real X session (virtual
# display, session bus, accessibility bus, XEmbed tray host). A left click on
# the tray icon opens the launcher window in the bottom-right corner; a double
# click on an item starts a real program and hides it; a form chosen from the
# tray's submenu is dragged with the mouse and reopens where it was dropped;
# a later start without arguments opens the launcher window again. The
# hotkey set in the options opens the launcher window first.
# Usage: reallauncher.sh QUILLTRAY_BINARY      (exit 77: skipped, no X tools)
set -u
bin=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
. "$here/../support/realsession.sh"
session_start --atspi
mkdir -p "$XDG_CONFIG_HOME/QuillTray"

cfg="$XDG_CONFIG_HOME/QuillTray/QuillTray.cfg"
cat >"$cfg" <<CFG
[Options]
Hotkey=Ctrl+Alt+K
[Cats]
Count=1
1=Tools
[CatTools]
Count=1
1=/bin/touch|$work/tree-item-ran|Touch It|||||||
[QTForms]
Count=1
1=Bar
[Form_Bar]
Top=100
Left=100
Width=160
ButtonCount=1
Button0_Command=/bin/touch
Button0_Parameter=$work/form-button-ran
Button0_Caption=Touch From Form
CFG

tray_start

# A control by its role and accessible name: its centre, "X Y".
control() { /usr/bin/python3 "$here/atspi-centre.py" quillTray "$1" "$2"; }
shows() { control "$1" "$2" >/dev/null; }
launcher_shows() { [ -n "$(window '^quillTray$')" ]; }
launcher_hidden() { ! launcher_shows; }
geometry_of() { # geometry_of WINDOW: "X,Y WxH"
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$X,$Y ${WIDTH}x$HEIGHT"
}

wait_for 10 tray_has_icon || fail "no tray icon appeared"
sleep 0.5

# The hotkey, pressed while another program has the keyboard.
xdotool key ctrl+alt+k
wait_for 5 launcher_shows || fail "the hotkey Ctrl+Alt+K did not open the launcher window"

# A left click on the icon: the launcher window, in the bottom-right corner
# (no window manager here, so the work area is the whole screen).
tray_click left launcher_shows || fail "a left click did not open the launcher window"
[ "$(geometry_of "$(window '^quillTray$')")" = "630,392 394x376" ] ||
  fail "the launcher window is at $(geometry_of "$(window '^quillTray$')"), not in the bottom-right corner"

# Open the category, then a double click on its item starts the program and
# hides the window.
wait_for 5 shows "table cell" "Tools" || fail "the tree shows no category Tools"
read -r cx cy <<<"$(control "table cell" "Tools")"
xdotool mousemove --sync "$cx" "$cy" click 1
wait_for 5 shows "table cell" "Touch It" || fail "clicking the category did not open it"
read -r ix iy <<<"$(control "table cell" "Touch It")"
xdotool mousemove --sync "$ix" "$iy" click --repeat 2 --delay 80 1
wait_for 5 test -e "$work/tree-item-ran" || fail "a double click on the item started nothing"
wait_for 5 launcher_hidden || fail "the launcher window stayed open after the launch"

# A form from the tray's submenu: Scanned, Tools, Launcher Forms, then Bar.
tray_click right || fail "the menu did not open"
xdotool key Down Down Down Right Return
wait_for 5 window_shown '^Bar$' || fail "choosing the form from the menu opened nothing"
form=$(window '^Bar$')
[ "$(geometry_of "$form")" = "100,100 160x56" ] || fail "the form is at $(geometry_of "$form"), not at its place"

# Its button launches.
read -r bx by <<<"$(control "push button" "Touch From Form")"
xdotool mousemove --sync "$bx" "$by" click 1
wait_for 5 test -e "$work/form-button-ran" || fail "the form's button started nothing"

# Dragged by its caption 200 to the right and 150 down: saved on the drop.
read -r sx sy <<<"$(control "label" "Bar")"
xdotool mousemove --sync "$sx" "$sy" mousedown 1
for step in 1 2 3 4 5; do
  xdotool mousemove --sync $((sx + step * 40)) $((sy + step * 30))
done
xdotool mouseup 1
sleep 0.3
[ "$(geometry_of "$form")" = "300,250 160x56" ] || fail "the dragged form is at $(geometry_of "$form")"
grep -q '^Top=250' "$cfg" && grep -q '^Left=300' "$cfg" || fail "the drop was not saved: $(grep -E '^(Top|Left)=' "$cfg")"

# Closed with its close button, reopened by name: where it was dropped.
read -r qx qy <<<"$(control "push button" "Click to close and free this launcher form")"
xdotool mousemove --sync "$qx" "$qy" click 1
form_gone() { [ -z "$(window '^Bar$')" ]; }
wait_for 5 form_gone || fail "the close button did not close the form"
timeout 10 "$bin" --open-form Bar || fail "quilltray --open-form did not end cleanly"
wait_for 5 window_shown '^Bar$' || fail "--open-form opened nothing"
[ "$(geometry_of "$(window '^Bar$')")" = "300,250 160x56" ] ||
  fail "the reopened form is at $(geometry_of "$(window '^Bar$')")"

# A later start without arguments (the application grid): the launcher window.
timeout 10 "$bin" || fail "a second start without arguments did not end cleanly"
wait_for 5 launcher_shows || fail "a second start without arguments did not open the launcher window"
[ "$(pgrep -c -f "^$bin\$")" = 1 ] || fail "a second tray started"
kill -0 "$tray" 2>/dev/null || fail "the tray ended"
echo "reallauncher: 1 passed, 0 failed"
