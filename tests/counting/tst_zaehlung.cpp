// Exact totals: against the enumeration itself on every example, mode and start node
// it can finish and on many small random graphs with loops and odd nodes; known
// larger figures; the 128-bit checks; the bounds, the stop flag and the pause.
#include "genauzahl.h"
#include "suchhilfe.h"
#include "zaehlung.h"

#include <QObject>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <utility>

namespace {

// Enumerations that need more pauses than this are left to the benchmark: they are
// too slow for a test run under the sanitizers.
constexpr int MaxPausen = 600;

// Result of running the real enumeration, used as the yardstick for the count. When it was broken
// off, zeilen is 0 and says nothing, so zuLang has to be looked at first.
struct Aufzaehlung {
    bool zuLang = false;
    Genauzahl zeilen = 0; ///< 0 also where the list holds only a "kein" line
};

Aufzaehlung Aufzaehlen(Graphzustand& graph, bool hamilton, bool nurPfad, int auswahl) {
    const qint64 zeilen = ListenZeilen(graph, hamilton, nurPfad, auswahl, MaxPausen);
    Aufzaehlung a;
    a.zuLang = zeilen < 0;
    // A negative result means the enumeration was too long. It must not reach the cast, since
    // Genauzahl is unsigned and -1 would become the largest number there is.
    a.zeilen = a.zuLang ? 0 : static_cast<Genauzahl>(zeilen);
    return a;
}

// Runs the count without pause or stop. auswahl is the chosen start node counted from 0, while
// Startknoten in the result counts from 1; -1 leaves the choice to the count, which reports the
// node it took.
Gesamtzahl Zaehlen(Graphzustand& graph, bool hamilton, bool nurPfad, int auswahl = -1,
                   const Zaehlgrenzen& grenzen = {}) {
    const bool fertig = false;
    return ErgebnisseZaehlen(graph, hamilton, nurPfad, auswahl, fertig, Zaehlpause(), grenzen);
}

QByteArray Text(Genauzahl z) {
    return QByteArray::fromStdString(Dezimal(z));
}

// Node i is referred to as "N" followed by its number, which reaches beyond the letters.
QString Bezug(int v) {
    return QStringLiteral("N%1").arg(v);
}

// Node 1 in the middle, p triangles through it: from node 1 every order of the petals
// in either direction, p! 2^p closed trails.
QStringList Blume(int p) {
    QStringList kanten;
    for (int i = 0; i < p; ++i) {
        // Petal i owns the two nodes b and b + 1: petal 0 has 2 and 3, petal 27 has 56 and 57. A
        // graph of p petals therefore needs 1 + 2p nodes, and the caller has to pass that number.
        const int b = 2 + 2 * i;
        kanten << Bezug(1) + QLatin1Char('-') + Bezug(b)
               << Bezug(b) + QLatin1Char('-') + Bezug(b + 1)
               << Bezug(b + 1) + QLatin1Char('-') + Bezug(1);
    }
    return kanten;
}

// The cycle through nodes 1..n: from node 1 two ways round, whatever the mode.
QStringList Kreis(int n) {
    QStringList kanten;
    for (int v = 1; v <= n; ++v) {
        // The remainder closes the ring: for n = 100 the last node gives 100 % 100 + 1 = 1. Below
        // n = 3 this is no simple cycle, as n = 2 would list the same edge twice.
        kanten << Bezug(v) + QLatin1Char('-') + Bezug(v % n + 1);
    }
    return kanten;
}

QStringList Vollstaendig(int n) {
    QStringList kanten;
    for (int v = 1; v <= n; ++v) {
        for (int w = v + 1; w <= n; ++w) {
            kanten << Bezug(v) + QLatin1Char('-') + Bezug(w);
        }
    }
    return kanten;
}

// Holds for n up to 34, the last factorial that fits in 128 bits. The largest use here, 28!
// shifted by 28 bits, is about 8.2 * 10^37 and stays below the limit of 3.4 * 10^38.
Genauzahl Fakultaet(int n) {
    Genauzahl f = 1;
    for (int k = 2; k <= n; ++k) {
        f *= static_cast<Genauzahl>(k);
    }
    return f;
}

} // namespace

// Checks the count from several sides: against the enumeration, against figures known beforehand,
// and where it must give up. Modes in the tables are 0 for Euler trails, 1 for Hamilton circuits
// and 2 for Hamilton paths, passed on as modus > 0 and modus == 2. The comparisons check Stand as
// well as Anzahl, because a count that gives up reports 0, which would look like a true total of
// zero.
class TestZaehlung : public QObject {
    Q_OBJECT
private slots:
    void wieDieAufzaehlung_data();
    void wieDieAufzaehlung();
    void zufallsgraphen();
    void kleineGraphen_data();
    void kleineGraphen();
    void bekannteZahlen_data();
    void bekannteZahlen();
    void genauzahl();
    void saetze_data();
    void saetze();
    void ueberlauf();
    void grenzen_data();
    void grenzen();
    void stoppInDerPause_data();
    void stoppInDerPause();
};

void TestZaehlung::wieDieAufzaehlung_data() {
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<bool>("hamilton");
    QTest::addColumn<bool>("nurPfad");
    QTest::addColumn<int>("auswahl");

    Graphzustand graph;
    for (const QString& name : Beispielnamen()) {
        BeispielSetzen(graph, name);
        QTest::addRow("%s, Euler", qPrintable(name)) << name << false << false << -1;
        for (int v = 0; v < graph.Knotenzahl(); ++v) {
            QTest::addRow("%s, Kreise ab %d", qPrintable(name), v + 1)
                << name << true << false << v;
            QTest::addRow("%s, Pfade ab %d", qPrintable(name), v + 1) << name << true << true << v;
        }
    }
}

void TestZaehlung::wieDieAufzaehlung() {
    QFETCH(QString, beispiel);
    QFETCH(bool, hamilton);
    QFETCH(bool, nurPfad);
    QFETCH(int, auswahl);

    // An example and mode whose enumeration was too long from one start is not tried
    // from the others: each try costs the whole budget.
    static QSet<QString> zuLang;
    // The two flags add up to the mode: Euler gives 0, circuits 1, paths 2. The digit after the
    // name thus keeps the modes of one example apart.
    const QString fall = beispiel + QString::number(int(hamilton) + int(nurPfad));
    if (zuLang.contains(fall)) {
        QSKIP("enumeration too long from another start");
    }
    Graphzustand graph;
    BeispielSetzen(graph, beispiel);
    const Aufzaehlung a = Aufzaehlen(graph, hamilton, nurPfad, auswahl);
    if (a.zuLang) {
        zuLang.insert(fall);
        QSKIP("enumeration too long for a test; its total is checked by the benchmark");
    }
    const Gesamtzahl g = Zaehlen(graph, hamilton, nurPfad, auswahl);
    QCOMPARE(g.Stand, Zaehlstand::Genau);
    QCOMPARE(Text(g.Anzahl), Text(a.zeilen));
}

void TestZaehlung::zufallsgraphen() {
    // Small graphs with loops, odd nodes, isolated nodes and pieces that do not hang
    // together, in all three modes from every start node.
    QRandomGenerator zufall(20261216);
    int verglichen = 0;
    for (int runde = 0; runde < 150; ++runde) {
        // bounded(6) yields 0 to 5, so graphs have 2 to 7 nodes; in the same way the chance of an
        // edge lies between 25 and 84 percent.
        const int n = 2 + static_cast<int>(zufall.bounded(6));
        const int prozent = 25 + static_cast<int>(zufall.bounded(60));
        QStringList kanten;
        for (int v = 1; v <= n; ++v) {
            for (int w = v; w <= n; ++w) {
                const int p = v == w ? prozent / 4 : prozent;
                if (static_cast<int>(zufall.bounded(100)) < p) {
                    kanten << KantenZeile(v, w);
                }
            }
        }
        Graphzustand graph;
        GraphSetzen(graph, n, kanten);
        const QString fall = kanten.join(QLatin1Char(' '));
        for (int modus = 0; modus < 3; ++modus) {
            const bool hamilton = modus > 0;
            // The Euler mode runs once, with -1 alone. The Hamilton modes run n + 1 times, with -1
            // and each node from 0 to n - 1.
            for (int auswahl = -1; auswahl < (hamilton ? n : 0); ++auswahl) {
                const Aufzaehlung a = Aufzaehlen(graph, hamilton, modus == 2, auswahl);
                if (a.zuLang) {
                    continue;
                }
                const Gesamtzahl g = Zaehlen(graph, hamilton, modus == 2, auswahl);
                // All rounds share one slot without row names, so the message carries the edges,
                // mode and start needed to rebuild the failing case.
                QVERIFY2(
                    g.Stand == Zaehlstand::Genau && g.Anzahl == a.zeilen,
                    qPrintable(QStringLiteral("%1 Knoten: %2, Modus %3, Auswahl %4: %5 statt %6")
                                   .arg(n)
                                   .arg(fall)
                                   .arg(modus)
                                   .arg(auswahl)
                                   .arg(QString::fromStdString(Dezimal(g.Anzahl)),
                                        QString::fromStdString(Dezimal(a.zeilen)))));
                ++verglichen;
            }
        }
    }
    // Guards against a test that passes because nearly everything was skipped. A graph of 2 nodes
    // gives 1 + 3 + 3 = 7 comparisons, so 150 rounds make at least 1050 when no enumeration is too
    // long.
    QVERIFY(verglichen > 1000);
}

void TestZaehlung::kleineGraphen_data() {
    QTest::addColumn<int>("knoten");
    QTest::addColumn<QStringList>("kanten");
    QTest::addColumn<int>("modus"); // 0 Euler, 1 Kreise, 2 Pfade
    QTest::addColumn<int>("auswahl");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<int>("start");

    // Skipping empty parts turns "" into an empty list; otherwise it would hold one empty text and
    // be passed on as an edge line.
    auto l = [](const char* text) {
        return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    };
    QTest::newRow("eine Kante: BA") << 2 << l("A-B") << 0 << -1 << 1 << 2;
    QTest::newRow("Schlinge: BAA") << 2 << l("A-A A-B") << 0 << -1 << 1 << 2;
    QTest::newRow("nur eine Schlinge: AA") << 2 << l("A-A") << 0 << -1 << 1 << 1;
    QTest::newRow("Dreieck") << 3 << l("A-B A-C B-C") << 0 << -1 << 2 << 1;
    QTest::newRow("Kantenzeile doppelt") << 2 << l("A-B A-B") << 0 << -1 << 0 << 1;
    QTest::newRow("Kante zu fehlendem Knoten") << 2 << l("A-B A-C") << 0 << -1 << 0 << 2;
    QTest::newRow("Startknoten ohne Kante") << 4 << l("B-C C-D B-D") << 0 << -1 << 0 << 1;
    // All degrees are even, but two separate triangles cannot be covered in one trail, so the
    // total is 0.
    QTest::newRow("zwei Stücke") << 6 << l("A-B B-C A-C D-E E-F D-F") << 0 << -1 << 0 << 1;
    QTest::newRow("keine Kante") << 3 << l("") << 0 << -1 << 0 << 1;
    QTest::newRow("ein Knoten") << 1 << l("A-A") << 0 << -1 << 0 << 0;
    // More than two odd nodes rule out any trail, and Startknoten 0 says that there is no start
    // node at all.
    QTest::newRow("vier ungerade") << 4 << l("A-B C-D") << 0 << -1 << 0 << 0;
    // Two nodes are a special case: A-B-A counts as one circuit although it uses its only edge
    // twice.
    QTest::newRow("zwei Knoten: ABA") << 2 << l("A-B") << 1 << -1 << 1 << 1;
    QTest::newRow("zwei Knoten: AB") << 2 << l("A-B") << 2 << -1 << 1 << 1;
    QTest::newRow("Reihe ab B") << 3 << l("A-B B-C") << 2 << 1 << 0 << 2;
    QTest::newRow("Reihe ab A") << 3 << l("A-B B-C") << 2 << 0 << 1 << 1;
    QTest::newRow("Schlingen zählen nicht") << 3 << l("A-A A-B B-C C-A C-C") << 1 << -1 << 2 << 1;
    QTest::newRow("ein Knoten, Hamilton") << 1 << l("") << 2 << -1 << 0 << 0;
}

void TestZaehlung::kleineGraphen() {
    QFETCH(int, knoten);
    QFETCH(QStringList, kanten);
    QFETCH(int, modus);
    QFETCH(int, auswahl);
    QFETCH(int, anzahl);
    QFETCH(int, start);

    Graphzustand graph;
    GraphSetzen(graph, knoten, kanten);
    const Gesamtzahl g = Zaehlen(graph, modus > 0, modus == 2, auswahl);
    QCOMPARE(g.Stand, Zaehlstand::Genau);
    QCOMPARE(Text(g.Anzahl), QByteArray::number(anzahl));
    QCOMPARE(g.Startknoten, start);
    const Aufzaehlung a = Aufzaehlen(graph, modus > 0, modus == 2, auswahl);
    QCOMPARE(Text(g.Anzahl), Text(a.zeilen));
}

void TestZaehlung::bekannteZahlen_data() {
    QTest::addColumn<QString>("beispiel"); // empty: the graph given by knoten and kanten
    QTest::addColumn<int>("knoten");
    QTest::addColumn<QStringList>("kanten");
    QTest::addColumn<int>("modus");
    QTest::addColumn<QByteArray>("anzahl");

    const QStringList keine;
    QTest::newRow("K7, Euler") << QStringLiteral("Vollständiger Graph K7") << 0 << keine << 0
                               << QByteArray("389928960");
    QTest::newRow("Kuboktaeder, Euler")
        << QStringLiteral("Kuboktaeder-Graph") << 0 << keine << 0 << QByteArray("776384");
    QTest::newRow("Springerzug 5x5, Pfade von der Ecke")
        << QStringLiteral("Springerzug auf 5x5-Brett") << 0 << keine << 2 << QByteArray("304");
    // With the start fixed, the other 9 nodes of K10 can follow in any order, which gives 9! =
    // 362880 circuits with both directions counted.
    QTest::newRow("K10, Kreise") << QString() << 10 << Vollstaendig(10) << 1 << Text(Fakultaet(9));
    QTest::newRow("K12, Pfade") << QString() << 12 << Vollstaendig(12) << 2 << Text(Fakultaet(11));
    for (int modus = 0; modus < 3; ++modus) {
        // 100 nodes: the visited sets need more than one machine word.
        QTest::addRow("Kreis aus 100 Knoten, Modus %d", modus)
            << QString() << 100 << Kreis(100) << modus << QByteArray("2");
    }
    // Every order of the petals, each walked either way: p! 2^p.
    QTest::newRow("28 Blütenblätter")
        << QString() << 57 << Blume(28) << 0 << Text(Fakultaet(28) << 28);
}

void TestZaehlung::bekannteZahlen() {
    QFETCH(QString, beispiel);
    QFETCH(int, knoten);
    QFETCH(QStringList, kanten);
    QFETCH(int, modus);
    QFETCH(QByteArray, anzahl);

    Graphzustand graph;
    if (beispiel.isEmpty()) {
        GraphSetzen(graph, knoten, kanten);
    } else {
        BeispielSetzen(graph, beispiel);
    }
    const Gesamtzahl g = Zaehlen(graph, modus > 0, modus == 2);
    QCOMPARE(g.Stand, Zaehlstand::Genau);
    QCOMPARE(Text(g.Anzahl), anzahl);
    QCOMPARE(g.Startknoten, 1);
}

void TestZaehlung::genauzahl() {
    QCOMPARE(Text(0), QByteArray("0"));
    QCOMPARE(Text(GroessteGenauzahl), QByteArray("340282366920938463463374607431768211455"));

    Genauzahl z = GroessteGenauzahl - 1;
    QVERIFY(GeprueftAddieren(z, 1));
    QVERIFY(z == GroessteGenauzahl);
    QVERIFY(!GeprueftAddieren(z, 1));
    QVERIFY(z == GroessteGenauzahl); // unchanged after a refused step

    // The cast comes before the shift, because shifting an int by 64 is undefined.
    const Genauzahl zwei64 = static_cast<Genauzahl>(1) << 64;
    Genauzahl p = zwei64 - 1;
    QVERIFY(GeprueftMultiplizieren(p, zwei64 + 1)); // 2^128 - 1 still fits
    QVERIFY(p == GroessteGenauzahl);
    // 2^64 * 2^64 is 2^128, just one more than fits, and the refused product must leave p as it
    // was.
    p = zwei64;
    QVERIFY(!GeprueftMultiplizieren(p, zwei64));
    QVERIFY(p == zwei64);
}

void TestZaehlung::saetze_data() {
    QTest::addColumn<QString>("ziffern");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("modus");
    QTest::addColumn<QString>("satz");

    QTest::newRow("K7") << "389928960" << 1 << 0
                        << "Insgesamt genau 389.928.960 Eulerkreise von A aus.";
    QTest::newRow("drei Ziffern") << "100" << 3 << 1
                                  << "Insgesamt genau 100 Hamiltonkreise von C aus.";
    QTest::newRow("vier Ziffern") << "1000" << 2 << 2
                                  << "Insgesamt genau 1.000 Hamilton-Pfade von B aus.";
    QTest::newRow("ohne Start") << "0" << 0 << 0 << "Insgesamt genau 0 Eulerkreise.";
    QTest::newRow("2^128 - 1")
        << "340282366920938463463374607431768211455" << 1 << 0
        << "Insgesamt genau 340.282.366.920.938.463.463.374.607.431.768.211.455 "
           "Eulerkreise von A aus.";
}

void TestZaehlung::saetze() {
    QFETCH(QString, ziffern);
    QFETCH(int, start);
    QFETCH(int, modus);
    QFETCH(QString, satz);

    Gesamtzahl g;
    // No integer literal can hold 2^128 - 1, so the number is built digit by digit: "100" runs
    // through 1, 10 and 100. For the longest row the last step ends exactly at the largest value
    // and does not overflow.
    for (const QChar c : ziffern) {
        g.Anzahl = g.Anzahl * 10 + static_cast<Genauzahl>(c.digitValue());
    }
    g.Startknoten = start;
    QCOMPARE(GesamtzahlSatz(g, modus > 0, modus == 2), satz);
}

void TestZaehlung::ueberlauf() {
    // 29! 2^29 is about 4.8 * 10^39, beyond 2^128 (3.4 * 10^38): no number, never a wrapped one.
    Graphzustand graph;
    GraphSetzen(graph, 59, Blume(29));
    const Gesamtzahl g = Zaehlen(graph, false, false);
    QCOMPARE(g.Stand, Zaehlstand::Ueberlauf);
    QVERIFY(g.Anzahl == 0);
}

void TestZaehlung::grenzen_data() {
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<int>("modus");
    QTest::addColumn<int>("schritte");
    QTest::addColumn<int>("kilobytes");
    QTest::addColumn<Zaehlstand>("grund");

    // A limit far away, so that only the other one can be hit; 2^30 still fits the int column.
    const int viele = 1 << 30;
    // With few steps the sum over directions, which needs no tables, is not tried.
    QTest::newRow("Speicher, Euler") << QStringLiteral("Vollständiger Graph K9") << 0 << (1 << 20)
                                     << 256 << Zaehlstand::Speicher;
    QTest::newRow("Speicher, Pfade")
        << QStringLiteral("Springerzug auf 5x5-Brett") << 2 << viele << 256 << Zaehlstand::Speicher;
    // No steps at all are allowed, while 2^20 kilobytes, one gigabyte, leaves room in memory, so
    // the reason has to be the work.
    QTest::newRow("Arbeit, Euler")
        << QStringLiteral("Vollständiger Graph K9") << 0 << 0 << (1 << 20) << Zaehlstand::Arbeit;
    QTest::newRow("Arbeit, Pfade")
        << QStringLiteral("Springerzug auf 5x5-Brett") << 2 << 0 << (1 << 20) << Zaehlstand::Arbeit;
}

void TestZaehlung::grenzen() {
    QFETCH(QString, beispiel);
    QFETCH(int, modus);
    QFETCH(int, schritte);
    QFETCH(int, kilobytes);
    QFETCH(Zaehlstand, grund);

    Graphzustand graph;
    BeispielSetzen(graph, beispiel);
    Zaehlgrenzen grenzen;
    grenzen.Schritte = static_cast<std::uint64_t>(schritte);
    grenzen.Bytes = static_cast<std::size_t>(kilobytes) << 10;
    const Gesamtzahl g = Zaehlen(graph, modus > 0, modus == 2, -1, grenzen);
    QCOMPARE(g.Stand, grund);
    QVERIFY(g.Anzahl == 0);
}

void TestZaehlung::stoppInDerPause_data() {
    QTest::addColumn<int>("knoten");
    QTest::addColumn<QStringList>("kanten");
    QTest::addColumn<bool>("hamilton");
    const auto kante = [](int v, int w) { return QStringLiteral("N%1-N%2").arg(v).arg(w); };
    QStringList k9;
    QStringList k20;
    for (int v = 1; v <= 20; ++v) {
        for (int w = v + 1; w <= 20; ++w) {
            k20 << kante(v, w);
            // v is smaller than w, so w <= 9 is enough to keep both ends among the first nine
            // nodes: K9 gets 36 of the 190 edges.
            if (w <= 9) {
                k9 << kante(v, w);
            }
        }
    }
    QStringList springer; // the knight's moves on a 6 x 6 board
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 6; ++j) {
            // Only the four moves to a higher row are listed, since the other four are the same
            // edges seen from the far end. With di above 0 no check for a negative row is needed.
            for (const auto& [di, dj] : {std::pair{1, -2}, {1, 2}, {2, -1}, {2, 1}}) {
                if (i + di < 6 && j + dj >= 0 && j + dj < 6) {
                    // Squares are numbered row by row from 1: row 0, column 2 is node 3, and the
                    // move (1, -2) leads to row 1, column 0, node 7.
                    springer << kante(6 * i + j + 1, 6 * (i + di) + j + dj + 1);
                }
            }
        }
    }
    QTest::newRow("Euler, K9") << 9 << k9 << false;
    QTest::newRow("Hamilton, Springer 6x6") << 36 << springer << true;
    QTest::newRow("Hamilton, K20") << 20 << k20 << true;
}

void TestZaehlung::stoppInDerPause() {
    // Every way of counting pauses within milliseconds, and a stop made there ends it:
    // the frontier counts of Euler trails and of Hamilton circuits, and the count over
    // visited sets.
    QFETCH(int, knoten);
    QFETCH(QStringList, kanten);
    QFETCH(bool, hamilton);
    Graphzustand graph;
    GraphSetzen(graph, knoten, kanten);
    bool fertig = false;
    int pausen = 0;
    // The callback sets the same flag that was handed to the count. pausen ending at 1 shows that
    // the count noticed it before pausing again.
    const Gesamtzahl g = ErgebnisseZaehlen(graph, hamilton, false, 0, fertig, [&] {
        ++pausen;
        fertig = true;
    });
    QCOMPARE(g.Stand, Zaehlstand::Gestoppt);
    QCOMPARE(pausen, 1);
}

QTEST_GUILESS_MAIN(TestZaehlung)
#include "tst_zaehlung.moc"
