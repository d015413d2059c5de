#!/usr/bin/python3
"""Reads the running kavelin window through the accessibility bus, as a screen reader does.

  accessible.py point NAME          prints "X Y": the middle of the shown control named NAME, in screen pixels
  accessible.py text PREFIX         prints the name of the shown control whose name starts with PREFIX
  accessible.py page NAME:STATE...  once every control NAME is shown: each is enabled or disabled as
                                    STATE says, and every shown stop of the window lies inside it
  accessible.py absent NAME         once no control named NAME is shown

Waits until the window shows what is asked, at most 60 seconds; exit code 1 when it does not come, with
what the window showed instead.
"""
import sys
import time

import pyatspi

# Where a reader stops: the controls and the texts it reads out.
STOPS = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_HEADING,
    pyatspi.ROLE_STATIC, pyatspi.ROLE_LABEL, pyatspi.ROLE_IMAGE, pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT,
    pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_ALERT,
}


def shown(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def walk(node, found):
    """Every shown named node below `node`, in reading order."""
    for child in node:
        if child is None or not shown(child):
            continue
        if child.name:
            found.append(child)
        walk(child, found)
    return found


def kavelin():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "kavelin":
            return app
    return None


def extents(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def inside(inner, outer):
    return (inner.width > 0 and inner.height > 0 and inner.x >= outer.x and inner.y >= outer.y
            and inner.x + inner.width <= outer.x + outer.width and inner.y + inner.height <= outer.y + outer.height)


def describe(node):
    box = extents(node)
    enabled = "enabled" if node.getState().contains(pyatspi.STATE_ENABLED) else "disabled"
    return f"{node.getRoleName()} {node.name!r} {enabled} at {box.x},{box.y} {box.width}x{box.height}"


def check_page(app, wanted):
    """None while the page has not come; else the list of what is wrong with it."""
    frame = app.getChildAtIndex(0)
    window = extents(frame)
    nodes = walk(app, [])
    by_name = {node.name: node for node in nodes}
    if any(name not in by_name for name, _ in wanted):
        return None
    faults = []
    for name, state in wanted:
        enabled = by_name[name].getState().contains(pyatspi.STATE_ENABLED)
        if enabled != (state == "enabled"):
            faults.append(f"{name} is not {state}: {describe(by_name[name])}")
    for node in nodes:
        if node.getRole() in STOPS and not inside(extents(node), window):
            faults.append(f"outside the window at {window.x},{window.y} {window.width}x{window.height}: "
                          f"{describe(node)}")
    return faults


def main():
    mode, wanted = sys.argv[1], sys.argv[2:]
    deadline = time.monotonic() + 60
    last = []
    while time.monotonic() < deadline:
        try:
            app = kavelin()
            if app is not None:
                nodes = walk(app, [])
                last = [describe(node) for node in nodes]
                names = [node.name for node in nodes]
                if mode == "point" and wanted[0] in names:
                    box = extents(nodes[names.index(wanted[0])])
                    print(box.x + box.width // 2, box.y + box.height // 2)
                    return 0
                if mode == "text":
                    match = [name for name in names if name.startswith(wanted[0])]
                    if match:
                        print(match[0])
                        return 0
                if mode == "absent" and wanted[0] not in names:
                    return 0
                if mode == "page":
                    # While the page slides in, its faults are not yet its own: read it again until they go.
                    faults = check_page(app, [tuple(item.rsplit(":", 1)) for item in wanted])
                    if faults == []:
                        return 0
                    if faults is not None:
                        last = faults
        except Exception:
            # The tree changes while it is read: read it again.
            pass
        time.sleep(0.1)
    print(f"{mode} {' '.join(wanted)!r} not met in kavelin's window, which showed:\n  " + "\n  ".join(last),
          file=sys.stderr)
    return 1


sys.exit(main())
