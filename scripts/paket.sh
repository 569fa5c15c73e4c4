#!/usr/bin/env bash
# Builds the Debian package of Zyklomat in the folder build-paket (or $ZYKLOMAT_PAKET_BUILD)
# and prints its path. Install it with:  sudo apt install ./build-paket/zyklomat_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/abhaengigkeiten.sh paket
bau="${ZYKLOMAT_PAKET_BUILD:-build-paket}"

cmake -S . -B "$bau" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DZYKLOMAT_TESTS=OFF -DZYKLOMAT_BENCH=OFF >/dev/null
cmake --build "$bau"
(cd "$bau" && cpack -G DEB >/dev/null)
ls "$PWD/$bau"/zyklomat_*.deb
