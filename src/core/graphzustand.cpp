// Start-up values of the graph state, and the edges it draws.
#include "graphzustand.h"

void Graphzustand::Zuruecksetzen() {
    Fertig = true;
    Punkte.fill(Punkt{});
    LKnoten.Leeren();
    LKanten.Leeren();
    Zoom = 1.0;
    Hamiltonmodus = false;
}

const std::vector<Kantenenden>& Graphzustand::Kantenpaare() const {
    if (paareStand == LKanten.Stand()) {
        return paare;
    }
    // A pair is a place in this table: 101 × 101 flags instead of a set of millions.
    constexpr std::size_t Seite = MaxKnoten + 1;
    std::vector<bool> gesehen(Seite * Seite, false);
    paare.clear();
    for (const QString& zeile : LKanten.Zeilen()) {
        const std::optional<Kantenenden> enden = KantenendenImGraph(zeile, MaxKnoten);
        if (!enden) {
            continue;
        }
        const std::size_t stelle =
            static_cast<std::size_t>(enden->a) * Seite + static_cast<std::size_t>(enden->b);
        if (!gesehen[stelle]) {
            gesehen[stelle] = true;
            paare.push_back(*enden);
        }
    }
    paareStand = LKanten.Stand();
    return paare;
}
