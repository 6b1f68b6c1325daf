#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the level coupon rows and the slider focus frame on a screenshot of the real window
# under a virtual X display (screenshot_check.py), in a D-Bus session of its own.
set -euo pipefail

program=$(readlink -f "$1")
for tool in Xvfb xdotool convert import dbus-run-session; do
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
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/screenshot_check.py" "$program" "$work"
