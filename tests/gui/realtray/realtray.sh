#!/usr/bin/env bash
# The tray program in a real X session: a virtual display, a session bus and
# an XEmbed tray host. The icon appears, a right click opens the menu, an
# entry chosen from it starts a real program, a second start hands its
# script to the first, and Exit runs the shut-down list.
# Usage: realtray.sh QUILLTRAY_BINARY      (exit 77: skipped, no X tools)
set -u
bin=$(realpath "$1")
. "$(dirname "$(realpath "$0")")/../support/realsession.sh"
session_need python3
session_start
fail() {
  echo "FAIL: $*"
  [ -n "${REALTRAY_SHOTS:-}" ] && session_shot "$REALTRAY_SHOTS/fail.png"
  [ -f "$work/tray.log" ] && sed 's/^/  tray: /' "$work/tray.log"
  exit 1
}
mkdir -p "$XDG_CONFIG_HOME/QuillTray"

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
printf '@SHELL.RUN(/bin/touch, %s)\n' "$work/forwarded2-ran" >"$work/forward2.qtx"
printf '@DIALOG(Hello from a handed-over script)\n@SHELL.RUN(/bin/touch, %s)\n' "$work/after-dialog" >"$work/dialog.qtx"
printf '@SLEEP(4000)\n' >"$work/sleeps.qtx"
python3 -c 'import wave,sys; w=wave.open(sys.argv[1],"wb"); w.setnchannels(1); w.setsampwidth(2); w.setframerate(8000); w.writeframes(bytes(1600)); w.close()' "$work/beep.wav"
printf '@SOUND.PLAY(%s)\n@SHELL.RUN(/bin/touch, %s)\n' "$work/beep.wav" "$work/sound-played" >"$work/sound.qtx"

tray_start

open_menu() { tray_click right || fail "the menu did not open"; }
wait_for 10 tray_has_icon || fail "no tray icon appeared"
sleep 0.5

# Right click: the menu opens. Scanned, Tools: the first category's first item.
open_menu
[ -n "${REALTRAY_SHOTS:-}" ] && session_shot "$REALTRAY_SHOTS/menu.png"
xdotool key Down Down Right Return
wait_for 5 test -e "$work/menu-item-ran" || fail "choosing the menu entry started nothing"

# A second start hands its script over and ends.
(cd "$work" && timeout 10 "$bin" forward.qtx) || fail "the second start did not end cleanly"
wait_for 5 test -e "$work/forwarded-ran" || fail "the forwarded script did not run"
kill -0 "$tray" 2>/dev/null || fail "the first instance ended"

# A script handed over that shows a dialog: the tray lives on once it is answered.
(cd "$work" && timeout 10 "$bin" dialog.qtx) || fail "handing over the dialog script failed"
dialog_open() { xdotool search --onlyvisible --name '^quillTray$' >/dev/null 2>&1; }
wait_for 10 dialog_open || fail "the forwarded script's dialog did not show"
xdotool key Return
wait_for 5 test -e "$work/after-dialog" || fail "the script did not go on after its dialog"
kill -0 "$tray" 2>/dev/null || fail "the tray ended after a forwarded dialog"

# While the instance is busy (a script sleeping), a second start is answered
# at once, and its script runs once the first one is done; no second tray.
(cd "$work" && timeout 10 "$bin" sleeps.qtx) || fail "handing over the sleeping script failed"
sleep 0.5
start=$SECONDS
(cd "$work" && timeout 10 "$bin" forward2.qtx) || fail "a start while the tray is busy failed"
[ $((SECONDS - start)) -le 2 ] || fail "a start while the tray is busy waited $((SECONDS - start)) s"
[ "$(pgrep -c -f "^$bin\$")" = 1 ] || fail "a second tray started: $(pgrep -a -f "^$bin")"
wait_for 10 test -e "$work/forwarded2-ran" || fail "the script handed over during the sleep never ran"

# A script that does not exist is not handed over.
if (cd "$work" && timeout 10 "$bin" no-such.qtx) 2>"$work/missing.err"; then
  fail "a missing script was handed over"
fi
# Named as the folder started in makes it: the running instance has its own.
grep -qF "cannot find the script \"$work/no-such.qtx\"" "$work/missing.err" || fail "no message for a missing script: $(cat "$work/missing.err")"

# A sound, then Exit: the program still ends cleanly.
(cd "$work" && timeout 10 "$bin" sound.qtx) || fail "handing over the sound script failed"
wait_for 5 test -e "$work/sound-played" || fail "the sound script did not run"

# The program's popups (the menu, the list of found entries beside it), one
# "X Y WIDTH HEIGHT" line each.
popup_geometries() {
  local w width height
  while read -r w width height; do
    [ "$height" -gt 40 ] || continue
    xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' || continue
    xwininfo -id "$w" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
      /^ *Width/{wd=$2} /^ *Height/{h=$2} END{print x, y, wd, h}'
  done < <(session_windows)
}
menu_geometry() { popup_geometries | head -n 1; }
two_popups() { [ "$(popup_geometries | wc -l)" = 2 ]; }

# Alt held down first, then the letter, as people type Alt+A: the menu stays
# open while Alt alone is down, and "&About quillTray" opens.
xdotool mousemove --sync 400 300
timeout 10 "$bin" --menu || fail "quilltray --menu did not end cleanly"
wait_for 5 tray_menu_open || fail "quilltray --menu opened no menu"
xdotool keydown Alt_L
sleep 0.3
tray_menu_open || { xdotool keyup Alt_L; fail "Alt on its own closed the menu"; }
xdotool key a
xdotool keyup Alt_L
about_open() { xdotool search --onlyvisible --name '^About' >/dev/null 2>&1; }
wait_for 5 about_open || fail "Alt+A in the menu opened no About box"
about_closed() { ! about_open; }
for _ in 1 2 3; do
  xdotool key Escape
  wait_for 3 about_closed && break
done
about_closed || fail "Escape did not close the About box"

# `quilltray --menu` (a desktop's keyboard shortcut): the tray menu at the
# pointer. Typing searches: "e" is no "&Exit"; the list of found entries
# shows beside the menu, both on the screen; "exit" and Enter run the
# shut-down list and end the program.
xdotool mousemove --sync 400 300
timeout 10 "$bin" --menu || fail "quilltray --menu did not end cleanly"
wait_for 5 tray_menu_open || fail "quilltray --menu opened no menu"
read -r mx my _ _ < <(menu_geometry)
[ "$mx" = 400 ] && [ "$my" = 300 ] || fail "the menu opened at $mx,$my, not at the pointer (400,300)"
xdotool type --delay 60 e
sleep 0.5
kill -0 "$tray" 2>/dev/null || fail "typing e in the menu ended the program"
tray_menu_open || fail "typing e closed the menu"
wait_for 5 two_popups || fail "typing e showed no list of found entries beside the menu"
screen_w=$(xwininfo -root | awk '/^ *Width/{print $2}')
screen_h=$(xwininfo -root | awk '/^ *Height/{print $2}')
while read -r mx my mw mh; do
  [ "$mx" -ge 0 ] && [ "$my" -ge 0 ] && [ $((mx + mw)) -le "$screen_w" ] && [ $((my + mh)) -le "$screen_h" ] ||
    fail "a popup left the screen: $mw x $mh at $mx,$my"
done < <(popup_geometries)
[ -n "${REALTRAY_SHOTS:-}" ] && session_shot "$REALTRAY_SHOTS/menu-found.png"
xdotool type --delay 60 xit
xdotool key Return
ended() { ! kill -0 "$tray" 2>/dev/null; }
wait_for 10 ended || fail "Exit did not end the program"
wait "$tray"; status=$?
[ "$status" = 0 ] || fail "the program ended with status $status"
test -e "$work/shutdown-ran" || fail "the shut-down list did not run"
grep -q '^LastHour=' "$XDG_CONFIG_HOME/QuillTray/QuillTray.cfg" || fail "LastHour was not saved"
echo "realtray: 1 passed, 0 failed"
