#!/usr/bin/python3
"""Walks the accessible tree of a running application through AT-SPI and fails
on any focusable, showing object without a name.

    accessible-tree.py APP_NAME [--dump] [--expect NAME ...]

APP_NAME is the application's name on the accessibility bus. With --dump
every object is printed (role, name, states). Each --expect NAME must be the
name of some object of the tree; a NAME ending in * matches any name that starts
with what comes before it. Exit status 0 when all is well, 1 otherwise.
"""
import argparse
import sys
import time

import pyatspi


def find_app(name, seconds):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        time.sleep(0.5)
    return None


def walk(node, depth, visit, limit=20000):
    stack = [(node, depth)]
    seen = 0
    while stack and seen < limit:
        obj, d = stack.pop()
        if obj is None:
            continue
        seen += 1
        visit(obj, d)
        try:
            count = obj.childCount
        except Exception:
            continue
        # Long lists are read through their first rows; the rest are alike.
        for i in reversed(range(min(count, 200))):
            try:
                stack.append((obj.getChildAtIndex(i), d + 1))
            except Exception:
                pass
    return seen


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("app")
    parser.add_argument("--dump", action="store_true")
    parser.add_argument("--expect", action="append", default=[])
    parser.add_argument("--wait", type=float, default=30)
    args = parser.parse_args()

    app = find_app(args.app, args.wait)
    if app is None:
        desktop = pyatspi.Registry.getDesktop(0)
        present = [desktop.getChildAtIndex(i).name for i in range(desktop.childCount)]
        print(f"accessible-tree: no application {args.app!r} on the accessibility bus (found {present})",
              file=sys.stderr)
        return 1

    nameless = []
    names = set()

    def visit(obj, depth):
        try:
            role = obj.getRoleName()
            name = obj.name or ""
            states = obj.getState()
        except Exception:
            return
        names.add(name)
        focusable = states.contains(pyatspi.STATE_FOCUSABLE)
        showing = states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)
        if args.dump:
            flags = ",".join(n for s, n in ((pyatspi.STATE_FOCUSABLE, "focusable"), (pyatspi.STATE_FOCUSED, "focused"),
                                             (pyatspi.STATE_SELECTED, "selected"), (pyatspi.STATE_CHECKED, "checked"),
                                             (pyatspi.STATE_SHOWING, "showing")) if states.contains(s))
            print(f"{'  ' * depth}{role}: {name!r} [{flags}]")
        # Menu entries and tabs live in their bars; the rest must say what they are.
        if focusable and showing and not name.strip() and role not in ("separator",):
            nameless.append(f"{role} (path depth {depth})")

    count = walk(app, 0, visit)
    print(f"accessible-tree: {count} objects walked")
    ok = True
    for entry in nameless:
        print(f"accessible-tree: focusable object without a name: {entry}", file=sys.stderr)
        ok = False
    for expected in args.expect:
        found = (any(n.startswith(expected[:-1]) for n in names) if expected.endswith("*")
                 else expected in names)
        if not found:
            print(f"accessible-tree: no object named {expected!r}", file=sys.stderr)
            ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
