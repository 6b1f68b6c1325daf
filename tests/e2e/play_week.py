#!/usr/bin/python3
"""Plays one week in the real program with real mouse clicks, finding every control over the
desktop accessibility bus: buttons, sliders and lists by their accessible names, labels by their
accessible descriptions. Run inside a D-Bus session on a virtual X display (play_week.sh)."""
import os
import subprocess
import sys
import time

import pyatspi

program, work = sys.argv[1], sys.argv[2]
log = open(os.path.join(work, "app.log"), "w")
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
app_process = subprocess.Popen([program], cwd=work, env=env, stdout=log, stderr=log)


def fail(message):
    subprocess.run(["import", "-window", "root", "/tmp/trivane-e2e-failure.png"], check=False)
    app_process.kill()
    log.flush()
    print("FAIL: " + message)
    print(open(os.path.join(work, "app.log")).read())
    sys.exit(1)


def wait_for(find, what, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    fail(what + " did not appear")


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == app_process.pid:
            return app
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def control(role, name=None, description=None, showing=True):
    def find():
        app = application()
        if app is None:
            return None
        for node in walk(app):
            if node.getRole() != role:
                continue
            if name is not None and node.name != name:
                continue
            if description is not None and node.description != description:
                continue
            if showing and not node.getState().contains(pyatspi.STATE_SHOWING):
                continue
            return node
        return None
    return wait_for(find, "%s %r" % (pyatspi.Role(role), name or description))


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def click(x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)
    time.sleep(0.3)


def press(name):
    x, y, w, h = extents(control(pyatspi.ROLE_PUSH_BUTTON, name=name))
    click(x + w // 2, y + h // 2)


def step_right(slider_name):
    # The scroll bar's right arrow sits at its right end.
    x, y, w, h = extents(control(pyatspi.ROLE_SCROLL_BAR, name=slider_name))
    click(x + w - 4, y + h // 2)


def label_text(description):
    return control(pyatspi.ROLE_LABEL, description=description).name


def close_message():
    box = wait_for(lambda: next((n for n in walk(application()) if n.getRole() in (
        pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG) and n.getState().contains(
            pyatspi.STATE_SHOWING)), None) if application() else None, "a message box")
    ok = next(n for n in walk(box) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON)
    x, y, w, h = extents(ok)
    click(x + w // 2, y + h // 2)


def list_colour(coupon, screenshot):
    x, y, w, h = extents(control(pyatspi.ROLE_LIST, name="Kupong %d" % coupon))
    histogram = subprocess.run(
        ["convert", screenshot, "-crop", "%dx%d+%d+%d" % (w - 4, h - 4, x + 2, y + 2), "+repage",
         "-format", "%c", "histogram:info:-"], capture_output=True, text=True, check=True).stdout
    rows = sorted((int(line.split(":")[0]), line) for line in histogram.splitlines() if ":" in line)
    return rows[-1][1].split("#")[1][:6]


control(pyatspi.ROLE_PUSH_BUTTON, name="Klar")
if label_text("Teckenkod match 1") != "S1  ":
    fail("match 1 does not start as S1")

# Match 1: from "S1  " one step right to "S X ".
step_right("Tecken match 1")
if label_text("Teckenkod match 1") != "S X ":
    fail("the right arrow did not make match 1 S X, it is %r" % label_text("Teckenkod match 1"))
press("Klar")
stamp = time.strftime("%y%m%d")
report = os.path.join(work, "Trivane-%s.txt" % stamp)
if not os.path.exists(report):
    fail("no report " + report)
if b"\r\nDe s\xe4kra matcherna.valt tecken   1.X  2.1  3.1  4.1  " not in open(report, "rb").read():
    fail("the report does not show the chosen secure sign")
if not label_text("Rader och vinstrader").startswith("Rader: 80   Kostnad: 80 kr"):
    fail("the rows-and-cost line is wrong")

# Result row: X on match 1 and on matches 9 and 13, which is coupon 9's single row.
for match in (1, 9, 13):
    step_right("Resultat match %d" % match)
press("Rätta")
if label_text("Rätt kupong 9") != "13":
    fail("coupon 9 does not have 13 right")
time.sleep(0.3)
graded = os.path.join(work, "graded.png")
subprocess.run(["import", "-window", "root", graded], check=True)
for coupon, colour, name in ((9, "FF0000", "red"), (10, "FFFF00", "yellow"),
                             (11, "80FFFF", "light cyan"), (13, "80FF80", "light green")):
    seen = list_colour(coupon, graded)
    if seen != colour:
        fail("coupon %d is #%s, not %s" % (coupon, seen, name))

press("Skapa filer till Svenska Spel")
close_message()
close_message()
m_file = open(os.path.join(work, "Trivane-SvSpM-%s.txt" % stamp), "rb").read()
e_file = open(os.path.join(work, "Trivane-SvSpE%s.txt" % stamp), "rb").read()
if not m_file.startswith(b"Stryktipset\r\n") or m_file.count(b"\r\n") != 9:
    fail("the M file is not 9 lines from Stryktipset")
if b"\r\nM8,X,1,1,1,X2,1,1,1,X2,1,X2,1,1\r\n" not in m_file:
    fail("the M file misses coupon 1")
if e_file.count(b"\r\n") != 17 or b"\r\nE,X,1,1,1,1,1,1,1,X,1,1,1,X\r\n" not in e_file:
    fail("the E file misses coupon 9 or has the wrong length")

press("Avsluta")
try:
    code = app_process.wait(timeout=5)
except subprocess.TimeoutExpired:
    fail("Avsluta did not end the program")
if code != 0:
    fail("the program exited with %d" % code)
print("PASS: a week played in the real window: report, grading colours, M and E files")
