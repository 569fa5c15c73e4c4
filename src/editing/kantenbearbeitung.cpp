// The edge commands of the left-hand column.
#include "kantenbearbeitung.h"

#include "textformen.h"

namespace {

// The node number a field names, or 0. A lower-case letter is not its capital:
// with 33 nodes or more it names a node of its own.
int FeldKnoten(const QString& feld, int knotenzahl) {
    if (feld.size() != 1) {
        return 0;
    }
    const int n = BuchstabenKnoten(feld[0]);
    return KnotenImGraph(n, knotenzahl) ? n : 0;
}

} // namespace

bool KanteEintragen(Graphzustand& zustand, const QString& zeile) {
    if (zustand.LKanten.IndexVon(zeile) >= 0) {
        return false;
    }
    zustand.LKanten.Hinzufuegen(zeile);
    return true;
}

Bearbeitungsfolge KanteHinzufuegen(Graphzustand& zustand, const QString& von, const QString& bis) {
    Bearbeitungsfolge folge;
    folge.ErgebnisseZuruecksetzen = true;
    const int a = FeldKnoten(von, zustand.Knotenzahl());
    const int b = FeldKnoten(bis, zustand.Knotenzahl());
    if (a == 0 || b == 0) {
        return folge;
    }
    KanteEintragen(zustand, KantenZeile(a, b));
    folge.Neuzeichnen = true;
    return folge;
}

Bearbeitungsfolge KanteLoeschen(Graphzustand& zustand, int gewaehlt) {
    Bearbeitungsfolge folge;
    folge.ErgebnisseZuruecksetzen = true;
    if (gewaehlt < 0 || gewaehlt >= zustand.Kantenzahl()) {
        return folge;
    }
    zustand.LKanten.Loeschen(gewaehlt);
    folge.Neuzeichnen = true;
    return folge;
}
