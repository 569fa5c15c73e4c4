// Deep and long searches as the window lives through them: a hundred searches,
// each started inside the pause of the one stopped before it, on a graph whose
// trails are 4900 edges long; and the pause an Euler search takes when it has gone
// a long way without finding a line.
#include "aufzaehlung.h"
#include "suchhilfe.h"
#include "suchzustand.h"

#include <QObject>
#include <QTest>

#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

// K_n without the perfect matching 1-2, 3-4, ...: every degree n - 2, so even for even n.
QStringList OhnePaarung(int n) {
    QStringList kanten;
    for (int a = 1; a <= n; ++a) {
        for (int b = a + 1; b <= n; ++b) {
            if (!(a % 2 == 1 && b == a + 1)) {
                kanten.append(KantenZeile(a, b));
            }
        }
    }
    return kanten;
}

// Two complete graphs on k nodes each (1..k and k+1..2k), joined by the edge 1 - (k+1).
QStringList ZweiCliquen(int k) {
    QStringList kanten;
    for (int seite = 0; seite < 2; ++seite) {
        for (int a = 1; a <= k; ++a) {
            for (int b = a + 1; b <= k; ++b) {
                kanten.append(KantenZeile(seite * k + a, seite * k + b));
            }
        }
    }
    kanten.append(KantenZeile(1, k + 1));
    return kanten;
}

// Whether the line walks the graph's edges: each once for an Euler trail, or each node
// once (and back to the start) for a Hamilton circuit.
bool Echt(const QString& zeile, const QStringList& kantenzeilen, int n, bool hamilton) {
    std::set<std::pair<int, int>> kanten;
    for (const QString& k : kantenzeilen) {
        const Kantenenden e = KantenEnden(k);
        kanten.insert({std::min(e.a, e.b), std::max(e.a, e.b)});
    }
    std::set<std::pair<int, int>> benutzt;
    std::set<int> knoten;
    for (int i = 1; i < zeile.size(); ++i) {
        const int a = zeile[i - 1].unicode() - 64;
        const int b = zeile[i].unicode() - 64;
        const std::pair<int, int> k{std::min(a, b), std::max(a, b)};
        if (kanten.count(k) == 0 || !benutzt.insert(k).second) {
            return false;
        }
        knoten.insert(a);
    }
    if (zeile.front() != zeile.back()) {
        return false;
    }
    return hamilton ? static_cast<int>(knoten.size()) == n && zeile.size() == n + 1
                    : benutzt.size() == kanten.size();
}

} // namespace

class TestSuchstapel : public QObject {
    Q_OBJECT
private slots:
    void verschachtelteGestoppteSuchen_data();
    void verschachtelteGestoppteSuchen();
    void leerlaufPauseErlaubtDenStopp();
    void leerlaufPausen_data();
    void leerlaufPausen();
};

void TestSuchstapel::verschachtelteGestoppteSuchen_data() {
    QTest::addColumn<bool>("hamilton");
    QTest::newRow("Euler, 4900 Kanten tief") << false;
    QTest::newRow("Hamilton") << true;
}

void TestSuchstapel::verschachtelteGestoppteSuchen() {
    // Each stop click is followed by a start click in the same pause, as fast double-clicks
    // on the search button do: every stopped search waits, with its whole path, until the
    // ones started inside it have ended. The path lives on the heap, so a hundred of them,
    // each 4900 levels deep, need no deep call stack.
    QFETCH(bool, hamilton);
    constexpr int Suchen = 100;
    Graphzustand graph;
    GraphSetzen(graph, 100, OhnePaarung(100));
    QCOMPARE(graph.Kantenzahl(), 4900);
    graph.Hamiltonmodus = hamilton;

    std::vector<std::unique_ptr<Ergebnisliste>> listen;
    std::vector<int> beimStopp(Suchen, -1);
    std::vector<int> danach(Suchen, -1);
    std::vector<int> zurueck; // the order in which the searches returned
    std::vector<bool> abgeschlossen(Suchen, true);
    std::function<void(int)> starten = [&](int i) {
        listen.push_back(std::make_unique<Ergebnisliste>());
        Ergebnisliste& liste = *listen.back();
        graph.Fertig = false;
        bool gestoppt = false;
        abgeschlossen[i] =
            SucheDurchfuehren(graph, -1, false, liste, graph.Fertig, [&, i](const QString&) {
                if (gestoppt) {
                    return;
                }
                gestoppt = true;
                beimStopp[i] = liste.Anzahl();
                graph.Fertig = true;
                if (i + 1 < Suchen) {
                    starten(i + 1);
                }
            });
        danach[i] = liste.Anzahl();
        zurueck.push_back(i);
    };
    starten(0);
    graph.Fertig = true;

    QCOMPARE(static_cast<int>(listen.size()), Suchen);
    QVERIFY(beimStopp[0] > 0);
    QVERIFY(Echt(listen[0]->Zeile(0), graph.LKanten.Zeilen(), 100, hamilton));
    for (int i = 0; i < Suchen; ++i) {
        QVERIFY(!abgeschlossen[i]);
        // Stopped in its first pause, it added nothing while it unwound ...
        QCOMPARE(danach[i], beimStopp[i]);
        // ... and it is the same search each time, so it stopped at the same line.
        QCOMPARE(danach[i], beimStopp[0]);
        QCOMPARE(Zeilen(*listen[static_cast<std::size_t>(i)]), Zeilen(*listen[0]));
        // The innermost returns first, the outermost last.
        QCOMPARE(zurueck[static_cast<std::size_t>(i)], Suchen - 1 - i);
    }
}

void TestSuchstapel::leerlaufPauseErlaubtDenStopp() {
    // From the later odd node (10) the first candidate is the joining edge to node 1: the
    // search then wanders through the first clique's trails for minutes and can never come
    // back. It pauses anyway, with the count so far, and a stop there ends it.
    Graphzustand graph;
    GraphSetzen(graph, 18, ZweiCliquen(9));
    Ergebnisliste liste;
    QStringList texte;
    const Suchlauf lauf = Suchen(graph, liste, false, false, -1, [&](const QString& text) {
        texte.append(text);
        graph.Fertig = true;
    });
    QCOMPARE(texte, QStringList{QStringLiteral("0")});
    QVERIFY(!lauf.abgeschlossen);
    QCOMPARE(lauf.zeilen, QStringList());
    QCOMPARE(lauf.label, QStringLiteral("0 Eulerkreise gefunden"));
}

void TestSuchstapel::leerlaufPausen_data() {
    QTest::addColumn<int>("stoppBei"); // the pause that stops the search, 0 for none
    QTest::newRow("nur Pausen") << 0;
    QTest::newRow("Stopp in der dritten") << 3;
}

void TestSuchstapel::leerlaufPausen() {
    // With a short idle stretch nearly every pause is an idle one. Pauses that stop
    // nothing change neither the lines nor their order; a stop in one ends the search
    // with the lines found so far, as at the hundredth line.
    QFETCH(int, stoppBei);
    Graphzustand graph;
    BeispielSetzen(graph, QStringLiteral("Haus des Nikolaus (doppelt)"));
    const auto vorbereitet = [&] {
        Suchzustand z = SuchtabellenAufbauen(graph.Knotenzahl(), graph.LKanten.Zeilen());
        z.Startknoten = EulerStartknoten(z);
        z.Weg[0] = z.Startknoten;
        return z;
    };
    Suchzustand ohneZ = vorbereitet();
    Zeilenvektor ohne;
    bool fertig = false;
    EulerWeg(ohneZ, ohneZ.Startknoten, ohne, fertig, {});
    QCOMPARE(ohne.Anzahl(), 6880);

    Suchzustand z = vorbereitet();
    z.Leerlauf = 5;
    Zeilenvektor mit;
    QStringList texte;
    EulerWeg(z, z.Startknoten, mit, fertig, [&](const QString& text) {
        QVERIFY(!fertig);
        QCOMPARE(text, QString::number(mit.Anzahl()));
        texte.append(text);
        fertig = texte.size() == stoppBei;
    });
    if (stoppBei == 0) {
        QVERIFY(!fertig);
        QCOMPARE(mit.Zeilen, ohne.Zeilen);
        QCOMPARE(z.Tiefe, -1);
        QVERIFY(texte.size() > 2 * ohne.Anzahl() / 100); // most of them idle ones
    } else {
        QCOMPARE(texte.size(), stoppBei);
        const int bisDahin = texte.last().toInt();
        QCOMPARE(mit.Anzahl(), bisDahin);
        QCOMPARE(mit.Zeilen,
                 std::vector<std::string>(ohne.Zeilen.begin(), ohne.Zeilen.begin() + bisDahin));
    }
}

QTEST_GUILESS_MAIN(TestSuchstapel)
#include "tst_suchstapel.moc"
