#!/usr/bin/env bash
# A launcher form made in the configuration dialog, in a real X session: the
# dialog opened by a middle click on the tray icon, its "Launcher Forms" page
# chosen, a new form named in the text-input dialog, two buttons added in the
# entry editor, OK; the form then opens from the tray's "Launcher Forms"
# submenu with those two buttons, and a button launches its command.
# Controls are reached through the accessibility bus.
# Usage: realforms.sh QUILLTRAY_BINARY   (exit 77: skipped, no X or accessibility tools)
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
control() { /usr/bin/python3 "$here/atspi-centre.py" quillTray "$1" "$2"; }
click_control() { # click_control ROLE NAME
  local x y
  read -r x y <<<"$(control "$1" "$2")" || return 1
  xdotool mousemove --sync "$x" "$y" click 1
}
dialog_shown() { [ -n "$(window '^quillTray Configuration$')" ]; }
dialog_hidden() { ! dialog_shown; }
entry_shown() { [ -n "$(window '^Entry Editor$')" ]; }
entry_hidden() { ! entry_shown; }
question_shown() { [ -n "$(window '^quillTray$')" ]; }

tray_click middle dialog_shown || fail "the middle click did not open the configuration dialog"

# The page selector's node, then the new-form button and its name.
wait_for 10 click_control "table cell" "Launcher Forms" || fail "no page node \"Launcher Forms\""
wait_for 5 atspi find "push button" "New form" || fail "the Launcher Forms page did not show"
# Buttons that open a modal dialog are clicked: a pressed action would wait
# for the dialog to close before it answered.
click_control "push button" "New form" || fail "no new-form button"
wait_for 5 question_shown || fail "the new-form button asked for no name"
sleep 0.3
xdotool type --delay 30 "Quick Bar"
xdotool key Return
wait_for 5 grep -q '^\[Form_QuickBar\]' "$cfg" || fail "the new form was not stored: $(cat "$cfg")"
grep -q '^2=QuickBar' "$cfg" && fail "the form was listed twice"
grep -q '^1=QuickBar' "$cfg" || fail "the form is not listed in QTForms: $(cat "$cfg")"

# Two buttons, each through the entry editor.
add_button() { # add_button CAPTION MARKER
  click_control "push button" "Add Button" || fail "no add button on the Form Content tab"
  wait_for 5 entry_shown || fail "the add button opened no entry editor"
  atspi focus text "Command Line" || fail "no command line box"
  xdotool type --delay 20 "/bin/touch"
  atspi focus text "Parameters" || fail "no parameters box"
  xdotool type --delay 20 "$work/$2"
  atspi focus text "Caption" || fail "no caption box"
  xdotool key ctrl+a
  xdotool type --delay 20 "$1"
  sleep 0.4 # the OK button follows the command on the editor's next tick
  xdotool key Return
  wait_for 5 entry_hidden || fail "Return did not confirm the entry editor"
}
add_button "First Button" first-ran
add_button "Second Button" second-ran
wait_for 5 grep -q '^ButtonCount=2' "$cfg" || fail "the two buttons were not stored: $(cat "$cfg")"
grep -q '^Button1_Caption=Second Button' "$cfg" || fail "the second button's caption: $(grep Button1 "$cfg")"
atspi press "push button" OK || fail "no OK button"
wait_for 5 dialog_hidden || fail "OK did not close the dialog"

# The tray's submenu: Scanned, Tools, Launcher Forms, then QuickBar.
tray_click right || fail "the tray menu did not open"
xdotool key Down Down Down Right Return
wait_for 5 window_shown '^QuickBar$' || fail "choosing the new form from the menu opened nothing"
wait_for 5 atspi find "push button" "First Button" || fail "the form has no button \"First Button\""
atspi find "push button" "Second Button" || fail "the form has no button \"Second Button\""
click_control "push button" "Second Button" || fail "the second button cannot be clicked"
wait_for 5 test -e "$work/second-ran" || fail "the form's second button started nothing"
[ -e "$work/first-ran" ] && fail "the first button ran too"
echo "realforms: 1 passed, 0 failed"
