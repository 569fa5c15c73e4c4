// The mouse gestures of the graph view as operations on the graph state.
#include "mausbearbeitung.h"

#include "ansichtstransformation.h"
#include "kantenbearbeitung.h"
#include "koordinatenpruefung.h"
#include "textformen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// The caught node may be gone by the time of the move or release: the buttons stay
// usable while an edge is drawn, and a keyboard can reach them during a drag.
bool GriffknotenGueltig(const Graphzustand& zustand) {
    return KnotenImGraph(zustand.Griffknoten, zustand.Knotenzahl());
}

// The world point under the mouse for the caught node. With an extreme zoom the
// point may be no number or too large for a node line; the node then stays where
// it was last put.
void GriffknotenVerschieben(Graphzustand& zustand, int x, int y, int breite, int hoehe) {
    const Punkt punkt = PixelZuWelt(x, y, zustand.Ansichtszoom(), breite, hoehe);
    if (SchreibbareKoordinate(punkt.x) && SchreibbareKoordinate(punkt.y)) {
        zustand.Punkte[zustand.Griffknoten] = punkt;
    }
}

// The node line as the table holds the node now.
void ZeileSchreiben(Graphzustand& zustand, int knoten) {
    const Punkt& punkt = zustand.Punkte[knoten];
    zustand.LKnoten.Ersetzen(knoten - 1, KnotenZeile(knoten, punkt.x, punkt.y));
}

// Ends the edge being drawn at pixel (x, y): over another node it is added, unless listed.
void KanteBeenden(Graphzustand& zustand, int x, int y, int breite, int hoehe) {
    const int ende = KnotenUnterMaus(zustand, x, y, breite, hoehe);
    if (ende != 0 && ende != zustand.Griffknoten && GriffknotenGueltig(zustand)) {
        KanteEintragen(zustand, KantenZeile(zustand.Griffknoten, ende));
    }
    zustand.Kantenzug = false;
    zustand.Tafelkante = false;
}

} // namespace

int Fanggrenze(const Graphzustand& zustand) {
    // The dot is seven pixels across at a line factor of 1; one pixel more for its rim.
    const double halbmesser = 3.5 * zustand.Anzeigestrich + 1.0;
    return std::max(5, static_cast<int>(std::ceil(halbmesser)));
}

int KnotenUnterMaus(const Graphzustand& zustand, int x, int y, int breite, int hoehe) {
    const std::vector<Bildpunkt> punkte = Bildpunkte(zustand, breite, hoehe);
    const long long grenze = Fanggrenze(zustand);
    for (int i = zustand.Knotenzahl(); i >= 1; --i) {
        const Bildpunkt& p = punkte[static_cast<std::size_t>(i)];
        // In 64 bits: pixel points are held at the ends of the int range.
        if (std::llabs(static_cast<long long>(p.x) - x) < grenze &&
            std::llabs(static_cast<long long>(p.y) - y) < grenze) {
            return i;
        }
    }
    return 0;
}

Mausfolge MausGedrueckt(Graphzustand& zustand, Maustaste taste, int x, int y, int breite,
                        int hoehe) {
    Mausfolge folge;
    if (zustand.Kantenzug && zustand.Tafelkante) {
        // An edge begun by a double-click: this click ends it, or drops it beside every
        // other node.
        KanteBeenden(zustand, x, y, breite, hoehe);
        folge.Neuzeichnen = true;
        return folge;
    }
    const int knoten = KnotenUnterMaus(zustand, x, y, breite, hoehe);
    if (knoten == 0) {
        return folge;
    }
    // A second button caught another node while one is dragged: the release will
    // finish the drag for the new node, so the dragged one gets its line now.
    if (zustand.Ziehen && knoten != zustand.Griffknoten && GriffknotenGueltig(zustand)) {
        ZeileSchreiben(zustand, zustand.Griffknoten);
    }
    if (taste == Maustaste::Links) {
        zustand.Ziehen = true;
    } else {
        zustand.Kantenzug = true;
        zustand.Tafelkante = false;
    }
    zustand.Griffknoten = knoten;
    return folge;
}

Mausfolge MausBewegt(Graphzustand& zustand, int x, int y, int breite, int hoehe) {
    Mausfolge folge;
    if (zustand.Kantenzug) {
        zustand.MausX = x;
        zustand.MausY = y;
        folge.Neuzeichnen = true;
    } else if (zustand.Ziehen) {
        if (GriffknotenGueltig(zustand)) {
            GriffknotenVerschieben(zustand, x, y, breite, hoehe);
        }
        folge.Neuzeichnen = true;
    } else {
        folge.Zeiger = KnotenUnterMaus(zustand, x, y, breite, hoehe) != 0 ? Mauszeiger::Hand
                                                                          : Mauszeiger::Pfeil;
    }
    return folge;
}

Mausfolge MausLosgelassen(Graphzustand& zustand, int x, int y, int breite, int hoehe) {
    Mausfolge folge;
    if (zustand.Ziehen) {
        if (GriffknotenGueltig(zustand)) {
            const int g = zustand.Griffknoten;
            GriffknotenVerschieben(zustand, x, y, breite, hoehe);
            ZeileSchreiben(zustand, g);
        }
        folge.Neuzeichnen = true;
        zustand.Ziehen = false;
    }
    // An edge begun by a double-click waits for the next click, not for this release.
    if (zustand.Kantenzug && !zustand.Tafelkante) {
        KanteBeenden(zustand, x, y, breite, hoehe);
        folge.Neuzeichnen = true;
    }
    return folge;
}
