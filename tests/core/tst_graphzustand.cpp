// The graph state's lists: the sorted edge list's order, its case-insensitive
// lookup, replacement in place, rewriting all lines in one change, the start-up reset,
// and the distinct edges drawn, which follow every change of the edge lines.
#include "graphzustand.h"
#include "sortierung.h"

#include <QSignalSpy>
#include <QtTest>

class GraphzustandTest : public QObject {
    Q_OBJECT
private slots:
    void sortierung_data();
    void sortierung();
    void kantenlisteSortiertEin();
    void knotenlisteHaengtAn();
    void ersetzenBehaeltStelle();
    void suchtOhneGrossKlein();
    void zuruecksetzen();
    void umschreiben();
    void kantenpaare_data();
    void kantenpaare();
    void kantenpaareFolgenJederAenderung();
};

namespace {

using Paare = QList<QPair<int, int>>;

Paare Gelesen(const Graphzustand& zustand) {
    Paare paare;
    for (const Kantenenden& enden : zustand.Kantenpaare()) {
        paare.append({enden.a, enden.b});
    }
    return paare;
}

} // namespace

void GraphzustandTest::sortierung_data() {
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QString>("nachher");
    QTest::newRow("other before letters") << "C-["
                                          << "C-Y";
    QTest::newRow("backslash before letters") << "C-\\"
                                              << "C-A";
    QTest::newRow("[ before backslash") << "C-["
                                        << "C-\\";
    QTest::newRow("case ignored") << "a-b"
                                  << "A-C";
    QTest::newRow("case ignored, other way") << "A-B"
                                             << "a-c";
    QTest::newRow("digits before letters") << "Prisma-4"
                                           << "Prisma-A";
    QTest::newRow("blank before digit") << "Haus des Nikolaus (doppelt)"
                                        << "Haus des Nikolaus 2";
    QTest::newRow("prefix first") << "Haus des Nikolaus"
                                  << "Haus des Nikolaus (doppelt)";
    QTest::newRow("umlaut with base letter") << "Königsberger"
                                             << "Kuboktaeder";
    QTest::newRow("umlaut after base letter's predecessor") << "Kn"
                                                            << "Kö";
    QTest::newRow("hyphen before letter") << "Voll-bipartiter"
                                          << "Vollständiger";
    QTest::newRow("W after V") << "Vollständiger Graph K9"
                               << "Würfel-Graph";
}

void GraphzustandTest::sortierung() {
    QFETCH(QString, vorher);
    QFETCH(QString, nachher);
    QVERIFY(SortierVergleich(vorher, nachher) < 0);
    QVERIFY(SortierVergleich(nachher, vorher) > 0);
    QCOMPARE(SortierVergleich(vorher, vorher), 0);
    // Sorting a whole list works out the keys once; it must order alike.
    // Repeated lines are sorted as one and come back as often as they stood.
    QStringList liste{nachher, vorher, nachher, vorher, vorher};
    Sortieren(liste);
    QCOMPARE(liste, QStringList({vorher, vorher, vorher, nachher, nachher}));
}

void GraphzustandTest::kantenlisteSortiertEin() {
    Zeilenliste kanten(true);
    for (const char* zeile : {"C-Y", "A-B", "Z-[", "C-[", "K-J", "J-L", "A-B", "K-L"}) {
        kanten.Hinzufuegen(QString::fromLatin1(zeile));
    }
    const QStringList erwartet = {
        QStringLiteral("A-B"), QStringLiteral("A-B"), QStringLiteral("C-["), QStringLiteral("C-Y"),
        QStringLiteral("J-L"), QStringLiteral("K-J"), QStringLiteral("K-L"), QStringLiteral("Z-[")};
    QCOMPARE(kanten.Zeilen(), erwartet);
    QCOMPARE(kanten.rowCount(), 8);

    Zeilenliste gesetzt(true);
    gesetzt.Setzen({QStringLiteral("C-Y"), QStringLiteral("C-["), QStringLiteral("A-B")});
    QCOMPARE(gesetzt.Zeilen(),
             QStringList({QStringLiteral("A-B"), QStringLiteral("C-["), QStringLiteral("C-Y")}));
}

void GraphzustandTest::knotenlisteHaengtAn() {
    Zeilenliste knoten(false);
    QSignalSpy eingefuegt(&knoten, &QAbstractItemModel::rowsInserted);
    knoten.Hinzufuegen(QStringLiteral("B\t(1|1)"));
    knoten.Hinzufuegen(QStringLiteral("A\t(0|0)"));
    QCOMPARE(knoten.Zeile(0), QStringLiteral("B\t(1|1)"));
    QCOMPARE(knoten.Zeile(1), QStringLiteral("A\t(0|0)"));
    QCOMPARE(eingefuegt.count(), 2);
    QCOMPARE(knoten.data(knoten.index(1)).toString(), QStringLiteral("A\t(0|0)"));
}

void GraphzustandTest::ersetzenBehaeltStelle() {
    Zeilenliste kanten(true);
    kanten.Setzen({QStringLiteral("A-B"), QStringLiteral("A-C"), QStringLiteral("B-C")});
    QSignalSpy geaendert(&kanten, &QAbstractItemModel::dataChanged);
    kanten.Ersetzen(0, QStringLiteral("Z-Z"));
    QCOMPARE(kanten.Zeile(0), QStringLiteral("Z-Z"));
    QCOMPARE(geaendert.count(), 1);
    kanten.Loeschen(1);
    QCOMPARE(kanten.Zeilen(), QStringList({QStringLiteral("Z-Z"), QStringLiteral("B-C")}));
}

void GraphzustandTest::suchtOhneGrossKlein() {
    Zeilenliste kanten(true);
    kanten.Setzen({QStringLiteral("A-B"), QStringLiteral("C-D")});
    QCOMPARE(kanten.IndexVon(QStringLiteral("c-d")), 1);
    QCOMPARE(kanten.IndexVon(QStringLiteral("A-B")), 0);
    QCOMPARE(kanten.IndexVon(QStringLiteral("B-A")), -1);
}

void GraphzustandTest::zuruecksetzen() {
    Graphzustand zustand;
    QCOMPARE(zustand.Fertig, true);
    QCOMPARE(zustand.Hamiltonmodus, true);
    QCOMPARE(zustand.Zoom, 0.0);
    zustand.LKnoten.Hinzufuegen(QStringLiteral("A\t(1|1)"));
    zustand.LKanten.Hinzufuegen(QStringLiteral("A-A"));
    zustand.Punkte[100] = {3, 4};
    zustand.Fertig = false;
    zustand.Zuruecksetzen();
    QCOMPARE(zustand.Knotenzahl(), 0);
    QCOMPARE(zustand.Kantenzahl(), 0);
    QCOMPARE(zustand.Punkte[100].x, 0.0);
    QCOMPARE(zustand.Zoom, 1.0);
    QCOMPARE(zustand.Fertig, true);
    QCOMPARE(zustand.Hamiltonmodus, false);
}

// Lines go or take new texts in one change; the rest keep their order, a view's persistent
// index follows its line, and the index of a line that went becomes invalid.
void GraphzustandTest::umschreiben() {
    Zeilenliste kanten(true);
    kanten.Setzen({QStringLiteral("A-B"), QStringLiteral("A-C"), QStringLiteral("B-C"),
                   QStringLiteral("C-D")});
    const QPersistentModelIndex bleibt = kanten.index(2);
    const QPersistentModelIndex geht = kanten.index(1);
    const quint64 stand = kanten.Stand();
    QSignalSpy entfernt(&kanten, &QAbstractItemModel::rowsRemoved);
    QSignalSpy umgebaut(&kanten, &QAbstractItemModel::layoutChanged);
    kanten.Umschreiben({QStringLiteral("A-B"), std::nullopt, QStringLiteral("Z-A"), std::nullopt});
    QCOMPARE(kanten.Zeilen(), QStringList({QStringLiteral("A-B"), QStringLiteral("Z-A")}));
    QCOMPARE(kanten.rowCount(), 2);
    QCOMPARE(bleibt.row(), 1);
    QCOMPARE(bleibt.data().toString(), QStringLiteral("Z-A"));
    QVERIFY(!geht.isValid());
    QCOMPARE(umgebaut.count(), 1);
    QCOMPARE(entfernt.count(), 0);
    QVERIFY(kanten.Stand() != stand);
    // Where every line keeps its text nothing changes, not even the stand.
    const quint64 danach = kanten.Stand();
    kanten.Umschreiben({QStringLiteral("A-B"), QStringLiteral("Z-A")});
    QCOMPARE(kanten.Stand(), danach);
    QCOMPARE(umgebaut.count(), 1);
}

void GraphzustandTest::kantenpaare_data() {
    QTest::addColumn<QStringList>("kanten");
    QTest::addColumn<Paare>("paare");
    QTest::newRow("eine Zeile oft") << QStringList(5, QStringLiteral("A-B")) << Paare{{1, 2}};
    QTest::newRow("beide Richtungen")
        << QStringList{QStringLiteral("A-B"), QStringLiteral("B-A"), QStringLiteral("A-B")}
        << Paare{{1, 2}, {2, 1}};
    QTest::newRow("Schleife und lange Bezüge")
        << QStringList{QStringLiteral("C-C"), QStringLiteral("A1-K3"), QStringLiteral("A-C"),
                       QStringLiteral("K100-A1")}
        << Paare{{1, 3}, {3, 3}, {100, 1}};
    QTest::newRow("Unlesbares und Fremdes fehlt")
        << QStringList{QStringLiteral("A-Kx"),   QStringLiteral("AB"),  QStringLiteral("-B"),
                       QStringLiteral("A-K101"), QStringLiteral("A-@"), QStringLiteral("A-B")}
        << Paare{{1, 2}};
}

// Each edge the lines name once, in the order of its first line (the list sorts them);
// what no graph could have is not drawn.
void GraphzustandTest::kantenpaare() {
    QFETCH(QStringList, kanten);
    QFETCH(Paare, paare);
    Graphzustand zustand;
    zustand.LKanten.Setzen(kanten);
    QCOMPARE(Gelesen(zustand), paare);
}

// The pairs are worked out once per state of the edge lines: every kind of change brings
// the pairs of the lines as they are now, and a change of the nodes leaves them.
void GraphzustandTest::kantenpaareFolgenJederAenderung() {
    Graphzustand zustand;
    zustand.LKanten.Setzen({QStringLiteral("A-B"), QStringLiteral("A-B")});
    QCOMPARE(Gelesen(zustand), (Paare{{1, 2}}));
    zustand.LKanten.Hinzufuegen(QStringLiteral("B-C"));
    QCOMPARE(Gelesen(zustand), (Paare{{1, 2}, {2, 3}}));
    zustand.LKanten.Ersetzen(0, QStringLiteral("C-D"));
    QCOMPARE(Gelesen(zustand), (Paare{{3, 4}, {1, 2}, {2, 3}}));
    zustand.LKanten.Loeschen(1);
    QCOMPARE(Gelesen(zustand), (Paare{{3, 4}, {2, 3}}));
    zustand.LKanten.Umschreiben({std::nullopt, QStringLiteral("D-D")});
    QCOMPARE(Gelesen(zustand), (Paare{{4, 4}}));
    zustand.LKnoten.Hinzufuegen(QStringLiteral("A\t(0|0)"));
    QCOMPARE(Gelesen(zustand), (Paare{{4, 4}}));
    zustand.LKanten.Leeren();
    QVERIFY(zustand.Kantenpaare().empty());
    // Two graphs never share what they drew.
    Graphzustand anderer;
    anderer.LKanten.Setzen({QStringLiteral("E-F")});
    QCOMPARE(Gelesen(anderer), (Paare{{5, 6}}));
    QVERIFY(zustand.Kantenpaare().empty());
}

QTEST_GUILESS_MAIN(GraphzustandTest)
#include "tst_graphzustand.moc"
