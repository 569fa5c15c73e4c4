#!/usr/bin/env bash
# Installs what is missing, builds once and runs every test: the check to run after a change.
#   bash scripts/testen.sh
# The full check, which CI runs, adds the formatting, clang-tidy beside the Windows pass
# (every source compiled with MinGW-w64, syntax only), the file tests as an unprivileged
# user, a second build with AddressSanitizer and UndefinedBehaviorSanitizer and its tests,
# and a short fuzz run of the graph-file reader:
#   bash scripts/testen.sh --alles
set -euo pipefail
cd "$(dirname "$0")/.."
alles=0
case "${1:-}" in
  "") ;;
  --alles) alles=1 ;;
  *) echo "Aufruf: scripts/testen.sh [--alles]" >&2; exit 2 ;;
esac
bash scripts/abhaengigkeiten.sh testen

# A compiler cache, where one is installed, makes the second build of a file nearly free.
beschleuniger=()
if command -v ccache >/dev/null; then
  beschleuniger=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

if [ "$alles" -eq 1 ]; then
  echo "== Formatierung"
  git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
fi

echo "== Tests"
# The benchmarks are built by the full check only: the quick one builds what the tests run.
bench=OFF
if [ "$alles" -eq 1 ]; then
  bench=ON
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZYKLOMAT_BENCH="$bench" \
      "${beschleuniger[@]}" >/dev/null
cmake --build build
(cd build && ctest --output-on-failure -j2)

if [ "$alles" -eq 0 ]; then
  exit 0
fi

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

echo "== clang-tidy (src/, Regeln in .clang-tidy) und Windows (jede Datei unter src/ mit MinGW-w64, nur Syntax)"
windows_log="$(mktemp)"
cmake -DBAU=build -DQUELLEN=src -P scripts/windowspruefung.cmake >"$windows_log" 2>&1 &
windows=$!
tidy=0
run-clang-tidy -p build -j2 -quiet "^$PWD/src/" || tidy=$?
windows_status=0
wait "$windows" || windows_status=$?
cat "$windows_log"
rm -f "$windows_log"
if [ "$tidy" -ne 0 ] || [ "$windows_status" -ne 0 ]; then
  echo "clang-tidy: Status $tidy, Windows: Status $windows_status" >&2
  exit 1
fi

echo "== Tests mit Sanitizern"
cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZYKLOMAT_SANITIZER=ON \
      -DZYKLOMAT_BENCH=OFF "${beschleuniger[@]}" >/dev/null
cmake --build build-san
# The tests under a window manager (label fensterverwaltung) ran in the normal build: they
# watch the X server and openbox, whose libraries are not built for the sanitizers.
(cd build-san && ASAN_OPTIONS=detect_leaks=1 \
   LSAN_OPTIONS="suppressions=$PWD/../scripts/lsan.supp" \
   UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j2 \
   -LE fensterverwaltung)

echo "== Fuzzing (Graphdateien, 60 s, mit Sanitizern)"
bash scripts/fuzzen.sh 60
