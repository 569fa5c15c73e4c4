#!/usr/bin/env bash
# zyklomat-suche for Windows, run through Wine, writes byte for byte what this machine's
# build writes: every example in every mode, with and without --anzahl, plus the list of
# examples, the help, and a file whose path has umlauts, as an argument and as standard
# input. Output and exit status both count.
#   suchvergleich.sh LINUX_SUCHE WINE_START WINDOWS_SUCHE
set -euo pipefail
[ $# -eq 3 ] || { echo "Aufruf: $0 LINUX_SUCHE WINE_START WINDOWS_SUCHE" >&2; exit 2; }
linux="$1"
wine="$2"
windows="$3"
arbeit="$(mktemp -d)"
trap 'rm -rf "$arbeit"' EXIT

fehler=0
laeufe=0
# Runs both programs with the same arguments and standard input and compares.
vergleichen() {
  local eingabe="$1"
  shift
  local l_status=0 w_status=0
  "$linux" "$@" <"$eingabe" >"$arbeit/linux" 2>"$arbeit/linux.fehler" || l_status=$?
  "$wine" "$windows" "$@" <"$eingabe" >"$arbeit/windows" 2>"$arbeit/windows.fehler" ||
    w_status=$?
  laeufe=$((laeufe + 1))
  if [ "$l_status" -ne "$w_status" ]; then
    echo "FEHLER [$*]: Endstatus Linux $l_status, Windows $w_status" >&2
    head -c 2000 "$arbeit/windows.fehler" >&2
    fehler=$((fehler + 1))
  elif ! cmp -s "$arbeit/linux" "$arbeit/windows"; then
    echo "FEHLER [$*]: Ausgabe verschieden:" >&2
    cmp "$arbeit/linux" "$arbeit/windows" >&2 || true
    diff <(head -c 2000 "$arbeit/linux" | od -c | head -20) \
      <(head -c 2000 "$arbeit/windows" | od -c | head -20) >&2 || true
    fehler=$((fehler + 1))
  elif ! cmp -s "$arbeit/linux.fehler" "$arbeit/windows.fehler"; then
    echo "FEHLER [$*]: Fehlerausgabe verschieden:" >&2
    diff "$arbeit/linux.fehler" "$arbeit/windows.fehler" >&2 || true
    fehler=$((fehler + 1))
  fi
}

leer=/dev/null
vergleichen "$leer" --beispiele
vergleichen "$leer" --help
vergleichen "$leer" --modus keiner --beispiel "Haus des Nikolaus"
mapfile -t beispiele < <("$linux" --beispiele)
[ "${#beispiele[@]}" -gt 0 ] || { echo "keine Beispiele" >&2; exit 1; }
for beispiel in "${beispiele[@]}"; do
  for modus in euler hamilton pfad; do
    vergleichen "$leer" --modus "$modus" --beispiel "$beispiel"
    vergleichen "$leer" --anzahl --modus "$modus" --beispiel "$beispiel"
  done
done

# A graph file in a folder and under a name with umlauts, given by name and on standard
# input.
mkdir -p "$arbeit/Schüler"
datei="$arbeit/Schüler/Übung 1.egr"
printf 'A\t(0|0)\r\nB\t(4|0)\r\nC\t(4|4)\r\nD\t(0|4)\r\n#\r\nA-B\r\nB-C\r\nC-D\r\nD-A\r\nA-C\r\n#\r\n' \
  >"$datei"
cd "$arbeit"
vergleichen "$leer" "Schüler/Übung 1.egr"
vergleichen "$leer" --modus hamilton "$datei"
vergleichen "$datei" -
vergleichen "$leer" "Schüler/fehlt.egr"

echo "$laeufe Aufrufe verglichen, $fehler verschieden"
[ "$fehler" -eq 0 ]
