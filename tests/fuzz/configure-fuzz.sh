#!/usr/bin/env bash
# Configures the clang build that holds the fuzzer and its test, nothing else of the suite.
#   configure-fuzz.sh SOURCE_DIR FUZZ_BUILD_DIR
set -euo pipefail
CC=clang CXX=clang++ cmake -S "$1" -B "$2" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVENOR_FUZZ=ON
