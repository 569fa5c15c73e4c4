// The search button in the real window: a whole search, the buttons held back
// while it runs, and every way of stopping it (the button, a double-click on the
// result list, closing the window), including a search started inside a stopped one,
// and the bound on runs started inside stopped ones.
#include "animationsansicht.h"
#include "fensterhilfe.h"
#include "fensterteile.h"
#include "graphdatei.h"
#include "textformen.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

class FensterSucheTest : public QObject, public Fensterhilfe {
    Q_OBJECT
private slots:
    void init() { FensterOeffnen(); }
    void cleanup() { FensterSchliessen(); }
    void ganzeSuche_data();
    void ganzeSuche();
    void knoepfeWaehrendDerSuche();
    void stoppklick();
    void doppelklickStoppt();
    void schliessenStoppt();
    void hamiltonVorDemErstenFundGestoppt();
    void moduswechselWaehrendDerSuche();
    void neueSucheInDerPauseEinerGestoppten();
    void stoppOhneFund();
    void verschachtelungIstBegrenzt_data();
    void verschachtelungIstBegrenzt();
    void rechterDoppelklickStopptNicht();

private:
    QStringList Zeilen() const;
};

QStringList FensterSucheTest::Zeilen() const {
    QStringList zeilen;
    for (int i = 0; i < feuler->Ergebnisse().Anzahl(); ++i) {
        zeilen.append(feuler->Ergebnisse().Zeile(i));
    }
    return zeilen;
}

void FensterSucheTest::ganzeSuche_data() {
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<bool>("hamilton");
    QTest::addColumn<bool>("pfad");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<QString>("erste");
    QTest::addColumn<QString>("label");
    QTest::newRow("Nikolaus, Euler") << "Haus des Nikolaus" << false << false << 44 << "DABCDBECA"
                                     << "44 Eulerkreise gefunden";
    QTest::newRow("Königsberg, no Euler trail")
        << "Königsberger Brückengraph" << false << false << 1 << "kein Eulerkreis möglich"
        << "0 Eulerkreise gefunden";
    QTest::newRow("cube, circuits") << "Würfel-Graph" << true << false << 12 << "ABDCGHFEA"
                                    << "12 Hamiltonkreise gefunden";
    QTest::newRow("cube, paths") << "Würfel-Graph" << true << true << 18 << "ABDCGEFH"
                                 << "18 Hamilton-Pfade gefunden";
    QTest::newRow("Petersen, no circuit")
        << "Petersen-Graph" << true << false << 1 << "kein Hamiltonkreis möglich"
        << "0 Hamiltonkreise gefunden";
    QTest::newRow("K7 to the limit") << "Vollständiger Graph K7" << false << false << 250001
                                     << QString() << "mehr als 250000 Eulerkreise gefunden";
}

void FensterSucheTest::ganzeSuche() {
    QFETCH(QString, beispiel);
    QFETCH(bool, hamilton);
    QFETCH(bool, pfad);
    QFETCH(int, anzahl);
    QFETCH(QString, erste);
    QFETCH(QString, label);
    Laden(beispiel);
    if (hamilton) {
        Teile(feuler).R1Hamilton->click();
        Teile(feuler).CB_Pfad->setChecked(pfad);
    }
    QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
    QCOMPARE(feuler->Ergebnisse().Anzahl(), anzahl);
    QCOMPARE(Teile(feuler).Liste_E->model()->rowCount(), anzahl);
    if (!erste.isEmpty()) {
        QCOMPARE(feuler->Ergebnisse().Zeile(0), erste);
    }
    QCOMPARE(Teile(feuler).Label1->text(), label);
    QVERIFY(feuler->Zustand().Fertig);
    QCOMPARE(Teile(feuler).B_Suchen->text(), hamilton ? QStringLiteral("Hamiltonkreis suchen")
                                                      : QStringLiteral("Eulerkreis suchen"));
    QVERIFY(Teile(feuler).B_Knoten->isEnabled());
    QVERIFY(Teile(feuler).B_Anzeige->isEnabled());
    QVERIFY(Teile(feuler).Liste->isEnabled());
}

void FensterSucheTest::knoepfeWaehrendDerSuche() {
    Laden(QStringLiteral("Vollständiger Graph K7"));
    QList<bool> frei;
    QString beschriftung;
    InDerPause([&] {
        for (QWidget* w :
             {static_cast<QWidget*>(Teile(feuler).B_Knoten),
              static_cast<QWidget*>(Teile(feuler).B_Loeschen),
              static_cast<QWidget*>(Teile(feuler).B_Kante),
              static_cast<QWidget*>(Teile(feuler).B_KanteLoeschen),
              static_cast<QWidget*>(Teile(feuler).B_Anzeige),
              static_cast<QWidget*>(Teile(feuler).B_Aendern),
              static_cast<QWidget*>(Teile(feuler).Liste), static_cast<QWidget*>(Teile(feuler).S2),
              static_cast<QWidget*>(Teile(feuler).S4),
              static_cast<QWidget*>(Teile(feuler).B_Suchen),
              static_cast<QWidget*>(Teile(feuler).S1),
              static_cast<QWidget*>(Teile(feuler).Liste_E)}) {
            frei.append(w->isEnabled());
        }
        beschriftung = Teile(feuler).B_Suchen->text();
        Teile(feuler).B_Suchen->click();
    });
    QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
    const QList<bool> erwartet = {false, false, false, false, false, false,
                                  false, false, false, true,  true,  true};
    QCOMPARE(frei, erwartet);
    QCOMPARE(beschriftung, QStringLiteral("Suche stoppen"));
    QVERIFY(Teile(feuler).Liste->isEnabled());
    QVERIFY(Teile(feuler).S2->isEnabled());
}

void FensterSucheTest::stoppklick() {
    Laden(QStringLiteral("Vollständiger Graph K7"));
    QString labelInDerPause;
    InDerPause([&] {
        labelInDerPause = Teile(feuler).Label1->text();
        QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
        // The stop click shows the idle state before the search has unwound.
        QCOMPARE(Teile(feuler).B_Suchen->text(), QStringLiteral("Eulerkreis suchen"));
        QVERIFY(Teile(feuler).B_Knoten->isEnabled());
    });
    QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
    QCOMPARE(labelInDerPause, QStringLiteral("100"));
    QCOMPARE(feuler->Ergebnisse().Anzahl(), 100);
    QCOMPARE(Teile(feuler).Label1->text(), QStringLiteral("100 Eulerkreise gefunden"));
    QVERIFY(feuler->Zustand().Fertig);
}

void FensterSucheTest::doppelklickStoppt() {
    Laden(QStringLiteral("Vollständiger Graph K7"));
    InDerPause([&] {
        QTest::mouseDClick(Teile(feuler).Liste_E->viewport(), Qt::LeftButton, {}, QPoint(20, 5));
    });
    QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
    QCOMPARE(feuler->Ergebnisse().Anzahl(), 100);
    QCOMPARE(Teile(feuler).Label1->text(), QStringLiteral("100 Eulerkreise gefunden"));
    QCOMPARE(Teile(feuler).B_Anzeige->text(), QStringLiteral("Eulerkreis anzeigen"));
    QVERIFY(feuler->Zustand().Fertig);
}

void FensterSucheTest::schliessenStoppt() {
    Laden(QStringLiteral("Vollständiger Graph K7"));
    InDerPause([&] { feuler->close(); });
    QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
    QVERIFY(!feuler->isVisible());
    QCOMPARE(feuler->Ergebnisse().Anzahl(), 100);
    QVERIFY(feuler->Zustand().Fertig);
}

void FensterSucheTest::hamiltonVorDemErstenFundGestoppt() {
    // Mended: a stopped search has not shown that no circuit exists.
    Laden(QStringLiteral("Springerzug auf 5x5-Brett"));
    Teile(feuler).R1Hamilton->click();
    InDerPause([&] { Teile(feuler).B_Suchen->click(); });
    QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
    QCOMPARE(feuler->Ergebnisse().Anzahl(), 0);
    QCOMPARE(Teile(feuler).Label1->text(), QStringLiteral("0 Hamiltonkreise gefunden"));
}

void FensterSucheTest::moduswechselWaehrendDerSuche() {
    Laden(QStringLiteral("Vollständiger Graph K7"));
    QString beschriftung;
    InDerPause([&] {
        Teile(feuler).R1Hamilton->click();
        beschriftung = Teile(feuler).B_Suchen->text();
        Teile(feuler).B_Suchen->click();
    });
    QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
    QCOMPARE(beschriftung, QStringLiteral("Hamiltonkreis suchen"));
    QCOMPARE(Teile(feuler).B_Suchen->text(), QStringLiteral("Hamiltonkreis suchen"));
    // The Euler lines found so far, reported in the wording of the mode now in force.
    QCOMPARE(feuler->Ergebnisse().Anzahl(), 100);
    QCOMPARE(Teile(feuler).Label1->text(), QStringLiteral("100 Hamiltonkreise gefunden"));
}

void FensterSucheTest::neueSucheInDerPauseEinerGestoppten() {
    Laden(QStringLiteral("Dodekaeder-Graph"));
    Teile(feuler).R1Hamilton->click();
    InDerPause([&] {
        Teile(feuler).B_Suchen->click(); // stop
        Teile(feuler).B_Suchen->click(); // and start anew, inside the stopped search's pause
    });
    QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
    QCOMPARE(feuler->Ergebnisse().Anzahl(), 60);
    QCOMPARE(feuler->Ergebnisse().Zeile(0), QStringLiteral("ABCEDINSRQPTOJKFLGMHA"));
    QCOMPARE(Teile(feuler).Label1->text(), QStringLiteral("60 Hamiltonkreise gefunden"));
    QVERIFY(feuler->Zustand().Fertig);
    QVERIFY(Teile(feuler).Liste->isEnabled());
    QCOMPARE(Teile(feuler).B_Suchen->text(), QStringLiteral("Hamiltonkreis suchen"));
}

void FensterSucheTest::stoppOhneFund() {
    // Two complete graphs on nine nodes, joined by the edge A-J. From J the search first
    // crosses to A and then wanders through the first graph's trails for minutes without a
    // line; it pauses anyway, shows the count so far, and the stop click ends it there.
    QByteArray datei;
    for (int i = 1; i <= 18; ++i) {
        datei += KnotenZeile(i, i <= 9 ? -2 : 2, (i - 1) % 9 - 4).toLatin1() + "\r\n";
    }
    datei += "#\r\n";
    for (int seite = 0; seite < 2; ++seite) {
        for (int a = 1; a <= 9; ++a) {
            for (int b = a + 1; b <= 9; ++b) {
                datei += KantenZeile(seite * 9 + a, seite * 9 + b).toLatin1() + "\r\n";
            }
        }
    }
    datei += "A-J\r\n#\r\n";
    QTemporaryDir ordner;
    QFile graph(ordner.filePath(QStringLiteral("zwei-k9.egr")));
    QVERIFY(graph.open(QIODevice::WriteOnly) && graph.write(datei) == datei.size());
    graph.close();
    feuler->DateiOeffnen(graph.fileName());
    QCOMPARE(feuler->Zustand().Knotenzahl(), 18);

    QString labelInDerPause;
    InDerPause([&] {
        labelInDerPause = Teile(feuler).Label1->text();
        QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
    });
    QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
    QCOMPARE(labelInDerPause, QStringLiteral("0"));
    QCOMPARE(feuler->Ergebnisse().Anzahl(), 0);
    QCOMPARE(Teile(feuler).Label1->text(), QStringLiteral("0 Eulerkreise gefunden"));
    QCOMPARE(Teile(feuler).B_Suchen->text(), QStringLiteral("Eulerkreis suchen"));
    QVERIFY(feuler->Zustand().Fertig);
    QVERIFY(Teile(feuler).B_Knoten->isEnabled());
}

void FensterSucheTest::verschachtelungIstBegrenzt_data() {
    QTest::addColumn<bool>("wiedergabe");
    QTest::newRow("searches, by the button") << false;
    QTest::newRow("replays, by double-clicks on the result list") << true;
}

void FensterSucheTest::verschachtelungIstBegrenzt() {
    // A user clicking as fast as the window lets: in the first pause of every run, stop
    // it and start a new one inside it. Once the stopped runs on the stack reach the
    // bound, a start does nothing, as on a disabled button, until they have unwound.
    QFETCH(bool, wiedergabe);
    Laden(QStringLiteral("Vollständiger Graph K7"));
    if (wiedergabe) {
        Laden(QStringLiteral("Haus des Nikolaus"));
        QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
        QCOMPARE(feuler->Ergebnisse().Anzahl(), 44);
    }
    const QPoint zeile0(20, Ergebnisansicht::Zeilenhoehe / 2);
    const auto ausloesen = [&] {
        if (wiedergabe) {
            QTest::mouseClick(Teile(feuler).Liste_E->viewport(), Qt::LeftButton, {}, zeile0);
            QTest::mouseDClick(Teile(feuler).Liste_E->viewport(), Qt::LeftButton, {}, zeile0);
        } else {
            QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
        }
    };
    const int grenze = Tfeuler::LaufgrenzeVerschachtelt;
    int versuche = 0;
    int tiefste = 0;
    int abgewiesen = 0;
    bool beendet = false;
    std::function<void()> weiter = [&] {
        if (beendet) {
            return;
        }
        tiefste = std::max(tiefste, feuler->LaufendeLaeufe());
        if (!feuler->Zustand().Fertig) {
            ausloesen(); // the stop
        }
        if (++versuche > 3 * grenze) {
            beendet = true;
            return;
        }
        const int vorher = feuler->LaufendeLaeufe();
        const QString label = Teile(feuler).Label1->text();
        const QString suchen = Teile(feuler).B_Suchen->text();
        const QString anzeigen = Teile(feuler).B_Anzeige->text();
        const int zeilen = feuler->Ergebnisse().Anzahl();
        QTimer::singleShot(0, feuler.get(), weiter);
        ausloesen(); // the new start, which runs to its end in here when it is taken
        if (vorher >= grenze) {
            ++abgewiesen;
            QVERIFY(feuler->Zustand().Fertig);
            QCOMPARE(Teile(feuler).Label1->text(), label);
            QCOMPARE(Teile(feuler).B_Suchen->text(), suchen);
            QCOMPARE(Teile(feuler).B_Anzeige->text(), anzeigen);
            QCOMPARE(feuler->Ergebnisse().Anzahl(), zeilen);
        }
    };
    QTimer::singleShot(0, feuler.get(), weiter);
    ausloesen();
    // A start refused at the bound leaves its pause in the queue: the clicks go on
    // from there once the stopped runs have unwound.
    QTRY_VERIFY(beendet);
    QTRY_COMPARE(feuler->LaufendeLaeufe(), 0);
    QCOMPARE(tiefste, grenze);
    QVERIFY(abgewiesen > 0);
    // Every run has unwound to the idle state.
    QVERIFY(feuler->Zustand().Fertig);
    QCOMPARE(Teile(feuler).B_Suchen->text(), QStringLiteral("Eulerkreis suchen"));
    QCOMPARE(Teile(feuler).B_Anzeige->text(), QStringLiteral("Eulerkreis anzeigen"));
    QVERIFY(Teile(feuler).B_Knoten->isEnabled());
    QVERIFY(Teile(feuler).B_Anzeige->isEnabled());
    QVERIFY(Teile(feuler).B_Suchen->isEnabled());
    QVERIFY(Teile(feuler).Liste->isEnabled());
    // Below the bound nothing has changed: the same click starts a search again.
    QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
    QCOMPARE(Teile(feuler).Label1->text(),
             wiedergabe ? QStringLiteral("44 Eulerkreise gefunden")
                        : QStringLiteral("mehr als 250000 Eulerkreise gefunden"));
}

void FensterSucheTest::rechterDoppelklickStopptNicht() {
    // The result list's double-click is the left button's: a right one leaves the search running.
    Laden(QStringLiteral("Vollständiger Graph K7"));
    bool lief = false;
    InDerPause([&] {
        QTest::mouseDClick(Teile(feuler).Liste_E->viewport(), Qt::RightButton, {}, QPoint(20, 5));
        lief = !feuler->Zustand().Fertig &&
               Teile(feuler).B_Suchen->text() == QStringLiteral("Suche stoppen");
        QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
    });
    QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
    QVERIFY(lief);
    QCOMPARE(Teile(feuler).B_Anzeige->text(), QStringLiteral("Eulerkreis anzeigen"));
    QVERIFY(Teile(feuler).kp2->Bild().isNull());
}

QTEST_MAIN(FensterSucheTest)
#include "tst_fenster_suche.moc"
