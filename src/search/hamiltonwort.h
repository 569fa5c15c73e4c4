// The Hamilton enumeration for graphs of at most 63 nodes, where a node set is one
// machine word. It is the same walk as Aufzaehlungsteile::Hamilton, level by level
// and candidate by candidate, with the same tests of the stop flag, the same pauses
// and the same counts, but its levels are plain calls: at most 64 of them deep, so
// the call stack stays small, and the processor predicts each return. On a knight's
// tour graph that halves the time per level against the stack of frames the wide
// case needs.
#pragma once

#include "eingebaut.h"
#include "suchbausteine.h"
#include "suchschritt.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace Aufzaehlungsteile {

template <class Senke, class Beob = OhneBeobachter> class HamiltonImWort {
public:
    HamiltonImWort(Suchzustand& z, Senke& senke, bool& Fertig, const Pausenhaken& pause, Beob& beob)
        : HamiltonImWort(z, senke, Fertig, pause, beob, Hamiltonanfang<1>(z)) {}

    void Laufen(int v) {
        Stufe(v, nachbarn[v] & ~besucht);
        Knotenmenge<1> menge;
        menge.wort[0] = besucht;
        BesuchtZurueckschreiben(z, menge);
        z.Tiefe = tiefe;
        z.Gefunden = gefunden;
        z.Aufrufe = ebenen.Aufrufe();
    }

private:
    HamiltonImWort(Suchzustand& z, Senke& senke, bool& Fertig, const Pausenhaken& pause, Beob& beob,
                   Hamiltonanfang<1> anfang)
        : z(z), senke(senke), Fertig(Fertig), pause(pause), beob(beob), n(z.Knotenzahl),
          besucht(anfang.besucht.wort[0]), schliesst(anfang.schliesst.wort[0]),
          laenge(anfang.laenge), zeile(std::move(anfang.zeile)), weg(z.Weg.data()), tiefe(z.Tiefe),
          gefunden(z.Gefunden), ebenen(z.Aufrufe) {
        for (int v = 1; v <= n; ++v) {
            nachbarn[v] = anfang.nachbarn[static_cast<std::size_t>(v)].wort[0];
        }
    }

    static std::uint64_t Bit(int k) { return std::uint64_t{1} << k; }

    void EbeneFertig() {
        ebenen.Fertig(pause, gefunden);
        --tiefe;
    }

    // The level of node v, whose untried candidates are rest. After a
    // candidate the level leaves at once if the flag is set, unless that candidate was
    // node n and so the last one the level could have tried; leaving that way it is
    // not counted and keeps its node visited, as a stopped search leaves it. A watched
    // search leaves after any step once the flag is set.
    void Stufe(int v, std::uint64_t rest) {
        while (rest != 0) {
            const int w = NiedrigstesBit(rest);
            rest &= rest - 1;
            ++tiefe;
            weg[tiefe] = w;
            zeile[static_cast<std::size_t>(tiefe)] = static_cast<signed char>(Buchstabe(w));
            besucht |= Bit(w);
            beob.Hin(weg, tiefe);
            if (Beob::Aktiv && Fertig) {
                return;
            }
            if (tiefe != n - 1) {
                const std::uint64_t weiter = nachbarn[w] & ~besucht;
                if (weiter != 0) {
                    Stufe(w, weiter);
                } else {
                    // A level for w would have no candidate: it only finishes.
                    EbeneFertig();
                    besucht &= ~Bit(w);
                    beob.Zurueck(weg, tiefe);
                }
                if (Fertig && (Beob::Aktiv || w != n)) {
                    return;
                }
                continue;
            }
            if ((schliesst & Bit(w)) != 0) {
                senke.Anhaengen(Zeichen(zeile), laenge);
                beob.Gefunden(weg, tiefe, Zeichen(zeile), laenge);
                ++gefunden;
                if (senke.Anzahl() > Ergebnisgrenze || (Beob::Aktiv && Fertig)) {
                    Fertig = true;
                    return;
                }
            }
            besucht &= ~Bit(w);
            --tiefe;
            beob.Zurueck(weg, tiefe);
            if (Beob::Aktiv && Fertig) {
                return;
            }
        }
        EbeneFertig();
        if (tiefe >= 0) {
            besucht &= ~Bit(v);
            beob.Zurueck(weg, tiefe);
        }
    }

    Suchzustand& z;
    Senke& senke;
    bool& Fertig;
    const Pausenhaken& pause;
    Beob& beob;
    const int n;
    std::uint64_t nachbarn[64] = {};
    std::uint64_t besucht;
    const std::uint64_t schliesst; // the last nodes that complete a line
    const int laenge;
    std::vector<signed char> zeile;
    int* const weg;
    int tiefe;
    int gefunden;
    Ebenenzaehler ebenen;
};

} // namespace Aufzaehlungsteile
