// Counting Hamilton circuits and paths from the start node: cheap facts first that
// settle many graphs at once (a node out of reach, too few edges at a node, a bipartite
// graph whose sides cannot alternate), then the count whose bound on work is smaller:
// Held and Karp's over visited sets for small dense graphs, the frontier count of
// cycles for sparse graphs with a narrow node order (grids, ladders, knight's moves).
//
// The frontier count counts undirected cycles; a circuit from the start is one of them
// in one of two directions. A path from the start is a cycle through one extra node
// joined to every node, whose edge to the start the cycle must take.
#include "hamiltonverfahren.h"
#include "kantenplan.h"
#include "zaehlung.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// Whether every node can be reached from s.
bool AlleErreichbar(const std::vector<std::vector<int>>& nachbarn, int s) {
    std::vector<char> erreicht(nachbarn.size(), 0);
    std::vector<int> stapel{s};
    erreicht[static_cast<std::size_t>(s)] = 1;
    std::size_t zahl = 1;
    while (!stapel.empty()) {
        const int v = stapel.back();
        stapel.pop_back();
        for (const int w : nachbarn[static_cast<std::size_t>(v)]) {
            if (erreicht[static_cast<std::size_t>(w)] == 0) {
                erreicht[static_cast<std::size_t>(w)] = 1;
                ++zahl;
                stapel.push_back(w);
            }
        }
    }
    return zahl == nachbarn.size();
}

// The side of every node in a two-colouring, empty when the graph has an odd cycle
// (the graph is connected).
std::vector<int> Seiten(const std::vector<std::vector<int>>& nachbarn) {
    std::vector<int> seite(nachbarn.size(), -1);
    std::vector<int> stapel{0};
    seite[0] = 0;
    while (!stapel.empty()) {
        const int v = stapel.back();
        stapel.pop_back();
        for (const int w : nachbarn[static_cast<std::size_t>(v)]) {
            int& sw = seite[static_cast<std::size_t>(w)];
            if (sw < 0) {
                sw = 1 - seite[static_cast<std::size_t>(v)];
                stapel.push_back(w);
            } else if (sw == seite[static_cast<std::size_t>(v)]) {
                return {};
            }
        }
    }
    return seite;
}

// What the graph's shape alone says: false where no circuit (path) from s exists.
bool Moeglich(const Hamiltonaufgabe& a) {
    const auto& nachbarn = a.Nachbarn;
    if (!AlleErreichbar(nachbarn, a.Start)) {
        return false;
    }
    int blaetter = 0; // nodes other than the start with a single edge
    for (int v = 0; v < a.Knoten; ++v) {
        const std::size_t grad = nachbarn[static_cast<std::size_t>(v)].size();
        if (v != a.Start && grad < 2) {
            ++blaetter;
        }
        if (!a.NurPfad && a.Knoten >= 3 && grad < 2) {
            return false;
        }
    }
    if (blaetter > 1) {
        return false; // a path has one end besides its start
    }
    const std::vector<int> seite = Seiten(nachbarn);
    if (!seite.empty()) {
        // The nodes alternate between the sides, from the start's side on.
        const auto wieStart = static_cast<int>(
            std::count(seite.begin(), seite.end(), seite[static_cast<std::size_t>(a.Start)]));
        const int andere = a.Knoten - wieStart;
        if (a.NurPfad ? (wieStart != andere && wieStart != andere + 1)
                      : (a.Knoten >= 3 && wieStart != andere)) {
            return false;
        }
    }
    return true;
}

// Both edges of a node with only two are in every circuit.
std::vector<std::pair<int, int>> ErzwungeneKanten(const std::vector<std::vector<int>>& nachbarn) {
    std::vector<std::pair<int, int>> kanten;
    for (int v = 0; v < static_cast<int>(nachbarn.size()); ++v) {
        if (nachbarn[static_cast<std::size_t>(v)].size() == 2) {
            for (const int w : nachbarn[static_cast<std::size_t>(v)]) {
                kanten.emplace_back(v, w);
            }
        }
    }
    return kanten;
}

} // namespace

Gesamtzahl HamiltonZaehlen(const Suchzustand& z, Zaehlaufsicht& aufsicht) {
    const int n = z.Knotenzahl;
    if (n <= 1) {
        return {};
    }
    // Loops never serve: their node is already on the path when they could be taken.
    Hamiltonaufgabe aufgabe;
    aufgabe.Knoten = n;
    aufgabe.Start = z.Startknoten - 1;
    aufgabe.NurPfad = z.NurPfad;
    aufgabe.Nachbarn.resize(static_cast<std::size_t>(n));
    for (int v = 1; v <= n; ++v) {
        for (int w = 1; w <= n; ++w) {
            if (w != v && z.Kante(v, w) == 1) {
                aufgabe.Nachbarn[static_cast<std::size_t>(v - 1)].push_back(w - 1);
            }
        }
    }
    Gesamtzahl zahl = HamiltonZaehlen(aufgabe, aufsicht);
    zahl.Startknoten = z.Startknoten;
    return zahl;
}

namespace {

// The graph the frontier count works on: for paths with the extra node, taken first.
struct Kreisgraph {
    std::vector<std::vector<int>> nachbarn;
    std::vector<std::pair<int, int>> erzwungen;
    std::vector<int> folge;
    /// The frontier's widest point in that order, 0 where it is too wide for any count.
    int plaetze = 0;
    int kanten = 0;
};

Kreisgraph KreisgraphBilden(const Hamiltonaufgabe& aufgabe) {
    Kreisgraph g;
    g.nachbarn = aufgabe.Nachbarn;
    g.folge = Knotenfolge(aufgabe.Knoten, g.nachbarn);
    if (aufgabe.NurPfad) {
        const int extra = aufgabe.Knoten;
        g.nachbarn.emplace_back();
        for (int v = 0; v < extra; ++v) {
            g.nachbarn[static_cast<std::size_t>(v)].push_back(extra);
            g.nachbarn.back().push_back(v);
        }
        g.folge.insert(g.folge.begin(), extra);
        g.erzwungen.emplace_back(extra, aufgabe.Start);
    } else {
        g.erzwungen = ErzwungeneKanten(g.nachbarn);
    }
    std::vector<std::pair<int, int>> kanten;
    for (int v = 0; v < static_cast<int>(g.nachbarn.size()); ++v) {
        for (const int w : g.nachbarn[static_cast<std::size_t>(v)]) {
            if (v < w) {
                kanten.emplace_back(v, w);
            }
        }
    }
    g.kanten = static_cast<int>(kanten.size());
    g.plaetze = KantenplanAufstellen(static_cast<int>(g.nachbarn.size()), kanten, g.folge).plaetze;
    return g;
}

Gesamtzahl ImFrontierZaehlen(const Hamiltonaufgabe& aufgabe, const Kreisgraph& g,
                             Zaehlaufsicht& aufsicht) {
    Gesamtzahl kreise = KreiseImFrontierZaehlen(g.nachbarn, g.erzwungen, g.folge, aufsicht);
    // Each cycle through the start is walked from it in two directions; a path from
    // the start is one cycle through the extra node.
    if (kreise.Stand == Zaehlstand::Genau && !aufgabe.NurPfad &&
        !GeprueftMultiplizieren(kreise.Anzahl, 2)) {
        return aufsicht.Abbruch(Zaehlstand::Ueberlauf);
    }
    return kreise;
}

} // namespace

Gesamtzahl HamiltonImFrontierZaehlen(const Hamiltonaufgabe& aufgabe, Zaehlaufsicht& aufsicht) {
    return ImFrontierZaehlen(aufgabe, KreisgraphBilden(aufgabe), aufsicht);
}

Gesamtzahl HamiltonZaehlen(const Hamiltonaufgabe& aufgabe, Zaehlaufsicht& aufsicht) {
    if (!Moeglich(aufgabe)) {
        return {Zaehlstand::Genau, 0, 0};
    }
    if (aufgabe.Knoten <= 2) {
        return TeilmengenZaehlen(aufgabe, aufsicht);
    }
    // Where Held and Karp's layers do not fit, the frontier count runs, or says that the
    // graph is too wide for it.
    const Kreisgraph g = KreisgraphBilden(aufgabe);
    const double teilmengen = TeilmengenAufwand(aufgabe, aufsicht.Grenzen().Bytes);
    if (teilmengen < std::numeric_limits<double>::infinity() &&
        teilmengen <= FrontierAufwand(g.plaetze, g.kanten)) {
        return TeilmengenZaehlen(aufgabe, aufsicht);
    }
    return ImFrontierZaehlen(aufgabe, g, aufsicht);
}
