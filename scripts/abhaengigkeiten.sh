#!/usr/bin/env bash
# Installs what building, running and testing Zyklomat needs, from Debian's packages.
# Does nothing when everything is already there. Needs root (or sudo) only when something is missing.
set -euo pipefail

pakete=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  fonts-dejavu-core
  clang clang-format libclang-rt-dev
  xvfb xauth imagemagick locales
)

fehlend=()
for p in "${pakete[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    fehlend+=("$p")
  fi
done

als_root=()
if [ "$(id -u)" -ne 0 ]; then
  als_root=(sudo)
fi

if [ "${#fehlend[@]}" -gt 0 ]; then
  echo "Installiere: ${fehlend[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${als_root[@]}" apt-get update -qq
  "${als_root[@]}" apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
fi

# The tests check that numbers are read and written alike under a German locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  "${als_root[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8 || true
fi
