#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds and runs every test:
# once in the normal build, once with AddressSanitizer and UndefinedBehaviorSanitizer;
# between the two, every source compiles for Windows (syntax only) and clang-tidy checks
# the sources against the normal build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/abhaengigkeiten.sh testen

echo "== Formatierung"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

echo "== Tests"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
(cd build && ctest --output-on-failure -j2)

# Root writes through permission bits, so the tests of read-only files and folders skip
# as root. Run the file tests once more as nobody, from a copy nobody may read.
if [ "$(id -u)" -eq 0 ]; then
  echo "== Dateitests als Benutzer nobody"
  ohne_rechte="$(mktemp -d)"
  cp build/tests/files/tst_graphdatei "$ohne_rechte/"
  chmod 755 "$ohne_rechte"
  (cd "$ohne_rechte" && setpriv --reuid=nobody --regid=nogroup --clear-groups \
     env HOME="$ohne_rechte" TMPDIR=/tmp ./tst_graphdatei)
  rm -rf "$ohne_rechte"
fi

echo "== Windows: jede Datei unter src/ mit MinGW-w64 übersetzt (nur Syntax)"
cmake -DBAU=build -DQUELLEN=src -P scripts/windowspruefung.cmake

echo "== clang-tidy (src/, Regeln in .clang-tidy)"
run-clang-tidy -p build -j2 -quiet "^$PWD/src/"

echo "== Tests mit Sanitizern"
cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZYKLOMAT_SANITIZER=ON \
      -DZYKLOMAT_BENCH=OFF >/dev/null
cmake --build build-san
# The tests under a window manager (label fensterverwaltung) ran in the normal build: they
# watch the X server and openbox, whose libraries are not built for the sanitizers.
(cd build-san && ASAN_OPTIONS=detect_leaks=1 \
   LSAN_OPTIONS="suppressions=$PWD/../scripts/lsan.supp" \
   UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j2 \
   -LE fensterverwaltung)

echo "== Fuzzing (Graphdateien, 60 s, mit Sanitizern)"
bash scripts/fuzzen.sh 60
