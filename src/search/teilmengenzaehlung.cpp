// Held and Karp's count of Hamilton circuits and paths from the start node: the paths
// from the start are grouped by the set of nodes they visit and the node they end at
// (the rest of a path depends on nothing else), and these groups are carried forward
// one node at a time, each with the number of paths in it. Only groups some path
// reaches are held.
#include "hamiltonverfahren.h"
#include "zustandstabelle.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Nodes 0..63 in the first word, 64..103 in the second, the end node above them.
constexpr int Endeversatz = 40;
constexpr int GroessteKnotenzahl = 64 + Endeversatz;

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
    return (besucht[v / 64] >> (v % 64) & 1) != 0;
}

void Markieren(std::uint64_t besucht[2], int v) {
    besucht[v / 64] |= std::uint64_t{1} << (v % 64);
}

} // namespace

double TeilmengenAufwand(const Hamiltonaufgabe& aufgabe) {
    // Every set holding the start, each with every end, each end trying its neighbours.
    const int n = aufgabe.Knoten;
    double kanten = 0;
    for (const auto& n1 : aufgabe.Nachbarn) {
        kanten += static_cast<double>(n1.size());
    }
    return std::ldexp(1.0, n - 1) * (n / 2.0) * (kanten / n + 1);
}

Gesamtzahl TeilmengenZaehlen(const Hamiltonaufgabe& aufgabe, Zaehlaufsicht& aufsicht) {
    const int n = aufgabe.Knoten;
    const int s = aufgabe.Start;
    if (n > GroessteKnotenzahl) {
        return aufsicht.Abbruch(Zaehlstand::ZuBreit);
    }
    const auto& nachbarn = aufgabe.Nachbarn;
    // Where the last step may end: anywhere for a path, next to the start for a circuit.
    std::vector<char> schluss(static_cast<std::size_t>(n), aufgabe.NurPfad ? 1 : 0);
    for (const int w : nachbarn[static_cast<std::size_t>(s)]) {
        schluss[static_cast<std::size_t>(w)] = 1;
    }
    Zustandstabelle schicht(aufsicht.Konto());
    Zustandstabelle naechste(aufsicht.Konto());
    std::uint64_t anfang[2] = {0, 0};
    Markieren(anfang, s);
    if (const auto r = schicht.Anfangen(Packen(anfang, s)); r != Zustandstabelle::Ergebnis::Gut) {
        return aufsicht.Abbruch(Tabellenstand(r));
    }

    Genauzahl summe = 0;
    for (int tiefe = 1; tiefe <= n - 1; ++tiefe) {
        const bool letzte = tiefe == n - 1;
        for (const Zustandstabelle::Eintrag& e : schicht) {
            if (!e.belegt()) {
                continue;
            }
            const Pfadgruppe g = Entpacken(e.schluessel);
            const auto& weiterhin = nachbarn[static_cast<std::size_t>(g.ende)];
            if (!aufsicht.Weiter(1 + weiterhin.size())) {
                return {aufsicht.Grund(), 0, 0};
            }
            for (const int w : weiterhin) {
                if (Besucht(g.besucht, w)) {
                    continue;
                }
                if (letzte) {
                    // The closing test asks only for an edge back to the start: with two
                    // nodes the one edge serves out and back.
                    if (schluss[static_cast<std::size_t>(w)] != 0 &&
                        !GeprueftAddieren(summe, e.anzahl)) {
                        return aufsicht.Abbruch(Zaehlstand::Ueberlauf);
                    }
                    continue;
                }
                std::uint64_t weiter[2] = {g.besucht[0], g.besucht[1]};
                Markieren(weiter, w);
                const auto r = naechste.Vormerken(Packen(weiter, w), e.anzahl);
                if (r != Zustandstabelle::Ergebnis::Gut) {
                    return aufsicht.Abbruch(Tabellenstand(r));
                }
            }
        }
        const auto r = Weiterschalten(schicht, naechste);
        if (r != Zustandstabelle::Ergebnis::Gut) {
            return aufsicht.Abbruch(Tabellenstand(r));
        }
    }
    return {Zaehlstand::Genau, summe, 0};
}
