#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for 64-bit Windows from Debian's own qt6-base source, with Debian's patches, into a
# cache outside the checkout, and prints the prefix. Its SQLite driver carries SQLite itself,
# made from Debian's sqlite3 source with Debian's patches (Debian's qtbase leaves out the copy
# Qt bundles). Qt Charts joins it from Debian's qt6-charts source. Nothing is built when the
# cache for these flags is there already: the build takes half an hour on two cores.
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
# The same SQLite as the Linux program's, the same Debian release with the same patches.
sqlite_version=$(dpkg-query -W -f='${source:Version}' libsqlite3-0)
# The archive this builds from serves no source for Debian 12's own qt6-charts (6.4.2-3), so
# Debian 13's is built, made to take qtbase's version (the patch beside this script says how).
charts_version=6.8.2-2
charts_suite=trixie
charts_patch=$here/qtcharts-on-qtbase-6.4.patch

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
    -DFEATURE_sql=ON -DFEATURE_sql_sqlite=ON -DFEATURE_system_sqlite=OFF
    -DFEATURE_sql_odbc=OFF -DFEATURE_sql_psql=OFF -DFEATURE_sql_mysql=OFF -DFEATURE_sql_ibase=OFF
    -DFEATURE_sql_db2=OFF -DFEATURE_sql_oci=OFF
    -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
    -DFEATURE_tabletevent=OFF
)
toolchain=$source_dir/cmake/mingw-w64-x86_64.cmake
charts_flags=(-DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF)
hash=$( {
    echo "$qt_version $host_version sqlite3 $sqlite_version qt6-charts $charts_version"
    printf '%s\n' "${qt_flags[@]}" "${charts_flags[@]}"
    cat "$toolchain" "$charts_patch"
} | sha256sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/trivane
prefix=$cache/qt-$qt_version-mingw-$hash

if [ -f "$prefix/.complete" ]; then
    echo "$prefix" >&3
    exit 0
fi

work=$cache/qt-$qt_version-mingw-$hash.build
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/apt/parts" "$prefix"

# Debian's sources for the same archives and suites the installed packages came from, through a
# private apt configuration, so the machine's own sources stay as they are.
deb_src() {
    local origin uri suite_component suite component
    origin=$(apt-cache policy "$1" | awk '/^ \*\*\*/ { getline; print $2, $3; exit }')
    uri=${origin% *}
    suite_component=${origin#* }
    suite=${suite_component%%/*}
    component=${suite_component#*/}
    [ -n "$uri" ] && [ -n "$suite" ] || { echo "build-qt: cannot tell where $1 came from" >&2; exit 1; }
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $uri ${2:-$suite} $component"
}
{ deb_src qt6-base-dev; deb_src libsqlite3-0; deb_src qt6-base-dev "$charts_suite"; } | sort -u \
    > "$work/apt/sources.list"
apt_options=(-o "Dir::Etc::SourceList=$work/apt/sources.list" -o "Dir::Etc::SourceParts=$work/apt/parts"
    -o "Dir::State::Lists=$work/apt/lists" -o "APT::Sandbox::User=root")
apt-get "${apt_options[@]}" update -qq
# dpkg-source unpacks a 3.0 (quilt) source and applies every patch in debian/patches/series,
# where there is one; prints the folder.
unpack() {
    local name=$1 version=$2 dir applied=0 series=0
    (cd "$work" && apt-get "${apt_options[@]}" source -qq "$name=$version") >&2
    dir=$(find "$work" -maxdepth 1 -type d -name "$name-*" | head -n1)
    [ -n "$dir" ] || { echo "build-qt: no source folder for $name" >&2; exit 1; }
    if [ -f "$dir/debian/patches/series" ]; then
        applied=$(wc -l < "$dir/.pc/applied-patches")
        series=$(grep -cv '^\s*\(#\|$\)' "$dir/debian/patches/series")
    fi
    [ "$applied" -eq "$series" ] || { echo "build-qt: $applied of $series Debian patches applied to $name" >&2; exit 1; }
    echo "$dir"
}
src=$(unpack qt6-base "$host_version")
sqlite_src=$(unpack sqlite3 "$sqlite_version")
charts_src=$(unpack qt6-charts "$charts_version")
(cd "$charts_src" && patch -p1 --forward --quiet < "$charts_patch")

# SQLite's one-file form, made by its own build on this machine, where Qt's SQLite driver
# looks for its bundled copy.
start=$(date +%s)
mkdir "$work/sqlite"
(cd "$work/sqlite" && "$sqlite_src/configure" --quiet && make -s sqlite3.c)
mkdir -p "$src/src/3rdparty/sqlite"
cp "$work/sqlite/sqlite3.c" "$work/sqlite/sqlite3.h" "$work/sqlite/sqlite3ext.h" "$src/src/3rdparty/sqlite/"
echo "build-qt: SQLite $sqlite_version made in $(($(date +%s) - start)) s" >&2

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
echo "build-qt: qtbase configured in $((configured - start)) s, built and installed in $((end - configured)) s with $jobs jobs" >&2

# Qt Charts as Qt builds a module of its own: against the installed qtbase, into its prefix.
start=$(date +%s)
cmake -S "$charts_src" -B "$work/charts" -G Ninja -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/lib/cmake/Qt6/qt.toolchain.cmake" "${charts_flags[@]}" \
    > "$work/charts-configure.log"
cmake --build "$work/charts" --parallel "$jobs" > "$work/charts-build.log"
cmake --install "$work/charts" > "$work/charts-install.log"
# The zip carries the licences of what Qt for Windows is built from beyond qtbase.
mkdir -p "$prefix/licenser"
cp "$charts_src/debian/copyright" "$prefix/licenser/qt6-charts.copyright"
cp "$sqlite_src/debian/copyright" "$prefix/licenser/sqlite3.copyright"
echo "build-qt: Qt Charts built and installed in $(($(date +%s) - start)) s with $jobs jobs" >&2
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix" >&3
