// A copy of what an undo has to bring back, field by field from the graph state, and
// the comparison of a graph state with such a copy.
#pragma once

#include "graphzustand.h"

#include <QStringList>
#include <QTest>

#include <cstring>

struct Abbild {
    QStringList knoten;
    QStringList kanten;
    decltype(Graphzustand::Punkte) punkte;
    double zoom;

    explicit Abbild(const Graphzustand& z)
        : knoten(z.LKnoten.Zeilen()), kanten(z.LKanten.Zeilen()), punkte(z.Punkte), zoom(z.Zoom) {}
};

inline void Vergleichen(const Graphzustand& z, const Abbild& erwartet) {
    QCOMPARE(z.LKnoten.Zeilen(), erwartet.knoten);
    QCOMPARE(z.LKanten.Zeilen(), erwartet.kanten);
    QVERIFY(std::memcmp(z.Punkte.data(), erwartet.punkte.data(), sizeof(erwartet.punkte)) == 0);
    QCOMPARE(z.Zoom, erwartet.zoom);
    QCOMPARE(z.Knotenzahl(), erwartet.knoten.size());
    QCOMPARE(z.Kantenzahl(), erwartet.kanten.size());
}
