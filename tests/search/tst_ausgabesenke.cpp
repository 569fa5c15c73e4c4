// Lines handed straight on: the same bytes, in the same order, with the same report as
// the kept list writes after the search, for every mode, the line limit, message lines
// and letters beyond ASCII (the unreadable ones as their codes); and a writer that fails
// stops the search.
#include "ausgabesenke.h"
#include "suchhilfe.h"

#include <QtTest>

namespace {

// The kept list written out as zyklomat-suche wrote it before: all lines, then the report.
QByteArray Gespeichert(Graphzustand& graph, bool hamilton, bool nurPfad, int auswahl) {
    Ergebnisliste liste;
    const Suchlauf lauf = Suchen(graph, liste, hamilton, nurPfad, auswahl);
    QByteArray aus;
    liste.AlsUtf8Schreiben(
        [&aus](const char* d, std::size_t n) {
            aus.append(d, static_cast<qsizetype>(n));
            return true;
        },
        0, liste.Anzahl());
    return aus + lauf.label.toUtf8() + '\n';
}

QByteArray Durchgereicht(Graphzustand& graph, bool hamilton, bool nurPfad, int auswahl,
                         int* stuecke = nullptr) {
    QByteArray aus;
    graph.Hamiltonmodus = hamilton;
    graph.Fertig = false;
    Ausgabesenke senke(
        [&](const char* d, std::size_t n) {
            aus.append(d, static_cast<qsizetype>(n));
            if (stuecke) {
                ++*stuecke;
            }
            return true;
        },
        graph.Fertig);
    const bool abgeschlossen =
        SucheDurchfuehren(graph, auswahl, nurPfad, senke, graph.Fertig, Pausenhaken());
    graph.Fertig = true;
    const Suchbericht bericht =
        SuchBericht(senke.Anzahl(), senke.NurMeldung(), hamilton, nurPfad, abgeschlossen);
    if (!bericht.Meldezeile.isEmpty()) {
        senke.Anhaengen(bericht.Meldezeile);
    }
    senke.Ausleeren();
    return aus + bericht.Labeltext.toUtf8() + '\n';
}

} // namespace

class AusgabesenkeTest : public QObject {
    Q_OBJECT
private slots:
    void wieDieGespeicherteListe_data();
    void wieDieGespeicherteListe();
    void buchstabenUeberAscii();
    void schreibfehlerHaeltDieSucheAn();
};

void AusgabesenkeTest::wieDieGespeicherteListe_data() {
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<int>("modus"); // 0 Euler, 1 Hamilton circuits, 2 Hamilton paths
    QTest::addColumn<int>("auswahl");
    QTest::newRow("Nikolaus, Euler") << "Haus des Nikolaus" << 0 << -1;
    QTest::newRow("K7, Euler bis zur Grenze") << "Vollständiger Graph K7" << 0 << -1;
    QTest::newRow("Königsberg: Meldezeile") << "Königsberger Brückengraph" << 0 << -1;
    QTest::newRow("Würfel, Hamilton von C") << "Würfel-Graph" << 1 << 2;
    QTest::newRow("Petersen: kein Hamiltonkreis") << "Petersen-Graph" << 1 << -1;
    QTest::newRow("Petersen, Pfade") << "Petersen-Graph" << 2 << -1;
}

void AusgabesenkeTest::wieDieGespeicherteListe() {
    QFETCH(QString, beispiel);
    QFETCH(int, modus);
    QFETCH(int, auswahl);
    Graphzustand graph;
    BeispielSetzen(graph, beispiel);
    int stuecke = 0;
    const QByteArray erwartet = Gespeichert(graph, modus > 0, modus == 2, auswahl);
    const QByteArray aus = Durchgereicht(graph, modus > 0, modus == 2, auswahl, &stuecke);
    QCOMPARE(aus.size(), erwartet.size());
    QVERIFY(aus == erwartet);
    // Large outputs go in pieces of bounded size, not in one block at the end.
    QVERIFY(stuecke >= erwartet.size() / 70000);
}

void AusgabesenkeTest::buchstabenUeberAscii() {
    // A ring of 100 nodes: its letters run past "~" into Latin-1, written as UTF-8; those
    // no one can read (nodes 63 to 95: DEL and the C1 controls) as their codes, "⟨127⟩".
    // The saved list keeps the letters themselves.
    Graphzustand graph;
    QStringList kanten;
    for (int i = 1; i <= 100; ++i) {
        kanten.append(KantenZeile(i, i % 100 + 1));
    }
    GraphSetzen(graph, 100, kanten);
    const QByteArray aus = Durchgereicht(graph, false, false, -1);
    const QByteArray gespeichert = Gespeichert(graph, false, false, -1);
    QCOMPARE(QString::fromUtf8(aus), LesbareBuchstaben(QString::fromUtf8(gespeichert)));
    const QString text = QString::fromUtf8(aus);
    QVERIFY(text.contains(QStringLiteral("~⟨127⟩⟨128⟩")));
    QVERIFY(text.contains(QStringLiteral("⟨159⟩\u00a0\u00a1"))); // nodes 95, 96, 97
    for (char16_t c = 0x7F; c <= 0x9F; ++c) {
        QVERIFY(!text.contains(QChar(c)));
    }
}

void AusgabesenkeTest::schreibfehlerHaeltDieSucheAn() {
    Graphzustand graph;
    BeispielSetzen(graph, QStringLiteral("Vollständiger Graph K7"));
    graph.Hamiltonmodus = false;
    graph.Fertig = false;
    int versuche = 0;
    Ausgabesenke senke(
        [&versuche](const char*, std::size_t) {
            ++versuche;
            return false;
        },
        graph.Fertig);
    const bool abgeschlossen =
        SucheDurchfuehren(graph, -1, false, senke, graph.Fertig, Pausenhaken());
    QVERIFY(!abgeschlossen);
    QVERIFY(graph.Fertig);
    // One refused piece is enough: the search stopped long before its limit.
    QCOMPARE(versuche, 1);
    QVERIFY(senke.Anzahl() < 10000);
    QVERIFY(!senke.Ausleeren());
    QCOMPARE(versuche, 1);
}

QTEST_GUILESS_MAIN(AusgabesenkeTest)
#include "tst_ausgabesenke.moc"
