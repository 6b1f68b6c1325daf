#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The menu entry and the software-centre description pass the freedesktop validators, and the
# report's file type builds into a MIME database without a complaint.
set -euo pipefail
data="$1" # and $2: the build folder, with the metainfo made from its template
desktop-file-validate "$data/se.trivane.Trivane.desktop"
appstreamcli validate --no-net "$2/se.trivane.Trivane.metainfo.xml"
mime=$(mktemp -d)
trap 'rm -rf "$mime"' EXIT
mkdir "$mime/packages"
cp "$data/se.trivane.Trivane.xml" "$mime/packages/"
# update-mime-database says what it skips but exits 0 all the same.
complaints=$(update-mime-database "$mime" 2>&1 | grep -v -e 'is not in the search path' \
    -e '^set by the XDG' -e '^environment variables' -e '^be able to find it' \
    -e '^directories currently searched' -e '^- ' -e '^$' || true)
[ -z "$complaints" ] || {
    echo "FAIL: update-mime-database: $complaints"
    exit 1
}
grep -qx 'application/x-trivane-report text/plain' "$mime/subclasses" || {
    echo "FAIL: the report's file type is no kind of text/plain"
    exit 1
}
echo "PASS: desktop entry, metainfo and the report's file type are valid"
