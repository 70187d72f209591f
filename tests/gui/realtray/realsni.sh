#!/usr/bin/env bash
# The tray program under a status-notifier host: xfce4-panel's tray on a
# virtual display. The icon registers and shows in the panel; a left click
# opens the launcher window next to it, a middle click the configuration
# dialog, a right click the menu the panel draws from the one the program
# exports, with its dividers. Screenshots go to $REALTRAY_SHOTS when set.
# Usage: realsni.sh QUILLTRAY_BINARY      (exit 77: skipped, no panel)
set -u
bin=$(realpath "$1")
. "$(dirname "$(realpath "$0")")/../support/realsession.sh"
xfce_panel_need
REALSESSION_SCREEN=1280x800x24
session_start --no-tray
shot() { [ -n "${REALTRAY_SHOTS:-}" ] && session_shot "$REALTRAY_SHOTS/$1"; return 0; }

# One panel along the bottom edge holding only the tray.
mkdir -p "$XDG_CONFIG_HOME/QuillTray"
xfce_panel_start 28

cat >"$XDG_CONFIG_HOME/QuillTray/QuillTray.cfg" <<CFG
[Options]
QTNotifications=0
[Cats]
Count=3
1=Tools
2=-
3=More
[CatTools]
Count=3
1=/bin/touch|$work/ran|Touch It|||||||
2=-
3=/usr/bin/env||Environment||
[CatMore]
Count=1
1=/usr/bin/env||Env||
CFG
tray_start

watcher_items() {
  gdbus call --session --dest org.kde.StatusNotifierWatcher --object-path /StatusNotifierWatcher \
    --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierWatcher RegisteredStatusNotifierItems
}
registered() { watcher_items | grep -q StatusNotifierItem; }
wait_for 15 registered || fail "the icon did not register with the status-notifier host"
item=$(watcher_items | grep -o "'[^']*StatusNotifierItem'" | head -n 1 | tr -d "'")
service=${item%%/*}
menu_path=$(gdbus call --session --dest "$service" --object-path "/${item#*/}" \
  --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierItem Menu | grep -o "'/[^']*'" | tr -d "'")
[ -n "$menu_path" ] || fail "the icon exports no menu"
# The host is told the theme name of the installed one-colour picture, and
# gets the drawn pictures as well for when its theme has no such icon.
sni_property() {
  gdbus call --session --dest "$service" --object-path "/${item#*/}" \
    --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierItem "$1"
}
icon_name=$(sni_property IconName)
[ "$icon_name" = "(<'org.example.QuillTray-symbolic'>,)" ] || fail "the icon's theme name reads $icon_name"
sni_property IconPixmap | grep -q '(22, 22, \[byte' || fail "the icon hands no 22-pixel picture: $(sni_property IconPixmap | head -c 200)"

# The panel is the dock window along the bottom; the tray is its only
# plugin, so the icon is its first square.
panel=$(xdotool search --onlyvisible --class xfce4-panel | head -n 1)
[ -n "$panel" ] || fail "no panel window"
eval "$(xdotool getwindowgeometry --shell "$panel")"
panel_y=$Y panel_h=$HEIGHT
icon_x=$((panel_h / 2)) icon_y=$((panel_y + panel_h / 2))
sleep 1
shot sni-panel.png

# The icon is drawn: the panel's first square is not all one colour.
colours=$(import -silent -window root png:- | convert - -crop "${panel_h}x${panel_h}+0+${panel_y}" -unique-colors txt:- |
  tail -n +2 | wc -l)
[ "$colours" -gt 4 ] || fail "no icon drawn in the panel"

# Left click: the launcher window, above the panel next to the icon.
xdotool mousemove --sync "$icon_x" "$icon_y" click 1
launcher() { xdotool search --onlyvisible --classname quilltray 2>/dev/null | while read -r w; do
  eval "$(xdotool getwindowgeometry --shell "$w")"
  [ "$WIDTH" = 394 ] && [ "$HEIGHT" = 376 ] && echo "$X $Y" && break
done; }
launcher_open() { [ -n "$(launcher)" ]; }
wait_for 10 launcher_open || fail "a left click opened no launcher window"
read -r lx ly < <(launcher)
[ $((ly + 376)) -le "$panel_y" ] || fail "the launcher window ($lx,$ly) covers the panel at y $panel_y"
[ "$lx" -le "$icon_x" ] && [ $((panel_y - ly - 376)) -le 40 ] || fail "the launcher window ($lx,$ly) is far from the icon"
shot sni-launcher.png
xdotool key Escape
xdotool mousemove --sync 640 200 click 1
sleep 0.5

# Middle click: the configuration dialog.
xdotool mousemove --sync "$icon_x" "$icon_y" click 2
config_open() { xdotool search --onlyvisible --name 'Configuration' >/dev/null 2>&1; }
wait_for 10 config_open || fail "a middle click opened no configuration dialog"
shot sni-config.png
xdotool key --window "$(xdotool search --onlyvisible --name 'Configuration' | head -n 1)" Escape
config_closed() { ! config_open; }
wait_for 5 config_closed || xdotool windowclose "$(xdotool search --onlyvisible --name 'Configuration' | head -n 1)"

# Right click: the panel draws the exported menu; its dividers are where
# the configuration puts them, in a category as well once it is opened.
layout() { # layout ID: the labels of the entries below ID, "-" for a divider
  gdbus call --session --dest "$service" --object-path "$menu_path" --method com.canonical.dbusmenu.GetLayout \
    -- "$1" 1 "['type','label']" | grep -o "'type': <'separator'>\|'label': <'[^']*'>" |
    sed "s/'type': <'separator'>/-/; s/'label': <'\(.*\)'>/\1/" | tr '\n' '|'
}
panel_menu() {
  local w
  for w in $(xdotool search --onlyvisible --class 'wrapper' 2>/dev/null); do
    xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
  done
  return 1
}
# The menus the panel shows, "X Y WIDTH HEIGHT" a line, left to right: the
# menu first, then the submenu opened beside it.
panel_menus() {
  # shellcheck disable=SC2034 # set by getwindowgeometry
  local w X Y WIDTH HEIGHT SCREEN WINDOW
  for w in $(xdotool search --onlyvisible --class 'wrapper' 2>/dev/null); do
    xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' || continue
    eval "$(xdotool getwindowgeometry --shell "$w")"
    echo "$X $Y $WIDTH $HEIGHT"
  done | sort -n
}
# The dividers drawn in a menu: thin lines (up to 3 pixel rows) of one colour
# across the menu's width, other than its background. The panel's theme draws
# them faint (#e6e6e6 on white, one pixel), so the screenshot's pixels are
# read rather than a look at a scaled-down picture. A highlighted entry is a
# band too tall to count; the menu's frame is left out.
dividers() { # dividers SHOT X Y WIDTH HEIGHT
  convert "$1" -crop "$(($4 - 8))x$(($5 - 8))+$(($2 + 4))+$(($3 + 4))" +repage txt:- | awk '
    NR > 1 {
      split($1, at, /[,:]/); x = at[1] + 0; y = at[2] + 0
      if (!match($0, /#[0-9A-Fa-f]+/)) next
      c = substr($0, RSTART, RLENGTH)
      n = ++count[y, c]; if (n > most[y]) { most[y] = n; colour[y] = c }
      if (++all[c] > all[bg]) bg = c
      if (x >= width) width = x + 1
      if (y >= height) height = y + 1
    }
    END {
      lines = 0
      for (y = 0; y < height; y = end) {
        c = most[y] >= 0.9 * width ? colour[y] : ""
        for (end = y + 1; end < height && c != "" && most[end] >= 0.9 * width && colour[end] == c; end++) {}
        if (c != "" && c != bg && end - y <= 3 && y > 0 && end < height) lines++
      }
      print lines
    }'
}
# A click that lands while the panel is still busy with the last window
# is lost: click again, as a user would.
for _ in 1 2 3; do
  xdotool mousemove --sync "$icon_x" "$icon_y" click 3
  wait_for 5 panel_menu && break
  xdotool key Escape
done
panel_menu || fail "a right click opened no menu"
top=$(layout 0)
expected='Scanned|-|Tools|-|More|-|Launcher _Forms|-|_Rebuild Menu|-|Help _Contents|_About quillTray|-|_Configuration|-|_Exit|'
[ "$top" = "$expected" ] || fail "the exported menu reads $top"
shot sni-menu.png
# The seven dividers are drawn, not only exported. A menu may map before
# it is drawn whole: it is looked at again until the count holds.
drawn=""
menu_dividers_drawn() { # menu_dividers_drawn first|last COUNT
  local x y w h
  import -silent -window root "png:$work/menus.png"
  read -r x y w h < <(panel_menus | if [ "$1" = first ]; then head -n 1; else tail -n 1; fi)
  [ -n "$h" ] || return 1
  drawn=$(dividers "$work/menus.png" "$x" "$y" "$w" "$h")
  [ "$drawn" = "$2" ]
}
wait_for 5 menu_dividers_drawn first 7 || fail "the panel's menu shows $drawn dividers, not 7"
# A category's entries are made when it opens.
tools_id=$(gdbus call --session --dest "$service" --object-path "$menu_path" --method com.canonical.dbusmenu.GetLayout \
  -- 0 1 "['label']" | sed 's/<\[byte[^]]*\]>//g' | grep -o "([0-9]*, {[^}]*'label': <'Tools'>" | grep -o '^([0-9]*' | tr -d '(')
[ -n "$tools_id" ] || fail "no Tools submenu exported"
xdotool key Down Down Right
tools_filled() { [ "$(layout "$tools_id")" = 'Touch It|-|Environment|' ]; }
wait_for 5 tools_filled || fail "the Tools submenu exported reads $(layout "$tools_id")"
# The category's divider is drawn in the submenu beside the menu (which
# the panel shows empty at first, until the entries it asked for come).
submenu_open() { [ "$(panel_menus | wc -l)" -ge 2 ]; }
wait_for 5 submenu_open || fail "the Tools submenu did not open"
wait_for 5 menu_dividers_drawn last 1 || fail "the Tools submenu shows $drawn dividers, not 1"
shot sni-tools.png
xdotool key Escape Escape
echo "realsni: 1 passed, 0 failed"
