// Editing the graph with the mouse in the graph view: dragging a node with the
// left button, drawing an edge with another button, the hand over a node.
// Positions are pixels of the view, whose current size the caller passes in; the
// nodes' pixel points come from Bildpunkte for that size. Which events reach these functions
// (only the left button holds the mouse outside the view) is the view's affair.
#pragma once

#include "graphzustand.h"

enum class Maustaste { Links, Rechts, Mitte };

enum class Mauszeiger { Unveraendert, Pfeil, Hand };

/// What the view has to do after a mouse event.
struct Mausfolge {
    bool Neuzeichnen = false;
    Mauszeiger Zeiger = Mauszeiger::Unveraendert;
};

/// How far from a node's pixel point, in x and in y, the mouse still catches it: less
/// than 5 pixels as built (the 9 × 9 square around the dot seven pixels across), and
/// the whole dot where the presentation view draws it thicker.
int Fanggrenze(const Graphzustand& zustand);

/// The node whose pixel point lies less than Fanggrenze pixels away in x and in y; the
/// highest number wins; 0 for none.
int KnotenUnterMaus(const Graphzustand& zustand, int x, int y, int breite, int hoehe);

/// Mouse pressed: while an edge begun by a double-click waits (see tafelgesten.h), the
/// press ends it, over another node by adding the edge. Otherwise, on a node, the left
/// button starts a drag and the others an edge, both catching the node. A press beside
/// every node changes nothing. A second button that catches another node during a drag
/// writes the line of the node dragged so far: from then on the drag belongs to the newly
/// caught node.
Mausfolge MausGedrueckt(Graphzustand& zustand, Maustaste taste, int x, int y, int breite,
                        int hoehe);

/// Mouse moved: follows a drawn edge first, else a dragged node (its line keeps
/// its text until the release), else only sets the cursor, without a redraw.
Mausfolge MausBewegt(Graphzustand& zustand, int x, int y, int breite, int hoehe);

/// Any button released: finishes a drag (point and line of the node), then an edge
/// (added when released over another node and not listed yet) unless it waits for a click.
Mausfolge MausLosgelassen(Graphzustand& zustand, int x, int y, int breite, int hoehe);
