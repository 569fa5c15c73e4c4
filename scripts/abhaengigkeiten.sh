#!/usr/bin/env bash
# Installs what Zyklomat needs, from Debian's packages:
#   scripts/abhaengigkeiten.sh          building and running (scripts/starten.sh)
#   scripts/abhaengigkeiten.sh testen   that and the test tools (scripts/testen.sh)
#   scripts/abhaengigkeiten.sh paket    that and the Debian package tools (scripts/paket.sh)
#   scripts/abhaengigkeiten.sh windows  that and the Windows cross build, its installer and
#                                       Wine for its tests (scripts/windows-paket.sh)
# Does nothing when everything is already there. Needs root (or sudo) only when something is missing.
set -euo pipefail
zweck="${1:-bauen}"

# Building and running.
pakete_bauen=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  qt6-translations-l10n
  fonts-dejavu-core
)
# Tests: compilers and tools of the sanitizer and fuzz runs, formatting, a display with a
# window manager, real input and xrdb (a screen at 200 %) for trying the window, a PDF
# renderer that shows what a PDF prints, the checkers of the installed desktop files, and
# MinGW-w64 for the check that the sources compile for Windows.
pakete_testen=(
  clang clang-format clang-tidy libclang-rt-dev g++-mingw-w64-x86-64-posix
  xvfb xauth openbox xdotool xclip x11-utils x11-xserver-utils imagemagick locales poppler-utils
  desktop-file-utils appstream shared-mime-info
)
# The Debian package: dpkg-shlibdeps finds the libraries, file finds the binaries.
pakete_paket=(
  dpkg-dev file
)

# Windows: MinGW-w64 builds Qt (from Debian's source packages, hence dpkg-dev) and
# Zyklomat, NSIS the installer, zip the portable folder; Wine runs the tests, and a
# display with a window manager and xdotool shows that the installed program opens a
# file (ImageMagick takes a picture of it when asked).
pakete_windows=(
  g++-mingw-w64-x86-64-posix dpkg-dev perl nsis zip wine wine64 xvfb xauth xdotool openbox
  x11-utils x11-xserver-utils imagemagick
)

pakete=("${pakete_bauen[@]}")
case "$zweck" in
  bauen) ;;
  testen) pakete+=("${pakete_testen[@]}") ;;
  paket) pakete+=("${pakete_paket[@]}") ;;
  windows) pakete+=("${pakete_windows[@]}") ;;
  *) echo "Aufruf: scripts/abhaengigkeiten.sh [bauen|testen|paket|windows]" >&2; exit 2 ;;
esac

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

# The tests check that numbers are read and written alike under a German locale;
# without it they could only skip, so a missing locale stops the test set-up here.
deutsche_locale() { locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; }
if [ "$zweck" = testen ] && ! deutsche_locale; then
  "${als_root[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8 || true
  if ! deutsche_locale; then
    echo "Fehler: die Locale de_DE.UTF-8 fehlt und ließ sich nicht einrichten." >&2
    exit 1
  fi
fi
