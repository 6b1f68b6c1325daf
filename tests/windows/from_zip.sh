#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows test program from the unpacked zip, beside trivane.exe, with no way to the Qt
# it was built with: a DLL or plugin the program needs and the zip leaves out fails the test.
# Only QtTest and the offscreen platform, which the program itself never needs, join it.
#   from_zip.sh ZIP QT_PREFIX TEST_PROGRAM WINE_RUN WINEPREFIX
set -euo pipefail
zip=$1 qt=$2 program=$3 wine_run=$4 prefix=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

unzip -q "$zip" -d "$work"
folder=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'Trivane-*')
[ -f "$folder/trivane.exe" ] || { echo "FAIL: no trivane.exe in $zip"; exit 1; }
cp "$program" "$qt/bin/Qt6Test.dll" "$folder/"
cp "$qt/plugins/platforms/qoffscreen.dll" "$folder/platforms/"
unset QT_PLUGIN_PATH WINEPATH
export QT_QPA_PLATFORM=offscreen
exec "$wine_run" "$prefix" "" "$folder/$(basename "$program")"
