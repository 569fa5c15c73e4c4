// Adding and deleting edges through the two one-letter fields and the edge list;
// adding an edge line is shared with edges drawn by the mouse.
#pragma once

#include "bearbeitungsfolge.h"
#include "graphzustand.h"

#include <QString>

/// Files the edge line at its sorted place unless the list holds it already,
/// compared without regard to letter case. True when it was added.
bool KanteEintragen(Graphzustand& zustand, const QString& zeile);

/// "Kante hinzufügen": each field must be exactly one character from "A" up to the
/// last node's letter, taken as typed. Always asks for the result reset; asks for a
/// redraw for every valid pair, also when the edge was listed already.
Bearbeitungsfolge KanteHinzufuegen(Graphzustand& zustand, const QString& von, const QString& bis);

/// "Kante löschen": deletes the selected edge line (-1 for none). Always asks for
/// the result reset. Afterwards no edge line is selected.
Bearbeitungsfolge KanteLoeschen(Graphzustand& zustand, int gewaehlt);
