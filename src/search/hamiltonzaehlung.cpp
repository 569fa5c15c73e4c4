// Counting Hamilton circuits and paths from the start node: the paths from the start
// are grouped by the set of nodes they visit and the node they end at (the rest of a
// path depends on nothing else), and these groups are carried forward one node at a
// time, each with the number of paths in it. Only groups some path reaches are held.
#include "zaehlung.h"
#include "zustandstabelle.h"

#include <cstdint>
#include <vector>

namespace {

// Nodes 1..64 in the first word, 65..100 in the second, the end node above them.
constexpr int Endeversatz = 40;

struct Pfadgruppe {
    std::uint64_t besucht[2];
    int ende;
};

Zustandsschluessel Packen(const std::uint64_t besucht[2], int ende) {
    return {besucht[0], besucht[1] | (static_cast<std::uint64_t>(ende) << Endeversatz)};
}

Pfadgruppe Entpacken(Zustandsschluessel s) {
    const std::uint64_t knotenbits = (std::uint64_t{1} << Endeversatz) - 1;
    return {{s.a, s.b & knotenbits}, static_cast<int>(s.b >> Endeversatz)};
}

bool Besucht(const std::uint64_t besucht[2], int v) {
    return (besucht[(v - 1) / 64] >> ((v - 1) % 64) & 1) != 0;
}

void Markieren(std::uint64_t besucht[2], int v) {
    besucht[(v - 1) / 64] |= std::uint64_t{1} << ((v - 1) % 64);
}

Gesamtzahl Abbruch(const Zaehlaufsicht& aufsicht, int start) {
    return {aufsicht.Grund(), 0, start};
}

} // namespace

Gesamtzahl HamiltonZaehlen(const Suchzustand& z, Zaehlaufsicht& aufsicht) {
    const int n = z.Knotenzahl;
    const int s = z.Startknoten;
    if (n <= 1 || n > 64 + Endeversatz) {
        return {n <= 1 ? Zaehlstand::Genau : Zaehlstand::Grenze, 0, n <= 1 ? 0 : s};
    }
    // Loops never serve: their node is already on the path when they could be taken.
    std::vector<std::vector<int>> nachbarn(static_cast<std::size_t>(n + 1));
    for (int v = 1; v <= n; ++v) {
        for (int w = 1; w <= n; ++w) {
            if (w != v && z.Kante(v, w) == 1) {
                nachbarn[static_cast<std::size_t>(v)].push_back(w);
            }
        }
    }

    Zustandstabelle schicht(aufsicht.Tabellenbytes());
    Zustandstabelle naechste(aufsicht.Tabellenbytes());
    std::uint64_t anfang[2] = {0, 0};
    Markieren(anfang, s);
    schicht.Vormerken(Packen(anfang, s), 1);
    schicht.Uebernehmen();

    Genauzahl summe = 0;
    for (int tiefe = 1; tiefe <= n - 1; ++tiefe) {
        const bool letzte = tiefe == n - 1;
        for (const Zustandstabelle::Eintrag& e : schicht) {
            if (!e.belegt()) {
                continue;
            }
            if (!aufsicht.Weiter()) {
                return Abbruch(aufsicht, s);
            }
            const Pfadgruppe g = Entpacken(e.schluessel);
            for (const int w : nachbarn[static_cast<std::size_t>(g.ende)]) {
                if (Besucht(g.besucht, w)) {
                    continue;
                }
                if (letzte) {
                    // The closing test asks only for an edge back to the start: with two
                    // nodes the one edge serves out and back.
                    if ((z.NurPfad || z.Kante(w, s) == 1) && !GeprueftAddieren(summe, e.anzahl)) {
                        aufsicht.Beenden(Zaehlstand::Ueberlauf);
                        return Abbruch(aufsicht, s);
                    }
                    continue;
                }
                std::uint64_t weiter[2] = {g.besucht[0], g.besucht[1]};
                Markieren(weiter, w);
                const auto ergebnis = naechste.Vormerken(Packen(weiter, w), e.anzahl);
                if (ergebnis != Zustandstabelle::Ergebnis::Gut) {
                    aufsicht.Beenden(ergebnis == Zustandstabelle::Ergebnis::Ueberlauf
                                         ? Zaehlstand::Ueberlauf
                                         : Zaehlstand::Grenze);
                    return Abbruch(aufsicht, s);
                }
            }
        }
        const auto ergebnis = naechste.Uebernehmen();
        if (ergebnis != Zustandstabelle::Ergebnis::Gut) {
            aufsicht.Beenden(ergebnis == Zustandstabelle::Ergebnis::Ueberlauf
                                 ? Zaehlstand::Ueberlauf
                                 : Zaehlstand::Grenze);
            return Abbruch(aufsicht, s);
        }
        schicht.Tauschen(naechste);
        naechste.Leeren();
    }
    return {Zaehlstand::Genau, summe, s};
}
