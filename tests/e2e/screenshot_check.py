#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads two things off a screenshot of the real window: every coupon row's text stands in the
band of its match's slider, and a slider that has the keyboard focus wears a frame. Run inside
a D-Bus session on a virtual X display (under_xvfb.sh)."""
import sys

import pyatspi

from realwindow import RealWindow, pixels

program, work = sys.argv[1], sys.argv[2]
w = RealWindow(program, work)
HIGHLIGHT = "308CC6"  # the highlight colour of Qt's default palette


def dark(rgb):
    r, g, b = int(rgb[0:2], 16), int(rgb[2:4], 16), int(rgb[4:6], 16)
    return (r + g + b) / 3 < 100


def text_bands(grid):
    """The runs of pixel rows that hold dark (text) pixels, as (first, last) row pairs."""
    rows = [any(dark(p) for p in row) for row in grid]
    bands, start = [], None
    for y, inked in enumerate(rows + [False]):
        if inked and start is None:
            start = y
        elif not inked and start is not None:
            bands.append((start, y - 1))
            start = None
    return bands


def ring_highlight(grid):
    h, wd = len(grid), len(grid[0])
    ring = [grid[1][x] for x in range(1, wd - 1)] + [grid[h - 2][x] for x in range(1, wd - 1)]
    ring += [grid[y][1] for y in range(2, h - 2)] + [grid[y][wd - 2] for y in range(2, h - 2)]
    return sum(p == HIGHLIGHT for p in ring), len(ring)


w.wait_for_window()
w.press("Klar")
w.control(pyatspi.ROLE_LIST, name="Kupong 24")
sliders = [w.extents(w.control(pyatspi.ROLE_SCROLL_BAR, name="Tecken match %d" % m))
           for m in range(1, 14)]
lists = {coupon: w.extents(w.control(pyatspi.ROLE_LIST, name="Kupong %d" % coupon))
         for coupon in (1, 9, 24)}


def coupon_rows():
    """The text rows of the three coupons, once a screenshot shows all 13 in each."""
    shot = w.screenshot("coupons.png")
    # Inside the 1 px frame only.
    rows = {coupon: text_bands(pixels(shot, x + 1, y + 1, width - 2, height - 2))
            for coupon, (x, y, width, height) in lists.items()}
    return all(len(bands) == 13 for bands in rows.values()), rows


rows = w.wait_until("the coupons did not show 13 text rows each", coupon_rows)
for coupon, bands in rows.items():
    x, y, width, height = lists[coupon]
    for match, (first, last) in enumerate(bands, start=1):
        top, bottom = y + 1 + first, y + 1 + last
        _, slider_top, _, slider_height = sliders[match - 1]
        if top < slider_top or bottom >= slider_top + slider_height:
            w.fail("coupon %d row %d spans y %d..%d, outside slider %d at %d..%d" % (
                coupon, match, top, bottom, match, slider_top, slider_top + slider_height - 1))

# "Klar" has the focus after its click; one step back is sign slider 13.
w.key("shift+Tab")


def focus_frame():
    shot = w.screenshot("focus.png")
    focused, ring = ring_highlight(pixels(shot, *sliders[12]))
    return focused == ring, (shot, focused, ring)


shot, _, _ = w.wait_until("the focused slider 13 did not show its whole frame", focus_frame)
unfocused, _ = ring_highlight(pixels(shot, *sliders[11]))
if unfocused != 0:
    w.fail("slider 12 shows a frame without the focus (%d pixels)" % unfocused)

w.quit()
print("PASS: coupon rows stand level with their sliders, and the focused slider wears a frame")
