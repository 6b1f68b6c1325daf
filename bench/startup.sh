#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up to first paint and peak memory, the real window against a plain Qt window of the
# same size showing one line of text, alternating in one run.
# Usage: bench/startup.sh BUILD_DIR [RUNS]; uses the display it finds, else offscreen.
set -euo pipefail
bench=$(readlink -f "$1/bench")
runs="${2:-30}"
[ -n "${DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The window as it first opens, whatever zoom the user's own settings keep.
export XDG_CONFIG_HOME="$work"
cd "$work"
for _ in $(seq "$runs"); do
    for kind in startup text_window; do
        # Each probe prints its milliseconds to first paint and its peak resident set in KiB.
        "$bench/trivane_${kind}_probe" "$(date +%s%N)" >>"$kind.txt"
    done
done
median() { cut -d' ' -f"$2" "$1" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
t=$(median startup.txt 1)
e=$(median text_window.txt 1)
tm=$(median startup.txt 2)
em=$(median text_window.txt 2)
echo "median over $runs runs, trivane against the text window:"
echo "  launch to first paint: ${t} ms against ${e} ms, ratio $(ratio "$t" "$e")"
echo "  peak resident memory:  ${tm} KiB against ${em} KiB, ratio $(ratio "$tm" "$em")"
