// The node and edge commands of the left-hand column: what they change, what
// they ask of the window, and that a refused command changes nothing.
#include "graphvorlage.h"
#include "kantenbearbeitung.h"
#include "knotenbearbeitung.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Everything a command may change, to show that a refused one changed nothing.
struct Abbild {
    QStringList knoten;
    QStringList kanten;
    // The table has one entry more than MaxKnoten because nodes count from 1, while the rows of
    // the two lists count from 0. The copy takes the whole table, so a stray write behind the last
    // node shows up too.
    std::array<Punkt, MaxKnoten + 1> punkte;

    // Copies the lines and points at the time of the call; take it before the command under test
    // and compare with a fresh one afterwards.
    explicit Abbild(const Graphzustand& z)
        : knoten(z.LKnoten.Zeilen()), kanten(z.LKanten.Zeilen()), punkte(z.Punkte) {}
    bool operator==(const Abbild& o) const {
        return knoten == o.knoten && kanten == o.kanten &&
               std::equal(punkte.begin(), punkte.end(), o.punkte.begin(),
                          [](const Punkt& a, const Punkt& b) {
                              // Compares bytes, not values: a coordinate that turned from 0.0 into
                              // -0.0 counts as changed, and a NaN with the same bits counts as
                              // unchanged, which == on doubles would report the other way round.
                              return std::memcmp(&a, &b, sizeof a) == 0;
                          });
    }
};

const QString Tab = QStringLiteral("\t");

} // namespace

// Qt Test runs a function with a _data twin once for each row of that twin. Every test builds its
// own graph, so none depends on the order of the slots.
class KnotenbearbeitungTest : public QObject {
    Q_OBJECT
private slots:
    void knotenHinzufuegen_data();
    void knotenHinzufuegen();
    void feldfehlerAendernNichts_data();
    void feldfehlerAendernNichts();
    void fehlermeldungImErgebnis();
    void knotengrenze();
    void knotenAendern();
    void ohneAuswahl();
    void knotenLoeschen_data();
    void knotenLoeschen();
    void loeschenVerschiebtPunkte();
    void loeschenIstEineAenderung();
    void kanteHinzufuegen_data();
    void kanteHinzufuegen();
    void kanteDoppeltOhneGrossKlein();
    void kantenHinterZ();
    void kanteLoeschen();
    void koordinatenUebernehmen_data();
    void koordinatenUebernehmen();
};

// Each row gives the two field texts, the numbers expected in the point table and the line
// expected in the node list. Keeping numbers and line apart shows where rounding takes place.
void KnotenbearbeitungTest::knotenHinzufuegen_data() {
    QTest::addColumn<QString>("textX");
    QTest::addColumn<QString>("textY");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("zeile");
    // Both decimal separators are accepted on input, even mixed between the two fields, but the
    // line is written with a comma.
    QTest::newRow("comma and point") << "1,5"
                                     << "-2" << 1.5 << -2.0 << "C\t(1,5|-2)";
    // The line has two decimals at most: 0.125 becomes 0,13, and -0.004 becomes 0 without a minus
    // sign. The table must hold the unrounded numbers.
    QTest::newRow("line rounds, table keeps") << "0.125"
                                              << "-0.004" << 0.125 << -0.004 << "C\t(0,13|0)";
    // Blanks around a number are ignored, and the line drops the trailing zero: " 1,50 " is listed
    // as 1,5.
    QTest::newRow("exponent and spaces") << "2e1"
                                         << " 1,50 " << 20.0 << 1.5 << "C\t(20|1,5)";
    // 18 significant digits, then zeros.
    QTest::newRow("just below 10^36")
        << "-9.99e35"
        << "0" << -9.99e35 << 0.0 << "C\t(-998999999999999954000000000000000000|0)";
}

void KnotenbearbeitungTest::knotenHinzufuegen() {
    QFETCH(QString, textX);
    QFETCH(QString, textY);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QString, zeile);
    Graphzustand z;
    KnotenReihe(z, 2, {QStringLiteral("A-B")});

    const Bearbeitungsfolge folge = KnotenHinzufuegen(z, textX, textY);
    QVERIFY(folge.ErgebnisseZuruecksetzen);
    QVERIFY(folge.Neuzeichnen);
    QVERIFY(folge.Meldung.isEmpty());
    QVERIFY(folge.Fehlermeldung.isEmpty());
    QCOMPARE(z.Knotenzahl(), 3);
    // The third node stands in row 2 of the list but in entry 3 of the table.
    QCOMPARE(z.LKnoten.Zeile(2), zeile);
    QCOMPARE(z.Punkte[3].x, x);
    QCOMPARE(z.Punkte[3].y, y);
    QCOMPARE(z.LKanten.Zeilen(), QStringList{QStringLiteral("A-B")});
}

// The expected message quotes the field with each point turned into a comma, so "1.5.1" is
// reported as '1,5,1'. An empty field gives a pair of quotes with nothing between.
void KnotenbearbeitungTest::feldfehlerAendernNichts_data() {
    QTest::addColumn<QString>("textX");
    QTest::addColumn<QString>("textY");
    QTest::addColumn<QString>("meldung");
    const QString m = QStringLiteral("'%1' ist kein gültiger Gleitkommawert");
    QTest::newRow("empty x") << ""
                             << "1" << m.arg(QString());
    QTest::newRow("empty y") << "1"
                             << "" << m.arg(QString());
    // Only one message comes back. With both fields bad it names x; y is named only when x was
    // accepted, as in the next row.
    QTest::newRow("both bad, x named") << "1.5.1"
                                       << "abc" << m.arg(QStringLiteral("1,5,1"));
    QTest::newRow("x good, y bad") << "3"
                                   << "1..2" << m.arg(QStringLiteral("1,,2"));
    // The bound itself is refused, on either side of zero, while -9.99e35 in the rows for adding a
    // node still passes.
    QTest::newRow("10^36") << "1e36"
                           << "0" << m.arg(QStringLiteral("1e36"));
    QTest::newRow("-10^36 with point") << "0"
                                       << "-1.0E36" << m.arg(QStringLiteral("-1,0E36"));
    // 1e400 does not fit a double, whose largest value is about 1.8e308. It must end in the same
    // message as any other bad field.
    QTest::newRow("beyond double") << "1e400"
                                   << "0" << m.arg(QStringLiteral("1e400"));
    // 2e50 fits a double but exceeds the bound. The message names it rather than "x", so the range
    // of the first field is checked before the second field can fail.
    QTest::newRow("huge before bad y") << "2e50"
                                       << "x" << m.arg(QStringLiteral("2e50"));
}

void KnotenbearbeitungTest::feldfehlerAendernNichts() {
    QFETCH(QString, textX);
    QFETCH(QString, textY);
    QFETCH(QString, meldung);
    Graphzustand z;
    KnotenReihe(z, 3, {QStringLiteral("A-C")});
    const Abbild vorher(z);

    // Adding asks for the results to be reset even when the field is refused; changing a node,
    // tested below with the same texts, does not. Neither asks for a redraw.
    const Bearbeitungsfolge neu = KnotenHinzufuegen(z, textX, textY);
    QCOMPARE(neu.Fehlermeldung, meldung);
    QVERIFY(neu.ErgebnisseZuruecksetzen);
    QVERIFY(!neu.Neuzeichnen);
    QVERIFY(Abbild(z) == vorher);

    // Row 1 is node B, a valid selection, so the refusal can come only from the fields.
    const Bearbeitungsfolge geaendert = KnotenAendern(z, 1, textX, textY);
    QCOMPARE(geaendert.Fehlermeldung, meldung);
    QVERIFY(!geaendert.ErgebnisseZuruecksetzen);
    QVERIFY(!geaendert.Neuzeichnen);
    QVERIFY(Abbild(z) == vorher);
}

void KnotenbearbeitungTest::fehlermeldungImErgebnis() {
    // The failure comes back in the result, nothing is thrown past the command.
    Graphzustand z;
    z.Zuruecksetzen();
    // Declared outside the try block so that the result can still be checked after it.
    Bearbeitungsfolge folge;
    try {
        folge = KnotenHinzufuegen(z, QStringLiteral("1.5.1"), QString());
    } catch (...) {
        QFAIL("the command threw");
    }
    QCOMPARE(folge.Fehlermeldung, QStringLiteral("'1,5,1' ist kein gültiger Gleitkommawert"));
    // The same graph takes a good node right after the refusal, and the count of 1 shows that the
    // refused one left nothing behind.
    QVERIFY(KnotenHinzufuegen(z, QStringLiteral("1"), QStringLiteral("2")).Fehlermeldung.isEmpty());
    QCOMPARE(z.Knotenzahl(), 1);
}

// The command stops at 28 nodes, although the node table holds more: other tests here build graphs
// of 33 and of MaxKnoten nodes directly.
void KnotenbearbeitungTest::knotengrenze() {
    Graphzustand z;
    z.Zuruecksetzen();
    for (int i = 1; i <= 28; ++i) {
        const Bearbeitungsfolge folge =
            KnotenHinzufuegen(z, QString::number(i), QStringLiteral("0"));
        QVERIFY(folge.Meldung.isEmpty());
        QVERIFY(folge.Neuzeichnen);
    }
    // Node names run on through the character codes after Z (code 90): node 27 is "[" (91) and
    // node 28 is the backslash (92).
    QCOMPARE(z.LKnoten.Zeile(26), QStringLiteral("[\t(27|0)"));
    QCOMPARE(z.LKnoten.Zeile(27), QStringLiteral("\\\t(28|0)"));
    const Abbild voll(z);

    // The limit comes before the fields are read: no conversion message on top.
    for (const QString& x : {QStringLiteral("29"), QString()}) {
        const Bearbeitungsfolge folge = KnotenHinzufuegen(z, x, QStringLiteral("0"));
        QCOMPARE(folge.Meldung, QStringLiteral("Zu viele Knoten!"));
        QVERIFY(folge.ErgebnisseZuruecksetzen);
        QVERIFY(!folge.Neuzeichnen);
        QVERIFY(folge.Fehlermeldung.isEmpty());
        QVERIFY(Abbild(z) == voll);
    }
}

void KnotenbearbeitungTest::knotenAendern() {
    Graphzustand z;
    // A loaded line may bear another letter and a decimal point.
    GraphLaden(z,
               {QStringLiteral("A\t(0.76|2.14)"), QStringLiteral("X\t(1|1)"),
                QStringLiteral("C\t(2.5|0)")},
               {QStringLiteral("A-B")});

    // Row 1 was loaded with the letter X. The rewritten line takes its letter from its position,
    // so it becomes B, and is written with decimal commas; the lines beside it must keep their
    // loaded text, points included.
    const Bearbeitungsfolge folge =
        KnotenAendern(z, 1, QStringLiteral("3.456"), QStringLiteral("-4"));
    // A changed position alters neither the number of nodes nor an edge, so the command asks for a
    // redraw but leaves the results standing.
    QVERIFY(!folge.ErgebnisseZuruecksetzen);
    QVERIFY(folge.Neuzeichnen);
    QCOMPARE(z.LKnoten.Zeilen(),
             (QStringList{QStringLiteral("A\t(0.76|2.14)"), QStringLiteral("B\t(3,46|-4)"),
                          QStringLiteral("C\t(2.5|0)")}));
    // The table gets 3.456 as typed, although the line shows 3,46.
    QCOMPARE(z.Punkte[2].x, 3.456);
    QCOMPARE(z.Punkte[2].y, -4.0);
    QCOMPARE(z.Punkte[1].x, 0.76);
    QCOMPARE(z.Punkte[3].x, 2.5);
    QCOMPARE(z.LKanten.Zeilen(), QStringList{QStringLiteral("A-B")});
}

void KnotenbearbeitungTest::ohneAuswahl() {
    Graphzustand z;
    KnotenReihe(z, 2, {QStringLiteral("A-B")});
    const Abbild vorher(z);
    // With two nodes, -1 is no selection, 2 is the first row past the end and 5 lies well beyond
    // it. A test that only looked for negative rows would fail on the last two.
    for (int gewaehlt : {-1, 2, 5}) {
        const Bearbeitungsfolge aendern =
            KnotenAendern(z, gewaehlt, QStringLiteral("1"), QStringLiteral("1"));
        QVERIFY(!aendern.ErgebnisseZuruecksetzen);
        QVERIFY(!aendern.Neuzeichnen);
        QVERIFY(!KoordinatenUebernehmen(z, gewaehlt));

        // Both delete commands ask for the results to be reset even without a valid row; changing
        // a node does not.
        const Bearbeitungsfolge knoten = KnotenLoeschen(z, gewaehlt);
        QVERIFY(knoten.ErgebnisseZuruecksetzen);
        QVERIFY(!knoten.Neuzeichnen);

        // The edge list has a single line, so its first row past the end is 1 and not 2.
        const Bearbeitungsfolge kante = KanteLoeschen(z, gewaehlt == 2 ? 1 : gewaehlt);
        QVERIFY(kante.ErgebnisseZuruecksetzen);
        QVERIFY(!kante.Neuzeichnen);
        QVERIFY(Abbild(z) == vorher);
    }
}

void KnotenbearbeitungTest::knotenLoeschen_data() {
    QTest::addColumn<QStringList>("knoten");
    QTest::addColumn<QStringList>("kanten");
    QTest::addColumn<int>("gewaehlt");
    QTest::addColumn<QStringList>("knotenDanach");
    QTest::addColumn<QStringList>("kantenDanach");

    // Turns plain literals into a list so that a row of the table stays readable; l({}) gives an
    // empty list.
    const auto l = [](std::initializer_list<const char*> zeilen) {
        QStringList liste;
        for (const char* zeile : zeilen) {
            liste << QString::fromUtf8(zeile);
        }
        return liste;
    };

    // A-B and B-C end at B and go. C moves up to B, so A-C is rewritten as A-B.
    QTest::newRow("triangle, B goes")
        << l({"A\t(0|0)", "B\t(1|0)", "C\t(0.5|1)"}) << l({"A-B", "A-C", "B-C"}) << 1
        << l({"A\t(0|0)", "B\t(0.5|1)"}) << l({"A-B"});
    QTest::newRow("the only node")
        << l({"A\t(1|1)"}) << l({"A-A"}) << 0 << QStringList() << QStringList();
    // Renumbering does not turn an edge round: without A, D-C becomes C-B and not B-C, and the
    // remaining lines stay in their order.
    QTest::newRow("ends keep their order")
        << l({"A\t(0|0)", "B\t(1|0)", "C\t(2|0)", "D\t(3|0)"}) << l({"A-D", "B-C", "D-C"}) << 0
        << l({"A\t(1|0)", "B\t(2|0)", "C\t(3|0)"}) << l({"A-B", "C-B"});
    // The loop at the deleted node goes, and C-C takes its place as B-B.
    QTest::newRow("loops renumbered, others kept")
        << l({"A\t(0|0)", "B\t(1|0)", "C\t(2|0)"}) << l({"A-A", "B-B", "C-C"}) << 1
        << l({"A\t(0|0)", "B\t(2|0)"}) << l({"A-A", "B-B"});
    // In a reference of a letter and digits the number decides: K3 is node 3, which becomes node
    // 2, so "A1-K3" ends as "A-B". The old "A-B" goes with node B.
    QTest::newRow("long references become letters")
        << l({"A\t(0|0)", "B\t(1|0)", "C\t(2|0)"}) << l({"A1-K3", "A-B"}) << 1
        << l({"A\t(0|0)", "B\t(2|0)"}) << l({"A-B"});
    QTest::newRow("letters corrected, line without tab kept whole")
        << l({"A\t(0|0)", "Q\t(1|0)", "R(2|0)"}) << l({}) << 0 << l({"A\t(1|0)", "B\tR(2|0)"})
        << QStringList();
    // "A-Kx" has an end that cannot be read, "C-Z" names node 26 of three, and "-B" lacks its
    // first end. Deleting a node drops such lines; only A-C survives, as A-B.
    QTest::newRow("unreadable and foreign edges go")
        << l({"A\t(0|0)", "B\t(1|0)", "C\t(2|0)"}) << l({"A-Kx", "A-C", "C-Z", "-B"}) << 1
        << l({"A\t(0|0)", "B\t(2|0)"}) << l({"A-B"});
}

void KnotenbearbeitungTest::knotenLoeschen() {
    QFETCH(QStringList, knoten);
    QFETCH(QStringList, kanten);
    QFETCH(int, gewaehlt);
    QFETCH(QStringList, knotenDanach);
    QFETCH(QStringList, kantenDanach);
    Graphzustand z;
    GraphLaden(z, knoten, kanten);

    const Bearbeitungsfolge folge = KnotenLoeschen(z, gewaehlt);
    QVERIFY(folge.ErgebnisseZuruecksetzen);
    QVERIFY(folge.Neuzeichnen);
    QCOMPARE(z.LKnoten.Zeilen(), knotenDanach);
    QCOMPARE(z.LKanten.Zeilen(), kantenDanach);
    // An empty text means that the check found no broken rule in the graph after the deletion.
    QCOMPARE(InvariantenVerletzung(z, false), QString());
}

void KnotenbearbeitungTest::loeschenVerschiebtPunkte() {
    Graphzustand z;
    // 27 nodes: "A-[" sorts before "A-C"; renumbered they read "A-Z" and "A-B",
    // which keep their positions although a sorted list would swap them.
    KnotenReihe(z, 27, {QStringLiteral("A-C"), QStringLiteral("A-["), QStringLiteral("B-[")});
    QCOMPARE(z.LKanten.Zeilen(),
             (QStringList{QStringLiteral("A-["), QStringLiteral("A-C"), QStringLiteral("B-[")}));
    const Abbild vorher(z);

    // B goes and takes "B-[" with it. Node 27, "[", becomes node 26, "Z", and C becomes B.
    KnotenLoeschen(z, 1);
    QCOMPARE(z.LKanten.Zeilen(), (QStringList{QStringLiteral("A-Z"), QStringLiteral("A-B")}));
    QCOMPARE(z.Knotenzahl(), 26);
    QCOMPARE(z.Punkte[1].x, vorher.punkte[1].x);
    // Each point behind the gap has to move down by one entry along with its line: the old entry k
    // + 1 is now entry k. Entry 1 lies before the gap and stays.
    for (int k = 2; k <= 26; ++k) {
        QCOMPARE(z.Punkte[k].x, vorher.punkte[k + 1].x);
        QCOMPARE(z.Punkte[k].y, vorher.punkte[k + 1].y);
    }
    QCOMPARE(z.Punkte[27].x, vorher.punkte[27].x); // the entry after the last keeps its value
    QCOMPARE(InvariantenVerletzung(z, true), QString());

    // A full table: the last node goes without reading past the table.
    KnotenReihe(z, MaxKnoten);
    // Entry MaxKnoten is the last of the table, so the shift must end by copying from it.
    // KnotenReihe sets node k at x = k, hence the last node left carries x = MaxKnoten.
    KnotenLoeschen(z, 0);
    QCOMPARE(z.Knotenzahl(), MaxKnoten - 1);
    QCOMPARE(z.Punkte[MaxKnoten - 1].x, double(MaxKnoten));
}

// Deleting a node changes the edge list once, however many lines go or are renumbered:
// a view handles each removal and each renamed line on its own, which for millions of
// lines froze the window for many seconds.
void KnotenbearbeitungTest::loeschenIstEineAenderung() {
    Graphzustand z;
    QStringList kanten;
    for (int i = 0; i < 1000; ++i) {
        kanten << QStringLiteral("A-B") << QStringLiteral("B-C") << QStringLiteral("C-D");
    }
    // The list is filled before the spies are attached; otherwise its own signals would be counted
    // with those of the deletion.
    KnotenReihe(z, 4, kanten);
    QSignalSpy entfernt(&z.LKanten, &QAbstractItemModel::rowsRemoved);
    QSignalSpy geaendert(&z.LKanten, &QAbstractItemModel::dataChanged);
    QSignalSpy umgebaut(&z.LKanten, &QAbstractItemModel::layoutChanged);
    QSignalSpy neu(&z.LKanten, &QAbstractItemModel::modelReset);
    KnotenLoeschen(z, 1);
    // Which of the four signals is used does not matter, only that a single one is sent for 2000
    // removed and 1000 renamed lines.
    QCOMPARE(entfernt.count() + geaendert.count() + umgebaut.count() + neu.count(), 1);
    // The lines A-B and B-C touch the deleted node and go; each C-D becomes B-C.
    QCOMPARE(z.LKanten.Zeilen(), QStringList(1000, QStringLiteral("B-C")));
    QCOMPARE(InvariantenVerletzung(z, true), QString());
}

void KnotenbearbeitungTest::kanteHinzufuegen_data() {
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("bis");
    QTest::addColumn<QStringList>("kanten"); // empty: the fields are refused
    const QString bc = QStringLiteral("B-C");
    // The lower node is written first whatever the order of the fields, and the new line is sorted
    // in before B-C.
    QTest::newRow("B, A") << "B"
                          << "A" << QStringList{QStringLiteral("A-B"), bc};
    QTest::newRow("A, C") << "A"
                          << "C" << QStringList{QStringLiteral("A-C"), bc};
    // A loop is allowed when typed into the fields.
    QTest::newRow("loop") << "C"
                          << "C" << QStringList{bc, QStringLiteral("C-C")};
    QTest::newRow("two characters") << "AB"
                                    << "C" << QStringList();
    QTest::newRow("blank") << " "
                           << "A" << QStringList();
    // Unlike the coordinate fields, these are not trimmed: a blank beside the letter makes the
    // text two characters long.
    QTest::newRow("letter with blank") << "A "
                                       << "B" << QStringList();
    QTest::newRow("empty") << "A"
                           << "" << QStringList();
    // By character code "a" is node 33, not A, and so lies outside a graph of three nodes.
    QTest::newRow("lower case") << "a"
                                << "b" << QStringList();
    QTest::newRow("after the last node") << "D"
                                         << "A" << QStringList();
    // "@" is the character just before A and would be node 0, which does not exist.
    QTest::newRow("before A") << "A"
                              << "@" << QStringList();
}

void KnotenbearbeitungTest::kanteHinzufuegen() {
    QFETCH(QString, von);
    QFETCH(QString, bis);
    QFETCH(QStringList, kanten);
    Graphzustand z;
    KnotenReihe(z, 3, {QStringLiteral("B-C")});

    const Bearbeitungsfolge folge = KanteHinzufuegen(z, von, bis);
    QVERIFY(folge.ErgebnisseZuruecksetzen);
    // An empty expected list stands for a refusal: no redraw, and the list must still hold just
    // the edge it began with.
    QCOMPARE(folge.Neuzeichnen, !kanten.isEmpty());
    QCOMPARE(z.LKanten.Zeilen(), kanten.isEmpty() ? QStringList{QStringLiteral("B-C")} : kanten);
}

void KnotenbearbeitungTest::kanteDoppeltOhneGrossKlein() {
    Graphzustand z;
    // A line in lower case, which no loader lets in any more: the lookup ignores case.
    KnotenReihe(z, 2, {QStringLiteral("a-b")});
    // Both directions lead to A-B, which must be found in the listed "a-b". The redraw is asked
    // for although nothing is added.
    for (const auto& [von, bis] : {std::pair{"B", "A"}, std::pair{"A", "B"}}) {
        const Bearbeitungsfolge folge =
            KanteHinzufuegen(z, QString::fromLatin1(von), QString::fromLatin1(bis));
        QVERIFY(folge.Neuzeichnen);
        QCOMPARE(z.Kantenzahl(), 1);
    }
    KanteHinzufuegen(z, QStringLiteral("B"), QStringLiteral("B"));
    // The second call repeats the loop and must not list it again.
    KanteHinzufuegen(z, QStringLiteral("B"), QStringLiteral("B"));
    QCOMPARE(z.LKanten.Zeilen(), (QStringList{QStringLiteral("a-b"), QStringLiteral("B-B")}));

    // Without any node even A is out of range, so no edge can be added.
    Graphzustand leer;
    leer.Zuruecksetzen();
    QVERIFY(!KanteHinzufuegen(leer, QStringLiteral("A"), QStringLiteral("A")).Neuzeichnen);
    QCOMPARE(leer.Kantenzahl(), 0);
}

void KnotenbearbeitungTest::kantenHinterZ() {
    Graphzustand z;
    KnotenReihe(z, 28);
    // The order by node number holds behind Z as well: "[" is 27 and Z is 26, so the line reads
    // Z-[.
    KanteHinzufuegen(z, QStringLiteral("["), QStringLiteral("Z"));
    KanteHinzufuegen(z, QStringLiteral("\\"), QStringLiteral("A"));
    KanteHinzufuegen(z, QStringLiteral("a"), QStringLiteral("A")); // node 33 does not exist
    QCOMPARE(z.LKanten.Zeilen(), (QStringList{QStringLiteral("A-\\"), QStringLiteral("Z-[")}));

    // With 33 nodes from a file, "a" is a node of its own, not A.
    KnotenReihe(z, 33);
    // Node 33 exists now, so this is an edge between two nodes. If the fields were folded to upper
    // case it would come out as the loop A-A.
    KanteHinzufuegen(z, QStringLiteral("a"), QStringLiteral("A"));
    QCOMPARE(z.LKanten.Zeilen(), QStringList{QStringLiteral("A-a")});
}

void KnotenbearbeitungTest::kanteLoeschen() {
    Graphzustand z;
    KnotenReihe(z, 3, {QStringLiteral("A-B"), QStringLiteral("A-C"), QStringLiteral("B-C")});
    // Row 1 is A-C, the middle line; its neighbours close the gap and the nodes are untouched.
    const Bearbeitungsfolge folge = KanteLoeschen(z, 1);
    QVERIFY(folge.ErgebnisseZuruecksetzen);
    QVERIFY(folge.Neuzeichnen);
    QCOMPARE(z.LKanten.Zeilen(), (QStringList{QStringLiteral("A-B"), QStringLiteral("B-C")}));
    QCOMPARE(z.Knotenzahl(), 3);
}

// The texts come from the list line as it stands: a loaded "0.76" keeps its point and is not
// rewritten with a comma.
void KnotenbearbeitungTest::koordinatenUebernehmen_data() {
    QTest::addColumn<int>("gewaehlt");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::newRow("from the library, unconverted") << 0 << "0.76"
                                                   << "2.14";
    QTest::newRow("as the program writes it") << 1 << "1,5"
                                              << "-2";
}

void KnotenbearbeitungTest::koordinatenUebernehmen() {
    QFETCH(int, gewaehlt);
    QFETCH(QString, x);
    QFETCH(QString, y);
    Graphzustand z;
    GraphLaden(z, {QStringLiteral("A\t(0.76|2.14)"), QStringLiteral("B\t(1,5|-2)")}, {});
    const Abbild vorher(z);
    const std::optional<Koordinatentexte> texte = KoordinatenUebernehmen(z, gewaehlt);
    // A failed QVERIFY returns from the test, so the empty optional is never read below.
    QVERIFY(texte);
    QCOMPARE(texte->x, x);
    QCOMPARE(texte->y, y);
    QVERIFY(Abbild(z) == vorher);
}

// Runs with a QCoreApplication, so no display is needed. The class with Q_OBJECT is defined in
// this source file, which is why its moc output has to be included after it.
QTEST_GUILESS_MAIN(KnotenbearbeitungTest)
#include "tst_knotenbearbeitung.moc"
