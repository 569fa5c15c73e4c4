// What zyklomat-bild makes of --groesse and --dpi, and the size of its picture: cut
// to the drawing, within what a file can hold.
#pragma once

#include "bildausgabe.h"

#include <QSize>

class Befehlszeile;
class Graphzustand;

/// The widest and tallest PNG, in pixels.
inline constexpr int GroesstesPng = 8192;

/// Adds --groesse and --dpi to the command line.
void BlattoptionenAnmelden(Befehlszeile& befehl);

/// The measures the command line asks for the format.
/// @throws Fehler with one German line for a size or resolution the format cannot take.
Bildmass BildmassLesen(const Befehlszeile& befehl, Bildformat format);

/// The picture's size for the graph at its zoom, the graph's points moved with it (see
/// BlattZuschneiden): cut to the drawing when a size is asked for, since the drawing
/// then fills it.
/// @throws Fehler when the picture, or the PNG it makes, would be too large.
QSize BlattBemessen(Graphzustand& graph, QSize normalgroesse, Bildformat format,
                    const Bildmass& mass);
