// The gate for graph changes and the holding of the graph by runs.
#include "graphtor.h"

#include <utility>

// Only the first of nested holds takes an unfinished gesture back and reports. The count goes up
// before either happens, so Gehalten() is already true for whoever is called from here, and a
// change tried from a callback is refused.
Graphtor::Halt::Halt(Graphtor& tor) : tor(tor) {
    if (tor.halte++ == 0) {
        tor.GesteZuruecknehmen();
        if (tor.HaltGeaendert) {
            tor.HaltGeaendert(true);
        }
    }
}

// The count drops first, so the listener already finds the graph free when told false.
Graphtor::Halt::~Halt() {
    if (--tor.halte == 0 && tor.HaltGeaendert) {
        tor.HaltGeaendert(false);
    }
}

void Graphtor::Melden(bool zoomGesetzt) {
    if (Geaendert) {
        Geaendert(zoomGesetzt);
    }
}

void Graphtor::AnzeigeSetzen(double massstab, double strich) {
    zustand.Anzeigemassstab = massstab;
    zustand.Anzeigestrich = strich;
}

bool Graphtor::Aendern(Schrittart art, const std::function<bool(Graphzustand&)>& aenderung,
                       std::optional<Herkunft> herkunft, int tippfolge) {
    if (Gehalten()) {
        return false;
    }
    // Cleared before aenderung runs, so that a press inside aenderung's graph is not mistaken for
    // one on the old one.
    if (art != Schrittart::Bearbeitung) {
        // A gesture begun on the graph replaced has no node in the new one.
        zustand.Ziehen = false;
        zustand.Kantenzug = false;
    }
    Graphstand vorher = Graphstand::Von(zustand);
    if (!aenderung(zustand)) {
        return false;
    }
    // An absent herkunft means "keep the origin"; an empty one ends it, which is what clearing
    // needs.
    if (art == Schrittart::Leeren && !herkunft) {
        herkunft = Herkunft{};
    }
    // A load joins the last step only when it carries the same non-zero number, the history still
    // stands at the step that number made, and no step to redo lies beyond. Two loads with 7 in a
    // row make one step; an undo between them sets letzteTippfolge to 0, and the second load gets
    // its own.
    const bool anschliessen = tippfolge != 0 && tippfolge == letzteTippfolge &&
                              tippschritt == verlauf.Stelle() &&
                              verlauf.Stelle() == verlauf.Schritte();
    Graphstand nachher = Graphstand::Von(zustand);
    if (zustand.Ziehen || zustand.Kantenzug) {
        // A gesture still in progress becomes a step of its own from here on.
        gesteVorher = nachher;
    }
    verlauf.Aufzeichnen(std::move(vorher), std::move(nachher), art, std::move(herkunft),
                        anschliessen);
    letzteTippfolge = tippfolge;
    tippschritt = verlauf.Stelle();
    Melden(art == Schrittart::Laden);
    return true;
}

bool Graphtor::GesteBeginnen(const std::function<void(Graphzustand&)>& druck) {
    if (Gehalten()) {
        return false;
    }
    // A second button pressed during a gesture keeps the first starting state, so both end up in
    // one step.
    if (!zustand.Ziehen && !zustand.Kantenzug) {
        gesteVorher = Graphstand::Von(zustand);
    }
    druck(zustand);
    return true;
}

bool Graphtor::Geste(const std::function<void(Graphzustand&)>& schritt) {
    if (Gehalten()) {
        return false;
    }
    schritt(zustand);
    return true;
}

void Graphtor::GesteAbschliessen() {
    // Without a starting state there is nothing to record, for instance when a run took the
    // gesture back before the button was released.
    if (!gesteVorher.punkte) {
        return;
    }
    Graphstand nachher = Graphstand::Von(zustand);
    // A gesture still in progress becomes a step of its own from here on.
    const bool weiter = zustand.Ziehen || zustand.Kantenzug;
    // With one gesture ended and another still going, the state now becomes the start of the rest;
    // otherwise the start is emptied, so a further release records nothing.
    Graphstand vorher = std::exchange(gesteVorher, weiter ? nachher : Graphstand{});
    verlauf.Aufzeichnen(std::move(vorher), std::move(nachher), Schrittart::Bearbeitung);
    letzteTippfolge = 0;
    Melden(false);
}

void Graphtor::GesteZuruecknehmen() {
    if (!zustand.Ziehen && !zustand.Kantenzug) {
        return;
    }
    zustand.Ziehen = false;
    zustand.Kantenzug = false;
    // Put back directly, not through Aendern: the hold is already counted, and no step is to be
    // recorded.
    if (gesteVorher.punkte) {
        std::exchange(gesteVorher, Graphstand{}).Einsetzen(zustand);
    }
    Melden(false);
}

bool Graphtor::StandZeigen(const Graphstand* stand, Schrittart art) {
    if (!stand) {
        return false;
    }
    zustand.Ziehen = false;
    zustand.Kantenzug = false;
    // Only a load set the zoom; undoing an edit leaves the zoom the user chose since.
    const bool zoom = art == Schrittart::Laden;
    // Read before Einsetzen, which may overwrite the zoom.
    const double zoomJetzt = zustand.Zoom;
    stand->Einsetzen(zustand);
    if (!zoom) {
        zustand.Zoom = zoomJetzt;
    }
    letzteTippfolge = 0;
    Melden(zoom);
    return true;
}

bool Graphtor::Rueckgaengig() {
    if (Gehalten() || !verlauf.KannRueckgaengig()) {
        return false;
    }
    // The kind is read before the history moves. At position 3, undo takes back step 2, while redo
    // would bring step 3.
    const Schrittart art = verlauf.ArtBei(verlauf.Stelle() - 1);
    return StandZeigen(verlauf.Rueckgaengig(), art);
}

bool Graphtor::Wiederholen() {
    if (Gehalten() || !verlauf.KannWiederholen()) {
        return false;
    }
    const Schrittart art = verlauf.ArtBei(verlauf.Stelle());
    return StandZeigen(verlauf.Wiederholen(), art);
}

void Graphtor::Neubeginn() {
    verlauf.Neubeginn();
    // Dropped with the history, or a later release would record a step starting from before the
    // new beginning.
    gesteVorher = {};
    letzteTippfolge = 0;
}
