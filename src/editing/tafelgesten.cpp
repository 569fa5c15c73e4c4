// The whiteboard's one-button gestures.
#include "tafelgesten.h"

#include "ansichtstransformation.h"
#include "koordinatenpruefung.h"

#include <cmath>

namespace {

// Doubling, rounding and halving snaps to the nearest half: 1.3 becomes 2.6, then 3, then 1.5. A
// value midway goes away from zero, so 0.25 gives 0.5 and -0.25 gives -0.5.
double AufHalbeEinheit(double wert) {
    // Adding 0.0 turns a rounded -0 into 0, so that no text reads "-0".
    return std::round(wert * 2.0) / 2.0 + 0.0;
}

} // namespace

std::optional<Koordinatentexte> Rasterpunkt(const Graphzustand& zustand, int x, int y, int breite,
                                            int hoehe) {
    const Punkt welt = PixelZuWelt(x, y, zustand.Ansichtszoom(), breite, hoehe);
    const Punkt raster{AufHalbeEinheit(welt.x), AufHalbeEinheit(welt.y)};
    // The rounded values are tested, not the raw ones, because they are what the texts will hold.
    if (!SchreibbareKoordinate(raster.x) || !SchreibbareKoordinate(raster.y)) {
        return std::nullopt;
    }
    return Koordinatentexte{ZahlZuText(raster.x), ZahlZuText(raster.y)};
}

int KnotenAmRasterpunkt(const Graphzustand& zustand, const Koordinatentexte& punkt) {
    const Punkt raster{TextZuZahl(punkt.x), TextZuZahl(punkt.y)};
    for (int i = 1; i <= zustand.Knotenzahl(); ++i) {
        // Exact comparison works because halves have an exact binary form; a node at 1.5001 does
        // not count as standing on 1.5. The lowest number wins here.
        const Punkt& p = zustand.Punkte[static_cast<std::size_t>(i)];
        if (p.x == raster.x && p.y == raster.y) {
            return i;
        }
    }
    return 0;
}

bool TafelkanteBeginnen(Graphzustand& zustand, int x, int y, int breite, int hoehe) {
    const int knoten = KnotenUnterMaus(zustand, x, y, breite, hoehe);
    if (knoten == 0) {
        return false;
    }
    // The first click of the double-click may have begun a drag of this node.
    zustand.Ziehen = false;
    zustand.Kantenzug = true;
    // Kantenzug alone is an edge that ends with the release; this second flag keeps it open until
    // a click.
    zustand.Tafelkante = true;
    zustand.Griffknoten = knoten;
    zustand.MausX = x;
    zustand.MausY = y;
    return true;
}

bool TafelkanteOffen(const Graphzustand& zustand) {
    return zustand.Kantenzug && zustand.Tafelkante;
}

Mausfolge TafelkanteAbbrechen(Graphzustand& zustand) {
    Mausfolge folge;
    if (TafelkanteOffen(zustand)) {
        zustand.Kantenzug = false;
        folge.Neuzeichnen = true;
    }
    // Cleared even when no edge was open, while an edge drawn with a held button keeps its
    // Kantenzug.
    zustand.Tafelkante = false;
    return folge;
}
