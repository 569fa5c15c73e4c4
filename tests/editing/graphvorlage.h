// Small graphs for the editing tests and a check of the graph state's invariants.
#pragma once

#include "ansichtstransformation.h"
#include "fehler.h"
#include "graphzustand.h"
#include "textformen.h"

#include <QStringList>

/// Nodes from lines as a loader would give them; Punkte from the coordinate texts.
inline void GraphLaden(Graphzustand& zustand, const QStringList& knoten,
                       const QStringList& kanten) {
    zustand.Zuruecksetzen();
    zustand.LKnoten.Setzen(knoten);
    zustand.LKanten.Setzen(kanten);
    for (int i = 0; i < knoten.size(); ++i) {
        const Koordinatentexte texte = KoordinatenTexte(knoten.at(i));
        zustand.Punkte[i + 1] = {TextZuZahl(texte.x), TextZuZahl(texte.y)};
    }
}

/// n nodes as the program writes them, at (i, -i / 2) for node i.
inline void KnotenReihe(Graphzustand& zustand, int n, const QStringList& kanten = {}) {
    QStringList knoten;
    for (int i = 1; i <= n; ++i) {
        knoten << KnotenZeile(i, i, -i / 2.0);
    }
    GraphLaden(zustand, knoten, kanten);
}

/// The first broken invariant, or an empty text. With programmGeschrieben every node
/// line must be the one the program writes for its position and table entry; only
/// a node being dragged keeps its old line until the button is released.
inline QString InvariantenVerletzung(const Graphzustand& zustand, bool programmGeschrieben) {
    const int knotenzahl = zustand.Knotenzahl();
    if (knotenzahl > MaxKnoten) {
        return QStringLiteral("more nodes than table entries");
    }
    for (int i = 1; i <= knotenzahl && programmGeschrieben; ++i) {
        const QString& zeile = zustand.LKnoten.Zeile(i - 1);
        const Punkt& p = zustand.Punkte[i];
        const bool gezogen = zustand.Ziehen && zustand.Griffknoten == i;
        if (!gezogen && zeile != KnotenZeile(i, p.x, p.y)) {
            return QStringLiteral("node line %1 is '%2'").arg(i).arg(zeile);
        }
    }
    for (const QString& zeile : zustand.LKanten.Zeilen()) {
        try {
            const Kantenenden enden = KantenEnden(zeile);
            if (enden.a < 1 || enden.a > knotenzahl || enden.b < 1 || enden.b > knotenzahl) {
                return QStringLiteral("edge '%1' names no node").arg(zeile);
            }
        } catch (const Fehler&) {
            return QStringLiteral("edge '%1' unreadable").arg(zeile);
        }
    }
    return {};
}
