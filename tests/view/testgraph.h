// Small graphs for the view tests, built straight into a Graphzustand.
#pragma once

#include "graphzustand.h"
#include "textformen.h"

#include <QStringList>

#include <initializer_list>

/// Nodes at the given world points (node 1 first), the given edge lines, zoom 1.
inline void GraphSetzen(Graphzustand& zustand, std::initializer_list<Punkt> knoten,
                        const QStringList& kanten = {}) {
    QStringList zeilen;
    int i = 0;
    for (const Punkt& p : knoten) {
        ++i;
        zustand.Punkte[static_cast<std::size_t>(i)] = p;
        zeilen << KnotenZeile(i, p.x, p.y);
    }
    zustand.LKnoten.Setzen(zeilen);
    zustand.LKanten.Setzen(kanten);
    zustand.Zoom = 1.0;
}

/// The size of kp1 in the window: centre (229, 331).
inline QSize Kp1Groesse() {
    return {458, 663};
}
