// Where a command-line program's graph comes from: a graph file, standard input
// ("-"), or a built-in example named in any letter case, as the examples box takes it.
#pragma once

#include "graphzustand.h"

#include <QString>
#include <QStringList>

/// The example names in the order the examples box shows them.
QStringList BeispielnamenImAuswahlfeld();

/// The example whose whole name was typed, in any letter case.
/// @throws Fehler "Ein Beispiel '…' gibt es nicht" when no example has that name.
QString BeispielnameFinden(const QString& getippt);

/// Reads the graph file, or standard input for "-", within the loader's bounds.
/// @throws Fehler with the file's name (or "Standardeingabe") before the file error's text;
///         an empty name, which names no file, gives the text alone.
void GraphLesen(Graphzustand& graph, const QString& datei);

/// The graph of a file (when ausDatei, even for an empty name) or of an example.
/// @throws Fehler as GraphLesen and BeispielnameFinden do.
void GraphHolen(Graphzustand& graph, bool ausDatei, const QString& datei, const QString& beispiel);
