#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, checks what it declares and holds, extracts it into a scratch
# folder and starts the extracted program until its window appears.
set -euo pipefail
build=$(readlink -f "$1")
here=$(readlink -f "$(dirname "$0")")
# shellcheck source=../x11session.sh
source "$(dirname "$0")/../x11session.sh"
fail() {
    echo "FAIL: $*"
    exit 1
}

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || {
    cat "$work/cpack.log"
    fail "cpack could not build the package"
}
deb=$(ls "$work"/out/trivane_*.deb)
info=$(dpkg-deb -I "$deb")
echo "$info"
grep -q '^ Package: trivane$' <<<"$info" || fail "wrong package name"
depends=$(sed -n 's/^ Depends: //p' <<<"$info")
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 qt6-qpa-plugins \
    libqt6sql6-sqlite fonts-liberation2; do
    grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/trivane ./usr/share/applications/se.trivane.Trivane.desktop \
    ./usr/share/metainfo/se.trivane.Trivane.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/se.trivane.Trivane.svg \
    ./usr/share/mime/packages/se.trivane.Trivane.xml ./usr/share/man/sv/man1/trivane.1.gz; do
    grep -q " $path\$" <<<"$contents" || fail "the package lacks $path"
done
# The season's chart, loaded when its window opens, in the program's private library folder.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
grep -q " ./usr/lib/$multiarch/trivane/libtrivane_season_chart.so\$" <<<"$contents" ||
    fail "the package lacks the season's chart in /usr/lib/$multiarch/trivane"
if grep -qE 'Test|bench|screenshots' <<<"$contents"; then
    fail "the package carries development programs"
fi

grep -q '^ Maintainer: Trivane developers <trivane@example.org>$' <<<"$info" || fail "wrong maintainer"

# Debian's own checks: not a single error or warning.
allow_root=()
[ "$(id -u)" -eq 0 ] && allow_root=(--allow-root)
verdict=$(lintian "${allow_root[@]}" "$deb" 2>&1) || fail "lintian failed: $verdict"
[ -z "$verdict" ] || fail "lintian says: $verdict"

root="$work/root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/se.trivane.Trivane.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/se.trivane.Trivane.metainfo.xml" >/dev/null ||
    fail "the installed metainfo does not validate"

# One version everywhere: the package's, the program's and the metainfo's release.
version=$(sed -n 's/^ Version: //p' <<<"$info")
[ "$("$root/usr/bin/trivane" --version)" = "trivane $version" ] ||
    fail "trivane --version does not say $version"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/se.trivane.Trivane.metainfo.xml" ||
    fail "the metainfo has no release $version"
grep -q '<project_license>GPL-3.0-or-later</project_license>' \
    "$root/usr/share/metainfo/se.trivane.Trivane.metainfo.xml" || fail "the metainfo lacks the licence"

# Each manual page, the English and the Swedish, renders without a warning, names the files the
# program writes and lists the addresses it asks the operator for.
check_page() {
    local page="$1" name="$2" stamp="$3"
    [ -f "$page" ] || fail "no manual page $page"
    # Each output is read whole before grep -q looks at it: with pipefail, a grep that stops
    # early breaks the writer's pipe and fails the check.
    local name_line lint warnings rendered address item
    name_line=$(lexgrog "$page")
    grep -qF "$name" <<<"$name_line" || fail "lexgrog finds no NAME line in $page: $name_line"
    zcat "$page" >"$work/page.1"
    lint=$(mandoc -T lint -W warning "$work/page.1" 2>&1) || [ -z "$lint" ] || fail "mandoc: $lint"
    [ -z "$lint" ] || fail "mandoc: $lint"
    warnings=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man -l warns on $page: $warnings"
    rendered=$(MANWIDTH=80 LC_ALL=C.UTF-8 man -l "$page" 2>/dev/null)
    grep -qF "Trivane-SvSpE$stamp.txt" <<<"$rendered" ||
        fail "$page does not name the files it writes"
    for item in '~/.config/Trivane/Trivane.conf' '$XDG_CONFIG_HOME/Trivane/Trivane.conf' \
        '%APPDATA%\Trivane\Trivane.ini'; do
        grep -qF "$item" <<<"$rendered" || fail "$page does not name the settings file $item"
    done
    for address in '/draw/1/stryktipset/draws/N/result' \
        '/draw/1/results/datepicker/\?product=stryktipset&year=[^&]+&month=M' \
        '/draw/1/stryktipset/draws' '/draw/1/stryktipset/draws/N'; do
        grep -qxE " {7}$address" <<<"$rendered" || fail "$page does not list $address"
    done
    for item in 'Hämta matcher... (Ctrl+M)' 'Öppna omgångsfil...' 'Egna procent...' \
        'Föreslå tecken... (Ctrl+T)' 'Ångra (Ctrl+Z)' 'Matcherna' 'Mina veckor (Ctrl+H)' \
        'Zooma in' 'Zooma ut' 'Normal storlek' 'Öppna senaste' 'Handbok (F1)'; do
        grep -qF "$item" <<<"$(tr -s ' \n' ' ' <<<"$rendered")" || fail "$page does not mention $item"
    done
    grep -qE '^\.TH TRIVANE 1 [0-9]{4}-[0-9]{2}-[0-9]{2} ' "$work/page.1" ||
        fail "the date of $page is not YYYY-MM-DD"
}
page="$root/usr/share/man/man1/trivane.1.gz"
sv_page="$root/usr/share/man/sv/man1/trivane.1.gz"
check_page "$page" 'trivane - play the U 9-0-80' YYMMDD
check_page "$sv_page" 'trivane - spela det reducerade systemet U 9-0-80' ÅÅMMDD

# The machine-readable copyright, pointing at the system's copy of the licence.
copyright="$root/usr/share/doc/trivane/copyright"
head -n 1 "$copyright" | grep -x -q 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not machine-readable"
grep -q '^License: GPL-3.0+$' "$copyright" || fail "the copyright file names no GPL-3.0+"
grep -q '/usr/share/common-licenses/GPL-3' "$copyright" || fail "the copyright file does not refer to GPL-3"
changelog=$(zcat "$root/usr/share/doc/trivane/changelog.gz")
grep -q "^trivane ($version) " <<<"${changelog%%$'\n'*}" ||
    fail "the changelog does not start with $version"
# gzip -n: no name and no time stamp in any compressed file.
for gz in "$root/usr/share/doc/trivane/changelog.gz" "$page" "$sv_page"; do
    [ "$(od -An -tx1 -j3 -N5 "$gz" | tr -d ' ')" = "0000000000" ] || fail "$gz keeps a name or time"
done

# Start the extracted program in a scratch working folder and wait for its window.
mkdir "$work/run"
cd "$work/run"
start_display
"$root/usr/bin/trivane" >"$work/app.log" 2>&1 &
app=$!
if ! window=$(timeout 180 xdotool search --sync --name '^Trivane ver 1.5' | head -n 1); then
    cat "$work/app.log"
    fail "the extracted program showed no window"
fi
kill -0 "$app" || fail "the extracted program did not keep running"
# Mina veckor (Ctrl+H) loads the season's chart from the package's private library folder.
xdotool windowfocus --sync "$window" key ctrl+h
timeout 60 xdotool search --sync --name '^Trivane – Mina veckor$' >/dev/null ||
    fail "Ctrl+H showed no season window"
# The window is shown once its chart is made.
chart="$root/usr/lib/$multiarch/trivane/libtrivane_season_chart.so"
grep -qF "$chart" "/proc/$app/maps" || fail "the season window did not load $chart"
kill "$app"
wait "$app" 2>/dev/null || true
app=

share="$root/usr/share"
# GLib would add a missing %f itself; other launchers do not.
grep -qx 'Exec=trivane %f' "$share/applications/se.trivane.Trivane.desktop" ||
    fail "the desktop entry does not hand the file to the program with %f"
# The report has a file type of its own, and the desktop offers Trivane for it and, by default,
# for no other text file.
update-desktop-database "$share/applications"
update-mime-database "$share/mime"
# Only the extracted package and the system count: no user's own associations. gio lists only
# entries whose program is on PATH.
mkdir "$work/home"
desktop() {
    HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config" \
        XDG_CONFIG_DIRS="$work/home/etc" PATH="$root/usr/bin:$PATH" XDG_DATA_DIRS="$share:/usr/share" \
        "$@"
}
cp "$here/../data/reports/mixed.txt" "$work/run/Trivane-261219.txt"
printf 'Köp mjölk\r\n' >"$work/run/notes.txt"
type_of() {
    desktop gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}
[ "$(type_of "$work/run/Trivane-261219.txt")" = application/x-trivane-report ] ||
    fail "a saved report is of type $(type_of "$work/run/Trivane-261219.txt")"
offered=$(desktop gio mime application/x-trivane-report)
grep -q '^	se.trivane.Trivane.desktop$' <<<"$offered" ||
    fail "the desktop does not offer Trivane for its reports: $offered"
grep -q "^Default application for .*application/x-trivane-report.*: se.trivane.Trivane.desktop$" \
    <<<"$offered" || fail "Trivane does not open its reports by default: $offered"
notes=$(type_of "$work/run/notes.txt")
[ "$notes" = text/plain ] || fail "notes.txt is of type $notes"
offered=$(desktop gio mime text/plain)
if grep -q 'se.trivane.Trivane.desktop' <<<"$offered"; then
    fail "the desktop offers Trivane for every text file: $offered"
fi
desktop dbus-run-session -- /usr/bin/python3 "$here/open_with.py" "$work/run/Trivane-261219.txt" \
    "$work" || fail "opening the report from the desktop did not show it"
echo "PASS: the package passes lintian, declares its dependencies, holds the program, its manual pages, copyright and desktop files, its program starts, and its reports are of their own file type and open from the desktop"
