// Small graphs for the view tests, built straight into a Graphzustand, and a
// look at the ink of letters in a picture.
#pragma once

#include "graphzustand.h"
#include "textformen.h"

#include <QImage>
#include <QRect>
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

/// Pixels dark enough to be ink of a letter; letters are smoothed, so not only black.
inline int Tintenpixel(const QImage& bild, const QRect& feld) {
    int n = 0;
    for (int y = feld.top(); y <= feld.bottom(); ++y) {
        for (int x = feld.left(); x <= feld.right(); ++x) {
            n += qGray(bild.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    return n;
}
