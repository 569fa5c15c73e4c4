// Adding, changing and deleting nodes through the coordinate fields, and copying
// a node's coordinate texts back into them. Every command either does all of its
// work or changes nothing of the graph; the counts always match the lists.
#pragma once

#include "bearbeitungsfolge.h"
#include "graphzustand.h"
#include "textformen.h"

#include <QString>
#include <optional>

/// "Knoten hinzufügen": appends node Knotenzahl + 1 at the two field values.
/// Always asks for the result reset, also when the node limit or a field refuses.
Bearbeitungsfolge KnotenHinzufuegen(Graphzustand& zustand, const QString& textX,
                                    const QString& textY);

/// "Ändern": moves the node at the selected line (-1 for none) and rewrites its line
/// with the letter of its position. Never resets the results.
Bearbeitungsfolge KnotenAendern(Graphzustand& zustand, int gewaehlt, const QString& textX,
                                const QString& textY);

/// "Löschen": deletes the node at the selected line (-1 for none), renumbers the
/// node lines, the coordinate table and the edge lines, and drops its edges.
/// Afterwards no node line is selected. A mouse gesture in progress follows its
/// node to the new number, and ends when its node is the one deleted.
Bearbeitungsfolge KnotenLoeschen(Graphzustand& zustand, int gewaehlt);

/// Double-click on a node line: its coordinate texts, unconverted, for the two
/// fields; nothing when no line is selected.
std::optional<Koordinatentexte> KoordinatenUebernehmen(const Graphzustand& zustand, int gewaehlt);
