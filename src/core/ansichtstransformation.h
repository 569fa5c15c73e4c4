// The view transform between world coordinates and the pixels of a drawing area:
// 50 pixels per unit at zoom 1, the origin at the area's centre, world y upwards;
// and the nodes' pixel points, derived from the graph state wherever they are needed.
#pragma once

#include "graphzustand.h"

#include <vector>

/// Pixels per world unit at zoom 1.
constexpr int PixelProEinheit = 50;

/// World point to pixel point for an area of breite × hoehe pixels.
/// Computed in extended precision, rounded to the nearest pixel (halves to even);
/// points beyond the 32-bit range are held at its ends.
Bildpunkt WeltZuPixel(double x, double y, double zoom, int breite, int hoehe);

/// Pixel point to world point, not rounded to any grid.
Punkt PixelZuWelt(int px, int py, double zoom, int breite, int hoehe);

/// Node i's pixel point in an area of breite × hoehe at the graph's zoom, for any
/// entry i of the coordinate table.
Bildpunkt Knotenbildpunkt(const Graphzustand& zustand, int i, int breite, int hoehe);

/// The pixel point of every node in an area of breite × hoehe at the graph's zoom:
/// entry i for node i (1 to Knotenzahl), entry 0 unused. Drawing, the hit tests of
/// the mouse and the replay all read the points from here, so they always agree
/// with Punkte and Zoom as they are now.
std::vector<Bildpunkt> Bildpunkte(const Graphzustand& zustand, int breite, int hoehe);

/// The presentation view never draws the graph more than this many times larger.
constexpr double HoechsterAnzeigemassstab = 3.0;

/// The display scale at which the graph, at its zoom, fills an area of breite × hoehe as
/// far as it can around the area's centre, with `rand` pixels to spare at every edge for
/// dots and letters: never below 1, never above HoechsterAnzeigemassstab.
double Einpassmassstab(const Graphzustand& zustand, int breite, int hoehe, int rand);
