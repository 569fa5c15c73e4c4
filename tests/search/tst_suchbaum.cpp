// The search tree against the trace it is built from: one tree node per "+" step,
// the root the start node, each child one level below its parent, the found lines
// numbered in order at the nodes where their paths end, and every other leaf a
// dead end. Searches too large or without a step give a German reason instead.
#include "suchbaum.h"
#include "suchhilfe.h"

#include <QObject>
#include <QTest>

#include <algorithm>

class TestSuchbaum : public QObject {
    Q_OBJECT
private slots:
    void wieDieSpur_data();
    void wieDieSpur();
    void keinBaum_data();
    void keinBaum();
    void titel();
};

void TestSuchbaum::wieDieSpur_data() {
    BeispieleInAllenModi();
}

void TestSuchbaum::wieDieSpur() {
    QFETCH(QString, beispiel);
    QFETCH(bool, hamilton);
    QFETCH(bool, nurPfad);
    Graphzustand graph;
    BeispielSetzen(graph, beispiel);
    graph.Hamiltonmodus = hamilton;
    Spurbericht bericht;
    const std::vector<Spurschritt> spur =
        SpurAufzeichnen(graph, -1, nurPfad, Suchbaumgrenze, &bericht);
    QString meldung;
    const std::optional<Suchbaum> baum = SuchbaumErstellen(graph, -1, nurPfad, meldung);
    if (bericht.Abgeschnitten || spur.empty()) {
        QVERIFY(!baum);
        QVERIFY(!meldung.isEmpty());
        return;
    }
    QVERIFY(baum);
    const auto plus = std::count_if(spur.begin(), spur.end(), [](const Spurschritt& s) {
        return s.Art == Suchschrittart::Hin;
    });
    QCOMPARE(static_cast<long>(baum->Knoten.size()), static_cast<long>(plus));
    QCOMPARE(baum->Funde, bericht.Gefunden);
    QCOMPARE(baum->Schritte, static_cast<int>(spur.size()));
    // Each + step is a node whose path from the root spells the step's path.
    std::size_t knoten = 0;
    int fund = 0;
    for (const Spurschritt& s : spur) {
        if (s.Art == Suchschrittart::Gefunden) {
            ++fund;
            continue;
        }
        if (s.Art != Suchschrittart::Hin) {
            continue;
        }
        std::string pfad;
        for (int i = static_cast<int>(knoten); i >= 0;
             i = baum->Knoten[static_cast<std::size_t>(i)].Eltern) {
            pfad.insert(pfad.begin(), baum->Knoten[static_cast<std::size_t>(i)].Buchstabe);
        }
        QCOMPARE(pfad, s.Pfad);
        QCOMPARE(baum->Knoten[knoten].Tiefe, static_cast<int>(s.Pfad.size()) - 1);
        ++knoten;
    }
    QCOMPARE(fund, baum->Funde);
    // Found lines numbered 1, 2, ... in the order of the tree; the others' leaves are dead ends.
    int naechste = 1;
    for (const Baumknoten& k : baum->Knoten) {
        if (k.Fund > 0) {
            QCOMPARE(k.Fund, naechste++);
            QVERIFY(k.Kinder.empty());
        }
        for (const int kind : k.Kinder) {
            QCOMPARE(baum->Knoten[static_cast<std::size_t>(kind)].Tiefe, k.Tiefe + 1);
        }
    }
    QCOMPARE(naechste - 1, baum->Funde);
    QCOMPARE(baum->Knoten.front().Eltern, -1);
}

void TestSuchbaum::keinBaum_data() {
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<QString>("anfang");
    QTest::newRow("zu groß") << "Vollständiger Graph K5"
                             << "Die Suche braucht mehr als 2000 Schritte";
    QTest::newRow("kein Eulerkreis") << "Königsberger Brückengraph"
                                     << "Die Suche macht keinen Schritt: kein Eulerkreis möglich.";
}

void TestSuchbaum::keinBaum() {
    QFETCH(QString, beispiel);
    QFETCH(QString, anfang);
    Graphzustand graph;
    BeispielSetzen(graph, beispiel);
    graph.Hamiltonmodus = false;
    QString meldung;
    QVERIFY(!SuchbaumErstellen(graph, -1, false, meldung));
    QVERIFY2(meldung.startsWith(anfang), qPrintable(meldung));
}

void TestSuchbaum::titel() {
    Graphzustand graph;
    BeispielSetzen(graph, QStringLiteral("Haus des Nikolaus"));
    graph.Hamiltonmodus = false;
    QString meldung;
    const std::optional<Suchbaum> baum = SuchbaumErstellen(graph, -1, false, meldung);
    QVERIFY(baum);
    QCOMPARE(baum->Funde, 44);
    QCOMPARE(Suchbaumtitel(*baum, QStringLiteral("Haus des Nikolaus"), false, false),
             QStringLiteral("Suchbaum „Haus des Nikolaus“\nEulerkreise ab D: 44 gefunden in "
                            "%1 Schritten")
                 .arg(baum->Schritte));
}

QTEST_GUILESS_MAIN(TestSuchbaum)
#include "tst_suchbaum.moc"
