#!/usr/bin/env bash
# Installs the build into an empty folder and checks what arrived there.
#   installation_pruefen.sh BAUORDNER QUELLORDNER ID VERSION PROGRAMM...
set -euo pipefail
bau="$1" quelle="$2" id="$3" version="$4"
shift 4
programme=("$@")

ziel="$(mktemp -d)"
trap 'rm -rf "$ziel"' EXIT
fehler=0
falsch() { echo "FEHLER: $*"; fehler=1; }

cmake --install "$bau" --prefix "$ziel" >/dev/null
cd "$ziel"

# Exactly these files, nothing else (no libraries, tests or build leftovers).
groessen=(16 22 24 32 48 64 128 256)
erwartet=(
  "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml"
  "share/mime/packages/$id.xml"
  "share/icons/hicolor/scalable/apps/$id.svg"
  "share/doc/zyklomat/copyright"
)
for g in "${groessen[@]}"; do erwartet+=("share/icons/hicolor/${g}x${g}/apps/$id.png"); done
for p in "${programme[@]}"; do erwartet+=("bin/$p" "share/man/man1/$p.1.gz"); done
unterschied="$(diff <(printf '%s\n' "${erwartet[@]}" | sort) <(find . -type f | sed 's|^\./||' | sort) || true)"
[ -z "$unterschied" ] || falsch "installierte Dateien weichen ab:"$'\n'"$unterschied"

# Every program answers --help and --version without a display, and has its manual page.
for p in "${programme[@]}"; do
  [ -x "bin/$p" ] || falsch "bin/$p ist nicht ausführbar"
  hilfe="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "bin/$p" --help)" ||
    falsch "$p --help endet mit Fehler"
  [[ "$hilfe" == "Aufruf: $p"* ]] || falsch "$p --help beginnt nicht mit 'Aufruf: $p'"
  v="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "bin/$p" --version)" ||
    falsch "$p --version endet mit Fehler"
  [ "$v" = "$p $version" ] || falsch "$p --version zeigt '$v'"
  zcat "share/man/man1/$p.1.gz" | grep -q "^\.TH ${p^^} 1 " || falsch "Handbuchseite von $p ohne .TH"
  zcat "share/man/man1/$p.1.gz" | grep -q "^\.SH BESCHREIBUNG" || falsch "Handbuchseite von $p nicht deutsch"
  # Each page leads to every other program, and the README names every page.
  siehe="$(zcat "share/man/man1/$p.1.gz" | sed -n '/^\.SH SIEHE AUCH/,/^\.SH /p' | sed 's/\\-/-/g')"
  for q in "${programme[@]}"; do
    [ "$q" = "$p" ] || grep -q "^\.BR $q (1)" <<<"$siehe" || falsch "SIEHE AUCH von $p nennt $q nicht"
  done
  grep -q "man $p\`" "$quelle/README.md" || falsch "README nennt 'man $p' nicht"
done

# The menu entry starts an installed program with the file and names icon and file type.
desktop="share/applications/$id.desktop"
desktop-file-validate "$desktop" || falsch "desktop-file-validate: $desktop"
grep -qx "Exec=zyklomat %f" "$desktop" || falsch "Exec nimmt keine Datei"
grep -qx "Icon=$id" "$desktop" || falsch "Icon ist nicht $id"
grep -q "^Comment\[de\]=" "$desktop" || falsch "kein deutscher Kommentar"
grep -q "^Categories=.*Education;.*Math;" "$desktop" || falsch "Kategorien Education und Math fehlen"
typ="$(sed -n 's/.*mime-type type="\([^"]*\)".*/\1/p' "share/mime/packages/$id.xml")"
grep -qx "MimeType=$typ;" "$desktop" || falsch "MimeType des Eintrags ist nicht '$typ'"

# The file type: *.egr, a sub-class of text/plain, as shared-mime-info builds it.
XDG_DATA_DIRS="$ziel/share" update-mime-database "$ziel/share/mime" || falsch "update-mime-database"
grep -qx "50:$typ:\*\.egr" share/mime/globs2 || falsch "kein Muster *.egr für $typ"
grep -qx "$typ text/plain" share/mime/subclasses || falsch "$typ ist keine Unterart von text/plain"
grep -q 'xml:lang="de"' "share/mime/$typ.xml" || falsch "keine deutsche Beschreibung des Dateityps"

# AppStream: valid without the network, the same id, the program's version.
appstreamcli validate --no-net "share/metainfo/$id.metainfo.xml" || falsch "appstreamcli validate"
meta="share/metainfo/$id.metainfo.xml"
grep -q "<id>$id</id>" "$meta" || falsch "Metadaten mit anderer Kennung"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$meta" ||
  falsch "Metadaten starten nicht $id.desktop"
grep -q "<release version=\"$version\"" "$meta" || falsch "Metadaten ohne Version $version"
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$meta" || falsch "Lizenz fehlt"

# The icon: one SVG and a square PNG of each size.
for g in "${groessen[@]}"; do
  kopf="$(od -An -tu1 -j16 -N8 "share/icons/hicolor/${g}x${g}/apps/$id.png" | tr -s ' ')"
  [ "$kopf" = " 0 0 $((g / 256)) $((g % 256)) 0 0 $((g / 256)) $((g % 256))" ] ||
    falsch "Symbol ${g}x${g} hat die Maße $kopf"
done
grep -q "<svg" "share/icons/hicolor/scalable/apps/$id.svg" || falsch "Symbol ist kein SVG"

cmp -s share/doc/zyklomat/copyright "$quelle/LICENSE" || falsch "copyright ist nicht LICENSE"

exit "$fehler"
