#!/usr/bin/env bash
# The configuration dialog in a real X session: a middle click on the tray
# icon opens it, a category typed into the name box and Enter adds it, OK
# closes it and the tray menu then shows the category; `quilltray
# --configure` opens it again in the running instance, and starts the tray
# with it open when none runs. Controls are reached
# through the accessibility bus, as a screen reader reaches them.
# Usage: realconfig.sh QUILLTRAY_BINARY   (exit 77: skipped, no X or accessibility tools)
set -u
bin=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
. "$here/../support/realsession.sh"
session_start --atspi
mkdir -p "$XDG_CONFIG_HOME/QuillTray"
cfg="$XDG_CONFIG_HOME/QuillTray/QuillTray.cfg"
printf '[Cats]\nCount=1\n1=Tools\n[CatTools]\nCount=1\n1=/bin/true||True|||||||\n' >"$cfg"

tray_start
atspi() { /usr/bin/python3 "$here/atspi.py" quilltray "$@"; }
dialog_shown() { xdotool search --onlyvisible --name '^quillTray Configuration$' >/dev/null 2>&1; }
dialog_hidden() { ! dialog_shown; }

tray_click middle dialog_shown || fail "the middle click did not open the configuration dialog"

atspi focus text "Category name" || fail "no category name box"
xdotool type --delay 30 "Added"
xdotool key Return
wait_for 5 grep -q '^2=Added' "$cfg" || fail "Enter did not add the category: $(cat "$cfg")"
atspi press "push button" OK || fail "no OK button"
wait_for 5 dialog_hidden || fail "OK did not close the dialog"

tray_click right || fail "the tray menu did not open"
atspi menu "menu item" Added || fail "the tray menu does not show the new category"
xdotool key Escape

# A later start opens the dialog of the running instance and ends.
timeout 10 "$bin" --configure || fail "--configure did not end cleanly"
wait_for 10 dialog_shown || fail "--configure did not open the dialog"
[ "$(pgrep -c -f "^$bin\$")" = 1 ] || fail "--configure started a second tray"
kill -0 "$tray" 2>/dev/null || fail "the tray ended"

# With no tray running, --configure starts it with the dialog open.
kill "$tray"; wait "$tray" 2>/dev/null
wait_for 10 dialog_hidden || fail "the dialog outlived its tray"
"$bin" --configure >"$work/tray2.log" 2>&1 & tray2=$!
pids+=($tray2)
wait_for 15 dialog_shown || fail "--configure without a running tray did not open the dialog"
kill -0 "$tray2" 2>/dev/null || fail "the tray started by --configure ended"
echo "realconfig: 1 passed, 0 failed"
