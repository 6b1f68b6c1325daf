#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the Windows build and its tests need, and only what is missing:
# the MinGW cross compiler, the host Qt's tools the cross-built Qt borrows, Wine to run the
# tests, NSIS for the setup, the host's C compiler and Tcl that make SQLite's one-file source,
# and what the tests drive the program with.
set -euo pipefail

packages=(
    cmake ninja-build make dpkg-dev binutils python3 zip unzip googletest
    g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
    fonts-liberation2
    wine wine64 nsis
    gcc tcl patch
    xvfb xauth xdotool x11-utils openssl
)

exec "$(dirname "$0")/../install-packages.sh" --no-recommends "${packages[@]}"
