// Why an Euler search of the graph finds nothing: the facts the program can
// establish from the edge lines as they stand, and the caption that names them.
#pragma once

#include <QStringList>

#include <vector>

struct UngeraderKnoten {
    int Knoten = 0;
    int Grad = 0;
    bool operator==(const UngeraderKnoten& o) const { return Knoten == o.Knoten && Grad == o.Grad; }
};

struct Eulerdiagnose {
    /// The nodes of odd degree in node order, the degrees counted as the search counts
    /// them (a self loop twice, a repeated line again).
    std::vector<UngeraderKnoten> UngeradeKnoten;
    /// The node the search starts from; 0 when it refuses the graph (more than two odd nodes).
    int Startknoten = 0;
    /// Indices of the edge lines that the start node cannot reach; only looked for when
    /// at most two nodes are odd.
    std::vector<int> UnerreichbareKanten;
    /// Indices of the edge lines whose two nodes an earlier line already joins; only
    /// looked for when at most two nodes are odd.
    std::vector<int> DoppelteKanten;
    /// One line per fact found, in this order: the odd nodes (only when there are more
    /// than two), the edges out of reach, the repeated edges. Empty when none applies.
    QStringList Beschriftung;
};

/// The line an Euler search lists when more than two nodes have odd degree.
QString KeinEulerkreisMeldung();

/// Examines the graph an Euler search has just found nothing in. Lines that cannot be
/// read or name no node of the graph take no part. Graphs of fewer than two nodes are
/// not searched and get no findings.
Eulerdiagnose EulerDiagnostizieren(int knotenzahl, const QStringList& kantenzeilen);
