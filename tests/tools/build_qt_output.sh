#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tools/windows/build-qt.sh prints the Qt prefix alone on standard output, for build.sh takes
# that output as the prefix. Stand-ins for apt-get, apt-cache, dpkg-query, cmake, make, patch
# and SQLite's configure talk on standard output as the real ones do (dpkg-source's
# "extracting" lines, cmake's progress, configure's checks, patch's file names), so any message
# that leaks would show up in what the script prints: once with a fresh cache and once with the
# cache it left.
set -uo pipefail
script=$1
fail() { echo "FAIL: $*"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bin=$work/bin
mkdir -p "$bin"

cat > "$bin/dpkg-query" <<'STUB'
#!/bin/sh
case "$*" in
    *libsqlite3-0*) echo "3.40.1-2" ;;
    *) echo "6.4.2+dfsg-21" ;;
esac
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
# A source folder as dpkg-source leaves it: Debian's patches applied where the source has any.
unpacked() { # FOLDER PATCHED
    echo "dpkg-source: info: extracting ${1%%-[0-9]*} in $1"
    mkdir -p "$1/debian"
    echo "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" > "$1/debian/copyright"
    if [ "$2" = yes ]; then
        echo "dpkg-source: info: applying fix.patch"
        mkdir -p "$1/.pc" "$1/debian/patches"
        echo fix.patch > "$1/.pc/applied-patches"
        printf '# one patch\nfix.patch\n' > "$1/debian/patches/series"
    fi
}
for word in "$@"; do
    case "$word" in
        source) echo "Reading package lists..." ;;
        qt6-base=*) unpacked qt6-base-6.4.2+dfsg yes; exit 0 ;;
        sqlite3=*)
            unpacked sqlite3-3.40.1 yes
            printf '#!/bin/sh\necho "checking for gcc... gcc"\n' > sqlite3-3.40.1/configure
            chmod +x sqlite3-3.40.1/configure
            exit 0 ;;
        qt6-charts=*) unpacked qt6-charts-6.8.2 no; exit 0 ;;
    esac
done
echo "Hit:1 http://deb.example.org/debian bookworm InRelease"
STUB
cat > "$bin/make" <<'STUB'
#!/bin/sh
echo "tclsh tool/mksqlite3c.tcl"
touch sqlite3.c sqlite3.h sqlite3ext.h
STUB
cat > "$bin/patch" <<'STUB'
#!/bin/sh
cat > /dev/null
echo "patching file .cmake.conf"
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
