#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line without any display: help and version print and exit 0, also after Qt's own
# options; an unknown option (named as typed) or two files exit non-zero with a message on
# standard error and no window.
set -uo pipefail
program=$1
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
fail() { echo "FAIL: $*"; exit 1; }
# Each as the help lists it, short and long.
for option in --help -h; do
    out=$("$program" "$option") || fail "$option exited $?"
    grep -q '^Användning: trivane \[flaggor\] \[FIL\]$' <<<"$out" || fail "$option printed: $out"
done
for option in --version -v; do
    out=$("$program" "$option") || fail "$option exited $?"
    [ "$out" = "trivane 1.5" ] || fail "$option printed: $out"
done
err=$("$program" --bogus 2>&1 >/dev/null) && fail "--bogus exited 0"
[ "$err" = $'trivane: okänd flagga: --bogus\nSe trivane --help.' ] || fail "--bogus said: $err"
err=$("$program" -bogus=1 2>&1 >/dev/null) && fail "-bogus=1 exited 0"
[ "$err" = $'trivane: okänd flagga: -bogus\nSe trivane --help.' ] || fail "-bogus=1 said: $err"
# Qt's own single-dash options are let through, with their values.
out=$("$program" -platform offscreen -display :1 -reverse --version) ||
    fail "Qt's options exited $?"
[ "$out" = "trivane 1.5" ] || fail "Qt's options and --version printed: $out"
err=$("$program" a.txt b.txt 2>&1 >/dev/null) && fail "two files exited 0"
grep -q 'högst en fil' <<<"$err" || fail "two files said: $err"
echo "PASS: help, version and refusals, with no display"
