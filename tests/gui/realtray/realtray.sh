#!/usr/bin/env bash
# The tray program in a real X session: a virtual display, a session bus and
# an XEmbed tray host. The icon appears, a right click opens the menu, an
# entry chosen from it starts a real program, a second start hands its
# script to the first, and Exit runs the shut-down list.
# Usage: realtray.sh QUILLTRAY_BINARY      (exit 77: skipped, no X tools)
set -u
bin=$(realpath "$1")
for tool in Xvfb trayer xdotool dbus-daemon; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; [ -f "$work/tray.log" ] && sed 's/^/  tray: /' "$work/tray.log"; exit 1; }
wait_for() { # wait_for SECONDS COMMAND...
  local until=$((SECONDS + $1)); shift
  until "$@"; do [ "$SECONDS" -ge "$until" ] && return 1; sleep 0.1; done
}

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 & pids+=($!)
wait_for 10 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
dbus-daemon --session --fork --print-address=4 --print-pid=5 4>"$work/bus" 5>"$work/buspid" || fail "no session bus"
pids+=("$(cat "$work/buspid")")
export DBUS_SESSION_BUS_ADDRESS=$(cat "$work/bus")
export XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/QuillTray"
chmod 700 "$XDG_RUNTIME_DIR"
trayer --edge bottom --align right --widthtype request --height 24 >/dev/null 2>&1 & pids+=($!)
sleep 0.5

cat >"$XDG_CONFIG_HOME/QuillTray/QuillTray.cfg" <<CFG
[Cats]
Count=1
1=Tools
[CatTools]
Count=1
1=/bin/touch|$work/menu-item-ran|Touch It|||||||
[QTShutDown]
Count=1
1=/bin/touch|$work/shutdown-ran|Shut|||||||
CFG
printf '@SHELL.RUN(/bin/touch, %s)\n' "$work/forwarded-ran" >"$work/forward.qtx"

"$bin" >"$work/tray.log" 2>&1 & tray=$!
pids+=($tray)

# The icon is the program's small window in the tray (its balloons are bigger).
icon() {
  local w
  for w in $(xdotool search --onlyvisible --classname quilltray 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    if [ "$WIDTH" -le 64 ] && [ "$HEIGHT" -le 64 ]; then echo "$w"; return; fi
  done
}
has_icon() { [ -n "$(icon)" ]; }
# The menu is the program's tall visible window.
menu_open() {
  local w
  for w in $(xdotool search --onlyvisible --classname quilltray 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    [ "$HEIGHT" -gt 100 ] && return 0
  done
  return 1
}
open_menu() {
  xdotool mousemove --sync "$x" "$y" click 3
  wait_for 10 menu_open || fail "the menu did not open"
  sleep 0.3
}
wait_for 10 has_icon || fail "no tray icon appeared"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$(icon)")"
x=$((X + WIDTH / 2)) y=$((Y + HEIGHT / 2))

# Right click: the menu opens. Scanned, Tools: the first category's first item.
open_menu
[ -n "${REALTRAY_SHOTS:-}" ] && import -window root "$REALTRAY_SHOTS/menu.png"
xdotool key Down Down Right Return
wait_for 5 test -e "$work/menu-item-ran" || fail "choosing the menu entry started nothing"

# A second start hands its script over and ends.
(cd "$work" && timeout 10 "$bin" forward.qtx) || fail "the second start did not end cleanly"
wait_for 5 test -e "$work/forwarded-ran" || fail "the forwarded script did not run"
kill -0 "$tray" 2>/dev/null || fail "the first instance ended"

# Exit (the last entry) runs the shut-down list and ends the program.
open_menu
xdotool key Up Return
ended() { ! kill -0 "$tray" 2>/dev/null; }
wait_for 10 ended || fail "Exit did not end the program"
test -e "$work/shutdown-ran" || fail "the shut-down list did not run"
grep -q '^LastHour=' "$XDG_CONFIG_HOME/QuillTray/QuillTray.cfg" || fail "LastHour was not saved"
echo "realtray: 1 passed, 0 failed"
