#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a fuzz target with clang, libFuzzer, AddressSanitizer and UBSan, and runs it for a
# bounded time (TRIVANE_FUZZ_SECONDS, 20 by default) from real inputs:
#   run.sh BUILD_DIR report    the report reader and the look at a file where the week writes,
#                              seeded with tests/data/reports (refused/: a report saved again as
#                              UTF-8, one cut off, one with a NUL) and tests/data/uploads
#   run.sh BUILD_DIR result    the operator's JSON, seeded with tests/data/operator
#   run.sh BUILD_DIR draw      a week's draw in the operator's JSON, seeded with its answers
#   run.sh BUILD_DIR season    a kept week's record as the season's database holds it, seeded
#                              with tests/data/season
# Skips (77) where clang is missing.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=$1
target=${2:-report}
seconds=${TRIVANE_FUZZ_SECONDS:-20}
if ! command -v clang++ >/dev/null; then
    echo "SKIP: clang++ is not installed"
    exit 77
fi
# The core's sources as the build lists them.
mapfile -t core_sources <"$build_dir/trivane-core-sources.txt"
flags=(-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
    -I"$source_dir/src")
corpus="$build_dir/fuzz/$target-corpus"
mkdir -p "$corpus"
case "$target" in
report)
    sources=("$source_dir/tests/fuzz/ReportReaderFuzz.cpp")
    seeds=("$source_dir"/tests/data/reports/*.txt "$source_dir"/tests/data/reports/refused/*.txt
        "$source_dir"/tests/data/uploads/*.txt)
    max_len=70000
    ;;
result)
    # The JSON is read with Qt in the window layer: its reader is built in, Qt Core linked.
    read -r -a qt <<<"$(pkg-config --cflags --libs Qt6Core)"
    flags+=(-fPIC "${qt[@]}")
    sources=("$source_dir/tests/fuzz/DrawResultFuzz.cpp" "$source_dir/src/app/operator/OperatorJson.cpp"
        "$source_dir/src/app/operator/JsonValues.cpp")
    seeds=("$source_dir"/tests/data/operator/*.json)
    max_len=20000
    ;;
draw)
    read -r -a qt <<<"$(pkg-config --cflags --libs Qt6Core)"
    flags+=(-fPIC "${qt[@]}")
    sources=("$source_dir/tests/fuzz/DrawFuzz.cpp" "$source_dir/src/app/operator/DrawJson.cpp"
        "$source_dir/src/app/operator/JsonValues.cpp")
    seeds=("$source_dir"/tests/data/operator/draw*.json)
    max_len=40000
    ;;
season)
    sources=("$source_dir/tests/fuzz/SeasonRecordFuzz.cpp")
    seeds=("$source_dir"/tests/data/season/*.txt)
    max_len=2000
    ;;
*)
    echo "unknown fuzz target $target"
    exit 2
    ;;
esac
clang++ "${sources[@]}" "${core_sources[@]}" "${flags[@]}" -o "$build_dir/fuzz/$target-fuzz"
cp "${seeds[@]}" "$corpus/"
# A crash fails the test: libFuzzer's own exit code for it, 77, is the one ctest reads as a skip.
"$build_dir/fuzz/$target-fuzz" -max_total_time="$seconds" -max_len="$max_len" \
    -error_exitcode=1 -artifact_prefix="$build_dir/fuzz/$target-" -print_final_stats=1 "$corpus"
