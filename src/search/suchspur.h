// The trace of a search: each step as a line of text ("+ DAB" the path grew,
// "- DA" it gave its last node back, "= DABCDBECA" a line was listed), written as
// the search goes or kept for a picture or a test. Both come from one watched run.
#pragma once

#include "ergebnistext.h"
#include "suchschritt.h"

#include <QString>

#include <cstddef>
#include <string>
#include <vector>

class Graphzustand;

/// The command line's trace stops the search after this many steps,
constexpr int Spurgrenze = 1000000;
/// and before its text passes this many bytes: the paths of a large graph are long
/// (K99's 4852 nodes), and a million of them would be gigabytes.
constexpr std::size_t Spurbytegrenze = std::size_t{100} * 1024 * 1024;

/// One step's line, without a newline, in the Latin-1 letters of the result lines.
std::string Spurzeile(const Suchschritt& schritt);

/// How a traced search ended.
struct Spurbericht {
    int Gefunden = 0;           ///< result lines the trace showed
    bool Abgeschlossen = false; ///< the search ran to its end
    bool Abgeschnitten = false; ///< a bound stopped it: on the steps, or on the bytes
    bool ZuLang = false;        ///< it was the bound on the bytes of SpurSchreiben
    int Schritte = 0;           ///< the steps handed on
    QString Meldung;            ///< the message the search listed instead of results, if any
};

/// A step kept: its kind, the path after it and, for a listed line, the line (Latin-1).
struct Spurschritt {
    Suchschrittart Art;
    std::string Pfad;
    std::string Zeile;
};

/// Runs the search of the graph's mode as the search button would, watched, and hands
/// each step to jeSchritt. With more than grenze steps, or when jeSchritt refuses a
/// step (returns false), the search stops there, and the report says so.
/// @param auswahl the selected line of LKnoten, -1 for none (Hamilton mode only)
Spurbericht SpurLaufen(const Graphzustand& graph, int auswahl, bool nurPfad, int grenze,
                       const std::function<bool(const Suchschritt&)>& jeSchritt);

/// The trace as text: each step's line in UTF-8 with a newline, handed to schreiben in
/// pieces; the step whose line would take the text beyond bytegrenze bytes stops it.
/// @throws Fehler when a piece could not be written.
Spurbericht SpurSchreiben(const Graphzustand& graph, int auswahl, bool nurPfad,
                          const Listenschreiber& schreiben, int grenze = Spurgrenze,
                          std::size_t bytegrenze = Spurbytegrenze);

/// The trace kept step by step.
std::vector<Spurschritt> SpurAufzeichnen(const Graphzustand& graph, int auswahl, bool nurPfad,
                                         int grenze, Spurbericht* bericht = nullptr);

/// What the window says of step `nummer`, such as "Schritt 37: Sackgasse bei E, zurück
/// nach D"; `vorher` is the kind of the step before (Hin for the first).
QString Schrittmeldung(int nummer, const Suchschritt& schritt, Suchschrittart vorher, bool hamilton,
                       bool nurPfad);

/// The line that says the trace was cut at grenze steps.
QString AbgeschnittenMeldung(int grenze);

/// The line that says the trace was cut before it passed bytegrenze bytes, after so many
/// steps.
QString ZuLangMeldung(std::size_t bytegrenze, int schritte);
