// The trace of a search against the search itself, on every example in all three
// modes and on random graphs: each "+" extends the path by one node along an edge
// (an unused one for Euler, to a node not on the path for Hamilton), each "-"
// removes the last node, and the "=" lines are the search's own lines in order.
// Also the bounds on steps and on bytes, a stop from inside a step, and the command's
// lines.
#include "suchhilfe.h"
#include "suchspur.h"

#include <QObject>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using Kante = std::pair<char, char>;

Kante Ordnen(char a, char b) {
    return a < b ? Kante{a, b} : Kante{b, a};
}

std::map<Kante, int> Kantenvielfachheit(const Graphzustand& graph) {
    std::map<Kante, int> kanten;
    for (const QString& z : graph.LKanten.Zeilen()) {
        const Kantenenden e = KantenEnden(z);
        ++kanten[Ordnen(static_cast<char>(64 + e.a), static_cast<char>(64 + e.b))];
    }
    return kanten;
}

// The plain search's first lines, at least `mindestens` of them where it has that many.
QStringList SuchzeilenBis(Graphzustand& graph, bool hamilton, bool nurPfad, int auswahl,
                          int mindestens) {
    Ergebnisliste liste;
    return Suchen(graph, liste, hamilton, nurPfad, auswahl,
                  [&](const QString&) {
                      if (liste.Anzahl() > mindestens) {
                          graph.Fertig = true;
                      }
                  })
        .zeilen;
}

// Walks the trace and checks every step against the path before it.
void SpurPruefen(Graphzustand& graph, bool hamilton, bool nurPfad, int auswahl, int grenze) {
    Spurbericht bericht;
    graph.Hamiltonmodus = hamilton;
    const std::vector<Spurschritt> spur =
        SpurAufzeichnen(graph, auswahl, nurPfad, grenze, &bericht);
    const std::map<Kante, int> kanten = Kantenvielfachheit(graph);
    std::map<Kante, int> benutzt;
    std::string pfad;
    QStringList gefunden;
    for (std::size_t i = 0; i < spur.size(); ++i) {
        const Spurschritt& s = spur[i];
        const QByteArray wo = QByteArray::number(static_cast<qulonglong>(i)) + ": " +
                              QByteArray::fromStdString(pfad) + " -> " +
                              QByteArray::fromStdString(s.Pfad);
        switch (s.Art) {
        case Suchschrittart::Hin: {
            QVERIFY2(s.Pfad.size() == pfad.size() + 1 && s.Pfad.compare(0, pfad.size(), pfad) == 0,
                     wo.constData());
            if (pfad.empty()) {
                QVERIFY2(i == 0, wo.constData()); // only the first step lays down the start
                break;
            }
            const char neu = s.Pfad.back();
            const Kante k = Ordnen(pfad.back(), neu);
            const auto da = kanten.find(k);
            QVERIFY2(da != kanten.end(), wo.constData());
            if (hamilton) {
                QVERIFY2(pfad.find(neu) == std::string::npos, wo.constData());
            } else {
                QVERIFY2(++benutzt[k] <= da->second, wo.constData());
            }
            break;
        }
        case Suchschrittart::Zurueck:
            QVERIFY2(!pfad.empty() && s.Pfad == pfad.substr(0, pfad.size() - 1) && !s.Pfad.empty(),
                     wo.constData());
            if (!hamilton) {
                --benutzt[Ordnen(s.Pfad.back(), pfad.back())];
            }
            break;
        case Suchschrittart::Gefunden: {
            QVERIFY2(s.Pfad == pfad, wo.constData());
            // The line is the path, a circuit closed by its start letter.
            const std::string zeile = hamilton && !nurPfad ? pfad + pfad.front() : pfad;
            QVERIFY2(s.Zeile == zeile, wo.constData());
            gefunden.append(QString::fromLatin1(s.Zeile.data(), static_cast<int>(s.Zeile.size())));
            break;
        }
        }
        pfad = s.Pfad;
    }
    QCOMPARE(bericht.Gefunden, gefunden.size());
    QCOMPARE(bericht.Abgeschnitten,
             static_cast<int>(spur.size()) == grenze && !bericht.Abgeschlossen);
    if (bericht.Abgeschlossen) {
        // A finished search has given back everything but the start node.
        QVERIFY(spur.empty() || pfad.size() == 1);
    }
    QStringList suche = SuchzeilenBis(graph, hamilton, nurPfad, auswahl, gefunden.size());
    if (!bericht.Meldung.isEmpty()) {
        QCOMPARE(suche, QStringList{bericht.Meldung});
        QVERIFY(spur.empty());
        return;
    }
    if (hamilton && suche.size() == 1 && suche.front().startsWith(QLatin1String("kein"))) {
        suche.clear(); // the report's line, not the search's
    }
    QVERIFY(suche.size() >= gefunden.size());
    if (bericht.Abgeschlossen) {
        QCOMPARE(suche.size(), gefunden.size());
    }
    QCOMPARE(suche.mid(0, gefunden.size()), gefunden);
}

// Random graphs: node count, edge count, self loops and repeated edges included.
void ZufallsgraphSetzen(Graphzustand& graph, quint32 saat, int n, int m) {
    QRandomGenerator zufall(saat);
    QStringList kanten;
    for (int i = 0; i < m; ++i) {
        const int a = zufall.bounded(1, n + 1);
        const int b = zufall.bounded(1, n + 1);
        kanten.append(KantenZeile(a, b));
    }
    GraphSetzen(graph, n, kanten);
}

} // namespace

class TestSuchspur : public QObject {
    Q_OBJECT
private slots:
    void beispiele_data();
    void beispiele();
    void zufallsgraphen_data();
    void zufallsgraphen();
    void breiteMengen();
    void schrittgrenze_data();
    void schrittgrenze();
    void bytegrenze();
    void haltInEinemSchritt_data();
    void haltInEinemSchritt();
    void zeilen();
};

void TestSuchspur::beispiele_data() {
    BeispieleInAllenModi();
}

void TestSuchspur::beispiele() {
    QFETCH(QString, beispiel);
    QFETCH(bool, hamilton);
    QFETCH(bool, nurPfad);
    Graphzustand graph;
    BeispielSetzen(graph, beispiel);
    // Enough steps for every small example to finish, and a cut for the large ones.
    SpurPruefen(graph, hamilton, nurPfad, -1, 60000);
}

void TestSuchspur::zufallsgraphen_data() {
    QTest::addColumn<quint32>("saat");
    QTest::addColumn<int>("knoten");
    QTest::addColumn<int>("kanten");
    QTest::addColumn<bool>("hamilton");
    QTest::addColumn<bool>("nurPfad");
    for (quint32 saat = 1; saat <= 40; ++saat) {
        const int n = 2 + static_cast<int>(saat % 7);
        const int m = n + static_cast<int>(saat % 5) * 2;
        const bool hamilton = saat % 3 != 0;
        QTest::newRow(qPrintable(QStringLiteral("Saat %1").arg(saat)))
            << saat << n << m << hamilton << (saat % 3 == 2);
    }
}

void TestSuchspur::zufallsgraphen() {
    QFETCH(quint32, saat);
    QFETCH(int, knoten);
    QFETCH(int, kanten);
    QFETCH(bool, hamilton);
    QFETCH(bool, nurPfad);
    Graphzustand graph;
    ZufallsgraphSetzen(graph, saat, knoten, kanten);
    SpurPruefen(graph, hamilton, nurPfad, static_cast<int>(saat % 3) - 1, 200000);
}

// Beyond 63 nodes the Hamilton walk keeps its node sets in several words: a ring of 70
// with a few chords.
void TestSuchspur::breiteMengen() {
    QStringList kanten;
    const int n = 70;
    for (int i = 1; i <= n; ++i) {
        kanten.append(KantenZeile(i, i % n + 1));
    }
    for (const auto& [a, b] : {std::pair{1, 35}, {10, 50}, {20, 69}}) {
        kanten.append(KantenZeile(a, b));
    }
    Graphzustand graph;
    GraphSetzen(graph, n, kanten);
    SpurPruefen(graph, true, false, -1, 100000);
    SpurPruefen(graph, true, true, 4, 100000);
}

void TestSuchspur::schrittgrenze_data() {
    QTest::addColumn<bool>("hamilton");
    QTest::addColumn<int>("vorGrenze"); // the bound, as steps fewer than the whole trace
    QTest::newRow("Euler eins vor dem Ende") << false << 1;
    QTest::newRow("Euler genau das Ende") << false << 0;
    QTest::newRow("Hamilton eins vor dem Ende") << true << 1;
    QTest::newRow("Hamilton genau das Ende") << true << 0;
    QTest::newRow("Euler nach 10 Schritten") << false << -10;
}

void TestSuchspur::schrittgrenze() {
    QFETCH(bool, hamilton);
    QFETCH(int, vorGrenze);
    Graphzustand graph;
    BeispielSetzen(graph, QStringLiteral("Haus des Nikolaus"));
    graph.Hamiltonmodus = hamilton;
    Spurbericht ganz;
    const auto alle = SpurAufzeichnen(graph, -1, false, Spurgrenze, &ganz);
    QVERIFY(ganz.Abgeschlossen && !ganz.Abgeschnitten);
    const int grenze = vorGrenze >= 0 ? static_cast<int>(alle.size()) - vorGrenze : -vorGrenze;
    Spurbericht b;
    const auto teil = SpurAufzeichnen(graph, -1, false, grenze, &b);
    QCOMPARE(static_cast<int>(teil.size()), grenze);
    QCOMPARE(b.Abgeschnitten, vorGrenze != 0);
    QCOMPARE(b.Abgeschlossen, vorGrenze == 0);
    for (int i = 0; i < grenze; ++i) {
        QCOMPARE(teil[static_cast<std::size_t>(i)].Pfad, alle[static_cast<std::size_t>(i)].Pfad);
    }
}

// Under a bound on bytes the text is the longest run of whole lines within it, and the
// report says that bound stopped the search and how many steps were written; tried for
// every bound over the last lines of the Würfel's trace, and for none at all.
void TestSuchspur::bytegrenze() {
    Graphzustand graph;
    BeispielSetzen(graph, QStringLiteral("Würfel-Graph"));
    graph.Hamiltonmodus = true;
    const auto Schreiben = [&](std::size_t bytegrenze, Spurbericht& bericht) {
        std::string text;
        bericht = SpurSchreiben(
            graph, -1, false,
            [&](const char* d, std::size_t l) {
                text.append(d, l);
                return true;
            },
            Spurgrenze, bytegrenze);
        return text;
    };
    Spurbericht ganz;
    const std::string alles = Schreiben(Spurbytegrenze, ganz);
    QVERIFY(ganz.Abgeschlossen && !ganz.Abgeschnitten && !ganz.ZuLang);
    QCOMPARE(ganz.Schritte, static_cast<int>(std::count(alles.begin(), alles.end(), '\n')));
    QVERIFY(alles.size() > 200);
    for (std::size_t grenze = alles.size() - 200; grenze <= alles.size() + 1; ++grenze) {
        Spurbericht b;
        const std::string teil = Schreiben(grenze, b);
        const std::string erwartet =
            grenze >= alles.size() ? alles : alles.substr(0, alles.rfind('\n', grenze - 1) + 1);
        QCOMPARE(teil, erwartet);
        QCOMPARE(b.Schritte, static_cast<int>(std::count(teil.begin(), teil.end(), '\n')));
        QCOMPARE(b.ZuLang, grenze < alles.size());
        QCOMPARE(b.Abgeschnitten, b.ZuLang);
        QCOMPARE(b.Abgeschlossen, !b.ZuLang);
    }
    Spurbericht nichts;
    QCOMPARE(Schreiben(0, nichts), std::string());
    QVERIFY(nichts.ZuLang && nichts.Schritte == 0 && nichts.Gefunden == 0);
    QCOMPARE(ZuLangMeldung(Spurbytegrenze, 8862),
             QStringLiteral("Die Verfolgung wurde nach 100 MB und 8862 Schritten abgeschnitten; "
                            "die Suche hielt dort an."));
}

// A watcher that stops the search in its k-th step sees no step after it, and the
// list holds exactly the lines the watcher saw.
void TestSuchspur::haltInEinemSchritt_data() {
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<bool>("hamilton");
    QTest::addColumn<int>("schritt");
    for (int k : {1, 2, 5, 11, 12, 13, 40, 230}) {
        QTest::newRow(qPrintable(QStringLiteral("Nikolaus Euler %1").arg(k)))
            << QStringLiteral("Haus des Nikolaus") << false << k;
        QTest::newRow(qPrintable(QStringLiteral("Würfel Hamilton %1").arg(k)))
            << QStringLiteral("Würfel-Graph") << true << k;
    }
}

void TestSuchspur::haltInEinemSchritt() {
    QFETCH(QString, beispiel);
    QFETCH(bool, hamilton);
    QFETCH(int, schritt);
    Graphzustand graph;
    BeispielSetzen(graph, beispiel);
    graph.Hamiltonmodus = hamilton;
    graph.Fertig = false;
    Ergebnisliste liste;
    int schritte = 0;
    int nachHalt = 0;
    QStringList gesehen;
    Verfolger verfolger([&](const Suchschritt& s) {
        if (graph.Fertig) {
            ++nachHalt;
        }
        ++schritte;
        if (s.Art == Suchschrittart::Gefunden) {
            gesehen.append(QString::fromLatin1(s.Zeile, s.Laenge));
        }
        if (schritte == schritt) {
            graph.Fertig = true;
        }
    });
    const bool ganz = SucheVerfolgen(graph, -1, false, liste, graph.Fertig, {}, verfolger);
    QVERIFY(!ganz);
    QCOMPARE(nachHalt, 0);
    QCOMPARE(schritte, schritt);
    QCOMPARE(Zeilen(liste), gesehen);
}

// The text of each kind of step.
void TestSuchspur::zeilen() {
    const int weg[] = {4, 1, 2};
    QCOMPARE(Spurzeile({Suchschrittart::Hin, weg, 2, nullptr, 0}), std::string("+ DAB"));
    QCOMPARE(Spurzeile({Suchschrittart::Zurueck, weg, 1, nullptr, 0}), std::string("- DA"));
    QCOMPARE(Spurzeile({Suchschrittart::Hin, weg, 0, nullptr, 0}), std::string("+ D"));
    QCOMPARE(Spurzeile({Suchschrittart::Gefunden, weg, 2, "DABD", 4}), std::string("= DABD"));
    // What the window says of a step names the letters of nodes 63 to 95 by their codes.
    const int spaet[] = {62, 63, 64};
    QCOMPARE(Schrittmeldung(3, {Suchschrittart::Hin, spaet, 1, nullptr, 0}, Suchschrittart::Hin,
                            true, false),
             QStringLiteral("Schritt 3: von ~ weiter nach ⟨127⟩"));
    QCOMPARE(Schrittmeldung(5, {Suchschrittart::Zurueck, spaet, 1, nullptr, 0}, Suchschrittart::Hin,
                            true, false),
             QStringLiteral("Schritt 5: Sackgasse bei ⟨128⟩, zurück nach ⟨127⟩"));
    QCOMPARE(Schrittmeldung(4, {Suchschrittart::Gefunden, spaet, 2, "~\x7f\x80", 3},
                            Suchschrittart::Hin, true, true),
             QStringLiteral("Schritt 4: Hamilton-Pfad gefunden: ~⟨127⟩⟨128⟩"));
}

QTEST_GUILESS_MAIN(TestSuchspur)
#include "tst_suchspur.moc"
