// The enumerations' results: counts, order, first and last lines, start nodes and
// reports on the example graphs and on small hand-made graphs. Every line found is
// also checked to be a genuine Euler trail or Hamilton circuit/path of the graph.
#include "aufzaehlung.h"
#include "fehler.h"
#include "suchhilfe.h"
#include "suchzustand.h"

#include <QObject>
#include <QTest>

#include <map>
#include <set>
#include <utility>

namespace {

using Kante = std::pair<int, int>;

// Puts the smaller node first, so an edge is one key whichever way it is listed or walked: B then
// A gives {1, 2}, as A then B does. A loop keeps two equal ends.
Kante Ordnen(int a, int b) {
    return a < b ? Kante{a, b} : Kante{b, a};
}

// A node's letter is its number plus 64, so 'A' (65) is node 1 and 'G' is node 7. The results
// compare with the edge list by these numbers.
int Nummer(QChar c) {
    return c.unicode() - 64;
}

// Each line must walk existing edges, in strictly increasing letter order over the list.
void PruefeZeilen(const Graphzustand& graph, const QStringList& zeilen, bool hamilton,
                  bool nurPfad) {
    // The set answers whether a step follows an existing edge; the map holds how many list lines
    // name that edge, which a whole Euler trail must match.
    std::set<Kante> kanten;
    std::map<Kante, int> vielfachheit;
    for (const QString& z : graph.LKanten.Zeilen()) {
        const Kantenenden e = KantenEnden(z);
        kanten.insert(Ordnen(e.a, e.b));
        ++vielfachheit[Ordnen(e.a, e.b)];
    }
    const int n = graph.Knotenzahl();
    for (int i = 0; i < zeilen.size(); ++i) {
        const QString& z = zeilen[i];
        // A strict comparison rules out repeated lines as well as lines out of order. The first
        // line has no predecessor to compare with.
        if (i > 0) {
            QVERIFY2(zeilen[i - 1] < z, qPrintable(zeilen[i - 1] + QLatin1Char(' ') + z));
        }
        std::map<Kante, int> benutzt;
        // A line of m letters makes m - 1 steps, so the walk starts at the second letter and looks
        // back by one.
        for (int j = 1; j < z.size(); ++j) {
            const Kante k = Ordnen(Nummer(z[j - 1]), Nummer(z[j]));
            QVERIFY2(kanten.count(k) == 1, qPrintable(z));
            ++benutzt[k];
        }
        // Comparing the two maps catches an edge left out, since its key is then missing, and an
        // edge walked too often. The length follows from it: the triangle's ABCA has four letters
        // for three edges.
        if (!hamilton) {
            QVERIFY2(benutzt == vielfachheit, qPrintable(z));
            QCOMPARE(z.size(), graph.Kantenzahl() + 1);
            continue;
        }
        // A path names n nodes; a circuit adds the return to its start, so K5 gives ABCDE or
        // ABCDEA. This check must come before the next line, which steps n letters into the
        // string.
        QCOMPARE(z.size(), nurPfad ? n : n + 1);
        // With exactly n letters put into the set, a size of n means that no node occurs twice.
        // The closing letter of a circuit lies outside this range and is compared separately.
        std::set<QChar> knoten(z.begin(), z.begin() + n);
        QVERIFY2(static_cast<int>(knoten.size()) == n, qPrintable(z));
        if (!nurPfad) {
            QCOMPARE(z.back(), z.front());
        }
    }
}

} // namespace

// Qt Test runs each slot once per row of the slot named alike with "_data", or once if there is
// none. Most slots build a graph, search it and compare the lines and the report; senken and the
// two edge-line tests also call the layers below Suchen directly.
class TestAufzaehlung : public QObject {
    Q_OBJECT
private slots:
    void beispiele_data();
    void beispiele();
    void kleineGraphen_data();
    void kleineGraphen();
    void kantenzeileOhneKnoten();
    void nichtLesbareKantenzeile();
    void senken_data();
    void senken();
};

// Rows must stream their values in the order of these columns. The first line is compared by its
// beginning and an empty last line skips that comparison, so a row for a long result may give just
// what matters.
void TestAufzaehlung::beispiele_data() {
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<bool>("hamilton");
    QTest::addColumn<bool>("nurPfad");
    // Zero-based choice of the start node: 2 starts at C, 4 at E. With -1 the search picks the
    // start itself.
    QTest::addColumn<int>("auswahl");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<QString>("erste"); // a whole line, or only the start letter
    QTest::addColumn<QString>("letzte");
    QTest::addColumn<QString>("label");

    // Euler rows leave the start to the search, hence the fixed -1, and have no path variant,
    // hence the two false values.
    auto euler = [](const char* name, const QString& b, int anzahl, const char* erste,
                    const char* letzte, const char* label) {
        QTest::newRow(name) << b << false << false << -1 << anzahl << QString::fromUtf8(erste)
                            << QString::fromUtf8(letzte) << QString::fromUtf8(label);
    };
    const QString nikolaus = QStringLiteral("Haus des Nikolaus");
    // A and D have odd degree, so these are open trails from D to A, though the report calls them
    // circuits. The start is the later of the two odd nodes. Nine letters stand for eight edges.
    euler("Nikolaus", nikolaus, 44, "DABCDBECA", "DCEBDACBA", "44 Eulerkreise gefunden");
    euler("Nikolaus 2", QStringLiteral("Haus des Nikolaus 2"), 120, "DABCDFBECFA", "",
          "120 Eulerkreise gefunden");
    euler("Nikolaus doppelt", QStringLiteral("Haus des Nikolaus (doppelt)"), 6880, "D", "",
          "6880 Eulerkreise gefunden");
    euler("K5", QStringLiteral("Vollständiger Graph K5"), 528, "ABCADBECDEA", "AEDCEBDACBA",
          "528 Eulerkreise gefunden");
    euler("Euler-Graph 1", QStringLiteral("Euler-Graph 1"), 2832, "CABCDAFBDFCEB", "",
          "2832 Eulerkreise gefunden");
    // The line after the 250000th is still kept, which is how the report can say that there are
    // more. The expected count is therefore the limit plus one.
    euler("K7 bis zur Grenze", QStringLiteral("Vollständiger Graph K7"), 250001, "A", "",
          "mehr als 250000 Eulerkreise gefunden");
    // More than two nodes of odd degree rule out a trail: K6 has six of degree 5, the 3,3 graph
    // six of degree 3. The list then holds one message line, so the line count is 1 while the
    // report says 0.
    for (const char* name :
         {"Königsberger Brückengraph", "Vollständiger Graph K6", "Voll-bipartiter Graph 3,3"}) {
        euler(name, QString::fromUtf8(name), 1, "kein Eulerkreis möglich",
              "kein Eulerkreis möglich", "0 Eulerkreise gefunden");
    }

    // The report is built from the expected count, which fits as long as the lines are results. A
    // row that expects a message line cannot use this helper, because it would ask for a report of
    // 1.
    auto hamilton = [](const char* name, const QString& b, bool pfad, int auswahl, int anzahl,
                       const char* erste, const char* letzte) {
        const QString wort = pfad ? QStringLiteral(" Hamilton-Pfade gefunden")
                                  : QStringLiteral(" Hamiltonkreise gefunden");
        QTest::newRow(name) << b << true << pfad << auswahl << anzahl << QString::fromUtf8(erste)
                            << QString::fromUtf8(letzte) << QString::number(anzahl) + wort;
    };
    const QString wuerfel = QStringLiteral("Würfel-Graph");
    hamilton("Würfel Kreise", wuerfel, false, -1, 12, "ABDCGHFEA", "");
    hamilton("Würfel Pfade", wuerfel, true, -1, 18, "ABDCGEFH", "");
    // A circuit passes through all nodes, so another start merely rotates it and the number stays
    // at 12. The number of paths does depend on the start: the Nikolaus graph has 8 from A and 12
    // from E.
    hamilton("Würfel ab C", wuerfel, false, 2, 12, "CABDHFEGC", "");
    // From a fixed start the other four nodes can follow in any order: 4! = 24, for circuits and
    // for paths alike. Both directions of a circuit count as lines of their own.
    hamilton("K5 Kreise", QStringLiteral("Vollständiger Graph K5"), false, -1, 24, "ABCDEA", "");
    hamilton("K5 Pfade", QStringLiteral("Vollständiger Graph K5"), true, -1, 24, "ABCDE", "");
    hamilton("Oktaeder Kreise", QStringLiteral("Oktaeder-Graph"), false, -1, 32, "ABCDEFA", "");
    hamilton("Oktaeder Pfade", QStringLiteral("Oktaeder-Graph"), true, -1, 40, "ABCDEF", "");
    hamilton("Petersen Pfade", QStringLiteral("Petersen-Graph"), true, -1, 24, "AFCEJBDHIG", "");
    hamilton("Dodekaeder Kreise", QStringLiteral("Dodekaeder-Graph"), false, -1, 60,
             "ABCEDINSRQPTOJKFLGMHA", "");
    hamilton("Dodekaeder Pfade", QStringLiteral("Dodekaeder-Graph"), true, -1, 162,
             "ABCEDINHMGLFKJOTPQRS", "");
    hamilton("Nikolaus Kreise", nikolaus, false, -1, 4, "ABECDA", "ADCEBA");
    hamilton("Nikolaus Pfade", nikolaus, true, -1, 8, "ABDCE", "");
    hamilton("Nikolaus ab E", nikolaus, false, 4, 4, "EBADCE", "");
    hamilton("Nikolaus Pfade ab E", nikolaus, true, 4, 12, "E", "");
    hamilton("Königsberg Kreise", QStringLiteral("Königsberger Brückengraph"), false, -1, 4,
             "ABDEGFCA", "");
    hamilton("Königsberg Pfade", QStringLiteral("Königsberger Brückengraph"), true, -1, 8,
             "ABCFGED", "");
    // 8! = 40320 orders of the other eight nodes. The last line is the first one walked backwards.
    hamilton("K9 Kreise", QStringLiteral("Vollständiger Graph K9"), false, -1, 40320, "ABCDEFGHIA",
             "AIHGFEDCBA");

    // Written out in full because the single line is a message: one line in the list, none in the
    // report.
    QTest::newRow("Petersen Kreise") << QStringLiteral("Petersen-Graph") << true << false << -1 << 1
                                     << QStringLiteral("kein Hamiltonkreis möglich")
                                     << QStringLiteral("kein Hamiltonkreis möglich")
                                     << QStringLiteral("0 Hamiltonkreise gefunden");
}

void TestAufzaehlung::beispiele() {
    QFETCH(QString, beispiel);
    QFETCH(bool, hamilton);
    QFETCH(bool, nurPfad);
    QFETCH(int, auswahl);
    QFETCH(int, anzahl);
    QFETCH(QString, erste);
    QFETCH(QString, letzte);
    QFETCH(QString, label);

    Graphzustand graph;
    BeispielSetzen(graph, beispiel);
    Ergebnisliste liste;
    const Suchlauf lauf = Suchen(graph, liste, hamilton, nurPfad, auswahl);

    // This comes first because first() and last() below need a list that is not empty; the rows
    // expect at least one line.
    QCOMPARE(lauf.zeilen.size(), anzahl);
    QCOMPARE(lauf.label, label);
    QVERIFY2(lauf.zeilen.first().startsWith(erste), qPrintable(lauf.zeilen.first()));
    if (!letzte.isEmpty()) {
        QCOMPARE(lauf.zeilen.last(), letzte);
    }
    // Every line of one search begins at the same node.
    for (const QString& z : lauf.zeilen) {
        QCOMPARE(z.front(), lauf.zeilen.first().front());
    }
    // A message line is text and not a walk, so its letters cannot be looked up as nodes.
    if (!lauf.zeilen.first().startsWith(QStringLiteral("kein"))) {
        PruefeZeilen(graph, lauf.zeilen, hamilton, nurPfad);
    }
    QCOMPARE(liste.rowCount(), anzahl); // every line announced to the views
}

void TestAufzaehlung::kleineGraphen_data() {
    QTest::addColumn<int>("knoten");
    QTest::addColumn<QStringList>("kanten");
    QTest::addColumn<QString>("modus"); // euler, kreis or pfad
    QTest::addColumn<int>("auswahl");
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<QString>("label");

    const QString euler = QStringLiteral("euler");
    const QString kreis = QStringLiteral("kreis");
    const QString pfad = QStringLiteral("pfad");
    // Skipping empty parts turns "" into an empty list; otherwise it would be a list with one
    // empty line. As spaces separate the entries, message lines are written with underscores here,
    // and kleineGraphen turns them back.
    auto l = [](const char* text) {
        return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    };
    const QString nullEuler = QStringLiteral("0 Eulerkreise gefunden");

    // Both nodes have odd degree and the later one is the start, so the single trail reads BA and
    // not AB.
    QTest::newRow("zwei Knoten, eine Kante")
        << 2 << l("A-B") << euler << -1 << l("BA") << QStringLiteral("1 Eulerkreise gefunden");
    // The loop is walked once and shows as a doubled letter: B to A, then A to A.
    QTest::newRow("Schlinge") << 2 << l("A-A A-B") << euler << -1 << l("BAA")
                              << QStringLiteral("1 Eulerkreise gefunden");
    QTest::newRow("Dreieck") << 3 << l("A-B A-C B-C") << euler << -1 << l("ABCA ACBA")
                             << QStringLiteral("2 Eulerkreise gefunden");
    // The degrees are even, so there is no message line: the search runs, finds nothing and leaves
    // the list empty. The same holds for the next two rows.
    QTest::newRow("Kante doppelt") << 2 << l("A-B A-B") << euler << -1 << l("") << nullEuler;
    // With no odd node the search starts at A, which has no edge here, so the triangle B, C, D
    // stays out of reach.
    QTest::newRow("Startknoten ohne Kante")
        << 4 << l("B-C B-D C-D") << euler << -1 << l("") << nullEuler;
    QTest::newRow("keine Kanten") << 3 << l("") << euler << -1 << l("") << nullEuler;
    QTest::newRow("ein Knoten, Euler") << 1 << l("A-A") << euler << -1 << l("") << nullEuler;
    QTest::newRow("ein Knoten, Kreis")
        << 1 << l("") << kreis << -1 << l("kein_Hamiltonkreis_möglich")
        << QStringLiteral("0 Hamiltonkreise gefunden");
    QTest::newRow("ein Knoten, Pfad") << 1 << l("") << pfad << 0 << l("kein_Hamilton-Pfad_möglich")
                                      << QStringLiteral("0 Hamilton-Pfade gefunden");
    // The closing step may go back over the edge just used, so two nodes and one edge make a
    // circuit.
    QTest::newRow("zwei Knoten, Kreis")
        << 2 << l("A-B") << kreis << -1 << l("ABA") << QStringLiteral("1 Hamiltonkreise gefunden");
    QTest::newRow("zwei Knoten, Pfad")
        << 2 << l("A-B") << pfad << -1 << l("AB") << QStringLiteral("1 Hamilton-Pfade gefunden");
    QTest::newRow("Reihe, Pfad ab A") << 3 << l("A-B B-C") << pfad << -1 << l("ABC")
                                      << QStringLiteral("1 Hamilton-Pfade gefunden");
    // From the middle node the path can reach just one end and is stuck there, whereas the same
    // graph has a path from A.
    QTest::newRow("Reihe, Pfad ab B")
        << 3 << l("A-B B-C") << pfad << 1 << l("kein_Hamilton-Pfad_möglich")
        << QStringLiteral("0 Hamilton-Pfade gefunden");
    QTest::newRow("Reihe, Kreis ab C")
        << 3 << l("A-B B-C") << kreis << 2 << l("kein_Hamiltonkreis_möglich")
        << QStringLiteral("0 Hamiltonkreise gefunden");
    // The loops at A and B change nothing: the lines are those of the plain triangle.
    QTest::newRow("Schlinge nie im Kreis")
        << 3 << l("A-A A-B A-C B-B B-C") << kreis << -1 << l("ABCA ACBA")
        << QStringLiteral("2 Hamiltonkreise gefunden");
    // A choice beyond the last node falls back to the search's own start, so the result equals
    // that of the row for A with -1.
    QTest::newRow("Auswahl außerhalb") << 3 << l("A-B B-C") << pfad << 7 << l("ABC")
                                       << QStringLiteral("1 Hamilton-Pfade gefunden");
}

void TestAufzaehlung::kleineGraphen() {
    QFETCH(int, knoten);
    QFETCH(QStringList, kanten);
    QFETCH(QString, modus);
    QFETCH(int, auswahl);
    QFETCH(QStringList, zeilen);
    QFETCH(QString, label);
    zeilen.replaceInStrings(QStringLiteral("_"), QStringLiteral(" "));

    Graphzustand graph;
    GraphSetzen(graph, knoten, kanten);
    Ergebnisliste liste;
    const Suchlauf lauf = Suchen(graph, liste, modus != QLatin1String("euler"),
                                 modus == QLatin1String("pfad"), auswahl);
    QCOMPARE(lauf.zeilen, zeilen);
    QCOMPARE(lauf.label, label);
    // Finding nothing also counts as a completed search; the flag tells that the run was not
    // broken off.
    QVERIFY(lauf.abgeschlossen);
}

void TestAufzaehlung::kantenzeileOhneKnoten() {
    // The loaders refuse a line naming a node the graph lacks; should one reach the search
    // all the same, it never indexes the tables, still counts as an edge line (no trail
    // uses it), and leaves the rest searchable.
    Graphzustand graph;
    // Three lines form a triangle on nodes 1 to 3. The others name an end outside that range: Z is
    // 26 and "@" (code 64) is 0.
    GraphSetzen(graph, 3,
                {QStringLiteral("A-B"), QStringLiteral("A-C"), QStringLiteral("B-C"),
                 QStringLiteral("A-Z"), QStringLiteral("@-A"), QStringLiteral("A-K999")});
    const Suchzustand z = SuchtabellenAufbauen(3, graph.LKanten.Zeilen());
    QCOMPARE(z.Kantenzahl, 6);
    // Slot 0 is unused because nodes count from 1. Each triangle node keeps degree 2, so the three
    // foreign lines add nothing, although the edge count above includes them.
    QCOMPARE(z.Grad, (std::vector<int>{0, 2, 2, 2}));

    Ergebnisliste liste;
    QCOMPARE(Suchen(graph, liste, false, false).label, QStringLiteral("0 Eulerkreise gefunden"));
    QCOMPARE(Suchen(graph, liste, true, false).zeilen,
             (QStringList{QStringLiteral("ABCA"), QStringLiteral("ACBA")}));
}

// The search is called directly, since the test is about the exception itself: it must leave the
// search with its message, and no line may have reached the list by then.
void TestAufzaehlung::nichtLesbareKantenzeile() {
    Graphzustand graph;
    GraphSetzen(graph, 2, {QStringLiteral("A-B"), QStringLiteral("A-Bx")});
    Ergebnisliste liste;
    graph.Fertig = false;
    try {
        SucheDurchfuehren(graph, -1, false, liste, graph.Fertig, {});
        QFAIL("no failure for an unreadable edge line");
    } catch (const Fehler& f) {
        QCOMPARE(f.Meldung, QStringLiteral("'x' ist kein gültiger Integerwert"));
    }
    QCOMPARE(liste.Anzahl(), 0);
}

void TestAufzaehlung::senken_data() {
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<bool>("hamilton");
    QTest::addColumn<bool>("nurPfad");
    QTest::newRow("Euler, Nikolaus doppelt")
        << QStringLiteral("Haus des Nikolaus (doppelt)") << false << false;
    QTest::newRow("Kreise, Dodekaeder") << QStringLiteral("Dodekaeder-Graph") << true << false;
    QTest::newRow("Pfade, Würfel") << QStringLiteral("Würfel-Graph") << true << true;
}

void TestAufzaehlung::senken() {
    // The same enumeration into the window's list, into plain strings and into a bare
    // count: the same lines, the same stop at the limit, the same state afterwards.
    QFETCH(QString, beispiel);
    QFETCH(bool, hamilton);
    QFETCH(bool, nurPfad);
    Graphzustand graph;
    BeispielSetzen(graph, beispiel);
    // Repeats the preparation a search needs before its first step. The start is marked visited
    // for Hamilton, where it must not be entered again midway, but not for Euler, where a trail
    // may pass through it repeatedly.
    const auto vorbereitet = [&] {
        Suchzustand z = SuchtabellenAufbauen(graph.Knotenzahl(), graph.LKanten.Zeilen());
        z.NurPfad = nurPfad;
        z.Startknoten = hamilton ? HamiltonStartknoten(z, -1) : EulerStartknoten(z);
        z.Besucht[static_cast<std::size_t>(z.Startknoten)] = hamilton ? 1 : 0;
        z.Weg[0] = z.Startknoten;
        return z;
    };
    // Generic in the sink because the three sinks are unrelated types here. The stop flag is
    // local, so one run that stops at the limit cannot stop the next.
    const auto laufen = [&](Suchzustand& z, auto& senke) {
        bool fertig = false;
        if (hamilton) {
            HamiltonWeg(z, z.Startknoten, senke, fertig, {});
        } else {
            EulerWeg(z, z.Startknoten, senke, fertig, {});
        }
        return fertig;
    };
    // Each run gets its own state, because the search changes the tables while it works and the
    // states are compared afterwards.
    Suchzustand z1 = vorbereitet();
    Suchzustand z2 = vorbereitet();
    Suchzustand z3 = vorbereitet();
    Ergebnisliste liste;
    Zeilenvektor vektor;
    Zeilenzaehler zaehler;
    const bool f1 = laufen(z1, liste);
    const bool f2 = laufen(z2, vektor);
    const bool f3 = laufen(z3, zaehler);

    QVERIFY(liste.Anzahl() > 0);
    QCOMPARE(vektor.Anzahl(), liste.Anzahl());
    QCOMPARE(zaehler.Anzahl(), liste.Anzahl());
    for (int i = 0; i < liste.Anzahl(); ++i) {
        QCOMPARE(vektor.Zeilen[static_cast<std::size_t>(i)], std::string(liste.Rohzeile(i)));
    }
    // The flag must be raised exactly when the list went past the limit. These rows give 6880, 60
    // and 18 lines, so it stays false for them.
    QCOMPARE(f1, liste.Anzahl() > Ergebnisgrenze);
    QCOMPARE(f2, f1);
    QCOMPARE(f3, f1);
    // Equal call counts show that the sinks did not alter the path of the search, and equal tables
    // that it ended in the same place.
    for (const Suchzustand* z : {&z2, &z3}) {
        QCOMPARE(z->Gefunden, z1.Gefunden);
        QCOMPARE(z->Aufrufe, z1.Aufrufe);
        QCOMPARE(z->Tiefe, z1.Tiefe);
        QCOMPARE(z->Besucht, z1.Besucht);
        QCOMPARE(z->Adjazenz, z1.Adjazenz);
    }
    if (!f1) {
        // A whole search leaves the tables as it found them.
        QCOMPARE(z1.Tiefe, -1);
        QCOMPARE(z1.Adjazenz, vorbereitet().Adjazenz);
        QCOMPARE(z1.Besucht, vorbereitet().Besucht);
    }
}

QTEST_GUILESS_MAIN(TestAufzaehlung)
#include "tst_aufzaehlung.moc"
