#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a check of the Windows program under Wine on a virtual X display.
#   under_wine_xvfb.sh SCRIPT ARGUMENTS...
set -euo pipefail
script="$(dirname "$0")/$1"
shift
for tool in Xvfb xdotool import wine wineserver; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done
if [ "$script" = "$(dirname "$0")/play_week_wine.py" ] && [ ! -x "${2:-}" ]; then
    echo "SKIP: no Linux program to compare with (configure with TRIVANE_LINUX_PROGRAM)"
    exit 77
fi
# shellcheck source=../x11session.sh
source "$(dirname "$0")/../x11session.sh"
start_display
/usr/bin/python3 "$script" "$@" "$work"
