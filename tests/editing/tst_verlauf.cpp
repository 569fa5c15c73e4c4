// The undo history: every kind of graph change undone and redone exactly, the
// redo steps dropped by a new change, commands that change nothing, the bound of
// 100 steps, and whether the graph shown holds edits that are in no file.
#include "ansichtstransformation.h"
#include "beispiele.h"
#include "graphabbild.h"
#include "graphdatei.h"
#include "graphvorlage.h"
#include "kantenbearbeitung.h"
#include "knotenbearbeitung.h"
#include "mausbearbeitung.h"
#include "verlauf.h"

#include <QtTest>
#include <cstring>
#include <functional>

namespace {

constexpr int Breite = 458;
constexpr int Hoehe = 663;

using Befehl = std::function<void(Graphzustand&)>;

// Four nodes with three edges at zoom 1.5; entry 7 of the table, above the nodes,
// holds a value that a load or a deletion leaves alone and an undo must keep.
void Ausgangsgraph(Graphzustand& z) {
    KnotenReihe(z, 4, {QStringLiteral("A-B"), QStringLiteral("B-C"), QStringLiteral("A-D")});
    z.Punkte[7] = {0.3, -0.7};
    z.Zoom = 1.5;
}

// Runs the command and records it, as the window does around every handler.
void Ausfuehren(Verlauf& verlauf, Graphzustand& z, const Befehl& befehl,
                Schrittart art = Schrittart::Bearbeitung) {
    const Graphstand vorher = Graphstand::Von(z);
    befehl(z);
    verlauf.Aufzeichnen(vorher, Graphstand::Von(z), art);
}

void Rueckgaengig(Verlauf& verlauf, Graphzustand& z) {
    const Graphstand* stand = verlauf.Rueckgaengig();
    QVERIFY(stand);
    stand->Einsetzen(z);
}

void Wiederholen(Verlauf& verlauf, Graphzustand& z) {
    const Graphstand* stand = verlauf.Wiederholen();
    QVERIFY(stand);
    stand->Einsetzen(z);
}

void Ziehen(Graphzustand& z, int knoten, int dx, int dy) {
    const Bildpunkt p = Bildpunkte(z, Breite, Hoehe)[static_cast<std::size_t>(knoten)];
    MausGedrueckt(z, Maustaste::Links, p.x, p.y, Breite, Hoehe);
    MausBewegt(z, p.x + dx / 2, p.y + dy / 2, Breite, Hoehe);
    MausLosgelassen(z, p.x + dx, p.y + dy, Breite, Hoehe);
}

void KanteZiehen(Graphzustand& z, int von, int bis) {
    const Bildpunkt a = Bildpunkte(z, Breite, Hoehe)[static_cast<std::size_t>(von)];
    const Bildpunkt b = Bildpunkte(z, Breite, Hoehe)[static_cast<std::size_t>(bis)];
    MausGedrueckt(z, Maustaste::Rechts, a.x, a.y, Breite, Hoehe);
    MausBewegt(z, b.x, b.y, Breite, Hoehe);
    MausLosgelassen(z, b.x, b.y, Breite, Hoehe);
}

QByteArray Dateiinhalt() {
    return QByteArrayLiteral("A\t(1|1)\r\nB\t(-2.5|0)\r\nC\t(0|3)\r\n#\r\nB-C\r\nA-C\r\n#\r\n");
}

} // namespace

Q_DECLARE_METATYPE(Befehl)
Q_DECLARE_METATYPE(Schrittart)

class VerlaufTest : public QObject {
    Q_OBJECT
private slots:
    void jedeAenderung_data();
    void jedeAenderung();
    void kantenfolgeNachDemLoeschen();
    void neueAenderungVerwirftWiederholung();
    void unveraenderterGraphMachtKeinenSchritt();
    void grenze();
    void geaendert_data();
    void geaendert();
};

void VerlaufTest::jedeAenderung_data() {
    QTest::addColumn<Befehl>("befehl");
    QTest::addColumn<Schrittart>("art");
    const auto bearbeitung = Schrittart::Bearbeitung;
    QTest::newRow("add node") << Befehl([](Graphzustand& z) {
        KnotenHinzufuegen(z, QStringLiteral("1.125"), QStringLiteral("-2"));
    }) << bearbeitung;
    QTest::newRow("change node") << Befehl([](Graphzustand& z) {
        KnotenAendern(z, 1, QStringLiteral("0,333"), QStringLiteral("4"));
    }) << bearbeitung;
    QTest::newRow("delete node") << Befehl([](Graphzustand& z) { KnotenLoeschen(z, 0); })
                                 << bearbeitung;
    QTest::newRow("add edge") << Befehl([](Graphzustand& z) {
        KanteHinzufuegen(z, QStringLiteral("D"), QStringLiteral("C"));
    }) << bearbeitung;
    QTest::newRow("delete edge") << Befehl([](Graphzustand& z) { KanteLoeschen(z, 1); })
                                 << bearbeitung;
    QTest::newRow("drag node") << Befehl([](Graphzustand& z) { Ziehen(z, 2, 37, -11); })
                               << bearbeitung;
    QTest::newRow("draw edge") << Befehl([](Graphzustand& z) { KanteZiehen(z, 4, 2); })
                               << bearbeitung;
    QTest::newRow("clear") << Befehl([](Graphzustand& z) { GraphLeeren(z); }) << Schrittart::Leeren;
    QTest::newRow("load file") << Befehl([](Graphzustand& z) {
        GraphdateiUebernehmen(z, GraphdateiLesen(Dateiinhalt()));
    }) << Schrittart::Laden;
    QTest::newRow("load example") << Befehl([](Graphzustand& z) {
        QVERIFY(BeispielLaden(z, QStringLiteral("Petersen-Graph")));
    }) << Schrittart::Laden;
}

void VerlaufTest::jedeAenderung() {
    QFETCH(Befehl, befehl);
    QFETCH(Schrittart, art);
    Graphzustand z;
    Ausgangsgraph(z);
    Verlauf verlauf;
    const Abbild vorher(z);

    Ausfuehren(verlauf, z, befehl, art);
    const Abbild nachher(z);
    QVERIFY(nachher.knoten != vorher.knoten || nachher.kanten != vorher.kanten ||
            std::memcmp(nachher.punkte.data(), vorher.punkte.data(), sizeof(Punkttabelle)) != 0);
    QCOMPARE(verlauf.Schritte(), 1);

    // Twice there and back: a snapshot is not used up by being shown.
    for (int runde = 0; runde < 2; ++runde) {
        Rueckgaengig(verlauf, z);
        Vergleichen(z, vorher);
        QVERIFY(!verlauf.KannRueckgaengig());
        QVERIFY(verlauf.KannWiederholen());
        Wiederholen(verlauf, z);
        Vergleichen(z, nachher);
        QVERIFY(!verlauf.KannWiederholen());
    }
    QVERIFY(!verlauf.Wiederholen());
    QCOMPARE(InvariantenVerletzung(z, false), QString());
}

void VerlaufTest::kantenfolgeNachDemLoeschen() {
    // Deleting D renames "C-[" to "C-Z" and "C-Y" to "C-X" in place, which leaves them
    // out of sorted order; undoing a later step must bring back that very order.
    Graphzustand z;
    KnotenReihe(z, 27, {QStringLiteral("C-["), QStringLiteral("C-Y")});
    Verlauf verlauf;
    Ausfuehren(verlauf, z, [](Graphzustand& g) { KnotenLoeschen(g, 3); });
    const QStringList umbenannt = {QStringLiteral("C-Z"), QStringLiteral("C-X")};
    QCOMPARE(z.LKanten.Zeilen(), umbenannt);
    const Abbild geloescht(z);
    Ausfuehren(verlauf, z, [](Graphzustand& g) {
        KanteHinzufuegen(g, QStringLiteral("A"), QStringLiteral("B"));
    });

    Rueckgaengig(verlauf, z);
    Vergleichen(z, geloescht);
    Rueckgaengig(verlauf, z);
    Wiederholen(verlauf, z);
    Vergleichen(z, geloescht);
}

void VerlaufTest::neueAenderungVerwirftWiederholung() {
    Graphzustand z;
    Ausgangsgraph(z);
    Verlauf verlauf;
    const Abbild anfang(z);
    Ausfuehren(verlauf, z, [](Graphzustand& g) { KanteLoeschen(g, 0); });
    const Abbild ersterSchritt(z);
    Ausfuehren(verlauf, z, [](Graphzustand& g) { KnotenLoeschen(g, 2); });
    Ausfuehren(
        verlauf, z, [](Graphzustand& g) { GraphLeeren(g); }, Schrittart::Leeren);
    Rueckgaengig(verlauf, z);
    Rueckgaengig(verlauf, z);
    QCOMPARE(verlauf.Stelle(), 1);

    Ausfuehren(verlauf, z, [](Graphzustand& g) { Ziehen(g, 1, 20, 20); });
    const Abbild neu(z);
    QCOMPARE(verlauf.Schritte(), 2);
    QVERIFY(!verlauf.KannWiederholen());
    QVERIFY(!verlauf.Wiederholen());

    Rueckgaengig(verlauf, z);
    Vergleichen(z, ersterSchritt);
    Rueckgaengig(verlauf, z);
    Vergleichen(z, anfang);
    Wiederholen(verlauf, z);
    Wiederholen(verlauf, z);
    Vergleichen(z, neu);
}

void VerlaufTest::unveraenderterGraphMachtKeinenSchritt() {
    Graphzustand z;
    Ausgangsgraph(z);
    Verlauf verlauf;
    // An edge that is listed already, a field that is no number, a click on no line,
    // and a press and release beside every node.
    Ausfuehren(verlauf, z, [](Graphzustand& g) {
        KanteHinzufuegen(g, QStringLiteral("B"), QStringLiteral("A"));
        KnotenHinzufuegen(g, QStringLiteral("x"), QStringLiteral("1"));
        KnotenLoeschen(g, -1);
        MausGedrueckt(g, Maustaste::Links, 1, 1, Breite, Hoehe);
        MausLosgelassen(g, 3, 3, Breite, Hoehe);
    });
    QCOMPARE(verlauf.Schritte(), 0);
    QVERIFY(!verlauf.KannRueckgaengig());
    QVERIFY(!verlauf.Rueckgaengig());
    QVERIFY(!verlauf.Geaendert());
    // A snapshot without a graph, such as a gesture's that never began, records nothing.
    verlauf.Aufzeichnen(Graphstand{}, Graphstand::Von(z), Schrittart::Bearbeitung);
    QCOMPARE(verlauf.Schritte(), 0);
}

void VerlaufTest::grenze() {
    Graphzustand z;
    Ausgangsgraph(z);
    Verlauf verlauf;
    QCOMPARE(verlauf.Grenze(), 100);
    // 105 moves of node A; the five oldest steps are forgotten.
    QList<Abbild> staende;
    staende << Abbild(z);
    for (int i = 1; i <= 105; ++i) {
        Ausfuehren(verlauf, z, [i](Graphzustand& g) {
            KnotenAendern(g, 0, QString::number(i), QStringLiteral("0"));
        });
        staende << Abbild(z);
    }
    QCOMPARE(verlauf.Schritte(), 100);
    int zurueck = 0;
    while (verlauf.KannRueckgaengig()) {
        Rueckgaengig(verlauf, z);
        ++zurueck;
    }
    QCOMPARE(zurueck, 100);
    Vergleichen(z, staende.at(5));
    // The oldest graph still kept was edited, so it still counts as changed.
    QVERIFY(verlauf.Geaendert());
    while (verlauf.KannWiederholen()) {
        Wiederholen(verlauf, z);
    }
    Vergleichen(z, staende.last());
}

void VerlaufTest::geaendert_data() {
    // B an edit, L a load of another graph, G the same graph loaded again, C clearing,
    // S a save, U undo, R redo. The history starts at a loaded graph.
    QTest::addColumn<QString>("folge");
    QTest::addColumn<bool>("geaendert");
    const auto zeile = [](const char* folge, bool geaendert) {
        const QString text = QString::fromLatin1(folge);
        QTest::newRow(folge) << (text == QLatin1String("nothing") ? QString() : text) << geaendert;
    };
    zeile("nothing", false);
    zeile("B", true);
    zeile("BS", false);
    zeile("BU", false);
    zeile("BUR", true);
    zeile("BBSU", true);
    zeile("BBSUR", false);
    zeile("BL", false);
    zeile("BLU", true);
    zeile("BLUR", false);
    zeile("BLUG", false);
    zeile("BG", false);
    zeile("L", false);
    zeile("LC", false);
    zeile("BC", true);
    zeile("BSC", false);
    zeile("BCU", true);
    zeile("BSB", true);
    zeile("BSBU", false);
}

void VerlaufTest::geaendert() {
    QFETCH(QString, folge);
    QFETCH(bool, geaendert);
    Graphzustand z;
    Ausgangsgraph(z);
    Verlauf verlauf;
    int bearbeitung = 0;
    for (const QChar schritt : folge) {
        switch (schritt.toLatin1()) {
        case 'B':
            ++bearbeitung;
            Ausfuehren(verlauf, z, [bearbeitung](Graphzustand& g) {
                KnotenAendern(g, 0, QString::number(bearbeitung), QStringLiteral("9"));
            });
            break;
        case 'L':
            Ausfuehren(
                verlauf, z,
                [](Graphzustand& g) { GraphdateiUebernehmen(g, GraphdateiLesen(Dateiinhalt())); },
                Schrittart::Laden);
            break;
        case 'G':
            // The very graph shown comes again, from a file at the current zoom.
            Ausfuehren(
                verlauf, z,
                [](Graphzustand& g) {
                    g.LKnoten.Setzen(g.LKnoten.Zeilen());
                    g.LKanten.Setzen(g.LKanten.Zeilen());
                },
                Schrittart::Laden);
            break;
        case 'C':
            Ausfuehren(
                verlauf, z, [](Graphzustand& g) { GraphLeeren(g); }, Schrittart::Leeren);
            break;
        case 'S':
            verlauf.Gespeichert();
            break;
        case 'U':
            Rueckgaengig(verlauf, z);
            break;
        case 'R':
            Wiederholen(verlauf, z);
            break;
        }
    }
    QCOMPARE(verlauf.Geaendert(), geaendert);
}

QTEST_GUILESS_MAIN(VerlaufTest)
#include "tst_verlauf.moc"
