#!/usr/bin/env bash
# Runs the built libFuzzer target for a fixed number of inputs from a fixed seed, starting
# from small real files. The inputs it finds go to FUZZ_CORPUS when that is set (a longer
# run by hand keeps them there); otherwise to a fresh folder, so that every run of the
# suite tests the same inputs.
#   run-fuzzer.sh SOURCE_DIR FUZZ_BUILD_DIR RUNS [extra libFuzzer options...]
set -euo pipefail
source_dir="$1"; build_dir="$2"; runs="$3"; shift 3
if [ -n "${FUZZ_CORPUS:-}" ]; then
    corpus="$FUZZ_CORPUS"
    mkdir -p "$corpus"
else
    corpus="$(mktemp -d "$build_dir/fuzz-corpus.XXXXXX")"
    trap 'rm -rf "$corpus"' EXIT
fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$source_dir/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# libmdb reports what it finds odd on standard error; only libFuzzer's own lines are kept.
"$build_dir/fuzz_jet_open" -runs="$runs" -seed=1 -timeout=10 -rss_limit_mb=4096 -max_len=200000 \
    -artifact_prefix="$build_dir/" "$@" "$corpus" "$build_dir/fuzz-seeds" 2>&1 \
    | grep -E '^(#[0-9]+|INFO|==|SUMMARY|Done|artifact|Test unit|\s+#|ERROR|.*(Sanitizer|timeout|crash|deadly|leak))' || true
test "${PIPESTATUS[0]}" -eq 0
