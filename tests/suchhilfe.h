// Test fixtures for the search: small graphs built from edge lines, and one
// search run the way the search button runs it (flag, empty list, search, report).
#pragma once

#include "beispiele.h"
#include "ergebnisliste.h"
#include "graphzustand.h"
#include "suche.h"
#include "textformen.h"

#include <QStringList>
#include <QTest>

inline void GraphSetzen(Graphzustand& graph, int knoten, const QStringList& kanten) {
    QStringList zeilen;
    for (int i = 1; i <= knoten; ++i) {
        zeilen.append(KnotenZeile(i, i, 0));
    }
    graph.LKnoten.Setzen(zeilen);
    graph.LKanten.Setzen(kanten);
}

inline void BeispielSetzen(Graphzustand& graph, const QString& name) {
    QVERIFY2(BeispielLaden(graph, name), qPrintable(name));
}

struct Suchlauf {
    bool abgeschlossen = false;
    QString label;
    QStringList zeilen;
};

inline QStringList Zeilen(const Ergebnisliste& liste) {
    QStringList zeilen;
    zeilen.reserve(liste.Anzahl());
    for (int i = 0; i < liste.Anzahl(); ++i) {
        zeilen.append(liste.Zeile(i));
    }
    return zeilen;
}

inline Suchlauf Suchen(Graphzustand& graph, Ergebnisliste& liste, bool hamilton, bool nurPfad,
                       int auswahl = -1, const Pausenhaken& pause = {}) {
    graph.Hamiltonmodus = hamilton;
    graph.Fertig = false;
    liste.Leeren();
    Suchlauf lauf;
    lauf.abgeschlossen = SucheDurchfuehren(graph, auswahl, nurPfad, liste, graph.Fertig, pause);
    graph.Fertig = true;
    lauf.label = SucheBerichten(liste, graph.Hamiltonmodus, nurPfad, lauf.abgeschlossen);
    lauf.zeilen = Zeilen(liste);
    return lauf;
}

/// Rows of every example in each mode: columns beispiel, hamilton and nurPfad.
inline void BeispieleInAllenModi() {
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<bool>("hamilton");
    QTest::addColumn<bool>("nurPfad");
    for (const QString& name : Beispielnamen()) {
        QTest::newRow(qPrintable(name + QStringLiteral(" Euler"))) << name << false << false;
        QTest::newRow(qPrintable(name + QStringLiteral(" Kreise"))) << name << true << false;
        QTest::newRow(qPrintable(name + QStringLiteral(" Pfade"))) << name << true << true;
    }
}

/// The result lines a search lists (a lone "kein" line as 0), or -1 where it needs
/// more than hoechstens pauses: too long for a test.
inline qint64 ListenZeilen(Graphzustand& graph, bool hamilton, bool nurPfad, int auswahl,
                           int hoechstens) {
    Ergebnisliste liste;
    int pausen = 0;
    graph.Hamiltonmodus = hamilton;
    graph.Fertig = false;
    const bool ganz =
        SucheDurchfuehren(graph, auswahl, nurPfad, liste, graph.Fertig, [&](const QString&) {
            if (++pausen > hoechstens) {
                graph.Fertig = true;
            }
        });
    graph.Fertig = true;
    return ganz ? Ergebniszeilen(liste) : -1;
}
