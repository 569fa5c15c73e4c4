// The replay's arrows: the head's geometry as a pure function, and the drawing
// of line plus filled head.
#pragma once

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

/// Draws the line with the painter's pen and the head filled in the pen's colour;
/// leaves the brush clear.
void Pfeil(QPainter& maler, int X1, int Y1, int X2, int Y2);
