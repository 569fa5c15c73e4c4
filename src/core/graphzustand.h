// The graph being edited: its node and edge lines, the coordinate table, the
// zoom, the run flag and the state of a mouse gesture. The nodes' pixel points
// are not kept here: Bildpunkte (ansichtstransformation.h) derives them.
//
// Node i (from 1) is line i of LKnoten and entry i of Punkte.
// The counts are read off the lists, so they always agree with them.
#pragma once

#include "textformen.h"
#include "zeilenliste.h"

#include <array>
#include <vector>

struct Punkt {
    double x = 0.0;
    double y = 0.0;
};

struct Bildpunkt {
    int x = 0;
    int y = 0;
    bool operator==(const Bildpunkt& o) const { return x == o.x && y == o.y; }
};

/// Size of the coordinate table.
constexpr int MaxKnoten = 100;
/// Nodes the add command creates at most: "A" to "Z", "[" and the backslash.
constexpr int MaxNeueKnoten = 28;

class Graphzustand {
public:
    Graphzustand() = default;
    Graphzustand(const Graphzustand&) = delete;
    Graphzustand& operator=(const Graphzustand&) = delete;

    int Knotenzahl() const { return LKnoten.Anzahl(); }
    int Kantenzahl() const { return LKanten.Anzahl(); }

    /// Node lines in node order.
    Zeilenliste LKnoten{false};
    /// Edge lines, sorted.
    Zeilenliste LKanten{true};

    /// World coordinates; entry i for node i, entry 0 unused.
    std::array<Punkt, MaxKnoten + 1> Punkte{};

    double Zoom = 0.0;
    /// The presentation view draws the graph this many times larger in both views, on
    /// top of the zoom, and its dots, letters and lines `Anzeigestrich` times thicker;
    /// both are 1 as built. Drawing, the mouse and Bildpunkte all go by them; pictures
    /// saved or printed do not.
    double Anzeigemassstab = 1.0;
    double Anzeigestrich = 1.0;
    /// Pixels per world unit over 50 in the views: the zoom times the display scale.
    double Ansichtszoom() const { return Zoom * Anzeigemassstab; }
    /// True while no search and no replay runs; setting it asks a run to stop.
    bool Fertig = true;
    bool Hamiltonmodus = true;

    bool Ziehen = false;
    bool Kantenzug = false;
    /// The edge being drawn was begun by a double-click and waits for the click on its
    /// other end; it counts only while Kantenzug is set.
    bool Tafelkante = false;
    int Griffknoten = 0;
    int MausX = 0;
    int MausY = 0;

    /// The state the window starts from: flags reset, all coordinates (0, 0), no nodes or edges.
    void Zuruecksetzen();

    /// The edges the edge lines name, each once however often its line repeats, with their
    /// ends in the order the line gives them; lines that cannot be read or name a node beyond
    /// MaxKnoten are left out. Worked out again only when LKanten has changed, so that a
    /// file of millions of repeated lines draws as fast as its few edges.
    const std::vector<Kantenenden>& Kantenpaare() const;

private:
    mutable quint64 paareStand = 0;
    mutable std::vector<Kantenenden> paare;
};
