#!/usr/bin/env bash
# Launcher forms under a real window manager (openbox) on a virtual display.
# First openbox is told to centre every window whatever place it asks for, as
# desktops that place windows themselves do: the form opened at start-up
# lands in the middle, and ending quillTray keeps the place saved in the
# configuration. Then openbox honours places: the form opens at its saved
# place, and dragging it by its caption saves the place it was dropped at.
# Usage: realplaces.sh QUILLTRAY_BINARY   (exit 77: skipped, no X tools or openbox)
set -u
bin=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
. "$here/../support/realsession.sh"
session_need openbox
session_start
mkdir -p "$XDG_CONFIG_HOME/QuillTray"
cfg="$XDG_CONFIG_HOME/QuillTray/QuillTray.cfg"
printf '[QTForms]\nCount=1\n1=Bar\n[QTAutoForms]\nCount=1\n1=Bar\n[Form_Bar]\nCaption=Bar\nLeft=700\nTop=500\nWidth=150\nButtonCount=1\nButton0_Command=/bin/true\n' >"$cfg"

openbox_start() { # openbox_start RC_XML
  openbox --sm-disable --config-file "$1" >"$work/openbox.log" 2>&1 &
  wm=$!
  pids+=("$wm")
  wait_for 10 openbox_up || fail "openbox did not start: $(cat "$work/openbox.log")"
}
openbox_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
openbox_stop() { session_end "$wm"; }
form_where() { # "X Y" of the form's window
  local w X Y WIDTH HEIGHT SCREEN WINDOW
  w=$(window '^Bar$')
  [ -n "$w" ] || return 1
  eval "$(xdotool getwindowgeometry --shell "$w")" || return 1
  echo "$X $Y"
}
saved_place() { echo "$(sed -n 's/^Left=//p' "$cfg" | tr -d '\r') $(sed -n 's/^Top=//p' "$cfg" | tr -d '\r')"; }
tray_stop() {
  kill -TERM "$tray"
  wait_for 20 sh -c "! kill -0 $tray 2>/dev/null" || fail "quillTray did not end on SIGTERM"
}

# 1. The window manager places the form itself.
cat >"$work/centre.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <applications>
    <application class="*"><position force="yes"><x>center</x><y>center</y></position></application>
  </applications>
</openbox_config>
XML
openbox_start "$work/centre.xml"
tray_start
wait_for 15 form_where >/dev/null || fail "the start-up form did not open"
sleep 0.5
wait_for 5 eval 'where=$(form_where)' || fail "the start-up form closed"
read -r x y <<<"$where"
[ "$x $y" != "700 500" ] || fail "openbox did not place the form itself (it is at the asked place)"
tray_stop
[ "$(saved_place)" = "700 500" ] || fail "ending quillTray saved the window manager's place $(saved_place) over 700 500"
openbox_stop

# 2. The window manager honours places; the user drags the form.
printf '<?xml version="1.0"?>\n<openbox_config xmlns="http://openbox.org/3.4/rc"/>\n' >"$work/plain.xml"
openbox_start "$work/plain.xml"
tray_start
wait_for 15 form_where >/dev/null || fail "the start-up form did not open the second time"
wait_for 5 eval '[ "$(form_where)" = "700 500" ]' || fail "the form did not open at its saved place 700 500 but at $(form_where)"
sleep 0.3
drag_form() {
  xdotool mousemove --sync 720 507 mousedown 1
  for step in 1 2 3 4 5; do xdotool mousemove --sync $((720 - step * 40)) $((507 - step * 20)); sleep 0.05; done
  xdotool mouseup 1
}
drag_form
# A loaded machine may take a while to hand the drag to the program, and the
# window's new place may show a moment after the place is saved. On a busy
# machine the press can reach the form before it takes input: when the form
# did not move at all, the user drags again.
if ! wait_for 10 eval '[ "$(saved_place)" != "700 500" ]'; then
  wait_for 3 eval 'where=$(form_where)'
  [ "$where" = "700 500" ] || fail "the form moved to $where, but the drop saved no place"
  echo "realplaces: the first drag did not reach the form; dragging again"
  sleep 1
  drag_form
  wait_for 10 eval '[ "$(saved_place)" != "700 500" ]' || fail "the drop saved no place"
fi
# xdotool's search can come back empty while some other window vanishes
# during it, so the form's place is asked until it answers.
form_at_saved_place() { where=$(form_where) && [ "$where" = "$(saved_place)" ]; }
wait_for 5 form_at_saved_place || fail "saved $(saved_place), but the form is at $(form_where)"
read -r x y <<<"$where"
[ "$x $y" = "500 400" ] || fail "the form was dropped at $x $y, not 500 400"
tray_stop
[ "$(saved_place)" = "500 400" ] || fail "ending quillTray changed the dropped place to $(saved_place)"
echo "realplaces: 2 passed, 0 failed"
