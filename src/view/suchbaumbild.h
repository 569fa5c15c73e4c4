// The search tree as a picture for a worksheet: the root (the start node) on the left,
// each level of the path one column further right, the leaves one below the other in
// the order the search reached them. A found line's leaf is green with the line's
// number beside it, a dead end has a red cross. On paper it fills its page, or is
// refused where its letters would be too small to read.
#pragma once

#include "bildausgabe.h"
#include "suchbaum.h"

#include <QPoint>

#include <vector>

/// The least height of the tree's capital letters on paper, in millimetres: smaller ones
/// cannot be read from a worksheet.
constexpr double Mindestbuchstabenhoehe = 2.0;

/// @param titel the line above the tree, such as the graph's name and the mode
/// @return the picture, turned on an A4 page where it comes out larger so
Bildseite Suchbaumseite(const Suchbaum& baum, const QString& titel);

/// The height of the tree's capital letters on paper where one pixel of its picture is
/// that many millimetres.
double Suchbaumbuchstabenhoehe(double millimeterJePixel);

/// Why the tree's picture is not written into a file of that format: one German sentence
/// (without its full stop) when it is a PDF whose page would make the letters lower than
/// Mindestbuchstabenhoehe; else empty. PNG and SVG keep the tree's own size.
QString SuchbaumblattPruefen(const Bildseite& seite, Bildformat format, const Bildmass& mass);

/// Where the tree's nodes stand in the picture: their centres, by index.
std::vector<QPoint> Suchbaumlage(const Suchbaum& baum);
