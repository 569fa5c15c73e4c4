#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds and runs every test:
# once in the normal build, once with AddressSanitizer and UndefinedBehaviorSanitizer;
# between the two, clang-tidy checks the sources against the normal build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/abhaengigkeiten.sh

echo "== Formatierung"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

echo "== Tests"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
(cd build && ctest --output-on-failure -j2)

echo "== clang-tidy (src/, Regeln in .clang-tidy)"
run-clang-tidy -p build -j2 -quiet "^$PWD/src/"

echo "== Tests mit Sanitizern"
cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZYKLOMAT_SANITIZER=ON \
      -DZYKLOMAT_BENCH=OFF >/dev/null
cmake --build build-san
(cd build-san && ASAN_OPTIONS=detect_leaks=1 \
   LSAN_OPTIONS="suppressions=$PWD/../scripts/lsan.supp" \
   UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j2)

echo "== Fuzzing (Graphdateien, 60 s, mit Sanitizern)"
bash scripts/fuzzen.sh 60
