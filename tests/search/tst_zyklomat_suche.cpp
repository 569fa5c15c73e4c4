// The zyklomat-suche command: its output for examples, graph files and standard
// input, the example names, help and version, and one German error line with
// status 2 for every kind of bad call.
#include "beispiele.h"
#include "graphdateien.h"
#include "rohnamen.h"
#include "sortierung.h"

#include <QObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

// Runs the built zyklomat-suche program as a child process and checks its exit status, standard
// output and standard error. Most tests are tables: a data function supplies arguments and perhaps
// a graph file, MitDateiAufrufen writes that file into a temporary folder and fills in the paths,
// and Aufrufen starts the program and collects what it wrote. A good call must give status 0 and
// an empty error stream, a bad one status 2, no output and one error line. Two tests start the
// process themselves, because they need a file size limit or a file name that is not UTF-8.
struct Aufrufergebnis {
    // Stays -1 when the program could not start, crashed or ran out of time. The tests expect 0 or
    // 2, so such a run cannot pass for a real answer.
    int status = -1;
    QByteArray aus;
    QByteArray fehler;
};

// Blocks until the program has ended, for at most two minutes. The input is written whether or not
// the arguments ask for standard input, so one helper serves both kinds of call.
Aufrufergebnis Aufrufen(const QStringList& argumente, const QByteArray& eingabe = {}) {
    QProcess p;
    p.start(QStringLiteral(ZYKLOMAT_SUCHE_PROGRAMM), argumente);
    p.write(eingabe);
    // Gives the program its end of file once the bytes are written. Without it a call that reads
    // "-" to the end would wait until the time limit.
    p.closeWriteChannel();
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

// Only one final newline is cut, so "a\nb\n" gives two lines, while an empty line at the end of
// the output would still be counted. Empty output gives a list with one empty string, not an empty
// list.
QStringList Zeilen(const QByteArray& aus) {
    QString text = QString::fromUtf8(aus);
    if (text.endsWith(QLatin1Char('\n'))) {
        text.chop(1);
    }
    return text.split(QLatin1Char('\n'));
}

// "Haus des Nikolaus" as the window would save it, with the edges out of order.
const QByteArray Nikolausdatei =
    "A\t(2|-2)\r\nB\t(2|1)\r\nC\t(-2|1)\r\nD\t(-2|-2)\r\nE\t(0|4)\r\n"
    "#\r\nC-E\r\nA-B\r\nA-C\r\nA-D\r\nB-C\r\nB-D\r\nB-E\r\nC-D\r\n#\r\n";

// Writes the file (the Nikolaus file when none is given) into a fresh folder and calls
// the program with %DATEI% and %ORDNER% in the arguments standing for the two; the
// file's bytes are also its standard input.
Aufrufergebnis MitDateiAufrufen(QStringList argumente, const QByteArray& datei) {
    // The folder and the file in it are deleted when this function returns. That is late enough,
    // because Aufrufen waits for the program to end.
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("graph.egr"));
    QFile f(pfad);
    if (!ordner.isValid() || !f.open(QIODevice::WriteOnly) ||
        f.write(datei.isEmpty() ? Nikolausdatei : datei) < 0) {
        return {};
    }
    // Flushes what QFile still buffers; the program could otherwise read a file that is cut short.
    f.close();
    // The arguments were taken by value, so the replacement leaves the caller's list as it was. A
    // placeholder may be part of a longer argument, as in "%ORDNER%/fehlt.egr".
    argumente.replaceInStrings(QStringLiteral("%DATEI%"), pfad);
    argumente.replaceInStrings(QStringLiteral("%ORDNER%"), ordner.path());
    return Aufrufen(argumente, datei.isEmpty() ? Nikolausdatei : datei);
}

} // namespace

// QtTest runs the slots in the order declared here and calls a slot's _data function, where there
// is one, before the slot, which then runs once for each row.
class TestZyklomatSuche : public QObject {
    Q_OBJECT
private slots:
    void ausgabe_data();
    void ausgabe();
    void dateiWieBeispiel();
    void fehler_data();
    void fehler();
    void beispielInJederSchreibung_data();
    void beispielInJederSchreibung();
    void beispielnamen();
    void hilfeUndVersion_data();
    void hilfeUndVersion();
    void ausgabeUeberDerDateigrenze();
    void dateinameOhneUtf8();
};

// The column zeilen counts the report at the end as well as the results: 44 Euler trails make 45
// lines. The columns erste and letzte pin the first result and that report, so a changed search
// order shows up even when the count stays right.
void TestZyklomatSuche::ausgabe_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QByteArray>("datei"); // %DATEI%; none: the Nikolaus file
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<QString>("erste");
    QTest::addColumn<QString>("letzte");

    // An empty array makes MitDateiAufrufen write the Nikolaus file. Rows that name an example
    // leave that file unused.
    const QByteArray keine;
    QTest::newRow("Euler, Vorgabe")
        << QStringList{QStringLiteral("--beispiel"), QStringLiteral("Haus des Nikolaus")} << keine
        << 45 << QStringLiteral("DABCDBECA") << QStringLiteral("44 Eulerkreise gefunden");
    // Eight nodes and the return to C give nine letters. --start decides where every circuit
    // begins, unlike in Euler mode.
    QTest::newRow("Hamilton ab C")
        << QStringList{QStringLiteral("--modus"),    QStringLiteral("hamilton"),
                       QStringLiteral("--start"),    QStringLiteral("C"),
                       QStringLiteral("--beispiel"), QStringLiteral("Würfel-Graph")}
        << keine << 13 << QStringLiteral("CABDHFEGC")
        << QStringLiteral("12 Hamiltonkreise gefunden");
    QTest::newRow("Pfade") << QStringList{QStringLiteral("--beispiel"),
                                          QStringLiteral("Petersen-Graph"),
                                          QStringLiteral("--modus"), QStringLiteral("pfad")}
                           << keine << 25 << QStringLiteral("AFCEJBDHIG")
                           << QStringLiteral("24 Hamilton-Pfade gefunden");
    // The message takes the place of the results and is not counted as one: two lines of output,
    // yet the report says 0.
    QTest::newRow("Meldezeile") << QStringList{QStringLiteral("--modus"),
                                               QStringLiteral("hamilton"),
                                               QStringLiteral("--beispiel"),
                                               QStringLiteral("Petersen-Graph")}
                                << keine << 2 << QStringLiteral("kein Hamiltonkreis möglich")
                                << QStringLiteral("0 Hamiltonkreise gefunden");
    // A and D have three edges each and the other nodes an even number, so an Euler trail must run
    // between A and D. The search begins at D, and asking for A changes nothing.
    QTest::newRow("Euler, Start in Euler ohne Wirkung")
        << QStringList{QStringLiteral("--start"), QStringLiteral("A"), QStringLiteral("%DATEI%")}
        << Nikolausdatei << 45 << QStringLiteral("DABCDBECA")
        << QStringLiteral("44 Eulerkreise gefunden");
    // The search stops one line past its limit of 250000: 250001 results and the report make
    // 250002 lines. K7 has 21 edges, so each trail has 22 letters.
    QTest::newRow("Grenze") << QStringList{QStringLiteral("--beispiel"),
                                           QStringLiteral("Vollständiger Graph K7")}
                            << keine << 250002 << QStringLiteral("ABCADBEAFBGCDECFDGEFGA")
                            << QStringLiteral("mehr als 250000 Eulerkreise gefunden");
    // Node i is line i, whatever letter its line begins with; --start names it as the
    // output does: A the first line's node, B the second's.
    const QByteArray andereBuchstaben("B\t(0|0)\nA\t(1|0)\nC\t(2|0)\n#\nA-B\nA-C\n#\n");
    // The edges A-B and A-C are read by node number, 1-2 and 1-3, which puts node 1 in the middle.
    // No path from there can reach both ends. Had --start gone by the letters in the file, A would
    // be the second line's node and this row would find a path.
    QTest::newRow("Start A ist der erste Knoten")
        << QStringList{QStringLiteral("--modus"), QStringLiteral("pfad"), QStringLiteral("--start"),
                       QStringLiteral("A"), QStringLiteral("%DATEI%")}
        << andereBuchstaben << 2 << QStringLiteral("kein Hamilton-Pfad möglich")
        << QStringLiteral("0 Hamilton-Pfade gefunden");
    QTest::newRow("Start B ist der zweite Knoten")
        << QStringList{QStringLiteral("--modus"), QStringLiteral("pfad"), QStringLiteral("--start"),
                       QStringLiteral("B"), QStringLiteral("%DATEI%")}
        << andereBuchstaben << 2 << QStringLiteral("BAC")
        << QStringLiteral("1 Hamilton-Pfade gefunden");
    // The triangle can be walked both ways round, ABCA and ACBA, so two circuits and the report
    // make three lines.
    QTest::newRow("Standardeingabe")
        << QStringList{QStringLiteral("--modus"), QStringLiteral("hamilton"), QStringLiteral("-")}
        << QByteArray("A\t(0|0)\nB\t(1|0)\nC\t(0|1)\n#\nA-B\nB-C\nA-C\n#\n") << 3
        << QStringLiteral("ABCA") << QStringLiteral("2 Hamiltonkreise gefunden");
    // A ring of 65 nodes: nodes 63 to 65 have DEL and C1 controls as letters, written as
    // their codes; --start takes them as written, or as the characters themselves.
    const QByteArray ring = Ringdatei(65);
    QString rueckwaerts;
    // Runs down from '~', code 126 and node 62, to 'A', code 65 and node 1. These are the nodes
    // whose letters are printed as they are.
    for (char c = '~'; c >= 'A'; --c) {
        rueckwaerts += QLatin1Char(c);
    }
    // A node's letter has the code 64 plus its number, so ⟨128⟩ is node 64. The first circuit goes
    // from there to the lower neighbour 63, down to node 1, across to 65, written ⟨129⟩, and back
    // to 64.
    const QString ringkreis =
        QStringLiteral("⟨128⟩⟨127⟩") + rueckwaerts + QStringLiteral("⟨129⟩⟨128⟩");
    // The bracketed spelling has five characters and the raw one a single character, which is how
    // the row name below tells them apart. Both must give the same output.
    for (const QString& start : {QStringLiteral("⟨128⟩"), QString(QChar(u'\x80'))}) {
        QTest::addRow("Ring, Start %s", start.size() == 1 ? "als Zeichen" : "wie geschrieben")
            << QStringList{QStringLiteral("--modus"), QStringLiteral("hamilton"),
                           QStringLiteral("--start"), start, QStringLiteral("%DATEI%")}
            << ring << 3 << ringkreis << QStringLiteral("2 Hamiltonkreise gefunden");
    }
    QTest::newRow("Werte mit =") << QStringList{QStringLiteral("--modus=pfad"),
                                                QStringLiteral("--beispiel=Petersen-Graph")}
                                 << keine << 25 << QStringLiteral("AFCEJBDHIG")
                                 << QStringLiteral("24 Hamilton-Pfade gefunden");
}

void TestZyklomatSuche::ausgabe() {
    QFETCH(QStringList, argumente);
    QFETCH(QByteArray, datei);
    QFETCH(int, zeilen);
    QFETCH(QString, erste);
    QFETCH(QString, letzte);

    // The error stream is compared first, so that a failing call shows its message in the test log
    // instead of a bare status.
    const Aufrufergebnis r = MitDateiAufrufen(argumente, datei);
    QCOMPARE(r.fehler, QByteArray());
    QCOMPARE(r.status, 0);
    // Zeilen() accepts output with or without a final newline, so the newline has to be checked
    // here.
    QVERIFY(r.aus.endsWith('\n'));
    const QStringList z = Zeilen(r.aus);
    QCOMPARE(z.size(), zeilen);
    QCOMPARE(z.first(), erste);
    QCOMPARE(z.last(), letzte);
}

void TestZyklomatSuche::dateiWieBeispiel() {
    // A file read back gives the same search as the example it was saved from.
    for (const char* modus : {"euler", "hamilton", "pfad"}) {
        const QString m = QString::fromLatin1(modus);
        // The empty second argument selects the Nikolaus file, whose edge list begins with C-E and
        // whose lines end in CR LF. Neither may affect the result.
        const Aufrufergebnis ausDatei =
            MitDateiAufrufen({QStringLiteral("--modus"), m, QStringLiteral("%DATEI%")}, {});
        const Aufrufergebnis ausBeispiel =
            Aufrufen({QStringLiteral("--modus"), m, QStringLiteral("--beispiel"),
                      QStringLiteral("Haus des Nikolaus")});
        QCOMPARE(ausDatei.status, 0);
        // Compares whole outputs byte by byte, so the order of the results counts, not just their
        // number.
        QCOMPARE(ausDatei.aus, ausBeispiel.aus);
    }
}

// Only part of each message is given, because the full line can contain the path of a temporary
// folder that differs from run to run. fehler() checks the shape of the line as a whole.
void TestZyklomatSuche::fehler_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<QString>("meldung"); // part of the error line

    const QByteArray keine;
    const QString datei = QStringLiteral("%DATEI%");
    // No argument at all is an error of its own; the program does not fall back to reading
    // standard input.
    QTest::newRow("kein Graph") << QStringList{} << keine << QStringLiteral("Kein Graph angegeben");
    QTest::newRow("unbekanntes Beispiel")
        << QStringList{QStringLiteral("--beispiel"), QStringLiteral("K99")} << keine
        << QStringLiteral("Ein Beispiel 'K99' gibt es nicht");
    // A missing file in a folder that exists and a file in a missing folder get different
    // messages, as this row and the next show.
    QTest::newRow("Datei fehlt") << QStringList{QStringLiteral("%ORDNER%/fehlt.egr")} << keine
                                 << QStringLiteral("fehlt.egr: Datei nicht gefunden");
    QTest::newRow("Ordner fehlt") << QStringList{QStringLiteral("%ORDNER%/nichts/g.egr")} << keine
                                  << QStringLiteral("Ungültiger Dateiname");
    QTest::newRow("falscher Modus")
        << QStringList{QStringLiteral("--modus"), QStringLiteral("kreis"), datei} << keine
        << QStringLiteral("Unbekannter Modus 'kreis'");
    QTest::newRow("Wert fehlt") << QStringList{datei, QStringLiteral("--start")} << keine
                                << QStringLiteral("Nach --start fehlt ein Wert");
    QTest::newRow("zwei Graphen") << QStringList{datei, QStringLiteral("--beispiel"),
                                                 QStringLiteral("Petersen-Graph")}
                                  << keine << QStringLiteral("Nur ein Graph je Aufruf");
    QTest::newRow("unbekannte Option") << QStringList{QStringLiteral("--schnell"), datei} << keine
                                       << QStringLiteral("Unbekannte Option '--schnell'");
    QTest::newRow("Start zu lang")
        << QStringList{QStringLiteral("--start"), QStringLiteral("AB"), datei} << keine
        << QStringLiteral("'AB' ist kein Knotenbuchstabe");
    // Q stands for node 17 and the example has five nodes. The letter is well formed, so the error
    // concerns the graph and not the option's value, unlike 'AB' above.
    QTest::newRow("Start fehlt im Graphen")
        << QStringList{QStringLiteral("--modus"),    QStringLiteral("hamilton"),
                       QStringLiteral("--start"),    QStringLiteral("Q"),
                       QStringLiteral("--beispiel"), QStringLiteral("Haus des Nikolaus")}
        << keine << QStringLiteral("Der Graph hat keinen Knoten 'Q'");
    // The letter names node 26, which the graph lacks, though a line begins with it.
    QTest::newRow("Start nach dem letzten Knoten")
        << QStringList{QStringLiteral("--modus"), QStringLiteral("hamilton"),
                       QStringLiteral("--start"), QStringLiteral("Z"), datei}
        << QByteArray("Z\t(0|0)\nB\t(1|0)\n#\nA-B\n#\n")
        << QStringLiteral("Der Graph hat keinen Knoten 'Z'");
    // A long value is quoted as the file messages quote a line: 60 characters and "…".
    const QString lang(100000, QLatin1Char('A'));
    // Holds the closing quote but not the opening one, which each row puts in front of it. The
    // messages for these values of 100000 characters therefore stay far below the 400 bytes that
    // fehler() allows.
    const QString zitat = QString(60, QLatin1Char('A')) + QStringLiteral("…'");
    // Code 65 is the printable A, so it must be typed as that letter. The bracketed form is
    // accepted for control characters only.
    QTest::newRow("Start in Klammern, kein Steuerzeichen")
        << QStringList{QStringLiteral("--start"), QStringLiteral("⟨65⟩"), datei} << keine
        << QStringLiteral("'⟨65⟩' ist kein Knotenbuchstabe");
    // Code 130 is a control character, so the spelling is accepted. It names node 66, which the
    // graph of five nodes lacks.
    QTest::newRow("Start in Klammern fehlt im Graphen")
        << QStringList{QStringLiteral("--modus"), QStringLiteral("hamilton"),
                       QStringLiteral("--start"), QStringLiteral("⟨130⟩"), datei}
        << keine << QStringLiteral("Der Graph hat keinen Knoten '⟨130⟩'");
    QTest::newRow("Start 100 KB") << QStringList{QStringLiteral("--start"), lang, datei} << keine
                                  << QStringLiteral("'") + zitat +
                                         QStringLiteral(" ist kein Knotenbuchstabe");
    QTest::newRow("Modus 100 KB") << QStringList{QStringLiteral("--modus"), lang, datei} << keine
                                  << QStringLiteral("Unbekannter Modus '") + zitat;
    QTest::newRow("Beispiel 100 KB")
        << QStringList{QStringLiteral("--beispiel"), lang} << keine
        << QStringLiteral("Ein Beispiel '") + zitat + QStringLiteral(" gibt es nicht");
    // The file has a point and the message a comma: the value is quoted as it stands after the
    // change to the German decimal sign.
    QTest::newRow("Koordinate keine Zahl")
        << QStringList{datei} << QByteArray("A\t(0|x.5)\n#\n#\n")
        << QStringLiteral("graph.egr: 'x,5' ist kein gültiger Gleitkommawert");
    QTest::newRow("Kantenzeile unlesbar")
        << QStringList{datei} << QByteArray("A\t(0|0)\nB\t(0|1)\n#\nA-Bx\n#\n")
        << QStringLiteral("'A-Bx' ist keine gültige Kantenzeile");
    QTest::newRow("Kante zu fehlendem Knoten")
        << QStringList{datei} << QByteArray("A\t(0|0)\nB\t(0|1)\n#\nA-C\n#\n")
        << QStringLiteral("Die Kante 'A-C' nennt einen Knoten, den es nicht gibt");
    QTest::newRow("ohne Endmarke")
        << QStringList{datei} << QByteArray("A\t(0|0)\nB\t(1|0)\n#\nA-B\n")
        << QStringLiteral("Die Datei endet vor der Zeile '#'");
    QByteArray zuViele;
    // 101 node lines are one more than the limit. All have the same letter and position, yet the
    // complaint must be about their number.
    for (int i = 0; i < 101; ++i) {
        zuViele += "A\t(0|0)\n";
    }
    QTest::newRow("mehr als 100 Knoten") << QStringList{datei} << zuViele + "#\n#\n"
                                         << QStringLiteral("Die Datei enthält mehr als 100 Knoten");
    QTest::newRow("Standardeingabe unlesbar")
        << QStringList{QStringLiteral("-")} << QByteArray("A\t(0|x.5)\n#\n#\n")
        << QStringLiteral("Standardeingabe: 'x,5' ist kein gültiger Gleitkommawert");
    // An empty array would be replaced by the Nikolaus file in MitDateiAufrufen, so a single byte
    // 0x1A, the old DOS end-of-file mark, stands in for input without content.
    QTest::newRow("Standardeingabe leer")
        << QStringList{QStringLiteral("-")} << QByteArray("\x1a")
        << QStringLiteral("Standardeingabe: Die Datei endet vor der Zeile '#'");
    QTest::newRow("kurze unbekannte Option") << QStringList{QStringLiteral("-x"), datei} << keine
                                             << QStringLiteral("Unbekannte Option '-x'");
    QTest::newRow("Wert fehlt am Ende") << QStringList{QStringLiteral("--beispiel")} << keine
                                        << QStringLiteral("Nach --beispiel fehlt ein Wert");
    // A switch refuses a value even when it is --help, so this call must end with status 2 and
    // print no help text.
    QTest::newRow("Wert für einen Schalter")
        << QStringList{QStringLiteral("--help=ja")} << keine
        << QStringLiteral("Die Option --help nimmt keinen Wert");
    // The beginning of a name is not enough, even though several examples start with these words.
    QTest::newRow("Beispielname unvollständig")
        << QStringList{QStringLiteral("--beispiel"), QStringLiteral("haus des")} << keine
        << QStringLiteral("Ein Beispiel 'haus des' gibt es nicht");
    // The list holds one empty argument, which is not the same as the empty list in the first row:
    // a file name was given, but it is empty.
    QTest::newRow("leerer Dateiname")
        << QStringList{QString()} << keine << QStringLiteral("Ungültiger Dateiname");
    // Reading /dev/zero would never reach an end, so the program has to refuse it by its kind
    // before reading it whole.
    QTest::newRow("keine Datei") << QStringList{QStringLiteral("/dev/zero")} << keine
                                 << QStringLiteral("/dev/zero: Keine reguläre Datei");
    // 1048576 digits make a number far beyond the range of a double. The message quotes 60 of them
    // and an ellipsis.
    QTest::newRow("1 MB Zeile") << QStringList{datei}
                                << "A\t(" + QByteArray(1 << 20, '7') + "|0)\n#\n#\n"
                                << QStringLiteral("graph.egr: '") + QString(60, QLatin1Char('7')) +
                                       QStringLiteral("…' ist kein gültiger Gleitkommawert");
    // The length must be given, because QByteArray would otherwise take the text as a C string and
    // stop at the NUL. The 11 bytes end with the second '#'. The message shows the NUL as a
    // visible sign.
    QTest::newRow("NUL") << QStringList{datei} << QByteArray("A\t(0|\0)\n#\n#\n", 11)
                         << QStringLiteral("graph.egr: '␀' ist kein gültiger Gleitkommawert");
}

void TestZyklomatSuche::beispielInJederSchreibung_data() {
    QTest::addColumn<QStringList>("vorher");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("name");

    QTest::newRow("klein") << QStringList{} << QStringLiteral("haus des nikolaus")
                           << QStringLiteral("Haus des Nikolaus");
    // The longer name must not be taken for the one it begins with.
    QTest::newRow("groß, längerer Name")
        << QStringList{} << QStringLiteral("HAUS DES NIKOLAUS (DOPPELT)")
        << QStringLiteral("Haus des Nikolaus (doppelt)");
    // Ü and ü must match as well, which a comparison folding only ASCII letters would miss. Every
    // corner of a cube has three edges, so there is no Euler trail; Hamilton mode gives a list of
    // circuits to compare.
    QTest::newRow("Umlaut") << QStringList{QStringLiteral("--modus"), QStringLiteral("hamilton")}
                            << QStringLiteral("wÜRFEL-gRAPH") << QStringLiteral("Würfel-Graph");
}

void TestZyklomatSuche::beispielInJederSchreibung() {
    QFETCH(QStringList, vorher);
    QFETCH(QString, getippt);
    QFETCH(QString, name);

    const Aufrufergebnis r = Aufrufen(vorher + QStringList{QStringLiteral("--beispiel"), getippt});
    // The exact spelling provides the expected output, so this test needs no change when the
    // results of a search do.
    const Aufrufergebnis genau = Aufrufen(vorher + QStringList{QStringLiteral("--beispiel"), name});
    QCOMPARE(r.fehler, QByteArray());
    QCOMPARE(r.status, 0);
    // Two calls failing alike would have equal outputs; the report's ending shows that a search
    // really ran.
    QVERIFY(r.aus.endsWith(" gefunden\n"));
    QCOMPARE(r.aus, genau.aus);
}

void TestZyklomatSuche::beispielnamen() {
    const Aufrufergebnis r = Aufrufen({QStringLiteral("--beispiele")});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.fehler, QByteArray());
    const QStringList namen = Zeilen(r.aus);
    // The number is fixed here, so adding or removing an example means changing it, and perhaps
    // position 13 below, which counts from 0.
    QCOMPARE(namen.size(), 32);
    // The box's order: the library's names sorted as the sorted lists sort.
    QStringList sortiert = Beispielnamen();
    // Sorting the library's list with the shared comparison gives the expected order without a
    // second copy of the names. The stable sort keeps names that compare equal in the library's
    // order.
    std::stable_sort(sortiert.begin(), sortiert.end(), SortiertVor);
    QCOMPARE(namen, sortiert);
    // The box's entry at position 13 is the one shown after the start.
    QCOMPARE(namen[13], QStringLiteral("Haus des Nikolaus (doppelt)"));
}

void TestZyklomatSuche::hilfeUndVersion_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("anfang");

    const QString hilfe = QStringLiteral(
        "Aufruf: zyklomat-suche [--anzahl | --verfolgen] [--modus euler|hamilton|pfad]");
    // The version macro must be a string literal, since it is joined with its neighbours at
    // compile time.
    const QString version = QStringLiteral("zyklomat-suche " ZYKLOMAT_VERSION "\n");
    QTest::newRow("--help") << QStringLiteral("--help") << hilfe;
    QTest::newRow("-h") << QStringLiteral("-h") << hilfe;
    QTest::newRow("--version") << QStringLiteral("--version") << version;
    QTest::newRow("-v") << QStringLiteral("-v") << version;
}

void TestZyklomatSuche::hilfeUndVersion() {
    QFETCH(QString, option);
    QFETCH(QString, anfang);

    // Help and version win over everything else on the line, a bad mode included.
    const Aufrufergebnis r = Aufrufen({QStringLiteral("--modus"), QStringLiteral("kreis"), option});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.fehler, QByteArray());
    const QString aus = QString::fromUtf8(r.aus);
    QVERIFY2(aus.startsWith(anfang), r.aus.constData());
    // Only the help rows go on to the word list. The version rows are done once the start of the
    // output matches.
    if (anfang.startsWith(QLatin1String("Aufruf"))) {
        for (const char* teil : {"--anzahl", "--modus", "--start", "--beispiel NAME", "--beispiele",
                                 "--version", "Standardeingabe", "Code 64 + Nummer"}) {
            QVERIFY2(aus.contains(QString::fromUtf8(teil)), teil);
        }
    }
}

void TestZyklomatSuche::fehler() {
    QFETCH(QStringList, argumente);
    QFETCH(QByteArray, datei);
    QFETCH(QString, meldung);

    const Aufrufergebnis r = MitDateiAufrufen(argumente, datei);
    QCOMPARE(r.status, 2);
    // Nothing may have reached standard output before the error was found, so a script reading it
    // never gets half a result.
    QCOMPARE(r.aus, QByteArray());
    QVERIFY(r.fehler.endsWith('\n'));
    // Together with the newline at the end, a count of one means a single line: text quoted from a
    // file must not bring in line breaks of its own.
    QCOMPARE(r.fehler.count('\n'), 1);
    QVERIFY2(r.fehler.size() < 400, "the line stays short, whatever the file holds");
    QVERIFY2(QString::fromUtf8(r.fehler).contains(meldung), r.fehler.constData());
}

// Standard output into a file beyond the file size limit (ulimit -f): the write fails
// and is reported, instead of the signal ending the program.
void TestZyklomatSuche::ausgabeUeberDerDateigrenze() {
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    QProcess p;
    p.setStandardOutputFile(ordner.filePath(QStringLiteral("aus.txt")));
    // The function runs in the child between fork and exec, so the limit applies to the program
    // and not to the test process.
    p.setChildProcessModifier([] {
        // An ignored signal stays ignored across exec. Restoring the default, which ends the
        // process, makes sure the program has to deal with the signal itself, even if the test was
        // started with it ignored.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit grenze{};
        // Reads the present values first so that the hard limit stays as it is and only the soft
        // one is lowered. The 44 trails of nine letters and a newline need 440 bytes, well over
        // 100.
        getrlimit(RLIMIT_FSIZE, &grenze);
        grenze.rlim_cur = 100;
        setrlimit(RLIMIT_FSIZE, &grenze);
    });
    p.start(QStringLiteral(ZYKLOMAT_SUCHE_PROGRAMM),
            {QStringLiteral("--beispiel"), QStringLiteral("Haus des Nikolaus")});
    QVERIFY(p.waitForFinished(60000));
    // Death by the signal would be reported as a crash exit, so this line tells a handled write
    // error from a killed program.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 2);
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()),
             QStringLiteral("Die Ausgabe ließ sich nicht schreiben\n"));
}

// A name that is no UTF-8 (ü in Latin-1) names the file the system knows by these bytes,
// and a message names it as it was given.
void TestZyklomatSuche::dateinameOhneUtf8() {
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    // Declared after the folder and therefore destroyed before it, while the folder still exists.
    const Rohnamenaufraeumen aufraeumen{ordner.path()};
    QVERIFY(RohSchreiben(ordner.path(), "w\xfcrfel.egr", Nikolausdatei));
    // The same graph under an ordinary name gives the expected output.
    const Aufrufergebnis erwartet = MitDateiAufrufen({QStringLiteral("%DATEI%")}, {});
    QCOMPARE(erwartet.status, 0);
    for (const QByteArray& name : {QByteArray("w\xfcrfel.egr"), QByteArray("fehlt\xfc.egr")}) {
        QProcess p;
        // The names are passed without a folder, so the program must run in the one that holds the
        // file. The error line then begins with exactly the bytes that were given.
        p.setWorkingDirectory(ordner.path());
        // QProcess::start() takes its arguments as QString and would encode them anew; the lone
        // byte 0xFC has to reach the program unchanged.
        RohStarten(p, QStringLiteral(ZYKLOMAT_SUCHE_PROGRAMM), {name});
        QVERIFY(p.waitForFinished(60000));
        const bool fehlt = name.startsWith("fehlt");
        QCOMPARE(p.readAllStandardError(),
                 fehlt ? name + ": Datei nicht gefunden\n" : QByteArray());
        QCOMPARE(p.exitCode(), fehlt ? 2 : 0);
        QCOMPARE(p.readAllStandardOutput(), fehlt ? QByteArray() : erwartet.aus);
    }
}

// Supplies a main() with a QCoreApplication, so the tests need no display. The .moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestZyklomatSuche)
#include "tst_zyklomat_suche.moc"
