#!/usr/bin/env bash
# Zyklomat for Windows, cross-built on this Debian machine and tested under Wine. Leaves in
# build-windows/paket (or $ZYKLOMAT_WINDOWS_BUILD/paket):
#   zyklomat-VERSION-setup.exe     installs for the current user, without administrator rights
#   zyklomat-VERSION-portabel.zip  the same program folder, to run from a USB stick
# The first run builds Qt for Windows from Debian's sources (25 minutes on two cores, see
# scripts/windows-qt.sh); later runs take it from ~/.cache/zyklomat.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS
bash scripts/abhaengigkeiten.sh windows
bau="${ZYKLOMAT_WINDOWS_BUILD:-build-windows}"
mkdir -p "$bau"
bau="$(cd "$bau" && pwd)"

qt="$(bash scripts/windows-qt.sh | tail -n 1)"
# Qt's German texts, which do not depend on the platform, where the tests' Qt looks for
# them (the program folder gets its own copy).
install -D -m 644 /usr/share/qt6/translations/qtbase_de.qm "$qt/translations/qtbase_de.qm"

zwischenspeicher=()
if command -v ccache >/dev/null; then
  zwischenspeicher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

# This machine's build renders the icon, and its zyklomat-suche is what the Windows one
# must match byte for byte.
cmake -S . -B "$bau/linux" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZYKLOMAT_TESTS=OFF \
  -DZYKLOMAT_BENCH=OFF "${zwischenspeicher[@]}" >/dev/null
cmake --build "$bau/linux" -j2 --target zyklomat-suche zyklomat-symbolbild

cmake -S . -B "$bau/bau" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZYKLOMAT_BENCH=OFF \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DZYKLOMAT_SYMBOLBILD="$bau/linux/data/zyklomat-symbolbild" \
  -DZYKLOMAT_LINUX_SUCHE="$bau/linux/src/app/zyklomat-suche" \
  -DZYKLOMAT_WINDOWS_PAKET="$bau/paket" "${zwischenspeicher[@]}" >/dev/null
cmake --build "$bau/bau" -j2

# The program folder, as the zip holds it and the installer copies it.
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$bau/bau/CMakeCache.txt")"
ordner="$bau/Zyklomat"
rm -rf "$ordner" "$bau/paket"
cmake --install "$bau/bau" --prefix "$ordner" --strip >/dev/null
mkdir -p "$bau/paket"
(cd "$bau" && zip -q -r -X "paket/zyklomat-$version-portabel.zip" Zyklomat)

# The uninstaller removes the installed files by name, then the folders left empty,
# the deepest first.
liste="$bau/bau/deinstallation.nsh"
(
  cd "$ordner"
  find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|    Delete "$INSTDIR\\&"|'
  find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|    RMDir "$INSTDIR\\&"|'
) >"$liste"
teile=(${version//./ } 0 0 0)
makensis -V2 -DVERSION="$version" -DVERSION4="${teile[0]}.${teile[1]}.${teile[2]}.${teile[3]}" \
  -DQUELLE="$ordner" -DSYMBOL="$bau/bau/data/symbol/zyklomat.ico" -DDATEILISTE="$liste" \
  -DAUSGABE="$bau/paket/zyklomat-$version-setup.exe" data/windows/zyklomat.nsi

# Every test that needs no window manager, through Wine: the libraries', the windows'
# offscreen, the Windows file code's, zyklomat-suche against this machine's, and the
# installer's round trip. They share one Wine server (tests/windows/weinserver.sh).
ctest --test-dir "$bau/bau" -LE fensterverwaltung -j2 --output-on-failure

echo "Windows-Paket nach $(((SECONDS - start) / 60)) min:"
ls -l "$bau/paket"
