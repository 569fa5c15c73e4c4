#!/usr/bin/env bash
# One Wine server for all Windows tests, kept from the first to the last (CTest's fixture
# "wine", tests/windows/CMakeLists.txt). Left alone, the server ends three seconds after
# the last program in the prefix, and a program that starts while it ends dies with "wine
# client error … Connection reset by peer". Wine's own programs start with the first
# program (services.exe …) and the first window (explorer.exe, the desktop) and live as
# long as the server; started here, by a Qt program that opens its window system, they
# hold none of a test's output open, which CTest would wait on for more than a minute.
#   weinserver.sh starten|beenden PRAEFIX WINESERVER WINE_START PROGRAMM.exe
set -euo pipefail
[ $# -eq 5 ] || { echo "Aufruf: $0 starten|beenden PRAEFIX WINESERVER WINE_START PROGRAMM.exe" >&2; exit 2; }
export WINEPREFIX="$2"
wineserver="$3"
case "$1" in
  starten)
    # The start script sets the prefix up on its first call and waits until that is done.
    ZYKLOMAT_WINEPREFIX="$2" "$4" wineboot --init >/dev/null 2>&1
    "$wineserver" -w
    "$wineserver" -p >/dev/null 2>&1
    ZYKLOMAT_WINEPREFIX="$2" "$4" "$5" --help </dev/null >/dev/null 2>&1
    ;;
  beenden) "$wineserver" -k 2>/dev/null || true ;;
  *) echo "Aufruf: $0 starten|beenden …" >&2; exit 2 ;;
esac
