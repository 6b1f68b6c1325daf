#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real trivane.exe from the unpacked zip, with Windows' platform plugin, under Wine on a
virtual X display (under_wine_xvfb.sh): the window appears with its title, "Klar" clicked at
its place writes the day's report, and the report's bytes are the Linux program's for the same
week but for the date line. Nothing reaches Wine from the build: a fresh prefix, no WINEPATH.
    play_week_wine.py ZIP LINUX_PROGRAM WORK"""
import glob
import os
import subprocess
import sys
import time
import zipfile

zip_path, linux_program, work = (os.path.abspath(a) for a in sys.argv[1:4])
TITLE = "Trivane ver 1.5 Made by Tolvark februari 2016"
GREY = (192, 192, 192)  # the form's background
# "Klar" on the form, in pixels: 120, 5880, 1455, 615 twips at 15 twips a pixel.
KLAR = (8, 392, 97, 41)

wine_env = dict(os.environ, WINEPREFIX=os.path.join(work, "prefix"), WINEDEBUG="-all",
                WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d",
                XDG_DATA_HOME=os.path.join(work, "xdg-data"))
wine_env.pop("WINEPATH", None)
processes = []


def fail(message):
    print("FAIL: " + message)
    for log in glob.glob(os.path.join(work, "*.log")):
        print("--- " + log)
        print(open(log, errors="replace").read())
    sys.exit(1)


def wait_for(find, what, seconds):
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    fail(what + " did not appear within %d s" % seconds)


def window_with_title(pid=None):
    command = ["xdotool", "search", "--onlyvisible", "--name", "^%s$" % TITLE]
    if pid is not None:
        command[2:2] = ["--pid", str(pid)]
    ids = subprocess.run(command, capture_output=True, text=True).stdout.split()
    return ids[0] if ids else None


def form_top(window):
    """The first row of the window, at its left edge, where the form's grey begins: the menu
    bar above it is drawn in the style's colours."""
    ppm = subprocess.run(["import", "-window", window, "-depth", "8", "ppm:-"], capture_output=True,
                         check=True).stdout
    fields = ppm.split(maxsplit=4)
    assert fields[0] == b"P6" and fields[3] == b"255"
    width, height, pixels = int(fields[1]), int(fields[2]), fields[4]

    def pixel(x, y):
        at = 3 * (y * width + x)
        return tuple(pixels[at:at + 3])
    for y in range(height - 8):
        if all(pixel(x, y + dy) == GREY for x in (1, 3, 5) for dy in range(8)):
            return y
    return None


def press_klar(window, folder, what):
    top = wait_for(lambda: form_top(window), "the form of %s" % what, 30)
    x, y, w, h = KLAR
    subprocess.run(["xdotool", "mousemove", "--window", window, str(x + w // 2),
                    str(top + y + h // 2), "click", "1"], check=True)
    reports = wait_for(lambda: glob.glob(os.path.join(folder, "Trivane-[0-9]*.txt")),
                       "the report of %s" % what, 30)
    # The report comes by one rename of a whole file: once its name is there, so are its bytes.
    return open(reports[0], "rb").read()


def play():
    with zipfile.ZipFile(zip_path) as archive:
        archive.extractall(os.path.join(work, "unpacked"))
    exe = glob.glob(os.path.join(work, "unpacked", "*", "trivane.exe"))[0]
    # One Wine server for the whole check, and Wine's services started before the program.
    os.makedirs(wine_env["WINEPREFIX"])
    subprocess.run(["wineserver", "-p"], env=wine_env, check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    subprocess.run(["wine", "wineboot", "--init"], env=wine_env, stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)

    windows_folder = os.path.join(work, "windows")
    os.makedirs(windows_folder)
    windows_log = open(os.path.join(work, "windows.log"), "w")
    processes.append(subprocess.Popen(["wine", exe], cwd=windows_folder, env=wine_env,
                                      stdout=windows_log, stderr=windows_log))
    window = wait_for(window_with_title, "the window titled %r" % TITLE, 90)
    name = subprocess.run(["xdotool", "getwindowname", window], capture_output=True, text=True,
                          check=True).stdout.strip()
    if name != TITLE:
        fail("the window's title is %r" % name)
    windows_report = press_klar(window, windows_folder, "trivane.exe")
    # Without a window manager both windows sit at the top left: one at a time.
    processes[0].kill()
    subprocess.run(["wineserver", "-k"], env=wine_env, check=False)

    linux_folder = os.path.join(work, "linux")
    os.makedirs(linux_folder)
    linux_log = open(os.path.join(work, "linux.log"), "w")
    linux = subprocess.Popen([linux_program], cwd=linux_folder, stdout=linux_log, stderr=linux_log,
                             env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
    processes.append(linux)
    linux_window = wait_for(lambda: window_with_title(linux.pid), "the Linux window", 30)
    linux_report = press_klar(linux_window, linux_folder, "the Linux program")

    windows_lines = windows_report.split(b"\r\n")
    linux_lines = linux_report.split(b"\r\n")
    if not windows_lines[0].startswith(b"Skapande datum "):
        fail("the report starts %r" % windows_lines[0])
    if windows_lines[1:] != linux_lines[1:]:
        differing = next(i for i, (a, b) in enumerate(zip(windows_lines, linux_lines)) if a != b and i)
        fail("line %d differs: %r against Linux %r" % (differing + 1, windows_lines[differing],
                                                      linux_lines[differing]))
    print("PASS: trivane.exe under Wine showed %r and wrote the Linux program's report (%d bytes)"
          % (TITLE, len(windows_report)))


try:
    play()
finally:
    # Wine's services outlive the program and hold the test's output open: end them all.
    for process in processes:
        process.kill()
    subprocess.run(["wineserver", "-k"], env=wine_env, check=False)
