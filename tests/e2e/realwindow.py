# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the real Trivane window on a virtual X display: starts the program, finds its
controls over the desktop accessibility bus (buttons, sliders and lists by accessible name,
labels by accessible description) and clicks them with xdotool, as a player's mouse would.

Nothing waits a fixed time: after each click the caller waits for the state it needs, polling
until a deadline that holds on a heavily loaded machine (a sanitizer build under a full CI run
can take well over 20 s before its window shows on the accessibility bus)."""
import os
import subprocess
import sys
import time

import pyatspi

# Until the program's window first shows on the accessibility bus.
FIRST_APPEARANCE_SECONDS = 180
# Until a click, a key or an answer has had its effect.
STATE_SECONDS = 60


class RealWindow:
    def __init__(self, program, work, arguments=(), environment=None):
        self.work = work
        self.log_path = os.path.join(work, "app.log")
        self.log = open(self.log_path, "w")
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **(environment or {}))
        self.process = subprocess.Popen([program, *arguments], cwd=work, env=env,
                                        stdout=self.log, stderr=self.log)

    def fail(self, message):
        subprocess.run(["import", "-window", "root", "/tmp/trivane-e2e-failure.png"], check=False)
        self.process.kill()
        self.log.flush()
        print("FAIL: " + message)
        print(open(self.log_path).read())
        sys.exit(1)

    def wait_for(self, find, what, seconds=STATE_SECONDS):
        deadline = time.time() + seconds
        while time.time() < deadline:
            try:
                found = find()
            except Exception:  # a node that went away while it was read: look again
                found = None
            if found is not None:
                return found
            time.sleep(0.1)
        self.fail("%s did not appear within %d s" % (what, seconds))

    def wait_until(self, what, probe, seconds=STATE_SECONDS):
        """Polls `probe` until it gives (True, detail); fails with the last detail seen."""
        deadline = time.time() + seconds
        detail = None
        while time.time() < deadline:
            try:
                ok, detail = probe()
            except Exception as error:  # a node that went away while it was read
                ok, detail = False, repr(error)
            if ok:
                return detail
            time.sleep(0.1)
        self.fail("%s within %d s; last seen: %r" % (what, seconds, detail))

    def wait_for_window(self):
        """Waits for the window's first appearance on the accessibility bus: its "Klar"."""
        return self.control(pyatspi.ROLE_PUSH_BUTTON, name="Klar",
                            seconds=FIRST_APPEARANCE_SECONDS)

    def application(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    @staticmethod
    def walk(node):
        yield node
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                yield from RealWindow.walk(child)

    def control(self, role, name=None, description=None, showing=True, seconds=STATE_SECONDS):
        def find():
            app = self.application()
            if app is None:
                return None
            for node in self.walk(app):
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
        return self.wait_for(find, "%s %r" % (pyatspi.Role(role), name or description),
                             seconds)

    @staticmethod
    def extents(node):
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height

    @staticmethod
    def click(x, y):
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)

    @staticmethod
    def key(name):
        subprocess.run(["xdotool", "key", name], check=True)

    @staticmethod
    def type(text):
        subprocess.run(["xdotool", "type", "--delay", "50", text], check=True)

    def choose(self, menu, item):
        """Opens a menu of the menu bar and clicks one of its items, as the mouse would."""
        x, y, w, h = self.extents(self.control(pyatspi.ROLE_MENU_ITEM, name=menu))
        self.click(x + w // 2, y + h // 2)
        x, y, w, h = self.extents(self.control(pyatspi.ROLE_MENU_ITEM, name=item))
        self.click(x + w // 2, y + h // 2)

    def wait_for_text_field(self, name, text, seconds=STATE_SECONDS):
        def probe():
            seen = self.text_field(name)
            return seen == text, seen
        self.wait_until("the field %r did not come to hold %r" % (name, text), probe, seconds)

    def press(self, name):
        x, y, w, h = self.extents(self.control(pyatspi.ROLE_PUSH_BUTTON, name=name))
        self.click(x + w // 2, y + h // 2)

    def step_right(self, slider_name):
        # The scroll bar's right arrow sits at its right end.
        x, y, w, h = self.extents(self.control(pyatspi.ROLE_SCROLL_BAR, name=slider_name))
        self.click(x + w - 4, y + h // 2)

    def slider_text(self, name):
        """What a screen reader reads as a slider's value: the text its position stands for."""
        return self.control(pyatspi.ROLE_SCROLL_BAR, name=name).queryText().getText(0, -1)

    def text_field(self, name):
        field = self.control(pyatspi.ROLE_TEXT, name=name)
        return field.queryText().getText(0, -1)

    def label_text(self, description):
        return self.control(pyatspi.ROLE_LABEL, description=description).name

    def expect_label(self, description, text, what=None):
        """Waits until the label described so shows `text`."""
        def probe():
            seen = self.label_text(description)
            return seen == text, seen
        self.wait_until(what or "%s did not become %r" % (description, text), probe)

    def close_message(self, button=None):
        """Closes the next message box with its one button, or with the button of that name;
        gives the box's text."""
        def find():
            app = self.application()
            if app is None:
                return None
            return next((n for n in self.walk(app) if n.getRole() in (
                pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG) and n.getState().contains(
                    pyatspi.STATE_SHOWING)), None)
        box = self.wait_for(find, "a message box")
        text = " ".join(n.name for n in self.walk(box)
                        if n.getRole() == pyatspi.ROLE_LABEL and n.name)
        ok = next((n for n in self.walk(box) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and
                   button in (None, n.name)), None)
        if ok is None:
            self.fail("the message box %r has no button %r" % (text, button))
        x, y, w, h = self.extents(ok)
        self.click(x + w // 2, y + h // 2)

        def gone():
            try:
                return not box.getState().contains(pyatspi.STATE_SHOWING), text
            except Exception:  # the box is no more
                return True, text
        self.wait_until("the message box %r did not close" % text, gone)
        return text

    def screenshot(self, name):
        path = os.path.join(self.work, name)
        subprocess.run(["import", "-window", "root", path], check=True)
        return path

    def window_id(self):
        ids = subprocess.run(["xdotool", "search", "--sync", "--pid", str(self.process.pid),
                              "--name", "^Trivane ver"], capture_output=True, text=True,
                             check=True).stdout.split()
        return ids[0]

    def quit(self):
        self.press("Avsluta")
        try:
            code = self.process.wait(timeout=STATE_SECONDS)
        except subprocess.TimeoutExpired:
            self.fail("Avsluta did not end the program")
        if code != 0:
            self.fail("the program exited with %d" % code)


def pixels(path, x, y, w, h):
    """The RGB pixels of a region of a screenshot, row by row, as "RRGGBB" strings."""
    text = subprocess.run(["convert", path, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage",
                           "-depth", "8", "txt:-"], capture_output=True, text=True,
                          check=True).stdout
    grid = [[None] * w for _ in range(h)]
    for line in text.splitlines()[1:]:
        where, rest = line.split(":", 1)
        px, py = (int(v) for v in where.split(","))
        grid[py][px] = rest.split("#")[1][:6].upper()
    return grid
