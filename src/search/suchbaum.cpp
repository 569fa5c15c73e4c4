// The search tree from the steps of a watched search.
#include "suchbaum.h"

#include "graphzustand.h"
#include "suche.h"

// Turns the recorded steps of a watched search into a tree, with a caption for its picture.
// SuchbaumErstellen has the trace recorded, gives a German reason if it was cut off or empty, and
// otherwise replays it through SuchbaumAusSpur. The replay holds one index, the node where the
// path now ends: a step forward adds a child there and moves down, a step back moves to the
// parent, and a find numbers the node. So a trace must open with a step forward.
Suchbaum SuchbaumAusSpur(const std::vector<Spurschritt>& spur) {
    Suchbaum baum;
    baum.Schritte = static_cast<int>(spur.size());
    int aktuell = -1;
    for (const Spurschritt& s : spur) {
        switch (s.Art) {
        case Suchschrittart::Hin: {
            Baumknoten k;
            k.Buchstabe = s.Pfad.back();
            k.Eltern = aktuell;
            k.Tiefe = static_cast<int>(s.Pfad.size()) - 1;
            // The size before the push is the new node's index. Links are indices because
            // push_back may move the nodes in memory.
            const int neu = static_cast<int>(baum.Knoten.size());
            if (aktuell >= 0) {
                baum.Knoten[static_cast<std::size_t>(aktuell)].Kinder.push_back(neu);
            }
            baum.Knoten.push_back(std::move(k));
            aktuell = neu;
            break;
        }
        case Suchschrittart::Zurueck:
            aktuell = baum.Knoten[static_cast<std::size_t>(aktuell)].Eltern;
            break;
        case Suchschrittart::Gefunden:
            // Counting up first numbers the finds from 1, which leaves 0 to mean none.
            baum.Knoten[static_cast<std::size_t>(aktuell)].Fund = ++baum.Funde;
            break;
        }
    }
    return baum;
}

QString Suchbaumtitel(const Suchbaum& baum, const QString& graphname, bool hamilton, bool nurPfad) {
    const QString wort = Ergebniswort(hamilton, nurPfad);
    const QString start =
        baum.Knoten.empty() ? QString() : QString(QChar::fromLatin1(baum.Knoten.front().Buchstabe));
    QString titel = QStringLiteral("Suchbaum");
    if (!graphname.isEmpty()) {
        titel += QStringLiteral(" „%1“").arg(graphname);
    }
    return titel + QStringLiteral("\n%1 ab %2: %3 gefunden in %4 Schritten")
                       .arg(wort, start)
                       .arg(baum.Funde)
                       .arg(baum.Schritte);
}

std::optional<Suchbaum> SuchbaumErstellen(const Graphzustand& graph, int auswahl, bool nurPfad,
                                          QString& meldung) {
    Spurbericht bericht;
    const std::vector<Spurschritt> spur =
        SpurAufzeichnen(graph, auswahl, nurPfad, Suchbaumgrenze, &bericht);
    // A trace cut short must not become a tree: nodes still open at the cut would have no children
    // and look like dead ends.
    if (bericht.Abgeschnitten) {
        meldung = QStringLiteral("Die Suche braucht mehr als %1 Schritte; ihr Suchbaum wäre zu "
                                 "groß für ein Bild. Er ist für kleine Graphen gedacht, etwa "
                                 "„Haus des Nikolaus“.")
                      .arg(Suchbaumgrenze);
        return std::nullopt;
    }
    if (spur.empty()) {
        meldung = bericht.Meldung.isEmpty()
                      ? QStringLiteral("Die Suche macht keinen Schritt: der Graph hat weniger als "
                                       "zwei Knoten.")
                      : QStringLiteral("Die Suche macht keinen Schritt: %1.").arg(bericht.Meldung);
        return std::nullopt;
    }
    return SuchbaumAusSpur(spur);
}
