#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (MinGW-w64) from Debian's own source packages, in the
# version of this machine's Qt, and keeps it under ~/.cache/zyklomat/qt-<version>-mingw:
# only the first run pays (25 minutes on two cores). Prints the folder as its last line.
#   scripts/windows-qt.sh              builds it unless it is there
#   scripts/windows-qt.sh --vorhanden  only tells: status 0 when it is there
# Needs the packages of `scripts/abhaengigkeiten.sh windows`. Each step leaves a mark in
# the folder, so a run that was stopped goes on where it stopped.
set -euo pipefail
wurzel="$(cd "$(dirname "$0")/.." && pwd)"

# The host's Qt runs moc, rcc and uic for the cross build, so both must be one version.
debian_version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
version="${debian_version%%[+-]*}"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/zyklomat"
ziel="$cache/qt-$version-mingw"
arbeit="$cache/qt-$version-mingw-bau"
if [ -f "$ziel/fertig" ]; then
  echo "$ziel"
  exit 0
elif [ "${1:-}" = --vorhanden ]; then
  echo "$ziel"
  exit 1
fi

als_root=()
if [ "$(id -u)" -ne 0 ]; then
  als_root=(sudo)
fi

# apt-get source needs source entries; Debian 12 lists only binary ones by default.
quellen_eintraege() {
  local liste=/etc/apt/sources.list.d/zyklomat-quellen.sources
  if apt-cache showsrc qt6-base 2>/dev/null | grep -q "^Version: $debian_version\$"; then
    return
  fi
  echo "Trage Debians Quellpakete in $liste ein"
  "${als_root[@]}" tee "$liste" >/dev/null <<'QUELLEN'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
QUELLEN
  "${als_root[@]}" apt-get update -qq
}

# Unpacks one of Debian's source packages (with Debian's patches applied), in the version
# of the binary package installed here when one is named, and prints its folder.
quelle_holen() {
  local paket="$1" binaerpaket="${2:-}"
  local auswahl="$paket"
  if [ -n "$binaerpaket" ]; then
    auswahl="$paket=$(dpkg-query -W -f='${Version}' "$binaerpaket")"
  fi
  mkdir -p "$arbeit/quellen"
  local ordner
  ordner="$(find "$arbeit/quellen" -maxdepth 1 -type d -name "$paket-*" | head -n 1)"
  if [ -z "$ordner" ]; then
    (cd "$arbeit/quellen" && apt-get source -qq "$auswahl" >&2) || return 1
    ordner="$(find "$arbeit/quellen" -maxdepth 1 -type d -name "$paket-*" | head -n 1)"
  fi
  [ -n "$ordner" ] && echo "$ordner"
}

mkdir -p "$ziel" "$arbeit"
# Qt remembers the toolchain file it was built with and loads it again for every project
# that uses it; the copy in the cache outlives this checkout.
cp "$wurzel/cmake/mingw-w64.cmake" "$ziel/mingw-w64.cmake"
start=$SECONDS

if [ ! -f "$ziel/qtbase-fertig" ]; then
  quellen_eintraege
  basis="$(quelle_holen qt6-base qt6-base-dev)"
  # Qt 6.4 builds its DirectWrite font engine and font database only along with
  # Direct2D, which Zyklomat does not need, yet printing and the Windows plug-in call them
  # whenever DirectWrite is on.
  sed -i 's/CONDITION QT_FEATURE_direct2d AND QT_FEATURE_directwrite/CONDITION QT_FEATURE_directwrite/' \
    "$basis/src/gui/CMakeLists.txt"
  sed -i 's/QT_CONFIG(directwrite) && QT_CONFIG(direct2d)/QT_CONFIG(directwrite)/' \
    "$basis/src/gui/text/windows/qwindowsfontdatabasebase.cpp" \
    "$basis/src/gui/text/windows/qwindowsfontdatabase.cpp"
  # Debian's source leaves out Wintab (its licence forbids changes), the old tablet
  # interface the Windows plug-in still offers beside Windows Ink: the plug-in goes without.
  windows="$basis/src/plugins/platforms/windows"
  sed -i 's/^qt_internal_extend_target(QWindowsIntegrationPlugin CONDITION QT_FEATURE_tabletevent$/qt_internal_extend_target(QWindowsIntegrationPlugin CONDITION FALSE/' \
    "$windows/CMakeLists.txt"
  sed -i 's/QT_CONFIG(tabletevent)/0/' "$windows/qwindowscontext.cpp"
  sed -i '/^#if QT_CONFIG(tabletevent)$/{N;s/^#if QT_CONFIG(tabletevent)\n#  include "qwindowstabletsupport.h"$/#if 0\n#  include "qwindowstabletsupport.h"/}' \
    "$windows/qwindowspointerhandler.cpp"
  # The offscreen platform, which the tests use, draws its text with FreeType, which
  # Windows does not need; there it takes Windows' own font database, as the minimal
  # platform does.
  sed -i 's/^if(QT_FEATURE_freetype AND NOT ANDROID AND NOT WASM)$/if((QT_FEATURE_freetype OR WIN32) AND NOT ANDROID AND NOT WASM)/' \
    "$basis/src/plugins/platforms/CMakeLists.txt"
  sed -i 's|<QtGui/private/qfreetypefontdatabase_p.h>|<QtGui/private/qwindowsfontdatabase_p.h>|; s/new QFreeTypeFontDatabase()/new QWindowsFontDatabase()/' \
    "$basis/src/plugins/platforms/offscreen/qoffscreenintegration.cpp"
  # Only the modules Zyklomat links; on Windows the bundled zlib, libpng, PCRE2 and
  # HarfBuzz (nothing of the Linux host may leak in, hence no pkg-config). No SQL,
  # network, D-Bus or OpenGL; PNG and SVG are the only picture formats it reads or writes.
  cmake -S "$basis" -B "$arbeit/qtbase" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$ziel/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$ziel" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_pkg_config=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF \
    -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_zstd=OFF \
    -DFEATURE_icu=OFF -DFEATURE_glib=OFF -DFEATURE_freetype=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF \
    -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF \
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF \
    -DFEATURE_printsupport=ON -DFEATURE_testlib=ON -DFEATURE_widgets=ON
  cmake --build "$arbeit/qtbase" -j2
  cmake --install "$arbeit/qtbase"
  touch "$ziel/qtbase-fertig"
  echo "qtbase für Windows fertig nach $(((SECONDS - start) / 60)) min"
fi

if [ ! -f "$ziel/qtsvg-fertig" ]; then
  quellen_eintraege
  if svg="$(quelle_holen qt6-svg qt6-svg-dev)"; then
    cmake -S "$svg" -B "$arbeit/qtsvg" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$ziel/lib/cmake/Qt6/qt.toolchain.cmake" \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$ziel" \
      -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    umfang="ganz"
  else
    # Some mirrors keep only the package descriptions of qt6-svg, not its source.
    echo "Die Quellen von qt6-svg fehlen im Archiv: baue Qts SVG-Schreiber aus qtsvg-opensource-src" >&2
    svg="$(quelle_holen qtsvg-opensource-src)"
    cmake -S "$wurzel/cmake/qtsvg-erzeuger" -B "$arbeit/qtsvg" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$ziel/lib/cmake/Qt6/qt.toolchain.cmake" \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$ziel" -DQTSVG_QUELLEN="$svg"
    umfang="nur-schreiber"
  fi
  cmake --build "$arbeit/qtsvg" -j2
  cmake --install "$arbeit/qtsvg"
  echo "$umfang" >"$ziel/qtsvg-fertig"
fi

# The sources and build folders are only needed to resume a stopped build.
rm -rf "$arbeit"
touch "$ziel/fertig"
echo "Qt $version für Windows fertig nach $(((SECONDS - start) / 60)) min" >&2
echo "$ziel"
