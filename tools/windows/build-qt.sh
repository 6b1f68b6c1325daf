#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for 64-bit Windows from Debian's own qt6-base source, with Debian's patches, into a
# cache outside the checkout, and prints the prefix. Nothing is built when the cache for these
# flags is there already: the build takes half an hour on two cores.
#   tools/windows/build-qt.sh [JOBS]
set -euo pipefail
# Standard output carries the prefix alone, for the caller to capture; every other message
# (apt-get's, dpkg-source's, cmake's) goes to standard error.
exec 3>&1 1>&2
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
jobs=${1:-$(nproc)}

qt_version=6.4.2
# The host Qt lends moc, rcc, uic and lrelease; it must be the same version as the source.
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
case "$host_version" in
    "$qt_version"+*) ;;
    *) echo "build-qt: the host Qt is $host_version, not $qt_version" >&2; exit 1 ;;
esac

# Bundled third-party code throughout, so the DLLs need nothing but Windows; HTTPS through
# Windows' own TLS (Schannel). Tablet events need wintab, which Debian's tarball leaves out.
qt_flags=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DFEATURE_pkg_config=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_doubleconversion=OFF
    -DFEATURE_system_textmarkdownreader=OFF -DFEATURE_system_libb2=OFF
    -DFEATURE_system_proxies=OFF
    -DFEATURE_schannel=ON -DINPUT_openssl=no
    -DFEATURE_sql=OFF -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
    -DFEATURE_tabletevent=OFF
)
toolchain=$source_dir/cmake/mingw-w64-x86_64.cmake
hash=$( { echo "$qt_version $host_version"; printf '%s\n' "${qt_flags[@]}"; cat "$toolchain"; } \
    | sha256sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/trivane
prefix=$cache/qt-$qt_version-mingw-$hash

if [ -f "$prefix/.complete" ]; then
    echo "$prefix" >&3
    exit 0
fi

work=$cache/qt-$qt_version-mingw-$hash.build
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/apt/parts" "$prefix"

# Debian's source for the same archive and suite the host Qt came from, through a private apt
# configuration, so the machine's own sources stay as they are.
origin=$(apt-cache policy qt6-base-dev | awk '/^ \*\*\*/ { getline; print $2, $3; exit }')
uri=${origin% *}
suite_component=${origin#* }
suite=${suite_component%%/*}
component=${suite_component#*/}
[ -n "$uri" ] && [ -n "$suite" ] || { echo "build-qt: cannot tell where qt6-base-dev came from" >&2; exit 1; }
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $uri $suite $component" \
    > "$work/apt/sources.list"
apt_options=(-o "Dir::Etc::SourceList=$work/apt/sources.list" -o "Dir::Etc::SourceParts=$work/apt/parts"
    -o "Dir::State::Lists=$work/apt/lists" -o "APT::Sandbox::User=root")
apt-get "${apt_options[@]}" update -qq
# dpkg-source unpacks the 3.0 (quilt) source and applies every patch in debian/patches/series.
(cd "$work" && apt-get "${apt_options[@]}" source -qq "qt6-base=$host_version")
src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
applied=$(wc -l < "$src/.pc/applied-patches")
series=$(grep -cv '^\s*\(#\|$\)' "$src/debian/patches/series")
[ "$applied" -eq "$series" ] || { echo "build-qt: $applied of $series Debian patches applied" >&2; exit 1; }

# Qt's qt.toolchain.cmake names the toolchain file Qt was built with; a copy inside the prefix
# keeps the cache usable from any checkout.
cp "$toolchain" "$prefix/mingw-w64-x86_64.cmake"
start=$(date +%s)
cmake -S "$src" -B "$work/build" -G Ninja -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64.cmake" "${qt_flags[@]}" > "$work/configure.log"
configured=$(date +%s)
cmake --build "$work/build" --parallel "$jobs" > "$work/build.log"
cmake --install "$work/build" > "$work/install.log"
end=$(date +%s)
echo "build-qt: configured in $((configured - start)) s, built and installed in $((end - configured)) s with $jobs jobs" >&2
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix" >&3
