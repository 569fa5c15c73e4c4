// Coordinates the program can keep: finite and below 10^36 in magnitude, since
// the node line has no fixed-point text and the view no pixel for larger ones.
// The coordinate fields and the file loader read coordinates through this one rule.
#pragma once

#include <QString>

/// True when x can be stored in the coordinate table and written into a node line.
bool SchreibbareKoordinate(double x);

/// Reads a coordinate text like TextZuZahl and refuses what cannot be written back.
/// @throws Fehler "'%s' ist kein gültiger Gleitkommawert" with the text as TextZuZahl
///         names it ("." already turned into ",").
double KoordinateLesen(const QString& text);
