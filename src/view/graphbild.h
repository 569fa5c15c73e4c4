// The picture of the graph view kp1: edges under nodes under labels, and the
// rubber band of an edge being drawn on top.
#pragma once

#include <QImage>
#include <QSize>

#include "zeichenmittel.h"

class Graphzustand;
class QPainter;

/// Draws the graph for a view of kp1's size onto the painter, whatever its device's
/// size. Edge lines that name no node of the graph, or cannot be read, are left out.
/// @param beschriften whether "Punkte beschriften" is ticked
void xkp1Paint(QPainter& maler, const Graphzustand& zustand, QSize kp1Groesse, bool beschriften);

/// A new 32-bit image of kp1's size, white, with the graph drawn on it and, while
/// Kantenzug is set, the line from node Griffknoten to (MausX, MausY), with a red ring
/// around Griffknoten while the edge waits for a click (Tafelkante). A null image
/// for an empty size. The Darstellung sets the pixels per view pixel and the line width.
QImage kp1Bild(const Graphzustand& zustand, QSize kp1Groesse, bool beschriften,
               const Darstellung& darstellung = {});
