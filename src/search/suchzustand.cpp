// Building the search tables and choosing the start node.
#include "suchzustand.h"

#include "textformen.h"

// Turns the edge lines into degree and adjacency tables and picks the node a search sets out from.
// The tables must be built first: the Euler choice reads the degrees, the Hamilton choice only the
// node count.
Suchzustand SuchtabellenAufbauen(int knotenzahl, const QStringList& kantenzeilen) {
    Suchzustand z;
    z.Knotenzahl = knotenzahl;
    z.Kantenzahl = static_cast<int>(kantenzeilen.size());
    // Nodes count from 1, so index 0 stays unused in each node table.
    const auto n1 = static_cast<std::size_t>(knotenzahl + 1);
    z.Grad.assign(n1, 0);
    z.Adjazenz.assign(n1 * n1, 0);
    z.Besucht.assign(n1, 0);
    z.Weg.assign(static_cast<std::size_t>(z.Kantenzahl + 1), 0);

    for (const QString& zeile : kantenzeilen) {
        const Kantenenden e = KantenEnden(zeile);
        // The loaders refuse lines that name a missing node; such a line has no cell to go in.
        if (!KnotenImGraph(e.a, knotenzahl) || !KnotenImGraph(e.b, knotenzahl)) {
            continue;
        }
        ++z.Grad[static_cast<std::size_t>(e.a)];
        ++z.Grad[static_cast<std::size_t>(e.b)];
        z.Kante(e.a, e.b) = 1;
        z.Kante(e.b, e.a) = 1;
    }
    return z;
}

int EulerStartknoten(const Suchzustand& zustand) {
    int ungerade = 0;
    int letzter = 0;
    for (int v = 1; v <= zustand.Knotenzahl; ++v) {
        if (zustand.Grad[static_cast<std::size_t>(v)] % 2 != 0) {
            ++ungerade;
            letzter = v;
        }
    }
    // Each line entered adds two to the degree sum, so the odd nodes come in pairs: none, two, or
    // at least four. With nodes 2 and 5 odd, the start is 5.
    if (ungerade > 2) {
        return 0;
    }
    return ungerade == 0 ? 1 : letzter;
}

int HamiltonStartknoten(const Suchzustand& zustand, int ausgewaehlteZeile) {
    if (ausgewaehlteZeile < 0 || ausgewaehlteZeile >= zustand.Knotenzahl) {
        return 1;
    }
    return ausgewaehlteZeile + 1;
}
