// What kp2 shows while a search is watched step by step: the graph's edges faintly,
// the current path as the replay's blue arrows, and the edge just given back in red,
// its head pointing back to where the path now ends.
#pragma once

#include "graphzustand.h"

#include <QSize>

#include <vector>

class QPainter;

/// @param pfad the path's node numbers, the start first
/// @param zurueckgegeben the node the path has just given back, 0 for none
/// @param strichfaktor lines, circles, letters and arrows this many times their built size
void VerfolgungsbildZeichnen(QPainter& maler, const Graphzustand& zustand,
                             const std::vector<int>& pfad, int zurueckgegeben, QSize bereich,
                             qreal strichfaktor = 1.0);
