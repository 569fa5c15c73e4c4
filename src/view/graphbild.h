// The picture of the graph view kp1: edges under nodes under labels, and the
// rubber band of an edge being drawn on top.
#pragma once

#include <QImage>
#include <QSize>

class Graphzustand;
class QPainter;

/// Draws the graph for a view of kp1's size onto the painter, whatever its device's
/// size, and stores each node's pixel point in Bildpunkte (nodes 1 to Knotenzahl;
/// the entries beyond stay). Edge lines that name no node of the table, or cannot
/// be read, are left out.
/// @param beschriften whether "Punkte beschriften" is ticked
void xkp1Paint(QPainter& maler, Graphzustand& zustand, QSize kp1Groesse, bool beschriften);

/// A new 32-bit image of kp1's size, white, with the graph drawn on it and, while
/// Kantenzug is set, the line from node Griffknoten to (MausX, MausY).
QImage kp1Bild(Graphzustand& zustand, QSize kp1Groesse, bool beschriften);
