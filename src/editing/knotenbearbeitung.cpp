// The node commands of the left-hand column.
#include "knotenbearbeitung.h"

#include "fehler.h"
#include "koordinatenpruefung.h"

#include <QStringList>
#include <vector>

namespace {

bool GueltigeStelle(const Graphzustand& zustand, int stelle) {
    return stelle >= 0 && stelle < zustand.Knotenzahl();
}

// Both fields, x first, so that with two bad fields the message names x.
std::optional<Punkt> FelderLesen(const QString& textX, const QString& textY,
                                 Bearbeitungsfolge& folge) {
    try {
        const double x = KoordinateLesen(textX);
        const double y = KoordinateLesen(textY);
        return Punkt{x, y};
    } catch (const Fehler& fehler) {
        folge.Fehlermeldung = fehler.Meldung;
        return std::nullopt;
    }
}

// The new text of an edge line once node d is gone, or nothing when the line goes.
// Every line names two nodes of the graph (the loaders refuse others); should one
// not, it goes as well rather than be renumbered into a wrong edge.
std::optional<QString> UmnummerierteKante(const QString& zeile, int d, int knotenzahl) {
    const std::optional<Kantenenden> enden = KantenendenImGraph(zeile, knotenzahl);
    if (!enden || enden->a == d || enden->b == d) {
        return std::nullopt;
    }
    // A line of two letters before d stays as it is written: shared, not written anew.
    if (enden->a < d && enden->b < d && zeile.size() == 3) {
        return zeile;
    }
    const int a = enden->a > d ? enden->a - 1 : enden->a;
    const int b = enden->b > d ? enden->b - 1 : enden->b;
    // The ends keep the order they stood in; the list is not re-sorted either.
    return KnotenBuchstabe(a) + QLatin1Char('-') + KnotenBuchstabe(b);
}

} // namespace

Bearbeitungsfolge KnotenHinzufuegen(Graphzustand& zustand, const QString& textX,
                                    const QString& textY) {
    Bearbeitungsfolge folge;
    folge.ErgebnisseZuruecksetzen = true;
    if (zustand.Knotenzahl() >= MaxNeueKnoten) {
        folge.Meldung = QStringLiteral("Zu viele Knoten!");
        return folge;
    }
    const std::optional<Punkt> punkt = FelderLesen(textX, textY, folge);
    if (!punkt) {
        return folge;
    }
    const int n = zustand.Knotenzahl() + 1;
    zustand.Punkte[n] = *punkt;
    zustand.LKnoten.Hinzufuegen(KnotenZeile(n, punkt->x, punkt->y));
    folge.Neuzeichnen = true;
    return folge;
}

Bearbeitungsfolge KnotenAendern(Graphzustand& zustand, int gewaehlt, const QString& textX,
                                const QString& textY) {
    Bearbeitungsfolge folge;
    if (!GueltigeStelle(zustand, gewaehlt)) {
        return folge;
    }
    const std::optional<Punkt> punkt = FelderLesen(textX, textY, folge);
    if (!punkt) {
        return folge;
    }
    const int n = gewaehlt + 1;
    zustand.Punkte[n] = *punkt;
    zustand.LKnoten.Ersetzen(gewaehlt, KnotenZeile(n, punkt->x, punkt->y));
    folge.Neuzeichnen = true;
    return folge;
}

Bearbeitungsfolge KnotenLoeschen(Graphzustand& zustand, int gewaehlt) {
    Bearbeitungsfolge folge;
    folge.ErgebnisseZuruecksetzen = true;
    if (!GueltigeStelle(zustand, gewaehlt)) {
        return folge;
    }
    const int d = gewaehlt + 1;

    // Work out the edge lines first: reading them is the only step that can fail.
    const int alteKnotenzahl = zustand.Knotenzahl();
    std::vector<std::optional<QString>> kanten;
    kanten.reserve(static_cast<size_t>(zustand.Kantenzahl()));
    for (const QString& zeile : zustand.LKanten.Zeilen()) {
        kanten.push_back(UmnummerierteKante(zeile, d, alteKnotenzahl));
    }

    zustand.LKnoten.Loeschen(gewaehlt);
    const int knotenzahl = zustand.Knotenzahl();
    for (int p = 0; p < knotenzahl; ++p) {
        const QString& alt = zustand.LKnoten.Zeile(p);
        // indexOf gives -1 without a tab, so such a line is kept from its start.
        const QString neu = KnotenBuchstabe(p + 1) + QLatin1Char('\t') +
                            alt.mid(alt.indexOf(QLatin1Char('\t')) + 1, 200);
        if (neu != alt) {
            zustand.LKnoten.Ersetzen(p, neu);
        }
    }
    for (int k = d; k <= knotenzahl; ++k) {
        zustand.Punkte[k] = zustand.Punkte[k + 1];
    }
    // All lines in one change: line by line, deleting a node of a file with millions of
    // edge lines would take minutes.
    zustand.LKanten.Umschreiben(kanten);
    // A mouse gesture in progress (the buttons stay usable while an edge is drawn)
    // stays with the node it caught, so that a dragged node's line, still old,
    // is written at the release and no edge starts at a node nobody pressed.
    if (zustand.Griffknoten == d) {
        zustand.Ziehen = false;
        zustand.Kantenzug = false;
    } else if (zustand.Griffknoten > d) {
        --zustand.Griffknoten;
    }
    folge.Neuzeichnen = true;
    return folge;
}

std::optional<Koordinatentexte> KoordinatenUebernehmen(const Graphzustand& zustand, int gewaehlt) {
    if (gewaehlt < 0 || gewaehlt >= zustand.Knotenzahl()) {
        return std::nullopt;
    }
    return KoordinatenTexte(zustand.LKnoten.Zeile(gewaehlt));
}
