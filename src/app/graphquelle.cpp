// Where a command-line program's graph comes from.
#include "graphquelle.h"

#include "beispiele.h"
#include "dateizugriff.h"
#include "fehler.h"
#include "graphdatei.h"
#include "sortierung.h"
#include "textformen.h"

#include <QFile>

#include <algorithm>

// The names in the order the examples box shows them.
QStringList BeispielnamenImAuswahlfeld() {
    QStringList namen = Beispielnamen();
    std::stable_sort(namen.begin(), namen.end(), SortiertVor);
    return namen;
}

// The example whose name was typed, in any letter case, as the examples box
// takes a typed name: the first of the box's entries it begins, when it is all
// of that entry's name.
QString BeispielnameFinden(const QString& getippt) {
    const QStringList namen = BeispielnamenImAuswahlfeld();
    const Vervollstaendigung v = BeispielVervollstaendigen(namen, getippt);
    if (v.index < 0 || namen[v.index].size() != getippt.size()) {
        throw Fehler(QStringLiteral("Ein Beispiel '%1' gibt es nicht").arg(Meldungszitat(getippt)));
    }
    return namen[v.index];
}

void GraphLesen(Graphzustand& graph, const QString& datei) {
    try {
        if (datei == QLatin1String("-")) {
            QFile eingabe;
            if (!eingabe.open(stdin, QIODevice::ReadOnly)) {
                throw Fehler(QStringLiteral("Die Standardeingabe ließ sich nicht lesen"));
            }
            // Read as a file is: block by block, within the same bound.
            qint64 gelesen = 0;
            GraphdateiUebernehmen(graph, GraphdateiLesen([&eingabe, &gelesen] {
                                      QByteArray block = eingabe.read(1 << 16);
                                      gelesen += block.size();
                                      if (gelesen > GroessteGraphdatei) {
                                          throw Fehler(DateiZuGross(GroessteGraphdatei));
                                      }
                                      return block;
                                  }));
        } else {
            GraphdateiLaden(graph, datei);
        }
    } catch (const Fehler& f) {
        const QString name =
            datei == QLatin1String("-") ? QStringLiteral("Standardeingabe") : datei;
        // An empty name names no file: the message stands alone.
        throw Fehler(name.isEmpty() ? f.Meldung : name + QStringLiteral(": ") + f.Meldung);
    }
}

void GraphHolen(Graphzustand& graph, bool ausDatei, const QString& datei, const QString& beispiel) {
    if (ausDatei) {
        GraphLesen(graph, datei);
    } else {
        BeispielLaden(graph, BeispielnameFinden(beispiel));
    }
}
