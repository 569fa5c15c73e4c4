// Editing with one finger on an interactive whiteboard: the left button (a tap) is
// all there is. A double-click on empty ground asks for a node there; a double-click
// on a node starts an edge that the next click on another node ends.
#pragma once

#include "graphzustand.h"
#include "mausbearbeitung.h"
#include "textformen.h"

#include <optional>

/// The point of the half-unit grid nearest to pixel (x, y) of a view of that size, as the
/// two coordinate texts "Knoten hinzufügen" reads; nothing where the point is no
/// coordinate the program can keep (an extreme zoom).
std::optional<Koordinatentexte> Rasterpunkt(const Graphzustand& zustand, int x, int y, int breite,
                                            int hoehe);

/// The node that stands exactly on that grid point, or 0: a double tap there must not
/// put a second node under it.
int KnotenAmRasterpunkt(const Graphzustand& zustand, const Koordinatentexte& punkt);

/// A double-click on a node starts an edge from it that waits for the next click; the
/// release that ends the double-click leaves it open. @return false beside every node.
bool TafelkanteBeginnen(Graphzustand& zustand, int x, int y, int breite, int hoehe);

/// An edge begun by a double-click waits for its end.
bool TafelkanteOffen(const Graphzustand& zustand);

/// Drops the waiting edge (Esc).
Mausfolge TafelkanteAbbrechen(Graphzustand& zustand);
