#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages the build, the program and its tests need; only the missing ones are
# installed.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-qpa-plugins libgl-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libqt6sql6-sqlite qt6-charts-dev
    libgtest-dev libbenchmark-dev
    xvfb xauth x11-utils xdotool imagemagick fonts-dejavu-core fonts-liberation2
    desktop-file-utils appstream dpkg-dev libglib2.0-bin
    clang-format
    lintian mandoc man-db
    at-spi2-core python3-pyatspi dbus
    clang
)

exec "$(dirname "$0")/install-packages.sh" "${packages[@]}"
