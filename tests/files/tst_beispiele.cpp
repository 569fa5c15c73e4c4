// The example library: its lines, every example's counts, the box's order,
// loading, and the completion of typed names.
#include "beispiele.h"
#include "graphzustand.h"
#include "sortierung.h"
#include "textformen.h"

#include <QtTest>
#include <algorithm>

namespace {

/// The names as the examples box lists them: sorted with the box's comparison.
QStringList Boxnamen() {
    // Works on a copy, so the library's own order stays as it is. The sort is stable: names the
    // comparison takes for equal would keep their library order.
    QStringList namen = Beispielnamen();
    std::stable_sort(namen.begin(), namen.end(), SortiertVor);
    return namen;
}

} // namespace

// Qt Test runs each slot by itself, and a slot ending in _data supplies the rows for its namesake.
// The tests share no graph: each that needs one builds its own Graphzustand, so none depends on
// what another has loaded.
class BeispieleTest : public QObject {
    Q_OBJECT
private slots:
    void bibliothek();
    void jedesBeispiel_data();
    void jedesBeispiel();
    void boxReihenfolge();
    void eulerGraph2BehaeltKJ();
    void hanoiGraph3();
    void ladenBehaeltHoehereKoordinaten();
    void unbekannterNameLaesstLeerenGraph();
    void vervollstaendigen_data();
    void vervollstaendigen();
};

// Pins the raw lines by position: index 32 equals the number of names, and there the first
// example's block opens with a bracket before its name, followed by its node lines. Adding or
// removing a line moves these indices and the total.
void BeispieleTest::bibliothek() {
    const QStringList& zeilen = Beispielliste();
    QCOMPARE(zeilen.size(), 1086);
    QCOMPARE(zeilen.first(), QStringLiteral("Dodekaeder-Graph"));
    QCOMPARE(zeilen[32], QStringLiteral("[Petersen-Graph"));
    QCOMPARE(zeilen[33], QStringLiteral("A\t(0.76|2.14)"));
    QCOMPARE(zeilen.last(), QStringLiteral("#"));
    // A null QString compares equal to an empty one, so this finds an empty line anywhere in the
    // list.
    QVERIFY(!zeilen.contains(QString()));
    QCOMPARE(Beispielnamen().size(), 32);
    // This is the library's position; in the sorted box the same name stands at index 13.
    QCOMPARE(Beispielnamen()[6], QStringLiteral("Haus des Nikolaus (doppelt)"));
}

// One row for each of the 32 names, with node and edge counts written out by hand, so that they
// check the library independently. Many follow from the graph: in Petersen's, ten nodes of degree
// 3 give 10 * 3 / 2 = 15 edges.
void BeispieleTest::jedesBeispiel_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("knoten");
    QTest::addColumn<int>("kanten");
    QTest::newRow("Petersen-Graph") << QStringLiteral("Petersen-Graph") << 10 << 15;
    QTest::newRow("Tetraederstumpf-Graph") << QStringLiteral("Tetraederstumpf-Graph") << 12 << 18;
    QTest::newRow("Würfel-Graph") << QStringLiteral("Würfel-Graph") << 8 << 12;
    QTest::newRow("Oktaeder-Graph") << QStringLiteral("Oktaeder-Graph") << 6 << 12;
    QTest::newRow("Kuboktaeder-Graph") << QStringLiteral("Kuboktaeder-Graph") << 12 << 24;
    QTest::newRow("Haus des Nikolaus 2") << QStringLiteral("Haus des Nikolaus 2") << 6 << 10;
    QTest::newRow("Hanoi-Graph 3") << QStringLiteral("Hanoi-Graph 3") << 27 << 39;
    QTest::newRow("Hanoi-Graph") << QStringLiteral("Hanoi-Graph") << 9 << 12;
    QTest::newRow("Cocktail-Party-Graph 3") << QStringLiteral("Cocktail-Party-Graph 3") << 6 << 12;
    QTest::newRow("Cocktail-Party-Graph 4") << QStringLiteral("Cocktail-Party-Graph 4") << 8 << 24;
    QTest::newRow("Antiprismen-Graph 6") << QStringLiteral("Antiprismen-Graph 6") << 12 << 24;
    QTest::newRow("Antiprismen-Graph 3") << QStringLiteral("Antiprismen-Graph 3") << 6 << 12;
    QTest::newRow("Vollständiger Graph K5") << QStringLiteral("Vollständiger Graph K5") << 5 << 10;
    QTest::newRow("Vollständiger Graph K6") << QStringLiteral("Vollständiger Graph K6") << 6 << 15;
    QTest::newRow("Vollständiger Graph K7") << QStringLiteral("Vollständiger Graph K7") << 7 << 21;
    QTest::newRow("Vollständiger Graph K9") << QStringLiteral("Vollständiger Graph K9") << 9 << 36;
    // A knight has 4 * (n - 1) * (n - 2) moves on an n by n board, counting each pair of squares
    // once: 4 * 4 * 3 = 48 for n = 5.
    QTest::newRow("Springerzug auf 5x5-Brett")
        << QStringLiteral("Springerzug auf 5x5-Brett") << 25 << 48;
    QTest::newRow("Prisma-4-Graph") << QStringLiteral("Prisma-4-Graph") << 8 << 12;
    QTest::newRow("Königsberger Brückengraph")
        << QStringLiteral("Königsberger Brückengraph") << 7 << 10;
    QTest::newRow("Königsweg auf 3x3-Brett")
        << QStringLiteral("Königsweg auf 3x3-Brett") << 9 << 20;
    // King moves on 4x4: 12 horizontal, 12 vertical and 2 * 9 diagonal make 42.
    QTest::newRow("Königsweg auf 4x4-Brett")
        << QStringLiteral("Königsweg auf 4x4-Brett") << 16 << 42;
    QTest::newRow("Voll-bipartiter Graph 3,3")
        << QStringLiteral("Voll-bipartiter Graph 3,3") << 6 << 9;
    QTest::newRow("Voll-bipartiter Graph 3,4")
        << QStringLiteral("Voll-bipartiter Graph 3,4") << 7 << 12;
    // Every node of one side meets every node of the other: 4 + 5 = 9 nodes, 4 * 5 = 20 edges.
    QTest::newRow("Voll-bipartiter Graph 4,5")
        << QStringLiteral("Voll-bipartiter Graph 4,5") << 9 << 20;
    QTest::newRow("Euler-Graph 2") << QStringLiteral("Euler-Graph 2") << 12 << 33;
    QTest::newRow("Euler-Graph 1") << QStringLiteral("Euler-Graph 1") << 6 << 12;
    QTest::newRow("Haus des Nikolaus") << QStringLiteral("Haus des Nikolaus") << 5 << 8;
    QTest::newRow("Desargues-Graph") << QStringLiteral("Desargues-Graph") << 20 << 30;
    QTest::newRow("Antiprismen-Graph 5") << QStringLiteral("Antiprismen-Graph 5") << 10 << 20;
    QTest::newRow("Antiprismen-Graph 4") << QStringLiteral("Antiprismen-Graph 4") << 8 << 16;
    QTest::newRow("Dodekaeder-Graph") << QStringLiteral("Dodekaeder-Graph") << 20 << 30;
    QTest::newRow("Haus des Nikolaus (doppelt)")
        << QStringLiteral("Haus des Nikolaus (doppelt)") << 8 << 15;
}

// Loads one example and checks the counts, then that the point table agrees with the node lines,
// and last that each edge joins two different nodes of this graph.
void BeispieleTest::jedesBeispiel() {
    QFETCH(QString, name);
    QFETCH(int, knoten);
    QFETCH(int, kanten);
    Graphzustand zustand;
    // A zoom other than 1 beforehand, so that the check below shows that loading resets it.
    zustand.Zoom = 3.0;
    QVERIFY(BeispielLaden(zustand, name));
    QCOMPARE(zustand.Knotenzahl(), knoten);
    QCOMPARE(zustand.Kantenzahl(), kanten);
    QCOMPARE(zustand.Zoom, 1.0);
    for (int i = 1; i <= knoten; ++i) {
        const QString& zeile = zustand.LKnoten.Zeile(i - 1);
        QCOMPARE(zeile[0], KnotenBuchstabe(i));
        const Koordinatentexte texte = KoordinatenTexte(zeile);
        // The expected value is parsed again from the line's text, so list and table cannot drift
        // apart unnoticed.
        QCOMPARE(zustand.Punkte[i].x, TextZuZahl(texte.x));
        QCOMPARE(zustand.Punkte[i].y, TextZuZahl(texte.y));
        // The bounds are inclusive: the top node of "Haus des Nikolaus" lies at y = 4 exactly.
        QVERIFY(std::abs(zustand.Punkte[i].x) <= 4 && std::abs(zustand.Punkte[i].y) <= 4);
    }
    for (const QString& kante : zustand.LKanten.Zeilen()) {
        // The ends are node numbers derived from the letters: "Y-[" gives 25 and 27, which is
        // valid in a graph of 27 nodes but in no smaller one.
        const Kantenenden enden = KantenEnden(kante);
        QVERIFY2(enden.a >= 1 && enden.a <= knoten && enden.b >= 1 && enden.b <= knoten,
                 qPrintable(kante));
        QVERIFY(enden.a != enden.b);
    }
}

void BeispieleTest::boxReihenfolge() {
    const QStringList namen = Boxnamen();
    QCOMPARE(namen.size(), 32);
    QCOMPARE(namen[0], QStringLiteral("Antiprismen-Graph 3"));
    // Startbeispiel is an index into the sorted box, not into the library, so a new example that
    // sorts before this name moves it.
    QCOMPARE(namen[Startbeispiel], QStringLiteral("Haus des Nikolaus (doppelt)"));
    QCOMPARE(namen[31], QStringLiteral("Würfel-Graph"));
    // The order is not that of character codes: "Königsweg" stands before "Kuboktaeder", although
    // the code of ö is higher than that of u.
    const QStringList erwartet = {
        QStringLiteral("Antiprismen-Graph 3"),
        QStringLiteral("Antiprismen-Graph 4"),
        QStringLiteral("Antiprismen-Graph 5"),
        QStringLiteral("Antiprismen-Graph 6"),
        QStringLiteral("Cocktail-Party-Graph 3"),
        QStringLiteral("Cocktail-Party-Graph 4"),
        QStringLiteral("Desargues-Graph"),
        QStringLiteral("Dodekaeder-Graph"),
        QStringLiteral("Euler-Graph 1"),
        QStringLiteral("Euler-Graph 2"),
        QStringLiteral("Hanoi-Graph"),
        QStringLiteral("Hanoi-Graph 3"),
        QStringLiteral("Haus des Nikolaus"),
        QStringLiteral("Haus des Nikolaus (doppelt)"),
        QStringLiteral("Haus des Nikolaus 2"),
        QStringLiteral("Königsberger Brückengraph"),
        QStringLiteral("Königsweg auf 3x3-Brett"),
        QStringLiteral("Königsweg auf 4x4-Brett"),
        QStringLiteral("Kuboktaeder-Graph"),
        QStringLiteral("Oktaeder-Graph"),
        QStringLiteral("Petersen-Graph"),
        QStringLiteral("Prisma-4-Graph"),
        QStringLiteral("Springerzug auf 5x5-Brett"),
        QStringLiteral("Tetraederstumpf-Graph"),
        QStringLiteral("Voll-bipartiter Graph 3,3"),
        QStringLiteral("Voll-bipartiter Graph 3,4"),
        QStringLiteral("Voll-bipartiter Graph 4,5"),
        QStringLiteral("Vollständiger Graph K5"),
        QStringLiteral("Vollständiger Graph K6"),
        QStringLiteral("Vollständiger Graph K7"),
        QStringLiteral("Vollständiger Graph K9"),
        QStringLiteral("Würfel-Graph"),
    };
    QCOMPARE(namen, erwartet);
}

// The edge is written with its higher node first. Loading must keep it so; turned into "J-K", it
// would no longer be found and the index would be -1.
void BeispieleTest::eulerGraph2BehaeltKJ() {
    Graphzustand zustand;
    QVERIFY(BeispielLaden(zustand, QStringLiteral("Euler-Graph 2")));
    const QStringList& kanten = zustand.LKanten.Zeilen();
    const int kj = static_cast<int>(kanten.indexOf(QStringLiteral("K-J")));
    // The only line that begins with K: after every line of H and I, last of all.
    QCOMPARE(kj, kanten.size() - 1);
    // A failed QCOMPARE leaves the function, so a missing "K-J" ends the test above, before kj
    // serves as an index here.
    QCOMPARE(kanten[kj - 1], QStringLiteral("I-L"));
    const Kantenenden enden = KantenEnden(kanten[kj]);
    QCOMPARE(enden.a, 11);
    QCOMPARE(enden.b, 10);
}

// The 27th node goes beyond Z: its letter is the next character code, 65 + 26 = 91, the opening
// bracket. Such a name must work in node lines and at either place in the edge order.
void BeispieleTest::hanoiGraph3() {
    Graphzustand zustand;
    QVERIFY(BeispielLaden(zustand, QStringLiteral("Hanoi-Graph 3")));
    QCOMPARE(zustand.Knotenzahl(), 27);
    QCOMPARE(zustand.LKnoten.Zeile(26), QStringLiteral("[\t(0.28|1.92)"));
    const QStringList& kanten = zustand.LKanten.Zeilen();
    // The bracket comes before Y here, although its code, 91, is higher than the 89 of Y.
    QCOMPARE(kanten[4], QStringLiteral("C-["));
    QCOMPARE(kanten[5], QStringLiteral("C-Y"));
    QVERIFY(kanten.contains(QStringLiteral("Y-[")));
    QCOMPARE(kanten.last(), QStringLiteral("Z-["));
}

void BeispieleTest::ladenBehaeltHoehereKoordinaten() {
    Graphzustand zustand;
    QVERIFY(BeispielLaden(zustand, QStringLiteral("Hanoi-Graph 3")));
    // A copy, taken before the second load; by the node line it holds 0.28 and 1.92.
    const Punkt alt = zustand.Punkte[27];
    QVERIFY(BeispielLaden(zustand, QStringLiteral("Haus des Nikolaus")));
    QCOMPARE(zustand.Knotenzahl(), 5);
    // Loading five nodes writes no entry as high as 27, so the old point stays. Entries above
    // Knotenzahl() therefore may hold leftovers and say nothing about the graph.
    QCOMPARE(zustand.Punkte[27].x, alt.x);
    QCOMPARE(zustand.Punkte[27].y, alt.y);
    // Shows that the second load did write its own nodes, up to the fifth.
    QCOMPARE(zustand.Punkte[5].y, 4.0);
}

// A failed load is not without effect: it returns false but leaves an empty graph at zoom 1. The
// name differs from a real one just in the case of its first letter, so loading, unlike
// completion, heeds case.
void BeispieleTest::unbekannterNameLaesstLeerenGraph() {
    Graphzustand zustand;
    QVERIFY(BeispielLaden(zustand, QStringLiteral("Petersen-Graph")));
    zustand.Zoom = 2.0;
    QVERIFY(!BeispielLaden(zustand, QStringLiteral("petersen-Graph")));
    QCOMPARE(zustand.Knotenzahl(), 0);
    QCOMPARE(zustand.Kantenzahl(), 0);
    QCOMPARE(zustand.Zoom, 1.0);
}

void BeispieleTest::vervollstaendigen_data() {
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("eintrag");
    QTest::addColumn<QString>("text");
    // Qt Test stores a plain literal in these rows as a QString, read as UTF-8. "Hanoi-Graph" wins
    // as the first entry with H in box order.
    QTest::newRow("H") << "H"
                       << "Hanoi-Graph"
                       << "Hanoi-Graph";
    QTest::newRow("lower-case h keeps its case") << "h"
                                                 << "Hanoi-Graph"
                                                 << "hanoi-Graph";
    // Three entries begin this way; the first in box order is taken, which is also the shortest.
    QTest::newRow("Hau") << "Hau"
                         << "Haus des Nikolaus"
                         << "Haus des Nikolaus";
    QTest::newRow("Haus des Nikolaus (") << "Haus des Nikolaus ("
                                         << "Haus des Nikolaus (doppelt)"
                                         << "Haus des Nikolaus (doppelt)";
    QTest::newRow("kö") << "kö"
                        << "Königsberger Brückengraph"
                        << "königsberger Brückengraph";
    // The typed letters stay and just the rest is added: "VOLLST" plus "ändiger Graph K5". The
    // sixth letter already rules out the "Voll-bipartiter" entries, which come earlier.
    QTest::newRow("VOLLST") << "VOLLST"
                            << "Vollständiger Graph K5"
                            << "VOLLSTändiger Graph K5";
    // An empty entry column stands for no match: index -1, and the typed text comes back
    // unchanged.
    QTest::newRow("no entry") << "Hx"
                              << ""
                              << "Hx";
}

void BeispieleTest::vervollstaendigen() {
    QFETCH(QString, getippt);
    QFETCH(QString, eintrag);
    QFETCH(QString, text);
    const QStringList namen = Boxnamen();
    const Vervollstaendigung v = BeispielVervollstaendigen(namen, getippt);
    QCOMPARE(v.index, eintrag.isEmpty() ? -1 : static_cast<int>(namen.indexOf(eintrag)));
    QCOMPARE(v.text, text);
    // The selection starts behind the typed characters, at 2 for "kö", so it covers the added
    // part; without a match it starts at the end of the text.
    QCOMPARE(v.markierungsbeginn, getippt.size());
}

// Runs without a GUI application, so no display is needed. The moc include must follow because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(BeispieleTest)
#include "tst_beispiele.moc"
