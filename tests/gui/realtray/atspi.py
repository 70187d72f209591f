#!/usr/bin/env python3
"""Reaches a running program's controls through the accessibility bus.

Usage: atspi.py APP COMMAND ROLE NAME    (APP: the program's name, any case)
  find   exit 0 when a showing control of that role and name exists
  focus  give it the keyboard focus
  press  run its first action (a button's click)
  menu   exit 0 when the open popup menu holds an entry of that role and
         name (enabled or not); presses Down once to reach the menu
  names  print "role<TAB>name" of every showing control of APP (ROLE and
         NAME unused)
  menu-names  print the entries of the open popup menu (presses Down)
ROLE is an AT-SPI role name as pyatspi spells it ("push button", "text",
"menu item"); NAME its accessible name. Waits up to 10 s.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def find(app_name, role, name):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or (app.name or "").lower() != app_name.lower():
            continue
        found = pyatspi.findDescendant(
            app,
            lambda node: node is not None
            and node.getRoleName() == role
            and node.name == name
            and node.getState().contains(pyatspi.STATE_SHOWING),
        )
        if found is not None:
            return found
    return None


def popup_entries():
    """The entries of the open popup menu. Popups are no children of their
    application on the bus: the menu is reached as the parent of the entry
    the keyboard selects."""
    entries = []

    def on_focus(event):
        source = event.source
        if event.detail1 == 1 and source is not None and source.getRoleName() == "menu item":
            entries.extend((child.getRoleName(), child.name) for child in source.parent)
            pyatspi.Registry.stop()

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    GLib.timeout_add(300, lambda: subprocess.run(["xdotool", "key", "Down"]) and False)
    GLib.timeout_add(10000, lambda: pyatspi.Registry.stop() and False)
    pyatspi.Registry.start()
    return entries


def showing_names(app_name):
    names = []

    def walk(node, depth):
        if node is None or depth > 40:
            return
        try:
            if not node.getState().contains(pyatspi.STATE_SHOWING):
                return
            names.append((node.getRoleName(), node.name or ""))
            for child in node:
                walk(child, depth + 1)
        except Exception:  # a control that went away while it was read
            return

    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and (app.name or "").lower() == app_name.lower():
            for window in app:
                walk(window, 0)
    return names


def main():
    app_name, command = sys.argv[1:3]
    role, name = (sys.argv[3:5] + ["", ""])[:2]
    if command == "names":
        for found_role, found_name in showing_names(app_name):
            print(f"{found_role}\t{found_name}")
        return 0
    if command == "menu-names":
        for found_role, found_name in popup_entries():
            print(f"{found_role}\t{found_name}")
        return 0
    if command == "menu":
        entries = popup_entries()
        if (role, name) in entries:
            return 0
        print(f"atspi: the menu holds {entries}, no {role} named {name!r}", file=sys.stderr)
        return 1
    until = time.monotonic() + 10
    node = find(app_name, role, name)
    while node is None and time.monotonic() < until:
        time.sleep(0.2)
        node = find(app_name, role, name)
    if node is None:
        print(f"atspi: no showing {role} named {name!r} in {app_name}", file=sys.stderr)
        return 1
    if command == "focus":
        node.queryComponent().grabFocus()
    elif command == "press":
        node.queryAction().doAction(0)
    return 0


if __name__ == "__main__":
    sys.exit(main())
