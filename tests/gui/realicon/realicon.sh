#!/usr/bin/env bash
# The tray icon on a light and on a dark panel: in a real X session with a
# tray host painted that colour, the icon's contrast with the panel,
# measured on a screenshot, is at least 3:1. The XEmbed tray (trayer) is
# tried at 1×, 1.5× and 2× scale, the status-notifier tray (xfce4-panel's)
# at 1× and 2×; a host that is not installed is left out. The program hands
# the status-notifier host the theme name of its installed one-colour icon
# too: with that icon installed and a GTK theme of the panel's lightness
# (xfce-installed), the panel draws the theme's picture in its own text
# colour, and that must read as well.
# Usage: realicon.sh QUILLTRAY_BINARY      (exit 77: skipped, no X tools)
# With REALICON_SHOTS=FOLDER the screenshots of the icons are kept there.
set -u
here=$(dirname "$(realpath "$0")")
bin=$(realpath "$1")

if [ "${2:-}" != --one ]; then
  status=0 tried=0
  for case in trayer:1 trayer:1.5 trayer:2 xfce:1 xfce:2 xfce-installed:1; do
    for panel in light:0xf0f0f0 dark:0x202020; do
      REALICON_HOST=${case%%:*} REALICON_SCALE=${case#*:} REALICON_TINT=${panel#*:} \
        REALICON_NAME="${case%%:*}-${panel%%:*}-${case#*:}x" "$0" "$1" --one
      code=$?
      [ $code -eq 77 ] && continue
      tried=$((tried + 1))
      [ $code -ne 0 ] && status=1
    done
  done
  [ $tried -eq 0 ] && exit 77
  exit $status
fi

. "$here/../support/realsession.sh"
session_need convert import python3
# The panel grows with the scale, as a desktop's panel does.
size=$(python3 -c "print(round(24 * $REALICON_SCALE))")
mkdir_config() {
  mkdir -p "$XDG_CONFIG_HOME/QuillTray"
  printf '[Cats]\nCount=0\n' >"$XDG_CONFIG_HOME/QuillTray/QuillTray.cfg"
}

if [ "$REALICON_HOST" = trayer ]; then
  REALSESSION_TRAY_TINT=$REALICON_TINT REALSESSION_TRAY_HEIGHT=$size
  export REALSESSION_TRAY_TINT REALSESSION_TRAY_HEIGHT
  session_start
  mkdir_config
  QT_SCALE_FACTOR=$REALICON_SCALE tray_start
  wait_for 10 tray_has_icon || fail "no tray icon appeared"
  sleep 1
  # The icon's window: the tray host paints the panel behind the icon, so
  # its edge is panel.
  eval "$(xdotool getwindowgeometry --shell "$(tray_icon)")"
  crop="${WIDTH}x${HEIGHT}+${X}+${Y}"
else
  xfce_panel_need
  session_start --no-tray
  # The panel scales itself by whole steps, as GTK does on a 2× screen.
  export GDK_SCALE=${REALICON_SCALE%.*}
  read -r r g b < <(python3 -c "c = $REALICON_TINT; print(*(round((c >> s & 255) / 255, 4) for s in (16, 8, 0)))")
  if [ "$REALICON_HOST" = xfce-installed ]; then
    # As a package installs it, in a data folder the panel searches.
    mkdir -p "$work/data/icons/hicolor/symbolic/apps"
    cp "$here/../../../share/linux/org.example.QuillTray-symbolic.svg" "$work/data/icons/hicolor/symbolic/apps/"
    export XDG_DATA_DIRS="$work/data:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
    python3 -c "import sys; sys.exit(0 if $r + $g + $b < 1.5 else 1)" && export GTK_THEME=Adwaita:dark
  fi
  xfce_panel_start 24 "$r" "$g" "$b"
  mkdir_config
  QT_SCALE_FACTOR=$REALICON_SCALE tray_start
  # The tray is the panel's only plugin: the icon is its first square.
  panel=""
  find_panel() { panel=$(xdotool search --onlyvisible --class xfce4-panel 2>/dev/null | head -n 1); [ -n "$panel" ]; }
  wait_for 10 find_panel || fail "no panel window"
  eval "$(xdotool getwindowgeometry --shell "$panel")"
  crop="${HEIGHT}x${HEIGHT}+${X}+${Y}"
  drawn() {
    [ "$(import -silent -window root png:- | convert - -crop "$crop" +repage -unique-colors txt:- |
      tail -n +2 | wc -l)" -gt 4 ]
  }
  wait_for 15 drawn || fail "no icon drawn in the panel"
  sleep 1
fi

shot="$work/$REALICON_NAME.png"
session_shot "$work/screen.png"
convert "$work/screen.png" -crop "$crop" +repage "$shot"
[ -n "${REALICON_SHOTS:-}" ] && cp "$shot" "$REALICON_SHOTS/" && cp "$work/screen.png" "$REALICON_SHOTS/$REALICON_NAME-screen.png"
read -r _ contrast _ panel _ ink < <(python3 "$here/icon-contrast.py" "$shot")
echo "$REALICON_NAME: icon $crop, contrast $contrast with the panel $panel ($ink ink pixels)"
python3 -c "import sys; sys.exit(0 if float('$contrast') >= 3.0 else 1)" ||
  fail "$REALICON_NAME: the icon stands only $contrast:1 from the panel"
if [ "$REALICON_HOST" = xfce-installed ]; then
  # The theme's picture is one grey; the drawn one has a coloured quill.
  coloured=$(convert "$shot" -colorspace HSB -separate -delete 0,2 -threshold 35% -format '%[fx:round(mean*w*h)]' info:)
  [ "$coloured" -eq 0 ] || fail "$REALICON_NAME: the panel drew the program's own picture ($coloured coloured pixels), not the theme's"
fi
