#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads objects of a program through AT-SPI, as a screen reader does, until a condition
# holds: prints "<name>: <text> | <description>" for each object named on the command line
# at each look, and stops when the first object's text or description matches the pattern.
#
#   atspi_read.py <application name> <timeout in seconds> <pattern> <object name>...
#
# Exit status: 0 the pattern was seen, 1 not within the timeout, 2 application not found.
import re
import sys
import time

import pyatspi


def find_application(name, deadline):
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.2)
    return None


def find(obj, name):
    if obj.name == name:
        return obj
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            hit = find(child, name)
            if hit is not None:
                return hit
    return None


def text_of(obj):
    try:
        text = obj.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return ""


def main():
    app_name, timeout, pattern = sys.argv[1], float(sys.argv[2]), re.compile(sys.argv[3])
    names = sys.argv[4:]
    deadline = time.time() + timeout
    app = find_application(app_name, deadline)
    if app is None:
        print("application %r not found" % app_name, file=sys.stderr)
        return 2
    while True:
        seen = []
        for name in names:
            obj = find(app, name)
            seen.append((name, text_of(obj) if obj else "", obj.description if obj else ""))
        print(" ; ".join("%s: %s | %s" % s for s in seen), flush=True)
        first = seen[0]
        if pattern.search(first[1]) or pattern.search(first[2]):
            return 0
        if time.time() >= deadline:
            return 1
        time.sleep(0.25)


if __name__ == "__main__":
    sys.exit(main())
