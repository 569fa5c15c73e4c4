// One search as the search button runs it, between the window's own
// bookkeeping (stop flag, caption, buttons): the tables, the start node, the
// enumeration, and the report on what the result list then holds.
#pragma once

#include "aufzaehlung.h"
#include "ergebnisliste.h"
#include "suchschritt.h"

#include <QString>

class Graphzustand;

/// Builds the tables from the graph's edge lines, picks the start node and runs the
/// enumeration of the graph's mode into the (already emptied) list. Graphs of fewer than
/// two nodes are not searched; with more than two odd nodes in Euler mode the list gets
/// "kein Eulerkreis möglich". New lines are announced to the views before every pause
/// and at the end.
/// @param ausgewaehlteZeile the selected line of LKnoten, -1 for none (Hamilton mode only)
/// @return whether the search ran to its end: false when it was stopped through Fertig
///         or by the line limit, so that it has not shown that nothing more exists.
/// @param liste an Ergebnisliste, or an Ausgabesenke that hands the lines straight on
/// @throws Fehler when an edge line holds a reference that is no node reference.
template <class Senke>
bool SucheDurchfuehren(const Graphzustand& graph, int ausgewaehlteZeile, bool nurPfad, Senke& liste,
                       bool& Fertig, const Pausenhaken& pause);

/// The same search, watched: the observer sees the start node laid down as the first
/// step, then every step of the enumeration in its order. It may stop the search by
/// setting Fertig in any step.
template <class Senke>
bool SucheVerfolgen(const Graphzustand& graph, int ausgewaehlteZeile, bool nurPfad, Senke& liste,
                    bool& Fertig, const Pausenhaken& pause, Verfolger& verfolger);

/// What the result lines are, as the report names them: "Eulerkreise", "Hamiltonkreise"
/// or "Hamilton-Pfade".
QString Ergebniswort(bool hamiltonmodus, bool nurPfad);

/// The result lines the list holds: its lines, but 0 where its only line is a "kein" line.
int Ergebniszeilen(const Ergebnisliste& liste);

/// The report of a search: the text for Label1 and, when a Hamilton search has shown
/// that nothing exists, the line to add to the list (else empty).
struct Suchbericht {
    QString Labeltext;
    QString Meldezeile;
};

/// The report on the list as it stands, in the mode and path setting as they stand now.
/// @param abgeschlossen false for a stopped search (and for the stop click's own report):
///        it then never claims that no circuit or path exists.
Suchbericht SuchBericht(const Ergebnisliste& liste, bool hamiltonmodus, bool nurPfad,
                        bool abgeschlossen);
/// The same for lines that were handed on: their count, and whether the only one is a message.
Suchbericht SuchBericht(int anzahl, bool nurMeldung, bool hamiltonmodus, bool nurPfad,
                        bool abgeschlossen);

/// Applies the report: adds its line to the list, announces it, and returns the label text.
QString SucheBerichten(Ergebnisliste& liste, bool hamiltonmodus, bool nurPfad, bool abgeschlossen);
