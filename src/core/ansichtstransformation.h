// The view transform between world coordinates and the pixels of a drawing area:
// 50 pixels per unit at zoom 1, the origin at the area's centre, world y upwards.
#pragma once

#include "graphzustand.h"

/// World point to pixel point for an area of breite × hoehe pixels.
/// Computed in extended precision, rounded to the nearest pixel (halves to even);
/// points beyond the 32-bit range are held at its ends.
Bildpunkt WeltZuPixel(double x, double y, double zoom, int breite, int hoehe);

/// Pixel point to world point, not rounded to any grid.
Punkt PixelZuWelt(int px, int py, double zoom, int breite, int hoehe);
