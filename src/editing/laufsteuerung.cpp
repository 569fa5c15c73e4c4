// The stack of runs, the result list's origin and the pace of a watched search.
#include "laufsteuerung.h"

#include <algorithm>

// The member halt takes hold before this body runs, so the graph is already held when the activity
// is listed and reported.
Laufsteuerung::Lauf::Lauf(Laufsteuerung& steuerung, const QString& taetigkeit)
    : steuerung(steuerung), halt(steuerung.tor) {
    steuerung.taetigkeiten.append(taetigkeit);
    if (steuerung.LaeufeGeaendert) {
        steuerung.LaeufeGeaendert();
    }
}

// The body runs before halt is destroyed: listeners hear of the end while this run still holds the
// graph. Removing the last entry relies on runs ending in reverse order of their start.
Laufsteuerung::Lauf::~Lauf() {
    steuerung.taetigkeiten.removeLast();
    if (steuerung.LaeufeGeaendert) {
        steuerung.LaeufeGeaendert();
    }
}

bool Laufsteuerung::ZuTiefVerschachtelt() const {
    // With Fertig set, every run on the stack has been stopped and is unwinding.
    return tor.Zustand().Fertig && Laufende() >= GrenzeVerschachtelt;
}

void Laufsteuerung::ListeBegonnen(bool nurPfad, int auswahl) {
    const Graphzustand& graph = tor.Zustand();
    // The total stays unset until ListeBeendet, so GanzGelistet gives none while the search is
    // running.
    herkunft =
        Listenherkunft{Graphstand::Von(graph), graph.Hamiltonmodus, nurPfad, auswahl, std::nullopt};
}

void Laufsteuerung::ListeBeendet(std::optional<int> ganz) {
    // A list forgotten during the search has no origin left to take the total.
    if (herkunft) {
        herkunft->ganz = ganz;
    }
}

bool Laufsteuerung::ListeVeraltet() const {
    if (!herkunft) {
        return false;
    }
    const Graphstand jetzt = Graphstand::Von(tor.Zustand());
    const Graphstand& damals = herkunft->graph;
    // Edges are compared whole, nodes only by their number of lines, so a moved node does not make
    // the list old.
    return jetzt.kanten != damals.kanten || jetzt.knoten.count('\n') != damals.knoten.count('\n');
}

std::optional<int> Laufsteuerung::GanzGelistet(bool hamilton, bool nurPfad, int auswahl) const {
    if (!herkunft || !herkunft->ganz || hamilton != herkunft->hamilton) {
        return std::nullopt;
    }
    // The Hamilton start as the search picks it: the selected node, else the first.
    const int n = herkunft->graph.knoten.count('\n');
    auto start = [n](int zeile) { return zeile >= 0 && zeile < n ? zeile : 0; };
    if (hamilton && (nurPfad != herkunft->nurPfad || start(auswahl) != start(herkunft->auswahl))) {
        return std::nullopt;
    }
    return herkunft->ganz;
}

int Laufsteuerung::TaktAendern(bool schneller) {
    // From 400, faster gives 200, 100, 50, 25 and stays there, as 12 is raised to 25; slower stops
    // at 3200.
    takt.Wartezeit = schneller ? std::max(Verfolgungstakt::Kuerzeste, takt.Wartezeit / 2)
                               : std::min(Verfolgungstakt::Laengste, takt.Wartezeit * 2);
    return takt.Wartezeit;
}

bool Laufsteuerung::EinzelschrittVerlangen() {
    // Refused unless paused, so no request is left over for a later pause.
    if (takt.Angehalten) {
        takt.Einzelschritt = true;
    }
    return takt.Angehalten;
}

bool Laufsteuerung::EinzelschrittNehmen() {
    // Reading and clearing in one go makes each request good for a single step.
    return std::exchange(takt.Einzelschritt, false);
}

void Laufsteuerung::VerfolgungBeginnen() {
    // Wartezeit is kept; the count raised here is lowered by VerfolgungBeendet.
    takt.Angehalten = false;
    takt.Einzelschritt = false;
    ++verfolgungen;
}
