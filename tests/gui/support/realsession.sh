# A throwaway X session for the real-window tests, sourced by their scripts
# (bash, `set -u`):
#
#   . "$(dirname "$(realpath "$0")")/../support/realsession.sh"
#   session_need xdotool ...     skip (exit 77) when a program is not installed
#   session_need_atspi           skip when the accessibility bus cannot be read
#   session_start [--atspi] [--no-tray]
#                                the session; --atspi adds the accessibility
#                                bus, --no-tray leaves the tray host to the
#                                script (another kind of tray)
#
# session_start makes the scratch folder $work, starts a virtual display
# (Xvfb, $REALSESSION_SCREEN, default 1024x768x24), a private session bus and
# an XEmbed tray host docked at the bottom right (its colour and height set by
# $REALSESSION_TRAY_TINT and $REALSESSION_TRAY_HEIGHT), and exports DISPLAY,
# DBUS_SESSION_BUS_ADDRESS, a private XDG_RUNTIME_DIR (mode 700) and
# XDG_CONFIG_HOME (in $work, so no test reads or writes the user's settings).
# The script appends the processes it starts itself to `pids`. On exit those
# end first, then exactly the processes the session started, last to first;
# $work is removed.
#
# For the program under test (its windows are of class quilltray):
#   tray_start            starts "$bin" in the background, its output in
#                         $work/tray.log; its process id is $tray (in `pids`)
#   window TITLE          the first visible window whose name matches TITLE
#   tray_icon             the icon's window, empty while there is none
#   tray_has_icon         whether the icon is there
#   tray_where            the icon's centre, "X Y"
#   tray_click BUTTON [CHECK...]
#                         clicks the icon (left, middle or right) until CHECK
#                         holds; a right click's CHECK is tray_menu_open
#   tray_menu_open        whether a popup menu of the program is showing
#   session_shot FILE     a screenshot of the whole screen
#   xfce_panel_start SIZE [R G B]
#                         a status-notifier tray instead of the XEmbed one
#                         (after session_start --no-tray): xfce4-panel along
#                         the bottom edge, SIZE pixels high, holding only its
#                         tray, painted R G B (0..1) when given; skips
#                         (exit 77) without the panel
# and wait_for SECONDS COMMAND..., fail MESSAGE (prints $work/tray.log).

pids=()
session_pids=()
work=""

session_need() { # session_need PROGRAM...
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
  done
}

# The Debian package python3-pyatspi serves the system python, whatever
# python3 comes first on PATH.
session_need_atspi() {
  [ -x /usr/libexec/at-spi-bus-launcher ] || { echo "skipped: at-spi2-core is not installed"; exit 77; }
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is not installed"; exit 77; }
}

wait_for() { # wait_for SECONDS COMMAND...
  local until=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -ge "$until" ] && return 1
    sleep 0.1
  done
}

fail() {
  echo "FAIL: $*"
  [ -n "$work" ] && [ -f "$work/tray.log" ] && sed 's/^/  tray: /' "$work/tray.log"
  exit 1
}

session_shot() { # session_shot FILE.png
  import -silent -window root "png:$1"
}

# Ends one process and waits until it is gone (it need not be a child:
# the session bus forks away from the script).
session_end() { # session_end PID
  local pid=$1 i
  kill "$pid" 2>/dev/null || return 0
  for i in $(seq 1 30); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  return 0
}

session_stop() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do session_end "${pids[$i]}"; done
  for ((i = ${#session_pids[@]} - 1; i >= 0; i--)); do session_end "${session_pids[$i]}"; done
  pids=() session_pids=()
  [ -n "$work" ] && rm -rf "$work"
}

session_start() {
  local atspi="" tray=1 option
  for option in "$@"; do
    case "$option" in
      --atspi) atspi=1 ;;
      --no-tray) tray="" ;;
    esac
  done
  session_need Xvfb dbus-daemon dbus-send xdotool xwininfo
  [ -n "$tray" ] && session_need trayer
  [ -n "$atspi" ] && session_need_atspi
  work=$(mktemp -d)
  trap session_stop EXIT

  # Xvfb picks a free display itself and writes its number once it listens.
  Xvfb -displayfd 3 -screen 0 "${REALSESSION_SCREEN:-1024x768x24}" -nolisten tcp \
    3>"$work/display" </dev/null >"$work/xvfb.log" 2>&1 &
  session_pids+=($!)
  wait_for 10 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  DISPLAY=":$(tr -dc 0-9 <"$work/display")"
  export DISPLAY

  dbus-daemon --session --fork --nosyslog --print-address=3 --print-pid=4 \
    3>"$work/bus" 4>"$work/buspid" </dev/null || fail "no session bus"
  session_pids+=("$(tr -dc 0-9 <"$work/buspid")")
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
  export DBUS_SESSION_BUS_ADDRESS

  export XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config"
  mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
  chmod 700 "$XDG_RUNTIME_DIR"

  if [ -n "$atspi" ]; then
    /usr/libexec/at-spi-bus-launcher --launch-immediately </dev/null >"$work/atspi.log" 2>&1 &
    session_pids+=($!)
    # Once it owns its name, no program activates a second one on the bus.
    wait_for 10 session_atspi_up || fail "the accessibility bus did not start: $(cat "$work/atspi.log")"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  fi

  [ -n "$tray" ] || return 0
  # The tray host must be there before the program starts, or it shows no icon.
  # REALSESSION_TRAY_TINT (0xRRGGBB) paints the panel that colour;
  # REALSESSION_TRAY_HEIGHT sets its height (and so the icon's size).
  trayer --edge bottom --align right --widthtype request --height "${REALSESSION_TRAY_HEIGHT:-24}" \
    ${REALSESSION_TRAY_TINT:+--transparent true --alpha 0 --tint "$REALSESSION_TRAY_TINT"} \
    </dev/null >"$work/trayer.log" 2>&1 &
  session_pids+=($!)
  wait_for 10 session_tray_host || fail "the tray host did not start: $(cat "$work/trayer.log")"
  sleep 0.3 # it claims the tray selection after mapping its window
}

session_atspi_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
session_tray_host() { xdotool search --onlyvisible --class '^trayer$' >/dev/null 2>&1; }

# The program's windows that show, one "ID WIDTH HEIGHT" a line; a window
# may go between the search and the question about its size.
session_windows() {
  # shellcheck disable=SC2034 # set by getwindowgeometry, kept from the caller
  local w WIDTH HEIGHT X Y SCREEN WINDOW geometry
  for w in $(xdotool search --onlyvisible --classname quilltray 2>/dev/null); do
    geometry=$(xdotool getwindowgeometry --shell "$w" 2>/dev/null) || continue
    eval "$geometry"
    echo "$w $WIDTH $HEIGHT"
  done
}

# The icon is the program's small window in the tray (its balloons are bigger).
tray_icon() {
  local w width height
  while read -r w width height; do
    if [ "$width" -le 64 ] && [ "$height" -le 64 ]; then
      echo "$w"
      return
    fi
  done < <(session_windows)
}
tray_has_icon() { [ -n "$(tray_icon)" ]; }

tray_start() {
  "$bin" >"$work/tray.log" 2>&1 &
  tray=$!
  pids+=("$tray")
}

window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }
# For wait_for, which runs its command again on each try: "$(window …)" in
# its arguments would be read once, before the first try.
window_shown() { [ -n "$(window "$1")" ]; }

tray_where() {
  # shellcheck disable=SC2034 # set by getwindowgeometry, kept from the caller
  local w WIDTH HEIGHT X Y SCREEN WINDOW
  w=$(tray_icon)
  [ -n "$w" ] || return 1
  eval "$(xdotool getwindowgeometry --shell "$w")" || return 1
  echo "$((X + WIDTH / 2)) $((Y + HEIGHT / 2))"
}

# A popup menu is a tall window that keeps out of the window manager's hands
# (the program's dialogs and launcher windows do not).
tray_menu_open() {
  local w width height
  while read -r w width height; do
    [ "$height" -gt 100 ] || continue
    xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
  done < <(session_windows)
  return 1
}

# A click that lands while the program is busy (a sound device being looked
# for, on a loaded machine) may close a popup at once or go unseen: click
# again, as a user would.
tray_click() { # tray_click left|middle|right [CHECK...]
  local button x y _
  case "$1" in
    left) button=1 ;;
    middle) button=2 ;;
    right) button=3 ;;
    *) fail "tray_click: no button $1" ;;
  esac
  shift
  [ $# -eq 0 ] && [ "$button" = 3 ] && set -- tray_menu_open
  if ! tray_has_icon; then
    wait_for 10 tray_has_icon || fail "no tray icon appeared"
    sleep 0.5 # a newly embedded icon may miss a click
  fi
  for _ in 1 2 3; do
    read -r x y < <(tray_where) || continue
    xdotool mousemove --sync "$x" "$y" click "$button"
    [ $# -eq 0 ] && return 0
    if wait_for 4 "$@"; then
      sleep 0.3
      return 0
    fi
  done
  return 1
}

xfce_panel_need() {
  session_need xfce4-panel gdbus
  xfconfd=$(ls /usr/lib/*/xfce4/xfconf/xfconfd 2>/dev/null | head -n 1)
  [ -n "$xfconfd" ] || { echo "skipped: xfconfd is not installed"; exit 77; }
}

xfce_panel_start() { # xfce_panel_start SIZE [R G B]
  local size=$1 background=""
  xfce_panel_need
  if [ $# -eq 4 ]; then
    background="<property name=\"background-style\" type=\"uint\" value=\"1\"/>
      <property name=\"background-rgba\" type=\"array\">
        <value type=\"double\" value=\"$2\"/><value type=\"double\" value=\"$3\"/>
        <value type=\"double\" value=\"$4\"/><value type=\"double\" value=\"1\"/>
      </property>"
  fi
  local panel_xml="$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml"
  mkdir -p "$panel_xml"
  cat >"$panel_xml/xfce4-panel.xml" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=10;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="$size"/>
      $background
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray"/>
  </property>
</channel>
XML
  # The settings daemon reads the panel's settings from this session's folder.
  "$xfconfd" </dev/null >"$work/xfconfd.log" 2>&1 &
  pids+=($!)
  sleep 0.5
  xfce4-panel --disable-wm-check </dev/null >"$work/panel.log" 2>&1 &
  pids+=($!)
  wait_for 20 xfce_panel_tray_up || fail "the panel's tray did not start: $(cat "$work/panel.log")"
}

xfce_panel_tray_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.kde.StatusNotifierWatcher 2>/dev/null | grep -q 'boolean true'
}
