// The two backtracking enumerations: every Euler trail, and every Hamilton
// circuit or path, from the start node of a prepared search state.
//
// Both take the stop flag by reference and test it on entry to every level and
// before every candidate; the pause hook is the only place where the window can
// run (and change the flag) in the middle of a search.
#pragma once

#include "suchzustand.h"

#include <QString>

#include <functional>

class Ergebnisliste;

/// A search stops by itself once the list holds more lines than this.
constexpr int Ergebnisgrenze = 250000;

/// The enumerations pause after every this many results (Euler) or finished levels (Hamilton).
constexpr int Pausenabstand = 100;

/// Called at each pause: the window shows the text in Label1 (an empty text leaves the
/// label as it is) and processes pending events. It may set the stop flag.
using Pausenhaken = std::function<void(const QString& labeltext)>;

/// Every Euler trail that continues the trail Weg[0..Tiefe] ending at v, appended to
/// the list in increasing letter order. The caller sets Tiefe, Weg[0] and Gefunden.
/// Pauses after every 100th line, with the bare count as the label text.
void EulerWeg(Suchzustand& zustand, int v, Ergebnisliste& liste, bool& Fertig,
              const Pausenhaken& pause);

/// Every Hamilton circuit (or, with NurPfad, path) that continues the path ending at v.
/// The caller also marks the start node in Besucht and sets Aufrufe.
/// Pauses after every 100th finished level; the label text is the count found so far,
/// or empty while nothing has been found.
void HamiltonWeg(Suchzustand& zustand, int v, Ergebnisliste& liste, bool& Fertig,
                 const Pausenhaken& pause);
