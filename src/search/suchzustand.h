// The tables and counters of one search, owned by the click that started it,
// and the set-up that builds them from the edge lines and picks the start node.
#pragma once

#include <QStringList>

#include <vector>

/// An Euler search that has taken this many edges since its last find pauses anyway,
/// so that the window answers even while no line turns up for minutes.
constexpr int Leerlaufschritte = 1 << 16;

struct Suchzustand {
    /// Nodes and edge lines when the search started; the tables are sized from them.
    int Knotenzahl = 0;
    int Kantenzahl = 0;

    std::vector<int> Grad;     ///< index 0..n, a self loop counts twice
    std::vector<int> Adjazenz; ///< (n+1) x (n+1), row by row; see Kante()
    std::vector<int> Besucht;  ///< index 0..n
    std::vector<int> Weg;      ///< index 0..m, entry 0 is the start node
    int Tiefe = 0;
    int Startknoten = 0;
    int Gefunden = 0;
    int Aufrufe = 0;
    bool NurPfad = false;
    /// Edges an Euler search takes without a find before it pauses anyway.
    int Leerlauf = Leerlaufschritte;

    int& Kante(int v, int w) {
        return Adjazenz[static_cast<std::size_t>(v * (Knotenzahl + 1) + w)];
    }
    int Kante(int v, int w) const {
        return Adjazenz[static_cast<std::size_t>(v * (Knotenzahl + 1) + w)];
    }
};

/// Degrees and adjacency from the edge lines, in list order. Every line names two
/// nodes in 1..knotenzahl (the loaders refuse others); one that did not would be left
/// out of the tables and still count as an edge line, so no Euler trail could use it.
/// @throws Fehler when a line holds a reference that is no node reference.
Suchzustand SuchtabellenAufbauen(int knotenzahl, const QStringList& kantenzeilen);

/// Euler start: node 1 when every degree is even, the later odd node when one or two
/// are odd, 0 when more than two are odd (no Euler trail exists).
int EulerStartknoten(const Suchzustand& zustand);

/// Hamilton start: the node of the selected node line (index from 0, -1 for none), else node 1.
int HamiltonStartknoten(const Suchzustand& zustand, int ausgewaehlteZeile);
