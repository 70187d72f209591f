#!/usr/bin/env bash
# The tray icon on a light and on a dark panel, at 1× and 2× scale: in a real
# X session with a tray host painted that colour, the icon's contrast with the
# panel, measured on a screenshot, is at least 3:1.
# Usage: realicon.sh QUILLTRAY_BINARY      (exit 77: skipped, no X tools)
# With REALICON_SHOTS=FOLDER the screenshots of the icons are kept there.
set -u
here=$(dirname "$(realpath "$0")")
bin=$(realpath "$1")

if [ "${2:-}" != --one ]; then
  status=0
  for panel in light:0xf0f0f0 dark:0x202020; do
    for scale in 1 1.5 2; do
      REALSESSION_TRAY_TINT=${panel#*:} REALICON_NAME="${panel%%:*}-${scale}x" REALICON_SCALE=$scale \
        "$0" "$1" --one
      code=$?
      [ $code -eq 77 ] && exit 77
      [ $code -ne 0 ] && status=1
    done
  done
  exit $status
fi

. "$here/../support/realsession.sh"
session_need convert import python3
# The panel grows with the scale, as a desktop's panel does.
REALSESSION_TRAY_HEIGHT=$(python3 -c "print(round(24 * $REALICON_SCALE))")
export REALSESSION_TRAY_HEIGHT
session_start
mkdir -p "$XDG_CONFIG_HOME/QuillTray"
printf '[Cats]\nCount=0\n' >"$XDG_CONFIG_HOME/QuillTray/QuillTray.cfg"
QT_SCALE_FACTOR=$REALICON_SCALE tray_start
wait_for 10 tray_has_icon || fail "no tray icon appeared"
sleep 1

# The icon's window: the tray host paints the panel behind the icon, so its
# edge is panel (a margin around it may lie outside a panel only as wide as
# its icons).
eval "$(xdotool getwindowgeometry --shell "$(tray_icon)")"
shot="$work/$REALICON_NAME.png"
session_shot "$work/screen.png"
convert "$work/screen.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$shot"
[ -n "${REALICON_SHOTS:-}" ] && cp "$shot" "$REALICON_SHOTS/"
read -r _ contrast _ panel _ ink < <(python3 "$here/icon-contrast.py" "$shot")
echo "$REALICON_NAME: icon ${WIDTH}x${HEIGHT}, contrast $contrast with the panel $panel ($ink ink pixels)"
python3 -c "import sys; sys.exit(0 if float('$contrast') >= 3.0 else 1)" ||
  fail "$REALICON_NAME: the icon stands only $contrast:1 from the panel"
