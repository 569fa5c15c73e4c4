// The pictures the program hands out, each with its own copy of the graph, so
// that a picture saved or printed later shows the graph as it stood when the
// picture was taken: the graph as kp1 shows it, a replay as kp2 shows it at its
// end, and the picture of why no Euler trail exists.
#pragma once

#include "bildausgabe.h"
#include "wiedergabebild.h"

#include <QSize>
#include <QStringList>

#include <vector>

class Graphzustand;

/// The sizes of kp1 and kp2 in the window as designed: the pictures of zyklomat-bild.
inline constexpr QSize kp1Normalgroesse(458, 663);
inline constexpr QSize kp2Normalgroesse(457, 617);

/// The graph as kp1 draws it for an area of that size (without a rubber band).
Bildseite Graphseite(const Graphzustand& zustand, QSize kp1Groesse, bool beschriften);

/// The replay of the nodes' first `schritte` steps as kp2 shows it.
Bildseite Wiedergabeseite(const Graphzustand& zustand, const std::vector<int>& knoten,
                          std::size_t schritte, QSize kp2Groesse,
                          const Wiedergabeoptionen& optionen = {});

/// Why an Euler search of the graph as it stands found nothing, as kp2 shows it. Where
/// nothing speaks against an Euler trail any more, the caption says so.
/// @param vorweg lines the caption begins with.
Bildseite Diagnoseseite(const Graphzustand& zustand, QSize kp2Groesse,
                        const QStringList& vorweg = {});
