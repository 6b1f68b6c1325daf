#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays one week in the real program with real mouse clicks, finding every control over the
desktop accessibility bus. Run inside a D-Bus session on a virtual X display (under_xvfb.sh)."""
import os
import subprocess
import sys
import time

import pyatspi

from loopback_operator import LoopbackOperator, read
from realwindow import RealWindow

program, work = sys.argv[1], sys.argv[2]

# The operator on 127.0.0.1: draw 4970's matches and draw 4973's result.
routes = {"/draw/1/stryktipset/draws/4970": read("draw-4970.json"),
          "/draw/1/stryktipset/draws/4973/result": read("result-4973.json")}
operator = LoopbackOperator(4973, routes.get)
w = RealWindow(program, work, environment={"TRIVANE_API_URL": operator.url})


def list_colour(coupon, screenshot):
    x, y, width, height = w.extents(w.control(pyatspi.ROLE_LIST, name="Kupong %d" % coupon))
    histogram = subprocess.run(
        ["convert", screenshot, "-crop", "%dx%d+%d+%d" % (width - 4, height - 4, x + 2, y + 2),
         "+repage", "-format", "%c", "histogram:info:-"], capture_output=True, text=True,
        check=True).stdout
    rows = sorted((int(line.split(":")[0]), line) for line in histogram.splitlines() if ":" in line)
    return rows[-1][1].split("#")[1][:6]


def xprop(window, name):
    return subprocess.run(["xprop", "-id", window, name], capture_output=True, text=True,
                          check=True).stdout.strip()


w.wait_for_window()

# What the desktop knows of the window: the caption alone as its title, the class the menu
# entry's StartupWMClass names, and an icon.
window = w.window_id()
title = xprop(window, "_NET_WM_NAME")
if title != '_NET_WM_NAME(UTF8_STRING) = "Trivane ver 1.5 Made by Tolvark februari 2016"':
    w.fail("the desktop shows the title " + title)
wm_class = xprop(window, "WM_CLASS")
if wm_class != 'WM_CLASS(STRING) = "trivane", "Trivane"':
    w.fail("the window's class is " + wm_class)
if not xprop(window, "_NET_WM_ICON").startswith("_NET_WM_ICON(CARDINAL) = "):
    w.fail("the window carries no icon")

w.expect_label("Teckenkod match 1", "S1  ", "match 1 does not start as S1")

# The week's matches from the menu: the draw of the week stands in the field; draw 4970 is
# typed over it and fetched. Its panel opens beside the form, the whole window on a 1366 px
# screen.
w.choose("Omgång", "Hämta matcher…")
w.wait_for_text_field("Omgång", "4973")
w.key("ctrl+a")
w.type("4970")
w.wait_for_text_field("Omgång", "4970")
w.press("Hämta")
table = w.control(pyatspi.ROLE_TABLE, name="Omgångens matcher").queryTable()
cells = {(row, column): table.getAccessibleAt(row, column).name
         for row, column in ((0, 0), (0, 3), (0, 4), (3, 1), (12, 6))}
if cells != {(0, 0): "Sunderland – Arsenal", (0, 3): "57", (0, 4): "7,50", (3, 1): "67",
             (12, 6): "2,88"}:
    w.fail("the table of draw 4970 shows %r" % cells)
w.expect_label("Chans 13 rätt", "13 rätt: 1 på 2\u00a0433", "the chance of 13 right is wrong")
# Draw 4970 closed long ago on this clock: the field holds its own turnover, and the expected
# payout is worked out for it.
w.wait_for_text_field("Omsättning vid spelstopp", "1\u00a0424\u00a0395")
w.wait_until("the expected payout was not worked out",
             lambda: (w.label_text("Förväntad utdelning totalt").endswith("kr per krona"),
                      w.label_text("Förväntad utdelning totalt")))
geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                          capture_output=True, text=True, check=True).stdout
width = int(dict(line.split("=") for line in geometry.split())["WIDTH"])
if width > 1366:
    w.fail("the window with its panel is %d px wide" % width)

# Match 1: from "S1  " one step right to "S X ". The chance follows at once.
w.step_right("Tecken match 1")
w.expect_label("Teckenkod match 1", "S X ", "the right arrow did not make match 1 S X")
w.wait_until("the chance of 13 right did not follow the slider",
             lambda: (w.label_text("Chans 13 rätt") != "13 rätt: 1 på 2\u00a0433",
                      w.label_text("Chans 13 rätt")))
w.press("Klar")
stamp = time.strftime("%y%m%d")
report = os.path.join(work, "Trivane-%s.txt" % stamp)
# The status names the report once it is written.
w.expect_label("Status", "Sparat: " + report, "the status bar did not name the report after Klar")
if b"\r\nDe s\xe4kra matcherna.valt tecken   1.X  2.1  3.1  4.1  " not in open(report, "rb").read():
    w.fail("the report does not show the chosen secure sign")
if not w.label_text("Rader och vinstrader").startswith("Rader: 80   Kostnad: 80 kr"):
    w.fail("the rows-and-cost line is wrong")

# Draw 4970 closed long ago on this clock and none of its matches has a score: it is followed,
# so no result has a sign until the player sets one, and a screen reader says so. Following
# switched off, the row is whole again.
w.expect_label("Resultat match 5", "", "an unplayed match shows a sign while followed")
if w.slider_text("Resultat match 5") != "ej spelad":
    w.fail("result slider 5 reads as %r, not ej spelad" % w.slider_text("Resultat match 5"))
w.choose("Omgång", "Följ omgången")
w.expect_label("Resultat match 5", "1", "the row is not whole once following is off")

# Result row: X on match 1 and on matches 9 and 13, which is coupon 9's single row.
for match in (1, 9, 13):
    w.step_right("Resultat match %d" % match)
    w.expect_label("Resultat match %d" % match, "X")
w.press("Rätta")
w.expect_label("Rätt kupong 9", "13", "coupon 9 does not have 13 right")
if w.slider_text("Resultat match 1") != "X":
    w.fail("result slider 1 reads as %r, not X" % w.slider_text("Resultat match 1"))


def colours_shown(name, wanted):
    """Waits until a screenshot shows each coupon in its colour: {coupon: (rgb, name)}."""
    def probe():
        shot = w.screenshot(name)
        seen = {coupon: list_colour(coupon, shot) for coupon in wanted}
        return all(seen[c] == wanted[c][0] for c in wanted), seen
    w.wait_until("the coupons did not take their colours %r" % wanted, probe)


colours_shown("graded.png", {9: ("FF0000", "red"), 10: ("FFFF00", "yellow"),
                             11: ("80FFFF", "light cyan"), 13: ("80FF80", "light green")})

# Graded once, the coupons follow the result row: match 9 from X to 2 costs coupon 9 a match.
w.step_right("Resultat match 9")
w.expect_label("Rätt kupong 9", "12", "coupon 9 did not lose a match when the result changed")
colours_shown("regraded.png", {9: ("FFFF00", "yellow")})

w.press("Skapa filer till Svenska Spel")
w.close_message()
w.close_message()
m_path = os.path.join(work, "Trivane-SvSpM-%s.txt" % stamp)
e_name = "Trivane-SvSpE%s.txt" % stamp
e_path = os.path.join(work, e_name)
# Both files are written once the status names them.
w.expect_label("Status", "Sparat: %s, %s" % (m_path, e_name),
               "the status bar did not name the M and E files")
m_file = open(m_path, "rb").read()
e_file = open(e_path, "rb").read()
if not m_file.startswith(b"Stryktipset\r\n") or m_file.count(b"\r\n") != 9:
    w.fail("the M file is not 9 lines from Stryktipset")
if b"\r\nM8,X,1,1,1,X2,1,1,1,X2,1,X2,1,1\r\n" not in m_file:
    w.fail("the M file misses coupon 1")
if e_file.count(b"\r\n") != 17 or b"\r\nE,X,1,1,1,1,1,1,1,X,1,1,1,X\r\n" not in e_file:
    w.fail("the E file misses coupon 9 or has the wrong length")

# A hedged secure match leaves no single rows: the next export removes today's E file.
w.step_right("Tecken match 1")
w.expect_label("Teckenkod match 1", "S  2")
w.step_right("Tecken match 1")
w.expect_label("Teckenkod match 1", "S1X ")
# A screen reader reads the slider's code, not its number, and a U-sign's blanks as one.
w.wait_until("sign slider 1 does not read as S1X",
             lambda: (w.slider_text("Tecken match 1") == "S1X", w.slider_text("Tecken match 1")))
# The day's files hold the first system: each is replaced or removed once the player says so.
w.press("Klar")
report_name = os.path.basename(report)
asked = w.close_message("Ersätt")
if asked != "%s finns redan och har ett annat system. Vill du ersätta den?" % report_name:
    w.fail("Klar asked %r before replacing the first system's report" % asked)
w.expect_label("Status", "Sparat: " + report, "the status bar did not name the hedged report")
w.press("Skapa filer till Svenska Spel")
w.close_message()
asked = [w.close_message("Ersätt"), w.close_message("Ta bort")]
if asked != ["%s finns redan och har ett annat system. Vill du %s den?" % (name, verb)
             for name, verb in ((os.path.basename(m_path), "ersätta"), (e_name, "ta bort"))]:
    w.fail("the export asked %r before replacing the first system's files" % asked)
w.expect_label("Status", "Sparat: %s; borttagen: %s" % (m_path, e_name),
               "the status bar did not say the export removed the E file")
if os.path.exists(e_path):
    w.fail("the E file of the earlier system is still there")
if b"\r\nM16,1X,1,1,1,X2,1,1,1,X2,1,X2,1,1\r\n" not in open(m_path, "rb").read():
    w.fail("the M file is not the hedged system's")

# The week's result from the operator, from the menu: the week's own draw filled in at once,
# draw 4973 typed over it, "Hämta". Match 1 is 1X against a 2, and three more of the secure
# matches and U-signs are wrong: no row wins anything.
w.choose("Omgång", "Hämta resultat…")
w.wait_for_text_field("Omgång", "4970")
w.key("ctrl+a")
w.type("4973")
w.wait_for_text_field("Omgång", "4973")
w.press("Hämta")
w.close_message()
w.expect_label("Status", "Omgång 4973: 0 kr i vinst", "the status bar did not show the payout")
results = "".join(w.label_text("Resultat match %d" % m) for m in range(1, 14))
if results != "22122X111X211":
    w.fail("the result row is %s, not draw 4973's" % results)
# Fails unless match 1's number carries the match's name: draw 4973's, as its result made the
# week that draw's.
w.control(pyatspi.ROLE_LABEL, description="Matchnummer 1: Kroatien - England")

# Match 5 from "U1  " two steps right to "U  2": read with one blank.
w.step_right("Tecken match 5")
w.expect_label("Teckenkod match 5", "U X ")
w.step_right("Tecken match 5")
w.expect_label("Teckenkod match 5", "U  2")
w.wait_until("sign slider 5 does not read as U 2",
             lambda: (w.slider_text("Tecken match 5") == "U 2", w.slider_text("Tecken match 5")))

w.quit()
print("PASS: a week played in the real window: title, class and icon, draw 4970's matches and "
      "chance, report, live grading, M and E files, the stale E file removed, the week's "
      "result fetched, and the sliders read as their codes and signs")
