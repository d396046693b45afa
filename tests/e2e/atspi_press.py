#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads a program's accessibility tree through AT-SPI, as a screen reader does, prints
# the tree of its main window (menus left out) one object a line as "role 'name'
# [state]", then finds the object with the given name, does its first action and prints
# the events that follow within two seconds (checked states, descriptions) as
# "event: <type> '<name>'".
#
#   atspi_press.py <application name> <object name> <timeout in seconds>
#
# Exit status: 0 done, 2 application not found, 3 object not found, 4 no action.
import sys
import time

import pyatspi
from gi.repository import GLib

WATCHED_EVENTS = ("object:state-changed:checked", "object:property-change:accessible-description")


def find_application(name, deadline):
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.2)
    return None


def line(obj, depth):
    states = obj.getState()
    marks = []
    if states.contains(pyatspi.STATE_CHECKABLE) or obj.getRole() == pyatspi.ROLE_CHECK_BOX:
        marks.append("checked" if states.contains(pyatspi.STATE_CHECKED) else "not checked")
    if not states.contains(pyatspi.STATE_SHOWING):
        marks.append("hidden")
    text = "%s%s '%s'" % ("  " * depth, obj.getRoleName(), obj.name)
    if obj.description:
        text += " (%s)" % obj.description
    if marks:
        text += " [%s]" % ", ".join(marks)
    return text


def walk(obj, depth, found, wanted, lines):
    if obj.getRole() == pyatspi.ROLE_MENU_BAR:
        return
    lines.append(line(obj, depth))
    if obj.name == wanted and found[0] is None:
        found[0] = obj
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, found, wanted, lines)


def main():
    app_name, wanted, timeout = sys.argv[1], sys.argv[2], float(sys.argv[3])
    deadline = time.time() + timeout
    app = find_application(app_name, deadline)
    if app is None:
        print("application %r not found" % app_name, file=sys.stderr)
        return 2
    found = [None]
    while True:
        found[0] = None
        lines = []
        walk(app, 0, found, wanted, lines)
        if found[0] is not None or time.time() >= deadline:
            break
        time.sleep(0.3)
    print("\n".join(lines))
    target = found[0]
    if target is None:
        print("no object named %r" % wanted, file=sys.stderr)
        return 3
    try:
        action = target.queryAction()
    except NotImplementedError:
        action = None
    if action is None or action.nActions < 1:
        print("%r has no action" % wanted, file=sys.stderr)
        return 4
    events = []

    def heard(event):
        events.append("event: %s '%s'" % (event.type, event.source.name if event.source else ""))

    pyatspi.Registry.registerEventListener(heard, *WATCHED_EVENTS)
    print("action: %s" % action.getName(0))
    action.doAction(0)
    context = GLib.MainContext.default()
    until = time.time() + 2.0
    while time.time() < until:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)
    print("\n".join(events))
    return 0


if __name__ == "__main__":
    sys.exit(main())
