// The counts of Hamilton circuits and paths one by one: Held and Karp's and the frontier
// count against the enumeration and against each other on boards and random graphs;
// the facts that answer without counting; the same answer under a busy neighbour; the
// reasons a count gives no number, named technically and in plain words.
#include "genauzahl.h"
#include "hamiltonverfahren.h"
#include "suchhilfe.h"
#include "zaehlung.h"

#include <QObject>
#include <QRandomGenerator>
#include <QTest>

#include <atomic>
#include <thread>

namespace {

// Enumerations that need more pauses than this are left out.
constexpr int MaxPausen = 300;

QString Bezug(int v) {
    return QStringLiteral("N%1").arg(v);
}

QString Kante(int v, int w) {
    return Bezug(v) + QLatin1Char('-') + Bezug(w);
}

struct Graph {
    int knoten = 0;
    QStringList kanten;
};

// An r x c board whose squares are joined by the moves (di, dj), in all four mirror images.
Graph Brett(int r, int c, const QList<QPair<int, int>>& zuege) {
    Graph g{r * c, {}};
    for (int i = 0; i < r; ++i) {
        for (int j = 0; j < c; ++j) {
            for (const auto& [di, dj] : zuege) {
                for (const int s : {-1, 1}) {
                    const int a = i + di;
                    const int b = j + dj * s;
                    if ((di == 0 && s < 0) || (dj == 0 && s > 0)) {
                        continue; // the move's mirror image is the move itself
                    }
                    if (a < r && b >= 0 && b < c) {
                        g.kanten << Kante(i * c + j + 1, a * c + b + 1);
                    }
                }
            }
        }
    }
    return g;
}

Graph Gitter(int r, int c) {
    return Brett(r, c, {{0, 1}, {1, 0}});
}

Graph Springer(int r, int c) {
    return Brett(r, c, {{1, 2}, {2, 1}});
}

// The n x n grid closed into a torus: every degree 4.
Graph Torus(int n) {
    Graph g{n * n, {}};
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const int v = 1 + n * i + j;
            g.kanten << Kante(v, 1 + n * i + (j + 1) % n) << Kante(v, 1 + n * ((i + 1) % n) + j);
        }
    }
    return g;
}

Graph Zufall(QRandomGenerator& zufall, int n, int prozent) {
    Graph g{n, {}};
    for (int v = 1; v <= n; ++v) {
        for (int w = v + 1; w <= n; ++w) {
            if (static_cast<int>(zufall.bounded(100)) < prozent) {
                g.kanten << Kante(v, w);
            }
        }
    }
    return g;
}

void Setzen(Graphzustand& graph, const Graph& g) {
    GraphSetzen(graph, g.knoten, g.kanten);
}

// The task the counts are given, built as the front end builds it.
Hamiltonaufgabe Aufgabe(const Graph& g, int start, bool nurPfad) {
    const Suchzustand z = SuchtabellenAufbauen(g.knoten, g.kanten);
    Hamiltonaufgabe a;
    a.Knoten = g.knoten;
    a.Start = start;
    a.NurPfad = nurPfad;
    a.Nachbarn.resize(static_cast<std::size_t>(g.knoten));
    for (int v = 1; v <= g.knoten; ++v) {
        for (int w = 1; w <= g.knoten; ++w) {
            if (v != w && z.Kante(v, w) == 1) {
                a.Nachbarn[static_cast<std::size_t>(v - 1)].push_back(w - 1);
            }
        }
    }
    return a;
}

// The lines the search lists; -1 where it takes too long for a test.
qint64 Aufzaehlen(const Graph& g, int start, bool nurPfad) {
    Graphzustand graph;
    Setzen(graph, g);
    return ListenZeilen(graph, true, nurPfad, start, MaxPausen);
}

using Verfahren = Gesamtzahl (*)(const Hamiltonaufgabe&, Zaehlaufsicht&);

Gesamtzahl Mit(Verfahren verfahren, const Hamiltonaufgabe& a, const Zaehlgrenzen& grenzen = {}) {
    const bool fertig = false;
    const Zaehlpause keine;
    Zaehlaufsicht aufsicht(fertig, keine, grenzen);
    return verfahren(a, aufsicht);
}

QString Text(const Gesamtzahl& g) {
    return g.Stand == Zaehlstand::Genau ? QString::fromStdString(Dezimal(g.Anzahl))
                                        : QStringLiteral("Stand %1").arg(int(g.Stand));
}

// Both counts and the front end give the enumeration's figure.
void AlleVergleichen(const Graph& g, int start, bool nurPfad, qint64 erwartet,
                     const QString& fall) {
    const Hamiltonaufgabe a = Aufgabe(g, start, nurPfad);
    const QString soll = QString::number(erwartet);
    QCOMPARE(Text(Mit(&TeilmengenZaehlen, a)) + QLatin1Char(' ') + fall,
             soll + QLatin1Char(' ') + fall);
    if (g.knoten >= 3) {
        QCOMPARE(Text(Mit(&HamiltonImFrontierZaehlen, a)) + QLatin1Char(' ') + fall,
                 soll + QLatin1Char(' ') + fall);
    }
    QCOMPARE(Text(Mit(&HamiltonZaehlen, a)) + QLatin1Char(' ') + fall,
             soll + QLatin1Char(' ') + fall);
}

} // namespace

class TestZaehlverfahren : public QObject {
    Q_OBJECT
private slots:
    void bretterWieDieAufzaehlung_data();
    void bretterWieDieAufzaehlung();
    void zufallsgraphen();
    void bekannteZahlen_data();
    void bekannteZahlen();
    void eulerUeberRichtungen();
    void eulerBeispieleUeberRichtungen();
    void faktenOhneZaehlen_data();
    void faktenOhneZaehlen();
    void gleicheAntwortUnterLast_data();
    void gleicheAntwortUnterLast();
    void gruende();
    void erklaerungen_data();
    void erklaerungen();
};

void TestZaehlverfahren::bretterWieDieAufzaehlung_data() {
    QTest::addColumn<Graph>("graph");
    QTest::newRow("Gitter 3x4") << Gitter(3, 4);
    QTest::newRow("Gitter 4x4") << Gitter(4, 4);
    QTest::newRow("Gitter 3x5") << Gitter(3, 5);
    QTest::newRow("Gitter 4x5") << Gitter(4, 5);
    QTest::newRow("Leiter 2x9") << Gitter(2, 9);
    QTest::newRow("Springer 3x4") << Springer(3, 4);
    QTest::newRow("Springer 4x4") << Springer(4, 4);
    QTest::newRow("Springer 3x6") << Springer(3, 6);
    QTest::newRow("König 3x4") << Brett(3, 4, {{0, 1}, {1, 0}, {1, 1}});
}

void TestZaehlverfahren::bretterWieDieAufzaehlung() {
    QFETCH(Graph, graph);
    for (const bool nurPfad : {false, true}) {
        for (int start = 0; start < graph.knoten; ++start) {
            const qint64 zeilen = Aufzaehlen(graph, start, nurPfad);
            QVERIFY2(zeilen >= 0, "the enumeration must finish for this board");
            AlleVergleichen(
                graph, start, nurPfad, zeilen,
                (nurPfad ? QStringLiteral("Pfade ab %1") : QStringLiteral("Kreise ab %1"))
                    .arg(start));
        }
    }
}

void TestZaehlverfahren::zufallsgraphen() {
    // Pieces that do not hang together, nodes of degree 0 and 1, sparse and dense.
    QRandomGenerator zufall(20261217);
    int verglichen = 0;
    for (int runde = 0; runde < 120; ++runde) {
        const int n = 3 + static_cast<int>(zufall.bounded(7));
        const Graph g = Zufall(zufall, n, 20 + static_cast<int>(zufall.bounded(75)));
        for (const bool nurPfad : {false, true}) {
            for (int start = 0; start < n; ++start) {
                const qint64 zeilen = Aufzaehlen(g, start, nurPfad);
                if (zeilen < 0) {
                    continue;
                }
                AlleVergleichen(g, start, nurPfad, zeilen, g.kanten.join(QLatin1Char(' ')));
                ++verglichen;
            }
        }
    }
    QVERIFY(verglichen > 1000);
}

void TestZaehlverfahren::bekannteZahlen_data() {
    QTest::addColumn<Graph>("graph");
    QTest::addColumn<bool>("nurPfad");
    QTest::addColumn<QByteArray>("anzahl");
    // Published counts of undirected Hamilton cycles, each walked two ways from A:
    // 1072 on the 6 x 6 grid, 9862 closed knight's tours of the 6 x 6 board.
    QTest::newRow("Gitter 6x6") << Gitter(6, 6) << false << QByteArray("2144");
    QTest::newRow("Springer 6x6") << Springer(6, 6) << false << QByteArray("19724");
    // A bipartite graph with sides of 25 and 24 nodes has no Hamilton cycle.
    QTest::newRow("Gitter 7x7") << Gitter(7, 7) << false << QByteArray("0");
    // A ladder has one Hamilton cycle, its rim.
    QTest::newRow("Leiter 2x50") << Gitter(2, 50) << false << QByteArray("2");
    // From a corner of a 2 x n ladder a path zigzags across and at some point turns to
    // run out along one rail and back along the other: n ways.
    QTest::newRow("Leiter 2x50, Pfade") << Gitter(2, 50) << true << QByteArray("50");
    // K23 less one edge: of the 22! circuits from A, 2 in 22 use the edge, and of the 22!
    // paths, 2 * 21! have its ends side by side. Both 20 * 21!, beyond 64 bits on the way.
    Graph k23{23, {}};
    for (int v = 1; v <= 23; ++v) {
        for (int w = v + 1; w <= 23; ++w) {
            if (v != 2 || w != 3) {
                k23.kanten << Kante(v, w);
            }
        }
    }
    QTest::newRow("K23 ohne eine Kante") << k23 << false << QByteArray("1021818843434188800000");
    QTest::newRow("K23 ohne eine Kante, Pfade")
        << k23 << true << QByteArray("1021818843434188800000");
}

void TestZaehlverfahren::bekannteZahlen() {
    QFETCH(Graph, graph);
    QFETCH(bool, nurPfad);
    QFETCH(QByteArray, anzahl);
    Graphzustand g;
    Setzen(g, graph);
    const bool fertig = false;
    const Gesamtzahl zahl = ErgebnisseZaehlen(g, true, nurPfad, 0, fertig, Zaehlpause());
    QCOMPARE(Text(zahl), QString::fromLatin1(anzahl));
}

namespace {

// An Euler count without room for a table: the frontier count gives up at once, and the
// sum over directions answers alone.
// Graphs that need more steps than given are left out (K9 takes some 2^28).
Gesamtzahl EulerUeberRichtungen(const Graphzustand& graph) {
    Zaehlgrenzen ohneTabellen;
    ohneTabellen.Bytes = 0;
    ohneTabellen.Schritte = std::uint64_t{1} << 24;
    const bool fertig = false;
    return ErgebnisseZaehlen(graph, false, false, -1, fertig, Zaehlpause(), ohneTabellen);
}

} // namespace

void TestZaehlverfahren::eulerUeberRichtungen() {
    // Loops, odd nodes, pieces apart: the sum over directions against the enumeration.
    QRandomGenerator zufall(20261218);
    int verglichen = 0;
    for (int runde = 0; runde < 300; ++runde) {
        const int n = 2 + static_cast<int>(zufall.bounded(6));
        const int prozent = 25 + static_cast<int>(zufall.bounded(65));
        Graph g{n, {}};
        for (int v = 1; v <= n; ++v) {
            for (int w = v; w <= n; ++w) {
                if (static_cast<int>(zufall.bounded(100)) < (v == w ? prozent / 4 : prozent)) {
                    g.kanten << Kante(v, w);
                }
            }
        }
        Graphzustand graph;
        Setzen(graph, g);
        const qint64 zeilen = ListenZeilen(graph, false, false, -1, MaxPausen);
        if (zeilen < 0) {
            continue;
        }
        QCOMPARE(Text(EulerUeberRichtungen(graph)) + QLatin1Char(' ') +
                     g.kanten.join(QLatin1Char(' ')),
                 QString::number(zeilen) + QLatin1Char(' ') + g.kanten.join(QLatin1Char(' ')));
        ++verglichen;
    }
    QVERIFY(verglichen > 250);
}

void TestZaehlverfahren::eulerBeispieleUeberRichtungen() {
    // Every example: the sum over directions gives what the frontier count gives, where
    // both answer (the frontier count is checked against the enumeration elsewhere).
    int verglichen = 0;
    for (const QString& name : Beispielnamen()) {
        Graphzustand graph;
        BeispielSetzen(graph, name);
        const Gesamtzahl richtungen = EulerUeberRichtungen(graph);
        if (richtungen.Stand == Zaehlstand::Genau) {
            const bool fertig = false;
            const Gesamtzahl frontier =
                ErgebnisseZaehlen(graph, false, false, -1, fertig, Zaehlpause());
            QCOMPARE(Text(richtungen) + QLatin1Char(' ') + name,
                     Text(frontier) + QLatin1Char(' ') + name);
            ++verglichen;
        }
    }
    QVERIFY(verglichen > 20);
}

void TestZaehlverfahren::faktenOhneZaehlen_data() {
    QTest::addColumn<Graph>("graph");
    QTest::addColumn<bool>("nurPfad");
    QTest::addColumn<int>("start");
    QTest::newRow("Gitter 3x5: Seiten 8 und 7") << Gitter(3, 5) << false << 0;
    QTest::newRow("Gitter 3x3, Pfade von der kleinen Seite") << Gitter(3, 3) << true << 1;
    QTest::newRow("zwei Stücke") << Graph{6,
                                          {Kante(1, 2), Kante(2, 3), Kante(3, 1), Kante(4, 5),
                                           Kante(5, 6), Kante(6, 4)}}
                                 << true << 0;
    QTest::newRow("ein Blatt: kein Kreis")
        << Graph{4, {Kante(1, 2), Kante(2, 3), Kante(3, 1), Kante(3, 4)}} << false << 0;
    QTest::newRow("zwei Blätter außer dem Start")
        << Graph{4, {Kante(1, 2), Kante(1, 3), Kante(1, 4)}} << true << 0;
}

void TestZaehlverfahren::faktenOhneZaehlen() {
    // No room for a table and no step of work: only the facts can answer.
    QFETCH(Graph, graph);
    QFETCH(bool, nurPfad);
    QFETCH(int, start);
    QCOMPARE(Aufzaehlen(graph, start, nurPfad), 0);
    Zaehlgrenzen nichts;
    nichts.Schritte = 0;
    nichts.Bytes = 0;
    QCOMPARE(Text(Mit(&HamiltonZaehlen, Aufgabe(graph, start, nurPfad), nichts)),
             QStringLiteral("0"));
}

void TestZaehlverfahren::gleicheAntwortUnterLast_data() {
    QTest::addColumn<Graph>("graph");
    QTest::addColumn<int>("modus"); // 0 Euler, 1 Kreise, 2 Pfade
    QTest::addColumn<qint64>("schritte");
    QTest::addColumn<int>("kilobytes");
    QTest::addColumn<int>("stand");
    const Graph k9 = Brett(1, 9, {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}});
    QTest::newRow("Euler, Arbeit")
        << k9 << 0 << qint64(200000) << (1 << 20) << int(Zaehlstand::Arbeit);
    // The 6 x 6 torus has too many orientations for the sum over them: the frontier
    // count alone, and its tables do not fit.
    QTest::newRow("Euler, Speicher")
        << Torus(6) << 0 << (qint64(1) << 30) << 512 << int(Zaehlstand::Speicher);
    // K7 in a small room: the frontier count gives up, the sum over directions answers.
    QTest::newRow("Euler, Richtungen")
        << Brett(1, 7, {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}}) << 0 << (qint64(1) << 30)
        << 512 << int(Zaehlstand::Genau);
    QTest::newRow("Euler, genau") << Gitter(4, 5) << 0 << (qint64(1) << 40) << (1 << 20)
                                  << int(Zaehlstand::Genau);
    QTest::newRow("Springer, Arbeit")
        << Springer(6, 6) << 1 << qint64(300000) << (1 << 20) << int(Zaehlstand::Arbeit);
    QTest::newRow("Springer, Speicher")
        << Springer(6, 6) << 1 << (qint64(1) << 40) << 1024 << int(Zaehlstand::Speicher);
    QTest::newRow("dicht, Arbeit") << Brett(1, 16, {{0, 1}, {0, 2}, {0, 3}, {0, 5}, {0, 8}}) << 2
                                   << qint64(100000) << (1 << 20) << int(Zaehlstand::Arbeit);
    QTest::newRow("dicht, genau") << Brett(1, 12, {{0, 1}, {0, 2}, {0, 3}, {0, 5}}) << 2
                                  << (qint64(1) << 40) << (1 << 20) << int(Zaehlstand::Genau);
}

void TestZaehlverfahren::gleicheAntwortUnterLast() {
    // The bounds count steps and bytes: a count ends the same way alone and beside a
    // thread that keeps a core busy, and run after run.
    QFETCH(Graph, graph);
    QFETCH(int, modus);
    QFETCH(qint64, schritte);
    QFETCH(int, kilobytes);
    QFETCH(int, stand);
    Zaehlgrenzen grenzen;
    grenzen.Schritte = static_cast<std::uint64_t>(schritte);
    grenzen.Bytes = static_cast<std::size_t>(kilobytes) << 10;
    Graphzustand g;
    Setzen(g, graph);
    auto zaehlen = [&] {
        const bool fertig = false;
        return Text(ErgebnisseZaehlen(g, modus > 0, modus == 2, 0, fertig, Zaehlpause(), grenzen));
    };
    const QString allein = zaehlen();
    std::atomic<bool> ende{false};
    std::thread last([&ende] {
        volatile unsigned long x = 0;
        while (!ende.load(std::memory_order_relaxed)) {
            x = x + 1;
        }
    });
    const QString belastet = zaehlen();
    const QString nochmal = zaehlen();
    ende = true;
    last.join();
    QCOMPARE(belastet, allein);
    QCOMPARE(nochmal, allein);
    if (stand == int(Zaehlstand::Genau)) {
        QVERIFY2(!allein.startsWith(QStringLiteral("Stand")), qPrintable(allein));
    } else {
        QCOMPARE(allein, QStringLiteral("Stand %1").arg(stand));
    }
}

void TestZaehlverfahren::erklaerungen_data() {
    QTest::addColumn<int>("stand");
    QTest::addColumn<QString>("erklaerung");
    QTest::newRow("Speicher") << int(Zaehlstand::Speicher)
                              << "Die Zahl ist zu groß, um sie auf diesem Rechner genau zu zählen.";
    QTest::newRow("Arbeit") << int(Zaehlstand::Arbeit)
                            << "Diese Zahl genau zu zählen, würde zu lange dauern.";
    QTest::newRow("Ueberlauf") << int(Zaehlstand::Ueberlauf)
                               << "Die Zahl ist zu groß, um sie genau zu zählen: unterwegs "
                                  "entstehen Zahlen mit mehr als 38 Stellen.";
    QTest::newRow("ZuBreit") << int(Zaehlstand::ZuBreit)
                             << "Dieser Graph ist zu stark vernetzt, um die Zahl genau zu zählen.";
    QTest::newRow("Genau") << int(Zaehlstand::Genau) << QString();
    QTest::newRow("Gestoppt") << int(Zaehlstand::Gestoppt) << QString();
}

// The window's plain sentence for each reason, apart from the reason's technical one.
void TestZaehlverfahren::erklaerungen() {
    QFETCH(int, stand);
    QFETCH(QString, erklaerung);
    const Zaehlstand s = static_cast<Zaehlstand>(stand);
    QCOMPARE(ZaehlstandErklaerung(s), erklaerung);
    QCOMPARE(ZaehlstandMeldung(s).isEmpty(), erklaerung.isEmpty());
    if (!erklaerung.isEmpty()) {
        QVERIFY(ZaehlstandMeldung(s) != erklaerung);
    }
}

void TestZaehlverfahren::gruende() {
    // Each reason its own sentence.
    QCOMPARE(ZaehlstandMeldung(Zaehlstand::Speicher),
             QStringLiteral("Zu viele Zustände für den Speicher."));
    QCOMPARE(ZaehlstandMeldung(Zaehlstand::Ueberlauf),
             QStringLiteral("Die Zahl übersteigt 2^128."));
    QCOMPARE(ZaehlstandMeldung(Zaehlstand::ZuBreit),
             QStringLiteral("Der Graph ist zu breit für diese Zählung."));
    QVERIFY(!ZaehlstandMeldung(Zaehlstand::Arbeit).isEmpty());
    QVERIFY(ZaehlstandMeldung(Zaehlstand::Genau).isEmpty());
    QVERIFY(ZaehlstandMeldung(Zaehlstand::Gestoppt).isEmpty());

    // A 10 x 10 torus keeps at least 20 nodes half-decided in any order: too wide for the
    // packed states of the Euler count, whatever the bounds.
    Graphzustand graph;
    Setzen(graph, Torus(10));
    const bool fertig = false;
    const Gesamtzahl g = ErgebnisseZaehlen(graph, false, false, -1, fertig, Zaehlpause());
    QCOMPARE(g.Stand, Zaehlstand::ZuBreit);
}

QTEST_GUILESS_MAIN(TestZaehlverfahren)
#include "tst_zaehlverfahren.moc"
