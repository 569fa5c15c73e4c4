// Counting Euler trails from the start node.
//
// Every trail walks the graph in one orientation of its edges in which each node is
// left as often as it is entered; by the BEST theorem the closed trails of one such
// orientation from s number t(s) * outdeg(s) * product over v of (outdeg(v) - 1)!, where
// t(s) counts the spanning trees directed towards s. The out-degrees are half the
// degrees in every such orientation, so only the sum of t(s) over the orientations is
// left to find: the number of ways to pick a spanning tree (each of its edges pointing
// towards s) and to point every other edge so that each node v gets outdeg(v) - 1 further
// out-edges (s: outdeg(s)). That sum is counted edge by edge over a frontier of the
// nodes whose edges are partly decided, each with its outstanding out-edges and the
// tree component it lies in (frontierdurchlauf.h).
//
// An open trail from s to the other odd node a is a closed trail through one extra
// edge a -> s that begins just after it: the same count with that edge added, pointing
// a -> s, and without the factor outdeg(s), since the extra edge fixes where it begins.
//
// Dense graphs of few nodes have wide frontiers but few Eulerian orientations: there
// the sum is taken over the orientations, one determinant each (orientierungssumme.cpp).
#include "frontierdurchlauf.h"
#include "zaehlung.h"

#include <vector>

namespace {

// Whether every node with an edge hangs together with s (loops join nothing).
bool Zusammenhaengend(const Suchzustand& z, int s) {
    const int n = z.Knotenzahl;
    std::vector<char> erreicht(static_cast<std::size_t>(n + 1), 0);
    std::vector<int> stapel{s};
    erreicht[static_cast<std::size_t>(s)] = 1;
    while (!stapel.empty()) {
        const int v = stapel.back();
        stapel.pop_back();
        for (int w = 1; w <= n; ++w) {
            if (z.Kante(v, w) == 1 && erreicht[static_cast<std::size_t>(w)] == 0) {
                erreicht[static_cast<std::size_t>(w)] = 1;
                stapel.push_back(w);
            }
        }
    }
    for (int v = 1; v <= n; ++v) {
        if (z.Grad[static_cast<std::size_t>(v)] > 0 && erreicht[static_cast<std::size_t>(v)] == 0) {
            return false;
        }
    }
    return true;
}

// The cells the matrix holds: fewer than the edge lines when a line repeats an edge or
// names a node outside the graph, and then no trail can use every line.
int KantenInTabelle(const Suchzustand& z) {
    int zahl = 0;
    for (int v = 1; v <= z.Knotenzahl; ++v) {
        for (int w = v; w <= z.Knotenzahl; ++w) {
            zahl += z.Kante(v, w) == 1 ? 1 : 0;
        }
    }
    return zahl;
}

// The frontier count's cost is hard to foresee, the sum over directions' is not (where
// its determinants fit): the frontier count first, with as many steps as the sum is
// expected to take, then the sum with the steps that are left. Neither way costs much
// more than twice the cheaper one.
Gesamtzahl BaeumeZaehlen(const Frontieraufgabe& aufgabe, Zaehlaufsicht& aufsicht) {
    const double richtungen = OrientierungsAufwand(aufgabe);
    if (richtungen >= static_cast<double>(aufsicht.Grenzen().Schritte)) {
        return BaeumeUndRichtungenZaehlen(aufgabe, aufsicht);
    }
    const Gesamtzahl g = aufsicht.Versuchen(static_cast<std::uint64_t>(richtungen), [&] {
        return BaeumeUndRichtungenZaehlen(aufgabe, aufsicht);
    });
    if (!Grenzstand(g.Stand) || aufsicht.Beendet()) {
        return g; // an answer, a stop, 2^128, or the whole count's bound
    }
    return OrientierungenZaehlen(aufgabe, aufsicht);
}

} // namespace

Gesamtzahl EulerZaehlen(const Suchzustand& z, Zaehlaufsicht& aufsicht) {
    const int n = z.Knotenzahl;
    const int s = z.Startknoten;
    const Gesamtzahl keine{Zaehlstand::Genau, 0, s};
    if (s < 1 || s > n || z.Kantenzahl == 0 || KantenInTabelle(z) != z.Kantenzahl ||
        z.Grad[static_cast<std::size_t>(s)] == 0 || !Zusammenhaengend(z, s)) {
        return keine;
    }
    int a = 0; // the other odd node of an open trail
    for (int v = 1; v <= n; ++v) {
        if (v != s && z.Grad[static_cast<std::size_t>(v)] % 2 != 0) {
            if (a != 0) {
                return keine;
            }
            a = v;
        }
    }
    const bool offen = a != 0;

    // The frontier numbers the nodes with an edge from 0.
    std::vector<int> nummer(static_cast<std::size_t>(n + 1), -1);
    Frontieraufgabe aufgabe;
    Genauzahl faktor = 1;
    for (int v = 1; v <= n; ++v) {
        const int grad = z.Grad[static_cast<std::size_t>(v)];
        if (grad == 0) {
            continue;
        }
        const int ausgrad = (grad + (offen && (v == a || v == s) ? 1 : 0)) / 2;
        const int schleifen = z.Kante(v, v);
        nummer[static_cast<std::size_t>(v)] = static_cast<int>(aufgabe.Bedarf.size());
        // A loop leaves and enters its node at once, in one of the outdeg(v) out-edges.
        aufgabe.Bedarf.push_back(ausgrad - schleifen - (v == s ? 0 : 1));
        for (int k = 2; k < ausgrad; ++k) {
            if (!GeprueftMultiplizieren(faktor, static_cast<Genauzahl>(k))) {
                return {Zaehlstand::Ueberlauf, 0, s};
            }
        }
        if (v == s && !offen && !GeprueftMultiplizieren(faktor, static_cast<Genauzahl>(ausgrad))) {
            return {Zaehlstand::Ueberlauf, 0, s};
        }
    }
    for (int v = 1; v <= n; ++v) {
        for (int w = v + 1; w <= n; ++w) {
            if (z.Kante(v, w) == 1) {
                aufgabe.Kanten.push_back({nummer[static_cast<std::size_t>(v)],
                                          nummer[static_cast<std::size_t>(w)], false});
            }
        }
    }
    if (offen) {
        aufgabe.Kanten.push_back(
            {nummer[static_cast<std::size_t>(a)], nummer[static_cast<std::size_t>(s)], true});
    }

    aufgabe.Wurzel = nummer[static_cast<std::size_t>(s)];
    Gesamtzahl ergebnis = BaeumeZaehlen(aufgabe, aufsicht);
    ergebnis.Startknoten = s;
    if (ergebnis.Stand == Zaehlstand::Genau && !GeprueftMultiplizieren(ergebnis.Anzahl, faktor)) {
        return {Zaehlstand::Ueberlauf, 0, s};
    }
    return ergebnis;
}
