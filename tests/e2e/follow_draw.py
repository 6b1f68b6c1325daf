#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Follows draw 4900 on a Saturday in the real program, through the menu, against an operator on
127.0.0.1 that answers the draw at half time, then settled, then its result. Run inside a D-Bus
session on a virtual X display (under_xvfb.sh)."""
import sys

import pyatspi

from loopback_operator import LoopbackOperator, read
from realwindow import RealWindow

program, work = sys.argv[1], sys.argv[2]

# What the operator answers now; the script moves the draw on.
state = {"/draw/1/stryktipset/draws/4900": read("draw-4900-at-half-time.json"),
         "/draw/1/stryktipset/draws/4900/result": None}
operator = LoopbackOperator(4900, state.get)


def draw_requests():
    return operator.asked("/draw/1/stryktipset/draws/4900")


w = RealWindow(program, work, environment={
    "TRIVANE_API_URL": operator.url,
    "TRIVANE_FOLLOW_SECONDS": "1"})
w.wait_for_window()

w.press("Klar")
# The draw fetched from the menu is under way: following starts by itself.
w.choose("Omgång", "Hämta matcher…")
w.wait_for_text_field("Omgång", "4900")
w.key("ctrl+a")
w.type("4900")
w.wait_for_text_field("Omgång", "4900")
w.press("Hämta")


def line_starts(prefix):
    def probe():
        seen = w.label_text("Följer omgången")
        return seen.startswith(prefix), seen
    return probe


w.wait_until("the line does not say how far draw 4900 has come",
             line_starts("Följer omgången: 6 av 13 matcher har börjat, 4 är slut. Senast "))
table = w.control(pyatspi.ROLE_TABLE, name="Omgångens matcher").queryTable()
scores = [table.getAccessibleAt(row, 7).name for row in (0, 1, 6)]
if scores != ["–", "1–3  Slut", "1–0  Halvtid"]:
    w.fail("the column Ställning shows %r" % scores)
# Only the started matches have a sign; the others none, and a screen reader says so.
results = "".join(w.label_text("Resultat match %d" % m) or "." for m in range(1, 14))
if results != ".2X22.11.....":
    w.fail("the result row at half time is %s" % results)
if w.slider_text("Resultat match 1") != "ej spelad":
    w.fail("result slider 1 reads as %r, not ej spelad" % w.slider_text("Resultat match 1"))

# Off from the menu: no more asking, and the row is whole again. On again: asked at once.
w.choose("Omgång", "Följ omgången")
w.expect_label("Resultat match 1", "1", "the row is not whole once following is off")


def line_shown():
    shown = any(n.getRole() == pyatspi.ROLE_LABEL and n.description == "Följer omgången"
                and n.getState().contains(pyatspi.STATE_SHOWING) for n in w.walk(w.application()))
    return not shown, shown


w.wait_until("the line stayed after following was switched off", line_shown)
before = draw_requests()
w.choose("Omgång", "Följ omgången")
w.wait_until("following switched on again did not ask",
             lambda: (draw_requests() > before, draw_requests()))

# Settled: the whole row from the scores, then the result and its payout, once.
with operator.lock:
    state["/draw/1/stryktipset/draws/4900"] = read("draw-4900-finalized.json")
w.expect_label("Resultat match 13", "X", "the result row did not follow the settled draw")
with operator.lock:
    state["/draw/1/stryktipset/draws/4900/result"] = read("result-4900.json")
payout = w.close_message()
if "Omgång 4900" not in payout:
    w.fail("the payout box says %r" % payout)
w.expect_label("Följer omgången", "Omgången är avgjord.", "following did not end once settled")
results = "".join(w.label_text("Resultat match %d" % m) for m in range(1, 14))
if results != "22X222X1X121X":
    w.fail("the settled result row is %s" % results)

w.quit()
print("PASS: draw 4900 followed through the menu: half time, switched off and on, settled, and "
      "its result with the payout")
