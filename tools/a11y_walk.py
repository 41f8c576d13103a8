#!/usr/bin/python3
"""Walks a running program's accessibility tree as a screen reader sees it
(AT-SPI): every control that says it can take focus, with its role and
name, then the problems: focusable controls without a name, pictures that
take focus. Exit 1 when there are problems, 2 when the program is not found.

    a11y_walk.py NAME   (part of the program's accessible name: quillet, instructor)
"""
import sys

import pyatspi


def find(name):
    # The desktop is read once: start this after the program is on the bus.
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name and name in app.name.lower():
            return app
    return None


def walk(node, depth, seen, problems):
    try:
        role, name, state = node.getRoleName(), node.name, node.getState()
    except Exception:  # a node that went away while walking
        return
    if state.contains(pyatspi.STATE_FOCUSABLE) and state.contains(pyatspi.STATE_SHOWING):
        seen.append((depth, role, name))
        if not name.strip():
            path, up = [], node.parent
            while up is not None and len(path) < 6:
                path.append("%s[%s]" % (up.getRoleName(), up.name))
                up = up.parent
            problems.append("unnamed %s in %s" % (role, " < ".join(path)))
        if role in ("image", "icon"):
            problems.append("a picture takes focus: %s" % name)
    if role in ("table", "tree table", "list", "tree"):
        return  # their cells are reached through them
    for i in range(node.childCount):
        walk(node.getChildAtIndex(i), depth + 1, seen, problems)


def main():
    app = find(sys.argv[1].lower())
    if app is None:
        print("no program named %r on the accessibility bus" % sys.argv[1])
        return 2
    seen, problems = [], []
    try:
        walk(app, 0, seen, problems)
    except Exception as e:  # the program still building its window: its tree moves under us
        print("the accessibility tree changed while it was walked (%s); again" % e)
        return 2
    for depth, role, name in seen:
        print("%s%s: %s" % ("  " * min(depth, 6), role, name))
    print("%s: %d focusable controls; problems: %s" % (app.name, len(seen), "; ".join(problems) or "none"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
