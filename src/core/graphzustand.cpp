// Start-up values of the graph state.
#include "graphzustand.h"

void Graphzustand::Zuruecksetzen() {
    Fertig = true;
    Punkte.fill(Punkt{});
    LKnoten.Leeren();
    LKanten.Leeren();
    Zoom = 1.0;
    Hamiltonmodus = false;
}
