#!/usr/bin/env bash
# The installer under Wine, in a Wine prefix of its own: a silent install for the current
# user (program folder, start menu entry, the .egr type under HKCU), the installed
# zyklomat.exe opens a graph file whose folder and name have umlauts when given it as its
# argument (its window title names the file, on a screen of its own), the installed
# zyklomat-bild.exe saves beside it, and the silent uninstall leaves the user's profile
# and registry keys as they were before.
#   installation.sh WINE_START SETUP.EXE FENSTERVERWALTET.SH ARBEITSORDNER
set -euo pipefail
[ $# -eq 4 ] || { echo "Aufruf: $0 WINE_START SETUP.EXE FENSTERVERWALTET.SH ARBEITSORDNER" >&2; exit 2; }
wine="$1"
setup="$2"
fensterverwaltet="$3"
arbeit="$4"
if [ ! -f "$setup" ]; then
  echo "Kein Installationsprogramm $setup: bash scripts/windows-paket.sh baut es." >&2
  exit 1
fi
rm -rf "$arbeit"
mkdir -p "$arbeit"
export ZYKLOMAT_WINEPREFIX="$arbeit/wine"
export WINEPREFIX="$ZYKLOMAT_WINEPREFIX"
trap 'wineserver -k 2>/dev/null || true' EXIT

fehler=0
pruefen() { # BESCHREIBUNG BEFEHL...
  local was="$1"
  shift
  if "$@"; then
    echo "ok: $was"
  else
    echo "FEHLER: $was" >&2
    fehler=$((fehler + 1))
  fi
}
# The profile's files and the user's registry keys, without Wine's time stamps. The
# uninstaller runs from a copy of itself in the temporary folder, which Windows removes
# later; NSIS's uninstallers all do so.
zustand() {
  (cd "$WINEPREFIX/drive_c/users" && find . | grep -v '/Temp/~nsu[^/]*\.tmp' | sort)
  grep '^\[' "$WINEPREFIX/user.reg" | sed 's/\] [0-9]*$/]/' | sort
}

# A fresh prefix lacks two keys that every Windows has, and that the installer writes
# below.
"$wine" reg add 'HKCU\Software\Classes' /f >/dev/null
"$wine" reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' /f >/dev/null
wineserver -w
profil="$WINEPREFIX/drive_c/users/$(id -un)"
zustand >"$arbeit/vorher"

"$wine" "$setup" /S
wineserver -w
programme="$profil/AppData/Local/Programs/Zyklomat"
verknuepfung="$profil/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Zyklomat.lnk"
for datei in zyklomat.exe zyklomat-suche.exe zyklomat-bild.exe Deinstallieren.exe \
  platforms/qwindows.dll platforms/qoffscreen.dll styles/qwindowsvistastyle.dll \
  translations/qtbase_de.qm \
  Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll Qt6Svg.dll \
  libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  pruefen "installiert: $datei" test -f "$programme/$datei"
done
pruefen "Startmenü: Zyklomat.lnk" test -f "$verknuepfung"
pruefen ".egr gehört Zyklomat" \
  bash -c "[[ \"\$(\"$wine\" reg query 'HKCU\\Software\\Classes\\.egr' /ve 2>/dev/null)\" == *Zyklomat.Graph* ]]"
pruefen ".egr öffnet sich in zyklomat.exe" bash -c \
  "[[ \"\$(\"$wine\" reg query 'HKCU\\Software\\Classes\\Zyklomat.Graph\\shell\\open\\command' /ve 2>/dev/null)\" == *'Programs\\Zyklomat\\zyklomat.exe\" \"%1\"'* ]]"
pruefen ".egr zeigt das Symbol von zyklomat.exe" bash -c \
  "[[ \"\$(\"$wine\" reg query 'HKCU\\Software\\Classes\\Zyklomat.Graph\\DefaultIcon' /ve 2>/dev/null)\" == *'zyklomat.exe,0'* ]]"

# A graph file in a folder with umlauts, named as Windows names it.
mkdir -p "$arbeit/Schüler"
printf 'A\t(0|0)\r\nB\t(4|0)\r\nC\t(2|3)\r\n#\r\nA-B\r\nB-C\r\nC-A\r\n#\r\n' >"$arbeit/Schüler/Übung 1.egr"
windowsname="Z:$(echo "$arbeit" | tr / '\\')\\Schüler\\Übung 1.egr"
titel="Übung 1.egr – Zyklomat"
# On a screen of its own: the window with the file's name in its title, then closed.
export ZYKLOMAT_PROGRAMM="$programme/zyklomat.exe" ZYKLOMAT_WINDOWSNAME="$windowsname" \
  ZYKLOMAT_WINE="$wine" ZYKLOMAT_TITEL="$titel" ZYKLOMAT_FOTO="${ZYKLOMAT_FOTO:-}"
pruefen "zyklomat.exe öffnet „$windowsname“" "$fensterverwaltet" 1024x768 -- bash -c '
  # The screen script asks Qt for X11; the Windows program draws through Wine instead.
  env -u QT_QPA_PLATFORM "$ZYKLOMAT_WINE" "$ZYKLOMAT_PROGRAMM" "$ZYKLOMAT_WINDOWSNAME" &
  fenster="$(timeout 120 xdotool search --sync --onlyvisible --name "bung 1\.egr" | head -n 1)"
  gefunden="$(xdotool getwindowname "$fenster")"
  if [ -n "$ZYKLOMAT_FOTO" ]; then
    sleep 3
    import -window root "$ZYKLOMAT_FOTO"
  fi
  wineserver -k
  echo "Fenstertitel: $gefunden"
  [ "$gefunden" = "$ZYKLOMAT_TITEL" ]'

"$wine" "$programme/zyklomat-bild.exe" "$windowsname" \
  "Z:$(echo "$arbeit" | tr / '\\')\\Schüler\\Übung 1.png" >/dev/null 2>&1 || true
pruefen "zyklomat-bild.exe speichert „Schüler\\Übung 1.png“" \
  bash -c "head -c 8 '$arbeit/Schüler/Übung 1.png' | od -An -c | grep -q 'P   N   G'"

"$wine" "$programme/Deinstallieren.exe" /S
wineserver -w
pruefen "Programmordner entfernt" test ! -e "$programme"
pruefen "Startmenü-Eintrag entfernt" test ! -e "$verknuepfung"
pruefen "Dateityp entfernt" bash -c "! \"$wine\" reg query 'HKCU\\Software\\Classes\\Zyklomat.Graph' >/dev/null 2>&1"
pruefen "Eintrag unter Apps entfernt" bash -c \
  "! \"$wine\" reg query 'HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Zyklomat' >/dev/null 2>&1"
zustand >"$arbeit/nachher"
pruefen "Profil und Registrierung wie vorher" diff "$arbeit/vorher" "$arbeit/nachher"

echo "$fehler Prüfungen gescheitert"
[ "$fehler" -eq 0 ]
