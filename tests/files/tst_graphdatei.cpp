// Graph files: what is written, what is read and refused, that a refused file
// leaves the graph alone, the file errors, that a failed save keeps the old file
// (or, in a locked folder, rewrites it in place), and names that are no UTF-8. On
// Windows the same tables run where Windows has the case (devices under reserved names,
// the read-only attribute); limits, permission bits and byte names are Linux's own.
#include "beispiele.h"
#include "dateihilfe.h"
#include "dateizugriff.h"
#include "fehler.h"
#include "graphdatei.h"
#include "graphzustand.h"
#include "textformen.h"
#ifndef Q_OS_WIN
#include "rohnamen.h"
#endif

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

#ifndef Q_OS_WIN
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Limits this process to a resource bound for one test and restores it afterwards.
class Grenze {
public:
    // Only the soft limit is lowered. The hard one is copied unchanged, so the destructor may
    // raise the soft limit again without special rights.
    Grenze(int art, rlim_t wert) : art(art) {
        getrlimit(art, &vorher);
        rlimit neu = vorher;
        neu.rlim_cur = wert;
        // The limit binds the whole process, Qt Test's own output included. The tests therefore
        // keep the guard in a small block, carry the result out in a variable and compare it after
        // the block.
        setrlimit(art, &neu);
    }
    // Runs however the block is left, also by an exception, so that no later test inherits the
    // bound.
    ~Grenze() { setrlimit(art, &vorher); }

private:
    int art;
    // Soft and hard limit as they were before; the destructor hands back both.
    rlimit vorher{};
};

} // namespace
#endif

// Qt Test finds the private slots through the meta-object and runs them in the order declared. A
// slot ending in _data fills the table for the slot of the same name without the ending, which
// then runs once for each row.
class GraphdateiTest : public QObject {
    Q_OBJECT
private slots:
    // Called by Qt Test before each test function and again before each row of a table, so that no
    // row sees files or a graph left by the one before.
    void init();
    void nikolausWirdGespeichert();
    void rundreise_data();
    void rundreise();
    void leererGraph();
    void lesen_data();
    void lesen();
    void hundertKnotenMitSpaetenBuchstaben();
    void abgelehnt_data();
    void abgelehnt();
    void abgelehnteDateiLaesstGraphUnveraendert();
    void ladenErsetztNurGeladeneKoordinaten();
    void dateifehler_data();
    void dateifehler();
    void zuVieleOffeneDateien();
    void schreibgeschuetzt();
    void gesperrterOrdner();
    void fehlgeschlagenesSpeichernBehaeltAlteDatei();
    void namenOhneUtf8_data();
    void namenOhneUtf8();

private:
    // A pointer, because a fresh folder is needed for each run: assigning the new one destroys the
    // old QTemporaryDir, which deletes its folder with everything in it.
    std::unique_ptr<QTemporaryDir> ordner;
    Graphzustand zustand;
    QString Pfad(const QString& name) const { return ordner->filePath(name); }
    // QDir sorts by name unless told otherwise, so the result can be compared with a literal list
    // such as datei.egr, ordner. The tests use it to show that a failed save left no additional
    // file.
    QStringList Eintraege() const {
        return QDir(ordner->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }
};

void GraphdateiTest::init() {
    ordner = std::make_unique<QTemporaryDir>();
    // A failure here makes Qt Test pass over the test function, so the tests need not check the
    // folder themselves.
    QVERIFY(ordner->isValid());
    zustand.Zuruecksetzen();
}

void GraphdateiTest::nikolausWirdGespeichert() {
    QVERIFY(BeispielLaden(zustand, QStringLiteral("Haus des Nikolaus")));
    GraphdateiSpeichern(zustand, Pfad(QStringLiteral("nikolaus.egr")));
    // The whole format in one piece: node lines with a tab after the letter, a line with #, the
    // edge lines, and # again, each ended by CR LF. The house has 8 of the 10 possible edges
    // between five nodes; A-E and D-E are missing.
    QCOMPARE(Lesen(Pfad(QStringLiteral("nikolaus.egr"))),
             QByteArray("A\t(2|-2)\r\nB\t(2|1)\r\nC\t(-2|1)\r\nD\t(-2|-2)\r\nE\t(0|4)\r\n#\r\n"
                        "A-B\r\nA-C\r\nA-D\r\nB-C\r\nB-D\r\nB-E\r\nC-D\r\nC-E\r\n#\r\n"));
}

// An empty example name makes rundreise build its own lines. The last row puts the file in a
// subfolder, with umlauts in both parts of the path.
void GraphdateiTest::rundreise_data() {
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<QString>("name");
    const QString rund = QStringLiteral("rund.egr");
    QTest::newRow("Punkte als Dezimalzeichen") << QStringLiteral("Petersen-Graph") << rund;
    // Letters follow the character codes: node 27 gets 65 + 26 = 91, which is the bracket, so a
    // reader that stopped at Z would fail here.
    QTest::newRow("27 Knoten, Buchstabe [") << QStringLiteral("Hanoi-Graph 3") << rund;
    QTest::newRow("K-J in der Bibliothek") << QStringLiteral("Euler-Graph 2") << rund;
    QTest::newRow("eigene Zeilen mit Komma") << QString() << rund;
    QTest::newRow("Umlaute in Ordner und Name")
        << QStringLiteral("Würfel-Graph") << QStringLiteral("Schüler/Übung 1.egr");
}

// Saved and loaded back: the same lines, and Punkte holds what the lines show.
void GraphdateiTest::rundreise() {
    QFETCH(QString, beispiel);
    QFETCH(QString, name);
    if (beispiel.isEmpty()) {
        // The third node carries a backslash, yet C-C below names it: an edge counts by place, and
        // C is 67 - 64 = 3. The edges stand in sorted order already, because loading sorts them
        // and the lists are compared line by line.
        zustand.LKnoten.Setzen({KnotenZeile(1, 1.5, -0.25), KnotenZeile(2, 0.125, 3),
                                QStringLiteral("\\\t(1e2|-0.5)")});
        zustand.LKanten.Setzen({QStringLiteral("B-A"), QStringLiteral("C-C")});
    } else {
        QVERIFY(BeispielLaden(zustand, beispiel));
    }
    const QString pfad = Pfad(name);
    // Saving creates no folder and refuses a path whose folder is missing, so the subfolder must
    // exist first. For a plain name this is the test folder itself, and mkpath succeeds on an
    // existing one.
    QVERIFY(QDir().mkpath(QFileInfo(pfad).path()));
    GraphdateiSpeichern(zustand, pfad);
    QVERIFY(QFileInfo::exists(pfad));

    Graphzustand geladen;
    geladen.Zuruecksetzen();
    // Set to something other than 1.0, so that the 1.0 expected below can come only from the
    // loading.
    geladen.Zoom = 3.0;
    GraphdateiLaden(geladen, pfad);
    QCOMPARE(geladen.LKnoten.Zeilen(), zustand.LKnoten.Zeilen());
    QCOMPARE(geladen.LKanten.Zeilen(), zustand.LKanten.Zeilen());
    QCOMPARE(geladen.Zoom, 1.0);
    for (int i = 1; i <= geladen.Knotenzahl(); ++i) {
        const Koordinatentexte texte = KoordinatenTexte(geladen.LKnoten.Zeile(i - 1));
        QCOMPARE(geladen.Punkte[i].x, TextZuZahl(texte.x));
        QCOMPARE(geladen.Punkte[i].y, TextZuZahl(texte.y));
    }
    // Saving what was loaded gives the same bytes again.
    QCOMPARE(GraphdateiInhalt(geladen), Lesen(pfad));
}

void GraphdateiTest::leererGraph() {
    QVERIFY(BeispielLaden(zustand, QStringLiteral("Würfel-Graph")));
    zustand.Zoom = 2.0;
    const double x8 = zustand.Punkte[8].x;
    // Clearing and loading an empty file both end with no nodes and no edges, but they differ in
    // the zoom: clearing keeps the 2.0, loading sets 1.0.
    GraphLeeren(zustand);
    QCOMPARE(zustand.Knotenzahl(), 0);
    QCOMPARE(zustand.Kantenzahl(), 0);
    QCOMPARE(zustand.Zoom, 2.0);
    QCOMPARE(zustand.Punkte[8].x, x8); // clearing leaves the coordinate table alone

    const QString pfad = Pfad(QStringLiteral("leer.egr"));
    GraphdateiSpeichern(zustand, pfad);
    // Both separator lines are written even with nothing between them, since the reader refuses a
    // file that lacks either.
    QCOMPARE(Lesen(pfad), QByteArray("#\r\n#\r\n"));

    // Filled again, because the graph is empty from the clearing above and the zero counts below
    // would otherwise hold without any loading.
    QVERIFY(BeispielLaden(zustand, QStringLiteral("Würfel-Graph")));
    zustand.Zoom = 2.0;
    GraphdateiLaden(zustand, pfad);
    QCOMPARE(zustand.Knotenzahl(), 0);
    QCOMPARE(zustand.Kantenzahl(), 0);
    QCOMPARE(zustand.Zoom, 1.0);
}

// The coordinates are one flat list in the order x1, y1, x2, y2. The node lines are expected as
// they stand in the file, the edge lines in sorted order.
void GraphdateiTest::lesen_data() {
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QStringList>("knoten");
    QTest::addColumn<QList<double>>("koordinaten");
    QTest::addColumn<QStringList>("kanten");

    const QStringList ab{QStringLiteral("A\t(1|2)"), QStringLiteral("B\t(3|4)")};
    const QList<double> abWerte{1, 2, 3, 4};
    const QStringList eineKante{QStringLiteral("A-B")};
    QTest::newRow("CR LF") << QByteArray("A\t(1|2)\r\nB\t(3|4)\r\n#\r\nA-B\r\n#\r\n") << ab
                           << abWerte << eineKante;
    QTest::newRow("LF") << QByteArray("A\t(1|2)\nB\t(3|4)\n#\nA-B\n#\n") << ab << abWerte
                        << eineKante;
    // A CR is dropped wherever it stands, even inside a number or an edge: the bytes 1|CR 2 read
    // as 1|2. The last # has no line end at all and still counts as the end mark.
    QTest::newRow("einzelnes CR fällt weg")
        << QByteArray("A\t(1|\r2)\r\nB\t(3|4)\r\r\n#\r\nA-\rB\r\n#") << ab << abWerte << eineKante;
    // The line is cut at byte 0x1a, which leaves a plain # as the end mark. What follows the byte
    // would be refused if it were read.
    QTest::newRow("Strg-Z beendet die Datei nach der Endmarke")
        << QByteArray("A\t(1|2)\r\nB\t(3|4)\r\n#\r\nA-B\r\n#\x1a\r\nunlesbar") << ab << abWerte
        << eineKante;
    // Z-Z would name node 26 of a graph with two nodes, so the row passes only if reading really
    // stops at the second #.
    QTest::newRow("nach der Endmarke wird nichts gelesen")
        << QByteArray("A\t(1|2)\nB\t(3|4)\n#\nA-B\n#\nZ-Z\nkeine Zeile\n") << ab << abWerte
        << eineKante;
    // The list keeps the spelling of the file while the table gets the value: 0.76 and +0,760 stay
    // different texts but give the same number, and the blanks around 1e1 are accepted, giving 10.
    QTest::newRow("Punkt und Komma")
        << QByteArray("A\t(0.76|-2,5)\nB\t(+0,760| 1e1 )\n#\n#\n")
        << QStringList{QStringLiteral("A\t(0.76|-2,5)"), QStringLiteral("B\t(+0,760| 1e1 )")}
        << QList<double>{0.76, -2.5, 0.76, 10} << QStringList();
    // Both lines say B, but the edge A-B is valid: A means the first line and B the second,
    // whatever letters the lines themselves carry.
    QTest::newRow("Buchstaben passen nicht zur Stelle")
        << QByteArray("B\t(1|2)\nB\t(3|4)\n#\nA-B\n#\n")
        << QStringList{QStringLiteral("B\t(1|2)"), QStringLiteral("B\t(3|4)")} << abWerte
        << eineKante;
    // With two nodes, X1-K2 can name its ends only by the digits, 1 and 2; by their letters X and
    // K would be 24 and 11. The file gives the edges out of order, and the repeated A-B must come
    // out twice.
    QTest::newRow("Kanten sortiert, doppelte bleiben, Schleifen, lange Bezüge")
        << QByteArray("A\t(1|2)\nB\t(3|4)\n#\nB-B\nB-A\nA-B\nA-B\nX1-K2\n#\n") << ab << abWerte
        << QStringList{QStringLiteral("A-B"), QStringLiteral("A-B"), QStringLiteral("B-A"),
                       QStringLiteral("B-B"), QStringLiteral("X1-K2")};
}

void GraphdateiTest::lesen() {
    QFETCH(QByteArray, inhalt);
    QFETCH(QStringList, knoten);
    QFETCH(QList<double>, koordinaten);
    QFETCH(QStringList, kanten);
    const QString pfad = Pfad(QStringLiteral("lesen.egr"));
    Schreiben(pfad, inhalt);
    GraphdateiLaden(zustand, pfad);
    QCOMPARE(zustand.LKnoten.Zeilen(), knoten);
    QCOMPARE(zustand.Knotenzahl(), knoten.size());
    QCOMPARE(zustand.LKanten.Zeilen(), kanten);
    QCOMPARE(zustand.Kantenzahl(), kanten.size());
    // Two numbers belong to one node: for i = 1 the entries 2 and 3 of the list, here 3 and 4 in
    // the first rows, are compared with Punkte[2].
    for (int i = 0; i < koordinaten.size() / 2; ++i) {
        QCOMPARE(zustand.Punkte[i + 1].x, koordinaten[2 * i]);
        QCOMPARE(zustand.Punkte[i + 1].y, koordinaten[2 * i + 1]);
    }
}

// Nodes 29 to 100 carry the characters after the backslash, up to byte 164; they are
// read and written back byte for byte, and edges may name any of them.
void GraphdateiTest::hundertKnotenMitSpaetenBuchstaben() {
    QByteArray inhalt = Knotenzeilen(100) + "#\r\n";
    // The number of a node is its byte minus 64: A-\xa4 joins 1 and 164 - 64 = 100, ]-^ joins 29
    // and 30, and a-z joins 33 and 58. A-a and A-B stay apart although sorting ignores case.
    for (const char* kante : {"A-a", "A-\xa4", "]-^", "a-z", "A-B", "a-b"}) {
        inhalt += QByteArray(kante) + "\r\n";
    }
    inhalt += "#\r\n";
    const QString pfad = Pfad(QStringLiteral("hundert.egr"));
    Schreiben(pfad, inhalt);
    GraphdateiLaden(zustand, pfad);
    QCOMPARE(zustand.Knotenzahl(), 100);
    QCOMPARE(zustand.Kantenzahl(), 6);
    // Index 99 is node 100. The file's single byte 0xa4 appears as U+00A4, so bytes are taken as
    // Latin-1 and not as UTF-8, where that byte alone would be invalid.
    QCOMPARE(zustand.LKnoten.Zeile(99), QStringLiteral("\u00a4\t(100|-100)"));
    QCOMPARE(zustand.Punkte[100].y, -100.0);
    // The edge is looked up by its text because sorting has moved it from its place in the file.
    QCOMPARE(
        KantenEnden(zustand.LKanten.Zeile(zustand.LKanten.IndexVon(QStringLiteral("A-\u00a4")))).b,
        100);
    GraphdateiSpeichern(zustand, Pfad(QStringLiteral("zurueck.egr")));
    // The edge order may differ (case is ignored when sorting), the node lines may not.
    const QByteArray zurueck = Lesen(Pfad(QStringLiteral("zurueck.egr")));
    QVERIFY(zurueck.startsWith(Knotenzeilen(100) + "#\r\n"));
    // Six edges of three characters and CR LF make 30 bytes in any order. With the node part
    // already found equal, the same size means that no edge line was dropped or added.
    QCOMPARE(zurueck.size(), inhalt.size());
}

// The contents are handed over as bytes, without a file. Rows about edges start from ab, two good
// nodes and the separator, so that the edge part is what gets refused.
void GraphdateiTest::abgelehnt_data() {
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("meldung");

    const QByteArray ab("A\t(1|2)\nB\t(3|4)\n#\n");
    // An empty node line is reported as a bad number with nothing between the quotes, not as a bad
    // node line.
    QTest::newRow("leere Knotenzeile") << QByteArray("A\t(1|2)\n\n#\n#\n")
                                       << QStringLiteral("'' ist kein gültiger Gleitkommawert");
    // The message shows commas where the file has points: the text is quoted in the form in which
    // it was tried as a number.
    QTest::newRow("x keine Zahl") << QByteArray("A\t(1.5.1|2)\n#\n#\n")
                                  << QStringLiteral("'1,5,1' ist kein gültiger Gleitkommawert");
    QTest::newRow("y keine Zahl") << QByteArray("A\t(1|abc)\n#\n#\n")
                                  << QStringLiteral("'abc' ist kein gültiger Gleitkommawert");
    // Both coordinates are readable here, so the message speaks of the line as a whole.
    QTest::newRow("kein Tabulator") << QByteArray("A (1|2)\n#\n#\n")
                                    << QStringLiteral("'A (1|2)' ist keine gültige Knotenzeile");
    QTest::newRow("kein Buchstabe") << QByteArray("\t(1|2)\n#\n#\n")
                                    << QStringLiteral("'␉(1|2)' ist keine gültige Knotenzeile");
    QTest::newRow("keine schließende Klammer")
        << QByteArray("A\t(1|2 \n#\n#\n")
        << QStringLiteral("'A␉(1|2 ' ist keine gültige Knotenzeile");
    // One more than the hundred nodes that hundertKnotenMitSpaetenBuchstaben loads, so the two
    // tests hold the limit from both sides.
    QTest::newRow("101 Knoten") << Knotenzeilen(101) + "#\r\n#\r\n"
                                << QStringLiteral("Die Datei enthält mehr als 100 Knoten");
    QTest::newRow("Kante zu Knoten 3 von 2") << ab + "A-C\n#\n"
                                             << QStringLiteral("Die Kante 'A-C' nennt einen "
                                                               "Knoten, den es nicht gibt");
    // The character just before A has code 64 and gives 64 - 64 = 0, but nodes count from 1.
    QTest::newRow("Kante zu Knoten 0") << ab + "@-A\n#\n"
                                       << QStringLiteral("Die Kante '@-A' nennt einen Knoten, "
                                                         "den es nicht gibt");
    // Case matters in a reference: b has code 98 and names node 98 - 64 = 34, not node 2.
    QTest::newRow("Kleinbuchstabe ist Knoten 34")
        << ab + "A-b\n#\n"
        << QStringLiteral("Die Kante 'A-b' nennt einen Knoten, den es nicht gibt");
    // What follows the letter of an end is read as a number. Here it is -1, a number that names no
    // node; in the rows with A-Bx and A-B-A it is x or -A, which is no number, so there the line
    // itself is refused.
    QTest::newRow("negativer Bezug") << ab + "A-B-1\n#\n"
                                     << QStringLiteral("Die Kante 'A-B-1' nennt einen Knoten, den "
                                                       "es nicht gibt");
    QTest::newRow("ohne Strich") << ab + "AB\n#\n"
                                 << QStringLiteral("'AB' ist keine gültige Kantenzeile");
    QTest::newRow("leere Kantenzeile") << ab + "\n#\n"
                                       << QStringLiteral("'' ist keine gültige Kantenzeile");
    QTest::newRow("Bezug keine Zahl") << ab + "A-Bx\n#\n"
                                      << QStringLiteral("'A-Bx' ist keine gültige Kantenzeile");
    QTest::newRow("drei Enden") << ab + "A-B-A\n#\n"
                                << QStringLiteral("'A-B-A' ist keine gültige Kantenzeile");
    // A file without any line is treated like one that breaks off among its nodes. The last words
    // of the message tell which of the two # lines was not reached.
    QTest::newRow("leere Datei") << QByteArray()
                                 << QStringLiteral(
                                        "Die Datei endet vor der Zeile '#' nach den Knoten");
    QTest::newRow("ohne Trennzeile") << QByteArray("A\t(1|2)\r\n")
                                     << QStringLiteral("Die Datei endet vor der Zeile '#' nach den "
                                                       "Knoten");
    QTest::newRow("ohne Endmarke") << ab + "A-B\n"
                                   << QStringLiteral("Die Datei endet vor der Zeile '#' nach den "
                                                     "Kanten");
    // The # behind the byte 0x1a does not count, since the file ends at that byte for the reader.
    // In lesen_data the mark comes first and the same byte does no harm.
    QTest::newRow("Strg-Z vor der Endmarke")
        << ab + "A-B\n\x1a#\n"
        << QStringLiteral("Die Datei endet vor der Zeile '#' nach den Kanten");

    // Messages quote 60 characters at most and show control characters.
    const QByteArray megabyte(1 << 20, '7');
    // The form of a shortened quotation: 60 characters and then an ellipsis, which is not counted
    // among the 60.
    const QString sechzig = QString(60, QLatin1Char('7')) + QChar(u'\u2026');
    QTest::newRow("1 MB Koordinate")
        << "A\t(" + megabyte + "|2)\n#\n#\n"
        << QLatin1Char('\'') + sechzig + QStringLiteral("' ist kein gültiger Gleitkommawert");
    // The 60 characters are counted from the start of the quoted line: the A and 59 digits here,
    // A- and 58 digits in the next row.
    QTest::newRow("1 MB Knotenzeile")
        << "A" + megabyte + "\t(1|2)\n#\n#\n"
        << QStringLiteral("'A") + QString(59, QLatin1Char('7')) + QChar(u'\u2026') +
               QStringLiteral("' ist keine gültige Knotenzeile");
    QTest::newRow("1 MB Kantenzeile")
        << ab + "A-" + megabyte + "x\n#\n"
        << QStringLiteral("'A-") + QString(58, QLatin1Char('7')) + QChar(u'\u2026') +
               QStringLiteral("' ist keine gültige Kantenzeile");
    // The longest text quoted whole: A-, 57 digits and the x are 2 + 57 + 1 = 60 characters, so no
    // ellipsis follows.
    QTest::newRow("60 Zeichen ganz") << ab + "A-" + QByteArray(57, '7') + "x\n#\n"
                                     << QStringLiteral("'A-") + QString(57, QLatin1Char('7')) +
                                            QStringLiteral("x' ist keine gültige Kantenzeile");
    // The length 17 must be given, because without it the array would end at the NUL inside. The
    // control bytes 0, 1, 0x1b and 0x7f have symbols of their own in the message; 0x85 has none
    // and is shown as its hexadecimal code.
    QTest::newRow("NUL und Steuerzeichen")
        << QByteArray("A\t(1\0\x01\x1b\x7f\x85|2)\n#\n#\n", 17)
        << QStringLiteral("'1␀␁␛␡\\x85' ist kein gültiger Gleitkommawert");
    // Again an explicit length, 6 bytes, for the NUL. Its code lies below that of A, so it is a
    // reference to a node that cannot exist, not a malformed line.
    QTest::newRow("NUL in der Kante")
        << ab + QByteArray("A-\0\n#\n", 6)
        << QStringLiteral("Die Kante 'A-␀' nennt einen Knoten, den es nicht gibt");
}

void GraphdateiTest::abgelehnt() {
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, meldung);
    // If the content were accepted, Meldung would give <kein Fehler> and the comparison would
    // fail, so each row also proves that there is a refusal.
    QCOMPARE(Meldung([&] { GraphdateiLesen(inhalt); }), meldung);
}

// Everything is checked before the graph is touched: a file refused at its last
// line leaves lines, coordinates and zoom as they were.
void GraphdateiTest::abgelehnteDateiLaesstGraphUnveraendert() {
    QVERIFY(BeispielLaden(zustand, QStringLiteral("Haus des Nikolaus")));
    zustand.Zoom = 2.5;
    const QStringList knoten = zustand.LKnoten.Zeilen();
    const QStringList kanten = zustand.LKanten.Zeilen();
    const auto punkte = zustand.Punkte;

    const QString pfad = Pfad(QStringLiteral("kaputt.egr"));
    // Seven nodes make H, the eighth letter, the first reference that is out of range. The nodes
    // and the edge A-B before it are good, so a loader that applied lines as it read them would
    // have changed the graph by then.
    Schreiben(pfad, Knotenzeilen(7) + "#\r\nA-B\r\nA-H\r\n#\r\n");
    QVERIFY(Meldung([&] { GraphdateiLaden(zustand, pfad); }).contains(QStringLiteral("'A-H'")));
    QCOMPARE(Meldung([&] { GraphdateiLaden(zustand, Pfad(QStringLiteral("fehlt.egr"))); }),
             QStringLiteral("Datei nicht gefunden"));

    QCOMPARE(zustand.LKnoten.Zeilen(), knoten);
    QCOMPARE(zustand.LKanten.Zeilen(), kanten);
    QCOMPARE(zustand.Zoom, 2.5);
    // The whole table is compared, not just the five nodes of the house: the refused file has
    // seven, and a partial load could show in places 6 and 7.
    for (int i = 1; i <= MaxKnoten; ++i) {
        QCOMPARE(zustand.Punkte[i].x, punkte[i].x);
        QCOMPARE(zustand.Punkte[i].y, punkte[i].y);
    }
}

void GraphdateiTest::ladenErsetztNurGeladeneKoordinaten() {
    QVERIFY(BeispielLaden(zustand, QStringLiteral("Haus des Nikolaus")));
    const QString pfad = Pfad(QStringLiteral("zwei.egr"));
    Schreiben(pfad, "B\t(7|8)\r\nA\t(9|10)\r\n#\r\n#\r\n");
    GraphdateiLaden(zustand, pfad);
    QCOMPARE(zustand.Knotenzahl(), 2);
    // The first line goes to Punkte[1] although its letter is B; the place in the file decides, as
    // it does for the edges.
    QCOMPARE(zustand.Punkte[1].x, 7.0);
    QCOMPARE(zustand.Punkte[2].y, 10.0);
    QCOMPARE(zustand.Punkte[3].x, -2.0); // C of the house stays, nothing reads it
    QCOMPARE(zustand.Punkte[5].y, 4.0);
}

// The paths are relative to the test folder, where dateifehler has put a file datei.egr and a
// folder named ordner. A missing file and a missing folder on the way to it get different
// messages.
void GraphdateiTest::dateifehler_data() {
    QTest::addColumn<bool>("speichern");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("meldung");
    const QString nichtGefunden = QStringLiteral("Datei nicht gefunden");
    const QString ungueltig = QStringLiteral("Ungültiger Dateiname");
    const QString verweigert = QStringLiteral("Dateizugriff verweigert");
    QTest::newRow("laden: Datei fehlt") << false << "fehlt.egr" << nichtGefunden;
    QTest::newRow("laden: Ordner fehlt") << false << "kein/ordner.egr" << ungueltig;
    QTest::newRow("laden: Datei als Ordner") << false << "datei.egr/x.egr" << ungueltig;
    QTest::newRow("laden: ein Ordner") << false << "ordner" << verweigert;
    // The length 11 keeps the NUL and the x behind it. Cut at the NUL, the name would be that of
    // the existing datei.egr and the loading would succeed; it must be refused instead.
    QTest::newRow("laden: NUL im Namen")
        << false << QString::fromLatin1("datei.egr\0x", 11) << ungueltig;
    QTest::newRow("speichern: Ordner fehlt") << true << "kein/ordner.egr" << ungueltig;
    QTest::newRow("speichern: Datei als Ordner") << true << "datei.egr/x.egr" << ungueltig;
    QTest::newRow("speichern: auf einen Ordner") << true << "ordner" << verweigert;
    // A device is no graph file; on Windows the reserved names name one in every folder.
    const QString keineDatei = QStringLiteral("Keine reguläre Datei");
#ifdef Q_OS_WIN
    for (const char* geraet : {"NUL", "CON"}) {
        QTest::addRow("laden: Gerät %s", geraet) << false << geraet << keineDatei;
        QTest::addRow("speichern: auf das Gerät %s", geraet) << true << geraet << keineDatei;
    }
#else
    QTest::newRow("laden: Gerät") << false << "/dev/null" << keineDatei;
#endif
}

void GraphdateiTest::dateifehler() {
    QFETCH(bool, speichern);
    QFETCH(QString, name);
    QFETCH(QString, meldung);
    QVERIFY(QDir(ordner->path()).mkpath(QStringLiteral("ordner")));
    Schreiben(Pfad(QStringLiteral("datei.egr")), "#\r\n#\r\n");
    // The house differs from the empty graph in datei.egr, so a save that wrongly reached that
    // file would show in its bytes below.
    QVERIFY(BeispielLaden(zustand, QStringLiteral("Haus des Nikolaus")));
    // Joining an absolute name such as /dev/null to the folder would name something else, so it is
    // used as it is.
    const QString pfad = QDir::isAbsolutePath(name) ? name : Pfad(name);
    if (speichern) {
        QCOMPARE(Meldung([&] { GraphdateiSpeichern(zustand, pfad); }), meldung);
    } else {
        QCOMPARE(Meldung([&] { GraphdateiLaden(zustand, pfad); }), meldung);
    }
    QCOMPARE(Lesen(Pfad(QStringLiteral("datei.egr"))), QByteArray("#\r\n#\r\n"));
    // No temporary file and no newly made folder may remain, whichever way the call failed.
    QCOMPARE(Eintraege(), (QStringList{QStringLiteral("datei.egr"), QStringLiteral("ordner")}));
}

void GraphdateiTest::zuVieleOffeneDateien() {
#ifdef Q_OS_WIN
    QSKIP("Windows has no bound on open files that a test could lower");
#else
    const QString pfad = Pfad(QStringLiteral("datei.egr"));
    Schreiben(pfad, "#\r\n#\r\n");
    // These outlive the block on purpose. A failed QCOMPARE returns at once, and inside the block
    // that would leave the descriptors open for the tests that follow.
    std::vector<int> offen;
    QString laden;
    QString speichern;
    {
        // A few descriptors above those already open, then use them all up.
        const Grenze grenze(RLIMIT_NOFILE, QDir(QStringLiteral("/proc/self/fd")).count() + 8);
        // Ends when open returns -1 because no number is free. From then on neither the loading
        // nor the saving can open a file.
        for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;) {
            offen.push_back(fd);
        }
        laden = Meldung([&] { GraphdateiLaden(zustand, pfad); });
        speichern = Meldung([&] { GraphdateiSpeichern(zustand, pfad); });
        for (const int fd : offen) {
            ::close(fd);
        }
    }
    // Shows that the bound left some room and the loop then used it up; otherwise the messages
    // would say little about running out.
    QVERIFY(!offen.empty());
    QCOMPARE(laden, QStringLiteral("Zu viele geöffnete Dateien"));
    QCOMPARE(speichern, QStringLiteral("Zu viele geöffnete Dateien"));
#endif
}

// On Windows a file is read-only by its attribute, which binds everyone, and nothing
// takes away the right to read it.
void GraphdateiTest::schreibgeschuetzt() {
#ifndef Q_OS_WIN
    if (::geteuid() == 0) {
        QSKIP("root writes through permission bits");
    }
#endif
    QVERIFY(BeispielLaden(zustand, QStringLiteral("Haus des Nikolaus")));
    const QString verweigert = QStringLiteral("Dateizugriff verweigert");
    const QByteArray alt("#\r\n#\r\n");

    const QString datei = Pfad(QStringLiteral("nurlesen.egr"));
    Schreiben(datei, alt);
    // The folder stays writable. On Linux a rename could therefore replace this file without any
    // right to the file itself, so the refusal expected next means that saving respects the file's
    // own permission.
    QVERIFY(QFile::setPermissions(datei, QFile::ReadOwner));
    QCOMPARE(Meldung([&] { GraphdateiSpeichern(zustand, datei); }), verweigert);
    QCOMPARE(Lesen(datei), alt);
    QCOMPARE(Eintraege(), QStringList{QStringLiteral("nurlesen.egr")});
#ifndef Q_OS_WIN
    // The opposite case: the owner may write but not read, and loading must report it with the
    // same words.
    QVERIFY(QFile::setPermissions(datei, QFile::WriteOwner));
    QCOMPARE(Meldung([&] { GraphdateiLaden(zustand, datei); }), verweigert);
#else
    // Windows does not delete a file while this attribute is set, so it is taken off before the
    // test folder is cleared away.
    QVERIFY(QFile::setPermissions(datei, QFile::ReadOwner | QFile::WriteOwner));
#endif
}

// A folder that refuses the temporary file: a file in it that may be written is
// rewritten in place, and a failed write is still reported and leaves the file as it
// was; nothing else is saved there.
void GraphdateiTest::gesperrterOrdner() {
#ifdef Q_OS_WIN
    QSKIP("a folder's permission bits and file size limits are Linux's");
#else
    if (::geteuid() == 0) {
        QSKIP("root writes through permission bits");
    }
    // An example with enough lines to exceed the limit of 100 bytes set further down.
    QVERIFY(BeispielLaden(zustand, QStringLiteral("Springerzug auf 5x5-Brett")));
    const QString verweigert = QStringLiteral("Dateizugriff verweigert");
    const QByteArray alt("#\r\n#\r\n");
    const QString unterordner = Pfad(QStringLiteral("gesperrt"));
    QVERIFY(QDir().mkpath(unterordner));
    const QString darin = unterordner + QStringLiteral("/alt.egr");
    const QString nurlesen = unterordner + QStringLiteral("/nurlesen.egr");
    Schreiben(darin, alt);
    Schreiben(nurlesen, alt);
    QVERIFY(QFile::setPermissions(nurlesen, QFile::ReadOwner));
    const auto inhalt = [&] {
        return QDir(unterordner).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    };
    const QStringList vorher = inhalt();
    // Read and execute let the folder be listed and its files be opened, but without write
    // permission no name can be added, removed or renamed in it.
    QVERIFY(QFile::setPermissions(unterordner, QFile::ReadOwner | QFile::ExeOwner));
    // Gives the write permission back however the function is left, also when a failed check
    // returns early. Without it the files inside could not be removed with the test folder.
    struct Entsperren {
        QString ordner;
        ~Entsperren() {
            QFile::setPermissions(ordner, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    } entsperren{unterordner};

    QCOMPARE(Meldung([&] { GraphdateiSpeichern(zustand, darin); }),
             QStringLiteral("<kein Fehler>"));
    QCOMPARE(Lesen(darin), GraphdateiInhalt(zustand));
    // Neither way is open here: the folder takes no temporary file, and the file itself may not be
    // written.
    QCOMPARE(Meldung([&] { GraphdateiSpeichern(zustand, nurlesen); }), verweigert);
    QCOMPARE(Lesen(nurlesen), alt);
    QCOMPARE(
        Meldung([&] { GraphdateiSpeichern(zustand, unterordner + QStringLiteral("/neu.egr")); }),
        verweigert);
    QCOMPARE(inhalt(), vorher);

    QString meldung;
    {
        // Must come before the limit: by default the signal for crossing it ends the process.
        // Ignored, it lets the write fail with EFBIG, which the program can report.
        const auto signal = std::signal(SIGXFSZ, SIG_IGN);
        const Grenze grenze(RLIMIT_FSIZE, 100);
        meldung = Meldung([&] { GraphdateiSpeichern(zustand, darin); });
        std::signal(SIGXFSZ, signal);
    }
    QCOMPARE(meldung,
             QStringLiteral("E/A-Fehler %1.\nDatei zu groß für die gesetzte Grenze").arg(EFBIG));
    QCOMPARE(inhalt(), vorher);
    // Rewritten in place, the file got its old bytes back.
    QCOMPARE(Lesen(darin), GraphdateiInhalt(zustand));
#endif
}

// A save whose writing fails midway (here: the file size limit, which also binds root)
// leaves the old file whole and no temporary file behind.
void GraphdateiTest::fehlgeschlagenesSpeichernBehaeltAlteDatei() {
#ifdef Q_OS_WIN
    QSKIP("Windows has no file size limit that a test could set");
#else
    const QString pfad = Pfad(QStringLiteral("alt.egr"));
    const QByteArray alt("A\t(1|2)\r\n#\r\n#\r\n");
    Schreiben(pfad, alt);
    QVERIFY(BeispielLaden(zustand, QStringLiteral("Springerzug auf 5x5-Brett")));
    // Makes sure that the content crosses the limit of 100 bytes below; a shorter one would be
    // saved without error.
    QVERIFY(GraphdateiInhalt(zustand).size() > 200);

    QString meldung;
    {
        // The programs' own setting: without it the signal would end this test.
        const auto vorher = std::signal(SIGXFSZ, SIG_DFL);
        DateigrenzeAlsFehler();
        const Grenze grenze(RLIMIT_FSIZE, 100);
        meldung = Meldung([&] { GraphdateiSpeichern(zustand, pfad); });
        std::signal(SIGXFSZ, vorher);
    }
    QCOMPARE(meldung,
             QStringLiteral("E/A-Fehler %1.\nDatei zu groß für die gesetzte Grenze").arg(EFBIG));
    QCOMPARE(Lesen(pfad), alt);
    QCOMPARE(Eintraege(), QStringList{QStringLiteral("alt.egr")});

    // Without the limit the same save replaces the file.
    GraphdateiSpeichern(zustand, pfad);
    // The success shows that the limit alone caused the failure above and that the failed attempt
    // blocks no later save.
    QCOMPARE(Lesen(pfad), GraphdateiInhalt(zustand));
#endif
}

// The names are given as bytes. Most of the rows are no valid UTF-8, and a plain conversion to
// text and back would not return the same bytes.
void GraphdateiTest::namenOhneUtf8_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("UTF-8") << QByteArray("w\xc3\xbcrfel.egr");
    QTest::newRow("Latin-1") << QByteArray("w\xfcrfel.egr");
    QTest::newRow("Folgebyte allein") << QByteArray("a\x80.egr");
    QTest::newRow("abgebrochene Folge") << QByteArray("a\xe2\x82.egr");
    // Decoded without care, 0xc0 0xaf gives 0 * 64 + 0x2f, a slash, and the name would turn into a
    // path through a folder.
    QTest::newRow("überlange Form") << QByteArray("a\xc0\xaf.egr");
    // The three bytes work out to U+DCFC, one half of a surrogate pair, which UTF-8 does not allow
    // by itself.
    QTest::newRow("Ersatzhälfte als UTF-8") << QByteArray("a\xed\xb3\xbc.egr");
    // One character beyond U+FFFF, U+1D538, which takes two units in a QString. It is valid and
    // must survive as well.
    QTest::newRow("vier Bytes") << QByteArray("a\xf0\x9d\x94\xb8.egr");
    QTest::newRow("0xFF am Anfang") << QByteArray("\xff.egr");
}

// A name from the command line names the file the system knows by these bytes, for
// reading, saving anew, saving over it and saving through a link to it.
void GraphdateiTest::namenOhneUtf8() {
#ifdef Q_OS_WIN
    QSKIP("Windows names files in UTF-16, never in bytes of no encoding");
#else
    QFETCH(QByteArray, name);
    const Rohnamenaufraeumen aufraeumen{ordner->path()};
    const char* argv[] = {"zyklomat", name.constData()};
    const QString genannt = Programmargumente(2, argv).at(1);
    // The text form must lead back to exactly the bytes given; the saves and loads below depend on
    // it.
    QCOMPARE(Systembytes(genannt), name);
    const QString pfad = Pfad(genannt);
    QVERIFY(BeispielLaden(zustand, QStringLiteral("Haus des Nikolaus")));
    GraphdateiSpeichern(zustand, pfad);
    // Read as raw bytes, the folder has one entry with the given name. A save that encoded the
    // name differently would have made another file.
    QCOMPARE(Rohnamen(ordner->path()), QByteArrayList{name});
    // A different graph for the second save, so that the loading below tells whether the file was
    // really replaced.
    QVERIFY(BeispielLaden(zustand, QStringLiteral("Würfel-Graph")));
    GraphdateiSpeichern(zustand, pfad);
    QCOMPARE(Rohnamen(ordner->path()), QByteArrayList{name});
    Graphzustand geladen;
    geladen.Zuruecksetzen();
    GraphdateiLaden(geladen, pfad);
    QCOMPARE(geladen.LKanten.Zeilen(), zustand.LKanten.Zeilen());

    const QByteArray verweis = "zu-" + name;
    // The target is the bare name, which the system resolves in the folder of the link.
    QCOMPARE(::symlink(name.constData(), QFile::encodeName(ordner->path()) + "/" + verweis), 0);
    const char* verweisArgv[] = {"zyklomat", verweis.constData()};
    QVERIFY(BeispielLaden(zustand, QStringLiteral("Petersen-Graph")));
    GraphdateiSpeichern(zustand, Pfad(Programmargumente(2, verweisArgv).at(1)));
    QByteArrayList beide{name, verweis};
    // The order depends on the row: names beginning with a or w come before zu-, the one beginning
    // with 0xff comes after it.
    std::sort(beide.begin(), beide.end());
    QCOMPARE(Rohnamen(ordner->path()), beide);
    struct stat angaben {};
    // lstat looks at the link itself, where stat would follow it. The save must have written to
    // the target and not put a regular file in the place of the link.
    QCOMPARE(::lstat(QFile::encodeName(ordner->path()) + "/" + verweis, &angaben), 0);
    QVERIFY(S_ISLNK(angaben.st_mode));
    // Loaded under the original name, the file must hold the graph that was saved through the
    // link.
    GraphdateiLaden(geladen, pfad);
    QCOMPARE(geladen.LKanten.Zeilen(), zustand.LKanten.Zeilen());
#endif
}

// Starts the tests with a QCoreApplication, so no display is needed. The include after it brings
// in the meta-object code, which a Q_OBJECT class defined in a .cpp file needs.
QTEST_GUILESS_MAIN(GraphdateiTest)
#include "tst_graphdatei.moc"
