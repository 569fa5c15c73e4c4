// The graph state's lists: the sorted edge list's order, its case-insensitive
// lookup, replacement in place, and the start-up reset.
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
};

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
    QStringList liste{nachher, vorher, nachher};
    Sortieren(liste);
    QCOMPARE(liste, QStringList({vorher, nachher, nachher}));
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

QTEST_GUILESS_MAIN(GraphzustandTest)
#include "tst_graphzustand.moc"
