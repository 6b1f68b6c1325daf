#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a check of the real program (play_week.py, screenshot_check.py) under a virtual X
# display, in a D-Bus session of its own for the accessibility bus.
#   under_xvfb.sh SCRIPT PROGRAM
set -euo pipefail

script="$(dirname "$0")/$1"
program=$(readlink -f "$2")
for tool in Xvfb xdotool xprop convert import dbus-run-session; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    echo "SKIP: python3-pyatspi is not installed"
    exit 77
fi

# shellcheck source=../x11session.sh
source "$(dirname "$0")/../x11session.sh"
start_display
dbus-run-session -- /usr/bin/python3 "$script" "$program" "$work"
