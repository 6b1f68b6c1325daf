#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tools/windows/build-qt.sh prints the Qt prefix alone on standard output, for build.sh takes
# that output as the prefix. Stand-ins for apt-get, apt-cache, dpkg-query and cmake talk on
# standard output as the real ones do (dpkg-source's "extracting" lines, cmake's progress), so
# any message that leaks would show up in what the script prints: once with a fresh cache and
# once with the cache it left.
set -uo pipefail
script=$1
fail() { echo "FAIL: $*"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bin=$work/bin
mkdir -p "$bin"

cat > "$bin/dpkg-query" <<'STUB'
#!/bin/sh
echo "6.4.2+dfsg-21"
STUB
cat > "$bin/apt-cache" <<'STUB'
#!/bin/sh
cat <<'POLICY'
qt6-base-dev:
  Installed: 6.4.2+dfsg-21
  Candidate: 6.4.2+dfsg-21
  Version table:
 *** 6.4.2+dfsg-21 500
        500 http://deb.example.org/debian bookworm/main amd64 Packages
        100 /var/lib/dpkg/status
POLICY
STUB
cat > "$bin/apt-get" <<'STUB'
#!/bin/sh
for word in "$@"; do
    if [ "$word" = source ]; then
        echo "Reading package lists..."
        echo "dpkg-source: info: extracting qt6-base in qt6-base-6.4.2+dfsg"
        echo "dpkg-source: info: applying fix.patch"
        mkdir -p qt6-base-6.4.2+dfsg/.pc qt6-base-6.4.2+dfsg/debian/patches
        echo fix.patch > qt6-base-6.4.2+dfsg/.pc/applied-patches
        printf '# one patch\nfix.patch\n' > qt6-base-6.4.2+dfsg/debian/patches/series
        exit 0
    fi
done
echo "Hit:1 http://deb.example.org/debian bookworm InRelease"
STUB
cat > "$bin/cmake" <<'STUB'
#!/bin/sh
echo "-- cmake says: $*"
STUB
chmod +x "$bin"/*

export PATH=$bin:$PATH XDG_CACHE_HOME=$work/cache
for run in fresh cached; do
    out=$(bash "$script" 2 2>"$work/stderr") || fail "$run run exited $?: $(cat "$work/stderr")"
    [[ $out =~ ^$XDG_CACHE_HOME/trivane/qt-6\.4\.2-mingw-[0-9a-f]{12}$ ]] ||
        fail "$run run printed more than the prefix: $out"
    [ -f "$out/.complete" ] || fail "$run run printed $out, which is not a finished prefix"
done
echo "PASS: the prefix alone on standard output, fresh and cached"
