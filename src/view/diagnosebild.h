// The picture in kp2 that shows why an Euler search found nothing: the graph
// with its odd nodes ringed, or the edges out of reach or listed twice marked,
// and a caption with what the program found.
#pragma once

#include <QSize>

class Graphzustand;
class QPainter;
struct Eulerdiagnose;

/// Draws the graph's edges and nodes with their letters for an area of kp2's size, the
/// findings marked in red (a ring and the degree at each odd node; the edges out of the
/// start node's reach and the repeated ones thick), and the caption's lines at the top left.
void DiagnosebildZeichnen(QPainter& maler, const Graphzustand& zustand,
                          const Eulerdiagnose& diagnose, QSize bereich);
