// The order of nodes and edges for the frontier counts.
#include "kantenplan.h"

#include <algorithm>

// Turns a graph into a step list for counts that decide one edge at a time. The node order comes
// first, from a greedy run per start node; its result is passed as folge to the second function,
// which sorts the edges by it and then simulates the frontier once to give each end a numbered
// place. That second pass relies on folge naming each of the k nodes exactly once. Ties fall to
// the lowest start or node number and to input order, so equal input gives an equal plan.
std::vector<int> Knotenfolge(int k, const std::vector<std::vector<int>>& nachbarn) {
    std::vector<int> beste;
    // No frontier exceeds k nodes, so with k + 1 the first start always runs to its end and
    // becomes the first best order.
    int besteBreite = k + 1;
    // Shared by all starts; frontierMit hands it back all zero, which its next call needs.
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
                // A placed neighbour drops out when all its open edges lead to v. Resetting z at
                // the first visit keeps a neighbour listed twice from being subtracted twice.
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
            // Must run before the node is marked and offen is lowered, since it counts from the
            // state before placement.
            const int b = frontierMit(wahl);
            gesetzt[static_cast<std::size_t>(wahl)] = 1;
            folge.push_back(wahl);
            for (const int w : nachbarn[static_cast<std::size_t>(wahl)]) {
                --offen[static_cast<std::size_t>(w)];
            }
            frontier = b;
            breite = std::max(breite, b);
            // A run already as wide as the best cannot win, so it stops early.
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

Kantenplan KantenplanAufstellen(int k, const std::vector<std::pair<int, int>>& kanten,
                                const std::vector<int>& folge) {
    std::vector<int> stelle(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i) {
        stelle[static_cast<std::size_t>(folge[static_cast<std::size_t>(i)])] = i;
    }
    // Edges grouped by their later end in the order: a node waits in the frontier
    // only until its last neighbour is placed.
    const int m = static_cast<int>(kanten.size());
    std::vector<int> reihe(static_cast<std::size_t>(m));
    for (int i = 0; i < m; ++i) {
        reihe[static_cast<std::size_t>(i)] = i;
    }
    auto schluessel = [&](int i) {
        const auto& e = kanten[static_cast<std::size_t>(i)];
        const int a = stelle[static_cast<std::size_t>(e.first)];
        const int b = stelle[static_cast<std::size_t>(e.second)];
        return std::make_pair(std::max(a, b), std::min(a, b));
    };
    // With order 0, 1, 2 the edges (0,2), (1,2), (0,1) get keys (2,0), (2,1), (1,0), so reihe
    // becomes 2, 0, 1.
    std::stable_sort(reihe.begin(), reihe.end(),
                     [&](int x, int y) { return schluessel(x) < schluessel(y); });

    std::vector<int> erste(static_cast<std::size_t>(k), m);
    std::vector<int> letzte(static_cast<std::size_t>(k), -1);
    std::vector<int> offen(static_cast<std::size_t>(k), 0);
    for (int i = 0; i < m; ++i) {
        const auto& e = kanten[static_cast<std::size_t>(reihe[static_cast<std::size_t>(i)])];
        for (const int v : {e.first, e.second}) {
            erste[static_cast<std::size_t>(v)] = std::min(erste[static_cast<std::size_t>(v)], i);
            letzte[static_cast<std::size_t>(v)] = i;
            ++offen[static_cast<std::size_t>(v)];
        }
    }

    // Places: the lowest free one at entry, freed after the last edge.
    Kantenplan plan;
    plan.schritte.resize(static_cast<std::size_t>(m));
    std::vector<int> platz(static_cast<std::size_t>(k), -1);
    std::uint64_t belegt = 0;
    int wartend = k;
    for (int i = 0; i < m; ++i) {
        const int nummer = reihe[static_cast<std::size_t>(i)];
        const auto& e = kanten[static_cast<std::size_t>(nummer)];
        Planschritt& s = plan.schritte[static_cast<std::size_t>(i)];
        for (const int v : {e.first, e.second}) {
            if (erste[static_cast<std::size_t>(v)] == i && platz[static_cast<std::size_t>(v)] < 0) {
                int frei = 0;
                // Bit 63 is never set, because place 63 is refused below; the search therefore
                // ends before the shift reaches 64.
                while ((belegt >> frei & 1) != 0) {
                    ++frei;
                }
                if (frei >= MaxFrontier) {
                    // Drops the partial plan, so callers see no steps and plaetze 0.
                    return {};
                }
                platz[static_cast<std::size_t>(v)] = frei;
                belegt |= std::uint64_t{1} << frei;
                plan.plaetze = std::max(plan.plaetze, frei + 1);
                --wartend;
            }
            --offen[static_cast<std::size_t>(v)];
        }
        s.kante = nummer;
        s.u = e.first;
        s.w = e.second;
        s.su = platz[static_cast<std::size_t>(e.first)];
        s.sw = platz[static_cast<std::size_t>(e.second)];
        s.uTritt = erste[static_cast<std::size_t>(e.first)] == i;
        s.wTritt = erste[static_cast<std::size_t>(e.second)] == i;
        s.uGeht = letzte[static_cast<std::size_t>(e.first)] == i;
        s.wGeht = letzte[static_cast<std::size_t>(e.second)] == i;
        s.uRest = offen[static_cast<std::size_t>(e.first)];
        s.wRest = offen[static_cast<std::size_t>(e.second)];
        // Taken before places are freed, so ends leaving at this edge are still included and their
        // places can be reused from the next edge on.
        s.belegt = belegt;
        s.wartend = wartend;
        if (s.uGeht) {
            belegt &= ~(std::uint64_t{1} << s.su);
        }
        if (s.wGeht) {
            belegt &= ~(std::uint64_t{1} << s.sw);
        }
    }
    return plan;
}
