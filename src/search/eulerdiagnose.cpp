// The findings behind "kein Eulerkreis möglich" and an Euler search without results.
#include "eulerdiagnose.h"

#include "textformen.h"

#include <QSet>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// An edge line that could be read. zeile is its index in the caller's list, which differs from its
// position in the vector of edges once a line has been skipped.
struct Kante {
    int zeile = 0;
    int a = 0;
    int b = 0;
};

QString Buchstaben(const std::vector<int>& knoten) {
    QStringList teile;
    for (const int k : knoten) {
        teile.append(QString(KnotenBuchstabe(k)));
    }
    return teile.join(QStringLiteral(", "));
}

/// The nodes reachable from start over the given edges.
std::vector<bool> Erreichbar(int knotenzahl, const std::vector<Kante>& kanten, int start) {
    // Nodes are numbered from 1, so one extra entry is needed and index 0 stays unused.
    std::vector<std::vector<int>> nachbarn(static_cast<std::size_t>(knotenzahl + 1));
    for (const Kante& k : kanten) {
        nachbarn[static_cast<std::size_t>(k.a)].push_back(k.b);
        nachbarn[static_cast<std::size_t>(k.b)].push_back(k.a);
    }
    std::vector<bool> erreicht(static_cast<std::size_t>(knotenzahl + 1), false);
    std::vector<int> offen{start};
    erreicht[static_cast<std::size_t>(start)] = true;
    while (!offen.empty()) {
        const int v = offen.back();
        offen.pop_back();
        for (const int w : nachbarn[static_cast<std::size_t>(v)]) {
            if (!erreicht[static_cast<std::size_t>(w)]) {
                // Marked when pushed, not when popped, so a node enters offen at most once and
                // cycles, self loops or repeated edges cannot keep the loop running.
                erreicht[static_cast<std::size_t>(w)] = true;
                offen.push_back(w);
            }
        }
    }
    return erreicht;
}

// Which part the search started in: pupils see the start ringed and the edges it missed.
QString Startsatz(int startknoten) {
    return QStringLiteral("Die Suche beginnt bei %1 (blau umkreist) und erreicht die roten "
                          "Kanten nicht.")
        .arg(KnotenBuchstabe(startknoten));
}

} // namespace

QString KeinEulerkreisMeldung() {
    return QStringLiteral("kein Eulerkreis möglich");
}

// Collects the readable edges and their degrees first, then the odd nodes. More than two of them
// end the examination early; otherwise a start node is chosen, and reachability and repeated edges
// are checked independently of each other, so both can add to the caption.
Eulerdiagnose EulerDiagnostizieren(int knotenzahl, const QStringList& kantenzeilen) {
    Eulerdiagnose d;
    if (knotenzahl < 2) {
        return d;
    }
    std::vector<Kante> kanten;
    std::vector<int> grad(static_cast<std::size_t>(knotenzahl + 1), 0);
    for (int i = 0; i < kantenzeilen.size(); ++i) {
        // Skipped lines still advance i, so the indices reported later point into kantenzeilen
        // itself.
        if (const std::optional<Kantenenden> e = KantenendenImGraph(kantenzeilen[i], knotenzahl)) {
            kanten.push_back({i, e->a, e->b});
            ++grad[static_cast<std::size_t>(e->a)];
            // For a self loop both increments hit the same node, adding 2 and leaving its parity
            // unchanged.
            ++grad[static_cast<std::size_t>(e->b)];
        }
    }
    for (int v = 1; v <= knotenzahl; ++v) {
        if (grad[static_cast<std::size_t>(v)] % 2 != 0) {
            d.UngeradeKnoten.push_back({v, grad[static_cast<std::size_t>(v)]});
        }
    }
    // Degrees add up to twice the number of edges, so the count of odd nodes is even: past this
    // check it is 0 or 2. On the early return Startknoten stays 0 and both edge lists stay empty.
    if (d.UngeradeKnoten.size() > 2) {
        std::vector<int> knoten;
        for (const UngeraderKnoten& u : d.UngeradeKnoten) {
            knoten.push_back(u.Knoten);
        }
        d.Beschriftung.append(QStringLiteral("%1 Knoten mit ungeradem Grad: %2")
                                  .arg(knoten.size())
                                  .arg(Buchstaben(knoten)));
        return d;
    }
    // The odd nodes were gathered in ascending order, so back() is the highest: with 2 and 5 odd
    // the start is 5. Without odd nodes it is node 1, even if that node has no edges, and then
    // every edge counts as unreachable.
    d.Startknoten = d.UngeradeKnoten.empty() ? 1 : d.UngeradeKnoten.back().Knoten;

    const std::vector<bool> erreicht = Erreichbar(knotenzahl, kanten, d.Startknoten);
    for (const Kante& k : kanten) {
        // Testing one end is enough, because an edge's two ends are either both reached or both
        // not.
        if (!erreicht[static_cast<std::size_t>(k.a)]) {
            d.UnerreichbareKanten.push_back(k.zeile);
        }
    }
    if (!d.UnerreichbareKanten.empty()) {
        d.Beschriftung.append(QStringLiteral("Der Graph ist nicht zusammenhängend."));
        d.Beschriftung.append(Startsatz(d.Startknoten));
    }

    // A line that joins two nodes an earlier line joins, whichever way round it is written.
    QSet<std::pair<int, int>> gesehen;
    QStringList doppelt;
    for (const Kante& k : kanten) {
        // Sorting the ends makes 1-2 and 2-1 the same pair (1, 2).
        const std::pair<int, int> paar{std::min(k.a, k.b), std::max(k.a, k.b)};
        if (gesehen.contains(paar)) {
            d.DoppelteKanten.push_back(k.zeile);
            const QString name = KantenZeile(paar.first, paar.second);
            if (!doppelt.contains(name)) {
                doppelt.append(name);
            }
        } else {
            gesehen.insert(paar);
        }
    }
    // The count is of distinct edges, not of repeated lines, so one edge written three times still
    // gets the singular sentence.
    if (doppelt.size() == 1) {
        d.Beschriftung.append(
            QStringLiteral("Die Kante %1 steht mehrfach in der Kantenliste.").arg(doppelt.first()));
    } else if (doppelt.size() > 1) {
        d.Beschriftung.append(QStringLiteral("Die Kanten %1 stehen mehrfach in der Kantenliste.")
                                  .arg(doppelt.join(QStringLiteral(", "))));
    }
    return d;
}
