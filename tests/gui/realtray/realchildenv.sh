#!/usr/bin/env bash
# Programs started from the tray get the environment quillTray was given. In
# a Wayland session with XWayland (WAYLAND_DISPLAY and DISPLAY both set, no
# QT_QPA_PLATFORM) the tray runs on X11 itself, but a program it starts must
# not inherit that choice. The Wayland socket here is a name only: the tray
# never talks to it.
# Usage: realchildenv.sh QUILLTRAY_BINARY   (exit 77: skipped, no X tools)
set -u
bin=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
. "$here/../support/realsession.sh"
session_start
mkdir -p "$XDG_CONFIG_HOME/QuillTray"
cfg="$XDG_CONFIG_HOME/QuillTray/QuillTray.cfg"
printf '[QTStartUp]\nCount=1\n1=/bin/sh|-c "env > %s/child.env"|Env|||||||\n' "$work" >"$cfg"

unset QT_QPA_PLATFORM
export WAYLAND_DISPLAY=wayland-quilltray-test QUILLTRAY_MARK=given
tray_start
wait_for 15 test -s "$work/child.env" || fail "the start-up list started nothing"
grep -q '^QUILLTRAY_MARK=given$' "$work/child.env" || fail "the child did not get quillTray's environment"
grep -q '^QT_QPA_PLATFORM=' "$work/child.env" && fail "the child inherited $(grep '^QT_QPA_PLATFORM=' "$work/child.env")"
# The tray itself still chose X11: its icon is in the X tray.
wait_for 10 tray_has_icon || fail "the tray did not show its icon on X11"
echo "realchildenv: 1 passed, 0 failed"
