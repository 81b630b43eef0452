#!/usr/bin/env bash
# A run by hand: configures the clang build of the fuzzer in its own build folder when it
# is not there yet, builds the fuzzer and its seeds, and runs it for RUNS inputs.
#   run-fuzz.sh SOURCE_DIR FUZZ_BUILD_DIR RUNS [extra libFuzzer options...]
set -euo pipefail
source_dir="$1"; build_dir="$2"; runs="$3"; shift 3
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    "$source_dir/tests/fuzz/configure-fuzz.sh" "$source_dir" "$build_dir" >/dev/null
fi
cmake --build "$build_dir" -j 4 --target fuzz_jet_open fuzz_jet_open_seeds >/dev/null
exec "$source_dir/tests/fuzz/run-fuzzer.sh" "$source_dir" "$build_dir" "$runs" "$@"
