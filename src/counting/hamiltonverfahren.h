// The two counts of Hamilton circuits and paths and what they are given: a simple
// graph of nodes numbered from 0, without loops.
#pragma once

#include "zaehlaufsicht.h"

#include <cstddef>
#include <utility>
#include <vector>

struct Hamiltonaufgabe {
    int Knoten = 0;
    /// Neighbours of every node, each edge once in either direction.
    std::vector<std::vector<int>> Nachbarn;
    int Start = 0;
    bool NurPfad = false;
};

/// The circuits (with NurPfad: paths) from the start, by the cheaper of the two counts
/// below, after the facts that settle a graph without counting.
Gesamtzahl HamiltonZaehlen(const Hamiltonaufgabe& aufgabe, Zaehlaufsicht& aufsicht);

/// Held and Karp's count: the paths from the start grouped by the set of nodes they
/// visit and the node they end at, carried forward one node at a time. The circuits
/// (paths) from the start, each direction counted.
Gesamtzahl TeilmengenZaehlen(const Hamiltonaufgabe& aufgabe, Zaehlaufsicht& aufsicht);

/// The circuits (paths) from the start by the frontier count below: the cycles
/// twice, or with NurPfad the cycles through an extra node joined to every node
/// that take its edge to the start. At least three nodes.
Gesamtzahl HamiltonImFrontierZaehlen(const Hamiltonaufgabe& aufgabe, Zaehlaufsicht& aufsicht);

/// The undirected Hamilton cycles through every node that take every edge
/// erzwungen names, counted edge by edge over a frontier of half-decided nodes.
/// @param nachbarn as in Hamiltonaufgabe, at least three nodes
/// @param erzwungen pairs of nodes whose edge every cycle must take
Gesamtzahl KreiseImFrontierZaehlen(const std::vector<std::vector<int>>& nachbarn,
                                   const std::vector<std::pair<int, int>>& erzwungen,
                                   const std::vector<int>& folge, Zaehlaufsicht& aufsicht);

/// Upper bounds on the work of each count, for choosing between them; infinite where
/// Held and Karp's layers need more than bytes.
double TeilmengenAufwand(const Hamiltonaufgabe& aufgabe, std::size_t bytes);
double FrontierAufwand(int plaetze, int kanten);
