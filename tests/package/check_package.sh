#!/usr/bin/env bash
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
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 qt6-qpa-plugins; do
    grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/trivane ./usr/share/applications/se.trivane.Trivane.desktop \
    ./usr/share/metainfo/se.trivane.Trivane.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/se.trivane.Trivane.svg; do
    grep -q " $path\$" <<<"$contents" || fail "the package lacks $path"
done
if grep -qE 'Test|bench|screenshots' <<<"$contents"; then
    fail "the package carries development programs"
fi

root="$work/root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/se.trivane.Trivane.desktop"

# Start the extracted program in a scratch working folder and wait for its window.
mkdir "$work/run"
cd "$work/run"
start_display
"$root/usr/bin/trivane" >"$work/app.log" 2>&1 &
app=$!
if ! timeout 20 xdotool search --sync --name '^Trivane ver 1.5' >/dev/null; then
    cat "$work/app.log"
    fail "the extracted program showed no window"
fi
kill -0 "$app" || fail "the extracted program did not keep running"
kill "$app"
wait "$app" 2>/dev/null || true
app=

share="$root/usr/share"
# GLib would add a missing %f itself; other launchers do not.
grep -qx 'Exec=trivane %f' "$share/applications/se.trivane.Trivane.desktop" ||
    fail "the desktop entry does not hand the file to the program with %f"
# The desktop offers it for text files, and "Open with" hands it the file through %f.
update-desktop-database "$share/applications"
# gio lists only entries whose program is on PATH.
PATH="$root/usr/bin:$PATH" XDG_DATA_DIRS="$share:/usr/share" gio mime text/plain |
    grep -q '^	se.trivane.Trivane.desktop$' ||
    fail "the desktop does not offer Trivane for text/plain"
cp "$here/../data/reports/mixed.txt" "$work/run/Trivane-261219.txt"
PATH="$root/usr/bin:$PATH" XDG_DATA_DIRS="$share:/usr/share" dbus-run-session -- \
    /usr/bin/python3 "$here/open_with.py" "$share/applications/se.trivane.Trivane.desktop" \
    "$work/run/Trivane-261219.txt" "$work" || fail "\"Open with\" did not open the report"
echo "PASS: the package declares its dependencies, holds the program and its desktop files, its program starts and opens a report from \"Open with\""
