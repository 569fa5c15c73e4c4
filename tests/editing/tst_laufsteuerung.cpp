// The runs on the graph without a window: the nesting bound counts only stopped runs,
// every run holds the graph and names what it does, the result list knows when it is
// out of date and when it is its graph's whole total, and a watched search's pace
// stays within its bounds.
#include "graphvorlage.h"
#include "kantenbearbeitung.h"
#include "laufsteuerung.h"

#include <QtTest>

class LaufsteuerungTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void stapelUndGrenze();
    void veraltet_data();
    void veraltet();
    void ganzGelistet_data();
    void ganzGelistet();
    void takt();

private:
    std::unique_ptr<Graphtor> tor;
    std::unique_ptr<Laufsteuerung> laeufe;
};

void LaufsteuerungTest::init() {
    tor = std::make_unique<Graphtor>();
    laeufe = std::make_unique<Laufsteuerung>(*tor);
    QVERIFY(tor->Aendern(Schrittart::Laden, [](Graphzustand& graph) {
        KnotenReihe(graph, 4, {QStringLiteral("A-B"), QStringLiteral("B-C")});
        graph.Zoom = 1.0;
        return true;
    }));
}

void LaufsteuerungTest::stapelUndGrenze() {
    QStringList titel;
    laeufe->LaeufeGeaendert = [&] { titel.append(laeufe->Taetigkeit()); };
    {
        std::vector<std::unique_ptr<Laufsteuerung::Lauf>> stapel;
        for (int i = 0; i < Laufsteuerung::GrenzeVerschachtelt; ++i) {
            stapel.push_back(
                std::make_unique<Laufsteuerung::Lauf>(*laeufe, QStringLiteral("Lauf %1").arg(i)));
            QVERIFY(tor->Gehalten());
            // A run that still goes does not count against the bound: its stop comes first.
            tor->Fertig() = false;
            QVERIFY(!laeufe->ZuTiefVerschachtelt());
            tor->Fertig() = true;
            QCOMPARE(laeufe->ZuTiefVerschachtelt(), i + 1 == Laufsteuerung::GrenzeVerschachtelt);
        }
        QCOMPARE(laeufe->Laufende(), Laufsteuerung::GrenzeVerschachtelt);
        QCOMPARE(laeufe->Taetigkeit(), QStringLiteral("Lauf 7"));
        stapel.pop_back();
        QVERIFY(!laeufe->ZuTiefVerschachtelt());
        QCOMPARE(laeufe->Taetigkeit(), QStringLiteral("Lauf 6"));
    }
    QVERIFY(!tor->Gehalten());
    QCOMPARE(laeufe->Laufende(), 0);
    QCOMPARE(laeufe->Taetigkeit(), QString());
    // Each start and each end is heard once, with what runs afterwards.
    QCOMPARE(titel.size(), 2 * Laufsteuerung::GrenzeVerschachtelt);
    QCOMPARE(titel.first(), QStringLiteral("Lauf 0"));
    QCOMPARE(titel.last(), QString());
}

void LaufsteuerungTest::veraltet_data() {
    QTest::addColumn<int>("aenderung");
    QTest::addColumn<bool>("veraltet");
    QTest::newRow("nichts") << 0 << false;
    QTest::newRow("Knoten verschoben") << 1 << false;
    QTest::newRow("Zoom") << 2 << false;
    QTest::newRow("Kante dazu") << 3 << true;
    QTest::newRow("Knoten dazu") << 4 << true;
}

void LaufsteuerungTest::veraltet() {
    QFETCH(int, aenderung);
    QFETCH(bool, veraltet);
    QVERIFY(!laeufe->ListeVeraltet()); // no list, nothing out of date
    laeufe->ListeBegonnen(false, -1);
    tor->Aendern(Schrittart::Bearbeitung, [&](Graphzustand& graph) {
        switch (aenderung) {
        case 1:
            graph.Punkte[2].x += 1.0;
            break;
        case 2:
            graph.Zoom = 2.0;
            break;
        case 3:
            KanteHinzufuegen(graph, QStringLiteral("C"), QStringLiteral("D"));
            break;
        case 4:
            KnotenReihe(graph, 5, {QStringLiteral("A-B"), QStringLiteral("B-C")});
            break;
        default:
            break;
        }
        return true;
    });
    QCOMPARE(laeufe->ListeVeraltet(), veraltet);
    laeufe->ListeVergessen();
    QVERIFY(!laeufe->ListeVeraltet());
}

void LaufsteuerungTest::ganzGelistet_data() {
    QTest::addColumn<bool>("hamilton");
    QTest::addColumn<bool>("nurPfad");
    QTest::addColumn<int>("auswahl");
    QTest::addColumn<bool>("zuEnde");
    QTest::addColumn<bool>("frageHamilton");
    QTest::addColumn<bool>("frageNurPfad");
    QTest::addColumn<int>("frageAuswahl");
    QTest::addColumn<bool>("bekannt");
    // Euler trails start at the odd nodes whatever is selected.
    QTest::newRow("Euler, anderer Start")
        << false << false << 2 << true << false << false << 0 << true;
    QTest::newRow("gestoppt") << false << false << -1 << false << false << false << -1 << false;
    QTest::newRow("anderer Modus") << false << false << -1 << true << true << false << -1 << false;
    QTest::newRow("Hamilton, gleicher Start")
        << true << false << 1 << true << true << false << 1 << true;
    // No selection starts at the first node, as choosing it would.
    QTest::newRow("Hamilton, keine Auswahl ist A")
        << true << false << -1 << true << true << false << 0 << true;
    QTest::newRow("Hamilton, Auswahl hinter dem Ende ist A")
        << true << false << 9 << true << true << false << 0 << true;
    QTest::newRow("Hamilton, anderer Start")
        << true << false << 1 << true << true << false << 2 << false;
    QTest::newRow("Kreise statt Pfade") << true << true << 1 << true << true << false << 1 << false;
}

void LaufsteuerungTest::ganzGelistet() {
    QFETCH(bool, hamilton);
    QFETCH(bool, nurPfad);
    QFETCH(int, auswahl);
    QFETCH(bool, zuEnde);
    QFETCH(bool, frageHamilton);
    QFETCH(bool, frageNurPfad);
    QFETCH(int, frageAuswahl);
    QFETCH(bool, bekannt);
    tor->ModusSetzen(hamilton);
    laeufe->ListeBegonnen(nurPfad, auswahl);
    QCOMPARE(laeufe->Herkunft()->hamilton, hamilton);
    laeufe->ListeBeendet(zuEnde ? std::optional<int>(5) : std::nullopt);
    QCOMPARE(laeufe->GanzGelistet(frageHamilton, frageNurPfad, frageAuswahl),
             bekannt ? std::optional<int>(5) : std::nullopt);
}

void LaufsteuerungTest::takt() {
    using T = Laufsteuerung::Verfolgungstakt;
    QCOMPARE(laeufe->Takt().Wartezeit, T::Anfang);
    QCOMPARE(laeufe->TaktAendern(true), 200);
    for (int i = 0; i < 10; ++i) {
        laeufe->TaktAendern(true);
    }
    QCOMPARE(laeufe->Takt().Wartezeit, T::Kuerzeste);
    for (int i = 0; i < 10; ++i) {
        laeufe->TaktAendern(false);
    }
    QCOMPARE(laeufe->Takt().Wartezeit, T::Laengste);

    // The right arrow steps only while paused, and each step is taken once.
    QVERIFY(!laeufe->EinzelschrittVerlangen());
    QVERIFY(!laeufe->EinzelschrittNehmen());
    laeufe->AnhaltenUmschalten();
    QVERIFY(laeufe->EinzelschrittVerlangen());
    QVERIFY(laeufe->EinzelschrittNehmen());
    QVERIFY(!laeufe->EinzelschrittNehmen());
    // A new watched search goes, neither paused nor with a step pending, at the pace set.
    laeufe->EinzelschrittVerlangen();
    laeufe->VerfolgungBeginnen();
    QVERIFY(!laeufe->Takt().Angehalten);
    QVERIFY(!laeufe->EinzelschrittNehmen());
    QCOMPARE(laeufe->Takt().Wartezeit, T::Laengste);
    QCOMPARE(laeufe->Verfolgungen(), 1);
    laeufe->VerfolgungBeendet();
    QCOMPARE(laeufe->Verfolgungen(), 0);
}

QTEST_GUILESS_MAIN(LaufsteuerungTest)
#include "tst_laufsteuerung.moc"
