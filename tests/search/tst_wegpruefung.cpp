// Checking a line of node letters as a trail of the graph: every line a search
// finds passes, and each kind of wrong line is named.
#include "suchhilfe.h"
#include "wegpruefung.h"

#include <QObject>
#include <QTest>

// Feeds lines of node letters to WegPruefen and compares its answer, which is an empty string for
// a trail and otherwise the German reason. One table holds hand-written lines, right and wrong,
// for a small fixed graph. The other test runs an Euler and a Hamilton search on example graphs
// and expects every line found to pass. Each data function fills the columns that the slot of the
// matching name fetches.
class TestWegpruefung : public QObject {
    Q_OBJECT
private slots:
    void pruefen_data();
    void pruefen();
    void jedeGefundeneZeileIstEinWeg_data();
    void jedeGefundeneZeileIstEinWeg();
};

void TestWegpruefung::pruefen_data() {
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<QString>("grund"); // empty: a trail

    // A triangle ABC with D hanging off C, the edge C-D listed twice, and a line to a missing node.
    QTest::newRow("Kreis") << QStringLiteral("ABCA") << QString();
    QTest::newRow("ein Knoten") << QStringLiteral("B") << QString();
    // The list in pruefen() holds C-D and D-C, which count as two edges between the same nodes.
    // CDC uses both and passes; the third crossing in CDCD below is refused.
    QTest::newRow("doppelt gelistete Kante zweimal") << QStringLiteral("CDC") << QString();
    QTest::newRow("leer") << QString() << QStringLiteral("Der Weg ist leer");
    // E would be node 5 of a graph with four, and the missing node is named rather than a missing
    // edge B-E.
    QTest::newRow("kein Knoten") << QStringLiteral("ABE")
                                 << QStringLiteral("'E' ist kein Knoten des Graphen");
    QTest::newRow("Meldezeile") << QStringLiteral("kein Eulerkreis möglich")
                                << QStringLiteral("'k' ist kein Knoten des Graphen");
    QTest::newRow("Steuerzeichen sichtbar")
        << QStringLiteral("AB\nC") << QStringLiteral("'␊' ist kein Knoten des Graphen");
    QTest::newRow("keine Kante") << QStringLiteral("ABD")
                                 << QStringLiteral("Der Graph hat keine Kante B-D");
    QTest::newRow("Kante zweimal")
        << QStringLiteral("ABCAB") << QStringLiteral("Der Weg nimmt die Kante A-B zweimal");
    QTest::newRow("dreimal bei zwei Zeilen")
        << QStringLiteral("CDCD") << QStringLiteral("Der Weg nimmt die Kante C-D zweimal");
    QTest::newRow("auf der Stelle")
        << QStringLiteral("AA") << QStringLiteral("Der Graph hat keine Kante A-A");
}

void TestWegpruefung::pruefen() {
    QFETCH(QString, zeile);
    QFETCH(QString, grund);
    // D-H has an end, node 8, beyond the four nodes passed to WegPruefen; the rows expect their
    // answers with this entry present.
    const QStringList kanten{QStringLiteral("A-B"), QStringLiteral("A-C"), QStringLiteral("B-C"),
                             QStringLiteral("C-D"), QStringLiteral("D-C"), QStringLiteral("D-H")};
    QCOMPARE(WegPruefen(4, kanten, zeile), grund);
}

void TestWegpruefung::jedeGefundeneZeileIstEinWeg_data() {
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<bool>("hamilton");
    QTest::newRow("Euler") << QStringLiteral("Haus des Nikolaus 2") << false;
    QTest::newRow("Hamilton") << QStringLiteral("Würfel-Graph") << true;
}

void TestWegpruefung::jedeGefundeneZeileIstEinWeg() {
    QFETCH(QString, beispiel);
    QFETCH(bool, hamilton);
    Graphzustand graph;
    BeispielSetzen(graph, beispiel);
    Ergebnisliste liste;
    const Suchlauf lauf = Suchen(graph, liste, hamilton, false);
    // An empty result would skip the loop and pass without a single line having been checked.
    QVERIFY(!lauf.zeilen.isEmpty());
    for (const QString& zeile : lauf.zeilen) {
        QCOMPARE(WegPruefen(graph.Knotenzahl(), graph.LKanten.Zeilen(), zeile), QString());
    }
}

QTEST_GUILESS_MAIN(TestWegpruefung)
#include "tst_wegpruefung.moc"
