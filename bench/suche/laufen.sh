#!/usr/bin/env bash
# Builds the search benchmarks in Release and prints one markdown table:
# the enumerations alone, zyklomat-suche against the plain reference on K7, and the
# whole search in the offscreen window with its memory.
#   bash bench/suche/laufen.sh [Läufe]       (BUILD=... chooses the build folder)
set -euo pipefail

wurzel="$(cd "$(dirname "$0")/../.." && pwd)"
bau="${BUILD:-$wurzel/build-bench-suche}"
laeufe="${1:-7}"

cmake -S "$wurzel" -B "$bau" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZYKLOMAT_TESTS=OFF >/dev/null
cmake --build "$bau" --target zyklomat-bench-suche zyklomat-bench-fenster-suche zyklomat-suche \
    zyklomat-referenz-suche >/dev/null

arbeit="$(mktemp -d)"
trap 'rm -rf "$arbeit"' EXIT

# Median wall time in milliseconds of a command run $laeufe times.
median_ms() {
    local zeiten=() t0 t1
    for ((i = 0; i < laeufe; i++)); do
        t0=$(date +%s%N)
        "$@"
        t1=$(date +%s%N)
        zeiten+=($(((t1 - t0) / 1000)))
    done
    printf '%s\n' "${zeiten[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)]/1000}'
}

# K7 as a graph file, the same for both programs.
k7="$arbeit/k7.egr"
{
    for i in 1 2 3 4 5 6 7; do printf "\\x$(printf %x $((64 + i)))\t(%d|0)\r\n" "$i"; done
    printf '#\r\n'
    for a in 1 2 3 4 5 6 7; do
        for ((b = a + 1; b <= 7; b++)); do
            printf "\\x$(printf %x $((64 + a)))-\\x$(printf %x $((64 + b)))\r\n"
        done
    done
    printf '#\r\n'
} >"$k7"

suche() { "$bau/src/app/zyklomat-suche" "$k7" >"$arbeit/suche.txt"; }
referenz() { "$bau/bench/suche/zyklomat-referenz-suche" "$k7" >"$arbeit/referenz.txt"; }

echo "| Fall | Messung | Median ($laeufe Läufe) | Ergebnis |"
echo "|---|---|---|---|"
"$bau/bench/suche/zyklomat-bench-suche" "$laeufe"

t_suche=$(median_ms suche)
t_referenz=$(median_ms referenz)
if cmp -s "$arbeit/suche.txt" "$arbeit/referenz.txt"; then gleich="gleiche Ausgabe"; else gleich="AUSGABE WEICHT AB"; fi
zeilen=$(wc -l <"$arbeit/suche.txt")
echo "| Vollständiger Graph K7, euler | zyklomat-suche, alle Zeilen in eine Datei | $t_suche ms | $zeilen Zeilen, $gleich |"
echo "| Vollständiger Graph K7, euler | einfache rekursive Referenz, dieselben Zeilen | $t_referenz ms | $zeilen Zeilen |"

# The whole search in the offscreen window, and its memory before and after K7.
QT_QPA_PLATFORM=offscreen "$bau/bench/suche/zyklomat-bench-fenster-suche" "$laeufe" 2>/dev/null
