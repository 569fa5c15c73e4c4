#!/usr/bin/env bash
# Builds the search benchmarks in Release and prints three markdown tables:
#  1. zyklomat-suche against the plain recursive reference (whole processes, the same
#     lines, runs alternating, medians and their ratio, target at most 0.5);
#  2. the enumerations alone, the whole search in the offscreen window, and their ratio
#     (target at most 1.1 where the enumeration takes 10 ms or more);
#  3. the window's memory before and after the K7 Euler search.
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
suche="$bau/src/app/zyklomat-suche"
referenz="$bau/bench/suche/zyklomat-referenz-suche"
bench="$bau/bench/suche/zyklomat-bench-suche"

# Wall time of one run in microseconds; the output goes to $1. The clock is the shell's
# own, so that starting a clock program is not counted with the run.
zeit_us() {
    local aus="$1" t0 t1
    shift
    t0=${EPOCHREALTIME/[.,]/}
    "$@" >"$aus"
    t1=${EPOCHREALTIME/[.,]/}
    echo $((t1 - t0))
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

echo "| Fall | zyklomat-suche | Referenz | Verhältnis | Ausgabe |"
echo "|---|---|---|---|---|"
for fall in "Vollständiger Graph K7|euler" "Kuboktaeder-Graph|euler" \
    "Springerzug auf 5x5-Brett|hamilton" "Königsweg auf 4x4-Brett|pfad"; do
    name="${fall%|*}"
    modus="${fall#*|}"
    datei="$arbeit/graph.egr"
    "$bench" --egr "$name" "$datei"
    : >"$arbeit/s.txt"
    : >"$arbeit/r.txt"
    for ((i = 0; i < laeufe; i++)); do
        zeit_us "$arbeit/suche.txt" "$suche" --modus "$modus" "$datei" >>"$arbeit/s.txt"
        zeit_us "$arbeit/referenz.txt" "$referenz" --modus "$modus" "$datei" >>"$arbeit/r.txt"
    done
    ts=$(median <"$arbeit/s.txt")
    tr=$(median <"$arbeit/r.txt")
    if cmp -s "$arbeit/suche.txt" "$arbeit/referenz.txt"; then
        gleich="gleich, $(wc -l <"$arbeit/suche.txt") Zeilen"
    else
        gleich="WEICHT AB"
    fi
    awk -v n="$name, $modus" -v s="$ts" -v r="$tr" -v g="$gleich" \
        'BEGIN {printf "| %s | %.1f ms | %.1f ms | %.2f | %s |\n", n, s/1000, r/1000, s/r, g}'
done

# Rows: | case | what | N ms | result |, the enumeration alone and the window's search
# timed alternately in one process.
QT_QPA_PLATFORM=offscreen "$bau/bench/suche/zyklomat-bench-fenster-suche" "$laeufe" \
    2>/dev/null >"$arbeit/fenster.md"
echo
echo "| Fall | Aufzählung allein | ganze Suche im Fenster | Verhältnis | Ergebnis |"
echo "|---|---|---|---|---|"
awk -F'|' '
    $3 ~ /allein/ { allein[$2] = $4 + 0; next }
    $3 ~ /ganze Suche/ && ($2 in allein) {
        f = $4 + 0; a = allein[$2]
        printf "|%s| %.1f ms | %.1f ms | %.2f%s |%s|\n", $2, a, f, f / a,
            (a < 10 ? " (unter 10 ms)" : ""), $5
    }' "$arbeit/fenster.md"
echo
grep Speicher "$arbeit/fenster.md" || true
