// Graphs of up to 63 nodes take the Hamilton walk whose node sets are one machine
// word and whose levels are calls; larger ones take the walk over a stack of frames.
// Both must be the same search: the same lines, the same pauses with the same label
// texts, and after a stop in any pause the same path, visited nodes and counts.
#include "aufzaehlung.h"
#include "suchhilfe.h"
#include "suchzustand.h"

#include <QObject>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Verlauf {
    std::vector<std::string> zeilen;
    QStringList pausen; // label text and lines so far at each pause
    bool fertig = false;
    int tiefe = 0;
    std::vector<int> weg;
    std::vector<int> besucht;
    int gefunden = 0;
    int aufrufe = 0;

    bool operator==(const Verlauf& b) const {
        return zeilen == b.zeilen && pausen == b.pausen && fertig == b.fertig && tiefe == b.tiefe &&
               weg == b.weg && besucht == b.besucht && gefunden == b.gefunden &&
               aufrufe == b.aufrufe;
    }
};

// One Hamilton search from the start node, stopped in pause number stoppBei (0: never).
// breit chooses the walk over frames, with node sets two words wide.
Verlauf Laufen(const Graphzustand& graph, int start, bool nurPfad, int stoppBei, bool breit) {
    Suchzustand z = SuchtabellenAufbauen(graph.Knotenzahl(), graph.LKanten.Zeilen());
    z.NurPfad = nurPfad;
    z.Startknoten = start;
    z.Besucht[static_cast<std::size_t>(start)] = 1;
    z.Weg[0] = start;
    Zeilenvektor senke;
    Verlauf v;
    bool fertig = false;
    const Pausenhaken pause = [&](const QString& text) {
        v.pausen.append(text + QLatin1Char('/') + QString::number(senke.Anzahl()));
        fertig = v.pausen.size() == stoppBei;
    };
    if (breit) {
        Aufzaehlungsteile::Hamilton<2>(z, start, senke, fertig, pause);
    } else {
        HamiltonWeg(z, start, senke, fertig, pause);
    }
    v.zeilen = senke.Zeilen;
    v.fertig = fertig;
    v.tiefe = z.Tiefe;
    v.weg.assign(z.Weg.begin(), z.Weg.begin() + std::max(z.Tiefe + 1, 0));
    v.besucht = z.Besucht;
    v.gefunden = z.Gefunden;
    v.aufrufe = z.Aufrufe;
    return v;
}

} // namespace

class TestWortbreite : public QObject {
    Q_OBJECT
private slots:
    void gleicheSuche_data();
    void gleicheSuche();
    void grenzeBeendet();
};

void TestWortbreite::gleicheSuche_data() {
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("nurPfad");
    QTest::addColumn<int>(
        "stopp"); // 0 never, 1 in the first pause, 2 in the middle one, 3 in the last
    const struct {
        const char* beispiel;
        int start;
        bool nurPfad;
        bool pausiert; // whether the search pauses at all: only then can it be stopped
    } faelle[] = {
        {"Petersen-Graph", 1, false, true},
        {"Petersen-Graph", 4, true, true},
        {"Königsweg auf 4x4-Brett", 1, true, true},
        {"Königsweg auf 4x4-Brett", 6, false, true},
        {"Springerzug auf 5x5-Brett", 1, false, true},
        {"Dodekaeder-Graph", 1, false, true},
        {"Haus des Nikolaus", 3, true, false},
    };
    for (const auto& f : faelle) {
        for (const int stopp : {0, 1, 2, 3}) {
            if (stopp != 0 && !f.pausiert) {
                continue;
            }
            QTest::addRow("%s von %c, %s, Stopp %d", f.beispiel, 'A' + f.start - 1,
                          f.nurPfad ? "Pfade" : "Kreise", stopp)
                << QString::fromUtf8(f.beispiel) << f.start << f.nurPfad << stopp;
        }
    }
}

void TestWortbreite::gleicheSuche() {
    QFETCH(QString, beispiel);
    QFETCH(int, start);
    QFETCH(bool, nurPfad);
    QFETCH(int, stopp);
    Graphzustand graph;
    BeispielSetzen(graph, beispiel);
    const int pausen = static_cast<int>(Laufen(graph, start, nurPfad, 0, true).pausen.size());
    const int stoppBei = std::vector<int>{0, 1, pausen / 2 + 1, pausen}[stopp];
    const Verlauf wort = Laufen(graph, start, nurPfad, stoppBei, false);
    const Verlauf breit = Laufen(graph, start, nurPfad, stoppBei, true);
    QVERIFY(pausen >= stoppBei);
    QCOMPARE(wort.fertig, stoppBei != 0);
    QCOMPARE(wort.zeilen.size(), breit.zeilen.size());
    QCOMPARE(wort.pausen, breit.pausen);
    QCOMPARE(wort.aufrufe, breit.aufrufe);
    QCOMPARE(wort.tiefe, breit.tiefe);
    QCOMPARE(wort.weg, breit.weg);
    QCOMPARE(wort.besucht, breit.besucht);
    QVERIFY(wort == breit);
}

void TestWortbreite::grenzeBeendet() {
    // K10 has 362880 circuits from A: the line limit ends both walks at the same line.
    QStringList kanten;
    for (int a = 1; a <= 10; ++a) {
        for (int b = a + 1; b <= 10; ++b) {
            kanten.append(KantenZeile(a, b));
        }
    }
    Graphzustand graph;
    GraphSetzen(graph, 10, kanten);
    const Verlauf wort = Laufen(graph, 1, false, 0, false);
    const Verlauf breit = Laufen(graph, 1, false, 0, true);
    QVERIFY(wort.fertig);
    QCOMPARE(static_cast<int>(wort.zeilen.size()), Ergebnisgrenze + 1);
    QVERIFY(wort == breit);
}

QTEST_GUILESS_MAIN(TestWortbreite)
#include "tst_wortbreite.moc"
