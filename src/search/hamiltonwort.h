// The Hamilton enumeration for graphs of at most 63 nodes, where a node set is one
// machine word. It is the same walk as Aufzaehlungsteile::Hamilton, level by level
// and candidate by candidate, with the same tests of the stop flag, the same pauses
// and the same counts, but its levels are plain calls: at most 64 of them deep, so
// the call stack stays small, and the processor predicts each return. On a knight's
// tour graph that halves the time per level against the stack of frames the wide
// case needs.
#pragma once

#include "suchbausteine.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace Aufzaehlungsteile {

template <class Senke> class HamiltonImWort {
public:
    HamiltonImWort(Suchzustand& z, Senke& senke, bool& Fertig, const Pausenhaken& pause)
        : z(z), senke(senke), Fertig(Fertig), pause(pause), n(z.Knotenzahl),
          zeile(Zeilenanfang(z, n + 1)), weg(z.Weg.data()), tiefe(z.Tiefe), gefunden(z.Gefunden),
          ebenen(z.Aufrufe) {
        for (int v = 1; v <= n; ++v) {
            for (int w = 1; w <= n; ++w) {
                if (z.Kante(v, w) == 1) {
                    nachbarn[v] |= Bit(w);
                }
            }
            if (z.Besucht[static_cast<std::size_t>(v)] != 0) {
                besucht |= Bit(v);
            }
            if (z.NurPfad || z.Kante(v, z.Startknoten) == 1) {
                schliesst |= Bit(v);
            }
        }
        laenge = z.NurPfad ? n : n + 1;
        // A circuit ends where it began: that letter never changes during the search.
        zeile[static_cast<std::size_t>(n)] = static_cast<signed char>(Buchstabe(z.Startknoten));
    }

    void Laufen(int v) {
        Stufe(v, nachbarn[v] & ~besucht);
        for (int w = 1; w <= n; ++w) {
            z.Besucht[static_cast<std::size_t>(w)] = (besucht & Bit(w)) != 0 ? 1 : 0;
        }
        z.Tiefe = tiefe;
        z.Gefunden = gefunden;
        z.Aufrufe = ebenen.Aufrufe();
    }

private:
    static std::uint64_t Bit(int k) { return std::uint64_t{1} << k; }

    void EbeneFertig() {
        ebenen.Fertig(pause, gefunden);
        --tiefe;
    }

    // The level of node v, whose untried candidates are rest. After a
    // candidate the level leaves at once if the flag is set, unless that candidate was
    // node n and so the last one the level could have tried; leaving that way it is
    // not counted and keeps its node visited, as a stopped search leaves it.
    void Stufe(int v, std::uint64_t rest) {
        while (rest != 0) {
            const int w = __builtin_ctzll(rest);
            rest &= rest - 1;
            ++tiefe;
            weg[tiefe] = w;
            zeile[static_cast<std::size_t>(tiefe)] = static_cast<signed char>(Buchstabe(w));
            besucht |= Bit(w);
            if (tiefe != n - 1) {
                const std::uint64_t weiter = nachbarn[w] & ~besucht;
                if (weiter != 0) {
                    Stufe(w, weiter);
                } else {
                    // A level for w would have no candidate: it only finishes.
                    EbeneFertig();
                    besucht &= ~Bit(w);
                }
                if (Fertig && w != n) {
                    return;
                }
                continue;
            }
            if ((schliesst & Bit(w)) != 0) {
                senke.Anhaengen(Zeichen(zeile), laenge);
                ++gefunden;
                if (senke.Anzahl() > Ergebnisgrenze) {
                    Fertig = true;
                    return;
                }
            }
            besucht &= ~Bit(w);
            --tiefe;
        }
        EbeneFertig();
        if (tiefe >= 0) {
            besucht &= ~Bit(v);
        }
    }

    Suchzustand& z;
    Senke& senke;
    bool& Fertig;
    const Pausenhaken& pause;
    const int n;
    std::uint64_t nachbarn[64] = {};
    std::uint64_t besucht = 0;
    std::uint64_t schliesst = 0; // the last nodes that complete a line
    int laenge = 0;
    std::vector<signed char> zeile;
    int* const weg;
    int tiefe;
    int gefunden;
    Ebenenzaehler ebenen;
};

} // namespace Aufzaehlungsteile
