#!/usr/bin/env bash
# The exact totals' targets, each a whole process of zyklomat-suche --anzahl, with its
# wall time and peak memory as /usr/bin/time -v reports them. Prints one markdown table.
#   bash bench/zaehlung/ziele.sh [ZYKLOMAT-SUCHE]     (default: build/src/app/zyklomat-suche)
#   NEBENLAST=1 runs a busy loop on every core beside it: the figures must not change.
set -euo pipefail

wurzel="$(cd "$(dirname "$0")/../.." && pwd)"
suche="${1:-$wurzel/build/src/app/zyklomat-suche}"
arbeit="$(mktemp -d)"
lastpids=()
aufraeumen() {
    for p in "${lastpids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$arbeit"
}
trap aufraeumen EXIT

if [[ "${NEBENLAST:-0}" == 1 ]]; then
    for _ in $(seq "$(nproc)"); do
        (while :; do :; done) &
        lastpids+=($!)
    done
fi

# graph NAME: the node lines and edge lines from awk's output "K x y" / "E a b".
schreiben() {
    awk '
        $1 == "K" { k[++n] = "N\t(" $2 "|" $3 ")" }
        $1 == "E" { e[++m] = "N" $2 "-N" $3 }
        END {
            for (i = 1; i <= n; ++i) printf "%s\r\n", k[i]
            printf "#\r\n"
            for (i = 1; i <= m; ++i) printf "%s\r\n", e[i]
            printf "#\r\n"
        }' >"$arbeit/$1.egr"
}

# An r x c board; the moves (dr, dc) given join squares: (0,1) (1,0) a grid, (1,2) (2,1) knights.
brett() {
    local name="$1" r="$2" c="$3"
    shift 3
    awk -v r="$r" -v c="$c" -v zuege="$*" 'BEGIN {
        n = split(zuege, z, " ")
        for (i = 0; i < r; ++i) for (j = 0; j < c; ++j) print "K", j, i
        for (i = 0; i < r; ++i) for (j = 0; j < c; ++j)
            for (t = 1; t <= n; t += 2) for (s = -1; s <= 1; s += 2) {
                di = z[t]; dj = z[t + 1] * s
                if (di == 0 && dj < 0) continue
                a = i + di; b = j + dj
                if (a < r && b >= 0 && b < c) print "E", i * c + j + 1, a * c + b + 1
            }
    }' | schreiben "$name"
}

vollstaendig() {
    awk -v n="$2" 'BEGIN {
        for (i = 1; i <= n; ++i) print "K", i, 0
        for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) print "E", i, j
    }' | schreiben "$1"
}

# n nodes, each pair joined with probability p (a fixed seed).
zufall() {
    awk -v n="$2" -v p="$3" -v s="$4" 'BEGIN {
        srand(s)
        for (i = 1; i <= n; ++i) print "K", i, 0
        for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) if (rand() < p) print "E", i, j
    }' | schreiben "$1"
}

brett springer6 6 6 1 2 2 1
brett springer8 8 8 1 2 2 1
brett gitter6 6 6 0 1 1 0
brett gitter7 7 7 0 1 1 0
brett gitter8 8 8 0 1 1 0
brett gitter10 10 10 0 1 1 0
for n in 31 50; do brett "leiter$n" 2 "$n" 0 1 1 0; done
for n in 22 23 24 25 26 28; do vollstaendig "K$n" "$n"; done
vollstaendig K11 11
# n nodes and about m edges chosen at random, then the odd nodes paired up by toggling
# the edge between them: every degree even.
euler_zufall() {
    awk -v n="$2" -v m="$3" -v s="$4" 'BEGIN {
        srand(s)
        while (zahl < m) {
            a = 1 + int(rand() * n); b = 1 + int(rand() * n)
            if (a == b) continue
            if (a > b) { t = a; a = b; b = t }
            if (!((a, b) in e)) { e[a, b] = 1; ++zahl }
        }
        for (k in e) { split(k, p, SUBSEP); g[p[1]]++; g[p[2]]++ }
        u = 0
        for (v = 1; v <= n; ++v) if (g[v] % 2) odd[++u] = v
        for (i = 1; i < u; i += 2) {
            a = odd[i]; b = odd[i + 1]
            if ((a, b) in e) delete e[a, b]; else e[a, b] = 1
        }
        for (v = 1; v <= n; ++v) print "K", v, 0
        for (k in e) { split(k, p, SUBSEP); print "E", p[1], p[2] }
    }' | schreiben "$1"
}

zufall zufall22 22 0.6 7
zufall zufall26 26 0.6 7
euler_zufall euler11 11 37 3
euler_zufall euler12 12 44 5

lauf() {
    local fall="$1"
    shift
    local aus="$arbeit/aus" zeit="$arbeit/zeit" status=0
    /usr/bin/time -v -o "$zeit" "$suche" --anzahl "$@" >"$aus" 2>"$arbeit/fehler" || status=$?
    local wand cpu rss
    wand=$(awk -F': ' '/Elapsed \(wall clock\)/ {print $2}' "$zeit")
    cpu=$(awk -F': ' '/User time|System time/ {s += $2} END {printf "%.2f", s}' "$zeit")
    rss=$(awk -F': ' '/Maximum resident set size/ {printf "%.1f", $2 / 1024}' "$zeit")
    local ergebnis
    if [[ $status == 0 ]]; then ergebnis=$(cat "$aus"); else ergebnis="($status) $(cat "$arbeit/fehler")"; fi
    echo "| $fall | $ergebnis | $wand | $cpu | $rss |"
}

echo "| Fall | Zahl | Zeit (m:s) | CPU (s) | Spitze RSS (MiB) |"
echo "|---|---|---|---|---|"
lauf "Springer 6x6, Kreise ab A" --modus hamilton "$arbeit/springer6.egr"
lauf "Gitter 6x6, Kreise ab A" --modus hamilton "$arbeit/gitter6.egr"
lauf "Gitter 7x7, Kreise ab A" --modus hamilton "$arbeit/gitter7.egr"
lauf "Gitter 8x8, Kreise ab A" --modus hamilton "$arbeit/gitter8.egr"
lauf "Gitter 10x10, Kreise ab A" --modus hamilton "$arbeit/gitter10.egr"
lauf "Gitter 6x6, Pfade ab A" --modus pfad "$arbeit/gitter6.egr"
lauf "Leiter 2x31, Kreise ab A" --modus hamilton "$arbeit/leiter31.egr"
lauf "Leiter 2x50, Kreise ab A" --modus hamilton "$arbeit/leiter50.egr"
lauf "Leiter 2x50, Pfade ab A" --modus pfad "$arbeit/leiter50.egr"
lauf "K22, Kreise" --modus hamilton "$arbeit/K22.egr"
lauf "K22, Pfade" --modus pfad "$arbeit/K22.egr"
lauf "K23, Kreise" --modus hamilton "$arbeit/K23.egr"
lauf "K24, Kreise" --modus hamilton "$arbeit/K24.egr"
lauf "K25, Kreise" --modus hamilton "$arbeit/K25.egr"
lauf "K26, Kreise" --modus hamilton "$arbeit/K26.egr"
lauf "K28, Pfade" --modus pfad "$arbeit/K28.egr"
lauf "Zufall 22 Knoten, Dichte 0,6, Kreise" --modus hamilton "$arbeit/zufall22.egr"
lauf "Zufall 22 Knoten, Dichte 0,6, Pfade" --modus pfad "$arbeit/zufall22.egr"
lauf "Zufall 26 Knoten, Dichte 0,6, Kreise" --modus hamilton "$arbeit/zufall26.egr"
lauf "K9, Euler" --beispiel "Vollständiger Graph K9"
for f in euler11 euler12; do
    lauf "Zufall ${f#euler} Knoten, $(grep -c -- '-N' "$arbeit/$f.egr") Kanten, Euler" "$arbeit/$f.egr"
done
lauf "K11, Euler" "$arbeit/K11.egr"
lauf "Springer 8x8, Kreise ab A" --modus hamilton "$arbeit/springer8.egr"
