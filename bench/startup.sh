#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up to the first paint event and to the end of the first frame, and peak memory, the real
# window against a plain Qt window of the same size showing one line of text, alternating in one
# run.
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
        # Each probe prints its milliseconds to the first paint event and to the end of the first
        # frame, then its peak resident set in KiB.
        "$bench/trivane_${kind}_probe" "$(date +%s%N)" >>"$kind.txt"
    done
done
median() { cut -d' ' -f"$2" "$1" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
echo "median over $runs runs, trivane against the text window:"
line() {
    local t e
    t=$(median startup.txt "$2")
    e=$(median text_window.txt "$2")
    printf '  %-24s %s %s against %s %s, ratio %s\n' "$1:" "$t" "$3" "$e" "$3" "$(ratio "$t" "$e")"
}
line "first paint event" 1 ms
line "first frame drawn" 2 ms
line "peak resident memory" 3 KiB
