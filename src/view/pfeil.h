// The replay's arrows: the head's geometry as a pure function, where an arrow ends
// so that a node's letter drawn over it leaves its head in sight, and the drawing
// of line plus filled head.
#pragma once

#include <QPainterPath>
#include <QPoint>

#include <array>
#include <optional>

class QPainter;

/// The three corners of an arrow head in drawing order: the barb of w − δ,
/// the tip, the barb of w + δ.
using Pfeilkopf = std::array<QPoint, 3>;

/// The head of the arrow from (X1, Y1) to (X2, Y2); none for a zero-length segment.
/// Barbs beyond the int range are held at its ends.
std::optional<Pfeilkopf> PfeilkopfPunkte(int X1, int Y1, int X2, int Y2);

/// Where the arrow from von to bis ends when a node's letter on its halo (`buchstabe`)
/// and its circle (`kreis`) are drawn over it: at bis while the head there keeps clear of
/// the letter, as the replay has always drawn it (the circle covers the tip); else at the
/// point of the line nearest bis where the head keeps clear of letter and circle alike,
/// so that all of it shows. Still bis where the line is too short for that.
QPoint Pfeilende(QPoint von, QPoint bis, const QPainterPath& buchstabe, const QPainterPath& kreis);

/// Draws the line with the painter's pen and the head filled in the pen's colour;
/// leaves the brush clear.
void Pfeil(QPainter& maler, int X1, int Y1, int X2, int Y2);

/// The arrow to node k's point, over which node k's circle and letter (BuchstabeSchreiben
/// on its halo, in the painter's font) are drawn next: ended by Pfeilende.
void PfeilZumKnoten(QPainter& maler, QPoint von, QPoint bis, int k);
