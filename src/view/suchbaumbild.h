// The search tree as a picture for a worksheet: the root (the start node) on the left,
// each level of the path one column further right, the leaves one below the other in
// the order the search reached them. A found line's leaf is green with the line's
// number beside it, a dead end has a red cross.
#pragma once

#include "bildausgabe.h"
#include "suchbaum.h"

#include <QPoint>

#include <vector>

/// @param titel the line above the tree, such as the graph's name and the mode
Bildseite Suchbaumseite(const Suchbaum& baum, const QString& titel);

/// Where the tree's nodes stand in the picture: their centres, by index.
std::vector<QPoint> Suchbaumlage(const Suchbaum& baum);
