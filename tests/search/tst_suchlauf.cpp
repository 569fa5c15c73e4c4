// A search as the window lives through it: the pauses and their label texts, the
// stop requests made inside a pause, a search started inside a stopped one's pause,
// the line limit, and the report table.
#include "aufzaehlung.h"
#include "suchhilfe.h"
#include "suchzustand.h"

#include <QObject>
#include <QTest>

#include <algorithm>

// Qt Test runs the private slots in the order declared and calls a slot once for each row of its
// _data twin. The slots share no members: each builds its own graph and result list, so one can be
// changed or run alone without touching the others.
class TestSuchlauf : public QObject {
    Q_OBJECT
private slots:
    void pausenUndLabeltexte_data();
    void pausenUndLabeltexte();
    void hamiltonEbenen_data();
    void hamiltonEbenen();
    void stoppInDerPause_data();
    void stoppInDerPause();
    void hamiltonGestopptVorDerErstenZeile();
    void neueSucheInDerPause();
    void grenze_data();
    void grenze();
    void bericht_data();
    void bericht();
};

// The expected pauses follow from the search's own counter, which for Euler is lines found and for
// Hamilton is finished levels. One pause for the first row therefore means between 100 and 199
// circuits.
void TestSuchlauf::pausenUndLabeltexte_data() {
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<bool>("hamilton");
    QTest::addColumn<int>("pausen");
    QTest::addColumn<QString>("ersterText"); // empty: not checked

    QTest::newRow("Euler: jede 100. Zeile")
        << QStringLiteral("Haus des Nikolaus 2") << false << 1 << QStringLiteral("100");
    QTest::newRow("Euler: unter 100 Zeilen keine Pause")
        << QStringLiteral("Haus des Nikolaus") << false << 0 << QString();
    // 12376 finished levels give 123 full hundreds, and the remaining 76 end without a pause. The
    // level count itself is pinned in hamiltonEbenen, so a change to the walk has to be carried
    // into both tables.
    QTest::newRow("Hamilton: 12376 Ebenen")
        << QStringLiteral("Dodekaeder-Graph") << true << 123 << QString();
    // 250 levels pause at 100 and at 200, although no line is ever found. This row reaches the
    // empty label text checked in the test.
    QTest::newRow("Hamilton: nichts gefunden, trotzdem Pausen")
        << QStringLiteral("Petersen-Graph") << true << 2 << QString();
}

void TestSuchlauf::pausenUndLabeltexte() {
    QFETCH(QString, beispiel);
    QFETCH(bool, hamilton);
    QFETCH(int, pausen);
    QFETCH(QString, ersterText);

    Graphzustand graph;
    BeispielSetzen(graph, beispiel);
    Ergebnisliste liste;
    QStringList texte;
    // The checks run inside the callback, so a failing QCOMPARE records the failure but returns
    // only from this lambda; the search itself goes on.
    const Suchlauf lauf = Suchen(graph, liste, hamilton, false, -1, [&](const QString& text) {
        texte.append(text);
        // At a pause the views know every line found so far, and the label shows its count.
        QCOMPARE(liste.rowCount(), liste.Anzahl());
        // Hamilton pauses count levels, so one can come before the first find, and the label is
        // then empty rather than "0". An Euler pause cannot, because it is triggered by lines.
        if (hamilton && liste.Anzahl() == 0) {
            QVERIFY(text.isEmpty());
        } else {
            QCOMPARE(text, QString::number(liste.Anzahl()));
        }
        QVERIFY(!graph.Fertig);
    });
    QVERIFY(lauf.abgeschlossen);
    QCOMPARE(texte.size(), pausen);
    // Besides meaning "not checked", the empty text keeps first() from being called on an empty
    // list in the row that expects no pause.
    if (!ersterText.isEmpty()) {
        QCOMPARE(texte.first(), ersterText);
    }
}

void TestSuchlauf::hamiltonEbenen_data() {
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<int>("aufrufe");
    QTest::newRow("Dodekaeder") << QStringLiteral("Dodekaeder-Graph") << 12376;
    QTest::newRow("Petersen") << QStringLiteral("Petersen-Graph") << 250;
}

// Calls the recursive walk directly instead of through Suchen, because the level counter lives in
// the Suchzustand. The test must therefore lay down the start itself.
void TestSuchlauf::hamiltonEbenen() {
    QFETCH(QString, beispiel);
    QFETCH(int, aufrufe);
    Graphzustand graph;
    BeispielSetzen(graph, beispiel);
    Suchzustand z = SuchtabellenAufbauen(graph.Knotenzahl(), graph.LKanten.Zeilen());
    // The walk expects its start node to be in place already: named as start, marked as visited
    // and standing first in the path. Without the mark the walk could enter node 1 again as an
    // ordinary node.
    z.Startknoten = 1;
    z.Besucht[1] = 1;
    z.Weg[0] = 1;
    Ergebnisliste liste;
    bool fertig = false;
    // The empty callback does nothing at pauses and fertig stays false, so the whole tree is
    // walked and Aufrufe is the full count.
    HamiltonWeg(z, 1, liste, fertig, {});
    QCOMPARE(z.Aufrufe, aufrufe);
    // After a full run only the start node is still marked and the path is unwound.
    QCOMPARE(z.Tiefe, -1);
    QCOMPARE(std::count(z.Besucht.begin(), z.Besucht.end(), 1), 1L);
}

void TestSuchlauf::stoppInDerPause_data() {
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<bool>("hamilton");
    QTest::addColumn<QString>("wort");
    QTest::newRow("Euler") << QStringLiteral("Haus des Nikolaus (doppelt)") << false
                           << QStringLiteral(" Eulerkreise gefunden");
    QTest::newRow("Hamilton") << QStringLiteral("Vollständiger Graph K9") << true
                              << QStringLiteral(" Hamiltonkreise gefunden");
}

void TestSuchlauf::stoppInDerPause() {
    // A double-click on the list, the close request and the stop click all set the flag
    // in a pause; the search keeps what it had and records nothing more.
    QFETCH(QString, beispiel);
    QFETCH(bool, hamilton);
    QFETCH(QString, wort);

    Graphzustand graph;
    BeispielSetzen(graph, beispiel);
    Ergebnisliste liste;
    // A complete run first, as the yardstick: the stopped run must deliver a prefix of exactly
    // these lines. Both runs use the same list, so this also relies on a new search starting with
    // an empty one.
    const QStringList alle = Suchen(graph, liste, hamilton, false).zeilen;

    int pausen = 0;
    int beimStopp = -1;
    const Suchlauf lauf = Suchen(graph, liste, hamilton, false, -1, [&](const QString&) {
        ++pausen;
        // Hamilton may pause with fewer than 100 lines, so the stop waits for the first pause that
        // has enough. The test on beimStopp keeps that first count if another pause should follow.
        if (liste.Anzahl() >= 100 && beimStopp < 0) {
            beimStopp = liste.Anzahl();
            graph.Fertig = true;
        }
    });
    QVERIFY(!lauf.abgeschlossen);
    QCOMPARE(lauf.zeilen.size(), beimStopp);
    QCOMPARE(lauf.zeilen, alle.mid(0, beimStopp));
    QCOMPARE(liste.rowCount(), beimStopp);
    QCOMPARE(lauf.label, QString::number(beimStopp) + wort);
    if (!hamilton) {
        QCOMPARE(beimStopp, 100);
        QCOMPARE(pausen, 1);
    }
}

void TestSuchlauf::hamiltonGestopptVorDerErstenZeile() {
    // The stop click in a pause before the first find reports on the spot, then the
    // stopped search reports again when it has unwound. Neither may claim that no circuit
    // exists: the search never got that far. Run to its end, the same search does claim it.
    Graphzustand graph;
    BeispielSetzen(graph, QStringLiteral("Petersen-Graph"));
    Ergebnisliste liste;
    QStringList stoppLabels;
    const Suchlauf gestoppt = Suchen(graph, liste, true, false, -1, [&](const QString&) {
        // Only the first pause acts as the click. A later one while the stopped search unwinds
        // would add a second label and break the comparison with a single entry.
        if (graph.Fertig) {
            return;
        }
        graph.Fertig = true;
        // The last argument says the search was not completed. With true, the empty list would get
        // the line "kein Hamiltonkreis möglich" although the search had not finished.
        stoppLabels.append(SucheBerichten(liste, graph.Hamiltonmodus, false, false));
    });
    const QString nullKreise = QStringLiteral("0 Hamiltonkreise gefunden");
    QCOMPARE(stoppLabels, QStringList{nullKreise});
    QVERIFY(!gestoppt.abgeschlossen);
    QCOMPARE(gestoppt.zeilen, QStringList());
    QCOMPARE(gestoppt.label, nullKreise);

    const Suchlauf ganz = Suchen(graph, liste, true, false);
    // The message is a line of the list but not a result, so the label still counts 0.
    QCOMPARE(ganz.zeilen, QStringList{QStringLiteral("kein Hamiltonkreis möglich")});
    QCOMPARE(ganz.label, nullKreise);
}

void TestSuchlauf::neueSucheInDerPause() {
    // After the stop click the buttons are free again, so a new search can start inside the
    // stopped one's pause. The stopped one must then add nothing to the new search's lines
    // and report on them, in the mode switched to meanwhile.
    Graphzustand graph;
    BeispielSetzen(graph, QStringLiteral("Haus des Nikolaus 2"));
    Ergebnisliste liste;
    // The Hamilton search run alone gives the lines and label that both the inner and the outer
    // run are measured against.
    const Suchlauf hamilton = Suchen(graph, liste, true, false);
    QVERIFY(!hamilton.zeilen.isEmpty());

    Suchlauf innen;
    const Suchlauf aussen = Suchen(graph, liste, false, false, -1, [&](const QString&) {
        // The callback belongs to the outer Euler search only; the inner search is started without
        // one, so it cannot nest further.
        if (graph.Fertig) {
            return;
        }
        graph.Fertig = true;
        SucheBerichten(liste, graph.Hamiltonmodus, false, false);
        innen = Suchen(graph, liste, true, false);
    });
    // Equal lines also show that the hundred Euler circuits found before the pause were cleared
    // when the inner search began.
    QCOMPARE(innen.zeilen, hamilton.zeilen);
    QVERIFY(!aussen.abgeschlossen);
    QCOMPARE(aussen.zeilen, hamilton.zeilen);
    // The outer search began as Euler, yet its closing label must name Hamilton circuits, because
    // the list it reports on is now the inner search's.
    QCOMPARE(aussen.label, hamilton.label);
    QCOMPARE(liste.rowCount(), liste.Anzahl());
}

void TestSuchlauf::grenze_data() {
    QTest::addColumn<bool>("hamilton");
    QTest::addColumn<QString>("label");
    QTest::newRow("Euler K7") << false << QStringLiteral("mehr als 250000 Eulerkreise gefunden");
    QTest::newRow("Hamilton K10") << true
                                  << QStringLiteral("mehr als 250000 Hamiltonkreise gefunden");
}

void TestSuchlauf::grenze() {
    QFETCH(bool, hamilton);
    QFETCH(QString, label);
    Graphzustand graph;
    // In K7 every node has the even degree 6, so Euler circuits exist. K9 would be too small for
    // Hamilton: 8! = 40320 circuits from one node stay below the limit.
    const int n = hamilton ? 10 : 7; // K10 has 362880 circuits from one node
    QStringList kanten;
    for (int a = 1; a <= n; ++a) {
        for (int b = a + 1; b <= n; ++b) {
            kanten.append(KantenZeile(a, b));
        }
    }
    GraphSetzen(graph, n, kanten);
    Ergebnisliste liste;
    // SucheDurchfuehren is called without the Suchen helper, so mode and stop flag must be set
    // here first; a flag left raised would count as a stop request.
    graph.Hamiltonmodus = hamilton;
    graph.Fertig = false;
    const bool abgeschlossen = SucheDurchfuehren(graph, -1, false, liste, graph.Fertig, {});
    QVERIFY(graph.Fertig); // the search set it itself at the limit
    QVERIFY(!abgeschlossen);
    // The one line beyond the limit is what proves "mehr als": a list of exactly 250000 is
    // reported without those words, as the bericht table shows.
    QCOMPARE(liste.Anzahl(), Ergebnisgrenze + 1);
    QCOMPARE(liste.rowCount(), Ergebnisgrenze + 1);
    QCOMPARE(SucheBerichten(liste, hamilton, false, abgeschlossen), label);
    QCOMPARE(liste.Anzahl(), Ergebnisgrenze + 1);
}

// The message line is expected only for a completed Hamilton search with an empty list. A single
// line beginning with lower-case "kein" counts as a message, giving 0 in the label and no second
// message.
void TestSuchlauf::bericht_data() {
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<bool>("hamilton");
    QTest::addColumn<bool>("nurPfad");
    QTest::addColumn<bool>("abgeschlossen");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("meldezeile");

    const QStringList leer;
    const QStringList keinEuler{QStringLiteral("kein Eulerkreis möglich")};
    const QStringList keinKreis{QStringLiteral("kein Hamiltonkreis möglich")};
    const QString nullKreise = QStringLiteral("0 Hamiltonkreise gefunden");
    QTest::newRow("Euler leer") << leer << false << false << true
                                << QStringLiteral("0 Eulerkreise gefunden") << QString();
    QTest::newRow("Euler ungerade Knoten") << keinEuler << false << false << true
                                           << QStringLiteral("0 Eulerkreise gefunden") << QString();
    QTest::newRow("Euler gezählt") << QStringList{QStringLiteral("BA")} << false << false << true
                                   << QStringLiteral("1 Eulerkreise gefunden") << QString();
    QTest::newRow("Kreise leer") << leer << true << false << true << nullKreise
                                 << QStringLiteral("kein Hamiltonkreis möglich");
    QTest::newRow("Pfade leer") << leer << true << true << true
                                << QStringLiteral("0 Hamilton-Pfade gefunden")
                                << QStringLiteral("kein Hamilton-Pfad möglich");
    QTest::newRow("gestoppt leer") << leer << true << false << false << nullKreise << QString();
    QTest::newRow("Meldung nie doppelt")
        << keinKreis << true << false << true << nullKreise << QString();
    // An Euler message left in the list while the mode is now Hamilton is still recognised as a
    // message, so it is neither counted nor followed by another.
    QTest::newRow("Modus gewechselt")
        << keinEuler << true << false << true << nullKreise << QString();
    // Node letters are capitals, so KEIN is a real path through four nodes and must be counted; a
    // comparison ignoring case would lose it.
    QTest::newRow("kein nur klein geschrieben")
        << QStringList{QStringLiteral("KEIN")} << true << true << true
        << QStringLiteral("1 Hamilton-Pfade gefunden") << QString();
    // A message can only stand alone, so with two lines both are counted, whatever the first one
    // says.
    QTest::newRow("zwei Zeilen, eine mit kein")
        << QStringList{QStringLiteral("kein Eulerkreis möglich"), QStringLiteral("AB")} << false
        << false << true << QStringLiteral("2 Eulerkreise gefunden") << QString();
    QTest::newRow("250000") << QStringList(250000, QStringLiteral("AB")) << false << false << false
                            << QStringLiteral("250000 Eulerkreise gefunden") << QString();
    QTest::newRow("250001") << QStringList(250001, QStringLiteral("AB")) << true << true << false
                            << QStringLiteral("mehr als 250000 Hamilton-Pfade gefunden")
                            << QString();
}

void TestSuchlauf::bericht() {
    QFETCH(QStringList, zeilen);
    QFETCH(bool, hamilton);
    QFETCH(bool, nurPfad);
    QFETCH(bool, abgeschlossen);
    QFETCH(QString, label);
    QFETCH(QString, meldezeile);

    Ergebnisliste liste;
    for (const QString& z : zeilen) {
        liste.Anhaengen(z);
    }
    // SuchBericht must be asked before SucheBerichten, which appends the message line; afterwards
    // the list would no longer be empty and Meldezeile would come out empty.
    const Suchbericht b = SuchBericht(liste, hamilton, nurPfad, abgeschlossen);
    QCOMPARE(b.Labeltext, label);
    QCOMPARE(b.Meldezeile, meldezeile);

    QCOMPARE(SucheBerichten(liste, hamilton, nurPfad, abgeschlossen), label);
    QCOMPARE(liste.Anzahl(), zeilen.size() + (meldezeile.isEmpty() ? 0 : 1));
    // Anhaengen raises Anzahl but leaves rowCount at 0, since views do not know the lines yet.
    // Appending the message makes the rows known; without a message the report leaves them
    // unannounced.
    QCOMPARE(liste.rowCount(), meldezeile.isEmpty() ? 0 : liste.Anzahl());
    if (!meldezeile.isEmpty()) {
        QCOMPARE(liste.Zeile(liste.Anzahl() - 1), meldezeile);
    }
}

QTEST_GUILESS_MAIN(TestSuchlauf)
#include "tst_suchlauf.moc"
