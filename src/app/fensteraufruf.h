// The window program's command line and its start: a graph file named on the
// command line (as the file manager does for a double-clicked file) is loaded
// once the window shows, as the open button loads a chosen file.
#pragma once

#include "befehlszeile.h"

class Fensteranzeige;
class Tfeuler;

/// zyklomat [DATEI.egr], with the toolkit's own options let through to it.
Befehlszeile FensterBefehlszeile();

/// The file named on the command line, empty for none.
/// @throws Fehler when more than one is named.
QString Startdatei(const Befehlszeile& befehl);

/// Shows the window (its first showing resets it and loads the start example) and
/// then loads the file, if one is named, with the open button's resets and error box.
/// @param anzeige fits the window to its screen; without it the window is shown as built.
void FensterZeigen(Tfeuler& feuler, const QString& datei, Fensteranzeige* anzeige = nullptr);
