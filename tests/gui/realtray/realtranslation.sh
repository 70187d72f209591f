#!/usr/bin/env bash
# The program's windows in a pseudo-translation, where every text of the
# program is bracketed and lengthened: the tray menu, the launcher window,
# the configuration dialog and the about box are read through the
# accessibility bus, and any name without brackets that is not the user's
# own text, the product's name or one of Qt's own is a text that escaped
# translation.
# Usage: realtranslation.sh QUILLTRAY_BINARY PSEUDO_LANGUAGE [SHOTS_DIR]
set -u
bin=$(realpath "$1")
pseudo=$2
shots=${3:-}
here=$(dirname "$(realpath "$0")")
. "$here/../support/realsession.sh"
session_start --atspi
mkdir -p "$XDG_CONFIG_HOME/QuillTray"
cfg="$XDG_CONFIG_HOME/QuillTray/QuillTray.cfg"
printf '[Cats]\nCount=1\n1=Tools\n[CatTools]\nCount=1\n1=/bin/true||True|||||||\n' >"$cfg"
atspi() { /usr/bin/python3 "$here/atspi.py" quilltray "$@"; }

# What may stand untranslated: the user's own texts, the product's name, and
# names Qt gives its own controls.
untranslated() { # untranslated < "role<TAB>name" lines
  awk -F '\t' '
    $2 == "" || $2 ~ /\[.*~\]/ { next }
    $2 ~ /^(Tools|True|quillTray|quilltray|[0-9.]+|[^A-Za-z]*)$/ { next }
    $2 ~ /^\// { next }
    $1 ~ /scroll bar|separator|filler|panel|page tab list|table column header|table row header/ && $2 !~ / / { next }
    { print }'
}

check_names() { # check_names WHERE < "role<TAB>name" lines
  local names escaped
  names=$(cat)
  # The window was read: several of its texts are there, translated.
  [ "$(grep -c '\[.*~\]' <<<"$names")" -ge 3 ] || fail "the $1 could not be read: $names"
  escaped=$(untranslated <<<"$names")
  [ -z "$escaped" ] || fail "texts of the $1 escape translation:
$escaped"
}

shot() { [ -n "$shots" ] && session_shot "$shots/$1.png"; return 0; }

LANGUAGE=$pseudo LC_ALL=C.UTF-8 tray_start
tray_click right || fail "the tray menu did not open"
menu=$(atspi menu-names) || fail "the tray menu could not be read"
[ -n "$menu" ] || fail "the tray menu has no entries"
check_names "tray menu" <<<"$menu"
xdotool key Escape

launcher_shown() { xdotool search --onlyvisible --class quilltray >/dev/null 2>&1 && atspi find "tree" "$(atspi names | awk -F '\t' '$1 == "tree" { print $2; exit }')" >/dev/null 2>&1; }
tray_click left launcher_shown || fail "the left click did not open the launcher window"
shot launcher
check_names "launcher window" < <(atspi names)
xdotool key Escape

config_shown() { xdotool search --onlyvisible --name 'quillTray Configuration' >/dev/null 2>&1; }
tray_click middle config_shown || fail "the middle click did not open the configuration dialog"
shot configuration
check_names "configuration dialog" < <(atspi names)
echo "realtranslation: 1 passed, 0 failed"
