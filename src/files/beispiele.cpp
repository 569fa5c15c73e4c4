// The example library and the examples box's completion.
#include "beispiele.h"

#include "graphdatei.h"
#include "graphzustand.h"
#include "textformen.h"
#include "trennzeile.h"

#include <QFile>

namespace {

QStringList LiesBibliothek() {
    QFile datei(QStringLiteral(":/beispiele.txt"));
    if (!datei.open(QIODevice::ReadOnly)) {
        qFatal("example library missing from the program");
    }
    QStringList zeilen = QString::fromUtf8(datei.readAll()).split(QLatin1Char('\n'));
    // Text that ends in a line feed splits into one empty piece too many, which would otherwise
    // count as a line of the library.
    if (!zeilen.isEmpty() && zeilen.last().isEmpty()) {
        zeilen.removeLast();
    }
    return zeilen;
}

} // namespace

const QStringList& Beispielliste() {
    // Read once, on the first call; the reference handed out stays valid for later callers.
    static const QStringList bibliothek = LiesBibliothek();
    return bibliothek;
}

QStringList Beispielnamen() {
    QStringList namen;
    for (const QString& zeile : Beispielliste()) {
        if (zeile.startsWith(QLatin1Char('['))) {
            break;
        }
        namen.append(zeile);
    }
    return namen;
}

bool BeispielLaden(Graphzustand& zustand, const QString& name) {
    const QStringList& bibliothek = Beispielliste();
    // A heading is "[" directly followed by the name, and the whole line must match, letter case
    // included; -1 means no such example.
    const int kopf = static_cast<int>(bibliothek.indexOf(QLatin1Char('[') + name));

    // An example is taken over like a graph file; an unknown name gives the empty graph.
    Graphdatei beispiel;
    if (kopf >= 0) {
        int i = kopf + 1;
        for (; i < bibliothek.size() && bibliothek[i] != Trennzeile; ++i) {
            const Koordinatentexte texte = KoordinatenTexte(bibliothek[i]);
            // Point and line are appended together, so both lists keep the same length and order.
            beispiel.punkte.push_back({TextZuZahl(texte.x), TextZuZahl(texte.y)});
            beispiel.knoten.append(bibliothek[i]);
        }
        // The ++i steps over the separator between nodes and edges. If the node loop already ran
        // to the end, i only moves past the size and this loop does not start.
        for (++i; i < bibliothek.size() && bibliothek[i] != Trennzeile; ++i) {
            beispiel.kanten.append(bibliothek[i]);
        }
    }
    GraphdateiUebernehmen(zustand, beispiel);
    return kopf >= 0;
}

Vervollstaendigung BeispielVervollstaendigen(const QStringList& eintraege, const QString& getippt) {
    Vervollstaendigung v;
    v.text = getippt;
    v.markierungsbeginn = static_cast<int>(getippt.size());
    for (int i = 0; i < eintraege.size(); ++i) {
        if (eintraege[i].startsWith(getippt, Qt::CaseInsensitive)) {
            v.index = i;
            // Typing "haus" against "Haus des Nikolaus" gives "haus des Nikolaus", with the
            // marking starting at 4.
            v.text = getippt + eintraege[i].mid(getippt.size());
            break;
        }
    }
    return v;
}
