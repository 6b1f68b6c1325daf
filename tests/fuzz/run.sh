#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the report reader's fuzz target with clang, libFuzzer, AddressSanitizer and UBSan, and
# runs it for a bounded time (TRIVANE_FUZZ_SECONDS, 20 by default) from the real reports in
# tests/data/reports. Skips (77) where clang is missing.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=$1
seconds=${TRIVANE_FUZZ_SECONDS:-20}
if ! command -v clang++ >/dev/null; then
    echo "SKIP: clang++ is not installed"
    exit 77
fi
mkdir -p "$build_dir/fuzz/corpus"
core_sources=$(sed -n 's|^    \([a-z]*/[A-Za-z0-9]*\.cpp\)$|'"$source_dir"'/src/core/\1|p' \
    "$source_dir/src/core/CMakeLists.txt")
# shellcheck disable=SC2086
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -I"$source_dir/src" "$source_dir/tests/fuzz/ReportReaderFuzz.cpp" $core_sources \
    -o "$build_dir/fuzz/report_reader_fuzz"
cp "$source_dir"/tests/data/reports/*.txt "$build_dir/fuzz/corpus/"
"$build_dir/fuzz/report_reader_fuzz" -max_total_time="$seconds" -max_len=70000 \
    -print_final_stats=1 "$build_dir/fuzz/corpus"
