#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up to first paint, the real window against an empty one, alternating in one run.
# Usage: bench/startup.sh BUILD_DIR [RUNS]; uses the display it finds, else offscreen.
set -euo pipefail
probe=$(readlink -f "$1/bench/trivane_startup_probe")
runs="${2:-30}"
[ -n "${DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The window as it first opens, whatever zoom the user's own settings keep.
export XDG_CONFIG_HOME="$work"
cd "$work"
for _ in $(seq "$runs"); do
    for kind in trivane empty; do
        "$probe" "$kind" "$(date +%s%N)" >>"$kind.txt"
    done
done
median() { sort -n "$1" | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
t=$(median trivane.txt)
e=$(median empty.txt)
echo "median launch to first paint over $runs runs: trivane ${t} ms, empty window ${e} ms, ratio $(awk -v t="$t" -v e="$e" 'BEGIN {printf "%.2f", t / e}')"
