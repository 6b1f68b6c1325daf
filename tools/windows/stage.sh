#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Gathers what trivane.exe needs into one folder that runs wherever it is copied (there is no
# windeployqt in a cross build), and writes beside it the lists the setup installs and removes.
#   stage.sh STAGE TRIVANE_EXE QT_PREFIX SOURCE_DIR DLL...
# The DLLs beside trivane.exe: the MinGW runtime and the program's own season chart.
set -euo pipefail
stage=$1 exe=$2 qt=$3 source=$4
shift 4

rm -rf "$stage"
mkdir -p "$stage"/{platforms,styles,tls,imageformats,sqldrivers,translations,licenser}
cp "$exe" "$stage/trivane.exe"
for module in Core Gui Widgets Network Sql Charts; do
    cp "$qt/bin/Qt6$module.dll" "$stage/"
done
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
cp "$qt/plugins/tls/qschannelbackend.dll" "$stage/tls/"
cp "$qt/plugins/imageformats/qico.dll" "$stage/imageformats/"
cp "$qt/plugins/sqldrivers/qsqlite.dll" "$stage/sqldrivers/"
cp "$@" "$stage/"
# Debug information is for the build machine; the player gets a third of the size.
x86_64-w64-mingw32-strip --strip-unneeded "$stage"/*.dll "$stage"/*/*.dll "$stage/trivane.exe"
cp "$source/packaging/windows/qt.conf" "$stage/"
cp /usr/share/fonts/truetype/liberation2/LiberationSans-{Regular,Bold}.ttf "$stage/"
cp /usr/share/qt6/translations/qt_sv.qm "$stage/translations/"

# Texts for Notepad: CR LF; the Swedish one as UTF-8 with its mark.
crlf() { sed 's/\r*$/\r/' "$1" > "$2"; }
{ printf '\xef\xbb\xbf'; sed 's/\r*$/\r/' "$source/packaging/windows/LÄSMIG.txt"; } > "$stage/LÄSMIG.txt"
crlf "$source/LICENSE" "$stage/LICENSE.txt"
crlf /usr/share/doc/libqt6core6/copyright "$stage/licenser/Qt.txt"
crlf "$qt/licenser/qt6-charts.copyright" "$stage/licenser/QtCharts.txt"
crlf "$qt/licenser/sqlite3.copyright" "$stage/licenser/SQLite.txt"
crlf /usr/share/doc/fonts-liberation2/copyright "$stage/licenser/LiberationSans.txt"
{ cat /usr/share/doc/gcc-mingw-w64-base/copyright; echo; cat /usr/share/doc/mingw-w64-common/copyright; } \
    > "$stage/licenser/MinGW.tmp"
crlf "$stage/licenser/MinGW.tmp" "$stage/licenser/MinGW.txt"
rm "$stage/licenser/MinGW.tmp"

# Every file and folder by name, for the setup: what it installs is what it removes.
cd "$stage"
{
    find . -mindepth 1 -type d | sort | sed 's|^\./||' | while read -r dir; do
        printf 'CreateDirectory "$INSTDIR\\%s"\n' "${dir//\//\\}"
    done
    find . -type f | sort | sed 's|^\./||' | while read -r file; do
        printf 'File "/oname=%s" "%s"\n' "${file//\//\\}" "$stage/$file"
    done
} > "$stage.install.nsh"
{
    find . -type f | sort | sed 's|^\./||' | while read -r file; do
        printf 'Delete "$INSTDIR\\%s"\n' "${file//\//\\}"
    done
    find . -mindepth 1 -type d | sort -r | sed 's|^\./||' | while read -r dir; do
        printf 'RMDir "$INSTDIR\\%s"\n' "${dir//\//\\}"
    done
} > "$stage.uninstall.nsh"
