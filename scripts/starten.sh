#!/usr/bin/env bash
# Installs what is missing, builds Zyklomat and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/abhaengigkeiten.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target zyklomat
exec build/src/app/zyklomat "$@"
