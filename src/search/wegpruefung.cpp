// Checking a line of node letters against the graph's edges.
#include "wegpruefung.h"

#include "textformen.h"

#include <QHash>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

using Paar = std::pair<int, int>;

Paar Ungeordnet(int a, int b) {
    return {std::min(a, b), std::max(a, b)};
}

} // namespace

QString WegPruefen(int knotenzahl, const QStringList& kantenzeilen, const QString& zeile) {
    if (zeile.isEmpty()) {
        return QStringLiteral("Der Weg ist leer");
    }
    for (const QChar zeichen : zeile) {
        if (!KnotenImGraph(BuchstabenKnoten(zeichen), knotenzahl)) {
            // A control character stays visible and keeps the message on one line.
            return QStringLiteral("'%1' ist kein Knoten des Graphen")
                .arg(Meldungszitat(QString(zeichen)));
        }
    }
    // How often each edge may still be taken: a repeated line is an edge of its own.
    QHash<Paar, int> frei;
    for (const QString& kantenzeile : kantenzeilen) {
        if (const std::optional<Kantenenden> e = KantenendenImGraph(kantenzeile, knotenzahl)) {
            ++frei[Ungeordnet(e->a, e->b)];
        }
    }
    for (int i = 1; i < zeile.size(); ++i) {
        const int a = BuchstabenKnoten(zeile[i - 1]);
        const int b = BuchstabenKnoten(zeile[i]);
        const QString name = KantenZeile(a, b);
        const auto kante = frei.find(Ungeordnet(a, b));
        if (kante == frei.end()) {
            return QStringLiteral("Der Graph hat keine Kante %1").arg(name);
        }
        if (kante.value() == 0) {
            return QStringLiteral("Der Weg nimmt die Kante %1 zweimal").arg(name);
        }
        --kante.value();
    }
    return {};
}
