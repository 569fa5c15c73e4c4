// Exact totals: how many lines a search would list if it had no line limit, found by
// counting instead of listing. This is the front end that sets a count up as the search
// sets itself up and words its outcome; the supervision (bounds in steps and bytes, stop,
// pause) is in zaehlaufsicht.h. Which method counts, and when:
//
//   Euler trails: the spanning trees towards the start times the orders of the other
//   out-edges (the BEST theorem, eulerzaehlung.cpp), the trees counted by
//     - the frontier count of trees and directions (frontierdurchlauf.cpp): first, with
//       as many steps as the sum over directions is expected to take;
//     - the sum over directions of determinants (orientierungssumme.cpp): where the
//       frontier count ran out of those steps, and only where the determinants fit 128
//       bits (dense graphs of few nodes).
//   Hamilton circuits and paths (hamiltonzaehlung.cpp):
//     - Held and Karp's count over visited sets (teilmengenzaehlung.cpp): where its layers
//       fit the memory bound and its work is no more than the frontier count's estimate;
//     - the frontier count of circuits (kreisfrontier.cpp): otherwise, or "too wide"
//       where its states cannot be packed into a key.
//   Either way the count ends the same on every run: its bounds count steps and bytes.
#pragma once

#include "suchzustand.h"
#include "zaehlaufsicht.h"

#include <QString>

class Graphzustand;

/// The Euler trails from zustand.Startknoten, taken from the tables as the search builds them
/// (Startknoten as EulerStartknoten chose it, not 0).
Gesamtzahl EulerZaehlen(const Suchzustand& zustand, Zaehlaufsicht& aufsicht);

/// The Hamilton circuits (with NurPfad: paths) from zustand.Startknoten.
Gesamtzahl HamiltonZaehlen(const Suchzustand& zustand, Zaehlaufsicht& aufsicht);

/// The total of the search of that mode, with the same start node: 0 where it would list
/// a "kein" line or nothing.
/// @param ausgewaehlteZeile the selected line of LKnoten, -1 for none (Hamilton mode only)
/// @throws Fehler when an edge line holds a reference that is no node reference.
Gesamtzahl ErgebnisseZaehlen(const Graphzustand& graph, bool hamiltonmodus, bool nurPfad,
                             int ausgewaehlteZeile, const bool& Fertig, const Zaehlpause& pause,
                             const Zaehlgrenzen& grenzen = {});

/// The total a search that ran to its end has listed, with the start node and the kind
/// of trail as a count would give them: the listed number is the exact total.
/// @param zeilen the result lines, 0 where the list holds only a "kein" line
Gesamtzahl GelisteteZahl(const Graphzustand& graph, bool hamiltonmodus, bool nurPfad,
                         int ausgewaehlteZeile, Genauzahl zeilen);

/// The digits in groups of three, joined by full stops: "389.928.960".
QString DeutscheZiffern(Genauzahl zahl);

/// The sentence that reports a total: "Insgesamt genau 389.928.960 Eulerkreise von A aus."
/// (Hamiltonkreise, Hamilton-Pfade by the mode; without the start where there is none).
QString GesamtzahlSatz(const Gesamtzahl& zahl, bool hamiltonmodus, bool nurPfad);

/// Why a count gave no number, as one German sentence naming the bound it met (empty for
/// Genau and Gestoppt).
QString ZaehlstandMeldung(Zaehlstand stand);

/// The same in plain words for the window: what it means for the number, without the
/// workings of the count (empty for Genau and Gestoppt).
QString ZaehlstandErklaerung(Zaehlstand stand);
