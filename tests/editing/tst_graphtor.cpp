// The gate of graph changes without a window: while a run holds the graph nothing
// passes, however the change comes, nested runs included; a gesture begun before a
// run is taken back; every change that passes is one step and is reported once.
#include "graphabbild.h"
#include "graphtor.h"
#include "graphvorlage.h"
#include "kantenbearbeitung.h"
#include "mausbearbeitung.h"

#include <QtTest>

namespace {

constexpr int Breite = 458;
constexpr int Hoehe = 663;

bool KanteAE(Graphzustand& z) {
    KanteHinzufuegen(z, QStringLiteral("A"), QStringLiteral("E"));
    return true;
}

} // namespace

class GraphtorTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void haltSperrtJedenWeg();
    void gesteVorDemLaufWirdZurueckgenommen();
    void meldetJedeAenderungEinmal();

private:
    std::unique_ptr<Graphtor> tor;
    QList<bool> halte;
    const Graphzustand& z() const { return tor->Zustand(); }
};

void GraphtorTest::init() {
    tor = std::make_unique<Graphtor>();
    QVERIFY(tor->Aendern(Schrittart::Laden, [](Graphzustand& graph) {
        KnotenReihe(graph, 5, {QStringLiteral("A-B"), QStringLiteral("B-C")});
        graph.Zoom = 1.0;
        return true;
    }));
    halte.clear();
    tor->HaltGeaendert = [this](bool gehalten) { halte.append(gehalten); };
    tor->Neubeginn();
}

void GraphtorTest::haltSperrtJedenWeg() {
    QVERIFY(tor->Aendern(Schrittart::Bearbeitung, KanteAE));
    QCOMPARE(z().Kantenzahl(), 3);
    const Abbild vorher(z());
    {
        const Graphtor::Halt aussen(*tor);
        {
            // A search started in the pause of a stopped replay: still held after it ends.
            const Graphtor::Halt innen(*tor);
        }
        QVERIFY(tor->Gehalten());
        bool gelaufen = false;
        QVERIFY(!tor->Aendern(Schrittart::Laden, [&](Graphzustand&) {
            gelaufen = true;
            return true;
        }));
        QVERIFY(!gelaufen);
        QVERIFY(!tor->Rueckgaengig());
        bool gesehen = false;
        QVERIFY(!tor->GesteBeginnen([&](Graphzustand&) { gesehen = true; }));
        QVERIFY(!tor->Geste([&](Graphzustand&) { gesehen = true; }));
        QVERIFY(!gesehen);
        Vergleichen(z(), vorher);
    }
    QCOMPARE(halte, (QList<bool>{true, false}));
    QVERIFY(tor->Rueckgaengig());
    QCOMPARE(z().Kantenzahl(), 2);
    QVERIFY(tor->Wiederholen());
    Vergleichen(z(), vorher);
}

void GraphtorTest::gesteVorDemLaufWirdZurueckgenommen() {
    const Abbild vorher(z());
    const Bildpunkt b = Bildpunkte(z(), Breite, Hoehe)[2];
    QVERIFY(tor->GesteBeginnen([&](Graphzustand& graph) {
        MausGedrueckt(graph, Maustaste::Links, b.x, b.y, Breite, Hoehe);
    }));
    QVERIFY(tor->Geste(
        [&](Graphzustand& graph) { MausBewegt(graph, b.x + 40, b.y + 10, Breite, Hoehe); }));
    QVERIFY(z().Ziehen);
    QVERIFY(z().Punkte[2].x != vorher.punkte[2].x);
    {
        const Graphtor::Halt halt(*tor);
        // The node is back where it was, and the drag is over: moves and the release
        // do not reach the graph under the run.
        QVERIFY(!z().Ziehen);
        Vergleichen(z(), vorher);
        QVERIFY(!tor->Geste(
            [&](Graphzustand& graph) { MausBewegt(graph, b.x + 80, b.y, Breite, Hoehe); }));
        QVERIFY(!tor->Geste(
            [&](Graphzustand& graph) { MausLosgelassen(graph, b.x + 80, b.y, Breite, Hoehe); }));
        Vergleichen(z(), vorher);
    }
    QVERIFY(!tor->Historie().KannRueckgaengig());
}

void GraphtorTest::meldetJedeAenderungEinmal() {
    int meldungen = 0;
    bool zoom = false;
    tor->Geaendert = [&](bool zoomGesetzt) {
        ++meldungen;
        zoom = zoomGesetzt;
    };
    QVERIFY(tor->Aendern(Schrittart::Bearbeitung, KanteAE));
    QCOMPARE(meldungen, 1);
    QVERIFY(!zoom);
    // A change that failed records nothing and reports nothing.
    QVERIFY(!tor->Aendern(
        Schrittart::Laden, [](Graphzustand&) { return false; }, Herkunft{{}, QStringLiteral("X")}));
    QCOMPARE(meldungen, 1);
    QCOMPARE(tor->Historie().Schritte(), 1);
    QCOMPARE(tor->Historie().HerkunftJetzt().beispiel, QString());
    QVERIFY(tor->Aendern(
        Schrittart::Laden,
        [](Graphzustand& graph) {
            KnotenReihe(graph, 2);
            graph.Zoom = 1.0;
            return true;
        },
        Herkunft{{}, QStringLiteral("Zwei")}));
    QVERIFY(zoom);
    QCOMPARE(tor->Historie().HerkunftJetzt().beispiel, QStringLiteral("Zwei"));
    QVERIFY(tor->Rueckgaengig());
    QCOMPARE(meldungen, 3);
    QCOMPARE(tor->Historie().HerkunftJetzt().beispiel, QString());
}

QTEST_GUILESS_MAIN(GraphtorTest)
#include "tst_graphtor.moc"
