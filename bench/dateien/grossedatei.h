// The file both file benchmarks load: 100 nodes and many edge lines, sorted or shuffled.
#pragma once

#include "graphzustand.h"
#include "textformen.h"

#include <QByteArray>
#include <QStringList>

#include <algorithm>
#include <random>
#include <vector>

// 100 nodes on a grid and the given number of edge lines between them, loops and
// repeated lines included, as a long exercise file might hold them.
inline QByteArray Datei(int zeilen, bool gemischt) {
    QByteArray inhalt;
    for (int n = 1; n <= MaxKnoten; ++n) {
        inhalt += KnotenZeile(n, n % 10, n / 10).toLatin1() + "\r\n";
    }
    inhalt += "#\r\n";
    std::mt19937 zufall(1234);
    std::uniform_int_distribution<int> knoten(1, MaxKnoten);
    std::vector<QByteArray> kanten;
    kanten.reserve(static_cast<std::size_t>(zeilen));
    for (int i = 0; i < zeilen; ++i) {
        kanten.push_back(KantenZeile(knoten(zufall), knoten(zufall)).toLatin1());
    }
    if (gemischt) {
        std::shuffle(kanten.begin(), kanten.end(), zufall);
    } else {
        Graphzustand sortierer;
        QStringList zeilenliste;
        for (const QByteArray& k : kanten) {
            zeilenliste << QString::fromLatin1(k);
        }
        sortierer.LKanten.Setzen(zeilenliste);
        kanten.clear();
        for (const QString& k : sortierer.LKanten.Zeilen()) {
            kanten.push_back(k.toLatin1());
        }
    }
    for (const QByteArray& k : kanten) {
        inhalt += k + "\r\n";
    }
    return inhalt + "#\r\n";
}
