#!/usr/bin/python3
"""Finds a control of a running program on the accessibility bus.

Usage: atspi-centre.py APP ROLE NAME   prints the control's centre on the screen as
                                "X Y" (exit 1 when there is no such control,
                                showing or not)
       atspi-centre.py APP --dump      prints every control: role, name, extents
APP is matched against the application names on the bus; ROLE is an AT-SPI
role name ("tree item", "push button", "frame"); NAME the accessible name.
"""
import sys

import pyatspi


def controls(node, depth=0):
    yield node, depth
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from controls(child, depth + 1)


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and name in (app.name or ""):
            return app
    return None


def main():
    app = application(sys.argv[1])
    if app is None:
        return 1
    if sys.argv[2] == "--dump":
        for node, depth in controls(app):
            try:
                box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                where = f"{box.x},{box.y} {box.width}x{box.height}"
            except NotImplementedError:
                where = "-"
            print(f"{'  ' * depth}{node.getRoleName()} '{node.name}' {where}")
        return 0
    role, name = sys.argv[2], sys.argv[3]
    for node, _ in controls(app):
        if node.getRoleName() == role and node.name == name:
            box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            print(box.x + box.width // 2, box.y + box.height // 2)
            return 0
    return 1


sys.exit(main())
