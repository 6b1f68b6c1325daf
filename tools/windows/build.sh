#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `make windows`: Qt for Windows (built once into the cache), Trivane cross-built with it into
# build-windows, its tests under Wine, and the zip and the setup.
#   tools/windows/build.sh [JOBS] [LINUX_PROGRAM]
# LINUX_PROGRAM, the Linux trivane, writes the report the Windows one must match.
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=${1:-$(nproc)}
linux_program=${2:-build/src/app/trivane}
build=build-windows

time_of() { local start=$SECONDS; "$@"; echo "windows: $* took $((SECONDS - start)) s" >&2; }

time_of tools/windows/install-deps.sh
start=$SECONDS
qt=$(tools/windows/build-qt.sh "$jobs")
echo "windows: Qt for Windows ready in $((SECONDS - start)) s: $qt" >&2

# The host's lrelease translates; the cross-built Qt has no tools of its own.
time_of cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQt6LinguistTools_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6LinguistTools \
    -DTRIVANE_WERROR=ON -DTRIVANE_BENCHMARKS=OFF \
    -DTRIVANE_LINUX_PROGRAM="$(readlink -f "$linux_program")"
time_of cmake --build "$build" --parallel "$jobs"
time_of tools/windows/test.sh "$build" "$jobs"
ls -l "$build"/Trivane-*-windows-x64.zip "$build"/Trivane-*-setup.exe
