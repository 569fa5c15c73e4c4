// The count at the heart of the Euler totals: spanning trees of a multigraph together
// with directions for all other edges that give each node a prescribed number of
// out-edges, counted edge by edge over the frontier of partly decided nodes, or for
// dense graphs of few nodes as a sum of determinants over the directions.
#pragma once

#include "kantenplan.h"
#include "zaehlaufsicht.h"

#include <optional>
#include <vector>

struct Frontierkante {
    int u = 0;
    int w = 0;
    /// Outside the tree this edge may only point from u to w.
    bool nurVonU = false;
};

struct Frontieraufgabe {
    /// Per node (numbered from 0): how many of the edges outside the tree must point away from it.
    std::vector<int> Bedarf;
    /// The edges; parallel edges count as different edges, loops are not given.
    std::vector<Frontierkante> Kanten;
    /// The node the trees are directed towards: the only one whose need has no tree edge in it.
    int Wurzel = 0;
};

/// The order in which the frontier count decides the edges (kantenplan.h); none where a
/// node has no edge.
std::optional<Kantenplan> Baumplan(const Frontieraufgabe& aufgabe);

/// The number of ways to choose a spanning tree of all nodes and to direct every edge
/// outside it so that node v is the tail of exactly Bedarf[v] of them.
Gesamtzahl BaeumeUndRichtungenZaehlen(const Frontieraufgabe& aufgabe, Zaehlaufsicht& aufsicht);

/// The same number as a sum over the choices of directions alone, each with its trees
/// counted as a determinant.
Gesamtzahl OrientierungenZaehlen(const Frontieraufgabe& aufgabe, Zaehlaufsicht& aufsicht);

/// The steps OrientierungenZaehlen may be expected to take: infinite where its
/// determinants might not fit in 128 bits.
double OrientierungsAufwand(const Frontieraufgabe& aufgabe);
