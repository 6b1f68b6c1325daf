#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program of the build under Wine, the way CTest runs a cross-built test:
#   wine-run.sh WINEPREFIX DLL_DIRS PROGRAM [ARGUMENTS...]
# DLL_DIRS (separated by ':') are where Windows finds the Qt and MinGW DLLs. Wine drops every
# variable named QT_*, so each one is passed on as WINEQT_*, which Wine turns back.
set -euo pipefail
export WINEPREFIX=$1
dll_dirs=$2
shift 2

export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko download prompts in a fresh prefix, and no menu entries or file types
# written into the build machine's own desktop.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}
export XDG_DATA_HOME=$WINEPREFIX/xdg-data
winepath=
IFS=: read -r -a dirs <<<"$dll_dirs"
for dir in "${dirs[@]}"; do
    winepath+="Z:${dir//\//\\};"
done
export WINEPATH="$winepath${WINEPATH:-}"
# QtTest logs through OutputDebugString unless told to use standard error; the offscreen
# platform reads its fonts from a folder, here Liberation Sans, the form's face.
export QT_FORCE_STDERR_LOGGING=1
export QT_QPA_FONTDIR=${QT_QPA_FONTDIR:-Z:/usr/share/fonts/truetype/liberation2}
while IFS= read -r name; do
    export "WINE$name=${!name}"
done < <(compgen -e | grep '^QT_')
exec wine "$@"
