#!/usr/bin/env bash
# Builds the graph-file fuzz target with clang (libFuzzer, AddressSanitizer, UBSan)
# and runs it for the given number of seconds (default 30).
#   scripts/fuzzen.sh [sekunden]
# The build folder is build-fuzz (or $ZYKLOMAT_FUZZ_BUILD). New inputs the run finds
# go into the build folder, never into fuzz/korpus; a crashing input is kept there
# as crash-* and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden="${1:-30}"
bau="${ZYKLOMAT_FUZZ_BUILD:-build-fuzz}"

cmake -S . -B "$bau" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++ -DZYKLOMAT_FUZZ=ON \
      -DZYKLOMAT_TESTS=OFF -DZYKLOMAT_BENCH=OFF >/dev/null
cmake --build "$bau" --target graphdatei_fuzzer

arbeitskorpus="$bau/fuzz-korpus"
mkdir -p "$arbeitskorpus" "$bau/fuzz-funde"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  "$bau/fuzz/graphdatei_fuzzer" -max_total_time="$sekunden" -print_final_stats=1 \
    -dict=fuzz/egr.dict -artifact_prefix="$bau/fuzz-funde/" \
    "$arbeitskorpus" fuzz/korpus
