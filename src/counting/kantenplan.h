// The order in which a frontier count decides the edges of a graph, shared by the
// counts that work edge by edge: the nodes in an order that keeps few of them
// half-decided at a time, the edges grouped by their later end, and for every edge
// where its two ends sit in the packed state (their places), whether an end enters or
// leaves the frontier there, and which places are in use.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

/// The bits a field needs to hold every number from 0 to groesster.
inline int Stellenbits(int groesster) {
    int b = 0;
    while ((1 << b) <= groesster) {
        ++b;
    }
    return b;
}

/// Places a frontier may have: one bit each in a machine word.
constexpr int MaxFrontier = 63;

struct Planschritt {
    int kante = 0; ///< the edge's index in the list given
    int u = 0;     ///< its ends (numbered from 0), as given
    int w = 0;
    int su = 0; ///< the places of the two ends
    int sw = 0;
    bool uTritt = false; ///< the end enters the frontier at this edge
    bool wTritt = false;
    bool uGeht = false; ///< the end leaves the frontier after this edge
    bool wGeht = false;
    int uRest = 0; ///< edges of the end still undecided after this one
    int wRest = 0;
    std::uint64_t belegt = 0; ///< places in use at this edge, entering ends included
    int wartend = 0;          ///< nodes that have not yet entered after this edge
};

struct Kantenplan {
    std::vector<Planschritt> schritte;
    /// Places used at once at most; 0 (and no steps) when the frontier would need more
    /// than MaxFrontier.
    int plaetze = 0;
};

/// Greedy: from every node in turn, next the node that leaves the fewest nodes with
/// undecided edges behind; the order whose widest frontier is narrowest wins.
std::vector<int> Knotenfolge(int k, const std::vector<std::vector<int>>& nachbarn);

/// The plan for k nodes and the given edges (no loops; every node has an edge).
/// @param folge the nodes in the order they are taken
Kantenplan KantenplanAufstellen(int k, const std::vector<std::pair<int, int>>& kanten,
                                const std::vector<int>& folge);
