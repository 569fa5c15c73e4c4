// What the replay draws in kp2: one step (the arrow to the step's node, then
// every node and letter over it), and the picture of a replay that has run
// through, made of the same steps, for saving and printing.
#pragma once

#include "graphzustand.h"

#include <QSize>

#include <optional>
#include <vector>

class QPainter;

struct Wiedergabeoptionen {
    /// Each arrow's step number beside it (not in the window's replay).
    bool Nummern = false;
    /// The node letters, as the window's replay always draws them.
    bool Buchstaben = true;
    /// Arrows, circles and letters at this many times their built size (a projector).
    qreal Strichfaktor = 1.0;
};

/// Draws one step: with a previous step point, the blue arrow from it to node k's point
/// (numbered `nummer` when the options ask for numbers), then every node's circle and
/// letter on top. Reads Punkte, Zoom and Knotenzahl as they stand.
/// @return node k's point, the next step's previous point
Bildpunkt WiedergabeschrittZeichnen(QPainter& maler, const Graphzustand& zustand, int k,
                                    std::optional<Bildpunkt> vorher, int nummer, QSize bereich,
                                    const Wiedergabeoptionen& optionen = {});

/// The picture of the replay of the nodes' first `schritte` steps, as kp2 shows it at its
/// end: all arrows, then the nodes and letters once over them. On an image that is pixel
/// for pixel what the window's replay shows after drawing step by step.
void WiedergabebildZeichnen(QPainter& maler, const Graphzustand& zustand,
                            const std::vector<int>& knoten, std::size_t schritte, QSize bereich,
                            const Wiedergabeoptionen& optionen = {});

/// The node numbers of the line's letters; none when a character names no node
/// in 1 to Knotenzahl.
std::optional<std::vector<int>> Wiedergabeknoten(const Graphzustand& zustand, const QString& zeile);
