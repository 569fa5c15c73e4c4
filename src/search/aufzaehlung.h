// The two backtracking enumerations: every Euler trail, and every Hamilton
// circuit or path, from the start node of a prepared search state.
//
// Both take the stop flag by reference and test it on entry to every level and
// before every candidate; the pause hook is the only place where the window can
// run (and change the flag) in the middle of a search.
//
// Where the lines go is the caller's choice: any sink with
//   void Anhaengen(const char* zeichen, int laenge)   (one line of Latin-1 letters)
//   int Anzahl() const                                 (lines it holds, for the limit)
// such as the window's Ergebnisliste, a Zeilenvektor or a Zeilenzaehler. Announcing
// new lines to views is the pause hook's business, not the enumeration's.
//
// An observer (suchschritt.h) may watch every step; without one nothing is added.
//
// The levels live on a stack of their own on the heap, not on the call stack, so a
// trail of thousands of edges (and searches nested inside the pauses of stopped ones)
// needs no deep recursion. Each level still behaves as one call of the recursive
// description: the same candidates in the same order, the same tests of the flag,
// the same pauses and the same counts.
#pragma once

#include "hamiltonwort.h"
#include "suchbausteine.h"
#include "suchschritt.h"

#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

namespace Aufzaehlungsteile {

template <int W, class Senke, class Beob>
void Euler(Suchzustand& z, int v, Senke& senke, bool& Fertig, const Pausenhaken& pause,
           Beob& beob) {
    const int n = z.Knotenzahl;
    const int m = z.Kantenzahl;
    // frei[v] holds the w whose edge to v is unused: the adjacency cells still 1.
    std::vector<Knotenmenge<W>> frei = Nachbarmengen<W>(z);
    std::vector<signed char> zeile = Zeilenanfang(z, m + 1);
    int* const weg = z.Weg.data();
    int tiefe = z.Tiefe;
    int gefunden = z.Gefunden;
    const int leerlauf = std::max(z.Leerlauf, 1);
    int schritte = leerlauf;
    const auto pausieren = [&] {
        if (pause) {
            pause(QString::number(gefunden));
        }
    };
    const auto zurueckgeben = [&](int a, int b) {
        frei[static_cast<std::size_t>(a)].Setzen(b);
        frei[static_cast<std::size_t>(b)].Setzen(a);
    };

    // One level per edge of the trail at most, and the first.
    std::vector<Ebene<W>> stapel(static_cast<std::size_t>(std::max(m, 0) + 1));
    Ebene<W>* const boden = stapel.data();
    Ebene<W>* oben = boden;
    *oben = {frei[static_cast<std::size_t>(v)], v, 0, 0};
    while (true) {
        Ebene<W>& e = *oben;
        // Back from a child or a pause: the flag is tested before the next candidate,
        // and there is one unless the last candidate was node n. A watched search
        // leaves at once, so that no step follows a stop.
        bool zurueck = Fertig && (Beob::Aktiv || (e.kandidat != 0 && e.kandidat != n));
        bool hinab = false;
        while (!zurueck && !e.rest.Leer()) {
            if (--schritte == 0) {
                schritte = leerlauf;
                pausieren();
                if (Fertig) {
                    zurueck = true;
                    break;
                }
            }
            const int w = e.rest.Nehmen();
            e.kandidat = w;
            ++tiefe;
            weg[tiefe] = w;
            zeile[static_cast<std::size_t>(tiefe)] = static_cast<signed char>(Buchstabe(w));
            frei[static_cast<std::size_t>(e.knoten)].Loeschen(w);
            frei[static_cast<std::size_t>(w)].Loeschen(e.knoten);
            beob.Hin(weg, tiefe);
            if constexpr (Beob::Aktiv) {
                if (Fertig) {
                    zurueck = true;
                    break;
                }
            }
            if (tiefe != m) {
                if (!frei[static_cast<std::size_t>(w)].Leer()) {
                    *++oben = {frei[static_cast<std::size_t>(w)], w, 0, e.knoten};
                    hinab = true;
                    break;
                }
                // A level for w would have no candidate: it only gives the edge back.
                --tiefe;
                zurueckgeben(e.knoten, w);
                beob.Zurueck(weg, tiefe);
                zurueck = Fertig && (Beob::Aktiv || w != n);
                continue;
            }
            senke.Anhaengen(Zeichen(zeile), m + 1);
            beob.Gefunden(weg, tiefe, Zeichen(zeile), m + 1);
            ++gefunden;
            schritte = leerlauf;
            if (gefunden % Pausenabstand == 0) {
                pausieren();
            }
            if (senke.Anzahl() > Ergebnisgrenze || (Beob::Aktiv && Fertig)) {
                Fertig = true;
                zurueck = true;
                break;
            }
            zurueckgeben(e.knoten, w);
            --tiefe;
            beob.Zurueck(weg, tiefe);
            zurueck = Fertig && (Beob::Aktiv || w != n);
        }
        if (hinab) {
            continue;
        }
        if (!zurueck) {
            // Every candidate tried: the level gives back the edge it came by.
            --tiefe;
            if (e.herkunft != 0) {
                zurueckgeben(e.herkunft, e.knoten);
            } else if (tiefe >= 0) {
                z.Kante(weg[tiefe], e.knoten) = 1;
                z.Kante(e.knoten, weg[tiefe]) = 1;
            }
            if (tiefe >= 0) {
                beob.Zurueck(weg, tiefe);
            }
        }
        if (oben == boden) {
            break;
        }
        --oben;
    }
    z.Tiefe = tiefe;
    z.Gefunden = gefunden;
}

template <int W, class Senke, class Beob>
void Hamilton(Suchzustand& z, int v, Senke& senke, bool& Fertig, const Pausenhaken& pause,
              Beob& beob) {
    const int n = z.Knotenzahl;
    Hamiltonanfang<W> anfang(z);
    const std::vector<Knotenmenge<W>> nachbarn = std::move(anfang.nachbarn);
    Knotenmenge<W> besucht = anfang.besucht;
    const Knotenmenge<W> schliesst = anfang.schliesst;
    const int laenge = anfang.laenge;
    std::vector<signed char> zeile = std::move(anfang.zeile);
    int* const weg = z.Weg.data();
    int tiefe = z.Tiefe;
    int gefunden = z.Gefunden;
    Ebenenzaehler ebenen(z.Aufrufe);
    const auto ebeneFertig = [&] {
        ebenen.Fertig(pause, gefunden);
        --tiefe;
    };

    // One level per node of the path at most.
    std::vector<Ebene<W>> stapel(static_cast<std::size_t>(n + 1));
    Ebene<W>* const boden = stapel.data();
    Ebene<W>* oben = boden;
    *oben = {nachbarn[static_cast<std::size_t>(v)].Ohne(besucht), v, 0, 0};
    while (true) {
        Ebene<W>& e = *oben;
        bool zurueck = Fertig && (Beob::Aktiv || (e.kandidat != 0 && e.kandidat != n));
        bool hinab = false;
        while (!zurueck && !e.rest.Leer()) {
            const int w = e.rest.Nehmen();
            e.kandidat = w;
            ++tiefe;
            weg[tiefe] = w;
            zeile[static_cast<std::size_t>(tiefe)] = static_cast<signed char>(Buchstabe(w));
            besucht.Setzen(w);
            beob.Hin(weg, tiefe);
            if constexpr (Beob::Aktiv) {
                if (Fertig) {
                    zurueck = true;
                    break;
                }
            }
            if (tiefe != n - 1) {
                const Knotenmenge<W> weiter = nachbarn[static_cast<std::size_t>(w)].Ohne(besucht);
                if (!weiter.Leer()) {
                    *++oben = {weiter, w, 0, e.knoten};
                    hinab = true;
                    break;
                }
                // A level for w would have no candidate: it only finishes.
                ebeneFertig();
                besucht.Loeschen(w);
                beob.Zurueck(weg, tiefe);
                zurueck = Fertig && (Beob::Aktiv || w != n);
                continue;
            }
            if (schliesst.Enthaelt(w)) {
                senke.Anhaengen(Zeichen(zeile), laenge);
                beob.Gefunden(weg, tiefe, Zeichen(zeile), laenge);
                ++gefunden;
                if (senke.Anzahl() > Ergebnisgrenze || (Beob::Aktiv && Fertig)) {
                    Fertig = true;
                    zurueck = true;
                    break;
                }
            }
            besucht.Loeschen(w);
            --tiefe;
            beob.Zurueck(weg, tiefe);
            if constexpr (Beob::Aktiv) {
                if (Fertig) {
                    zurueck = true;
                    break;
                }
            }
        }
        if (hinab) {
            continue;
        }
        if (!zurueck) {
            ebeneFertig();
            if (tiefe >= 0) {
                besucht.Loeschen(e.knoten);
                beob.Zurueck(weg, tiefe);
            }
        }
        if (oben == boden) {
            break;
        }
        --oben;
    }
    BesuchtZurueckschreiben(z, besucht);
    z.Tiefe = tiefe;
    z.Gefunden = gefunden;
    z.Aufrufe = ebenen.Aufrufe();
}

/// The walks without an observer, for tests that choose the width themselves.
template <int W, class Senke>
void Euler(Suchzustand& z, int v, Senke& senke, bool& Fertig, const Pausenhaken& pause) {
    OhneBeobachter niemand;
    Euler<W>(z, v, senke, Fertig, pause, niemand);
}
template <int W, class Senke>
void Hamilton(Suchzustand& z, int v, Senke& senke, bool& Fertig, const Pausenhaken& pause) {
    OhneBeobachter niemand;
    Hamilton<W>(z, v, senke, Fertig, pause, niemand);
}

/// Runs the enumeration with node sets just wide enough for the graph.
template <template <int> class Lauf, class Senke, class Beob>
void MitMengenbreite(Suchzustand& z, int v, Senke& senke, bool& Fertig, const Pausenhaken& pause,
                     Beob& beob) {
    switch (Mengenworte(z.Knotenzahl)) {
    case 1:
        return Lauf<1>::Laufen(z, v, senke, Fertig, pause, beob);
    case 2:
        return Lauf<2>::Laufen(z, v, senke, Fertig, pause, beob);
    default:
        return Lauf<16>::Laufen(z, v, senke, Fertig, pause, beob);
    }
}

template <int W> struct EulerLauf {
    template <class Senke, class Beob>
    static void Laufen(Suchzustand& z, int v, Senke& senke, bool& Fertig, const Pausenhaken& pause,
                       Beob& beob) {
        Euler<W>(z, v, senke, Fertig, pause, beob);
    }
};

template <int W> struct HamiltonLauf {
    template <class Senke, class Beob>
    static void Laufen(Suchzustand& z, int v, Senke& senke, bool& Fertig, const Pausenhaken& pause,
                       Beob& beob) {
        if constexpr (W == 1) {
            HamiltonImWort<Senke, Beob>(z, senke, Fertig, pause, beob).Laufen(v);
        } else {
            Hamilton<W>(z, v, senke, Fertig, pause, beob);
        }
    }
};

} // namespace Aufzaehlungsteile

/// Every Euler trail that continues the trail Weg[0..Tiefe] ending at v, passed to the
/// sink in increasing letter order. The caller sets Tiefe, Weg[0] and Gefunden.
/// Pauses after every 100th line and after Leerlauf edges without a find,
/// with the bare count as the label text. Leaves Adjazenz as it found it.
/// The observer sees each step after the one that laid down v.
template <class Senke, class Beob = OhneBeobachter>
void EulerWeg(Suchzustand& zustand, int v, Senke& senke, bool& Fertig, const Pausenhaken& pause,
              Beob&& beob = Beob{}) {
    if (Fertig || v > zustand.Knotenzahl) {
        return;
    }
    Aufzaehlungsteile::MitMengenbreite<Aufzaehlungsteile::EulerLauf>(zustand, v, senke, Fertig,
                                                                     pause, beob);
}

/// Every Hamilton circuit (or, with NurPfad, path) that continues the path ending at v.
/// The caller also marks the start node in Besucht and sets Aufrufe.
/// Pauses after every 100th finished level; the label text is the count found so far,
/// or empty while nothing has been found.
template <class Senke, class Beob = OhneBeobachter>
void HamiltonWeg(Suchzustand& zustand, int v, Senke& senke, bool& Fertig, const Pausenhaken& pause,
                 Beob&& beob = Beob{}) {
    if (Fertig || v > zustand.Knotenzahl) {
        return;
    }
    Aufzaehlungsteile::MitMengenbreite<Aufzaehlungsteile::HamiltonLauf>(zustand, v, senke, Fertig,
                                                                        pause, beob);
}
