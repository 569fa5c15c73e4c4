// The trace of a search: each step as a line of text ("+ DAB" the path grew,
// "- DA" it gave its last node back, "= DABCDBECA" a line was listed), written as
// the search goes or kept for a picture or a test. Both come from one watched run.
#pragma once

#include "ergebnistext.h"
#include "suchschritt.h"

#include <QString>

#include <string>
#include <vector>

class Graphzustand;

/// The command line's trace stops the search after this many steps.
constexpr int Spurgrenze = 1000000;

/// One step's line, without a newline, in the Latin-1 letters of the result lines.
std::string Spurzeile(const Suchschritt& schritt);

/// How a traced search ended.
struct Spurbericht {
    int Gefunden = 0;           ///< result lines the trace showed
    bool Abgeschlossen = false; ///< the search ran to its end
    bool Abgeschnitten = false; ///< the step bound stopped it
    QString Meldung;            ///< the message the search listed instead of results, if any
};

/// A step kept: its kind, the path after it and, for a listed line, the line (Latin-1).
struct Spurschritt {
    Suchschrittart Art;
    std::string Pfad;
    std::string Zeile;
};

/// Runs the search of the graph's mode as the search button would, watched, and hands
/// each step to jeSchritt. With more than grenze steps the search stops before the
/// next one, and the report says so.
/// @param auswahl the selected line of LKnoten, -1 for none (Hamilton mode only)
Spurbericht SpurLaufen(const Graphzustand& graph, int auswahl, bool nurPfad, int grenze,
                       const std::function<void(const Suchschritt&)>& jeSchritt);

/// The trace as text: each step's line in UTF-8 with a newline, handed to schreiben in
/// pieces. @throws Fehler when a piece could not be written.
Spurbericht SpurSchreiben(const Graphzustand& graph, int auswahl, bool nurPfad,
                          const Listenschreiber& schreiben, int grenze = Spurgrenze);

/// The trace kept step by step.
std::vector<Spurschritt> SpurAufzeichnen(const Graphzustand& graph, int auswahl, bool nurPfad,
                                         int grenze, Spurbericht* bericht = nullptr);

/// What the window says of step `nummer`, such as "Schritt 37: Sackgasse bei E, zurück
/// nach D"; `vorher` is the kind of the step before (Hin for the first).
QString Schrittmeldung(int nummer, const Suchschritt& schritt, Suchschrittart vorher, bool hamilton,
                       bool nurPfad);

/// The line that says the trace was cut at grenze steps.
QString AbgeschnittenMeldung(int grenze);
