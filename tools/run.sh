#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program where there is a screen to show it on, and says how to run it otherwise.
set -euo pipefail
program="$1"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display here (neither DISPLAY nor WAYLAND_DISPLAY is set), so Trivane cannot open its window."
    echo "Run it from a desktop session with 'make run', or under a virtual display:"
    echo "    xvfb-run -a $program"
    exit 0
fi
exec "$program"
