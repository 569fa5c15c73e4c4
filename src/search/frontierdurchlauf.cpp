// Trees and directions counted edge by edge. Each edge is a tree edge (joining two tree
// components), or points one way or the other. Only the nodes with edges both decided
// and undecided matter for the rest: for each, how many out-edges it still needs and
// which of them lie in one tree component. A node enters this frontier at its first
// edge and leaves it after its last, when it must need nothing more and its component
// must still reach a node that is not finished. The nodes are put in an order that
// keeps the frontier narrow, and each layer of states is one table.
#include "frontierdurchlauf.h"
#include "zustandstabelle.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr int MaxFrontier = 63;

int Bits(int groesster) {
    int b = 0;
    while ((1 << b) <= groesster) {
        ++b;
    }
    return b;
}

// Greedy: from every node in turn, next the node that leaves the fewest nodes with
// undecided edges behind; the order whose widest frontier is narrowest wins.
std::vector<int> Knotenfolge(int k, const std::vector<std::vector<int>>& nachbarn) {
    std::vector<int> beste;
    int besteBreite = k + 1;
    std::vector<int> zaehler(static_cast<std::size_t>(k), 0);
    for (int anfang = 0; anfang < k; ++anfang) {
        std::vector<int> folge;
        std::vector<char> gesetzt(static_cast<std::size_t>(k), 0);
        // offen[v]: edges of v to nodes not yet in the order
        std::vector<int> offen(static_cast<std::size_t>(k));
        for (int v = 0; v < k; ++v) {
            offen[static_cast<std::size_t>(v)] =
                static_cast<int>(nachbarn[static_cast<std::size_t>(v)].size());
        }
        int frontier = 0; // placed nodes with edges to unplaced ones
        int breite = 0;
        // The frontier once v is placed.
        auto frontierMit = [&](int v) {
            int b = frontier + (offen[static_cast<std::size_t>(v)] > 0 ? 1 : 0);
            for (const int w : nachbarn[static_cast<std::size_t>(v)]) {
                ++zaehler[static_cast<std::size_t>(w)];
            }
            for (const int w : nachbarn[static_cast<std::size_t>(v)]) {
                int& z = zaehler[static_cast<std::size_t>(w)];
                if (z > 0 && gesetzt[static_cast<std::size_t>(w)] != 0 &&
                    offen[static_cast<std::size_t>(w)] == z) {
                    --b;
                }
                z = 0;
            }
            return b;
        };
        int wahl = anfang;
        while (true) {
            const int b = frontierMit(wahl);
            gesetzt[static_cast<std::size_t>(wahl)] = 1;
            folge.push_back(wahl);
            for (const int w : nachbarn[static_cast<std::size_t>(wahl)]) {
                --offen[static_cast<std::size_t>(w)];
            }
            frontier = b;
            breite = std::max(breite, b);
            if (static_cast<int>(folge.size()) == k || breite >= besteBreite) {
                break;
            }
            int wahlBreite = 0;
            wahl = -1;
            for (int v = 0; v < k; ++v) {
                if (gesetzt[static_cast<std::size_t>(v)] == 0) {
                    const int bv = frontierMit(v);
                    if (wahl < 0 || bv < wahlBreite) {
                        wahl = v;
                        wahlBreite = bv;
                    }
                }
            }
        }
        if (static_cast<int>(folge.size()) == k && breite < besteBreite) {
            besteBreite = breite;
            beste = folge;
        }
    }
    return beste;
}

struct Schritt {
    int su = 0; ///< plaetze of the edge's ends
    int sw = 0;
    bool uTritt = false; ///< the end enters the frontier at this edge
    bool wTritt = false;
    bool uGeht = false; ///< the end leaves the frontier after this edge
    bool wGeht = false;
    int uRest = 0; ///< edges of the end still undecided after this one
    int wRest = 0;
    int bedarfU = 0;
    int bedarfW = 0;
    bool nurVonU = false;
    std::uint64_t belegt = 0; ///< plaetze in use at this edge, entering ends included
    int wartend = 0;          ///< nodes that have not yet entered after this edge
};

struct Frontierzustand {
    std::array<std::uint8_t, MaxFrontier> bedarf{};
    std::array<std::uint8_t, MaxFrontier> teil{};
};

class Durchlauf {
public:
    Durchlauf(int plaetze, int bedarfsbits, int teilbits)
        : plaetze(plaetze), bedarfsbits(bedarfsbits), teilbits(teilbits),
          breite(bedarfsbits + teilbits) {}

    Frontierzustand Entpacken(Zustandsschluessel s) const {
        Frontierzustand f;
        Genauzahl bits = (static_cast<Genauzahl>(s.b) << 64) | s.a;
        const Genauzahl bmaske = (static_cast<Genauzahl>(1) << bedarfsbits) - 1;
        const Genauzahl tmaske = (static_cast<Genauzahl>(1) << teilbits) - 1;
        for (int i = 0; i < plaetze; ++i) {
            f.bedarf[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bits & bmaske);
            f.teil[static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>((bits >> bedarfsbits) & tmaske);
            bits >>= breite;
        }
        return f;
    }

    // Components numbered by first appearance, so that equal states pack equally.
    Zustandsschluessel Packen(const Frontierzustand& f, std::uint64_t belegt) const {
        std::array<std::int16_t, 2 * MaxFrontier + 2> neu;
        neu.fill(-1);
        std::int16_t naechste = 0;
        Genauzahl bits = 0;
        for (int i = 0; i < plaetze; ++i) {
            if ((belegt >> i & 1) == 0) {
                continue;
            }
            std::int16_t& t = neu[f.teil[static_cast<std::size_t>(i)]];
            if (t < 0) {
                t = naechste++;
            }
            const Genauzahl feld = static_cast<Genauzahl>(f.bedarf[static_cast<std::size_t>(i)]) |
                                   static_cast<Genauzahl>(t) << bedarfsbits;
            bits |= feld << (i * breite);
        }
        return {static_cast<std::uint64_t>(bits), static_cast<std::uint64_t>(bits >> 64)};
    }

    // The packed state as one number: a field of breite bits per place, the need in
    // its low bits and the component above it.
    static Genauzahl Zahl(Zustandsschluessel s) { return static_cast<Genauzahl>(s.b) << 64 | s.a; }
    static Zustandsschluessel Schluessel(Genauzahl z) {
        return {static_cast<std::uint64_t>(z), static_cast<std::uint64_t>(z >> 64)};
    }
    Genauzahl Einheit(int platz) const { return static_cast<Genauzahl>(1) << (platz * breite); }
    int Bedarf(Genauzahl z, int platz) const {
        return static_cast<int>(static_cast<std::uint64_t>(z >> (platz * breite)) &
                                ((1U << bedarfsbits) - 1));
    }
    int Teil(Genauzahl z, int platz) const {
        return static_cast<int>(static_cast<std::uint64_t>(z >> (platz * breite + bedarfsbits)) &
                                ((1U << teilbits) - 1));
    }

    // Joins component y into x < y; the components after y move down by one, so the
    // numbering by first appearance holds on.
    Genauzahl Vereinigen(Genauzahl z, std::uint64_t belegt, int x, int y) const {
        for (int i = 0; i < plaetze; ++i) {
            const int t = Teil(z, i);
            if ((belegt >> i & 1) != 0 && t >= y) {
                const int neu = t == y ? x : t - 1;
                z -= static_cast<Genauzahl>(t - neu) << (i * breite + bedarfsbits);
            }
        }
        return z;
    }

    const int plaetze;
    const int bedarfsbits;
    const int teilbits;
    const int breite;
};

} // namespace

Gesamtzahl BaeumeUndRichtungenZaehlen(const Frontieraufgabe& aufgabe, Zaehlaufsicht& aufsicht) {
    const int k = static_cast<int>(aufgabe.Bedarf.size());
    const Gesamtzahl keine{Zaehlstand::Genau, 0, 0};
    if (std::any_of(aufgabe.Bedarf.begin(), aufgabe.Bedarf.end(), [](int b) { return b < 0; })) {
        return keine;
    }
    if (aufgabe.Kanten.empty()) {
        return {Zaehlstand::Genau, k == 1 && aufgabe.Bedarf[0] == 0 ? 1U : 0U, 0};
    }
    std::vector<std::vector<int>> nachbarn(static_cast<std::size_t>(k));
    for (const Frontierkante& e : aufgabe.Kanten) {
        nachbarn[static_cast<std::size_t>(e.u)].push_back(e.w);
        nachbarn[static_cast<std::size_t>(e.w)].push_back(e.u);
    }
    if (std::any_of(nachbarn.begin(), nachbarn.end(), [](const auto& n) { return n.empty(); })) {
        return keine; // a node no tree can reach
    }

    // Edges grouped by their later end in the order: a node waits in the frontier
    // only until its last neighbour is placed.
    const std::vector<int> folge = Knotenfolge(k, nachbarn);
    std::vector<int> stelle(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i) {
        stelle[static_cast<std::size_t>(folge[static_cast<std::size_t>(i)])] = i;
    }
    std::vector<Frontierkante> kanten = aufgabe.Kanten;
    auto schluessel = [&](const Frontierkante& e) {
        const int a = stelle[static_cast<std::size_t>(e.u)];
        const int b = stelle[static_cast<std::size_t>(e.w)];
        return std::make_pair(std::max(a, b), std::min(a, b));
    };
    std::stable_sort(kanten.begin(), kanten.end(),
                     [&](const Frontierkante& x, const Frontierkante& y) {
                         return schluessel(x) < schluessel(y);
                     });

    const int m = static_cast<int>(kanten.size());
    std::vector<int> erste(static_cast<std::size_t>(k), m);
    std::vector<int> letzte(static_cast<std::size_t>(k), -1);
    for (int i = 0; i < m; ++i) {
        for (const int v :
             {kanten[static_cast<std::size_t>(i)].u, kanten[static_cast<std::size_t>(i)].w}) {
            erste[static_cast<std::size_t>(v)] = std::min(erste[static_cast<std::size_t>(v)], i);
            letzte[static_cast<std::size_t>(v)] = i;
        }
    }

    // Slots: the lowest free one at entry, freed after the last edge.
    std::vector<Schritt> schritte(static_cast<std::size_t>(m));
    std::vector<int> slot(static_cast<std::size_t>(k), -1);
    std::vector<int> offen(static_cast<std::size_t>(k));
    for (int v = 0; v < k; ++v) {
        offen[static_cast<std::size_t>(v)] =
            static_cast<int>(nachbarn[static_cast<std::size_t>(v)].size());
    }
    std::uint64_t belegt = 0;
    int plaetze = 0;
    int wartend = k;
    int groessterBedarf = 0;
    for (int i = 0; i < m; ++i) {
        const Frontierkante& e = kanten[static_cast<std::size_t>(i)];
        Schritt& s = schritte[static_cast<std::size_t>(i)];
        for (const int v : {e.u, e.w}) {
            if (erste[static_cast<std::size_t>(v)] == i && slot[static_cast<std::size_t>(v)] < 0) {
                int frei = 0;
                while ((belegt >> frei & 1) != 0) {
                    ++frei;
                }
                if (frei >= MaxFrontier) {
                    aufsicht.Beenden(Zaehlstand::Grenze);
                    return {Zaehlstand::Grenze, 0, 0};
                }
                slot[static_cast<std::size_t>(v)] = frei;
                belegt |= std::uint64_t{1} << frei;
                plaetze = std::max(plaetze, frei + 1);
                --wartend;
            }
            --offen[static_cast<std::size_t>(v)];
        }
        s.su = slot[static_cast<std::size_t>(e.u)];
        s.sw = slot[static_cast<std::size_t>(e.w)];
        s.uTritt = erste[static_cast<std::size_t>(e.u)] == i;
        s.wTritt = erste[static_cast<std::size_t>(e.w)] == i;
        s.uGeht = letzte[static_cast<std::size_t>(e.u)] == i;
        s.wGeht = letzte[static_cast<std::size_t>(e.w)] == i;
        s.uRest = offen[static_cast<std::size_t>(e.u)];
        s.wRest = offen[static_cast<std::size_t>(e.w)];
        s.bedarfU = aufgabe.Bedarf[static_cast<std::size_t>(e.u)];
        s.bedarfW = aufgabe.Bedarf[static_cast<std::size_t>(e.w)];
        s.nurVonU = e.nurVonU;
        s.belegt = belegt;
        s.wartend = wartend;
        groessterBedarf = std::max({groessterBedarf, s.bedarfU, s.bedarfW});
        if (s.uGeht) {
            belegt &= ~(std::uint64_t{1} << s.su);
        }
        if (s.wGeht && e.w != e.u) {
            belegt &= ~(std::uint64_t{1} << s.sw);
        }
    }
    const int bedarfsbits = Bits(groessterBedarf);
    // Labels before renumbering go up to twice the plaetze (fresh ones for entering nodes).
    const int teilbits = Bits(plaetze - 1);
    constexpr int Schluesselbits = 127; // of the 128-bit key, one bit marks an empty slot
    if (plaetze * (bedarfsbits + teilbits) > Schluesselbits || 2 * plaetze > 2 * MaxFrontier) {
        aufsicht.Beenden(Zaehlstand::Grenze);
        return {Zaehlstand::Grenze, 0, 0};
    }
    const Durchlauf d(plaetze, bedarfsbits, teilbits);

    Zustandstabelle schicht(aufsicht.Tabellenbytes());
    Zustandstabelle naechste(aufsicht.Tabellenbytes());
    schicht.Vormerken({0, 0}, 1);
    schicht.Uebernehmen();
    auto abbrechen = [&](Zaehlstand grund) {
        aufsicht.Beenden(grund);
        return Gesamtzahl{aufsicht.Grund(), 0, 0};
    };

    for (const Schritt& s : schritte) {
        const auto su = static_cast<std::size_t>(s.su);
        const auto sw = static_cast<std::size_t>(s.sw);
        // Tries one choice for the edge: the two ends' needs after it, and whether it joins trees.
        auto weiter = [&](const Frontierzustand& vorher, int bedarfU, int bedarfW, bool baum,
                          Genauzahl anzahl) -> Zustandstabelle::Ergebnis {
            if (bedarfU < 0 || bedarfW < 0 || bedarfU > s.uRest || bedarfW > s.wRest) {
                return Zustandstabelle::Ergebnis::Gut;
            }
            Frontierzustand f = vorher;
            f.bedarf[su] = static_cast<std::uint8_t>(bedarfU);
            f.bedarf[sw] = static_cast<std::uint8_t>(bedarfW);
            if (baum) {
                const std::uint8_t alt = f.teil[sw];
                const std::uint8_t neu = f.teil[su];
                for (int i = 0; i < d.plaetze; ++i) {
                    if ((s.belegt >> i & 1) != 0 && f.teil[static_cast<std::size_t>(i)] == alt) {
                        f.teil[static_cast<std::size_t>(i)] = neu;
                    }
                }
            }
            std::uint64_t belegt = s.belegt;
            for (const auto& [geht, stelle] :
                 {std::make_pair(s.uGeht, su), std::make_pair(s.wGeht, sw)}) {
                if (!geht) {
                    continue;
                }
                belegt &= ~(std::uint64_t{1} << stelle);
                bool weitereImTeil = false;
                for (int i = 0; i < d.plaetze; ++i) {
                    weitereImTeil |= (belegt >> i & 1) != 0 &&
                                     f.teil[static_cast<std::size_t>(i)] == f.teil[stelle];
                }
                // A finished component that is not everything can never join the rest.
                if (!weitereImTeil && (belegt != 0 || s.wartend > 0)) {
                    return Zustandstabelle::Ergebnis::Gut;
                }
                f.bedarf[stelle] = 0;
                f.teil[stelle] = 0;
            }
            return naechste.Vormerken(d.Packen(f, belegt), anzahl);
        };

        // Most edges neither bring a node into the frontier nor take one out: their
        // choices change one need, or join two components, in the packed state itself.
        const bool innen = !s.uTritt && !s.wTritt && !s.uGeht && !s.wGeht;
        for (const Zustandstabelle::Eintrag& e : schicht) {
            if (!e.belegt()) {
                continue;
            }
            if (!aufsicht.Weiter()) {
                return Gesamtzahl{aufsicht.Grund(), 0, 0};
            }
            if (innen) {
                const Genauzahl z = Durchlauf::Zahl(e.schluessel);
                const int bu = d.Bedarf(z, s.su);
                const int bw = d.Bedarf(z, s.sw);
                const int tu = d.Teil(z, s.su);
                const int tw = d.Teil(z, s.sw);
                auto ergebnis = Zustandstabelle::Ergebnis::Gut;
                auto merken = [&](Genauzahl neu) {
                    const auto r = naechste.Vormerken(Durchlauf::Schluessel(neu), e.anzahl);
                    if (r != Zustandstabelle::Ergebnis::Gut) {
                        ergebnis = r;
                    }
                };
                if (bu <= s.uRest && bw <= s.wRest && tu != tw) {
                    merken(d.Vereinigen(z, s.belegt, std::min(tu, tw), std::max(tu, tw)));
                }
                if (bu >= 1 && bu - 1 <= s.uRest && bw <= s.wRest) {
                    merken(z - d.Einheit(s.su));
                }
                if (!s.nurVonU && bw >= 1 && bw - 1 <= s.wRest && bu <= s.uRest) {
                    merken(z - d.Einheit(s.sw));
                }
                if (ergebnis != Zustandstabelle::Ergebnis::Gut) {
                    return abbrechen(ergebnis == Zustandstabelle::Ergebnis::Ueberlauf
                                         ? Zaehlstand::Ueberlauf
                                         : Zaehlstand::Grenze);
                }
                continue;
            }
            Frontierzustand f = d.Entpacken(e.schluessel);
            if (s.uTritt) {
                f.bedarf[su] = static_cast<std::uint8_t>(s.bedarfU);
                f.teil[su] = static_cast<std::uint8_t>(d.plaetze + s.su);
            }
            if (s.wTritt) {
                f.bedarf[sw] = static_cast<std::uint8_t>(s.bedarfW);
                f.teil[sw] = static_cast<std::uint8_t>(d.plaetze + s.sw);
            }
            const int bu = f.bedarf[su];
            const int bw = f.bedarf[sw];
            for (const auto ergebnis : {f.teil[su] != f.teil[sw] ? weiter(f, bu, bw, true, e.anzahl)
                                                                 : Zustandstabelle::Ergebnis::Gut,
                                        weiter(f, bu - 1, bw, false, e.anzahl),
                                        s.nurVonU ? Zustandstabelle::Ergebnis::Gut
                                                  : weiter(f, bu, bw - 1, false, e.anzahl)}) {
                if (ergebnis != Zustandstabelle::Ergebnis::Gut) {
                    return abbrechen(ergebnis == Zustandstabelle::Ergebnis::Ueberlauf
                                         ? Zaehlstand::Ueberlauf
                                         : Zaehlstand::Grenze);
                }
            }
        }
        const auto ergebnis = naechste.Uebernehmen();
        if (ergebnis != Zustandstabelle::Ergebnis::Gut) {
            return abbrechen(ergebnis == Zustandstabelle::Ergebnis::Ueberlauf
                                 ? Zaehlstand::Ueberlauf
                                 : Zaehlstand::Grenze);
        }
        schicht.Tauschen(naechste);
        naechste.Leeren();
    }
    Genauzahl summe = 0;
    for (const Zustandstabelle::Eintrag& e : schicht) {
        if (e.belegt() && !GeprueftAddieren(summe, e.anzahl)) {
            return abbrechen(Zaehlstand::Ueberlauf);
        }
    }
    return {Zaehlstand::Genau, summe, 0};
}
