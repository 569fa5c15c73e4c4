// The findings behind an Euler search without results: odd nodes, edges out of
// the start node's reach, repeated edge lines, and the caption that names them.
#include "beispiele.h"
#include "eulerdiagnose.h"
#include "graphzustand.h"

#include <QObject>
#include <QTest>

namespace {

/// "A3 B3": the odd nodes with their degrees.
QString UngeradeText(const std::vector<UngeraderKnoten>& knoten) {
    QStringList teile;
    for (const UngeraderKnoten& u : knoten) {
        teile.append(QChar(64 + u.Knoten) + QString::number(u.Grad));
    }
    return teile.join(QLatin1Char(' '));
}

// The table columns hold QList<int>, and QCOMPARE needs both sides in the same type.
QList<int> Liste(const std::vector<int>& v) {
    return QList<int>(v.begin(), v.end());
}

} // namespace

// EulerDiagnostizieren needs just a node count and the edge lines, so most cases are tables of
// small hand-made graphs, and one loads a built-in example.
class TestEulerdiagnose : public QObject {
    Q_OBJECT
private slots:
    void befunde_data();
    void befunde();
    void koenigsberg();
};

void TestEulerdiagnose::befunde_data() {
    QTest::addColumn<int>("knoten");
    QTest::addColumn<QStringList>("kanten");
    QTest::addColumn<QString>("ungerade");
    // Node number counted from 1; 0 means that no search would start. The two lists after it hold
    // zero-based positions in the edge list instead.
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("unerreichbar");
    QTest::addColumn<QList<int>>("doppelt");
    QTest::addColumn<QStringList>("beschriftung");

    // The star's centre A has degree 4, and its four neighbours have degree 1 and are odd. With
    // more than two odd nodes there is no start, and the caption names the degrees alone.
    const QStringList stern{QStringLiteral("A-B"), QStringLiteral("A-C"), QStringLiteral("A-D"),
                            QStringLiteral("A-E")};
    QTest::newRow("vier ungerade: nur der Grad zählt")
        << 5 << stern << QStringLiteral("B1 C1 D1 E1") << 0 << QList<int>() << QList<int>()
        << QStringList{QStringLiteral("4 Knoten mit ungeradem Grad: B, C, D, E")};
    QTest::newRow("zwei Dreiecke: Start A erreicht das zweite nicht")
        << 6 << QStringList{QStringLiteral("A-B"), QStringLiteral("A-C"), QStringLiteral("B-C"),
                            QStringLiteral("D-E"), QStringLiteral("D-F"), QStringLiteral("E-F")}
        << QString() << 1 << QList<int>{3, 4, 5} << QList<int>()
        << QStringList{
               QStringLiteral("Der Graph ist nicht zusammenhängend."),
               QStringLiteral(
                   "Die Suche beginnt bei A (blau umkreist) und erreicht die roten Kanten nicht.")};
    // A stays the start even without an edge, so the whole edge list counts as unreached.
    QTest::newRow("Startknoten ohne Kante")
        << 4 << QStringList{QStringLiteral("B-C"), QStringLiteral("C-D"), QStringLiteral("B-D")}
        << QString() << 1 << QList<int>{0, 1, 2} << QList<int>()
        << QStringList{
               QStringLiteral("Der Graph ist nicht zusammenhängend."),
               QStringLiteral(
                   "Die Suche beginnt bei A (blau umkreist) und erreicht die roten Kanten nicht.")};
    QTest::newRow("zwei ungerade: Start beim späteren")
        << 5
        << QStringList{QStringLiteral("A-B"), QStringLiteral("C-D"), QStringLiteral("D-E"),
                       QStringLiteral("C-E")}
        << QStringLiteral("A1 B1") << 2 << QList<int>{1, 2, 3} << QList<int>()
        << QStringList{
               QStringLiteral("Der Graph ist nicht zusammenhängend."),
               QStringLiteral(
                   "Die Suche beginnt bei B (blau umkreist) und erreicht die roten Kanten nicht.")};
    QTest::newRow("doppelte Zeile, auch umgekehrt geschrieben")
        << 3
        << QStringList{QStringLiteral("A-B"), QStringLiteral("A-C"), QStringLiteral("B-A"),
                       QStringLiteral("B-C"), QStringLiteral("A-B")}
        << QString() << 1 << QList<int>() << QList<int>{2, 4}
        << QStringList{QStringLiteral("Die Kante A-B steht mehrfach in der Kantenliste.")};
    QTest::newRow("zwei doppelte Kanten, eine davon eine Schlinge")
        << 2
        << QStringList{QStringLiteral("A-A"), QStringLiteral("A-B"), QStringLiteral("A-A"),
                       QStringLiteral("A-B")}
        << QString() << 1 << QList<int>() << QList<int>{2, 3}
        << QStringList{QStringLiteral("Die Kanten A-A, A-B stehen mehrfach in der Kantenliste.")};
    QTest::newRow("getrennt und doppelt: beide Befunde")
        << 4 << QStringList{QStringLiteral("A-B"), QStringLiteral("A-B"), QStringLiteral("C-D")}
        << QStringLiteral("C1 D1") << 4 << QList<int>{0, 1} << QList<int>{1}
        << QStringList{
               QStringLiteral("Der Graph ist nicht zusammenhängend."),
               QStringLiteral(
                   "Die Suche beginnt bei D (blau umkreist) und erreicht die roten Kanten nicht."),
               QStringLiteral("Die Kante A-B steht mehrfach in der Kantenliste.")};
    // Without edges there is nothing to reach, so A is the start but no cause is given.
    QTest::newRow("keine Kante: keine Ursache, keine Beschriftung")
        << 3 << QStringList() << QString() << 1 << QList<int>() << QList<int>() << QStringList();
    QTest::newRow("Zeile mit fremdem Knoten zählt nicht mit")
        << 3
        << QStringList{QStringLiteral("A-B"), QStringLiteral("B-C"), QStringLiteral("C-A"),
                       QStringLiteral("A-Z"), QStringLiteral("A-x1")}
        << QString() << 1 << QList<int>() << QList<int>() << QStringList();
    // A single node gets no start, and the repeated loop is not reported either.
    QTest::newRow("ein Knoten wird nicht gesucht")
        << 1 << QStringList{QStringLiteral("A-A"), QStringLiteral("A-A")} << QString() << 0
        << QList<int>() << QList<int>() << QStringList();
}

void TestEulerdiagnose::befunde() {
    QFETCH(int, knoten);
    QFETCH(QStringList, kanten);
    QFETCH(QString, ungerade);
    QFETCH(int, start);
    QFETCH(QList<int>, unerreichbar);
    QFETCH(QList<int>, doppelt);
    QFETCH(QStringList, beschriftung);

    const Eulerdiagnose d = EulerDiagnostizieren(knoten, kanten);
    QCOMPARE(UngeradeText(d.UngeradeKnoten), ungerade);
    QCOMPARE(d.Startknoten, start);
    QCOMPARE(Liste(d.UnerreichbareKanten), unerreichbar);
    QCOMPARE(Liste(d.DoppelteKanten), doppelt);
    QCOMPARE(d.Beschriftung, beschriftung);
}

void TestEulerdiagnose::koenigsberg() {
    Graphzustand graph;
    // The check on loading comes first, because the findings below mean something only for the
    // graph named here.
    QVERIFY(BeispielLaden(graph, QStringLiteral("Königsberger Brückengraph")));
    const Eulerdiagnose d = EulerDiagnostizieren(graph.Knotenzahl(), graph.LKanten.Zeilen());
    // Four odd nodes of degree 3 are two more than a trail allows, and this is the caption's
    // single line.
    QCOMPARE(UngeradeText(d.UngeradeKnoten), QStringLiteral("A3 B3 E3 F3"));
    QCOMPARE(d.Beschriftung,
             QStringList{QStringLiteral("4 Knoten mit ungeradem Grad: A, B, E, F")});
}

QTEST_GUILESS_MAIN(TestEulerdiagnose)
#include "tst_eulerdiagnose.moc"
