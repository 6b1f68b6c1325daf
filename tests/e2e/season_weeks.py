#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays three weeks in the real program, one run each from a folder of its own, against an
operator on 127.0.0.1, and reads them back in "Mina veckor" over the accessibility bus:
  1. draw 4970's matches, Klar, and its result fetched from the menu: settled;
  2. draw 4970's matches and Klar only: kept, its result missing;
  3. Klar alone, no draw: kept, never settled.
Then "Hämta saknade resultat" settles week 2 and leaves week 3 as it was. Run inside a D-Bus
session on a virtual X display (under_xvfb.sh)."""
import datetime
import json
import os
import sys

import pyatspi

from loopback_operator import LoopbackOperator, read
from realwindow import RealWindow

program, work = sys.argv[1], sys.argv[2]

# Draw 4970's result: draw 4973's row and prizes under 4970's number and close of play.
result = json.loads(read("result-4973.json"))
result["result"]["drawNumber"] = 4970
result["result"]["regCloseTime"] = "2026-09-12T15:59:00+02:00"
routes = {"/draw/1/stryktipset/draws/4970": read("draw-4970.json"),
          "/draw/1/stryktipset/draws/4970/result": json.dumps(result).encode()}
operator = LoopbackOperator(4973, routes.get)


def result_requests():
    return operator.asked("/draw/1/stryktipset/draws/4970/result")


# One season for the three runs: the data folder is shared, each week's folder its own.
environment = {"TRIVANE_API_URL": operator.url,
               "XDG_DATA_HOME": os.path.join(work, "data")}


def start(name):
    folder = os.path.join(work, name)
    os.mkdir(folder)
    w = RealWindow(program, folder, environment=environment)
    w.wait_for_window()
    return w, folder


def fetch_draw_4970(w):
    w.choose("Omgång", "Hämta matcher…")
    w.wait_for_text_field("Omgång", "4973")
    w.key("ctrl+a")
    w.type("4970")
    w.wait_for_text_field("Omgång", "4970")
    w.press("Hämta")
    # Klar keeps what the system is worth once the panel shows it.
    w.wait_until("the expected payout was not worked out",
                 lambda: (w.label_text("Förväntad utdelning totalt").endswith("kr per krona"),
                          w.label_text("Förväntad utdelning totalt")))


def klar(w, folder):
    w.press("Klar")
    w.wait_until("Klar wrote no report",
                 lambda: (w.label_text("Status").startswith("Sparat: " + folder), None))


# Week 1: settled by the result fetched from the menu.
w, folder = start("week1")
fetch_draw_4970(w)
klar(w, folder)
w.choose("Omgång", "Hämta resultat…")
w.wait_for_text_field("Omgång", "4970")
w.press("Hämta")
payout = w.close_message()
# What the week won, as the box says it: "Vinst: 0,00 kr".
won = next((line[len("Vinst: "):] for line in payout.split("\n") if line.startswith("Vinst: ")),
           None)
if won is None:
    w.fail("the payout box names no win: %r" % payout)
w.quit()

# Week 2: the draw held at Klar, its result not asked for.
w, folder = start("week2")
fetch_draw_4970(w)
klar(w, folder)
w.quit()
if result_requests() != 1:
    w.fail("week 2 asked for its result on its own")

# Week 3: no draw at all.
w, folder = start("week3")
klar(w, folder)

w.choose("Visa", "Mina veckor")
table = w.control(pyatspi.ROLE_TABLE, name="Mina veckor")


def cells(row):
    t = table.queryTable()
    return [t.getAccessibleAt(row, column).name for column in range(t.nColumns)]


def rows_are(what, wanted):
    def probe():
        t = table.queryTable()
        seen = [cells(r) for r in range(t.nRows)]
        return all(wanted[r](seen[r]) for r in range(len(wanted))) and len(seen) == len(wanted), seen
    return w.wait_until(what, probe)


today = datetime.date.today().isoformat()
unsettled = ["–", "–", "–"]


def settled_row(draw):
    return lambda seen: seen[0] == today and seen[1] == draw and seen[2] == "80" and \
        seen[3] == "80 kr" and seen[4].endswith(" kr") and seen[5] != "–" and seen[6] == won


# Newest first: week 3, week 2 and week 1, all of today.
rows_are("the season does not list the three weeks", [
    lambda seen: seen == [today, "–", "80", "80 kr", "–"] + unsettled,
    lambda seen: seen[:4] == [today, "4970", "80", "80 kr"] and seen[5:] == unsettled,
    settled_row("4970")])


def totals():
    return w.label_text("Säsongen")


if not totals().startswith("Säsongen: 3 veckor, insats 240 kr") or not totals().endswith("; 2 veckor utan resultat"):
    w.fail("the season's totals say %r" % totals())

w.press("Hämta saknade resultat")
summary = w.close_message()
if summary != "Omgång 4970: avgjord.":
    w.fail("the summary says %r" % summary)
if result_requests() != 2:
    w.fail("the missing result was asked for %d times in all" % result_requests())
rows_are("week 2 was not settled, or week 3 was", [
    lambda seen: seen == [today, "–", "80", "80 kr", "–"] + unsettled,
    settled_row("4970"), settled_row("4970")])
if not totals().endswith("; 1 vecka utan resultat"):
    w.fail("the season's totals after the fetch say %r" % totals())

chart = w.wait_for(lambda: next((n for n in w.walk(w.application())
                                 if n.name == "Säsongen i diagram"), None), "the season's chart")
if not chart.description.startswith("Netto hittills "):
    w.fail("the chart describes itself as %r" % chart.description)

# Ctrl+W closes the season, and the main window's Avsluta is in reach again.
x, y, width, height = w.extents(table)
w.click(x + width // 2, y + height - 4)
w.key("ctrl+w")
w.wait_until("Ctrl+W did not close the season window",
             lambda: (not any(n.getRole() == pyatspi.ROLE_TABLE and n.name == "Mina veckor"
                              for n in w.walk(w.application())), None))
w.quit()
print("PASS: three weeks played and kept, one settled from the menu, one by Hämta saknade "
      "resultat, one left without a result, read back in Mina veckor")
