#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The setup in a fresh Wine prefix, once for all users and once for the player alone: "/S"
# installs silently, the Start menu entry and the uninstaller's entry are there, the installed
# program prints its version, and the uninstaller leaves no file and no registry entry behind.
#   check_installer.sh SETUP.exe
set -uo pipefail
setup=$(readlink -f "$1")
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Nothing of Wine's lands in the build machine's own desktop: no menu entries, no file types.
export XDG_DATA_HOME=$work/xdg-data
unset WINEPATH DISPLAY
cleanup() {
    wineserver -k 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Trivane'

mkdir -p "$WINEPREFIX"
wineserver -p >/dev/null 2>&1
wine wineboot --init </dev/null >/dev/null 2>&1 || fail "Wine would not start"
# What the prefix holds before, less Wine's own scratch folders.
files() { (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -path '*/Temp' -prune -o -print | sort); }
files > "$work/before"

registry_value() { # HIVE VALUE: the value under the uninstall key, or nothing
    wine reg query "$1\\$uninstall_key" /v "$2" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$2 *REG_SZ *//p"
}

for mode in AllUsers CurrentUser; do
    hive=HKLM menu='C:\ProgramData\Microsoft\Windows\Start Menu\Programs'
    if [ "$mode" = CurrentUser ]; then
        hive=HKCU menu=$(wine cmd /c 'echo %APPDATA%' 2>/dev/null | tr -d '\r')'\Microsoft\Windows\Start Menu\Programs'
    fi
    wine "$setup" /S "/$mode" </dev/null >/dev/null 2>&1 || fail "$mode: the setup exited $?"
    folder=$(registry_value "$hive" InstallLocation)
    [ -n "$folder" ] || fail "$mode: no uninstaller in the list of programs ($hive)"
    [ "$(registry_value "$hive" DisplayName)" = Trivane ] || fail "$mode: the list of programs does not name Trivane"
    unix_folder=$(winepath -u "$folder" 2>/dev/null)
    [ -f "$unix_folder/trivane.exe" ] && [ -f "$unix_folder/platforms/qwindows.dll" ] ||
        fail "$mode: nothing installed in $folder"
    link=$(winepath -u "$menu\\Trivane.lnk" 2>/dev/null)
    [ -f "$link" ] || fail "$mode: no Start menu entry in $menu"
    # The program writes where it starts: the entry starts in the player's Documents.
    strings -el "$link" | grep -qxF '%USERPROFILE%\Documents' ||
        fail "$mode: the Start menu entry does not start in Documents"
    wine reg query "$hive\\Software\\Classes\\.txt\\OpenWithProgids" /v Trivane.Report >/dev/null 2>&1 ||
        fail "$mode: Trivane is not under \"Öppna med\" for text files"
    if wine reg query "$hive\\Software\\Classes\\.txt" /ve 2>/dev/null | grep -qi trivane; then
        fail "$mode: the setup took .txt over"
    fi
    version=$(wine "$folder\\trivane.exe" --version 2>/dev/null | tr -d '\r')
    [ "$version" = "trivane 1.5" ] || fail "$mode: the installed program printed: $version"

    # The uninstaller copies itself away and returns at once: wait until it is done.
    wine "$folder\\uninstall.exe" /S </dev/null >/dev/null 2>&1 || fail "$mode: the uninstaller exited $?"
    for _ in $(seq 300); do
        [ -e "$unix_folder" ] || [ -n "$(registry_value "$hive" InstallLocation)" ] || break
        sleep 0.1
    done
    [ ! -e "$unix_folder" ] || fail "$mode: the uninstaller left $folder: $(cd "$unix_folder" && find .)"
    [ -z "$(registry_value "$hive" InstallLocation)" ] || fail "$mode: the uninstaller left its entry"
    files > "$work/after"
    diff -u "$work/before" "$work/after" || fail "$mode: the uninstaller left files behind"
    echo "PASS: $mode: installed in $folder, printed \"$version\", removed again"
done

# Wine writes the registry out when its server stops; not one key may name Trivane then.
wineserver -k
wineserver -w
if grep -il trivane "$WINEPREFIX"/*.reg; then
    grep -i -B2 trivane "$WINEPREFIX"/*.reg | head -20
    fail "the registry still names Trivane"
fi
echo "PASS: the setup installs for all users and for one, and leaves nothing behind"
