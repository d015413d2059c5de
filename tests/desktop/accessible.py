#!/usr/bin/python3
"""Finds a control of the running kavelin window through the accessibility bus, as a screen reader does.

  accessible.py point NAME    prints "X Y": a point inside the shown control named NAME, in screen pixels
  accessible.py text PREFIX   prints the name of the shown control whose name starts with PREFIX

Waits until such a control is shown, at most 60 seconds; exit code 1 when none comes.
"""
import sys
import time

import pyatspi

# Into the control from its top left corner: Qt reports the corner in screen pixels but the size
# unscaled, so the middle is not to be trusted.
INSET = 12


def shown(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def find(node, matches):
    if node is None:
        return None
    if node.name and matches(node.name) and shown(node):
        return node
    for child in node:
        found = find(child, matches)
        if found is not None:
            return found
    return None


def kavelin():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "kavelin":
            return app
    return None


def main():
    mode, wanted = sys.argv[1], sys.argv[2]
    matches = (lambda name: name == wanted) if mode == "point" else (lambda name: name.startswith(wanted))
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        try:
            control = find(kavelin(), matches)
            if control is not None:
                if mode == "text":
                    print(control.name)
                else:
                    extents = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                    print(extents.x + INSET, extents.y + INSET)
                return 0
        except Exception:
            # The tree changes while it is read: read it again.
            pass
        time.sleep(0.1)
    print(f"no shown control {wanted!r} in kavelin's window", file=sys.stderr)
    return 1


sys.exit(main())
