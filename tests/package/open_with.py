#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Opens a saved report the way a file manager does on a double click: `gio open`, which finds
the report's file type, the application the desktop gives for it and runs its Exec line with
the file for %f. Then reads the window over the desktop accessibility bus: the status bar must
say the report was opened, and the week's coupons must show. Run inside a D-Bus session on a
virtual X display."""
import os
import subprocess
import sys
import time

import pyatspi

report, work = sys.argv[1], sys.argv[2]
log = open(os.path.join(work, "open_with.log"), "w")
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
launcher = subprocess.Popen(["gio", "open", report], cwd=work, env=env,
                            stdout=log, stderr=log)


def fail(message):
    log.flush()
    print("FAIL: " + message)
    print(open(os.path.join(work, "open_with.log")).read())
    sys.exit(1)


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find_label(description):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "Trivane":
            continue
        for node in walk(app):
            if node.getRole() == pyatspi.ROLE_LABEL and node.description == description:
                return node
    return None


def showing(role, name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "Trivane":
            continue
        for node in walk(app):
            if node.getRole() == role and node.name == name:
                return node.getState().contains(pyatspi.STATE_SHOWING)
    return False


expected = "Öppnad: " + report
seen = None
# Generous for a loaded machine: the first start also builds font caches.
deadline = time.time() + 180
while time.time() < deadline:
    status = find_label("Status")
    seen = status.name if status is not None else None
    if seen == expected:
        break
    time.sleep(0.1)
else:
    fail("the status bar says %r, not %r" % (seen, expected))
if not showing(pyatspi.ROLE_LIST, "Kupong 1"):
    fail("the opened week shows no coupons")
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.name == "Trivane":
        os.kill(app.get_process_id(), 15)
print("PASS: gio open, through the report's file type and the desktop entry, opened " + report)
