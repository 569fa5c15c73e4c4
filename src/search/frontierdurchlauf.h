// The count at the heart of the Euler totals: spanning trees of a multigraph together
// with directions for all other edges that give each node a prescribed number of
// out-edges, counted edge by edge over the frontier of partly decided nodes.
#pragma once

#include "zaehlaufsicht.h"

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
};

/// The number of ways to choose a spanning tree of all nodes and to direct every edge
/// outside it so that node v is the tail of exactly Bedarf[v] of them.
Gesamtzahl BaeumeUndRichtungenZaehlen(const Frontieraufgabe& aufgabe, Zaehlaufsicht& aufsicht);
