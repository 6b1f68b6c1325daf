#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the Windows build's tests under Wine:
#   tools/windows/test.sh BUILD_DIR [JOBS]
# One Wine server for the whole run, started first and stopped last: servers that come and go
# between tests make runs flake ("recvmsg: Connection reset by peer"). The prefix is booted
# before any test, so Wine's own services do not hold a test's output open, and its desktop is
# made once and held until the end (tests/windows/hold_desktop.cpp).
set -euo pipefail
build=$(readlink -f "$1")
jobs=${2:-$(nproc)}
export WINEPREFIX=$build/wine
here=$(cd "$(dirname "$0")" && pwd)

mkdir -p "$WINEPREFIX"
wineserver -p >/dev/null 2>&1
trap 'wineserver -k || true' EXIT
"$here/wine-run.sh" "$WINEPREFIX" "" wineboot --init </dev/null >/dev/null 2>&1
coproc holder { "$here/wine-run.sh" "$WINEPREFIX" "" "$build/hold_desktop.exe" </dev/null 2>&1; }
ready=
read -r -t 300 ready <&"${holder[0]}" || true
if [ "${ready%$'\r'}" != ready ]; then
    echo "windows: Wine's desktop would not start: ${ready:-no answer in 300 s}" >&2
    exit 1
fi
cd "$build"
ctest --output-on-failure -j"$jobs"
