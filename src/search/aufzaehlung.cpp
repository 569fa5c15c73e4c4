// Euler and Hamilton enumeration by depth-first backtracking over the adjacency
// table. The result line is kept alongside the path as letters, so a find costs
// one copy of bytes into the list and nothing else.
#include "aufzaehlung.h"

#include "ergebnisliste.h"
#include "textformen.h"

#include <cstddef>
#include <vector>

namespace {

// The cast keeps only the low byte, which holds the whole letter as long as its code point is at
// most 0xFF.
char Buchstabe(int knoten) {
    return static_cast<char>(KnotenBuchstabe(knoten).unicode());
}

// What every level of one enumeration shares; the recursion only passes the node.
struct Lauf {
    // Weg[0..Tiefe] must be filled beforehand: its letters are copied in here, and the search only
    // writes the later ones. The raw pointers require that the state's tables keep their storage
    // while a run lasts, pauses included.
    Lauf(Suchzustand& z, Ergebnisliste& liste, bool& fertig, const Pausenhaken& pause,
         std::size_t zeilenlaenge)
        : z(z), liste(liste), Fertig(fertig), pause(pause), n(z.Knotenzahl), m(z.Kantenzahl),
          adj(z.Adjazenz.data()), weg(z.Weg.data()), zeile(zeilenlaenge + 1, '\0') {
        for (int i = 0; i <= z.Tiefe; ++i) {
            zeile[static_cast<std::size_t>(i)] = Buchstabe(weg[i]);
        }
    }

    // Rows are n + 1 cells wide because nodes count from 1. With n = 4, node 3's row starts at
    // cell 15 and its edge to node 2 is cell 17.
    int* zeileVon(int v) const { return adj + static_cast<std::ptrdiff_t>(v) * (n + 1); }

    void Pausieren(const QString& text) {
        liste.Bekanntgeben();
        if (pause) {
            pause(text);
        }
    }

    void Euler(int v) {
        if (Fertig || v > n) {
            return;
        }
        int* const vzeile = zeileVon(v);
        for (int w = 1; w <= n; ++w) {
            if (Fertig) {
                return;
            }
            if (vzeile[w] != 1) {
                continue;
            }
            int& tiefe = z.Tiefe;
            ++tiefe;
            weg[tiefe] = w;
            zeile[static_cast<std::size_t>(tiefe)] = Buchstabe(w);
            // The edge is cleared in both directions, so deeper levels cannot walk it back; for a
            // loop both writes hit the same cell.
            vzeile[w] = 0;
            zeileVon(w)[v] = 0;
            if (tiefe == m) {
                liste.Anhaengen(zeile.data(), m + 1);
                ++z.Gefunden;
                if (z.Gefunden % Pausenabstand == 0) {
                    Pausieren(QString::number(z.Gefunden));
                }
                // Tested after the append, so the line that exceeds the limit stays in the list.
                // This return skips the undoing below: edges of the current trail stay cleared and
                // Tiefe stays at m.
                if (liste.Anzahl() > Ergebnisgrenze) {
                    Fertig = true;
                    return;
                }
                vzeile[w] = 1;
                zeileVon(w)[v] = 1;
                --z.Tiefe;
            } else {
                // No undoing follows here, because the called level lowers Tiefe and restores the
                // edge v-w itself when it runs out of candidates.
                Euler(w);
            }
        }
        // With Tiefe lowered, weg[Tiefe] is the node this level was entered from. A search begun
        // at Tiefe 0 reaches -1 here and has no edge to give back.
        --z.Tiefe;
        if (z.Tiefe >= 0) {
            const int u = weg[z.Tiefe];
            zeileVon(u)[v] = 1;
            zeileVon(v)[u] = 1;
        }
    }

    void Hamilton(int v) {
        if (Fertig || v > n) {
            return;
        }
        const int* const vzeile = zeileVon(v);
        int* const besucht = z.Besucht.data();
        const int start = z.Startknoten;
        for (int w = 1; w <= n; ++w) {
            if (Fertig) {
                return;
            }
            if (vzeile[w] != 1 || besucht[w] != 0) {
                continue;
            }
            int& tiefe = z.Tiefe;
            ++tiefe;
            weg[tiefe] = w;
            zeile[static_cast<std::size_t>(tiefe)] = Buchstabe(w);
            besucht[w] = 1;
            // All n nodes are placed. With n = 4 this is depth 3, and a circuit gives five
            // letters, a path four.
            if (tiefe == n - 1) {
                if (zeileVon(w)[start] == 1 || z.NurPfad) {
                    liste.Anhaengen(zeile.data(), z.NurPfad ? n : n + 1);
                    ++z.Gefunden;
                    if (liste.Anzahl() > Ergebnisgrenze) {
                        Fertig = true;
                        return;
                    }
                }
                besucht[w] = 0;
                --tiefe;
            } else {
                Hamilton(w);
            }
        }
        // Counts levels that ran through all candidates, so pauses come even while nothing is
        // found.
        ++z.Aufrufe;
        if (z.Aufrufe % Pausenabstand == 0) {
            // The label follows every find, but nothing shows it before the next pause.
            Pausieren(z.Gefunden > 0 ? QString::number(z.Gefunden) : QString());
        }
        --z.Tiefe;
        // The start node stays marked when Tiefe falls to -1.
        if (z.Tiefe >= 0) {
            besucht[v] = 0;
        }
    }

    Suchzustand& z;
    Ergebnisliste& liste;
    bool& Fertig;
    const Pausenhaken& pause;
    const int n;
    const int m;
    int* const adj;
    int* const weg;
    // Overwritten in place; letters left from deeper attempts do no harm, as a line is handed on
    // only at full depth.
    std::vector<char> zeile;
};

} // namespace

void EulerWeg(Suchzustand& zustand, int v, Ergebnisliste& liste, bool& Fertig,
              const Pausenhaken& pause) {
    Lauf lauf(zustand, liste, Fertig, pause, static_cast<std::size_t>(zustand.Kantenzahl + 1));
    lauf.Euler(v);
}

void HamiltonWeg(Suchzustand& zustand, int v, Ergebnisliste& liste, bool& Fertig,
                 const Pausenhaken& pause) {
    Lauf lauf(zustand, liste, Fertig, pause, static_cast<std::size_t>(zustand.Knotenzahl + 1));
    // A circuit ends where it began: that letter never changes during the search.
    lauf.zeile[static_cast<std::size_t>(zustand.Knotenzahl)] = Buchstabe(zustand.Startknoten);
    lauf.Hamilton(v);
}
